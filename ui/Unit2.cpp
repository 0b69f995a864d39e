#include "Unit2.h"

#include "Unit1.h"
#include "controles.h"
#include "langue.h"
#include "dessins.h"
#include "geometrie_fenetre.h"
#include "images.h"

#include <QPushButton>

#include <algorithm>

TForm_a_propos* Form_a_propos = nullptr;

namespace {

QLabel* ligne(QWidget* parent, int x, int y, int w, const QString& texte)
{
    auto* l = new QLabel(texte, parent);
    l->setGeometry(x, y, w, 13);
    return l;
}

}  // namespace

TForm_a_propos::TForm_a_propos(QWidget* parent, const Credits& credits) : QDialog(parent), contact(credits.contact)
{
    setWindowTitle(QString::fromUtf8(_("à propos de")));
    // A dialog frame with no close box and no system menu: "Fermer" closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont police(QString::fromUtf8(geometrie::POLICE));
    police.setPixelSize(geometrie::TAILLE_POLICE);
    setFont(police);
    setWindowIcon(QIcon(dessins::dessiner(images::icone(64), 1)));
    setFixedSize(378, 166);

    Bevel1 = new TBiseau(this, TBiseau::Boite);
    Bevel1->setGeometry(0, 0, 378, 166);
    Image1 = new QLabel(this);
    Image1->setPixmap(dessins::dessiner(images::CLAIRES.titre, devicePixelRatioF()));
    Image1->setGeometry(107, 8, images::CLAIRES.titre.l, images::CLAIRES.titre.h);
    Label1 = ligne(this, 159, 41, 53, QString::fromUtf8(_("Version 1.0")));
    const QString site = credits.site.isEmpty() ? QString() : QStringLiteral(" - ") + credits.site;
    Label3 = ligne(this, 87, 106, 230, // TRADUCTEURS: %1 is the programmer, %2 his web address after a dash, or nothing.
                        QString::fromUtf8(_("Programmation : %1%2")).arg(credits.programmeur, site));
    Label5 = new TLabelCliquable(
        // TRADUCTEURS: %1 is the author of the idea, %2 the association the game was made for.
        QString::fromUtf8(_("Jeu imaginé par %1 pour %2")).arg(credits.auteur_idee, credits.association), this);
    Label5->setGeometry(71, 59, 256, 13);
    lier_au_contact(Label5, contact, [this] { Label2Click(); });
    Label2 = ligne(this, 106, 75, 166, credits.association_nom);
    for (QLabel* l : {Label1, Label3, static_cast<QLabel*>(Label5), Label2})
        l->setAlignment(Qt::AlignHCenter);
    BtFermer = new QPushButton(QString::fromUtf8(_("Fermer")), this);
    BtFermer->setGeometry(149, 133, 75, 25);
    BtFermer->setDefault(true);
    BtFermer->setFocus();
    connect(BtFermer, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    disposer_sur_un_axe();
    if (const QWidget* fenetre = parentWidget())
        move(fenetre->geometry().center() - rect().center());
}

// Every line as wide as its text needs, never narrower than designed, and all of them, the
// title and the button on the box's centre axis; the box widens when a line needs it.
void TForm_a_propos::disposer_sur_un_axe()
{
    constexpr int marge = 12;
    QLabel* const lignes[] = {Label1, Label5, Label2, Label3};
    int largeur_boite = width();
    for (const QLabel* l : lignes)
        largeur_boite = std::max(largeur_boite, largeur_texte(l) + 2 * marge);
    setFixedSize(largeur_boite, height());
    Bevel1->setGeometry(rect());
    const auto centrer = [largeur_boite](QWidget* w, int largeur) {
        w->setGeometry((largeur_boite - largeur) / 2, w->y(), largeur, w->height());
    };
    for (QLabel* l : lignes)
        centrer(l, std::max(l->width(), largeur_texte(l)));
    centrer(Image1, Image1->width());
    centrer(BtFermer, BtFermer->width());
}

void TForm_a_propos::Label2Click()
{
    cliquer_lien_contact(Label5, contact);
}
