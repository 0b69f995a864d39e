// A game as a front end plays it: each call is one thing a person asks (a decision, a new game,
// a game taken up, a decision taken back or played again) and the turn that follows it, run by
// the driver (conduite.h), which tells the front end what to show through its Ecran. A front end
// only asks and shows: none sequences a decision and the driver, nor a resume rule, on its own.
#pragma once

#include "conduite.h"

#include <cstdio>
#include <string>
#include <string_view>

struct Session {
    Jeu* jeu = nullptr;
    Ecran ecran;                 // what the front end is told as the game goes on
    std::FILE* trace = nullptr;  // receives the machine's search iterations, when given
};

// Each call returns 0, or why it is refused (a REFUS code); a refused call changes nothing and
// tells nothing. An accepted one tells the front end what follows: a person to decide (or the
// end), after the machine's turns that come first.

// A new game: `premier` 0, the person here begins; 1, the machine begins and gives `premier_don`
// (-1: a piece of its choice; REFUS_PIECE when it names no piece). Told as begun (Ecran::debut).
int nouvelle_partie(const Session& s, int premier, int premier_don = -1);
// A new game between these seats, white giving first (nouvelle_partie_sieges of jeu.h).
int nouvelle_partie_sieges(const Session& s, int siege_blanc, int siege_noir);

// A person's decision for the colour `camp` (donner_jeu, placer_camp_jeu): against the machine a
// gift is followed by the machine's turn.
int donner(const Session& s, int camp, int piece);
int placer(const Session& s, int camp, int colonne, int retournee);
// The human's placement against the machine, whatever the colour (placer_jeu), and the classic
// window's, its quirk kept (placer_jeu_fenetre).
int placer_humain(const Session& s, int colonne, int retournee);
int placer_fenetre(const Session& s, int colonne, int retournee);

// Back to the previous decision point, and forward again (annuler and refaire of jeu.h).
int annuler(const Session& s);
int refaire(const Session& s);

// The game run on from where it stands, nothing asked: REFUS_AUCUN (conduire).
int continuer(const Session& s);

// What a game taken up keeps besides its line, as it was left (a page reloaded, an engine that
// stopped): the machine's level (0..NB_NIVEAUX-1, else the line's), the piece chosen to give when
// the game waits for a gift (-1: as the line leaves it), and, for a game online, the colour
// seated here, the other elsewhere (-1: both elsewhere, watched).
struct Reprise {
    int niveau = -1;
    int piece_choisie = -1;
    bool en_ligne = false;
    int camp = -1;
};

// The game of a line taken up (charger_partie), with what `reprise` keeps, told as begun and
// run on: the machine's turn comes next when the line stops after a gift to it. Returns "", or
// why the line is refused (online, a game against the machine is), the game then unchanged.
std::string reprendre(const Session& s, std::string_view ligne, const Reprise& reprise = {});
