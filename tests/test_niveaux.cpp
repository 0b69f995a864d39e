#include "bench/echelle.h"
#include "outils.h"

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
