// Whether a label shows its whole text, read from its pixels: for the about box's tests and the
// window's in every language.
#pragma once

#include <QImage>
#include <QLabel>
#include <QtTest>

// The box around the pixels of `image` (in device pixels) that differ from its corner pixel.
inline QRect encre(const QImage& image)
{
    const QRgb fond = image.pixel(0, 0);
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != fond)
                r |= QRect(x, y, 1, 1);
    return r;
}

// Whether a label shows its whole text: drawn as it stands, its ink covers as much as when
// drawn with room to spare all round; and it lies inside its parent, which would clip it.
inline void verifier_texte_entier(QLabel* l)
{
    QVERIFY2(l->parentWidget()->rect().contains(l->geometry()), qPrintable(l->text()));
    const QRect encre_telle = encre(l->grab().toImage());
    const QRect place = l->geometry();
    l->setGeometry(place.adjusted(-60, -20, 60, 20));
    const QRect encre_large = encre(l->grab().toImage());
    l->setGeometry(place);
    QVERIFY2(!encre_large.isEmpty(), qPrintable(l->text()));
    QVERIFY2(encre_telle.size() == encre_large.size(),
             qPrintable(QStringLiteral("%1 : %2x%3 au lieu de %4x%5")
                            .arg(l->text()).arg(encre_telle.width()).arg(encre_telle.height())
                            .arg(encre_large.width()).arg(encre_large.height())));
}
