// The pictures' data (images.h) painted with Qt, at the screen's resolution: crisp at any device
// pixel ratio, while their logical sizes keep the layout's pixel geometry.
#pragma once

#include "images.h"

#include <QColor>
#include <QPixmap>

namespace dessins {

// A transparent pixmap of the picture's logical size, for a screen of ratio `dpr`.
QPixmap dessiner(const images::Image& image, qreal dpr);

QColor couleur(teintes::Couleur c);

}  // namespace dessins
