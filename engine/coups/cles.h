// Position keys and making moves: the board plus the piece in hand, hashed Zobrist-style.
#pragma once

#include "pirlette.h"

#include <cstdint>

// Next number of the process-wide additive generator (lags 24 and 55, fixed seed).
std::uint32_t alea32();

// Obtains the transposition table, then draws cles16 and cles32 (440 draws).
void init_cles(TPirlette& p);

// cle16 and cle32 from scratch: the pieces on the board and `piece_en_main` in hand.
void calculer_cles(TPirlette& p, int piece_en_main);

struct Cles {
    std::uint16_t cle16;
    std::uint32_t cle32;
};

// The keys of the position after `m`: its piece enters its column and leaves the hand, the
// piece it gives enters the hand. Applied after `m`, the same change gives the keys before it.
Cles cles_apres(const TPirlette& p, const Coup& m);

// Plays a legal move: the piece leaves the pool and the hand, the gift enters the hand.
void jouer_coup(TPirlette& p, const Coup& m);

// Takes back the move last played with the same Coup.
void dejouer_coup(TPirlette& p, const Coup& m);
