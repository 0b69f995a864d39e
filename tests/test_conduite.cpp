// The driver of the turn, seen through a front end that writes down what it is told: the order
// of a machine's turn, the resume rules, a new game begun from inside a callback, two people.
#include "enregistreur.h"
#include "jeu_texte.h"
#include "outils_jeu.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Evenements plus(Evenements e, const std::string& suite)
{
    e.push_back(suite);
    return e;
}

}  // namespace

// The machine's turn after the human's gift, the machine beginning a game, and the resume
// rules of a game loaded where the machine is to play: thinking, the column, the move, then
// whose turn it is (or the end).
TEST(Conduite, TourDeLaMachine)
{
    const struct {
        const char* partie;  // loaded, or "" for a new game of the human then his gift of 3
        int premier;         // for a new game
        int machine;         // its colour
        const char* ensuite;
    } cas[] = {
        {"", 0, NOIR, "a_jouer 0 placer"},
        {"", 1, BLANC, "a_jouer 1 placer"},
        {"zerodovez 1 humain fort : >3", 0, NOIR, "a_jouer 0 placer"},
        {"zerodovez 1 machine fort :", 0, BLANC, "a_jouer 1 placer"},
        {"zerodovez 1 machine fort : >3 4R>5", 0, BLANC, "a_jouer 1 placer"},
        {"zerodovez 1 machine fort : >0 1>1 2>2 3>3 4>4 5>5 6>6 7>7 8>8 9>9", 0, BLANC, "fin"},
    };
    for (const auto& k : cas) {
        JeuTest j = nouveau_jeu();
        j->machine.profondeur = 2;
        if (*k.partie != '\0') {
            ASSERT_EQ(charger_partie(*j, k.partie), "");
        } else {
            nouvelle_partie_jeu(*j, k.premier);
            if (k.premier == 0) {
                ASSERT_EQ(donner_jeu(*j, BLANC, 3), REFUS_AUCUN);
            }
        }
        Enregistreur ecran;
        const int avant = j->nb_decisions;
        const Evenements e = ecran.conduire_et_relever(*j);
        ASSERT_EQ(j->nb_decisions, avant + 1) << k.partie;
        EXPECT_EQ(j->decisions[avant].type, DECISION_MACHINE);
        EXPECT_EQ(e, plus(tour_machine_attendu(*j, k.machine), k.ensuite)) << k.partie;
        // Driven again, nothing moves: a person is to decide, or the game is over.
        EXPECT_EQ(ecran.conduire_et_relever(*j), Evenements{k.ensuite});
        EXPECT_EQ(j->nb_decisions, avant + 1);
    }
}

// The piece the machine gives when it begins, as asked.
TEST(Conduite, PremierDonDemande)
{
    JeuTest j = nouveau_jeu();
    nouvelle_partie_jeu(*j, 1);
    Enregistreur ecran;
    EXPECT_EQ(ecran.conduire_et_relever(*j, 6), (Evenements{"reflexion", "coup_joue 0 >6", "a_jouer 1 placer"}));
    EXPECT_EQ(attente(*j).piece, 6);
}

// A first gift that names no piece is refused before the machine's turn begins: the game stays
// as it was, and driven again with a piece it plays on.
TEST(Conduite, PremierDonRefuse)
{
    JeuTest j = nouveau_jeu();
    nouvelle_partie_jeu(*j, 1);
    const std::string avant = texte_partie(*j);
    const int etat = j->p->etat;
    Enregistreur ecran;
    for (const int piece : {-2, NB_PIECES, 1000}) {
        EXPECT_EQ(conduire(*j, ecran.ecran, piece), REFUS_PIECE) << piece;
        EXPECT_TRUE(ecran.evenements.empty()) << piece;
        EXPECT_EQ(texte_partie(*j), avant) << piece;
        EXPECT_EQ(j->p->etat, etat) << piece;
    }
    EXPECT_EQ(ecran.conduire_et_relever(*j, 3), (Evenements{"reflexion", "coup_joue 0 >3", "a_jouer 1 placer"}));
}

// A new game begun inside any callback of the machine's turn (a window processing its events
// while it blinks) stops the driver where it stands: nothing more is played or told.
TEST(Conduite, NouvellePartiePendantUnRappel)
{
    for (const std::string quand : {"reflexion", "clignoter", "coup_joue"}) {
        JeuTest j = nouveau_jeu();
        j->machine.profondeur = 2;
        nouvelle_partie_jeu(*j, 0);
        ASSERT_EQ(donner_jeu(*j, BLANC, 3), REFUS_AUCUN);
        Enregistreur ecran;
        ecran.quand = quand;
        ecran.pendant = [&] { nouvelle_partie_jeu(*j, 0); };
        const Evenements e = ecran.conduire_et_relever(*j);
        EXPECT_EQ(e.back().rfind(quand, 0), 0u) << quand;
        EXPECT_EQ(j->nb_decisions, 0) << quand;
        EXPECT_EQ(j->p->etat, ETAT_DONNER);
        EXPECT_EQ(std::count(j->p->plateau, j->p->plateau + NB_CASES, CASE_VIDE), NB_CASES);
        // The new game goes on as any other.
        ecran.pendant = nullptr;
        EXPECT_EQ(ecran.conduire_et_relever(*j), Evenements{"a_jouer 0 donner"});
    }
    // A game where the machine begins, begun while it thinks: it begins that one afresh.
    JeuTest j = nouveau_jeu();
    nouvelle_partie_jeu(*j, 0);
    ASSERT_EQ(donner_jeu(*j, BLANC, 3), REFUS_AUCUN);
    Enregistreur ecran;
    ecran.quand = "reflexion";
    ecran.pendant = [&] {
        ecran.pendant = nullptr;
        nouvelle_partie_jeu(*j, 1);
        conduire(*j, ecran.ecran, 4);
    };
    const Evenements e = ecran.conduire_et_relever(*j);
    EXPECT_EQ(e, (Evenements{"reflexion", "reflexion", "coup_joue 0 >4", "a_jouer 1 placer"}));
    EXPECT_EQ(texte_partie(*j), "zerodovez 1 machine fort : >4");
}

// Between two people the driver only says whose turn it is and what to do, half by half, to
// the end.
TEST(Conduite, DeuxPersonnes)
{
    JeuTest j = nouveau_jeu();
    ASSERT_EQ(nouvelle_partie_sieges(*j, SIEGE_ICI, SIEGE_DISTANT), REFUS_AUCUN);
    Enregistreur ecran;
    std::mt19937 hasard(9);
    for (int n = 0; n < 20; ++n) {
        const Attente a = attente(*j);
        const std::string quoi = a.quoi == A_DONNER ? " donner" : " placer";
        ASSERT_EQ(ecran.conduire_et_relever(*j), Evenements{"a_jouer " + std::to_string(a.camp) + quoi});
        EXPECT_EQ(a.camp, (n + 1) / 2 % 2);  // white gives, black places and gives, white places...
        EXPECT_EQ(a.quoi, n % 2 == 0 ? A_DONNER : A_PLACER);
        if (a.quoi == A_DONNER) {
            const std::vector<int> l = pieces_disponibles(*j->p);
            ASSERT_EQ(donner_jeu(*j, a.camp, l[hasard() % l.size()]), REFUS_AUCUN);
        } else {
            const std::vector<int> l = colonnes_vides(*j->p);
            ASSERT_EQ(placer_camp_jeu(*j, a.camp, l[hasard() % l.size()], 0), REFUS_AUCUN);
        }
    }
    EXPECT_EQ(ecran.conduire_et_relever(*j), Evenements{"fin"});
}

// Before any game, nothing is told and nothing plays.
TEST(Conduite, AvantToutePartie)
{
    JeuTest j = nouveau_jeu();
    Enregistreur ecran;
    EXPECT_EQ(ecran.conduire_et_relever(*j), Evenements{});
    EXPECT_EQ(j->nb_decisions, 0);
}
