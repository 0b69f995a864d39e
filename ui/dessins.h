// The window's pictures, drawn at the screen's resolution: crisp at any device pixel ratio,
// while their logical sizes keep the layout's pixel geometry.
#pragma once

#include <QPixmap>

namespace dessins {

QPixmap pierre(bool noire, qreal dpr);     // 38 x 38, a polished stone
QPixmap fleche(bool haut, qreal dpr);      // 16 x 16, red triangle (rows 4-10 up, 5-11 down)
QPixmap rond(qreal dpr);                   // 40 x 40, red ring
QPixmap puce(qreal dpr);                   // 32 x 32, microchip
QPixmap joueur(qreal dpr);                 // 19 x 23, a person
QPixmap ordinateur(qreal dpr);             // 20 x 23, a computer
QPixmap titre(qreal dpr);                  // 162 x 30, the game's name
QPixmap icone(int taille);                 // the window icon, square

}  // namespace dessins
