// The turn stated once: the driver runs a game from where it stands until a person must decide
// or the game ends, and tells its front end what to show on the way. The front ends only show
// and ask: none sequences a turn or a resume rule on its own.
#pragma once

#include "jeu.h"

#include <cstdio>

// What a front end shows, as the driver and the session (session.h) tell it; any of them may be
// null (nothing to show).
struct Ecran {
    void* contexte = nullptr;
    void (*debut)(void*) = nullptr;                             // a game begun or taken up, before it runs on
    void (*reflexion)(void*) = nullptr;                         // the machine is thinking, before its search
    void (*clignoter)(void*, int colonne) = nullptr;            // the column it will play, after the search
    void (*coup_joue)(void*, int camp, const Coup&) = nullptr;  // the machine's turn, played
    void (*a_jouer)(void*, int camp, int quoi) = nullptr;       // a person, here or elsewhere, is to decide
    void (*fin)(void*) = nullptr;                               // the board is full
};

// Runs the game from where it stands: the machine's turns in their steps (its turn under way
// after a person's gift, the machine beginning a game, a game loaded just after a gift), then
// tells who is to decide, or the end. Stops where it stands when a callback has begun a new
// game, or taken a decision back (the machine's turn token changed). `premier_don` is the piece
// the machine gives when it begins (-1: its choice); `trace` receives its search's iterations.
// Returns REFUS_PIECE, before anything starts, when `premier_don` names no piece; else REFUS_AUCUN.
int conduire(Jeu& j, const Ecran& ecran, int premier_don = -1, std::FILE* trace = nullptr);
