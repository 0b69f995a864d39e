// Where pool and board stand in the main window's client area: one statement of the layout
// for painting, for clicks, for the selection arrow and for the tests.
#pragma once

#include "game/pieces.h"

#include <QPoint>
#include <QRect>

namespace geometrie {

inline constexpr int PIERRE = 38;  // a stone's size: the row step of pool and board
inline constexpr int FLECHE = 16;  // an arrow's size

// Cell k (0 at the top) of pool piece q.
constexpr QPoint pierre_reserve(int q, int k) { return {20 + 40 * q, 60 + k * PIERRE}; }
// Cell i of the board: column i / 4, row i % 4 from the bottom.
constexpr QRect case_plateau(int i) { return {20 + 40 * (i / HAUTEUR), 420 - (i % HAUTEUR) * PIERRE, PIERRE, PIERRE}; }
// The ring around cell i, one pixel beyond its stone on every side.
constexpr QPoint rond(int i) { return case_plateau(i).topLeft() - QPoint(1, 1); }
// The placement arrows drawn in empty column c: up in its bottom cell, down in its top cell.
constexpr QPoint fleche_haut(int c) { return {40 * c + 30, 430}; }
constexpr QPoint fleche_bas(int c) { return {40 * c + 30, 430 - 3 * PIERRE}; }
// The selection arrow, under pool piece q.
constexpr QPoint fleche_sous(int q) { return {40 * q + 18 + (40 - FLECHE) / 2, HAUTEUR * PIERRE + 60}; }

// The pool piece under a click, or -1.
constexpr int piece_sous(int x, int y)
{
    if (x < 20 || x > 420 || y < 60 || y > HAUTEUR * PIERRE + 60)
        return -1;
    const int c = (x - 20) / 40;
    return c <= 9 ? c : -1;
}

// The placement under a click: its column, as written (0) by the top arrows' band, reversed
// (1) by the bottom arrows'; colonne -1 elsewhere.
struct Placement {
    int colonne;
    int retournee;
};
constexpr Placement placement_sous(int x, int y)
{
    const int c = (x - 20) / 40;
    if (x < 20 || x > 420 || y < 317 || y > HAUTEUR * PIERRE + 420 || c > 9)
        return {-1, 0};
    if (y >= 423)
        return {c, 1};
    if (y <= 342)
        return {c, 0};
    return {-1, 0};
}

}  // namespace geometrie
