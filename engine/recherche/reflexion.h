// The machine's move: iterative deepening with aspiration windows, the first piece it gives
// when it begins, and its line as one text.
#pragma once

#include "pirlette.h"

#include <cstdint>
#include <cstdio>

inline constexpr std::int32_t FENETRE_ASPIRATION = 1000;

// Chooses the move placing `piece` (0..9) for `camp`, searched to `profondeur` (1..10) plies,
// by iterations of the same parity two plies apart. The move is variante[1][1], followed by
// the expected line. With `piece` -1 (the machine begins) it only draws the piece to give,
// into variante[1][1].donnee, with colonne -1, and returns 0. `trace` may be null.
std::int32_t reflechir(TPirlette& p, int piece, int profondeur, int camp, std::FILE* trace);

// The first piece the machine gives: one of pieces 2 to 8, drawn from the calendar time.
int piece_ouverture();
// The same draw from a given seed of the library's generator.
int piece_ouverture_tiree(unsigned graine);

// Copies the line of ply 1 into variante_prec, for the ordering of the next iteration.
void garder_variante(TPirlette& p);

// "Prof : %2d, Note : %+5d : " then the moves of the line, and a newline; `profondeur` 0
// prints prof_atteinte. The text lives in a buffer that the next call overwrites.
const char* texte_reflexion(const TPirlette& p, int profondeur);
