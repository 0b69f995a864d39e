/*
 * Checks that the position keys kept move by move by jouer_coup agree with those calculer_cles
 * derives from the board and the piece in hand, and that dejouer_coup undoes a move completely.
 * Keys are XORs of table entries, one per filled column plus one for the hand, so the tests can
 * rebuild them term by term. Snapshots taken around each call show what it changed. A separate
 * test checks the recurrence of the random generator.
 */
#include "outils.h"

#include <gtest/gtest.h>

namespace {

// A copy of what a move must restore, detached from the record so that later moves cannot alter
// it.
struct Etat {
    std::string plateau;
    std::vector<std::int32_t> disponible;
    std::int32_t cumuls[2];
    std::uint16_t cle16;
    std::uint32_t cle32;
    bool operator==(const Etat& o) const
    {
        return plateau == o.plateau && disponible == o.disponible && cumuls[0] == o.cumuls[0] &&
               cumuls[1] == o.cumuls[1] && cle16 == o.cle16 && cle32 == o.cle32;
    }
};

Etat etat(const TPirlette& p)
{
    return {std::string(p.plateau, NB_CASES), {p.disponible, p.disponible + NB_PIECES},
            {p.cumuls[0], p.cumuls[1]}, p.cle16, p.cle32};
}

}  // namespace

TEST(Alea, SuiteDeFibonacciAdditive)
{
    std::vector<std::uint32_t> x;
    for (int n = 0; n < 300; ++n)
        x.push_back(alea32());
    // The first 55 draws have no full history; x[55] is the first checked, as x[31] + x[0], modulo
    // 2^32. Only differences between draws matter, so earlier draws in the process do no harm.
    for (std::size_t n = 55; n < x.size(); ++n)
        ASSERT_EQ(x[n], x[n - 24] + x[n - 55]) << n;
}

// Along random games: the keys kept move by move equal the keys computed from scratch, and
// every move taken back restores board, pool, cumuls and keys exactly.
TEST(Cles, IncrementalesCommeCalculeesEtCoupRepris)
{
    Record r = nouveau_record();
    TPirlette& p = *r;
    std::mt19937 hasard(42);
    for (int partie = 0; partie < 200; ++partie) {
        nouvelle_partie(p, partie % 2);
        int piece = static_cast<int>(hasard() % NB_PIECES);
        // jouer_coup updates the keys from their current value, so they must first describe the
        // empty board with this piece in hand.
        calculer_cles(p, piece);
        while (piece >= 0) {
            const Coup m = coup_au_hasard(p, piece, hasard);
            const Etat avant = etat(p);
            jouer_coup(p, m);
            const Etat apres = etat(p);
            dejouer_coup(p, m);
            ASSERT_EQ(etat(p), avant);
            jouer_coup(p, m);
            ASSERT_EQ(etat(p), apres);
            const Cles prevues = cles_apres(p, m);  // XOR both ways: back to the keys before
            EXPECT_EQ(prevues.cle32, avant.cle32);
            EXPECT_EQ(prevues.cle16, avant.cle16);
            piece = m.donnee;
            if (piece >= 0) {
                // Recomputing on a copy leaves p's incremental keys untouched, so an error would
                // carry into later moves and show.
                TPirlette copie = p;
                calculer_cles(copie, piece);
                ASSERT_EQ(copie.cle32, p.cle32);
                ASSERT_EQ(copie.cle16, p.cle16);
            }
        }
        // The last move gives nothing: the keys hold the ten columns and no hand.
        std::uint16_t cle16 = 0;
        std::uint32_t cle32 = 0;
        for (int c = 0; c < NB_COLONNES; ++c) {
            const char* cases = p.plateau + 4 * c;
            const int q = numero_piece(cases);
            const int sens = std::string(cases, 4) == motifs[q] ? 0 : 1;
            cle16 ^= p.cles16[q][c][sens];
            cle32 ^= p.cles32[q][c][sens];
        }
        EXPECT_EQ(p.cle16, cle16);
        EXPECT_EQ(p.cle32, cle32);
        // Together the two totals make 40, the cells of a full board.
        EXPECT_EQ(p.cumuls[BLANC], 20);
        EXPECT_EQ(p.cumuls[NOIR], 20);
    }
}

TEST(Cles, PlateauVideEtOrientation)
{
    Record r = nouveau_record();
    TPirlette& p = *r;
    for (int h = 0; h < NB_PIECES; ++h) {
        calculer_cles(p, h);
        EXPECT_EQ(p.cle16, p.cles16[h][EN_MAIN][0]);
        EXPECT_EQ(p.cle32, p.cles32[h][EN_MAIN][0]);
    }
    placer_piece(p.plateau, 3, 0, 6);
    calculer_cles(p, 0);
    const std::uint32_t droit = p.cle32;
    EXPECT_EQ(droit, p.cles32[3][6][0] ^ p.cles32[0][EN_MAIN][0]);
    // Overwrites column 6, so the reversed entry replaces the upright one instead of joining it.
    placer_piece(p.plateau, 3, 1, 6);
    calculer_cles(p, 0);
    EXPECT_NE(p.cle32, droit);
    EXPECT_EQ(p.cle32, p.cles32[3][6][1] ^ p.cles32[0][EN_MAIN][0]);
}

TEST(Cles, LaPoseHumaineNeChangeNiCumulsNiCles)
{
    Record r = nouveau_record();
    TPirlette& p = *r;
    nouvelle_partie(p, 0);
    calculer_cles(p, 2);
    jouer_coup(p, Coup{2, 0, 1, 5, 0});
    const Etat avant = etat(p);
    // Writes the cells only: the keys still count piece 5 as in hand until calculer_cles runs
    // again.
    placer_piece(p.plateau, 5, 0, 3);
    Etat apres = etat(p);
    EXPECT_EQ(apres.cumuls[BLANC], 2);
    EXPECT_EQ(apres.cumuls[NOIR], 2);
    EXPECT_EQ(apres.cle32, avant.cle32);
    EXPECT_EQ(apres.cle16, avant.cle16);
}
