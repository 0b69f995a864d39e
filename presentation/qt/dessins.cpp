/*
 * Turns a picture's table of shapes into a pixmap. The shapes are painted in table order, later
 * ones over earlier ones, each after its own pen and brush are set on the shared painter.
 * Coordinates stay in logical pixels throughout; only the pixmap's size and ratio know the screen.
 */
#include "dessins.h"

#include "geometrie_fenetre.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace dessins {

namespace {

using namespace images;

QPointF point(Point p)
{
    return {p.x, p.y};
}

QBrush pinceau(const Remplissage& r)
{
    if (r.genre == SANS)
        return Qt::NoBrush;
    if (r.genre == UNI)
        return couleur(r.couleur);
    // QGradient itself holds the kind and the points, so copying either subclass into it loses
    // nothing.
    QGradient degrade = r.genre == LINEAIRE ? QGradient(QLinearGradient(point(r.de), point(r.a)))
                                            : QGradient(QRadialGradient(point(r.de), r.rayon));
    for (int i = 0; i < r.nb_arrets; ++i)
        degrade.setColorAt(r.arrets[i].position, couleur(r.arrets[i].couleur));
    return degrade;
}

QPen stylo(const Trait& t)
{
    // Qt draws a pen of width 0 as a one-pixel line, so no outline needs NoPen.
    if (t.largeur == 0)
        return Qt::NoPen;
    QPen stylo(couleur(t.couleur), t.largeur);
    // The losing ring, dashes 5 and 4 at width 2, gives 2.5 and 2.
    if (t.tirets[0] > 0) {
        // Qt counts dashes in pen widths, from flat ends.
        stylo.setDashPattern({t.tirets[0] / t.largeur, t.tirets[1] / t.largeur});
        // Qt's default square cap would lengthen each dash by half the width at both ends, eating
        // the gap.
        stylo.setCapStyle(Qt::FlatCap);
    }
    return stylo;
}

QPainterPath chemin(const Forme& f)
{
    QPainterPath chemin(point(f.points[0]));
    // Each curve starts where the last one ended and takes three points; an incomplete group at
    // the end is ignored.
    for (int i = 1; i + 2 < f.nb_points; i += 3)
        chemin.cubicTo(point(f.points[i]), point(f.points[i + 1]), point(f.points[i + 2]));
    chemin.closeSubpath();
    return chemin;
}

// The text centred across `largeur` by its ink, its shadow under it.
void ecrire(QPainter& g, const Forme& f, int largeur)
{
    const Texte& t = f.texte;
    QFont police(QString::fromUtf8(geometrie::POLICE));
    police.setPixelSize(t.taille);
    police.setBold(t.gras);
    police.setItalic(t.italique);
    police.setLetterSpacing(QFont::AbsoluteSpacing, t.espacement);
    QPainterPath texte;
    texte.addText(QPointF(0, f.y), police, QString::fromUtf8(t.mots));
    const QRectF boite = texte.boundingRect();
    // Subtracting the left edge matters because ink seldom starts at 0: 130 wide from 2, in 162,
    // moves by 14.
    texte.translate((largeur - boite.width()) / 2 - boite.left(), 0);
    // The shadow needs its own brush and no outline, so the shape's pen and brush are kept for the
    // text drawn over it.
    const QPen stylo_texte = g.pen();
    const QBrush pinceau_texte = g.brush();
    g.setPen(Qt::NoPen);
    g.setBrush(couleur(t.ombre));
    g.drawPath(texte.translated(point(t.decalage)));
    g.setPen(stylo_texte);
    g.setBrush(pinceau_texte);
    g.drawPath(texte);
}

void peindre(QPainter& g, const Forme& f, int largeur)
{
    g.setPen(stylo(f.trait));
    g.setBrush(pinceau(f.remplissage));
    const QRectF boite(f.x, f.y, f.l, f.h);
    switch (f.genre) {
    case ELLIPSE:
        g.drawEllipse(boite);
        break;
    case RECTANGLE:
        if (f.rayon > 0)
            g.drawRoundedRect(boite, f.rayon, f.rayon);
        else
            g.drawRect(boite);
        break;
    case POLYGONE: {
        QPolygonF coins;
        for (int i = 0; i < f.nb_points; ++i)
            coins << point(f.points[i]);
        g.drawPolygon(coins);
        break;
    }
    case SEGMENTS:
        for (int i = 0; i + 1 < f.nb_points; i += 2)
            g.drawLine(point(f.points[i]), point(f.points[i + 1]));
        break;
    case CHEMIN:
        g.drawPath(chemin(f));
        break;
    case TEXTE:
        ecrire(g, f, largeur);
        break;
    }
}

}  // namespace

QColor couleur(teintes::Couleur c)
{
    return QColor(c.r, c.v, c.b, c.a);
}

QPixmap dessiner(const Image& image, qreal dpr)
{
    // Rounded to whole device pixels: 19 wide at ratio 1.5 is 28.5, so 29.
    QPixmap p(QSize(qRound(image.l * dpr), qRound(image.h * dpr)));
    // Set before the painter opens, so that it scales logical coordinates to the device pixels.
    p.setDevicePixelRatio(dpr);
    // A new pixmap's content is undefined until filled.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < image.nb_formes; ++i)
        peindre(g, image.formes[i], image.l);
    return p;
}

}  // namespace dessins
