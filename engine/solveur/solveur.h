// The exact solver: the value of any position with best play from both sides to the end of
// the game, in cells, and a move that reaches it. Separate from the machine's search, whose
// play it does not change.
#pragma once

#include "pirlette.h"

#include <cstdint>

// Its table and work areas, allocated once.
struct Solveur;

// Everything is allocated here (a 32 MB table, and 1 MB of the solver's own), nothing during
// a solve; null when memory cannot be had.
Solveur* creer_solveur();
// A solver of its own (work areas, progress) over the table of `proprietaire`, for a second
// thread solving positions of the same game: each finds what the other has proved. Destroyed
// before `proprietaire`; null when memory cannot be had.
Solveur* creer_solveur_partageant(const Solveur& proprietaire);
void detruire_solveur(Solveur* s);

// A solved position: its exact value and a best move.
struct Solution {
    int valeur;
    Coup coup;
};

// Called during long solves with the steps done out of a total fixed when the solve begins:
// first with 0, last with the total, `fait` always growing. The steps are the root's moves
// through the null-window searches that find the value (the first in the first half, the later
// ones sharing the second, which a single search skips), then, when a move is wanted, the moves tried in turn to pin it down.
// May be null.
using Progres = void (*)(void* contexte, int fait, int total);

// The side to move places `piece` (0..9) on `plateau` (40 characters '.', 'B', 'N'; columns empty
// or full; the pool is every piece not on the board), then gives one of the pieces left (none
// when none is left). valeur: the exact final score in cells for the side that places (its
// largest chain minus the other's on the full board, best play from both sides). coup: piece,
// colonne (0..9), retournee (0/1), donnee (-1 when none is left), note = valeur * 1000; always
// the first move in the order of generer_coups (column ascending, then piece given ascending,
// written before reversed) whose value is the best, so that the same position always gets the
// same move, whatever the table held.
Solution resoudre(Solveur& s, const char* plateau, int piece, Progres progres = nullptr, void* contexte = nullptr);

// resoudre's move where its value `valeur` is known already (the book's): the moves that fall
// short of it are tried in turn until one reaches it.
Solution coup_de_valeur(Solveur& s, const char* plateau, int piece, int valeur, Progres progres = nullptr,
                        void* contexte = nullptr);

// The value alone (cheaper: no move to pin down). A full board with `piece` -1 gives the final
// score for the side that would place next (black: ten columns are full).
int valeur_exacte(Solveur& s, const char* plateau, int piece, Progres progres = nullptr, void* contexte = nullptr);

// valeur_exacte knowing that the value reaches `plancher` (what the book says the side to place
// gets at least, whatever it was given): the null-window searches below it are spared.
int valeur_au_moins(Solveur& s, const char* plateau, int piece, int plancher, Progres progres = nullptr,
                    void* contexte = nullptr);

// The side to move has nothing to place (an empty board at the start of a game, or its
// placement done) and must give: the best gift (the lowest piece among the best), valeur for
// the giver (the largest over gifts g of -valeur_exacte(plateau, g)). coup.piece = -1,
// coup.colonne = -1, coup.donnee = the gift (-1 on a full board).
Solution resoudre_don(Solveur& s, const char* plateau, Progres progres = nullptr, void* contexte = nullptr);

// valeur_du_don's solve (engine/livre/livre.h): the value for the side that must give on
// `plateau` (not full), without pinning the gift down.
int valeur_du_don_exacte(Solveur& s, const char* plateau, Progres progres = nullptr, void* contexte = nullptr);

// Nodes searched since creation (statistics, bench): calls of the search and full boards scored.
std::uint64_t noeuds_solveur(const Solveur& s);
