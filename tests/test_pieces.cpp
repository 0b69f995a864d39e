/*
 * Checks the catalogue of pieces against its own patterns, then the record of a game against known
 * boards. Flags and colour counts are recomputed from the patterns, and columns of cells must lead
 * back to their piece in either direction. The record tests fix what each operation may touch: a
 * new game keeps two fields of the last one, a bare placement writes cells only, and the result is
 * set only once the board is full.
 */
#include "outils.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(Catalogue, DrapeauxEtComptesSuiventLesMotifs)
{
    int blancs = 0, noirs = 0;
    for (int i = 0; i < NB_PIECES; ++i) {
        std::string motif = motifs[i], envers = motif;
        std::reverse(envers.begin(), envers.end());
        EXPECT_EQ(retournable[i], motif != envers ? 1 : 0) << i;
        EXPECT_EQ(nb_cases_couleur[i][BLANC], std::count(motif.begin(), motif.end(), 'B')) << i;
        EXPECT_EQ(nb_cases_couleur[i][NOIR], std::count(motif.begin(), motif.end(), 'N')) << i;
        blancs += nb_cases_couleur[i][BLANC];
        noirs += nb_cases_couleur[i][NOIR];
        // numero_piece() knows a piece in both directions, so no other piece may read like this
        // one reversed. `j == i` is let through for the symmetrical ones.
        for (int j = 0; j < NB_PIECES; ++j)
            EXPECT_TRUE(j == i || std::string(motifs[j]) != envers) << i << " " << j;
    }
    EXPECT_EQ(blancs, 20);
    EXPECT_EQ(noirs, 20);
    for (int c = 0; c < NB_COLONNES; ++c)
        EXPECT_EQ(debut_colonne[c], 4 * c);
    // The opening patterns start at piece 2: entry k is piece k + 2.
    const int ouverture[7] = {2, 3, 4, 5, 6, 7, 8};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(numero_piece(motifs_ouverture[k]), ouverture[k]);
}

TEST(Catalogue, NumeroPiece)
{
    // `BNBN` and `NBNB` are both piece 4, each the other reversed. A column with a gap, such as
    // `BN.N`, is no piece.
    const struct {
        const char* cases;
        int piece;
    } cas[] = {{"NBBB", 1}, {"BNBN", 4}, {"BNNB", 5}, {"....", -1}, {"BBBB", 0}, {"NNNN", 9},
               {"NNBB", 2}, {"BBNB", 7}, {"NNBN", 8}, {"NBNB", 4}, {"BN.N", -1}};
    for (const auto& c : cas)
        EXPECT_EQ(numero_piece(c.cases), c.piece) << c.cases;
}

TEST(Catalogue, PlacerPieceDansLesDeuxSens)
{
    char plateau[NB_CASES];
    std::fill(plateau, plateau + NB_CASES, CASE_VIDE);
    placer_piece(plateau, 1, 1, 2);
    EXPECT_EQ(std::string(plateau + 8, 4), "NBBB");
    // Same column again: placer_piece() overwrites it without asking whether it is free.
    placer_piece(plateau, 1, 0, 2);
    EXPECT_EQ(std::string(plateau + 8, 4), "BBBN");
    placer_piece(plateau, 3, 7, 9);  // any non-zero orientation is reversed
    EXPECT_EQ(std::string(plateau + 36, 4), "NNNB");
    // Columns 0 and 1 were never named, so their eight cells must still be empty.
    EXPECT_EQ(std::string(plateau, 8), "........");
    for (const int symetrique : {0, 5, 6, 9}) {
        placer_piece(plateau, symetrique, 0, 0);
        const std::string droit(plateau, 4);
        placer_piece(plateau, symetrique, 1, 0);
        EXPECT_EQ(std::string(plateau, 4), droit);
    }
}

TEST(Record, NouvellePartie)
{
    Record r = nouveau_record();
    TPirlette& p = *r;
    // The record is dirtied first, so that what nouvelle_partie() resets can be told from what it
    // leaves alone.
    p.piece_a_placer = 7;
    p.retournee = 1;
    p.coups_joues = 5;
    p.cumuls[BLANC] = 3;
    p.plateau[0] = 'B';
    p.disponible[4] = 0;
    nouvelle_partie(p, 0);
    EXPECT_EQ(p.etat, ETAT_DONNER);
    EXPECT_EQ(p.camp_machine, NOIR);
    EXPECT_EQ(std::string(p.plateau, NB_CASES), std::string(NB_CASES, '.'));
    for (const int d : p.disponible)
        EXPECT_EQ(d, 1);
    EXPECT_EQ(p.piece_choisie, -1);
    EXPECT_EQ(p.coups_joues, 0);
    EXPECT_EQ(p.cumuls[BLANC], 0);
    EXPECT_EQ(p.cumuls[NOIR], 0);
    EXPECT_EQ(p.piece_a_placer, 7);  // kept from the previous game
    EXPECT_EQ(p.retournee, 1);

    // With 1 the machine begins, so it takes white; with 0 it had black.
    nouvelle_partie(p, 1);
    EXPECT_EQ(p.etat, ETAT_ACCUEIL);
    EXPECT_EQ(p.camp_machine, BLANC);
}

TEST(Record, PlacerPieceNeToucheNiCumulsNiPoolNiCles)
{
    Record r = nouveau_record();
    TPirlette& p = *r;
    nouvelle_partie(p, 0);
    calculer_cles(p, 3);
    const std::uint32_t cle32 = p.cle32;
    // Only the cells change: a caller must bring totals, pool and keys up to date itself.
    placer_piece(p.plateau, 3, 0, 4);
    EXPECT_EQ(p.cumuls[BLANC], 0);
    EXPECT_EQ(p.cumuls[NOIR], 0);
    EXPECT_EQ(p.disponible[3], 1);
    EXPECT_EQ(p.cle32, cle32);
}

TEST(Record, PartieFinie)
{
    Record r = nouveau_record();
    TPirlette& p = *r;
    // Compared by address below, which shows that the pointer itself was left alone.
    const char* avant = "inchangé";
    p.resultat = avant;
    // Nine full columns: the game goes on, the sentence stays.
    poser_plateau(p, "NNNNNBBBNNNNNBBBNBBBBBBBNNNNBBBBNNNN....");
    EXPECT_EQ(partie_finie(p), 0);
    EXPECT_EQ(p.resultat, avant);

    // The largest connected group of each colour decides. In the second board no two neighbouring
    // columns share a colour, so it is 4 against 4; the third is the first with its colours
    // swapped.
    const struct {
        const char* plateau;
        const char* resultat;
    } cas[] = {
        // Black 11 (columns 0 to 4 through row 0) against white 10 (columns 3 to 5).
        {"NNNNNBBBNNNNNBBBNBBBBBBBNNNNBBBBNNNNBBBB", "Les noirs gagnent"},
        {"BBBBNNNNBBBBNNNNBBBBNNNNBBBBNNNNBBBBNNNN", "Egalité"},
        {"BBBBBNNNBBBBBNNNBNNNNNNNBBBBNNNNBBBBNNNN", "Les blancs gagnent"},
    };
    for (const auto& c : cas) {
        poser_plateau(p, c.plateau);
        EXPECT_EQ(partie_finie(p), 1) << c.plateau;
        EXPECT_STREQ(p.resultat, c.resultat) << c.plateau;
    }
}
