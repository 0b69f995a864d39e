// The main window's pool and board in plain numbers, without Qt: the window builds its points
// and zones from them (geometrie.h), and the page receives them, generated at build time
// (web/moteur/constantes.cpp), so that both draw the same game from one statement.
#pragma once

#include "pieces.h"

namespace geometrie {

inline constexpr int PIERRE = 38;        // a stone's size: the row step of pool and board
inline constexpr int FLECHE = 16;        // an arrow's size
inline constexpr int PAS = 40;           // the column step of pool and board
inline constexpr int GAUCHE = 20;        // the left edge of pool and board
inline constexpr int HAUT_RESERVE = 60;  // the top of the pool
inline constexpr int BAS_PLATEAU = 420;  // the top of the board's bottom row
inline constexpr int DECALAGE_FLECHE = 10;  // an arrow's left edge, and top edge in its cell

// The top of the board's top row.
inline constexpr int HAUT_PLATEAU = BAS_PLATEAU - (HAUTEUR - 1) * PIERRE;
// The top of the selection arrow, under the pool.
inline constexpr int HAUT_FLECHE_SOUS = HAUT_RESERVE + HAUTEUR * PIERRE;

}  // namespace geometrie
