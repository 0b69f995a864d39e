// The main window's layout in plain numbers, without Qt: its client area, pool and board, the top
// bar, the middle and the credit bar. The window builds its points, zones and controls from them
// (ui/geometrie.h, ui/Unit1.cpp), and the page receives them, generated at build time
// (web/moteur/constantes.cpp), so that both draw the same game from one statement.
#pragma once

#include "pieces.h"

namespace geometrie {

struct Zone {
    int x, y, l, h;
};

inline constexpr const char* POLICE = "Liberation Sans";  // the window's font, at TAILLE_POLICE pixels
inline constexpr int TAILLE_POLICE = 11;
inline constexpr int HAUTEUR_LIGNE = 13;  // a line of its text

// The client area, with the credit bar on one line.
inline constexpr int LARGEUR_CLIENT = 459;
inline constexpr int HAUTEUR_CLIENT = 490;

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

// The top bar: the title, a lowered line drawn at its right edge, then each colour's score on its
// stone, the players' icons beside them (whoever began beside the white one, the other beside the
// black one).
inline constexpr int HAUT_BARRE = 41;
inline constexpr Zone TITRE{8, 6, 162, 30};
inline constexpr Zone SEPARATEUR{340, 6, 10, 26};
inline constexpr int ICONE_BLANC = 284;
inline constexpr int ICONE_NOIR = 358;
inline constexpr int HAUT_ICONES = 7;
inline constexpr Zone PIERRES_COMPTEURS[2] = {{303, 1, PIERRE, PIERRE}, {380, 1, PIERRE, PIERRE}};  // white, black
inline constexpr Zone CHIFFRES_COMPTEURS[2] = {{302, 7, 39, 24}, {379, 7, 40, 24}};            // centred there
inline constexpr int TAILLE_COMPTEURS = 24;  // bold italic

// The middle: the sentence centred on its line, the give button, the thinking icon in its place.
inline constexpr Zone PHRASE{16, 234, 409, 31};
inline constexpr Zone BOUTON{158, 252, 115, 25};
inline constexpr Zone PUCE{216, 248, 41, 33};

// The credit bar: its texts MARGE_CREDITS inside it, from its left edge and to its right one.
inline constexpr int MARGE_CREDITS = 8;
inline constexpr int HAUT_CREDITS = 4;  // above the first line
inline constexpr int BAS_CREDITS = 6;   // under the last line
inline constexpr int HAUTEUR_CREDITS = HAUT_CREDITS + HAUTEUR_LIGNE + BAS_CREDITS;  // on one line

}  // namespace geometrie
