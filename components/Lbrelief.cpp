#include "Lbrelief.h"

#include <QMouseEvent>
#include <QPainter>

TLabelRelief::TLabelRelief(QWidget* Owner) : QWidget(Owner)
{
    fonte_.setFamily(QStringLiteral("Arial"));
    fonte_.setPointSize(12);
    fonte_.setBold(true);
    fonte_.setItalic(true);
    resize(100, 14);
}

void TLabelRelief::set_texte(const QString& texte)
{
    texte_ = texte;
    repaint();
}

void TLabelRelief::set_enfonce(EnumRelief style)
{
    if (style == style_)
        return;
    style_ = style;
    repaint();
}

void TLabelRelief::set_fonte(const QFont& fonte)
{
    fonte_ = fonte;
    repaint();
}

void TLabelRelief::set_lrcolor_haut(const QColor& couleur)
{
    haut_ = couleur;
    repaint();
}

void TLabelRelief::set_lrcolor_bas(const QColor& couleur)
{
    bas_ = couleur;
    repaint();
}

void TLabelRelief::set_couleur_face(const QColor& couleur)
{
    face_ = couleur;
    repaint();
}

void TLabelRelief::paintEvent(QPaintEvent*)
{
    // Raised: the highlight above and to the left, the shadow below and to the right; sunken:
    // the other way round, and the right-hand pass in the first colour, so that only the
    // lower-right diagonal shows the highlight.
    const QColor premiere = style_ == relief ? haut_ : bas_;
    const QColor seconde = style_ == relief ? bas_ : haut_;
    QPainter g(this);
    g.setFont(fonte_);
    const int ascent = QFontMetrics(fonte_).ascent();
    const auto ecrire = [&](int x, int y, const QColor& couleur) {
        g.setPen(couleur);
        g.drawText(x, y + ascent, texte_);
    };
    ecrire(0, 0, premiere);
    ecrire(0, 1, premiere);
    ecrire(2, 2, seconde);
    ecrire(2, 1, style_ == relief ? seconde : premiere);
    ecrire(1, 1, face_);
}

void TLabelRelief::mouseReleaseEvent(QMouseEvent* event)
{
    if (rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void TLabelRelief::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}
