// A problem a day: a position met in games of the machine's levels where exactly one decision
// keeps the best outcome (a win, or a draw), with its goal; the same problem for everyone on a
// given date, from a list shipped with the program (engine/services/tables/problemes_liste.cpp, written by
// `zerodovez-problemes`, outils/).
#pragma once

#include "analyse.h"

#include <string>

struct Probleme {
    char plateau[NB_CASES];
    int piece;  // in the hand of the side to play, to place; -1: that side has placed and gives
    int camp;   // the side to play
};

// The list: one problem a line, 11 characters: each column from the left ('.' empty, '0' to '9'
// the piece placed as written, 'A' to 'J' the piece 0 to 9 upside down), then the piece in hand
// ('-' none).
extern const char* const LISTE_PROBLEMES[];
extern const int NB_PROBLEMES;

std::string coder_probleme(const char* plateau, int piece);
// False when the text is not a problem's code (its board not one of the game's).
bool decoder_probleme(const char* code, Probleme& p);

// The number of the problem of a day (the days of the Gregorian calendar running through the
// list in turn); -1 when the date is not one.
int numero_du_jour(int annee, int mois, int jour);
Probleme probleme_numero(int numero);

// Whether the analysis of a position makes it a problem: its value a win or a draw for the side
// to play, and a single decision keeping it.
bool un_seul_bon_coup(const Analyse& a);

// "Les blancs jouent et gagnent", "Les noirs jouent et font nul"; the goal is the class of the
// value `valeur` of the position.
std::string enonce(const Probleme& p, int valeur);

// The position set up as a game between two people at this device, the side to play to decide;
// returns the number of decisions it took, from which the answer counts.
int poser_probleme(Jeu& j, const Probleme& p);

// The answer given on `j` since decision `debut` (poser_probleme's): false while it is not
// whole (a placement whose gift is to come); otherwise true, with the decision in `reponse`
// (retournee 0 for a piece that reads the same both ways, as the analysis lists it).
bool reponse_du_probleme(const Jeu& j, int debut, Coup& reponse);

// The value of `reponse` in the analysis (INFINI when it is not listed there); it solves the
// problem when its outcome is the best's.
int valeur_de_la_reponse(const Analyse& a, const Coup& reponse);
bool reponse_juste(const Analyse& a, int valeur);

// Best play from a position to the full board, each decision a whole turn (a placement and its
// gift; the first a gift alone when nothing is in hand); returns how many.
int suite_parfaite(Solveur& s, const char* plateau, int piece, Coup* suite);
// Best play once `solution` (a decision listed by the analysis of `plateau`) is made: what the
// other side answers, and so on to the full board; 0 when the solution fills the board.
int suite_de_la_solution(Solveur& s, const char* plateau, const Coup& solution, Coup* suite);
// The side that plays turn k of that sequence, when `camp` made the solution: the other side
// answers first, then each plays in turn.
int camp_de_la_suite(int camp, int k);
