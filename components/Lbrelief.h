// TLabelRelief: one line of text with a raised or sunken look, written five times at
// one-pixel offsets in a highlight colour, a shadow colour and the face colour of its font.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

class TLabelRelief : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString lrtexte READ get_texte WRITE set_texte)
    Q_PROPERTY(QFont lrfonte READ get_fonte WRITE set_fonte)
    Q_PROPERTY(EnumRelief lrrelief READ get_enfonce WRITE set_enfonce)
    Q_PROPERTY(QColor lrcolor_haut READ get_lrcolor_haut WRITE set_lrcolor_haut)
    Q_PROPERTY(QColor lrcolor_bas READ get_lrcolor_bas WRITE set_lrcolor_bas)
    Q_PROPERTY(QColor lrcouleur_face READ get_couleur_face WRITE set_couleur_face)

public:
    enum EnumRelief { relief = 0, creux = 1 };
    Q_ENUM(EnumRelief)

    explicit TLabelRelief(QWidget* Owner = nullptr);

    QString get_texte() const { return texte_; }
    void set_texte(const QString& texte);
    EnumRelief get_enfonce() const { return style_; }
    void set_enfonce(EnumRelief style);
    // The font itself: a change made through this reference repaints nothing.
    QFont& get_fonte() { return fonte_; }
    QFont get_fonte() const { return fonte_; }
    void set_fonte(const QFont& fonte);
    QColor get_lrcolor_haut() const { return haut_; }
    void set_lrcolor_haut(const QColor& couleur);
    QColor get_lrcolor_bas() const { return bas_; }
    void set_lrcolor_bas(const QColor& couleur);
    // The face colour of the text, which the font carries on other toolkits.
    QColor get_couleur_face() const { return face_; }
    void set_couleur_face(const QColor& couleur);

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString texte_ = QStringLiteral("LabelRelief");
    EnumRelief style_ = relief;
    QColor haut_ = Qt::white;
    QColor bas_ = QColor(128, 128, 128);
    QFont fonte_;
    QColor face_ = QColor(192, 192, 192);
};
