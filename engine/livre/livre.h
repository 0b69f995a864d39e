// The book: the first moves of a game, solved in advance by the exact solver, so that they are
// instant: the ten first gifts; every board with one column full, with any piece in hand; every
// board with two columns full, its best gift and, with any piece in hand, its best move
// (engine/livre/livre_table.h).
#pragma once

#include "solveur.h"

// The first gift of a perfect game (the lowest piece of best value).
inline constexpr int PREMIER_DON = 2;

// The perfect reply to first gift `piece` on the empty board: what resoudre gives there.
Solution reponse_du_livre(int piece);

// The perfect first gift, with the game's value for the side that gives first.
Solution don_du_livre();

// A board with one column full and `piece` in hand: true, with what resoudre gives there; with
// two columns full, true, with what coup_parfait gave there from the book's value (the same
// value and move as resoudre); false on any other board.
bool solution_du_livre(const char* plateau, int piece, Solution& s);

// The value for the side that places `piece` on a board with one or two columns full; false on
// any other board.
bool valeur_du_livre(const char* plateau, int piece, int& valeur);

// The best gift (the lowest of the best, as resoudre_don gives it), with the giver's value, on
// a board with one or two columns full; false on any other board.
bool don_apres_le_livre(const char* plateau, Solution& s);

// What the front ends call: the answer comes at once from the book where it holds the position
// (the first gifts, every board with one or two columns full),
// otherwise from a solve, which reports its progress.
Solution coup_parfait(Solveur& s, const char* plateau, int piece, Progres progres = nullptr, void* contexte = nullptr);
Solution don_parfait(Solveur& s, const char* plateau, Progres progres = nullptr, void* contexte = nullptr);
// The value alone, from the book or valeur_exacte (a full board with `piece` -1 included).
int valeur_parfaite(Solveur& s, const char* plateau, int piece, Progres progres = nullptr, void* contexte = nullptr);
// don_parfait's value alone, for the side that must give on `plateau` (not full): the gift
// itself is not pinned down, which spares the searches of the gifts before it.
int valeur_du_don(Solveur& s, const char* plateau, Progres progres = nullptr, void* contexte = nullptr);
