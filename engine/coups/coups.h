// Move lists: generation, ordering (table move, previous line, killers, history) and killers.
#pragma once

#include "pirlette.h"

#include <cstdint>

inline constexpr std::int32_t INFINI = 100000;

// Ordering scores of the special moves; every other move is ordered by its history counter.
inline constexpr std::int32_t ORDRE_TABLE = 1500000;
inline constexpr std::int32_t ORDRE_VARIANTE = 1200000;
inline constexpr std::int32_t ORDRE_TUEUR_1 = 1000000;
inline constexpr std::int32_t ORDRE_TUEUR_2 = 500000;

// Same placement and same gift; the note is never compared.
bool meme_coup(const Coup& a, const Coup& b);

// The history index of a gift: the piece given, or NB_PIECES for a move that gives nothing.
inline int indice_don(int donnee)
{
    return donnee >= 0 ? donnee : NB_PIECES;
}
inline int don_de_l_indice(int indice)
{
    return indice < NB_PIECES ? indice : -1;
}

// The history counter of a move.
std::int32_t& compteur_historique(TPirlette& p, const Coup& m);

// Lists every move placing `piece`, column by column, gift by gift, written before reversed.
// Every move is listed with note -INFINI.
std::int32_t generer_coups(TPirlette& p, int pli, int piece);

// Gives every move of the list its ordering score; `coup_table` is the move lent by the node's
// transposition-table entry, or null.
void noter_coups(TPirlette& p, int pli, const Coup* coup_table);

// generer_coups then noter_coups, in one pass over the list.
std::int32_t generer_coups_notes(TPirlette& p, int pli, int piece, const Coup* coup_table);

// The move the ply's ordered list would try first (the first highest ordering score in
// generation order), with that score as its note, found without building the list; `n` gets
// the list's length. Most nodes just above the leaves need no other move.
Coup premier_coup(const TPirlette& p, int pli, int piece, const Coup* coup_table, std::int32_t& n);

// The selection sort of a list, highest note first: step i brings to position i the first
// move (in the list's current order) holding the highest note among positions i and beyond,
// exchanging it with the move there. Taken one step at a time, just before move i is tried,
// the search meets the moves in exactly the order of the whole sort, and sorts nothing that
// a cut-off never reaches. A tournament tree over the positions finds each next move: a
// position's key is its note, then the position reversed, so that the largest key is the
// highest note nearest the front. The tree is a heap of 2n - 1 nodes: node k has children 2k
// and 2k + 1, and the leaves n..2n - 1 are the positions 0..n - 1.
struct Selection {
    int feuilles;                  // the list's length
    std::int64_t cle[2 * 256];     // per tree node, the largest key below it
};
static_assert(MAX_COUPS_PLI <= 256);

void commencer_selection(Selection& s, const TPirlette& p, int pli);
void selectionner_coup(Selection& s, TPirlette& p, int pli, int i);

// Ordering scores, then the whole list sorted, highest first.
void trier_coups(TPirlette& p, int pli, const Coup* coup_table);

// Sorts the root list again by the notes its moves hold (search scores, or ordering scores
// for moves not searched yet).
void retrier_racine(TPirlette& p, int pli);

// Offers a move that caused a cut-off, with its score, to the two killer slots of the ply.
void noter_tueur(TPirlette& p, int pli, const Coup& m, std::int32_t score);
void effacer_tueurs(TPirlette& p);
