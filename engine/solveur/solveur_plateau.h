// The exact solver's own board: each colour's cells and chains, kept up to date a column at a
// time, the empty columns, the pieces not yet placed, and the board's key under each of the
// game's four symmetries.
#pragma once

#include "solveur_chaines.h"
#include "pieces.h"

#include <cstdint>

// The symmetries of the rules, by number: bit 0 mirrors the columns (c -> 9-c), bit 1 turns
// every column upside down (row r -> 3-r: a piece as written becomes reversed). Each undoes
// itself, and chains, empty columns and the moves available all go over to the image.
inline constexpr int NB_SYMETRIES = 4;

// The cells of colour `couleur` of a piece in a column, bottom row in bit 0.
inline std::uint32_t motif_couleur(int piece, int retournee, int couleur)
{
    return bits_des_motifs.bits[piece][retournee][couleur];
}

struct PlateauSolveur {
    MesureSolveur mesure;              // per colour (BLANC, NOIR): its cells and chains
    std::uint32_t vides;               // bit c: column c empty
    std::uint32_t reserve;             // bit q: piece q not on the board (the piece in hand included)
    std::int32_t nb_vides;
    std::uint64_t cles[NB_SYMETRIES];  // the board's image under each symmetry, keyed: equal keys, a symmetric board
};

// Black places when an even number of columns are full, white when odd.
inline int camp_qui_place(const PlateauSolveur& p)
{
    return (NB_COLONNES - p.nb_vides) % 2 == 0 ? NOIR : BLANC;
}

// Reads 40 cells; false when a column is neither empty nor a catalogue piece, or a piece is
// there twice.
bool lire_plateau(PlateauSolveur& p, const char* plateau);

// Whether `p` holds together, as the solver asserts: each column empty or full, the colours
// apart, as many pieces left as empty columns, `piece` (-1: none) among them.
bool plateau_coherent(const PlateauSolveur& p, int piece);

// Places `piece` (in the pool) into the empty `colonne`: cells, chains, columns, pool and keys.
void poser(PlateauSolveur& p, int piece, int retournee, int colonne);

// The key of what is in hand: a piece, or -1 when the side to move must give.
std::uint64_t cle_de_la_main(int piece);

// The table's key of a board, and the symmetry under which its entries are kept (`symetrie`);
// the key of a position is the board's xor the key of what is in hand (cle_de_la_main). Only
// what the rest of the game can still change is keyed: the empty columns, the pool, the cells
// beside empty columns with the chains they belong to and their sizes, and each colour's
// largest chain that can no longer grow while no chain that can is as large. Boards alike in
// all that have the same value and the same best moves, and share their entries; so do the four
// images of a board.
struct CleDuPlateau {
    std::uint64_t cle;
    int symetrie;
};
CleDuPlateau cle_du_plateau(const PlateauSolveur& p);
// The same key under the board as it stands (symetrie 0): cheaper, but its images do not share
// it.
CleDuPlateau cle_tel_quel(const PlateauSolveur& p);

// Where a placement goes under symmetry `t`.
inline int colonne_image(int colonne, int t)
{
    return t & 1 ? NB_COLONNES - 1 - colonne : colonne;
}
inline int retournee_image(int piece, int retournee, int t)
{
    return (t & 2) && retournable[piece] ? 1 - retournee : retournee;
}

// Largest chain of `camp` minus the other colour's (the final score once the board is full).
inline int ecart_des_chaines(const MesureSolveur& mesure, int camp)
{
    return mesure.couleurs[camp].plus_grande - mesure.couleurs[1 - camp].plus_grande;
}
