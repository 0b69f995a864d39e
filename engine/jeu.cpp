/*
 * Runs a game against the machine as a list of decisions applied to a record. A new decision is
 * appended, then applied through the same function that replay uses, so undo and redo restart the
 * game and replay a shorter or longer prefix of the list. A machine turn goes through
 * commencer_tour_machine, chercher_coup_jeu and jouer_coup_machine in that order; the number in
 * tour ties the three together, and a call holding an old number is refused.
 */
#include "jeu.h"

#include "solveur.h"
#include "game/chaines.h"

#include <algorithm>
#include <cstdlib>

Jeu* creer_jeu()
{
    Jeu* j = new Jeu;
    j->p = creer_pirlette();
    return j;
}

// The solver exists only if something asked for it; the record goes before the Jeu that holds its
// pointer.
void detruire_jeu(Jeu* j)
{
    if (j == nullptr)
        return;
    if (j->machine.solveur != nullptr)
        detruire_solveur(j->machine.solveur);
    detruire_pirlette(j->p);
    delete j;
}

Solveur& solveur_du_jeu(Jeu& j)
{
    if (j.machine.solveur == nullptr)
        j.machine.solveur = creer_solveur();
    if (j.machine.solveur == nullptr)
        std::exit(1);  // out of memory, as when the search's table cannot be had
    return *j.machine.solveur;
}

namespace {

// A decision played on the record, live or when a game is played again from its history.
void appliquer_decision(TPirlette& p, const Decision& d)
{
    switch (d.type) {
    case DECISION_DON:
        p.piece_choisie = d.coup.donnee;
        entrer_etat(p, ETAT_REFLEXION);
        break;
    case DECISION_PLACEMENT:
        p.retournee = d.coup.retournee;
        entrer_etat(p, placer_piece_humain(p, d.coup.colonne));
        break;
    default:
        appliquer_coup_machine(p, d.coup);
        entrer_etat(p, conclure_tour_machine(p, d.coup));
        break;
    }
}

// A new decision: the undone ones can no longer be redone.
void jouer_decision(Jeu& j, int type, const Coup& coup)
{
    // With 3 played and 5 known, this goes to index 3 and both counts become 4.
    j.decisions[j.nb_decisions] = Decision{type, coup};
    j.nb_connues = ++j.nb_decisions;
    appliquer_decision(*j.p, j.decisions[j.nb_decisions - 1]);
}

// The game as it stood before anything was decided.
void recommencer(Jeu& j)
{
    nouvelle_partie(*j.p, j.premier);
    if (j.premier == 0)
        entrer_etat(*j.p, ETAT_DONNER);
    // Only the count is reset: rejouer still reads the decisions back from the array.
    j.nb_decisions = 0;
    // Turn numbers handed out before the restart no longer match, so a move searched for the
    // earlier game is refused.
    ++j.tour;
    j.coup_pret = false;
    j.reflexion.clear();
}

Coup coup_de(int colonne, int retournee, int donnee)
{
    return Coup{-1, colonne, retournee, donnee, 0};
}

}  // namespace

bool debut_de_tour_humain(const Jeu& j, int i)
{
    return j.decisions[i].type == DECISION_PLACEMENT || (i == 0 && j.decisions[0].type == DECISION_DON);
}

void rejouer(Jeu& j, int n, bool rechercher)
{
    const int connues = j.nb_connues;
    recommencer(j);
    for (; j.nb_decisions < n; ++j.nb_decisions) {
        const Decision& d = j.decisions[j.nb_decisions];
        // The search's answer is dropped and the recorded move is played, so the replay follows
        // the history whatever the search finds.
        if (rechercher && d.type == DECISION_MACHINE && d.coup.colonne >= 0 && j.machine.niveau != NIVEAU_PARFAIT)
            chercher_coup_machine(*j.p, j.machine);
        appliquer_decision(*j.p, d);
    }
    j.nb_connues = connues;
}

void nouvelle_partie_jeu(Jeu& j, int premier)
{
    j.premier = premier ? 1 : 0;
    recommencer(j);
    j.nb_connues = 0;
}

int choisir_piece(Jeu& j, int piece)
{
    const int refus = refus_don(*j.p, piece);
    if (refus == REFUS_AUCUN)
        j.p->piece_choisie = piece;
    return refus;
}

int commencer_tour_machine(Jeu& j)
{
    TPirlette& p = *j.p;
    if (!tour_machine_possible(p))
        return REFUS_ETAT;
    // A person's gift is recorded as a decision; when the machine opens there is none, and only
    // the state changes.
    if (p.etat == ETAT_DONNER)
        jouer_decision(j, DECISION_DON, coup_de(-1, 0, p.piece_choisie));
    else
        entrer_etat(p, ETAT_REFLEXION);
    j.coup_pret = false;
    return ++j.tour;
}

int chercher_coup_jeu(Jeu& j, int tour, int premier_don, std::FILE* trace)
{
    if (tour != j.tour || j.p->etat != ETAT_REFLEXION || j.coup_pret)
        return REFUS_ETAT;
    if (premier_don < -1 || premier_don >= NB_PIECES)
        return REFUS_PIECE;
    if (j.machine.niveau == NIVEAU_PARFAIT)
        solveur_du_jeu(j);
    // The move is put aside, not played: the state stays ETAT_REFLEXION until jouer_coup_machine.
    j.coup_machine = chercher_coup_machine(*j.p, j.machine, premier_don, trace);
    j.coup_pret = true;
    return REFUS_AUCUN;
}

int jouer_coup_machine(Jeu& j, int tour)
{
    if (tour != j.tour || j.p->etat != ETAT_REFLEXION || !j.coup_pret)
        return REFUS_ETAT;
    // Cleared before playing, so a second call with the same number is refused.
    j.coup_pret = false;
    jouer_decision(j, DECISION_MACHINE, j.coup_machine);
    if (j.coup_machine.colonne >= 0)
        j.reflexion = ligne_de_la_machine(*j.p);
    return j.p->etat;
}

int placer_jeu(Jeu& j, int colonne, int retournee)
{
    const int refus = refus_placement(*j.p, colonne);
    if (refus == REFUS_AUCUN)
        jouer_decision(j, DECISION_PLACEMENT, coup_de(colonne, retournee ? 1 : 0, -1));
    return refus;
}

bool peut_annuler(const Jeu& j)
{
    if (j.p->etat == ETAT_REFLEXION)
        return false;
    // When the machine opened and the human has placed nothing yet, no such point exists.
    for (int i = j.nb_decisions - 1; i >= 0; --i)
        if (debut_de_tour_humain(j, i))
            return true;
    return false;
}

bool peut_refaire(const Jeu& j)
{
    return j.p->etat != ETAT_REFLEXION && j.nb_decisions < j.nb_connues;
}

int annuler(Jeu& j)
{
    if (!peut_annuler(j))
        return REFUS_ETAT;
    // After gift, machine, placement, gift, machine, i goes 4, 3, 2: two decisions are replayed
    // and the human holds his piece again.
    int i = j.nb_decisions - 1;
    while (!debut_de_tour_humain(j, i))
        --i;
    rejouer(j, i);
    return REFUS_AUCUN;
}

int refaire(Jeu& j)
{
    if (!peut_refaire(j))
        return REFUS_ETAT;
    // Starting one past nb_decisions replays at least one decision. In that same game with 2 of 5
    // played, i goes 3, 4, 5 and stops at the end of the known list.
    int i = j.nb_decisions + 1;
    while (i < j.nb_connues && !debut_de_tour_humain(j, i))
        ++i;
    rejouer(j, i);
    return REFUS_AUCUN;
}

int tour_en_attente(const Jeu& j)
{
    // The number returned is the one chercher_coup_jeu expects.
    return j.p->etat == ETAT_REFLEXION && !j.coup_pret ? j.tour : REFUS_ETAT;
}

int plateau_apres(const Jeu& j, int n, char* plateau, std::int32_t* disponible)
{
    std::fill(plateau, plateau + NB_CASES, CASE_VIDE);
    if (disponible != nullptr)
        std::fill(disponible, disponible + NB_PIECES, 1);
    int en_main = -1;
    for (int i = 0; i < n; ++i) {
        const Coup& d = j.decisions[i].coup;
        if (j.decisions[i].type != DECISION_DON && d.colonne >= 0) {
            placer_piece(plateau, en_main, d.retournee, d.colonne);
            if (disponible != nullptr)
                disponible[en_main] = 0;
        }
        // Comes after the placement because a machine turn places the piece it received, then
        // gives another: with 3 in hand, a turn in column 4 giving 7 places 3 and leaves 7 in
        // hand.
        if (j.decisions[i].type != DECISION_PLACEMENT)
            en_main = d.donnee;
    }
    return en_main;
}

int derniere_colonne_machine(const Jeu& j)
{
    // The machine's opening gift has colonne -1, so -1 is also the answer while that is its only
    // turn.
    for (int i = j.nb_decisions - 1; i >= 0; --i)
        if (j.decisions[i].type == DECISION_MACHINE)
            return j.decisions[i].coup.colonne;
    return -1;
}

int couleur_humain(const Jeu& j)
{
    // Holds because the two colours are 0 and 1.
    return 1 - j.p->camp_machine;
}

namespace {

struct Chaines {
    int humain;
    int machine;
};

Chaines chaines_finales(const Jeu& j)
{
    const Couleurs c = masques_couleurs(j.p->plateau);
    const int blancs = plus_grande_chaine(c.blancs).taille;
    const int noirs = plus_grande_chaine(c.noirs).taille;
    return couleur_humain(j) == BLANC ? Chaines{blancs, noirs} : Chaines{noirs, blancs};
}

}  // namespace

int score_final_humain(const Jeu& j)
{
    const Chaines c = chaines_finales(j);
    return c.humain - c.machine;
}

std::string phrase_resultat(const Jeu& j)
{
    if (j.p->etat != ETAT_FIN)
        return "";
    const Chaines c = chaines_finales(j);
    std::string texte = c.humain > c.machine ? "Vous avez gagné " : c.machine > c.humain ? "La machine a gagné " : "Partie nulle (";
    texte += std::to_string(std::max(c.humain, c.machine));
    texte += " à ";
    texte += std::to_string(std::min(c.humain, c.machine));
    // Only the draw's wording opened a parenthesis.
    if (c.humain == c.machine)
        texte += ')';
    return texte;
}

std::string texte_tour(const Coup& tour)
{
    std::string texte;
    if (tour.colonne >= 0) {
        texte += std::to_string(tour.colonne + 1);
        if (tour.retournee)
            texte += 'R';
    }
    if (tour.donnee >= 0) {
        texte += '>';
        texte += std::to_string(tour.donnee);
    }
    return texte;
}
