#include "conseil.h"

#include "langue.h"
#include "livre.h"

#include <cstring>

namespace {

// Where a long solve reports its progress: to the game's machine, or nowhere (the solves of a
// review, which reports per turn judged).
struct Suivi {
    Progres progres;
    void* contexte;
};

Suivi suivi_du_jeu(const Jeu& j)
{
    return {j.machine.progres, j.machine.contexte_progres};
}

constexpr Suivi SANS_SUIVI{nullptr, nullptr};

// The value for the side that places `piece`; the book answers where it can.
int valeur_pour_qui_place(Jeu& j, const char* plateau, int piece, Suivi suivi)
{
    return valeur_parfaite(solveur_du_jeu(j), plateau, piece, suivi.progres, suivi.contexte);
}

// The value for the side that must give; the book answers where it can.
int valeur_pour_qui_donne(Jeu& j, const char* plateau, Suivi suivi)
{
    return valeur_du_don(solveur_du_jeu(j), plateau, suivi.progres, suivi.contexte);
}

Solution don_du_jeu(Jeu& j, const char* plateau, Suivi suivi)
{
    return don_parfait(solveur_du_jeu(j), plateau, suivi.progres, suivi.contexte);
}

Solution coup_du_jeu(Jeu& j, const char* plateau, int piece, Suivi suivi)
{
    return coup_parfait(solveur_du_jeu(j), plateau, piece, suivi.progres, suivi.contexte);
}

// The value for the human once he has done his part of a turn on `plateau`: given `donnee`,
// or placed the last piece, or placed and not given yet.
int valeur_apres_le_tour(Jeu& j, const char* plateau, int donnee)
{
    if (donnee >= 0)
        return -valeur_pour_qui_place(j, plateau, donnee, SANS_SUIVI);
    if (std::memchr(plateau, CASE_VIDE, NB_CASES) == nullptr) {
        // The full board, scored from the human's side; its colour, not the parity, decides.
        const int pour_les_noirs = valeur_exacte(solveur_du_jeu(j), plateau, -1);
        return couleur_humain(j) == NOIR ? pour_les_noirs : -pour_les_noirs;
    }
    return valeur_pour_qui_donne(j, plateau, SANS_SUIVI);
}

int classe(int valeur)
{
    return (valeur > 0) - (valeur < 0);
}

}  // namespace

int valeur_pour_humain(Jeu& j, int& valeur)
{
    const TPirlette& p = *j.p;
    switch (p.etat) {
    case ETAT_DONNER:
        valeur = valeur_pour_qui_donne(j, p.plateau, suivi_du_jeu(j));
        return REFUS_AUCUN;
    case ETAT_PLACER:
        valeur = valeur_pour_qui_place(j, p.plateau, p.piece_a_placer, suivi_du_jeu(j));
        return REFUS_AUCUN;
    case ETAT_REFLEXION:
        valeur = p.piece_choisie >= 0 ? -valeur_pour_qui_place(j, p.plateau, p.piece_choisie, suivi_du_jeu(j))
                                      : -valeur_pour_qui_donne(j, p.plateau, suivi_du_jeu(j));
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
        solution = don_du_jeu(j, p.plateau, suivi_du_jeu(j));
    else if (p.etat == ETAT_PLACER)
        solution = coup_du_jeu(j, p.plateau, p.piece_a_placer, suivi_du_jeu(j));
    else
        return REFUS_ETAT;
    return REFUS_AUCUN;
}

std::string verdict(int valeur)
{
    if (valeur == 0)
        return _p("verdict", "nul");
    // TRADUCTEURS: the outcome of a move for its side, %1 the final margin in squares.
    return remplir(valeur > 0 ? _("gagnant de %1") : _("perdant de %1"), {valeur > 0 ? valeur : -valeur});
}

void revoir(Jeu& j, Revue& r)
{
    // Its progress: the turns judged, out of the human's turns.
    const Suivi suivi = suivi_du_jeu(j);
    int a_juger = 0;
    for (int i = 0; i < j.nb_decisions; ++i)
        a_juger += debut_de_tour_humain(j, i);
    if (suivi.progres != nullptr)
        suivi.progres(suivi.contexte, 0, a_juger);
    r.nb_tours = 0;
    r.tournant = -1;
    for (int i = 0; i < j.nb_decisions; ++i) {
        if (!debut_de_tour_humain(j, i))
            continue;
        Jugement& t = r.tours[r.nb_tours];
        char avant[NB_CASES];
        const int en_main = plateau_apres(j, i, avant);
        t.decision = i;
        t.avant = en_main < 0 ? valeur_pour_qui_donne(j, avant, SANS_SUIVI) : valeur_pour_qui_place(j, avant, en_main, SANS_SUIVI);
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
            t.meilleur = (en_main < 0 ? don_du_jeu(j, avant, SANS_SUIVI) : coup_du_jeu(j, avant, en_main, SANS_SUIVI)).coup;
        if (r.tournant < 0 && classe(t.apres) < classe(t.avant))
            r.tournant = r.nb_tours;
        ++r.nb_tours;
        if (suivi.progres != nullptr)
            suivi.progres(suivi.contexte, r.nb_tours, a_juger);
    }
}
