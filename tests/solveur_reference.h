// What the exact solver must find, by the plain negamax of oracle.h searched to the end of the
// game: every line of play is walked to its full board, which evaluer scores 1000 times its
// final score (largest chain of the side to move minus the other's). No table, no symmetry, no
// window, no book: slow, and plainly right.
#pragma once

#include "solveur.h"
#include "oracle.h"

#include <string>

// Black places when an even number of columns are full.
inline int camp_qui_place(int colonnes_pleines)
{
    return colonnes_pleines % 2 == 0 ? NOIR : BLANC;
}

// `p` set to `plateau`, the pieces on it out of the pool; its empty columns.
inline int poser_position(TPirlette& p, const std::string& plateau)
{
    reinitialiser(p);
    poser_plateau(p, plateau);
    int vides = 0;
    for (int c = 0; c < NB_COLONNES; ++c) {
        if (p.plateau[debut_colonne[c]] == CASE_VIDE)
            ++vides;
        else
            p.disponible[numero_piece(p.plateau + debut_colonne[c])] = 0;
    }
    return vides;
}

// The side to move places `piece` on `plateau`: the exact value for it, and the first move in
// the order of the moves that reaches it (what resoudre returns).
inline Solution solution_reference(TPirlette& p, const std::string& plateau, int piece)
{
    const int vides = poser_position(p, plateau);
    const int camp = camp_qui_place(NB_COLONNES - vides);
    Solution meilleure{-INFINI, {}};
    pour_chaque_coup(p, piece, [&](const Coup& m) {
        jouer_coup(p, m);
        const int v = -negamax(p, m.donnee, vides - 1, 1 - camp) / 1000;
        dejouer_coup(p, m);
        if (v > meilleure.valeur)
            meilleure = Solution{v, Coup{m.piece, m.colonne, m.retournee, m.donnee, 1000 * v}};
    });
    return meilleure;
}

// The side that has placed on `plateau` gives: the exact value for it, and the lowest gift that
// reaches it (what resoudre_don returns). On a full board, its final score, and no gift.
inline Solution don_reference(TPirlette& p, const std::string& plateau)
{
    const int vides = poser_position(p, plateau);
    const int preneur = camp_qui_place(NB_COLONNES - vides);
    if (vides == 0)
        return Solution{-evaluer(p, preneur, -1) / 1000, Coup{-1, -1, 0, -1, -evaluer(p, preneur, -1)}};
    Solution meilleure{-INFINI, {}};
    for (int g = 0; g < NB_PIECES; ++g) {
        const int v = p.disponible[g] ? -negamax(p, g, vides, preneur) / 1000 : -INFINI;
        if (v > meilleure.valeur)
            meilleure = Solution{v, Coup{-1, -1, 0, g, 1000 * v}};
    }
    return meilleure;
}
