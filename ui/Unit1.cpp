/*
 * Builds the game's main window, paints the board and reserve on its client area and turns clicks
 * into choices and placements. The state of play lives in the game object behind `jeu`; the
 * widgets are brought back in line with it by montrer_etat and FormPaint. A click or menu command
 * goes to the game functions with a Session, whose callbacks come back here to repaint, blink and
 * show whose turn it is. Some of these callbacks process pending events, so another handler can
 * run before the first has returned. The game must exist before the first paint and until the
 * window's destructor runs.
 */
#include "Unit1.h"

#include "Unit2.h"
#include "controles.h"
#include "langue.h"
#include "dessins.h"
#include "geometrie.h"
#include "images.h"
#include "partie.h"
#include "session.h"
#include "chaines.h"
#include "ouvreur.h"

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QThread>

#include <algorithm>

using namespace geometrie;

// Starts null, and the constructor below does not set it: making a window is not enough to reach
// it through this pointer.
TForm1* Form1 = nullptr;

namespace {

// The client area: paints and takes clicks for the window.
class TZoneClient : public QWidget {
public:
    explicit TZoneClient(TForm1* forme) : QWidget(forme), forme_(forme) {}

protected:
    // The painter lives for this call only, since Qt allows painting on a widget just inside its
    // paint event. Its destructor ends the painting once FormPaint has returned.
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        forme_->FormPaint(g);
    }
    // Coordinates are relative to the client area, the same origin FormPaint draws from, so the
    // hit tests and the drawing agree. Every mouse button counts as a click.
    void mousePressEvent(QMouseEvent* event) override
    {
        const QPoint p = event->position().toPoint();
        forme_->FormMouseDown(p.x(), p.y());
    }

private:
    // Not owned. The form is also this widget's Qt parent and deletes it, so the pointer holds for
    // as long as the widget does.
    TForm1* forme_;
};

// The label is sized in logical pixels: a pixmap 48 pixels wide with a device ratio of 1.5 gives a
// label 32 wide. It lets the mouse through, so that a click on the picture reaches the widget
// beneath.
QLabel* image(QWidget* parent, int x, int y, const QPixmap& pixmap)
{
    auto* l = new QLabel(parent);
    l->setPixmap(pixmap);
    l->setGeometry(x, y, qRound(pixmap.width() / pixmap.devicePixelRatio()),
                   qRound(pixmap.height() / pixmap.devicePixelRatio()));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

QLabel* texte(QWidget* parent, int x, int y, int w, int h, const QString& t)
{
    auto* l = new QLabel(t, parent);
    l->setGeometry(x, y, w, h);
    return l;
}

QLabel* image(QWidget* parent, int x, int y, const images::Image& dessin, qreal dpr)
{
    return image(parent, x, y, dessins::dessiner(dessin, dpr));
}

// The "00" only stands until the first paint, when FormPaint writes the real chain sizes.
QLabel* score(QWidget* parent, const Zone& z, const QColor& couleur)
{
    QLabel* l = texte(parent, z.x, z.y, z.l, z.h, QStringLiteral("00"));
    l->setAlignment(Qt::AlignCenter);
    QFont police(QString::fromUtf8(POLICE));
    police.setPixelSize(TAILLE_COMPTEURS);
    police.setBold(true);
    police.setItalic(true);
    l->setFont(police);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, couleur);
    l->setPalette(palette);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

}  // namespace

// The order of the steps matters. The font comes first because the credit line is measured with
// it; the controls need Client as their parent and compute hauteur_client, which then fixes
// Client's height; the menus must exist before sizeHint, which counts the menu bar.
TForm1::TForm1(QWidget* parent, const Credits& credits) : QMainWindow(parent), credits(credits)
{
    setWindowTitle(QStringLiteral("Zerodovez ..."));
    // Small caption, close box only, fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont police(QString::fromUtf8(POLICE));
    police.setPixelSize(TAILLE_POLICE);
    setFont(police);
    setWindowIcon(QIcon(dessins::dessiner(images::icone(64), 1)));

    Client = new TZoneClient(this);
    setCentralWidget(Client);
    construire_controles();
    Client->setFixedSize(LARGEUR_CLIENT, hauteur_client);
    construire_menus();
    setFixedSize(sizeHint());
    if (const QScreen* ecran = screen())
        move(ecran->availableGeometry().center() - rect().center());
    FormCreate();
}

// This body runs before the base class deletes the child widgets, so the game is already gone
// while they are destroyed and none of them may read it then.
TForm1::~TForm1()
{
    FormDestroy();
}

void TForm1::FormCreate()
{
    jeu = creer_jeu();
    // Posted rather than called, so the first game begins from the event loop, after the
    // constructor has finished. Qt takes ownership of the event and deletes it.
    QCoreApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(MESSAGE_DEBUT)));
}

void TForm1::FormDestroy()
{
    detruire_jeu(jeu);
    jeu = nullptr;
}

// Returning true marks the start message as handled. All other events must go on to QMainWindow,
// or the window would no longer paint, lay itself out or close.
bool TForm1::event(QEvent* e)
{
    if (e->type() == MESSAGE_DEBUT) {
        traiter_mes_messages();
        return true;
    }
    return QMainWindow::event(e);
}

// Several labels serve as stores of pixmaps: FormPaint draws the stones, arrows and rings from
// them, and the button and counters below copy theirs. They must therefore be made first, and keep
// their pixmaps even while hidden.
void TForm1::construire_controles()
{
    const qreal dpr = devicePixelRatioF();
    const images::Images& im = images::CLAIRES;
    QWidget* c = Client;
    Img_PN = image(c, 24, 96, im.noire, dpr);
    Img_PB = image(c, 24, 142, im.blanche, dpr);
    Label1 = texte(c, PHRASE.x, PHRASE.y, PHRASE.l, PHRASE.h, QString::fromUtf8(_("Bienvenue dans le jeu \"Zerodovez\"")));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ImgChip = image(c, PUCE.x, PUCE.y, im.puce, dpr);
    // Replaces the size taken from the pixmap by the zone's own; the alignment below then keeps
    // the picture in its top left corner.
    ImgChip->setGeometry(rectangle(PUCE));
    ImgChip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Img_flecheH = image(c, 32, 192, im.fleche_haut, dpr);
    Img_flecheB = image(c, 64, 192, im.fleche_bas, dpr);
    LblRefl = texte(c, 0, 462, 457, 11, QString());
    LblRefl->setAutoFillBackground(true);
    LblRefl->setBackgroundRole(QPalette::Button);
    LblRefl->setWordWrap(true);
    Img_rond = image(c, 119, 96, im.rond, dpr);
    // ImgChip, Img_flecheH and LblRefl are shown again later, as the state of play or the options
    // ask.
    for (QLabel* cache : {Img_PN, Img_PB, ImgChip, Img_flecheH, Img_flecheB, LblRefl, Img_rond})
        cache->hide();

    Panel1 = new TPanneau(c, false, true);
    Panel1->setGeometry(0, 0, LARGEUR_CLIENT, HAUT_BARRE);
    BtDonner = new QPushButton(QString::fromUtf8(_("Donner la pièce")), c);
    BtDonner->setGeometry(rectangle(BOUTON));
    BtDonner->hide();
    connect(BtDonner, &QPushButton::clicked, this, &TForm1::BtDonnerClick);
    Button1 = new QPushButton(QStringLiteral("test"), c);
    Button1->setGeometry(430, 4, 27, 25);
    Button1->hide();
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    Panel2 = new TPanneau(c, true, false);

    SpeedButton1 = new QToolButton(Panel1);
    SpeedButton1->setGeometry(179, 5, 27, 27);
    SpeedButton1->setIcon(QIcon(Img_flecheH->pixmap()));
    SpeedButton1->hide();
    Image1 = image(Panel1, TITRE.x, TITRE.y, im.titre, dpr);
    Bevel1 = new TBiseau(Panel1, TBiseau::LigneDroite);
    Bevel1->setGeometry(rectangle(SEPARATEUR));
    Img_ordi = image(Panel1, ICONE_NOIR, HAUT_ICONES, im.ordinateur, dpr);
    Img_joueur = image(Panel1, ICONE_BLANC, HAUT_ICONES, im.joueur, dpr);
    Image2 = image(Panel1, PIERRES_COMPTEURS[BLANC].x, PIERRES_COMPTEURS[BLANC].y, Img_PB->pixmap());
    lbl_scoreB = score(Panel1, CHIFFRES_COMPTEURS[BLANC], Qt::black);
    Image3 = image(Panel1, PIERRES_COMPTEURS[NOIR].x, PIERRES_COMPTEURS[NOIR].y, Img_PN->pixmap());
    lbl_scoreN = score(Panel1, CHIFFRES_COMPTEURS[NOIR], Qt::white);

    Label2 = texte(Panel2, MARGE_CREDITS, HAUT_CREDITS, 297, HAUTEUR_LIGNE,
                   // TRADUCTEURS: %1 is the programmer; the author of the idea's name follows, a link.
                   QString::fromUtf8(_("Version 1.1, programmé par %1, idée de")).arg(credits.programmeur));
    Label5 = new TLabelCliquable(credits.auteur_idee, Panel2);
    lier_au_contact(Label5, credits.contact, [this] { Label5Click(); });
    // Comes last: it measures Label2 and Label5 and places Panel2, so all three must exist with
    // their final texts.
    disposer_credits();
}

// The credit line as its texts need: the author's name right after the credit while both fit
// on one line, else on a line of its own, the bar and the window taller by it.
void TForm1::disposer_credits()
{
    constexpr int disponible = LARGEUR_CLIENT - 2 * MARGE_CREDITS;
    const int credit = largeur_texte(Label2);
    const int fin_credit = MARGE_CREDITS + Label2->fontMetrics().horizontalAdvance(Label2->text());  // where its ink ends
    const int espace = Label2->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    const int auteur = std::min(largeur_texte(Label5), disponible);
    Label2->setWordWrap(credit > disponible);
    const int hauteur_credit = credit > disponible ? Label2->heightForWidth(disponible) : HAUTEUR_LIGNE;
    Label2->setGeometry(MARGE_CREDITS, HAUT_CREDITS, std::min(credit, disponible), hauteur_credit);
    // With 440 pixels available, a credit text 300 wide and a space of 4, a name of 136 still fits
    // beside it (300 + 4 + 136 = 440); one of 137 goes to the next line.
    if (fin_credit + espace + auteur <= MARGE_CREDITS + disponible)
        Label5->setGeometry(fin_credit + espace, HAUT_CREDITS, auteur, HAUTEUR_LIGNE);
    else
        Label5->setGeometry(MARGE_CREDITS, HAUT_CREDITS + hauteur_credit, auteur, HAUTEUR_LIGNE);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a label at 8 with
    // height 16 has its bottom at 23 and ends at 24.
    const int hauteur_barre = Label5->geometry().bottom() + 1 + BAS_CREDITS;
    // HAUTEUR_CLIENT already includes a bar of HAUTEUR_CREDITS, so only the difference is added.
    // The constructor and the reflection option both size the client area from this result.
    hauteur_client = HAUTEUR_CLIENT + hauteur_barre - HAUTEUR_CREDITS;
    Panel2->setGeometry(0, hauteur_client - hauteur_barre, LARGEUR_CLIENT, hauteur_barre);
}

void TForm1::construire_menus()
{
    MainMenu1 = menuBar();
    Fichier1 = MainMenu1->addMenu(QString::fromUtf8(_("Fichier")));
    NouvellePartie1 = Fichier1->addMenu(QString::fromUtf8(_("Nouvelle Partie")));
    Vouscommencez1 = NouvellePartie1->addAction(QString::fromUtf8(_("Vous commencez (blancs)")));
    Machinecommence1 = NouvellePartie1->addAction(QString::fromUtf8(_("Machine commence (noirs)")));
    Quitter1 = Fichier1->addAction(QString::fromUtf8(_("Quitter")));
    connect(Vouscommencez1, &QAction::triggered, this, &TForm1::Vouscommencez1Click);
    connect(Machinecommence1, &QAction::triggered, this, &TForm1::Machinecommence1Click);
    connect(Quitter1, &QAction::triggered, this, &TForm1::Quitter1Click);

    // Built and kept hidden: the machine's strength is fixed, and the chains always ringed.
    Niveaudejeu1 = MainMenu1->addMenu(QString::fromUtf8(_("Niveau de jeu")));
    Facile1 = Niveaudejeu1->addAction(QString::fromUtf8(_("Facile (2 sec / coup)")));
    Moyen1 = Niveaudejeu1->addAction(QString::fromUtf8(_("Moyen (5 sec / coup")));
    Bon1 = Niveaudejeu1->addAction(QString::fromUtf8(_("Bon (15 sec / coup)")));
    Fort1 = Niveaudejeu1->addAction(QString::fromUtf8(_("Fort (30 sec / coup)")));
    Fort1->setCheckable(true);
    Fort1->setChecked(true);
    // The entry in the menu bar belongs to the menu's action, so that is what has to be hidden.
    Niveaudejeu1->menuAction()->setVisible(false);
    Options1 = MainMenu1->addMenu(QString::fromUtf8(_("Options")));
    Montrerleschanesdepions1 = Options1->addAction(QString::fromUtf8(_("Afficher les chaînes de pions")));
    Afficherlarflexiondelamachine1 = Options1->addAction(QString::fromUtf8(_("Afficher la réflexion de la machine")));
    for (QAction* a : {Montrerleschanesdepions1, Afficherlarflexiondelamachine1}) {
        a->setCheckable(true);
        a->setChecked(true);
    }
    // The handler keeps the check mark itself, whether the menu or a direct call runs it.
    connect(Afficherlarflexiondelamachine1, &QAction::triggered, this, [this](bool coche) {
        // Qt flips a checkable action before it emits triggered, so `coche` is already the new
        // state. Putting the old one back lets the handler flip it exactly once: from unchecked, a
        // click gives true, this line restores false, and the handler shows the text and checks it
        // again.
        Afficherlarflexiondelamachine1->setChecked(!coche);
        Afficherlarflexiondelamachine1Click();
    });
    Options1->menuAction()->setVisible(false);

    RG = MainMenu1->addAction(QString::fromUtf8(_("Règle du jeu")));
    propos1 = MainMenu1->addAction(QString::fromUtf8(_("à propos")));
    // Drop-down menus are windows of their own: they take the bar's font only when told.
    for (QMenu* m : {Fichier1, NouvellePartie1, Niveaudejeu1, Options1})
        m->setFont(font());
    connect(RG, &QAction::triggered, this, &TForm1::RGClick);
    connect(propos1, &QAction::triggered, this, &TForm1::propos1Click);
}

void TForm1::traiter_mes_messages()
{
    Vouscommencez1Click();
}

// Only moves the arrow; whether it is visible is up to the callers.
void TForm1::placer_fleche_sous(int piece)
{
    Img_flecheH->move(geometrie::fleche_sous(piece));
}

void TForm1::tout_repeindre()
{
    // Paints at once, where update() would wait for the event loop, so the new board is on screen
    // before the caller goes on.
    repaint();
}

void TForm1::changer_etat(int e)
{
    forcer_etat(*jeu, e);
    montrer_etat();
}

// Sets the widgets from the game's state without changing that state, so it can be called again at
// any moment.
void TForm1::montrer_etat()
{
    const int e = jeu->p->etat;
    switch (e) {
    // The arrow is moved but not shown here: it appears in FormMouseDown once a choice of piece
    // has been accepted.
    case ETAT_DONNER:
        placer_fleche_sous(jeu->p->piece_choisie);
        break;
    case ETAT_PLACER:
        placer_fleche_sous(jeu->p->piece_a_placer);
        Img_flecheH->show();
        break;
    default:
        Img_flecheH->hide();
        break;
    }
    BtDonner->setVisible(e == ETAT_DONNER);
    ImgChip->setVisible(e == ETAT_REFLEXION);
    Label1->setText(QString::fromStdString(phrase_etat(*jeu->p)));
    // The board, from just inside its top row down: where the arrows come and go.
    Client->update(QRect(QPoint(-30, 320), QPoint(10 * geometrie::PIERRE + 70, 10 * geometrie::PIERRE + 420)));
    // Lets the changes appear even while a turn is still running. It also delivers waiting clicks
    // and menu commands, so a new game may have begun by the time this returns; callers must read
    // the state afresh afterwards.
    QCoreApplication::processEvents();
}

// Clicks count only while a piece is to be chosen or placed; in any other state they are dropped.
// A refusal by the game leaves the display as it was.
void TForm1::FormMouseDown(int X, int Y)
{
    TPirlette& p = *jeu->p;
    if (p.etat == ETAT_DONNER) {
        const int piece = geometrie::piece_sous(X, Y);
        if (choisir_piece(*jeu, piece) != REFUS_AUCUN)
            return;
        placer_fleche_sous(piece);
        Img_flecheH->show();
    } else if (p.etat == ETAT_PLACER) {
        const geometrie::Placement ou = geometrie::placement_sous(X, Y);
        // A negative column means the click hit no placement. It is tested first, so that such a
        // column never reaches the game.
        if (ou.colonne < 0 || placer_fenetre(session(), ou.colonne, ou.retournee) != REFUS_AUCUN)
            return;
        tout_repeindre();
    }
}

void TForm1::BtDonnerClick()
{
    donner(session(), couleur_humain(*jeu), jeu->p->piece_choisie);
}

// Made anew for each call. The callbacks capture nothing and get the form back by casting the
// context, which must therefore be this very TForm1; the session must not be used once the form or
// its game is gone.
Session TForm1::session()
{
    // A new game begun while messages run (a menu command) ends the machine's turn: the driver
    // stops where it stands.
    Ecran e;
    e.contexte = this;
    e.debut = [](void* f) { static_cast<TForm1*>(f)->tout_repeindre(); };
    e.reflexion = [](void* f) { static_cast<TForm1*>(f)->montrer_etat(); };
    e.clignoter = [](void* f, int colonne) { static_cast<TForm1*>(f)->clignoter_barre_jouee(colonne); };
    e.coup_joue = [](void* f, int, const Coup&) {
        static_cast<TForm1*>(f)->tout_repeindre();
        QCoreApplication::processEvents();
    };
    // A turn to play and the end of the game share one handler, since montrer_etat tells them
    // apart by the state itself.
    e.a_jouer = [](void* f, int, int) { static_cast<TForm1*>(f)->apres_le_tour(); };
    e.fin = [](void* f) { static_cast<TForm1*>(f)->apres_le_tour(); };
    return Session{jeu, e};
}

void TForm1::apres_le_tour()
{
    montrer_etat();
    // The machine's line, after its placement.
    const Jeu& j = *jeu;
    // Read after montrer_etat, which may have run other events, so this is the last decision as it
    // stands now. It is null when nothing has been decided yet, and a negative column below rules
    // out a decision without a placement.
    const Decision* derniere = j.nb_decisions > 0 ? &j.decisions[j.nb_decisions - 1] : nullptr;
    if (derniere != nullptr && derniere->type == DECISION_MACHINE && derniere->coup.colonne >= 0)
        LblRefl->setText(QString::fromStdString(j.reflexion));
}

// `premier` is 0 when the human begins and 1 when the machine does. The icons move first, because
// starting the game calls back into the window.
void TForm1::commencer_partie(int premier)
{
    // The icon of whoever begins stands beside the white score.
    Img_joueur->move(premier == 0 ? ICONE_BLANC : ICONE_NOIR, Img_joueur->y());
    Img_ordi->move(premier == 0 ? ICONE_NOIR : ICONE_BLANC, Img_ordi->y());
    nouvelle_partie(session(), premier);
}

void TForm1::Vouscommencez1Click()
{
    commencer_partie(0);
}

void TForm1::Machinecommence1Click()
{
    commencer_partie(1);
}

void TForm1::Quitter1Click()
{
    close();
}

void TForm1::Afficherlarflexiondelamachine1Click()
{
    // This is the state before the change, and the last line inverts it. When it is unchecked, the
    // window grows by 50 pixels, the reflection text appears and the credit bar moves down to the
    // new bottom edge.
    const bool coche = Afficherlarflexiondelamachine1->isChecked();
    const int hauteur = coche ? hauteur_client : hauteur_client + 50;
    LblRefl->setVisible(!coche);
    Client->setFixedSize(LARGEUR_CLIENT, hauteur);
    Panel2->move(0, hauteur - Panel2->height());
    setFixedSize(LARGEUR_CLIENT, MainMenu1->sizeHint().height() + hauteur);
    Afficherlarflexiondelamachine1->setChecked(!coche);
}

void TForm1::Button1Click()
{
    // Steps through states 1, 2 and 3 and round again: from 3 the sum is 4, which goes back to 1.
    int e = jeu->p->etat + 1;
    if (e > 3)
        e = 1;
    changer_etat(e);
}

void TForm1::Label5Click()
{
    cliquer_lien_contact(Label5, credits.contact);
}

void TForm1::RGClick()
{
    // TRADUCTEURS: the file of the rules in this language, as the build makes it from docs/ (for
    // English, "Zerodovez - Rules.pdf" from docs/rules.md); left as it is without such a file.
    ouvrir(trouver_document(QString::fromUtf8(_("Zerodovez - Règle du jeu.pdf")), QCoreApplication::applicationDirPath()));
}

void TForm1::propos1Click()
{
    if (Form_a_propos)
        Form_a_propos->exec();
}

// The inset of one pixel keeps the outline inside its cell, as a pen 2 wide spreads one pixel to
// each side of the line.
void TForm1::dessiner_contours(QPainter& g, int colonne, const QColor& couleur)
{
    g.setPen(QPen(couleur, 2));
    g.setBrush(Qt::NoBrush);
    for (int r = 0; r < HAUTEUR; ++r)
        g.drawEllipse(geometrie::case_plateau(HAUTEUR * colonne + r).adjusted(1, 1, -1, -1));
}

// Later drawings cover earlier ones: the blinking outlines go over the stones and the rings of the
// largest chains over everything. It reads the game without changing it, so it can run at any
// point of a turn.
void TForm1::FormPaint(QPainter& g)
{
    const TPirlette& p = *jeu->p;
    const QPixmap noire = Img_PN->pixmap();
    const QPixmap blanche = Img_PB->pixmap();
    g.setRenderHint(QPainter::Antialiasing);

    for (int q = 0; q < NB_PIECES; ++q)
        if (p.disponible[q])
            for (int k = 0; k < HAUTEUR; ++k)
                g.drawPixmap(geometrie::pierre_reserve(q, k), motifs[q][k] == 'N' ? noire : blanche);

    for (int i = 0; i < NB_CASES; ++i) {
        // Cells are numbered column by column, from the top row down: i = 2 * HAUTEUR + 3 gives
        // column 2, row 3.
        const int c = i / HAUTEUR, r = i % HAUTEUR;
        const QRect cellule = geometrie::case_plateau(i);
        if (p.plateau[i] == CASE_VIDE) {
            g.setPen(QPen(dessins::couleur(teintes::CLAIR.contour_vide), 2));
            g.setBrush(Qt::NoBrush);
            g.drawEllipse(cellule.adjusted(1, 1, -1, -1));
            // The arrows are drawn only for empty cells, so a filled column offers no placement.
            // Row 0 carries the upper arrow and row 3 the lower one.
            if (p.etat == ETAT_PLACER && r == 0)
                g.drawPixmap(geometrie::fleche_haut(c), Img_flecheH->pixmap());
            if (p.etat == ETAT_PLACER && r == 3)
                g.drawPixmap(geometrie::fleche_bas(c), Img_flecheB->pixmap());
        } else if (p.plateau[i] == 'B') {
            g.drawPixmap(cellule.topLeft(), blanche);
        } else if (p.plateau[i] == 'N') {
            g.drawPixmap(cellule.topLeft(), noire);
        }
    }
    if (colonne_clignotee >= 0)
        dessiner_contours(g, colonne_clignotee, couleur_clignotement);

    const Chaine noires = plus_grande_chaine(p.plateau, 'N');
    const Chaine blanches = plus_grande_chaine(p.plateau, 'B');
    // Writing the counters while painting keeps them in step with the board just drawn. QLabel
    // ignores a text equal to its own, so this does not set off endless repaints.
    lbl_scoreB->setText(QString::number(blanches.taille));
    lbl_scoreN->setText(QString::number(noires.taille));
    for (int i = 0; i < NB_CASES; ++i)
        if (((blanches.masque | noires.masque) >> i) & 1)
            g.drawPixmap(geometrie::rond(i), Img_rond->pixmap());
}

void TForm1::clignoter_barre_jouee(int colonne)
{
    // Green then red in turn, the red last; no event is processed meanwhile. The red outlines
    // stay until the next paint.
    colonne_clignotee = colonne;
    // Odd steps are green and even ones red, so the number of steps must be even for red to come
    // last.
    for (int etape = 1; etape <= teintes::ETAPES_CLIGNOTEMENT; ++etape) {
        couleur_clignotement = dessins::couleur(etape % 2 ? teintes::VERT_CLIGNOTEMENT : teintes::ROUGE);
        // Has to be an immediate repaint: the loop blocks the thread and runs no events, so a
        // queued one would not show until the blinking was over.
        Client->repaint();
        emit dessin_clignotement(etape, couleur_clignotement);
        QThread::msleep(pause_clignotement_ms);
    }
    // Cleared without repainting, which is what leaves the last outlines on screen.
    colonne_clignotee = -1;
}

QString lien_contact(const QString& contact)
{
    // TRADUCTEURS: the body of the mail the contact link opens.
    return QStringLiteral("mailto:") + contact + QStringLiteral("?subject=ZERODOVEZ&body=") +
           QString::fromUtf8(_("Bonjour, qu'il est sympa ce jeu ;-))"));
}

void lier_au_contact(TLabelCliquable* label, const QString& contact, const std::function<void()>& clic)
{
    // Without an address the label stays plain text with no handler.
    if (contact.isEmpty())
        return;
    habiller_en_lien(label);
    QObject::connect(label, &TLabelCliquable::clique, label, clic);
}

void cliquer_lien_contact(QLabel* lien, const QString& contact)
{
    if (contact.isEmpty())
        return;  // no address: the label is no link
    QPalette palette = lien->palette();
    // Saved before the first change, because `teindre` alters this same palette through its
    // reference.
    const QColor couleur = palette.color(QPalette::WindowText);
    const auto teindre = [&](const QColor& c) {
        palette.setColor(QPalette::WindowText, c);
        lien->setPalette(palette);
        // The sleeps below block the event loop, so the new colour has to be painted here or the
        // flash would not be seen.
        QCoreApplication::processEvents();
    };
    teindre(dessins::couleur(teintes::ROUGE));
    QThread::msleep(150);
    teindre(couleur);
    QThread::msleep(20);
    teindre(couleur);
    ouvrir(lien_contact(contact));
}
