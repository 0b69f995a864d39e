#include "echelle.h"
#include "jeu_texte.h"
#include "outils.h"
#include "outils_jeu.h"

#include <gtest/gtest.h>

// A beginner can win at "facile": a player who picks his moves at random takes a game in ten
// from it at least, as he almost never does from "fort".
TEST(Niveaux, FacileSeLaisseBattre)
{
    Record r = nouveau_record();
    std::mt19937 hasard(1);
    const Joueur au_hasard{Machine{}, &hasard};
    const Bilan facile = rencontre(*r, Joueur{Machine{NIVEAU_FACILE}}, au_hasard);
    EXPECT_GE(facile.nuls + facile.defaites, 2) << facile.victoires;
    const Bilan fort = rencontre(*r, Joueur{Machine{NIVEAU_FORT}}, au_hasard);
    EXPECT_GT(fort.victoires, facile.victoires);
}

// Each level is stronger than the one below it: over every first gift, each side white in
// turn, it wins more games than it loses and more cells in all.
TEST(Niveaux, ChaqueNiveauBatCeluiDuDessous)
{
    Record r = nouveau_record();
    for (int n = NIVEAU_MOYEN; n <= NIVEAU_FORT; ++n) {
        const Bilan b = rencontre(*r, Joueur{Machine{n}}, Joueur{Machine{n - 1}});
        EXPECT_GT(b.victoires, b.defaites) << NOMS_NIVEAUX[n];
        EXPECT_GT(b.ecart, 0) << NOMS_NIVEAUX[n];
    }
}

TEST(Niveaux, NomsEtMots)
{
    for (int n = 0; n < NB_NIVEAUX; ++n) {
        EXPECT_EQ(niveau_du_mot(MOTS_NIVEAUX[n]), n);
        EXPECT_EQ(niveau_du_mot(NOMS_NIVEAUX[n]), n);
    }
    for (const char* mot : {"", "fort ", "expert", "fortt", "for"})
        EXPECT_EQ(niveau_du_mot(mot), -1) << mot;
}

// "Facile"'s games are its own, move for move: its random moves come from the position, so the
// same game replays the same; any change to its draws (which moves, how often) shows here, as a
// change to the search shows in the bench's signature. A random player's games, each side
// beginning, the machine's first gift given (the process draws it otherwise).
TEST(Niveaux, LesPartiesDeFacileRestentLesMemes)
{
    const char* const attendues[] = {
        "zerodovez 1 humain facile : >4 1>9 4R>0 3>3 6R>2 5>8 8R>7 7>5 10R>1 9R>6 2R",
        "zerodovez 1 machine facile : >1 10R>0 9>7 8>9 1>2 7R>8 3>4 2>3 6R>5 5>6 4",
        "zerodovez 1 humain facile : >8 1>9 10R>0 3>3 2>1 5>2 4R>7 7>4 8>6 9>5 6R",
        "zerodovez 1 machine facile : >3 9>1 1>0 2R>9 3>7 10>4 5>2 7R>5 6>6 8R>8 4R",
        "zerodovez 1 humain facile : >0 1>9 6>6 5>3 2R>8 4>2 8>4 3>5 10>7 7R>1 9R",
        "zerodovez 1 machine facile : >5 5R>8 1>0 9R>2 8>1 10>7 7>4 6>3 3>6 2R>9 4",
        "zerodovez 1 humain facile : >0 1>9 8R>5 7>3 2>8 9>2 10>6 3>4 5R>7 6>1 4R",
        "zerodovez 1 machine facile : >7 3R>8 1>0 6>5 5>1 10R>6 7>2 8R>4 4R>3 9>9 2",
        "zerodovez 1 humain facile : >3 10R>5 1>1 3>9 7R>7 6>8 5R>6 8>2 9>4 4>0 2",
        "zerodovez 1 machine facile : >9 9>0 1>1 8R>5 2>7 7R>6 6>2 5R>4 4>3 3R>8 10",
        "zerodovez 1 humain facile : >7 8R>1 7R>9 6>3 5>8 4R>2 2>4 3R>5 10>6 1>0 9",
        "zerodovez 1 machine facile : >1 10R>7 9R>0 2R>5 8>2 1R>6 3>4 6R>3 4>8 5R>9 7",
    };
    for (int k = 0; k < 12; ++k) {  // a dozen games: about five of its random moves
        JeuTest j = nouveau_jeu(NIVEAU_FACILE);
        std::mt19937 hasard(k);
        partie_au_hasard(*j, k % 2, hasard, k % 10);
        EXPECT_EQ(texte_partie(*j), attendues[k]) << k;
    }
}
