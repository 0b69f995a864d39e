// The exact solver's own measure of the chains: every chain of each colour kept as a mask with
// its size, so that a column placed joins the chains it touches by a few tests of masks,
// where a flood fill would walk the whole chain again. The board's columns are only ever
// filled, so chains only grow and merge, and the largest is the larger of the old largest
// and the chains the new column makes.
#pragma once

#include "chaines.h"

#include <cstdint>

// A colour has at most one chain per run of a column: ten columns, of which three pieces
// hold two runs of white (and three two of black).
inline constexpr int MAX_CHAINES = 16;

struct ChainesCouleur {
    Masque cases;  // every cell of the colour
    std::int8_t nb;
    std::int8_t plus_grande;  // the largest chain's size
    std::int8_t tailles[MAX_CHAINES];
    Masque masques[MAX_CHAINES];
};

// Per colour (BLANC, NOIR).
struct MesureSolveur {
    ChainesCouleur couleurs[2];
};

// The empty board.
void vider_mesure(MesureSolveur& m);

// Adds the cells `motif` (bit k for row k) of colour `couleur` to the empty column `colonne`.
void ajouter_colonne(ChainesCouleur& c, unsigned motif, int colonne);

