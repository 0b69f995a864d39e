// The main window: the board, the pool, the turn flow of a game against the machine.
#pragma once

#include "credits.h"
#include "geometrie_fenetre.h"
#include "session.h"
#include "teintes.h"

#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class TBiseau;
class TLabelCliquable;
class TPanneau;

// The message the window posts itself at creation; its handler starts the first game.
inline constexpr int MESSAGE_DEBUT = 1037;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr, const Credits& credits = credits_construction());
    ~TForm1() override;


    // Controls of the client area, in creation order.
    QLabel* Img_PN;
    QLabel* Img_PB;
    QLabel* Label1;
    QLabel* ImgChip;
    QLabel* Img_flecheH;
    QLabel* Img_flecheB;
    QLabel* LblRefl;
    QLabel* Img_rond;
    TPanneau* Panel1;
    QPushButton* BtDonner;
    QPushButton* Button1;
    TPanneau* Panel2;
    // On Panel1.
    QToolButton* SpeedButton1;
    QLabel* Image1;
    TBiseau* Bevel1;
    QLabel* Img_ordi;
    QLabel* Img_joueur;
    QLabel* Image2;
    QLabel* lbl_scoreB;
    QLabel* Image3;
    QLabel* lbl_scoreN;
    // On Panel2.
    QLabel* Label2;
    TLabelCliquable* Label5;

    // The main menu.
    QMenuBar* MainMenu1;
    QMenu* Fichier1;
    QMenu* NouvellePartie1;
    QAction* Vouscommencez1;
    QAction* Machinecommence1;
    QAction* Quitter1;
    QMenu* Niveaudejeu1;
    QAction* Facile1;
    QAction* Moyen1;
    QAction* Bon1;
    QAction* Fort1;
    QMenu* Options1;
    QAction* Montrerleschanesdepions1;
    QAction* Afficherlarflexiondelamachine1;
    QAction* RG;
    QAction* propos1;

public slots:
    void changer_etat(int e);
    void clignoter_barre_jouee(int colonne);
    void traiter_mes_messages();

    void FormPaint(QPainter& g);
    void FormMouseDown(int X, int Y);
    void BtDonnerClick();
    void Vouscommencez1Click();
    void Machinecommence1Click();
    void Quitter1Click();
    void Afficherlarflexiondelamachine1Click();
    void Button1Click();
    void Label5Click();
    void RGClick();
    void propos1Click();

signals:
    // After each of the blink's eight drawings (1..8), in the colour just drawn (for tests:
    // the blink lets no event through).
    void dessin_clignotement(int etape, QColor couleur);

protected:
    bool event(QEvent* e) override;

private:
    void FormCreate();
    void FormDestroy();
    void construire_controles();
    void construire_menus();
    void disposer_credits();
    void placer_fleche_sous(int piece);
    // The record's turn state shown: arrow, give button, thinking icon, sentence.
    void montrer_etat();
    // The game as the window plays it: what the driver of the turn tells the window, and the
    // window once a person is to decide.
    Session session();
    void apres_le_tour();
    void commencer_partie(int premier);
    void tout_repeindre();
    void dessiner_contours(QPainter& g, int colonne, const QColor& couleur);

    friend class AccesFenetre;

    Jeu* jeu = nullptr;  // the game record, played at "fort" as the classic game is
    QWidget* Client;
    int pause_clignotement_ms = teintes::PAUSE_CLIGNOTEMENT_MS;  // between the blink's drawings
    Credits credits;
    int hauteur_client = geometrie::HAUTEUR_CLIENT;  // taller when the credits need a second line
    int colonne_clignotee = -1;
    QColor couleur_clignotement;
};

// Makes `label` the mail link to `contact`, `clic` running when it is clicked; without a
// contact it stays plain text.
void lier_au_contact(TLabelCliquable* label, const QString& contact, const std::function<void()>& clic);

// Flashes a link label red for a moment, then opens the mail link to `contact`.
void cliquer_lien_contact(QLabel* lien, const QString& contact);

// The mail link to `contact`, exactly as handed to the opener.
QString lien_contact(const QString& contact);

extern TForm1* Form1;
