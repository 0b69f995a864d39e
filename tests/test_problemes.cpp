#include "problemes.h"
#include "outils_jeu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

// Every problem shipped is a position of the game, coded as the list codes it, met once.
TEST(Problemes, ListeLisible)
{
    std::set<std::string> vus;
    for (int n = 0; n < NB_PROBLEMES; ++n) {
        Probleme p;
        ASSERT_TRUE(decoder_probleme(LISTE_PROBLEMES[n], p)) << n;
        EXPECT_EQ(coder_probleme(p.plateau, p.piece), LISTE_PROBLEMES[n]);
        EXPECT_TRUE(vus.insert(LISTE_PROBLEMES[n]).second) << n;
    }
    Probleme p;
    for (const char* faux : {"", "0123456789", "0A........-", "00........-", "0.........0", "0123456789-", "0........."})
        EXPECT_FALSE(decoder_probleme(faux, p)) << faux;
}

// The days run through the list in turn, the same problem on the same date for everyone; what
// is not a date has none.
TEST(Problemes, DuJour)
{
    EXPECT_EQ(numero_du_jour(1970, 1, 1), 0);
    EXPECT_EQ(numero_du_jour(1970, 12, 31), 364);
    EXPECT_EQ(numero_du_jour(1969, 12, 31), NB_PROBLEMES - 1);
    EXPECT_EQ(numero_du_jour(2000, 2, 29), numero_du_jour(2000, 2, 28) + 1);
    EXPECT_EQ(numero_du_jour(2000, 3, 1), numero_du_jour(2000, 2, 29) + 1);
    EXPECT_EQ(numero_du_jour(2026, 12, 15), 306);  // the console's session plays it
    for (const auto& [a, m, j] : {std::tuple{2026, 2, 29}, {2100, 2, 29}, {2026, 13, 1}, {2026, 0, 1}, {2026, 4, 31}, {2026, 1, 0}})
        EXPECT_EQ(numero_du_jour(a, m, j), -1) << a << '-' << m << '-' << j;
    // A year of them: no two days of a year share a problem.
    std::set<int> annee;
    for (int m = 1; m <= 12; ++m)
        for (int j = 1; j <= 31; ++j)
            if (const int n = numero_du_jour(2028, m, j); n >= 0) {
                EXPECT_TRUE(annee.insert(n).second) << m << '-' << j;
            }
    EXPECT_EQ(annee.size(), 366u);
}

// A sample of the list against the solver: a win or a draw for the side to play, which the
// analysis reaches by a single decision, every other one leading to a worse outcome.
TEST(Problemes, UnSeulBonCoup)
{
    Solveur* s = creer_solveur();
    ASSERT_NE(s, nullptr);
    for (int n = 0; n < NB_PROBLEMES; n += 6) {
        const Probleme p = probleme_numero(n);
        Analyse a;
        analyser_position(*s, p.plateau, p.piece, a);
        const Solution meilleur = p.piece >= 0 ? resoudre(*s, p.plateau, p.piece) : resoudre_don(*s, p.plateau);
        EXPECT_EQ(a.coups[0].valeur, meilleur.valeur) << LISTE_PROBLEMES[n];
        EXPECT_GE(meilleur.valeur, 0) << LISTE_PROBLEMES[n];
        EXPECT_TRUE(un_seul_bon_coup(a)) << LISTE_PROBLEMES[n];
        const int bon = (meilleur.valeur > 0) - (meilleur.valeur < 0);
        for (int k = 1; k < a.nb_coups; ++k)
            EXPECT_LT((a.coups[k].valeur > 0) - (a.coups[k].valeur < 0), bon) << LISTE_PROBLEMES[n] << ' ' << k;
    }
    detruire_solveur(s);
}

namespace {

// The problem's position set up, and a decision answered through the game: its placement (the
// answer not whole yet), then its gift.
bool repondre(Jeu& j, const Probleme& p, const Coup& m, Analyse& a)
{
    const int debut = poser_probleme(j, p);
    EXPECT_EQ(std::memcmp(j.p->plateau, p.plateau, NB_CASES), 0);
    EXPECT_EQ(attente(j).camp, p.camp);
    EXPECT_EQ(attente(j).piece, p.piece);
    EXPECT_EQ(analyser(j, a), REFUS_AUCUN);
    Coup reponse;
    EXPECT_FALSE(reponse_du_probleme(j, debut, reponse));
    if (m.colonne >= 0) {
        EXPECT_EQ(placer_camp_jeu(j, p.camp, m.colonne, m.retournee), REFUS_AUCUN);
        EXPECT_FALSE(reponse_du_probleme(j, debut, reponse));
    }
    EXPECT_EQ(donner_jeu(j, p.camp, m.donnee), REFUS_AUCUN);
    EXPECT_TRUE(reponse_du_probleme(j, debut, reponse));
    return reponse_juste(a, valeur_de_la_reponse(a, reponse));
}

}  // namespace

// A problem of each kind solved by its solution and failed by the next decision of the analysis.
TEST(Problemes, ReponseJugee)
{
    JeuTest j = nouveau_jeu();
    for (const char* code : {"7...C....I-", "8H.196..302"}) {
        SCOPED_TRACE(code);
        Probleme p;
        ASSERT_TRUE(decoder_probleme(code, p));
        Analyse a;
        poser_probleme(*j, p);
        analyser(*j, a);
        const Coup solution = a.coups[0].coup;
        const Coup faute = a.coups[1].coup;
        EXPECT_TRUE(repondre(*j, p, solution, a));
        EXPECT_FALSE(repondre(*j, p, faute, a));
    }
}

// Best play after the solution, turn by turn on the board: each turn places the piece in hand
// into an empty column, by the side the board says is to play, to the full board.
TEST(Problemes, SuiteDeLaSolution)
{
    Solveur* s = creer_solveur();
    ASSERT_NE(s, nullptr);
    for (const char* code : {"7...C....I-", "8H.196..302"}) {
        SCOPED_TRACE(code);
        Probleme p;
        ASSERT_TRUE(decoder_probleme(code, p));
        Analyse a;
        analyser_position(*s, p.plateau, p.piece, a);
        const Coup& solution = a.coups[0].coup;
        Coup suite[NB_PIECES];
        const int n = suite_de_la_solution(*s, p.plateau, solution, suite);
        char plateau[NB_CASES];
        std::memcpy(plateau, p.plateau, NB_CASES);
        if (solution.colonne >= 0)
            placer_piece(plateau, p.piece, solution.retournee, solution.colonne);
        int piece = solution.donnee;
        for (int k = 0; k < n; ++k) {
            EXPECT_EQ(camp_de_la_suite(a.camp, k), camp_a_jouer(plateau, piece)) << k;
            ASSERT_EQ(plateau[debut_colonne[suite[k].colonne]], CASE_VIDE) << k;
            placer_piece(plateau, piece, suite[k].retournee, suite[k].colonne);
            piece = suite[k].donnee;
        }
        EXPECT_EQ(piece, -1);
        EXPECT_EQ(std::count(plateau, plateau + NB_CASES, CASE_VIDE), 0);
    }
    detruire_solveur(s);
}
