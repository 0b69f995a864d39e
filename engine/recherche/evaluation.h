// Static evaluation: chains first, then colour balance and the piece in hand.
#pragma once

#include "chaines.h"
#include "pirlette.h"

#include <cstdint>

// Value of the position for `camp` to move with `piece` to place (-1: none left), within
// -23200..23200: 1000 per cell of chain lead, 100 per cell of the opponent's colour ahead in
// `cumuls`, 300 per cell of its own colour in the piece it must place.
std::int32_t evaluer(const TPirlette& p, int camp, int piece);

// The leaves below a node of depth 1, evaluated without playing their moves. The node's board
// is measured once: each colour's cells and one of its largest chains. A leaf adds one column;
// each run of a colour in it makes one chain with the chains beside it, and every chain it does
// not reach keeps its size, none larger than the largest. The same step measures a node's
// board from its parent's.
struct Feuilles {
    Masque cases[2];       // per colour (BLANC, NOIR)
    Chaine plus_grande[2];
};

void preparer_feuilles(Feuilles& f, const TPirlette& p);

// The measure of the board once `m` is played, from the measure before it.
void mesurer_apres(Feuilles& apres, const Feuilles& avant, const Coup& m);

// What evaluer gives once `m` is played, for the side then to move, `camp_enfant`.
std::int32_t evaluer_feuille(const Feuilles& f, const TPirlette& p, const Coup& m, int camp_enfant);
