// Every decision open to the side to play, each with its exact value: what a player studies a
// position with, and what a problem is judged by.
#pragma once

#include "jeu.h"
#include "solveur.h"

// A placement of the piece in hand into each empty column, as written and (when the piece reads
// differently backwards) upside down, each followed by each gift left: at most this many.
inline constexpr int MAX_COUPS_ANALYSE = NB_COLONNES * 2 * (NB_PIECES - 1);

// One decision and its exact value for the side that makes it (its largest chain minus the
// other's at the end, best play from both sides afterwards).
struct CoupAnalyse {
    Coup coup;  // a gift alone: colonne -1, donnee the piece; a placement: piece, colonne,
                // retournee, then donnee (-1 when it fills the board)
    int valeur;
};

// Best first; among equal values, in the solver's order (column, then gift, then written before
// upside down), so that the first is the move the hint gives.
struct Analyse {
    int camp;  // BLANC or NOIR, the side to play
    int nb_coups;
    CoupAnalyse coups[MAX_COUPS_ANALYSE];
};

// The side to play on `plateau` (columns empty or full): with `piece` in hand (0..9), black when
// an even number of columns are full; with nothing in hand, the side that placed last, white
// on the empty board.
int camp_a_jouer(const char* plateau, int piece);

// Every distinct decision on the board as it is (mirror images are distinct decisions; a piece
// that reads the same both ways has one placement per column). `progres` counts the decisions
// valued out of their number.
void analyser_position(Solveur& s, const char* plateau, int piece, Analyse& a, Progres progres = nullptr,
                       void* contexte = nullptr);

// The values of the choices a board marks, for the side to play: the gift of piece q at q; with
// `piece` in hand, its placement into column c at 2c as written and 2c + 1 upside down (the same
// for a piece that reads the same both ways), worth its best gift after; INFINI for a choice
// that is not open.
struct Marques {
    int camp;
    int piece;
    int valeurs[NB_COLONNES * 2];
};

// The same values as the analysis's, found for less while placing: each placement's gifts are
// searched together for the best alone (from the book where it holds the board), where the
// analysis values every gift. `progres` counts the choices valued out of their number.
void marquer_position(Solveur& s, const char* plateau, int piece, Marques& m, Progres progres = nullptr,
                      void* contexte = nullptr);

// What a placement is worth with the best gift after it (the board's column halves): the first
// of its moves in the analysis; INFINI when the analysis holds no such placement.
int valeur_du_placement(const Analyse& a, int colonne, int retournee);

// The position of the game now, for whoever is to play (a person, either side of a game between
// two, or the machine while it thinks), reporting through the game's machine; REFUS_ETAT when
// nobody is to play (before a game, at its end).
int analyser(Jeu& j, Analyse& a);
