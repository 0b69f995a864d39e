#include "conduite.h"

namespace {

// The machine's turn under way, or the one it begins now; REFUS_ETAT when none can run (a
// driver further up the stack is between its search and its move).
int tour_de_la_machine(Jeu& j)
{
    const int tour = tour_en_attente(j);
    return tour > 0 ? tour : commencer_tour_machine(j);
}

// The machine's whole turn; false when a callback began something else meanwhile.
bool jouer_la_machine(Jeu& j, const Ecran& e, int camp, int premier_don, std::FILE* trace)
{
    const int tour = tour_de_la_machine(j);
    if (tour < 0)
        return false;
    if (e.reflexion != nullptr)
        e.reflexion(e.contexte);
    if (chercher_coup_jeu(j, tour, premier_don, trace) != REFUS_AUCUN)
        return false;
    const Coup coup = j.coup_machine;
    if (coup.colonne >= 0 && e.clignoter != nullptr)
        e.clignoter(e.contexte, coup.colonne);
    if (jouer_coup_machine(j, tour) < 0)
        return false;
    if (e.coup_joue != nullptr)
        e.coup_joue(e.contexte, camp, coup);
    return j.tour == tour;
}

}  // namespace

int conduire(Jeu& j, const Ecran& e, int premier_don, std::FILE* trace)
{
    // Checked before a turn begins: refused by the search, it would leave the machine thinking.
    if (premier_don < -1 || premier_don >= NB_PIECES)
        return REFUS_PIECE;
    for (;;) {
        const Attente a = attente(j);
        if (a.quoi == A_FINI) {
            if (j.p->etat == ETAT_FIN && e.fin != nullptr)
                e.fin(e.contexte);
            return REFUS_AUCUN;
        }
        if (j.sieges[a.camp] != SIEGE_MACHINE) {
            if (e.a_jouer != nullptr)
                e.a_jouer(e.contexte, a.camp, a.quoi);
            return REFUS_AUCUN;
        }
        if (!jouer_la_machine(j, e, a.camp, premier_don, trace))
            return REFUS_AUCUN;
    }
}
