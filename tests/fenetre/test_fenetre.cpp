// The real main window, driven by clicks and the give button, read back through its game
// record and its rendered pixels.
#include "acces_fenetre.h"
#include "controles.h"
#include "geometrie.h"
#include "messages_qt.h"
#include "reflexion.h"
#include "chaines.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <random>

namespace {

using geometrie::HAUTEUR_CLIENT;
using geometrie::LARGEUR_CLIENT;
using geometrie::PIERRE;

// The thresholds leave room for blended edge pixels yet keep the grey outline out of both tests:
// (128, 128, 128) is too weak in red for rouge, which needs more than 150, and too weak in green
// for verte, which needs more than 140.
bool rouge(QColor c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110; }
bool verte(QColor c) { return c.green() > 140 && c.red() < 120 && c.blue() < 140; }

// The cell index runs down a column and then on to the next: cell i lies in column i / 4 at rank i
// % 4, so cell 14 is rank 2 of column 3.
QPoint coin_case(int i) { return geometrie::case_plateau(i).topLeft(); }

// What a stone's box shows, read in its lower part where the shading of a white stone sets
// it apart from the background: "N", "B" or "." (nothing).
char contenu(const QImage& image, QPoint coin)
{
    // value() is the largest of the three colour components. Below 90 reads as black, 90 to 227 as
    // white, and 228 or more as background, so a change to the shading or the background colour
    // must keep these three bands apart.
    const int v = image.pixelColor(coin + QPoint(PIERRE / 2, 33)).value();
    return v < 90 ? 'N' : v < 228 ? 'B' : '.';
}

}  // namespace

// Each test builds its own window in f, and cleanup() destroys it after every test function and
// data row, even when a check has failed. A QCOMPARE or QVERIFY that fails inside a helper leaves
// just that helper: the test is marked failed, but the caller runs on.
class TestFenetre : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> f;

    // grab() paints the client area afresh, so the image reflects the current state without
    // waiting for a paint event. It is sized in device pixels: reading it at layout coordinates,
    // as the helpers do, matches the layout at a pixel ratio of 1.
    QImage rendu() { return AccesFenetre::client(*f)->grab().toImage(); }
    // This is the live record, so values needed for a comparison after a click must be copied out
    // before it. f must hold a window.
    const TPirlette& p() { return AccesFenetre::record(*f); }

    void demarrer()
    {
        f = std::make_unique<TForm1>();
        // Form1 is a plain pointer that owns nothing; f keeps the window alive, and cleanup()
        // clears both.
        Form1 = f.get();
        f->show();
        QCoreApplication::processEvents();  // delivers the start message
    }
    void cliquer(int x, int y, Qt::MouseButton bouton = Qt::LeftButton)
    {
        // The events are delivered before mouseClick returns, so the callers can check the record
        // on the very next line.
        QTest::mouseClick(AccesFenetre::client(*f), bouton, {}, QPoint(x, y));
    }
    // Needs ETAT_DONNER and a piece still in the pool. The button press runs the machine's whole
    // turn before returning, including the messages it lets through, so callers can read the
    // outcome at once.
    void donner(int piece)
    {
        // Pool slots are 40 pixels wide from x 20 and the pool starts at y 60, so this aims inside
        // the first stone of the slot: piece 3 is clicked at (159, 79).
        cliquer(20 + 40 * piece + 19, 60 + 19);
        QCOMPARE(p().piece_choisie, piece);
        QTest::mouseClick(f->BtDonner, Qt::LeftButton);
    }

    // Everything the board shows agrees with the record.
    void verifier_affichage()
    {
        // One picture serves the pixel checks below, so they describe the same moment as the
        // record.
        const QImage image = rendu();
        const TPirlette& r = p();
        // The chains are worked out again from the board here, so the rings and the scores are
        // checked against the record and not against what the window remembers.
        const Chaine blanches = plus_grande_chaine(r.plateau, 'B');
        const Chaine noires = plus_grande_chaine(r.plateau, 'N');
        for (int i = 0; i < NB_CASES; ++i) {
            const QPoint coin = coin_case(i);
            // Bit i of a mask stands for cell i. The two masks are joined because the ring looks
            // the same around the longest white chain and the longest black one.
            const bool anneau = ((blanches.masque | noires.masque) >> i) & 1;
            QCOMPARE(contenu(image, coin), r.plateau[i]);
            if (r.plateau[i] == CASE_VIDE)
                QCOMPARE(image.pixelColor(coin + QPoint(1, PIERRE / 2)), QColor(128, 128, 128));  // outline
            // The ring is read on the box's leftmost pixel column, while the grey outline of an
            // empty cell is read one pixel further in, so the two checks do not disturb each
            // other.
            QCOMPARE(rouge(image.pixelColor(coin + QPoint(0, PIERRE / 2))), anneau);
            // Arrows: in the bottom and top cells of empty columns, only while placing.
            if (i % 4 == 0 || i % 4 == 3) {
                const int c = i / 4;
                // Adding (8, 8) reaches the middle of a 16 by 16 arrow, and row 8 lies within the
                // drawn triangle of both the up and the down picture.
                const QPoint fleche = (i % 4 == 0 ? geometrie::fleche_haut(c) : geometrie::fleche_bas(c)) + QPoint(8, 8);
                // Looking at the column's first cell is enough, since a piece fills the four cells
                // of a column at once. For i = 15 the column is 3 and the cell looked at is 12.
                const bool attendue = r.etat == ETAT_PLACER && r.plateau[4 * c] == CASE_VIDE;
                QCOMPARE(rouge(image.pixelColor(fleche)), attendue);
            }
        }
        // A piece still in the pool shows its four stones in pattern order; one that has left it
        // must show bare background in all four places.
        for (int q = 0; q < NB_PIECES; ++q)
            for (int k = 0; k < 4; ++k)
                QCOMPARE(contenu(image, geometrie::pierre_reserve(q, k)), r.disponible[q] ? motifs[q][k] : '.');
        QCOMPARE(f->lbl_scoreB->text(), QString::number(blanches.taille));
        QCOMPARE(f->lbl_scoreN->text(), QString::number(noires.taille));
        // The arrow under the pool: always while placing, never but in these two states, and
        // wherever it shows, under the piece received or the piece chosen to give.
        if (r.etat == ETAT_PLACER)
            QVERIFY(f->Img_flecheH->isVisible());
        if (r.etat != ETAT_PLACER && r.etat != ETAT_DONNER)
            QVERIFY(!f->Img_flecheH->isVisible());
        if (f->Img_flecheH->isVisible()) {
            // While placing, the arrow marks the piece received; while giving, it marks the
            // player's own choice. The two fields are distinct, and reading the wrong one would
            // point at another slot.
            const int sous = r.etat == ETAT_PLACER ? r.piece_a_placer : r.piece_choisie;
            QCOMPARE(f->Img_flecheH->pos(), geometrie::fleche_sous(sous));
        }
        QCOMPARE(f->BtDonner->isVisible(), r.etat == ETAT_DONNER);
        QVERIFY(!f->ImgChip->isVisible());
    }

private slots:
    void initTestCase() { installer_filtre_messages(); }
    void cleanup()
    {
        // Resetting an empty f does nothing, so a test may already have destroyed its window, as
        // quitterDansChaqueEtat does.
        f.reset();
        Form1 = nullptr;
    }

    void aspectAuDemarrage()
    {
        // demarrer() is not used here because it delivers the start message, and the welcome state
        // has to be read before that.
        f = std::make_unique<TForm1>();
        // Before the start message: the welcome look.
        QCOMPARE(f->Label1->text(), QStringLiteral("Bienvenue dans le jeu \"Zerodovez\""));
        QCOMPARE(p().etat, ETAT_ACCUEIL);
        f->show();
        QCoreApplication::processEvents();
        QCOMPARE(p().etat, ETAT_DONNER);
        QCOMPARE(f->Label1->text(), QStringLiteral("Veuillez sélectionner la pièce à donner à l'adversaire"));
        QCOMPARE(AccesFenetre::client(*f)->size(), QSize(LARGEUR_CLIENT, HAUTEUR_CLIENT));
        QVERIFY(f->BtDonner->isVisible());
        QVERIFY(!f->Img_flecheH->isVisible());
        // Piece 0 is already the choice at the start although no arrow shows it, so piece_choisie
        // alone cannot tell whether the player has chosen.
        QCOMPARE(p().piece_choisie, 0);
        verifier_affichage();
        // A literal zero, where verifier_affichage() compares the label with a computed chain
        // length.
        QCOMPARE(f->lbl_scoreB->text(), QStringLiteral("0"));
        // Hidden things stay hidden.
        QVERIFY(!f->Button1->isVisible());
        QVERIFY(!f->SpeedButton1->isVisible());
        QVERIFY(!f->LblRefl->isVisible());
        // A menu that is not popped up is not visible anyway; whether its entry appears in the bar
        // is told by its menuAction().
        QVERIFY(!f->Niveaudejeu1->menuAction()->isVisible());
        QVERIFY(!f->Options1->menuAction()->isVisible());
        QStringList barre;
        for (QAction* a : f->MainMenu1->actions())
            if (a->isVisible())
                barre << a->text();
        // The extra parentheses keep the commas of the braced list from being taken as macro
        // argument separators.
        QCOMPARE(barre, (QStringList{"Fichier", "Règle du jeu", "à propos"}));
    }

    // The rows sit on both sides of the edges of the clickable zones. A row fills in the expected
    // value for its own state; the 0 in the other column is not read.
    void zonesDeClic_data()
    {
        QTest::addColumn<int>("etat");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("choisie");    // in ETAT_DONNER: the piece chosen; -1 click ignored
        QTest::addColumn<int>("retournee");  // in ETAT_PLACER: -1 nothing placed
        // The pool accepts x 20 to 419 and y 60 to 212. The slot is (x - 20) / 40: 419 gives 399 /
        // 40 = 9, and the rows at x 300 give 280 / 40 = 7.
        QTest::newRow("pool x 419") << ETAT_DONNER << 419 << 100 << 9 << 0;
        QTest::newRow("pool x 420") << ETAT_DONNER << 420 << 100 << -1 << 0;
        QTest::newRow("pool x 20") << ETAT_DONNER << 20 << 100 << 0 << 0;
        QTest::newRow("pool x 19") << ETAT_DONNER << 19 << 100 << -1 << 0;
        QTest::newRow("pool y 212") << ETAT_DONNER << 300 << 212 << 7 << 0;
        QTest::newRow("pool y 213") << ETAT_DONNER << 300 << 213 << -1 << 0;
        QTest::newRow("pool y 60") << ETAT_DONNER << 300 << 60 << 7 << 0;
        QTest::newRow("pool y 59") << ETAT_DONNER << 300 << 59 << -1 << 0;
        // Two bands of the board accept a click: y 317 to 342 places the piece with retournee 0,
        // and y 423 to at least 572 places it with retournee 1. The gap from 343 to 422 does
        // nothing.
        QTest::newRow("board y 316") << ETAT_PLACER << 100 << 316 << 0 << -1;
        QTest::newRow("board y 317") << ETAT_PLACER << 100 << 317 << 0 << 0;
        QTest::newRow("board y 342") << ETAT_PLACER << 100 << 342 << 0 << 0;
        QTest::newRow("board y 343") << ETAT_PLACER << 100 << 343 << 0 << -1;
        QTest::newRow("board y 422") << ETAT_PLACER << 100 << 422 << 0 << -1;
        QTest::newRow("board y 423") << ETAT_PLACER << 100 << 423 << 0 << 1;
        QTest::newRow("board y 572") << ETAT_PLACER << 100 << 572 << 0 << 1;
        QTest::newRow("board x 420") << ETAT_PLACER << 420 << 330 << 0 << -1;
        QTest::newRow("board x 19") << ETAT_PLACER << 19 << 330 << 0 << -1;
    }
    void zonesDeClic()
    {
        QFETCH(int, etat);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, choisie);
        QFETCH(int, retournee);
        demarrer();
        if (etat == ETAT_PLACER) {
            // Letting the machine open is the short way to ETAT_PLACER: the player then holds a
            // piece without having given one first.
            f->Machinecommence1Click();
            QCOMPARE(p().etat, ETAT_PLACER);
        }
        // Copied before the click, because a successful placement moves the game on to the next
        // state.
        const int a_placer = p().piece_a_placer;
        cliquer(x, y, Qt::RightButton);  // every button acts alike
        if (etat == ETAT_DONNER) {
            // An ignored click leaves the initial choice, 0, which is also what a click on slot 0
            // gives. The arrow's visibility on the next line is what tells the two apart.
            QCOMPARE(p().piece_choisie, choisie < 0 ? 0 : choisie);
            QCOMPARE(f->Img_flecheH->isVisible(), choisie >= 0);
            if (choisie >= 0)
                QCOMPARE(f->Img_flecheH->pos(), QPoint(40 * choisie + 30, 212));
        } else if (retournee < 0) {
            QCOMPARE(p().etat, ETAT_PLACER);
            // The piece still being in the pool shows that the click was ignored altogether. A
            // click in a placing band takes it out even when the column is full, as
            // clicSurColonnePleine checks.
            QCOMPARE(p().disponible[a_placer], 1);
        } else {
            QCOMPARE(p().etat, ETAT_DONNER);
            // The placing rows use x 100, so the column is 80 / 40 = 2 and its cells are 8 to 11.
            const int c = (x - 20) / 40;
            char attendu[4];
            placer_piece(attendu - 4 * c, a_placer, retournee, c);
            QCOMPARE(QByteArray(p().plateau + 4 * c, 4), QByteArray(attendu, 4));
        }
    }

    void pieceJoueeNeSeChoisitPas()
    {
        demarrer();
        donner(3);
        QVERIFY(p().etat == ETAT_PLACER);
        // variante[1][1] holds the move the machine has just played, so this is the piece it was
        // handed and has put on the board.
        const int machine = p().variante[1][1].piece;
        QCOMPARE(p().disponible[machine], 0);
        // Just one piece is on the board at this point, so if column 0 is taken then column 1 is
        // free.
        const int colonne = p().plateau[0] == CASE_VIDE ? 0 : 1;
        cliquer(20 + 40 * colonne + 5, 330);
        QCOMPARE(p().etat, ETAT_DONNER);
        // Read after the placement, so that the comparison isolates the effect of the click on the
        // emptied slot.
        const int avant = p().piece_choisie;
        cliquer(20 + 40 * machine + 5, 100);
        QCOMPARE(p().piece_choisie, avant);
    }

    void partieEntiere_data()
    {
        QTest::addColumn<bool>("machine_commence");
        QTest::newRow("vous commencez") << false;
        QTest::newRow("la machine commence") << true;
    }
    void partieEntiere()
    {
        QFETCH(bool, machine_commence);
        demarrer();
        // Fixed seeds, with plain remainders of the generator's output, give the same draws on
        // each run, so a failing game can be played again.
        std::mt19937 hasard(machine_commence ? 2 : 1);
        if (machine_commence) {
            f->Machinecommence1->trigger();
            QCOMPARE(p().coups_joues, 1);
            QVERIFY(p().piece_a_placer >= 2 && p().piece_a_placer <= 8);
            // The arrow's x follows the slot: piece 5 puts it at 40 * 5 + 30 = 230.
            QCOMPARE(f->Img_flecheH->x(), 40 * p().piece_a_placer + 30);
            QCOMPARE(f->Img_joueur->x(), 358);
        }
        verifier_affichage();
        // One pass is one action of the player: giving a piece, which also runs the machine's
        // turn, or placing the one received. The display is checked after both kinds.
        while (p().etat != ETAT_FIN) {
            if (p().etat == ETAT_DONNER) {
                std::vector<int> pool;
                for (int q = 0; q < NB_PIECES; ++q)
                    if (p().disponible[q])
                        pool.push_back(q);
                // Relies on the pool not being empty in ETAT_DONNER; otherwise the remainder would
                // divide by zero.
                donner(pool[hasard() % pool.size()]);
                // The label holds the engine's text without its last character, and it is kept up
                // to date even though the line is hidden at the start.
                QString texte = QString::fromUtf8(texte_reflexion(p(), 0));
                texte.chop(1);
                QCOMPARE(f->LblRefl->text(), texte);
            } else {
                QCOMPARE(p().etat, ETAT_PLACER);
                QCOMPARE(f->Label1->text(), QStringLiteral("Veuillez placer la pièce sélectionnée en cliquant les flèches du tableau du dessous"));
                int c;
                // The loop ends because a player who still has a piece to place has at least one
                // empty column left.
                do
                    c = static_cast<int>(hasard() % NB_COLONNES);
                while (p().plateau[4 * c] != CASE_VIDE);
                // 330 falls in the upper band and 440 in the lower one, so both ways of laying a
                // piece come up during the game.
                cliquer(20 + 40 * c + 10, hasard() % 2 ? 330 : 440);
            }
            verifier_affichage();
        }
        // Ten placements add one each. When the machine opens, the count already stands at 1
        // before any of them, as checked above, which makes 11.
        QCOMPARE(p().coups_joues, machine_commence ? 11 : 10);
        QCOMPARE(f->Label1->text(), QStringLiteral("Fin de la partie : ") + QString::fromUtf8(p().resultat));
        // Only the menu acts now.
        const QByteArray plateau(p().plateau, NB_CASES);
        // Aimed at the pool and then at the upper placing band of column 2, two spots that respond
        // while a game is running.
        cliquer(100, 100);
        cliquer(100, 330);
        QCOMPARE(QByteArray(p().plateau, NB_CASES), plateau);
        f->Vouscommencez1->trigger();
        QCOMPARE(p().etat, ETAT_DONNER);
        QVERIFY(f->BtDonner->isVisible());
        QVERIFY(!f->Img_flecheH->isVisible());
        verifier_affichage();
    }

    void clicSurColonnePleine()
    {
        demarrer();
        donner(0);
        // The machine has just filled this column, which makes it a sure target for a refused
        // placement.
        const int pleine = p().variante[1][1].colonne;
        const int a_placer = p().piece_a_placer;
        const int tours = p().coups_joues;
        cliquer(20 + 40 * pleine + 3, 440);
        QCOMPARE(p().etat, ETAT_PLACER);
        QCOMPARE(p().disponible[a_placer], 0);
        // The count must not move: a refused placement is not a turn, even though the piece has
        // already left the pool.
        QCOMPARE(p().coups_joues, tours);
        f->repaint();
        QCOMPARE(contenu(rendu(), geometrie::pierre_reserve(a_placer, 0)), '.');  // gone from the pool
        const int libre = pleine == 0 ? 1 : 0;
        cliquer(20 + 40 * libre + 3, 330);  // still placeable in an empty column
        QCOMPARE(p().etat, ETAT_DONNER);
        // The upper band lays the piece in pattern order, so its first stone lands in the column's
        // first cell.
        QCOMPARE(p().plateau[4 * libre], motifs[a_placer][0]);
    }

    void clignotement()
    {
        demarrer();
        std::vector<QColor> couleurs;
        std::vector<bool> bons;
        const int colonne = 9;  // cells x 380 to 418
        // The signal comes after each drawing of the blink, so grabbing the window inside the slot
        // catches that very step. The results are gathered here and mostly checked after the
        // blink, where a message can name the drawing at fault.
        connect(f.get(), &TForm1::dessin_clignotement, this, [&](int etape, QColor couleur) {
            QCOMPARE(etape, static_cast<int>(couleurs.size()) + 1);
            couleurs.push_back(couleur);
            const QImage image = rendu();
            bool tout = true;
            // Odd steps must show green and even steps red, on all four cells of the column; a
            // single cell of the wrong colour spoils the step.
            for (int r = 0; r < 4; ++r)
                tout &= (etape % 2 ? verte : rouge)(image.pixelColor(coin_case(4 * colonne + r) + QPoint(1, PIERRE / 2)));
            bons.push_back(tout);
        });
        // Returns once the blink is over, so the eight steps are complete for the checks below.
        f->clignoter_barre_jouee(colonne);
        QCOMPARE(couleurs.size(), 8u);
        for (int k = 0; k < 8; ++k) {
            // k counts from 0 while the steps count from 1, so k = 0 is step 1, green, and k = 7
            // is step 8, red.
            QCOMPARE(couleurs[k], k % 2 ? QColor(255, 0, 0) : QColor(36, 220, 79));
            QVERIFY2(bons[k], qPrintable(QString("dessin %1").arg(k + 1)));
        }
        // The next paint shows the column as it is again.
        QCOMPARE(rendu().pixelColor(coin_case(4 * colonne) + QPoint(1, PIERRE / 2)), QColor(128, 128, 128));
    }

    void nouvellePartiePendantLeTour()
    {
        demarrer();
        // A command given while the machine thinks arrives when its turn lets messages run.
        connect(f.get(), &TForm1::dessin_clignotement, this, [&](int etape, QColor) {
            // Step 8 is the last drawing. The zero timer queues the command instead of running it
            // inside the slot, so it comes in when the turn next lets messages run.
            if (etape == 8)
                QTimer::singleShot(0, f->Vouscommencez1, &QAction::trigger);
        });
        donner(5);
        // The new game must win over the turn it interrupted: no move of that turn may reach the
        // board, and piece 5 is back in the pool.
        QCOMPARE(p().etat, ETAT_DONNER);
        QCOMPARE(p().coups_joues, 0);
        QCOMPARE(p().disponible[5], 1);
        QCOMPARE(QByteArray(p().plateau, NB_CASES), QByteArray(NB_CASES, '.'));
        QVERIFY(f->BtDonner->isVisible());
        QVERIFY(!f->Img_flecheH->isVisible());
        verifier_affichage();
        // The machine's own new game, the same way.
        connect(f.get(), &TForm1::dessin_clignotement, this, [&](int etape, QColor) {
            // The first connection is still in place, so step 8 of this turn queues both new-game
            // commands; the checks expect the machine's opening to be the one that stands.
            if (etape == 8)
                QTimer::singleShot(0, f->Machinecommence1, &QAction::trigger);
        });
        donner(2);
        QCOMPARE(p().etat, ETAT_PLACER);
        QCOMPARE(p().coups_joues, 1);
        QCOMPARE(p().camp_machine, BLANC);
        QVERIFY(p().piece_a_placer >= 2 && p().piece_a_placer <= 8);
    }

    // A second press of the give button, queued while the first turn runs, is no second turn.
    void doublePressionSurDonner()
    {
        demarrer();
        // Queued before the first press, so it runs as soon as that press's turn lets messages
        // through. Using the window as context drops the call if the window is gone.
        QTimer::singleShot(0, f.get(), [&] { f->BtDonnerClick(); });
        donner(0);
        QCOMPARE(p().coups_joues, 1);
        QCOMPARE(p().etat, ETAT_PLACER);
        int pieces = 0;
        // Counts filled columns by their first cell: a second turn would have left two pieces on
        // the board.
        for (int c = 0; c < NB_COLONNES; ++c)
            pieces += p().plateau[4 * c] != CASE_VIDE;
        QCOMPARE(pieces, 1);
    }

    void quitterDansChaqueEtat_data()
    {
        QTest::addColumn<int>("moment");
        QTest::newRow("avant le message de départ") << 0;
        QTest::newRow("choix de la pièce") << 1;
        QTest::newRow("pendant le tour de la machine") << 2;
        QTest::newRow("pose") << 3;
    }
    void quitterDansChaqueEtat()
    {
        QFETCH(int, moment);
        // The steps of demarrer() are spelled out so that moment 0 can quit before the start
        // message has been delivered.
        f = std::make_unique<TForm1>();
        Form1 = f.get();
        f->show();
        if (moment >= 1)
            QCoreApplication::processEvents();
        if (moment == 2) {
            connect(f.get(), &TForm1::dessin_clignotement, this, [&](int etape, QColor) {
                if (etape == 8)
                    QTimer::singleShot(0, f->Quitter1, &QAction::trigger);
            });
            donner(1);
            // Quitting during the turn hides the window but does not destroy it: f still owns it,
            // and the turn has to finish on a live object.
            QVERIFY(!f->isVisible());
        }
        if (moment == 3)
            donner(4);
        // For moment 2 this is a second quit on a window that is already closed, and it must do no
        // harm.
        f->Quitter1->trigger();
        QVERIFY(!f->isVisible());
        f.reset();  // releases the record: the sanitizer build catches a double or missing release
    }

    // The pictures are drawn at the screen's resolution (run with QT_SCALE_FACTOR=2 too) while
    // the layout keeps its pixel sizes.
    void imagesALaResolutionDeLEcran()
    {
        demarrer();
        const qreal dpr = f->devicePixelRatioF();
        // Sizes are in layout pixels. At a ratio of 2, a 38 by 38 picture must hold 76 by 76
        // device pixels while its label stays 38 by 38.
        const struct {
            QLabel* image;
            QSize taille;
        } cas[] = {{f->Img_PN, {38, 38}}, {f->Img_PB, {38, 38}}, {f->Img_flecheH, {16, 16}},
                   {f->Img_flecheB, {16, 16}}, {f->Img_rond, {40, 40}}, {f->Image1, {162, 30}},
                   {f->Img_joueur, {19, 23}}, {f->Img_ordi, {20, 23}}};
        for (const auto& c : cas) {
            const QPixmap p = c.image->pixmap();
            QCOMPARE(p.devicePixelRatio(), dpr);
            QCOMPARE(p.deviceIndependentSize().toSize(), c.taille);
            QCOMPARE(c.image->size(), c.taille);
        }
        QCOMPARE(AccesFenetre::client(*f)->size(), QSize(LARGEUR_CLIENT, HAUTEUR_CLIENT));
        const QImage rendu_ecran = AccesFenetre::client(*f)->grab().toImage();
        QCOMPARE(rendu_ecran.size(), QSize(LARGEUR_CLIENT, HAUTEUR_CLIENT) * dpr);
        // The arrows are opaque only in their triangle's rows: 4 to 10 up, 5 to 11 down.
        const QImage haut = f->Img_flecheH->pixmap().toImage();
        const QImage bas = f->Img_flecheB->pixmap().toImage();
        // Gives the strongest alpha found in one layout row, which covers several device rows on a
        // dense screen: at a ratio of 2, row 4 spans device rows 8 and 9.
        const auto opacite = [&](const QImage& image, int rang) {
            int plus = 0;
            for (int y = qRound(rang * dpr); y < qRound((rang + 1) * dpr); ++y)
                for (int x = 0; x < image.width(); ++x)
                    plus = std::max(plus, image.pixelColor(x, y).alpha());
            return plus;
        };
        for (int rang = 0; rang < 16; ++rang) {
            // The two checks together rule out faint rows: inside the triangle some pixel is
            // nearly opaque, and outside it there is no trace of colour, not even from smoothing.
            QCOMPARE(opacite(haut, rang) > 200, rang >= 4 && rang <= 10);
            QCOMPARE(opacite(haut, rang) == 0, rang < 4 || rang > 10);
            QCOMPARE(opacite(bas, rang) > 200, rang >= 5 && rang <= 11);
            QCOMPARE(opacite(bas, rang) == 0, rang < 5 || rang > 11);
        }
    }

    void boutonTestEtReflexion()
    {
        demarrer();
        // The steps form a cycle in which each row starts where the one before ended, so their
        // order matters. The handler is called directly because the button itself is hidden.
        const struct {
            int avant, apres;
        } pas[] = {{ETAT_DONNER, ETAT_PLACER}, {ETAT_PLACER, ETAT_REFLEXION}, {ETAT_REFLEXION, ETAT_DONNER}};
        for (const auto& e : pas) {
            QCOMPARE(p().etat, e.avant);
            f->Button1Click();
            QCOMPARE(p().etat, e.apres);
        }
        // Checked at start while the line is hidden: the first toggle only takes the mark off.
        f->Afficherlarflexiondelamachine1Click();
        QVERIFY(!f->LblRefl->isVisible());
        QVERIFY(!f->Afficherlarflexiondelamachine1->isChecked());
        f->Afficherlarflexiondelamachine1Click();
        QVERIFY(f->LblRefl->isVisible());
        // Showing the line makes the client area 50 pixels taller, and Panel2 moves down with the
        // bottom edge, its top staying 23 pixels above it.
        QCOMPARE(AccesFenetre::client(*f)->height(), HAUTEUR_CLIENT + 50);
        QCOMPARE(f->Panel2->y(), HAUTEUR_CLIENT + 50 - 23);
        QVERIFY(f->Afficherlarflexiondelamachine1->isChecked());
        f->Afficherlarflexiondelamachine1->trigger();  // through the menu, the same
        QVERIFY(!f->LblRefl->isVisible());
        QCOMPARE(AccesFenetre::client(*f)->height(), HAUTEUR_CLIENT);
        QVERIFY(!f->Afficherlarflexiondelamachine1->isChecked());
    }
};

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is declared in a source file and not in a header.
QTEST_MAIN(TestFenetre)
#include "test_fenetre.moc"
