// The book: the first moves of a game, solved in advance by the exact solver, so that they are
// instant. Three levels: the ten first gifts; the first gift of a perfect game placed anywhere
// and any gift after it; the book's reply to each first gift.
#pragma once

#include "solveur.h"

// The first gift of a perfect game (the lowest piece of best value).
inline constexpr int PREMIER_DON = 2;

// The perfect reply to first gift `piece` on the empty board: what resoudre gives there.
Solution reponse_du_livre(int piece);

// The perfect first gift, with the game's value for the side that gives first.
Solution don_du_livre();

// A board with one column full and `piece` in hand, when the book holds it: PREMIER_DON in any
// column either way up (the 9 gifts after it: 180 positions), or the book's reply to a first
// gift with the gift it makes (10). True, with what resoudre gives there; false otherwise.
bool solution_du_livre(const char* plateau, int piece, Solution& s);

// The best gift (the lowest of the best, as resoudre_don gives it) once a first gift has been
// placed: anywhere for PREMIER_DON (from the second level), where the book's reply places it
// for the others (from the first); false on any other board.
bool don_apres_le_livre(const char* plateau, Solution& s);
