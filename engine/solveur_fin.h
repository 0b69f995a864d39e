// The last two empty columns: the full boards they lead to are scored from what lies beside
// them, without adding a column to a copy of the chains. Each colour's chains that touch the
// two columns are noted once per cell; a full board's largest chain is then the largest of
// the groups its new runs form (runs that touch a common chain, or lie side by side in
// neighbouring columns, are one group) against the largest chain already there.
#pragma once

#include "solveur_plateau.h"

struct FinDeuxColonnes {
    const MesureSolveur* mesure;
    int colonnes[2];  // the lower first
    bool voisines;    // side by side: their runs in the same rows join
    // By colour and column (0, 1), sixteen bits per row (row r at bit 16 r): the chains (a bit
    // per chain) with a cell beside that row's cell.
    std::uint64_t touchees[2][2];
    // The eight full boards, once scored (white's largest chain minus black's), by the piece
    // in the lower column (0: the lower of the two pieces left) and the orientation in each
    // column; PAS_VU until then.
    int premiere_piece;
    std::int8_t ecarts[2][2][2];
};
inline constexpr std::int8_t PAS_VU = -128;

// The last two columns of `p` (two empty, two pieces left); `p` outlives `f`.
void preparer_fin(FinDeuxColonnes& f, const PlateauSolveur& p);

// The largest chain of `couleur` once its cells `motif0` and `motif1` (bit k for row k) fill
// the two columns, the lower column's first.
int plus_grande_finale(const FinDeuxColonnes& f, int couleur, unsigned motif0, unsigned motif1);

// Largest chain of `camp` minus the other's once `piece` is placed at (k, retournee), k the
// column's rank (0 the lower), and `derniere` at (1 - k, retournee_derniere).
int ecart_final(FinDeuxColonnes& f, int camp, int piece, int k, int retournee, int derniere,
                int retournee_derniere);
