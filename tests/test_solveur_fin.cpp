#include "solveur_fin.h"
#include "chaines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <numeric>
#include <random>
#include <string>

namespace {

// A board of random pieces, each either way up, in every column but those of `vides`.
std::string plateau_au_hasard(std::mt19937& hasard, std::uint32_t vides)
{
    int pieces[NB_PIECES];
    std::iota(std::begin(pieces), std::end(pieces), 0);
    std::shuffle(std::begin(pieces), std::end(pieces), hasard);
    std::string plateau(NB_CASES, CASE_VIDE);
    for (int c = 0; c < NB_COLONNES; ++c)
        if (!((vides >> c) & 1))
            placer_piece(plateau.data(), pieces[c], static_cast<int>(hasard() % 2), c);
    return plateau;
}

// Three empty columns drawn at random: side by side, at the board's edges, or apart.
std::uint32_t trois_colonnes_au_hasard(std::mt19937& hasard)
{
    std::uint32_t vides = 0;
    while (std::popcount(vides) < 3)
        vides |= 1u << (hasard() % NB_COLONNES);
    return vides;
}

// White's largest chain minus black's on a full board, by the game's own measure.
int ecart_du_plateau(const std::string& plateau)
{
    return plus_grande_chaine(plateau.c_str(), 'B').taille - plus_grande_chaine(plateau.c_str(), 'N').taille;
}

// Every full board the end of two columns `f` leads to, scored by it and by the game's own
// measure of the board filled in.
void comparer_les_plateaux_pleins(const FinDePartie& f, const std::string& plateau)
{
    for (int rang = 0; rang < 2; ++rang)
        for (int k = 0; k < 2; ++k)
            for (int r = 0; r < 2; ++r)
                for (int r2 = 0; r2 < 2; ++r2) {
                    std::string plein = plateau;
                    placer_piece(plein.data(), f.pieces[rang], r, f.colonnes[k]);
                    placer_piece(plein.data(), f.pieces[1 - rang], r2, f.colonnes[1 - k]);
                    const int attendu = ecart_du_plateau(plein);
                    AvantDerniere a;
                    placer_avant_derniere(a, f, rang, k, r);
                    ASSERT_EQ(ecart_final(f, a, BLANC, r2), attendu) << plein;
                    ASSERT_EQ(ecart_final(f, a, NOIR, r2), -attendu) << plein;
                }
}

}  // namespace

// The end scores each full board from what lies beside its empty columns as the game's own
// measure does on the board filled in, whether it is read from a board with two columns empty
// or made from one with three by a placement (its runs merged with the chains they touch, or
// chains of their own beside the columns left).
TEST(FinDePartie, PlateauxPleinsCommeLeJeu)
{
    init_masques();
    std::mt19937 hasard(2026);
    for (int essai = 0; essai < 400; ++essai) {
        const std::string plateau = plateau_au_hasard(hasard, trois_colonnes_au_hasard(hasard));
        PlateauSolveur p;
        ASSERT_TRUE(lire_plateau(p, plateau.c_str()));
        FinDePartie trois;
        preparer_fin(trois, p);
        ASSERT_EQ(trois.nb, 3);
        for (int rang = 0; rang < 3; ++rang)
            for (int k = 0; k < 3; ++k)
                for (int r = 0; r < 2; ++r) {
                    std::string apres = plateau;
                    placer_piece(apres.data(), trois.pieces[rang], r, trois.colonnes[k]);
                    FinDePartie deux;
                    fin_apres(deux, trois, rang, r, k);
                    comparer_les_plateaux_pleins(deux, apres);

                    PlateauSolveur lu;
                    ASSERT_TRUE(lire_plateau(lu, apres.c_str()));
                    FinDePartie directe;
                    preparer_fin(directe, lu);
                    comparer_les_plateaux_pleins(directe, apres);
                }
    }
}
