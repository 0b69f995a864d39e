#include "conseil.h"

#include <algorithm>
#include <cstring>

namespace {

bool plateau_vide(const char* plateau)
{
    return std::all_of(plateau, plateau + NB_CASES, [](char c) { return c == CASE_VIDE; });
}

// The value for the side that places `piece`: the book answers on the empty board.
int valeur_pour_qui_place(Solveur& s, const char* plateau, int piece)
{
    return plateau_vide(plateau) ? coup_parfait(s, plateau, piece).valeur : valeur_exacte(s, plateau, piece);
}

// The value for the human once he has done his part of a turn on `plateau`: given `donnee`,
// or placed the last piece, or placed and not given yet.
int valeur_apres_le_tour(Jeu& j, const char* plateau, int donnee)
{
    Solveur& s = solveur_du_jeu(j);
    if (donnee >= 0)
        return -valeur_pour_qui_place(s, plateau, donnee);
    if (std::memchr(plateau, CASE_VIDE, NB_CASES) == nullptr) {
        // The full board, scored from the human's side; its colour, not the parity, decides.
        const int pour_les_noirs = valeur_exacte(s, plateau, -1);
        return couleur_humain(j) == NOIR ? pour_les_noirs : -pour_les_noirs;
    }
    return don_parfait(s, plateau).valeur;
}

int classe(int valeur)
{
    return (valeur > 0) - (valeur < 0);
}

}  // namespace

int valeur_pour_humain(Jeu& j, int& valeur)
{
    const TPirlette& p = *j.p;
    Solveur& s = solveur_du_jeu(j);
    switch (p.etat) {
    case ETAT_DONNER:
        valeur = don_parfait(s, p.plateau).valeur;
        return REFUS_AUCUN;
    case ETAT_PLACER:
        valeur = valeur_pour_qui_place(s, p.plateau, p.piece_a_placer);
        return REFUS_AUCUN;
    case ETAT_REFLEXION:
        valeur = p.piece_choisie >= 0 ? -valeur_pour_qui_place(s, p.plateau, p.piece_choisie)
                                      : -don_parfait(s, p.plateau).valeur;
        return REFUS_AUCUN;
    case ETAT_FIN:
        valeur = score_final_humain(j);
        return REFUS_AUCUN;
    default:
        return REFUS_ETAT;
    }
}

int conseil(Jeu& j, Solution& solution)
{
    const TPirlette& p = *j.p;
    if (p.etat == ETAT_DONNER)
        solution = don_parfait(solveur_du_jeu(j), p.plateau);
    else if (p.etat == ETAT_PLACER)
        solution = coup_parfait(solveur_du_jeu(j), p.plateau, p.piece_a_placer);
    else
        return REFUS_ETAT;
    return REFUS_AUCUN;
}

std::string verdict(int valeur)
{
    if (valeur > 0)
        return "gagnant de " + std::to_string(valeur);
    if (valeur < 0)
        return "perdant de " + std::to_string(-valeur);
    return "nul";
}

void revoir(Jeu& j, Revue& r)
{
    Solveur& s = solveur_du_jeu(j);
    char plateau[NB_CASES];
    std::fill(plateau, plateau + NB_CASES, CASE_VIDE);
    int en_main = -1;
    r.nb_tours = 0;
    r.tournant = -1;
    for (int i = 0; i < j.nb_decisions; ++i) {
        const Coup& d = j.decisions[i].coup;
        if (!debut_de_tour_humain(j, i)) {
            // The machine's turn; a human's gift is read with his placement below.
            if (d.colonne >= 0)
                placer_piece(plateau, en_main, d.retournee, d.colonne);
            en_main = d.donnee;
            continue;
        }
        Jugement& t = r.tours[r.nb_tours];
        t.decision = i;
        t.avant = en_main < 0 ? don_parfait(s, plateau).valeur : valeur_pour_qui_place(s, plateau, en_main);
        char avant[NB_CASES];
        std::memcpy(avant, plateau, NB_CASES);
        t.tour = Coup{en_main, -1, 0, -1, 0};
        if (j.decisions[i].type == DECISION_PLACEMENT) {
            t.tour.colonne = d.colonne;
            t.tour.retournee = d.retournee;
            placer_piece(plateau, en_main, d.retournee, d.colonne);
            if (i + 1 < j.nb_decisions && j.decisions[i + 1].type == DECISION_DON)
                ++i;
        }
        t.tour.donnee = j.decisions[i].type == DECISION_DON ? j.decisions[i].coup.donnee : -1;
        en_main = t.tour.donnee;
        t.apres = valeur_apres_le_tour(j, plateau, t.tour.donnee);
        t.meilleur = t.tour;
        if (t.apres < t.avant)
            t.meilleur = (t.tour.piece < 0 ? don_parfait(s, avant) : coup_parfait(s, avant, t.tour.piece)).coup;
        if (r.tournant < 0 && classe(t.apres) < classe(t.avant))
            r.tournant = r.nb_tours;
        ++r.nb_tours;
    }
}
