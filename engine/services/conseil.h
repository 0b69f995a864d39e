// What the exact solver tells the human: the value of the game for him now, the move it
// recommends, and a review of his decisions that names the one that lost the game.
#pragma once

#include "jeu.h"
#include "solveur.h"

#include <string>

// The value of the game for the human, with best play from both sides from now on (his
// largest chain minus the machine's at the end), in any state of a game under way; REFUS_ETAT
// before the machine's first gift of a game it begins.
int valeur_pour_humain(Jeu& j, int& valeur);

// The move the solver recommends to the human, and its value for him: in ETAT_DONNER a gift
// (colonne -1), in ETAT_PLACER a placement and the gift after it (donnee -1 when none is left).
// REFUS_ETAT in any other state.
int conseil(Jeu& j, Solution& s);

// "gagnant de 3", "nul", "perdant de 2".
std::string verdict(int valeur);

// One turn of the human, as the review judges it: the value of the game for him before it and
// after it, and the solver's move when it lost something.
struct Jugement {
    int decision;  // the index of its first decision in the game's history
    Coup tour;     // as texte_tour writes it
    int avant;
    int apres;
    Coup meilleur;
};

// Every placement begins a turn, and so does a first gift: between two people, whose turns are
// all judged, a whole game holds one more turn than pieces.
constexpr int MAX_TOURS_REVUS = NB_PIECES + 1;

struct Revue {
    Jugement tours[MAX_TOURS_REVUS];
    int nb_tours;
    int tournant;  // the first turn that made a win a draw or a loss, or a draw a loss; -1 none
};

// The human's turns of the game so far (an unfinished one included), judged.
void revoir(Jeu& j, Revue& r);
