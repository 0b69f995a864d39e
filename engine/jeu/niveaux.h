// The machine's levels, from an opponent a beginner can beat to perfect play.
#pragma once

#include "pirlette.h"
#include "solveur.h"

#include <cstdio>
#include <string_view>

inline constexpr int NIVEAU_FACILE = 0;
inline constexpr int NIVEAU_MOYEN = 1;
inline constexpr int NIVEAU_BON = 2;
inline constexpr int NIVEAU_FORT = 3;     // the search of the classic game, depth 4
inline constexpr int NIVEAU_PARFAIT = 4;  // the exact solver's move
inline constexpr int NB_NIVEAUX = 5;

// The machine's depth at "fort" in every front end, and the deepest a player may ask for.
inline constexpr int PROFONDEUR_MACHINE = 4;
inline constexpr int PROFONDEUR_MAX = 10;

// As menus show them ("Facile"...), and as commands and game records write them ("facile"...).
extern const char* const NOMS_NIVEAUX[NB_NIVEAUX];
extern const char* const MOTS_NIVEAUX[NB_NIVEAUX];
// The level a word names, in any case; -1 when none.
int niveau_du_mot(std::string_view mot);

// The machine as a player is set up: its level, its depth at "fort", the solver that
// "parfait" asks (needed at that level only), and what long solves report their progress to
// (the perfect level's moves, the hints, values and reviews of engine/conseil), when set.
struct Machine {
    int niveau = NIVEAU_FORT;
    int profondeur = PROFONDEUR_MACHINE;
    Solveur* solveur = nullptr;
    Progres progres = nullptr;
    void* contexte_progres = nullptr;
};

// The machine's move placing `piece` for `camp`, chosen as its level plays; the line of ply 1
// then holds it as the front ends show it (the move first, with its note). With `piece` -1 it
// begins and only gives, colonne -1: `premier_don` when 0..9, else a piece of its choice.
// The levels below "fort" are weaker by design and deterministic: the same position gets the
// same move. `trace` receives the iterations of a search, when given.
Coup coup_du_niveau(TPirlette& p, const Machine& machine, int piece, int camp, int premier_don, std::FILE* trace);
