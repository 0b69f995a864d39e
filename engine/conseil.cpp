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
    if (valeur == 0)
        return "nul";
    std::string texte = valeur > 0 ? "gagnant de " : "perdant de ";
    texte += std::to_string(valeur > 0 ? valeur : -valeur);
    return texte;
}

void revoir(Jeu& j, Revue& r)
{
    Solveur& s = solveur_du_jeu(j);
    r.nb_tours = 0;
    r.tournant = -1;
    for (int i = 0; i < j.nb_decisions; ++i) {
        if (!debut_de_tour_humain(j, i))
            continue;
        Jugement& t = r.tours[r.nb_tours];
        char avant[NB_CASES];
        const int en_main = plateau_apres(j, i, avant);
        t.decision = i;
        t.avant = en_main < 0 ? don_parfait(s, avant).valeur : valeur_pour_qui_place(s, avant, en_main);
        // His placement, then the gift that ends his turn, when he has made them.
        t.tour = Coup{en_main, -1, 0, -1, 0};
        int fin = i + 1;
        if (j.decisions[i].type == DECISION_PLACEMENT) {
            t.tour.colonne = j.decisions[i].coup.colonne;
            t.tour.retournee = j.decisions[i].coup.retournee;
            if (fin < j.nb_decisions && j.decisions[fin].type == DECISION_DON)
                ++fin;
        }
        if (j.decisions[fin - 1].type == DECISION_DON)
            t.tour.donnee = j.decisions[fin - 1].coup.donnee;
        char apres[NB_CASES];
        plateau_apres(j, fin, apres);
        t.apres = valeur_apres_le_tour(j, apres, t.tour.donnee);
        t.meilleur = t.tour;
        if (t.apres < t.avant)
            t.meilleur = (en_main < 0 ? don_parfait(s, avant) : coup_parfait(s, avant, en_main)).coup;
        if (r.tournant < 0 && classe(t.apres) < classe(t.avant))
            r.tournant = r.nb_tours;
        ++r.nb_tours;
    }
}
