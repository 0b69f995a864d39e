#include "Unit2.h"

#include "Unit1.h"
#include "controles.h"
#include "credits.h"
#include "dessins.h"

#include <QPushButton>

TForm_a_propos* Form_a_propos = nullptr;

namespace {

QLabel* ligne(QWidget* parent, int x, int y, int w, const QString& texte)
{
    auto* l = new QLabel(texte, parent);
    l->setGeometry(x, y, w, 13);
    return l;
}

}  // namespace

TForm_a_propos::TForm_a_propos(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("à propos de"));
    // A dialog frame with no close box and no system menu: "Fermer" closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont police(QStringLiteral("Liberation Sans"));
    police.setPixelSize(11);
    setFont(police);
    setWindowIcon(QIcon(dessins::icone(64)));
    setFixedSize(378, 166);

    Bevel1 = new TBiseau(this, TBiseau::Boite);
    Bevel1->setGeometry(0, 0, 378, 166);
    Image1 = new QLabel(this);
    Image1->setPixmap(dessins::titre(devicePixelRatioF()));
    Image1->setGeometry(107, 8, 162, 30);
    Label1 = ligne(this, 159, 41, 53, QStringLiteral("Version 1.0"));
    Label3 = ligne(this, 87, 106, 230,
                   QStringLiteral("Programmation : %1 - %2")
                       .arg(QStringLiteral(ZERODOVEZ_PROGRAMMEUR), QStringLiteral(ZERODOVEZ_SITE)));
    Label5 = new TLabelCliquable(QStringLiteral("Jeu imaginé par %1 pour %2")
                                     .arg(QStringLiteral(ZERODOVEZ_AUTEUR_IDEE), QStringLiteral(ZERODOVEZ_ASSOCIATION)),
                                 this);
    Label5->setGeometry(71, 59, 256, 13);
    habiller_en_lien(Label5);
    connect(Label5, &TLabelCliquable::clique, this, &TForm_a_propos::Label2Click);
    Label2 = ligne(this, 106, 75, 166, QStringLiteral(ZERODOVEZ_ASSOCIATION_NOM));
    for (QLabel* l : {Label1, Label3, Label2})
        l->setAlignment(Qt::AlignHCenter);
    Label5->setAlignment(Qt::AlignHCenter);
    BtFermer = new QPushButton(QStringLiteral("Fermer"), this);
    BtFermer->setGeometry(149, 133, 75, 25);
    BtFermer->setDefault(true);
    BtFermer->setFocus();
    connect(BtFermer, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    if (const QWidget* fenetre = parentWidget())
        move(fenetre->geometry().center() - rect().center());
}

void TForm_a_propos::Label2Click()
{
    cliquer_lien_contact(Label5);
}
