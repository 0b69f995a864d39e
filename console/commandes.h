// The console's command language: one line in, replies out, one game per session.
#pragma once

#include "problemes.h"

#include <cstddef>
#include <cstdio>
#include <iosfwd>
#include <string>
#include <string_view>

inline constexpr std::size_t LONGUEUR_MAX_LIGNE = 256;

// The problem of the day being answered: judged once its decision is whole.
struct ProblemeEnCours {
    bool actif = false;
    int debut = 0;  // the decisions that set it up; the answer comes after
    Analyse analyse;
};

struct Console {
    Jeu* jeu;
    bool interactif = false;  // a person at a terminal: show the board after each change
    std::FILE* trace = nullptr;  // where the machine's iterations are shown as they complete
    bool fini = false;      // "quitter" was read
    ProblemeEnCours probleme{};
};

// Runs one line. Replies go to `sortie`; a refused line writes one "Erreur : ..." line to
// `erreurs`, changes nothing and returns false. Blank lines and comments are accepted.
bool executer_ligne(Console& c, std::string_view ligne, std::ostream& sortie, std::ostream& erreurs);

// The prompt at a terminal: "zerodovez> ", naming the side to play between two people
// ("zerodovez (noirs)> ").
std::string invite(const Console& c);

// Reads one line of at most LONGUEUR_MAX_LIGNE bytes; the rest of a longer line is skipped
// and `trop_longue` set. False at the end of the input with nothing read.
bool lire_ligne(std::istream& entree, std::string& ligne, bool& trop_longue);

// The pool, the board (top row first) and both largest chains, marked.
void dessiner_plateau(const TPirlette& p, std::ostream& sortie);
