// Shared by the tests of the game layer: a game per test, the human's moves drawn at random,
// and the machine's turn run through its three steps.
#pragma once

#include "jeu.h"

#include <memory>
#include <random>
#include <vector>

struct LibererJeu {
    void operator()(Jeu* j) const { detruire_jeu(j); }
};
using JeuTest = std::unique_ptr<Jeu, LibererJeu>;

inline JeuTest nouveau_jeu(int niveau = NIVEAU_FORT)
{
    JeuTest j(creer_jeu());
    j->machine.niveau = niveau;
    return j;
}

// The machine's whole turn; returns the state entered.
inline int tour_machine(Jeu& j, int premier_don = -1)
{
    const int tour = commencer_tour_machine(j);
    chercher_coup_jeu(j, tour, premier_don);
    return jouer_coup_machine(j, tour);
}

inline std::vector<int> pieces_disponibles(const TPirlette& p, int sauf = -1)
{
    std::vector<int> l;
    for (int q = 0; q < NB_PIECES; ++q)
        if (p.disponible[q] && q != sauf)
            l.push_back(q);
    return l;
}

inline std::vector<int> colonnes_vides(const TPirlette& p)
{
    std::vector<int> l;
    for (int c = 0; c < NB_COLONNES; ++c)
        if (p.plateau[debut_colonne[c]] == CASE_VIDE)
            l.push_back(c);
    return l;
}

// One decision of the human, drawn at random: a gift in ETAT_DONNER, a placement in ETAT_PLACER
// (the machine then plays when he has given).
inline void decision_au_hasard(Jeu& j, std::mt19937& hasard)
{
    const TPirlette& p = *j.p;
    if (p.etat == ETAT_DONNER) {
        const std::vector<int> l = pieces_disponibles(p);
        choisir_piece(j, l[hasard() % l.size()]);
        tour_machine(j);
    } else {
        const std::vector<int> l = colonnes_vides(p);
        placer_jeu(j, l[hasard() % l.size()], static_cast<int>(hasard() % 2));
    }
}

// A whole game against the machine, the human playing at random; `premier_don` when it begins.
inline void partie_au_hasard(Jeu& j, int premier, std::mt19937& hasard, int premier_don = -1)
{
    nouvelle_partie_jeu(j, premier);
    if (premier == 1)
        tour_machine(j, premier_don);
    while (j.p->etat != ETAT_FIN)
        decision_au_hasard(j, hasard);
}
