// Building and releasing the game record, and the turn rules that every front end applies.
#pragma once

#include "niveaux.h"
#include "pirlette.h"

#include <cstdio>
#include <string>

// A zero-filled record with its masks, keys and empty transposition table, reset for play.
// Ends the process with status 1 when the table cannot be obtained.
TPirlette* creer_pirlette();
// A record to referee games between people: masks and a reset board, but no transposition
// table nor keys, so a few kilobytes; nothing may be searched on it.
TPirlette* creer_pirlette_arbitre();
void detruire_pirlette(TPirlette* p);

// Enters turn state `e`: in ETAT_DONNER the first unplayed piece is chosen to give, so that
// giving at once gives it.
void entrer_etat(TPirlette& p, int e);

// The sentence that tells the human what to do in the current state. Without `fleches` (a
// layout that draws no arrows under the board, as on a touch screen) the placing sentence says
// what to touch instead.
std::string phrase_etat(const TPirlette& p, bool fleches = true);

// Why a human's action is refused; 0 (REFUS_AUCUN) when it is allowed.
inline constexpr int REFUS_AUCUN = 0;
inline constexpr int REFUS_ETAT = -1;            // not the moment for it
inline constexpr int REFUS_PIECE = -2;           // no such piece, or already played
inline constexpr int REFUS_COLONNE = -3;         // no such column
inline constexpr int REFUS_COLONNE_PLEINE = -4;  // the column is already full
inline constexpr int REFUS_CAMP = -5;            // not this side's turn, or not a person's
inline constexpr int REFUS_LIGNE = -6;           // the line given is not a game that can go on here

// Whether the human may choose `piece` (0..9) as the piece to give now.
int refus_don(const TPirlette& p, int piece);
// Whether the human may place the piece received into `colonne` (0..9) now: a piece already
// on the board, or none at all, is not placed again.
int refus_placement(const TPirlette& p, int colonne);

// Whether the machine can take its turn: the human has given it a piece still in the pool and
// a column is empty, or, when it begins, nothing has been played yet.
bool tour_machine_possible(const TPirlette& p);

// The machine's turn, in three steps so that a window can show the move between them.
// 1. Chooses the move placing the piece the human chose, as `machine` plays. When the machine
//    begins (no piece chosen) it only gives a piece, colonne -1: `premier_don` when that names
//    one, else its level's choice. `trace`, when given, receives a line per completed
//    iteration of the search.
Coup chercher_coup_machine(TPirlette& p, const Machine& machine, int premier_don = -1, std::FILE* trace = nullptr);
// 2. Counts the turn, and plays the move on the record when it places a piece.
void appliquer_coup_machine(TPirlette& p, const Coup& m);
// 3. Hands the given piece to the human; returns the state the game enters: ETAT_PLACER when
//    a piece was given, ETAT_FIN when the board is full, else the current state.
int conclure_tour_machine(TPirlette& p, const Coup& m);

// The machine's line after its move, as the front ends show it: the thinking text of its
// search, without the newline.
std::string ligne_de_la_machine(const TPirlette& p);

// The human places piece_a_placer in `colonne` (orientation already in p.retournee). The
// piece leaves the pool even when the column is full; then nothing else happens and -1 is
// returned. Otherwise the piece is written, the turn counted, and the state to enter is
// returned: ETAT_FIN when the board is full, else ETAT_DONNER. A piece already on the board,
// or none at all, is not placed again: -1, nothing changes.
int placer_piece_humain(TPirlette& p, int colonne);
