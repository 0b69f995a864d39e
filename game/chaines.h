// Chains: groups of cells of one colour joined through their sides.
#pragma once

#include <cstdint>

// A set of board cells, bit i for cell i (cells 0..39; the upper 24 bits stay 0).
using Masque = std::uint64_t;

// Single-cell masks, entry i = bit i. Filled by init_masques before any use.
extern Masque masques[64];
void init_masques();

// Parallel sums of bit pairs, nibbles, bytes; no popcount instruction is assumed.
inline std::int32_t compter_bits(Masque masque)
{
    masque -= (masque >> 1) & 0x5555555555555555ULL;
    masque = (masque & 0x3333333333333333ULL) + ((masque >> 2) & 0x3333333333333333ULL);
    masque = (masque + (masque >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<std::int32_t>((masque * 0x0101010101010101ULL) >> 56);
}

// The cells of `plateau` that hold the character `couleur`.
Masque masque_couleur(const char* plateau, char couleur);

// The cells of each colour, in one reading of a board that holds only ".", "B" and "N".
struct Couleurs {
    Masque blancs;
    Masque noirs;
};
Couleurs masques_couleurs(const char* plateau);

// Adds to `masque` every cell of colour `couleur` connected to `cellule` through cells
// not yet in `masque`; nothing when `cellule` is already in it.
void etendre_chaine(const char* plateau, int cellule, char couleur, Masque& masque);

inline constexpr Masque RANG_BAS = 0x1111111111;    // row 0 of every column
inline constexpr Masque RANG_HAUT = RANG_BAS << 3;  // row 3 of every column

// Every cell of `permis` joined to `f` along its column. A shift is allowed only where the
// receiving cell and its neighbour are in `permis` and in the same column (a column's top cell
// does not touch the next column's bottom cell); two doubling steps span the four rows.
inline Masque fermer_colonnes(Masque f, Masque permis)
{
    Masque montee = permis & ~RANG_BAS;
    f |= montee & (f << 1);
    montee &= montee << 1;
    f |= montee & (f << 2);
    Masque descente = permis & ~RANG_HAUT;
    f |= descente & (f >> 1);
    descente &= descente >> 1;
    f |= descente & (f >> 2);
    return f;
}

// `f`, each of whose cells already has its whole run of `permis` in its column, and every cell
// of `permis` joined to it: a step to the neighbouring columns, then whole runs, until nothing
// is added.
inline Masque remplir_par_les_cotes(Masque f, Masque permis)
{
    for (;;) {
        const Masque cote = ((f << 4) | (f >> 4)) & permis & ~f;
        if (cote == 0)
            return f;
        f = fermer_colonnes(f | cote, permis);
    }
}

// `depart` and every cell of `permis` joined to it through cells of `permis`. Inline: the
// leaves' evaluation fills a few chains per leaf.
inline Masque remplir(Masque depart, Masque permis)
{
    return remplir_par_les_cotes(fermer_colonnes(depart, permis), permis);
}

struct Chaine {
    std::int32_t taille;
    Masque masque;
};

// The largest chain of `couleur`; on a tie, the one holding the lowest-numbered cell.
Chaine plus_grande_chaine(const char* plateau, char couleur);
Chaine plus_grande_chaine(Masque cases_couleur);
