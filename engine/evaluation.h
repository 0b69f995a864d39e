// Static evaluation: chains first, then colour balance and the piece in hand.
#pragma once

#include "game/pirlette.h"

#include <cstdint>

// Value of the position for `camp` to move with `piece` to place (-1: none left), within
// -23200..23200: 1000 per cell of chain lead, 100 per cell of the opponent's colour ahead in
// `cumuls`, 300 per cell of its own colour in the piece it must place.
std::int32_t evaluer(const TPirlette& p, int camp, int piece);
