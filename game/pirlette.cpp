/*
 * Resets a game record, starts games, and settles a finished one by comparing the largest chain of
 * each colour.
 */
#include "pirlette.h"

#include "chaines.h"

void vider_plateau(TPirlette& p)
{
    for (char& c : p.plateau)
        c = CASE_VIDE;
    p.cumuls[BLANC] = 0;
    p.cumuls[NOIR] = 0;
}

void reinitialiser(TPirlette& p)
{
    for (std::int32_t& d : p.disponible)
        d = 1;
    vider_plateau(p);
    p.etat = ETAT_ACCUEIL;
    p.coups_joues = 0;
    p.piece_choisie = -1;
}

void nouvelle_partie(TPirlette& p, int premier)
{
    p.camp_machine = 1 - premier;
    // This sets ETAT_ACCUEIL, so ETAT_DONNER has to be set after it; when the machine begins, the
    // state stays ETAT_ACCUEIL.
    reinitialiser(p);
    if (premier == 0)
        p.etat = ETAT_DONNER;
}

int partie_finie(TPirlette& p)
{
    // The bottom cell speaks for its column, since placer_piece writes all four at once;
    // `resultat` is left alone while a column is empty.
    for (const std::int32_t debut : debut_colonne)
        if (p.plateau[debut] == CASE_VIDE)
            return 0;
    const std::int32_t noirs = plus_grande_chaine(p.plateau, 'N').taille;
    const std::int32_t blancs = plus_grande_chaine(p.plateau, 'B').taille;
    if (noirs > blancs)
        p.resultat = "Les noirs gagnent";
    else if (blancs > noirs)
        p.resultat = "Les blancs gagnent";
    else
        p.resultat = "Egalité";
    return 1;
}

int premiere_piece_disponible(const TPirlette& p)
{
    for (int i = 0; i < NB_PIECES; ++i)
        if (p.disponible[i])
            return i;
    return -1;
}
