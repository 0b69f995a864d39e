// Where pool and board stand in the main window's client area: one statement of the layout
// for painting, for clicks, for the selection arrow and for the tests, built on the plain
// numbers that the page shares (geometrie_fenetre.h).
#pragma once

#include "geometrie_fenetre.h"

#include <QPoint>
#include <QRect>

namespace geometrie {

// A zone of the layout, as Qt's rectangle.
constexpr QRect rectangle(const Zone& z) { return {z.x, z.y, z.l, z.h}; }

// Cell k (0 at the top) of pool piece q.
constexpr QPoint pierre_reserve(int q, int k) { return {GAUCHE + PAS * q, HAUT_RESERVE + k * PIERRE}; }
// Cell i of the board: column i / 4, row i % 4 from the bottom.
constexpr QRect case_plateau(int i) { return {GAUCHE + PAS * (i / HAUTEUR), BAS_PLATEAU - (i % HAUTEUR) * PIERRE, PIERRE, PIERRE}; }
// The ring around cell i, one pixel beyond its stone on every side.
constexpr QPoint rond(int i) { return case_plateau(i).topLeft() - QPoint(1, 1); }
// The placement arrows drawn in empty column c: up in its bottom cell, down in its top cell.
constexpr QPoint fleche_haut(int c) { return {GAUCHE + PAS * c + DECALAGE_FLECHE, BAS_PLATEAU + DECALAGE_FLECHE}; }
constexpr QPoint fleche_bas(int c) { return {GAUCHE + PAS * c + DECALAGE_FLECHE, HAUT_PLATEAU + DECALAGE_FLECHE}; }
// The selection arrow, under pool piece q.
constexpr QPoint fleche_sous(int q) { return {GAUCHE + PAS * q + DECALAGE_FLECHE, HAUT_FLECHE_SOUS}; }

// The pool piece under a click, or -1.
constexpr int piece_sous(int x, int y)
{
    if (x < GAUCHE || x > GAUCHE + NB_PIECES * PAS || y < HAUT_RESERVE || y > HAUT_FLECHE_SOUS)
        return -1;
    const int c = (x - GAUCHE) / PAS;
    return c < NB_PIECES ? c : -1;
}

// The placement under a click: its column, as written (0) by the top arrows' band, reversed
// (1) by the bottom arrows'; colonne -1 elsewhere.
struct Placement {
    int colonne;
    int retournee;
};
constexpr Placement placement_sous(int x, int y)
{
    const int c = (x - GAUCHE) / PAS;
    if (x < GAUCHE || x > GAUCHE + NB_COLONNES * PAS || y < 317 || y > HAUTEUR * PIERRE + BAS_PLATEAU || c >= NB_COLONNES)
        return {-1, 0};
    if (y >= 423)
        return {c, 1};
    if (y <= 342)
        return {c, 0};
    return {-1, 0};
}

}  // namespace geometrie
