#include "analyse.h"
#include "conseil.h"
#include "coups.h"
#include "jeu_texte.h"
#include "livre.h"
#include "chaines.h"
#include "outils_jeu.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Positions of every stage, as games between two people: the first gift, the first placement,
// the gift after it (both the book's), then placements and gifts from the middle to the last
// piece.
struct Cas {
    const char* nom;
    const char* ligne;
};
constexpr Cas POSITIONS[] = {
    {"premier don", "zerodovez 1 deux :"},
    {"premier placement", "zerodovez 1 deux : >2"},
    {"don après le premier placement", "zerodovez 1 deux : >2 1"},
    {"don, deux colonnes pleines", "zerodovez 1 deux : >7 10R>8 5"},
    {"placement, trois colonnes pleines", "zerodovez 1 deux : >7 10R>8 5>1 9>5"},
    {"placement, six colonnes pleines", "zerodovez 1 deux : >7 10R>8 5>1 9>5 7>3 1R>4 2R>2"},
    {"don, huit colonnes pleines", "zerodovez 1 deux : >7 10R>8 5>1 9>5 7>3 1R>4 2R>2 8R>0 3"},
    {"dernier placement", "zerodovez 1 deux : >7 10R>8 5>1 9>5 7>3 1R>4 2R>2 8R>0 3>9 4>6"},
};

// The value, for the side that just decided, of the game `j` has reached: the final score from
// its chains, or minus the value for the side to play now.
int valeur_pour_qui_a_joue(Jeu& j, int camp)
{
    const Attente a = attente(j);
    if (a.quoi == A_FINI) {
        const int blancs = plus_grande_chaine(j.p->plateau, 'B').taille;
        const int noirs = plus_grande_chaine(j.p->plateau, 'N').taille;
        return camp == BLANC ? blancs - noirs : noirs - blancs;
    }
    EXPECT_NE(a.camp, camp);
    Solveur& s = solveur_du_jeu(j);
    return -(a.quoi == A_PLACER ? valeur_parfaite(s, j.p->plateau, a.piece) : don_parfait(s, j.p->plateau).valeur);
}

}  // namespace

// Each move listed once, every legal one there; each one's value is the value of the game once it
// is played through the game itself; best first, the best the position's value and the hint.
TEST(Analyse, ChaqueCoupASaValeur)
{
    JeuTest j = nouveau_jeu();
    JeuTest copie = nouveau_jeu();
    for (const Cas& cas : POSITIONS) {
        SCOPED_TRACE(cas.nom);
        ASSERT_EQ(charger_partie(*j, cas.ligne), "");
        const Attente qui = attente(*j);
        Analyse a;
        ASSERT_EQ(analyser(*j, a), REFUS_AUCUN);
        EXPECT_EQ(a.camp, qui.camp);

        const int vides = static_cast<int>(colonnes_vides(*j->p).size());
        const int dons = static_cast<int>(pieces_disponibles(*j->p, qui.piece).size());
        const int attendus = qui.quoi == A_DONNER ? dons : vides * (1 + retournable[qui.piece]) * std::max(dons, 1);
        EXPECT_EQ(a.nb_coups, attendus);
        std::set<std::tuple<int, int, int>> vus;
        for (int k = 0; k < a.nb_coups; ++k) {
            const Coup& m = a.coups[k].coup;
            EXPECT_TRUE(vus.insert({m.colonne, m.retournee, m.donnee}).second) << k;
            EXPECT_EQ(m.piece, qui.piece);
            if (k > 0) {
                EXPECT_LE(a.coups[k].valeur, a.coups[k - 1].valeur) << k;
            }
        }

        Solveur& s = solveur_du_jeu(*j);
        const Solution conseil = qui.quoi == A_PLACER ? coup_parfait(s, j->p->plateau, qui.piece) : don_parfait(s, j->p->plateau);
        EXPECT_EQ(a.coups[0].valeur, conseil.valeur);
        EXPECT_EQ(a.coups[0].coup.colonne, conseil.coup.colonne);
        EXPECT_EQ(a.coups[0].coup.retournee, conseil.coup.retournee);
        EXPECT_EQ(a.coups[0].coup.donnee, conseil.coup.donnee);

        // Each placement is worth its best gift, which the solver finds.
        for (int k = 0; k < a.nb_coups && qui.quoi == A_PLACER; ++k) {
            const Coup& m = a.coups[k].coup;
            char plateau[NB_CASES];
            std::copy(j->p->plateau, j->p->plateau + NB_CASES, plateau);
            placer_piece(plateau, m.piece, m.retournee, m.colonne);
            if (m.donnee >= 0) {
                EXPECT_EQ(valeur_du_placement(a, m.colonne, m.retournee), don_parfait(s, plateau).valeur) << k;
            }
        }
        EXPECT_EQ(valeur_du_placement(a, qui.quoi == A_PLACER ? NB_COLONNES : 0, 0), INFINI);

        for (int k = 0; k < a.nb_coups; ++k) {
            const Coup& m = a.coups[k].coup;
            ASSERT_EQ(charger_partie(*copie, cas.ligne), "");
            if (m.colonne >= 0) {
                ASSERT_EQ(placer_camp_jeu(*copie, qui.camp, m.colonne, m.retournee), REFUS_AUCUN) << k;
            }
            if (m.donnee >= 0) {
                ASSERT_EQ(donner_jeu(*copie, qui.camp, m.donnee), REFUS_AUCUN) << k;
            }
            EXPECT_EQ(a.coups[k].valeur, valeur_pour_qui_a_joue(*copie, qui.camp)) << texte_tour(m);
        }
    }
}

// The marks of a board are the analysis's values: each gift's, each placement's best, none for a
// choice that is not open; the progress counted once per choice.
TEST(Analyse, LesMarquesSontLesValeursDeLAnalyse)
{
    JeuTest j = nouveau_jeu();
    for (const Cas& cas : POSITIONS) {
        SCOPED_TRACE(cas.nom);
        ASSERT_EQ(charger_partie(*j, cas.ligne), "");
        const Attente qui = attente(*j);
        Analyse a;
        ASSERT_EQ(analyser(*j, a), REFUS_AUCUN);
        Marques m;
        std::vector<std::pair<int, int>> pas;
        marquer_position(solveur_du_jeu(*j), j->p->plateau, qui.quoi == A_PLACER ? qui.piece : -1, m,
                         [](void* c, int fait, int total) { static_cast<std::vector<std::pair<int, int>>*>(c)->push_back({fait, total}); },
                         &pas);
        EXPECT_EQ(m.camp, a.camp);
        int ouvertes = 0;
        for (int k = 0; k < NB_COLONNES * 2; ++k) {
            int attendue = INFINI;
            if (qui.quoi == A_DONNER) {
                for (int i = 0; i < a.nb_coups; ++i)
                    if (k < NB_PIECES && a.coups[i].coup.donnee == k)
                        attendue = a.coups[i].valeur;
            } else {
                attendue = valeur_du_placement(a, k / 2, retournable[qui.piece] ? k % 2 : 0);
            }
            EXPECT_EQ(m.valeurs[k], attendue) << k;
            ouvertes += attendue != INFINI && (qui.quoi == A_DONNER || k % 2 == 0 || retournable[qui.piece]);
        }
        ASSERT_EQ(pas.size(), static_cast<std::size_t>(ouvertes + 1));
        for (std::size_t i = 0; i < pas.size(); ++i)
            EXPECT_EQ(pas[i], std::make_pair(static_cast<int>(i), ouvertes));
    }
}

// Against the machine the analysis speaks for the person to play, whichever colour, and for
// nobody before a game or once it is over.
TEST(Analyse, PourQuiJoue)
{
    JeuTest j = nouveau_jeu();
    Analyse a;
    EXPECT_EQ(analyser(*j, a), REFUS_ETAT);
    ASSERT_EQ(charger_partie(*j, "zerodovez 1 machine fort : >3 5R>4 2>7 10R>0 3>1 4>6 1>5 8>9 6>8"), "");
    ASSERT_EQ(analyser(*j, a), REFUS_AUCUN);
    EXPECT_EQ(a.camp, couleur_humain(*j));
    EXPECT_EQ(a.camp, NOIR);
    int v = 0;
    valeur_pour_humain(*j, v);
    EXPECT_EQ(a.coups[0].valeur, v);
    ASSERT_EQ(placer_jeu(*j, a.coups[0].coup.colonne, a.coups[0].coup.retournee), REFUS_AUCUN);
    ASSERT_EQ(choisir_piece(*j, a.coups[0].coup.donnee), REFUS_AUCUN);
    tour_machine(*j);
    EXPECT_GE(score_final_humain(*j), v);
    EXPECT_EQ(analyser(*j, a), REFUS_ETAT);
}
