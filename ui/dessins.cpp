/*
 * Paints the window's small pictures with QPainter, from coordinates fixed in logical pixels. The
 * pictures that take a ratio start from toile, whose pixmap carries it, so the painter scales
 * those coordinates to the screen by itself. The window icon instead takes its size directly in
 * pixels and scales its shapes from that. It shares one stone painter with the single stones, so
 * both keep the same look. Nothing is cached: each call builds and returns a new pixmap, and
 * QPixmap needs the application object to exist first.
 */
#include "dessins.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace dessins {

namespace {

// A transparent pixmap of logical size w x h for a screen of ratio `dpr`.
QPixmap toile(int w, int h, qreal dpr)
{
    // Rounded to whole device pixels: 38 at ratio 1.25 is 47.5, so 48 pixels, or 38.4 logical
    // ones. The shapes still end at 38.
    QPixmap p(QSize(qRound(w * dpr), qRound(h * dpr)));
    // Set before a painter opens on the pixmap, since the painter takes its scale from it then.
    p.setDevicePixelRatio(dpr);
    // A new pixmap's pixels are undefined until filled.
    p.fill(Qt::transparent);
    return p;
}

// Every length is a share of `r`, so one routine serves any size. The painter's pen, brush and
// hint are left changed.
void peindre_pierre(QPainter& g, const QRectF& r, bool noire)
{
    g.setRenderHint(QPainter::Antialiasing);
    // The light falls from the upper left. From this point the far rim of a round stone is about
    // 0.73 of the width away, so a radius of 0.75 reaches the darkest stop just outside it.
    const QPointF reflet(r.left() + r.width() * 0.36, r.top() + r.height() * 0.32);
    QRadialGradient corps(reflet, r.width() * 0.75);
    if (noire) {
        corps.setColorAt(0.0, QColor(120, 124, 132));
        corps.setColorAt(0.25, QColor(46, 48, 54));
        corps.setColorAt(1.0, QColor(6, 6, 8));
    } else {
        corps.setColorAt(0.0, QColor(255, 255, 255));
        corps.setColorAt(0.45, QColor(236, 234, 228));
        corps.setColorAt(1.0, QColor(160, 156, 148));
    }
    g.setPen(QPen(noire ? QColor(0, 0, 0) : QColor(130, 126, 120), 0.8));
    g.setBrush(corps);
    // Half the 0.8 pen lies outside the path, so an inset of 0.6 keeps the outline 0.2 inside `r`,
    // unclipped.
    g.drawEllipse(r.adjusted(0.6, 0.6, -0.6, -0.6));
    // The polished gleam.
    QRadialGradient eclat(reflet, r.width() * 0.18);
    eclat.setColorAt(0.0, QColor(255, 255, 255, noire ? 150 : 220));
    eclat.setColorAt(1.0, QColor(255, 255, 255, 0));
    g.setPen(Qt::NoPen);
    g.setBrush(eclat);
    g.drawEllipse(reflet, r.width() * 0.18, r.height() * 0.14);
}

}  // namespace

QPixmap pierre(bool noire, qreal dpr)
{
    QPixmap p = toile(38, 38, dpr);
    QPainter g(&p);
    peindre_pierre(g, QRectF(0, 0, 38, 38), noire);
    return p;
}

QPixmap fleche(bool haut, qreal dpr)
{
    QPixmap p = toile(16, 16, dpr);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    // The gradient spans exactly the triangle's height, so its ends must move with the points
    // below.
    QLinearGradient rouge(0, haut ? 4 : 5, 0, haut ? 11 : 12);
    rouge.setColorAt(0, QColor(250, 40, 30));
    rouge.setColorAt(1, QColor(190, 0, 0));
    g.setBrush(rouge);
    // Opaque in rows 4 to 10 (up) or 5 to 11 (down), transparent above and below.
    const QPolygonF triangle = haut ? QPolygonF{{7, 4}, {9, 4}, {15, 11}, {1, 11}}
                                    : QPolygonF{{1, 5}, {15, 5}, {9, 12}, {7, 12}};
    g.drawPolygon(triangle);
    return p;
}

QPixmap rond(qreal dpr)
{
    QPixmap p = toile(40, 40, dpr);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(220, 0, 0), 2));
    g.setBrush(Qt::NoBrush);
    // The 2-wide pen straddles the path: the ring runs from 0 to 40 outside and from 2 to 38
    // inside, filling the pixmap without being cut.
    g.drawEllipse(QRectF(1, 1, 38, 38));
    return p;
}

QPixmap puce(qreal dpr)
{
    QPixmap p = toile(32, 32, dpr);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(170, 170, 160), 1.5));
    // Pins at 8.5, 12.25, 16, 19.75 and 23.5, symmetric about the centre. They cross the whole
    // chip, and the case drawn afterwards hides all but their ends.
    for (int k = 0; k < 5; ++k) {
        const qreal t = 8.5 + k * 3.75;
        g.drawLine(QPointF(t, 2), QPointF(t, 30));
        g.drawLine(QPointF(2, t), QPointF(30, t));
    }
    QLinearGradient boitier(0, 6, 0, 26);
    boitier.setColorAt(0, QColor(70, 72, 80));
    boitier.setColorAt(1, QColor(20, 20, 26));
    g.setPen(QPen(QColor(0, 0, 0), 1));
    g.setBrush(boitier);
    g.drawRoundedRect(QRectF(6, 6, 20, 20), 2, 2);
    g.setPen(QPen(QColor(200, 170, 60), 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRectF(11, 11, 10, 10));
    return p;
}

QPixmap joueur(qreal dpr)
{
    QPixmap p = toile(19, 23, dpr);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(20, 40, 90), 1));
    QLinearGradient habit(0, 11, 0, 23);
    habit.setColorAt(0, QColor(80, 120, 210));
    habit.setColorAt(1, QColor(30, 60, 150));
    g.setBrush(habit);
    QPainterPath buste;
    buste.moveTo(1, 22.5);
    // The control points pull the curve only three quarters of the way up: its top is 22.5 - 0.75
    // * 9.5, about 15.4, below the head, which ends at 11.
    buste.cubicTo(1, 13, 18, 13, 18, 22.5);
    buste.closeSubpath();
    g.drawPath(buste);
    g.setBrush(QColor(245, 205, 165));
    g.setPen(QPen(QColor(150, 100, 60), 1));
    g.drawEllipse(QRectF(5, 1, 9, 10));
    return p;
}

QPixmap ordinateur(qreal dpr)
{
    QPixmap p = toile(20, 23, dpr);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(40, 40, 48), 1));
    g.setBrush(QColor(200, 200, 196));
    // Edges on half pixels let a 1-wide outline cover whole pixels at ratio 1: this one spans x 0
    // to 20, the full width.
    g.drawRoundedRect(QRectF(0.5, 1.5, 19, 14), 1.5, 1.5);
    QLinearGradient ecran(0, 3, 0, 13);
    ecran.setColorAt(0, QColor(70, 150, 220));
    ecran.setColorAt(1, QColor(20, 60, 130));
    g.setBrush(ecran);
    g.drawRect(QRectF(2.5, 3.5, 15, 10));
    g.setBrush(QColor(170, 170, 166));
    g.drawRect(QRectF(8, 15.5, 4, 3));
    g.drawRoundedRect(QRectF(3, 18.5, 14, 4), 1, 1);
    return p;
}

QPixmap titre(qreal dpr)
{
    QPixmap p = toile(162, 30, dpr);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QFont police("Liberation Sans");
    police.setPixelSize(25);
    police.setBold(true);
    police.setItalic(true);
    police.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    QPainterPath texte;
    // As a path, the text can be filled with a gradient, outlined and reused for its shadow.
    texte.addText(QPointF(3, 25), police, "Zerodovez");
    const QRectF boite = texte.boundingRect();
    // Centres the measured letters whatever font Qt finds: a box 140 wide starting at 4 moves by
    // 11 - 4 = 7.
    texte.translate((162 - boite.width()) / 2 - boite.left(), 0);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0, 0, 0, 90));
    g.drawPath(texte.translated(1.5, 1.5));
    QLinearGradient degrade(0, 4, 0, 26);
    degrade.setColorAt(0, QColor(230, 40, 30));
    degrade.setColorAt(1, QColor(120, 0, 0));
    g.setBrush(degrade);
    g.setPen(QPen(QColor(60, 0, 0), 0.7));
    g.drawPath(texte);
    return p;
}

QPixmap icone(int taille)
{
    QPixmap p(taille, taille);
    p.fill(Qt::transparent);
    QPainter g(&p);
    // Two stones of 0.62 overlap by 0.24 of the side in the middle; the black one, painted last,
    // lies on top.
    const qreal d = taille * 0.62;
    peindre_pierre(g, QRectF(taille - d, taille - d, d, d), false);
    peindre_pierre(g, QRectF(0, 0, d, d), true);
    return p;
}

}  // namespace dessins
