// The book: the ten first gifts of a game, solved in advance by the exact solver.
#pragma once

#include "solveur.h"

// The perfect reply to first gift `piece` on the empty board: what resoudre gives there.
Solution reponse_du_livre(int piece);

// The perfect first gift, with the game's value for the side that gives first.
Solution don_du_livre();
