// The exact solver's search: negamax alpha-beta, fail-soft, over exact scores in cells, with
// the table of bounds and the symmetries. Two kinds of node: a side places the piece in hand
// (then gives), or a side that has placed gives; both are valued for that side.
#pragma once

#include "solveur.h"
#include "solveur_plateau.h"
#include "solveur_table.h"

#include <cstdint>

inline constexpr int INFINI_EXACT = 64;  // beyond every score (a chain has at most 20 cells)

// What the search asserts of its windows and results: a window within ±INFINI_EXACT, alpha below
// beta; a result a score (each colour holds half the cells), never ±INFINI_EXACT.
inline bool fenetre_valide(int alpha, int beta)
{
    return -INFINI_EXACT <= alpha && alpha < beta && beta <= INFINI_EXACT;
}
inline bool score_valide(int v)
{
    return -NB_CASES / 2 <= v && v <= NB_CASES / 2;
}

// A long solve's progress: steps done out of a total fixed at its start. A step is a move of
// the root searched by a null-window search (the first counts in the first `par_recherche`
// steps, every later one in the next, from where the earlier ones left off; a value settled by
// one search, from a known floor, skips the second half), then whatever the caller counts after
// the value. Only valeur_par_fenetres_nulles counts the root's moves: the nodes below it do not
// look at it.
struct Avancement {
    Progres progres;
    void* contexte;
    int fait;
    int total;
    int par_recherche;  // the root's moves
    int debut;          // steps before the current null-window search
};

// Reports `fait` steps done, when it is more than already reported.
void avancer(Avancement& a, int fait);

struct Solveur {
    TableSolveur table;
    bool table_a_soi;          // false: another solver's, freed with it
    TableSolveur dons_finaux;  // its own, for the gifts with three columns left
    Avancement* avancement;    // null but during a solve that reports its progress
    std::uint64_t noeuds;
    // How often each move cut, by empty columns left: placements (2 * column + reversed) per
    // piece, gifts.
    std::uint32_t historique_placements[NB_COLONNES + 1][NB_PIECES][2 * NB_COLONNES];
    std::uint32_t historique_dons[NB_COLONNES + 1][NB_PIECES];
    // The last two placements that cut, by empty columns left and piece, the latest first: tried
    // right after the table's move (zero at first: any placement will do).
    std::uint8_t tueurs[NB_COLONNES + 1][NB_PIECES][2];
    // The last exact value found at a root, by empty columns, gift (0) or placement (1).
    int estimations[NB_COLONNES + 1][2];
};

// The value for the side that places `piece`, searched in the window (alpha, beta): exact
// inside it, else a bound beyond the side it fails on.
int chercher_placement(Solveur& s, const PlateauSolveur& p, int piece, int alpha, int beta);

// The value for the side that has placed and now gives one of the pieces left; on a full
// board, its final score.
int chercher_don(Solveur& s, const PlateauSolveur& p, int alpha, int beta);

// The exact value of either kind of node (`piece` -1: a gift), by null-window searches that
// close in on it (MTD(f)), starting from what the table knows and from `plancher`, a value it
// is known to reach; its steps counted in s.avancement when set (after them, 2 * par_recherche
// steps are done).
int valeur_par_fenetres_nulles(Solveur& s, const PlateauSolveur& p, int piece, int plancher = -INFINI_EXACT);

// The moves a node searches: the placements not equivalent under the board's symmetries, or
// the gifts.
int coups_a_chercher(const PlateauSolveur& p, int piece);

// Whether the placement (colonne, retournee) of `piece` is the first of the placements that
// the board's symmetries make equivalent to it (they all have the same value).
bool placement_a_chercher(const PlateauSolveur& p, int piece, int colonne, int retournee);
