// The end of a solve, the last two or three empty columns: the full boards they lead to are
// scored from what lies beside them, without adding a column to a copy of the chains. Each
// colour's chains that touch those columns are noted once per cell, with their sizes; a full
// board's largest chain is the largest of the groups its new runs form (runs that touch a
// common chain, or lie side by side in neighbouring columns, are one group), against the
// largest chain already there. A placement with three columns left gives the end of two
// columns from its own, by merging the chains its runs touch.
#pragma once

#include "solveur_plateau.h"

static_assert(MAX_CHAINES == 16, "a chain per bit of sixteen, its size a byte of two words");

struct CouleurFinale {
    // By column, sixteen bits per row (row r at bit 16 r): the chains (a bit per chain) with a
    // cell beside that row's cell.
    std::uint64_t touchees[3];
    std::int8_t tailles[MAX_CHAINES];  // by chain
    std::int8_t plus_grande;           // the largest chain on the board
    std::int8_t nb;                    // chains numbered so far
};

struct FinDePartie {
    int nb;            // empty columns, 2 or 3
    int colonnes[3];   // ascending
    int pieces[3];     // the pieces left (the one in hand included), ascending
    bool voisines;     // with two columns: side by side
    CouleurFinale couleurs[2];
};

// The end of `p`, two or three columns empty.
void preparer_fin(FinDePartie& f, const PlateauSolveur& p);

// The end of two columns once the piece of rank `rang` of `f` (three columns) is placed,
// `retournee`, in its column of rank `k`.
void fin_apres(FinDePartie& apres, const FinDePartie& f, int rang, int retournee, int k);

// New cells of one colour in a column that form one group: the chains they touch, their
// number, and their rows.
struct Groupe {
    std::uint32_t chaines;
    int cases;
    unsigned lignes;
};

// With two columns left, the piece of rank `rang` placed in the column of rank `k`: by colour,
// the groups its cells form there (two runs that touch a common chain are one), and the last
// piece, for the other column.
struct AvantDerniere {
    int k;
    int derniere;
    Groupe groupes[2][2];
    int nb[2];
};
void placer_avant_derniere(AvantDerniere& a, const FinDePartie& f, int rang, int k, int retournee);

// Largest chain of `camp` minus the other's once the last piece fills the other column,
// `retournee_derniere`.
int ecart_final(const FinDePartie& f, const AvantDerniere& a, int camp, int retournee_derniere);
