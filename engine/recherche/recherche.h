// Negamax alpha-beta search, fail-soft, with transposition table, killers, history and a
// triangular principal variation.
#pragma once

#include "pirlette.h"

#include <cstdint>

// Value for `camp` to move of the position with `piece` to place (-1: none), searched
// `profondeur` plies deep; `pli` is 1 at the root. May lie outside (alpha, beta).
std::int32_t alpha_beta(TPirlette& p, int piece, int profondeur, int pli, std::int32_t alpha,
                        std::int32_t beta, int camp);

// The line of `pli` becomes `m` (with `score` as its note) followed by the line of pli + 1.
void maj_variante(TPirlette& p, int pli, const Coup& m, std::int32_t score);
