// Plain negamax over the same moves and evaluation: no table, no ordering, no window.
#pragma once

#include "coups.h"
#include "evaluation.h"
#include "outils.h"

// Calls `f` with each move of `piece`, in the order of the machine's move generation: column,
// then piece given, then written before reversed.
template <typename F>
void pour_chaque_coup(const TPirlette& p, int piece, F f)
{
    for (int c = 0; c < NB_COLONNES; ++c) {
        if (p.plateau[4 * c] != CASE_VIDE)
            continue;
        for (int j = -1; j < NB_PIECES; ++j) {
            if (j >= 0 && (!p.disponible[j] || j == piece))
                continue;
            if (j == -1 && std::count(p.disponible, p.disponible + NB_PIECES, 1) > 1)
                continue;  // a piece is left to give: giving nothing is no move
            for (int r = 0; r <= (retournable[piece] ? 1 : 0); ++r)
                f(Coup{piece, c, r, j, 0});
        }
    }
}

inline std::int32_t negamax(TPirlette& p, int piece, int profondeur, int camp)
{
    if (profondeur == 0 || piece == -1)
        return evaluer(p, camp, piece);
    std::int32_t meilleur = -INFINI;
    pour_chaque_coup(p, piece, [&](const Coup& m) {
        jouer_coup(p, m);
        meilleur = std::max(meilleur, -negamax(p, m.donnee, profondeur - 1, 1 - camp));
        dejouer_coup(p, m);
    });
    return meilleur;
}
