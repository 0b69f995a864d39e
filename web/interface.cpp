// The browser's access to the game: one game record, the turn rules of engine/partie, and the
// reads the page needs to draw. The page only draws and sequences; every rule is asked here.
//
// Actions return 0 or a REFUS_* code of engine/partie (negative); a refused action changes
// nothing. Pieces and columns are numbered from 0, colours are BLANC (0) and NOIR (1).
#include "engine/partie.h"
#include "game/chaines.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <string>

namespace {

TPirlette* p = nullptr;
Coup coup_machine{};            // the machine's move of the turn under way
bool coup_cherche = false;      // coup_machine is ready to be played
std::string phrase;             // the texts handed to the page live until the next read
std::string reflexion;
unsigned char cellules_chaine[NB_CASES];  // the cells of the chain read last

}  // namespace

extern "C" {

// Builds the game record; returns 0. Must come first; a second call does nothing.
EMSCRIPTEN_KEEPALIVE int zdv_initialiser()
{
    if (p == nullptr)
        p = creer_pirlette();
    return 0;
}

// A new game, on the same record: `premier` 0, the human begins and chooses a piece to give;
// 1, the machine begins: the page then runs the machine's turn (zdv_commencer_tour_machine).
EMSCRIPTEN_KEEPALIVE int zdv_nouvelle_partie(int premier)
{
    nouvelle_partie(*p, premier ? 1 : 0);
    if (!premier)
        entrer_etat(*p, ETAT_DONNER);
    coup_cherche = false;
    reflexion.clear();
    return 0;
}

// Chooses the piece to give (the lowest one is chosen on entering the giving state).
EMSCRIPTEN_KEEPALIVE int zdv_choisir_piece(int piece)
{
    const int refus = refus_don(*p, piece);
    if (refus == REFUS_AUCUN)
        p->piece_choisie = piece;
    return refus;
}

// The machine's turn, step 1: gives it the chosen piece (or, when it begins, nothing) and enters
// the thinking state, which the page paints before the search.
EMSCRIPTEN_KEEPALIVE int zdv_commencer_tour_machine()
{
    if (!tour_machine_possible(*p))
        return REFUS_ETAT;
    entrer_etat(*p, ETAT_REFLEXION);
    coup_cherche = false;
    return REFUS_AUCUN;
}

// The machine's depth, as in the window and the console.
EMSCRIPTEN_KEEPALIVE int zdv_profondeur_machine() { return PROFONDEUR_MACHINE; }

// Step 2: the search, `profondeur` 1..10 plies. When the machine begins it gives `premier_don`
// (0..9), or a piece drawn as the window draws it when -1. Returns the column it will play
// (-1 when it only gives a piece), which the page blinks before step 3.
EMSCRIPTEN_KEEPALIVE int zdv_chercher_coup(int profondeur, int premier_don)
{
    if (p->etat != ETAT_REFLEXION || coup_cherche)
        return REFUS_ETAT;
    if (premier_don < -1 || premier_don >= NB_PIECES)
        return REFUS_PIECE;
    coup_machine = chercher_coup_machine(*p, std::clamp(profondeur, 1, PROFONDEUR_MAX), premier_don);
    coup_cherche = true;
    return coup_machine.colonne;
}

// Step 3: plays the move found, hands the human the piece given and enters the next state,
// which it returns.
EMSCRIPTEN_KEEPALIVE int zdv_jouer_coup_machine()
{
    if (p->etat != ETAT_REFLEXION || !coup_cherche)
        return REFUS_ETAT;
    coup_cherche = false;
    appliquer_coup_machine(*p, coup_machine);
    entrer_etat(*p, conclure_tour_machine(*p, coup_machine));
    if (coup_machine.colonne >= 0)
        reflexion = ligne_de_la_machine(*p);
    return p->etat;
}

// The human places the piece received into `colonne` (0..9), reversed when `retournee` is
// non-zero; the state entered is then read with zdv_etat.
EMSCRIPTEN_KEEPALIVE int zdv_placer(int colonne, int retournee)
{
    const int refus = refus_placement(*p, colonne);
    if (refus != REFUS_AUCUN)
        return refus;
    p->retournee = retournee ? 1 : 0;
    entrer_etat(*p, placer_piece_humain(*p, colonne));
    return REFUS_AUCUN;
}

EMSCRIPTEN_KEEPALIVE int zdv_etat() { return p->etat; }
EMSCRIPTEN_KEEPALIVE int zdv_piece_choisie() { return p->piece_choisie; }
EMSCRIPTEN_KEEPALIVE int zdv_piece_a_placer() { return p->piece_a_placer; }
// 1 while the piece is in the pool.
EMSCRIPTEN_KEEPALIVE int zdv_disponible(int piece) { return piece >= 0 && piece < NB_PIECES && p->disponible[piece]; }
// The piece's pattern, bottom cell first as written: "B" and "N".
EMSCRIPTEN_KEEPALIVE const char* zdv_motif(int piece) { return piece >= 0 && piece < NB_PIECES ? motifs[piece] : ""; }
// Cell 4c + r (column c, row r from the bottom): '.', 'B' or 'N' as a character code.
EMSCRIPTEN_KEEPALIVE int zdv_case(int cellule) { return cellule >= 0 && cellule < NB_CASES ? p->plateau[cellule] : 0; }
// The largest chain of `couleur`, measured once: 1 for each of the 40 cells in it, 0 for the
// others (its size is how many are 1).
EMSCRIPTEN_KEEPALIVE const unsigned char* zdv_chaine(int couleur)
{
    const Masque masque = plus_grande_chaine(p->plateau, couleur == NOIR ? 'N' : 'B').masque;
    for (int i = 0; i < NB_CASES; ++i)
        cellules_chaine[i] = (masque >> i) & 1;
    return cellules_chaine;
}
// The sentence that tells the human what to do.
EMSCRIPTEN_KEEPALIVE const char* zdv_phrase()
{
    phrase = phrase_etat(*p);
    return phrase.c_str();
}
// The machine's line after its latest move ("" before it has placed a piece this game).
EMSCRIPTEN_KEEPALIVE const char* zdv_reflexion() { return reflexion.c_str(); }
// The result sentence once the board is full, else "".
EMSCRIPTEN_KEEPALIVE const char* zdv_resultat() { return p->etat == ETAT_FIN && p->resultat ? p->resultat : ""; }
// The machine's colour: BLANC when it began.
EMSCRIPTEN_KEEPALIVE int zdv_camp_machine() { return p->camp_machine; }

// The whole record as bytes, for tests that check that a refused call changes nothing.
EMSCRIPTEN_KEEPALIVE const void* zdv_record() { return p; }
EMSCRIPTEN_KEEPALIVE int zdv_taille_record() { return sizeof(TPirlette); }

}  // extern "C"
