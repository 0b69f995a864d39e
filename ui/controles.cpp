/*
 * Draws bevelled edges by hand and gives labels link behaviour. Both bevel widgets paint from the
 * current palette through one shared helper, called twice with rectangles one pixel apart to make
 * a double edge. The link label only signals a click; what follows is up to whoever connects to
 * it.
 */
#include "controles.h"

#include "dessins.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// One bevel one pixel inside `r`: light on top and left when raised, dark when lowered.
void biseau(QPainter& g, const QRect& r, bool releve, const QPalette& palette)
{
    const QColor clair = palette.color(QPalette::Light);
    const QColor sombre = palette.color(QPalette::Dark);
    g.setPen(releve ? clair : sombre);
    g.drawLine(r.topLeft(), r.topRight());
    g.drawLine(r.topLeft(), r.bottomLeft());
    // The second pair of lines overwrites the shared corners, so bottom-left and top-right take
    // this colour.
    g.setPen(releve ? sombre : clair);
    g.drawLine(r.bottomLeft(), r.bottomRight());
    g.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

TPanneau::TPanneau(QWidget* parent, bool exterieur_releve, bool interieur_releve)
    : QFrame(parent), exterieur_releve_(exterieur_releve), interieur_releve_(interieur_releve)
{
    // The paint handler draws only edges, so Qt must fill the background first.
    setAutoFillBackground(true);
}

void TPanneau::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    biseau(g, rect(), exterieur_releve_, palette());
    biseau(g, rect().adjusted(1, 1, -1, -1), interieur_releve_, palette());
}

TBiseau::TBiseau(QWidget* parent, Forme forme) : QWidget(parent), forme_(forme)
{
    // Lets clicks reach whatever the bevel covers.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBiseau::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    if (forme_ == Boite) {
        biseau(g, rect(), false, palette());
        biseau(g, rect().adjusted(1, 1, -1, -1), true, palette());
        return;
    }
    // At width 100, dark falls on column 98 and light on 99, the last.
    const int x = width() - 2;
    g.setPen(palette().color(QPalette::Dark));
    g.drawLine(x, 0, x, height() - 1);
    g.setPen(palette().color(QPalette::Light));
    g.drawLine(x + 1, 0, x + 1, height() - 1);
}

void TLabelCliquable::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release here even when the pointer has left the label.
    if (rect().contains(event->position().toPoint()))
        emit clique();
    QLabel::mouseReleaseEvent(event);
}

int largeur_texte(const QLabel* label)
{
    return label->fontMetrics().horizontalAdvance(label->text()) + 2;
}

void habiller_en_lien(QLabel* label)
{
    QFont police = label->font();
    police.setUnderline(true);
    label->setFont(police);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, dessins::couleur(teintes::CLAIR.lien));
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
}
