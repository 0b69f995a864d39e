#include "solveur.h"

#include "livre.h"
#include "solveur_recherche.h"

#include <bit>

namespace {

bool plateau_vide(const char* plateau)
{
    for (int i = 0; i < NB_CASES; ++i)
        if (plateau[i] != CASE_VIDE)
            return false;
    return true;
}

// Whether placing `piece` at (colonne, retournee) and giving `donnee` (-1: nothing left) is
// worth at least `v` to the side that places.
bool atteint(Solveur& s, const PlateauSolveur& p, int piece, int colonne, int retournee, int donnee, int v)
{
    PlateauSolveur enfant = p;
    poser(enfant, piece, retournee, colonne);
    if (donnee < 0)
        return ecart_des_chaines(enfant.mesure, camp_qui_place(p)) >= v;
    return chercher_placement(s, enfant, donnee, -v, -v + 1) <= -v;
}

// The pieces that may be given after placing `piece`: every other piece of the pool, or, for
// the last placement, none (-1).
int dons_possibles(const PlateauSolveur& p, int piece, int dons[NB_PIECES])
{
    int n = 0;
    for (std::uint32_t reste = p.reserve & ~(1u << piece); reste != 0; reste &= reste - 1)
        dons[n++] = std::countr_zero(reste);
    if (n == 0)
        dons[n++] = -1;
    return n;
}

void signaler(Progres progres, void* contexte, int fait, int total)
{
    if (progres != nullptr)
        progres(contexte, fait, total);
}

}  // namespace

Solveur* creer_solveur()
{
    Solveur* s = new Solveur{};
    if (!obtenir_table_solveur(s->table)) {
        delete s;
        return nullptr;
    }
    return s;
}

void detruire_solveur(Solveur* s)
{
    if (s == nullptr)
        return;
    liberer_table_solveur(s->table);
    delete s;
}

Solution resoudre(Solveur& s, const char* plateau, int piece, Progres progres, void* contexte)
{
    PlateauSolveur p;
    lire_plateau(p, plateau);
    const int v = valeur_par_fenetres_nulles(s, p, piece);
    // The moves in the order of generer_coups, each placement only once among its symmetric
    // images (the first of them comes first in that order): the first that reaches v.
    int dons[NB_PIECES];
    const int nb_dons = dons_possibles(p, piece, dons);
    const int total = p.nb_vides * nb_dons * (retournable[piece] ? 2 : 1);
    int fait = 0;
    signaler(progres, contexte, fait, total);
    for (int c = 0; c < NB_COLONNES; ++c) {
        if (!(p.vides & (1u << c)))
            continue;
        for (int k = 0; k < nb_dons; ++k)
            for (int r = 0; r <= retournable[piece]; ++r) {
                signaler(progres, contexte, ++fait, total);
                if (placement_a_chercher(p, piece, c, r) && atteint(s, p, piece, c, r, dons[k], v))
                    return {v, Coup{piece, c, r, dons[k], v * 1000}};
            }
    }
    return {v, Coup{-1, -1, 0, -1, v * 1000}};  // not reached: some move has the value
}

int valeur_exacte(Solveur& s, const char* plateau, int piece)
{
    PlateauSolveur p;
    lire_plateau(p, plateau);
    if (piece < 0)  // a full board: the final score for the side that would place next
        return ecart_des_chaines(p.mesure, camp_qui_place(p));
    return valeur_par_fenetres_nulles(s, p, piece);
}

Solution resoudre_don(Solveur& s, const char* plateau, Progres progres, void* contexte)
{
    PlateauSolveur p;
    lire_plateau(p, plateau);
    const int v = valeur_par_fenetres_nulles(s, p, -1);
    const int total = p.nb_vides;
    int fait = 0;
    signaler(progres, contexte, fait, total);
    for (std::uint32_t reste = p.reserve; reste != 0; reste &= reste - 1) {
        const int g = std::countr_zero(reste);
        signaler(progres, contexte, ++fait, total);
        if (chercher_placement(s, p, g, -v, -v + 1) <= -v)
            return {v, Coup{-1, -1, 0, g, v * 1000}};
    }
    return {v, Coup{-1, -1, 0, -1, v * 1000}};  // a full board: nothing to give
}

Solution coup_parfait(Solveur& s, const char* plateau, int piece)
{
    if (plateau_vide(plateau))
        return reponse_du_livre(piece);
    return resoudre(s, plateau, piece);
}

Solution don_parfait(Solveur& s, const char* plateau)
{
    if (plateau_vide(plateau))
        return don_du_livre();
    return resoudre_don(s, plateau);
}

std::uint64_t noeuds_solveur(const Solveur& s)
{
    return s.noeuds;
}
