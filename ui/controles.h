// The few controls the forms need beyond Qt's own: bevelled panels, a bevel, a clickable label.
#pragma once

#include <QFrame>
#include <QLabel>

// A panel with an outer and an inner one-pixel bevel, each raised or lowered.
class TPanneau : public QFrame {
public:
    TPanneau(QWidget* parent, bool exterieur_releve, bool interieur_releve);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool exterieur_releve_;
    bool interieur_releve_;
};

// A lowered bevel: a line on the right edge, or a box around the whole rectangle.
class TBiseau : public QWidget {
public:
    enum Forme { LigneDroite, Boite };
    TBiseau(QWidget* parent, Forme forme);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Forme forme_;
};

// A label that reports a click (button pressed and released over it).
class TLabelCliquable : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clique();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A text label in the look of a link: blue, underlined, under a hand cursor.
void habiller_en_lien(QLabel* label);

// The width a label needs for its text on one line, with a pixel to spare on each side for
// the rounding of glyphs at any screen scale.
int largeur_texte(const QLabel* label);
