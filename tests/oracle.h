// Plain negamax over the same moves and evaluation: no table, no ordering, no window.
#pragma once

#include "coups.h"
#include "evaluation.h"
#include "outils.h"

inline std::int32_t negamax(TPirlette& p, int piece, int profondeur, int camp)
{
    if (profondeur == 0 || piece == -1)
        return evaluer(p, camp, piece);
    std::int32_t meilleur = -INFINI;
    for (int c = 0; c < NB_COLONNES; ++c) {
        if (p.plateau[4 * c] != CASE_VIDE)
            continue;
        for (int j = -1; j < NB_PIECES; ++j) {
            if (j >= 0 && (!p.disponible[j] || j == piece))
                continue;
            if (j == -1 && std::count(p.disponible, p.disponible + NB_PIECES, 1) > 1)
                continue;  // a piece is left to give: giving nothing is no move
            for (int r = 0; r <= (retournable[piece] ? 1 : 0); ++r) {
                const Coup m{piece, c, r, j, 0};
                jouer_coup(p, m);
                meilleur = std::max(meilleur, -negamax(p, j, profondeur - 1, 1 - camp));
                dejouer_coup(p, m);
            }
        }
    }
    return meilleur;
}
