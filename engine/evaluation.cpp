/*
 * Scores the position from white's side, then flips the sign when black is to move.
 */
#include "evaluation.h"

#include "game/chaines.h"

std::int32_t evaluer(const TPirlette& p, int camp, int piece)
{
    const Couleurs cases = masques_couleurs(p.plateau);
    const std::int32_t blancs = plus_grande_chaine(cases.blancs).taille;
    const std::int32_t noirs = plus_grande_chaine(cases.noirs).taille;
    std::int32_t v = 1000 * (blancs - noirs);
    if (piece != -1) {
        v += 100 * (p.cumuls[NOIR] - p.cumuls[BLANC]);
        // With 3 black cells in hand, black gets -900 here, hence +900 after the flip.
        if (camp == BLANC)
            v += 300 * nb_cases_couleur[piece][BLANC];
        else
            v -= 300 * nb_cases_couleur[piece][NOIR];
    }
    return camp == BLANC ? v : -v;
}
