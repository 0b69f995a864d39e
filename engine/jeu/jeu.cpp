/*
 * Keeps a game as a list of decisions applied to a record, for a person against the machine or for
 * two people. The seats choose the path: against the machine a gift leads to its turn in three
 * steps, between two people it puts the piece straight into the other side's hand. attente works
 * out who decides what, and donner_jeu, placer_camp_jeu and finir_partie consult it before
 * changing anything. Live play and replay share appliquer_decision, so undo and redo restart the
 * game and replay a prefix of the list. A new game or machine turn changes tour, and stale numbers
 * are refused.
 */
#include "jeu.h"

#include "jeu_phrases.h"
#include "langue.h"
#include "solveur.h"
#include "chaines.h"

#include <algorithm>
#include <cstdlib>

Jeu* creer_jeu()
{
    Jeu* j = new Jeu;
    j->p = creer_pirlette();
    return j;
}

Jeu* creer_jeu_arbitre()
{
    Jeu* j = new Jeu;
    j->p = creer_pirlette_arbitre();
    nouvelle_partie_sieges(*j, SIEGE_DISTANT, SIEGE_DISTANT);
    return j;
}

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
void appliquer_decision(const Jeu& j, const Decision& d)
{
    TPirlette& p = *j.p;
    switch (d.type) {
    case DECISION_DON:
        // Between two people no search separates gift and placement: the piece goes to
        // piece_a_placer at once and the state asks for a column. Against the machine,
        // piece_choisie holds it through the thinking state.
        if (deux_personnes(j)) {
            p.piece_a_placer = d.coup.donnee;
            entrer_etat(p, ETAT_PLACER);
        } else {
            p.piece_choisie = d.coup.donnee;
            entrer_etat(p, ETAT_REFLEXION);
        }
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
    j.decisions[j.nb_decisions] = Decision{type, coup};
    j.nb_connues = ++j.nb_decisions;
    appliquer_decision(j, j.decisions[j.nb_decisions - 1]);
}

// The game as it stood before anything was decided.
void recommencer(Jeu& j)
{
    nouvelle_partie(*j.p, j.premier);
    if (j.premier == 0)
        entrer_etat(*j.p, ETAT_DONNER);
    // Only the count is reset: rejouer still needs the array's contents, and nb_connues is left
    // for the caller to settle.
    j.nb_decisions = 0;
    // Any number held by a caller goes stale, so a move searched for the previous game cannot be
    // played into this one.
    ++j.tour;
    j.coup_pret = false;
    j.reflexion.clear();
    // An ending decided by the table must not outlive its game, or peut_annuler and
    // phrase_resultat would still obey it.
    j.issue = Issue{};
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

namespace {

// Where undo and redo stop: between two people at every decision, else at the human's turns.
bool point_de_reprise(const Jeu& j, int i)
{
    return deux_personnes(j) || debut_de_tour_humain(j, i);
}

}  // namespace

void rejouer(Jeu& j, int n, bool rechercher)
{
    const int connues = j.nb_connues;
    recommencer(j);
    for (; j.nb_decisions < n; ++j.nb_decisions) {
        const Decision& d = j.decisions[j.nb_decisions];
        // Run for what it leaves behind in the record's table; its answer is ignored and the
        // recorded move applied, so the replay cannot drift from the history.
        if (rechercher && d.type == DECISION_MACHINE && d.coup.colonne >= 0 && j.machine.niveau != NIVEAU_PARFAIT)
            chercher_coup_machine(*j.p, j.machine);
        appliquer_decision(j, d);
    }
    j.nb_connues = connues;
}

void nouvelle_partie_jeu(Jeu& j, int premier)
{
    nouvelle_partie_sieges(j, premier ? SIEGE_MACHINE : SIEGE_ICI, premier ? SIEGE_ICI : SIEGE_MACHINE);
}

int nouvelle_partie_sieges(Jeu& j, int siege_blanc, int siege_noir)
{
    if (siege_blanc == SIEGE_MACHINE && siege_noir == SIEGE_MACHINE)
        return REFUS_ETAT;
    j.sieges[BLANC] = siege_blanc;
    j.sieges[NOIR] = siege_noir;
    // This is 0 between two people as well, so recommencer then enters ETAT_DONNER for white's
    // opening gift.
    j.premier = siege_blanc == SIEGE_MACHINE;
    recommencer(j);
    j.nb_connues = 0;
    return REFUS_AUCUN;
}

bool deux_personnes(const Jeu& j)
{
    return j.sieges[BLANC] != SIEGE_MACHINE && j.sieges[NOIR] != SIEGE_MACHINE;
}

// Works from the gifts alone: white makes the first, and each gift hands the turn over. Between
// two people, decisions 0 to 4 belong to white, black, black, white, white. A placement must carry
// donnee -1 to stay out of the count, and i may equal nb_decisions, for the decision still to
// come.
int camp_de_la_decision(const Jeu& j, int i)
{
    int dons = 0;
    for (int k = 0; k < i; ++k)
        dons += j.decisions[k].coup.donnee >= 0;
    return dons % 2 == 0 ? BLANC : NOIR;
}

Attente attente(const Jeu& j)
{
    const TPirlette& p = *j.p;
    // Against the machine the turn state says whose turn it is (a state the window's test
    // button forces included); between two people, the gifts made so far.
    const bool machine = p.etat == ETAT_REFLEXION || (p.etat == ETAT_ACCUEIL && j.premier == 1);
    const int camp = deux_personnes(j) ? camp_de_la_decision(j, j.nb_decisions)
                     : machine         ? p.camp_machine
                                       : couleur_humain(j);
    switch (p.etat) {
    case ETAT_DONNER:
        return Attente{camp, A_DONNER, -1};
    case ETAT_PLACER:
        return Attente{camp, A_PLACER, p.piece_a_placer};
    case ETAT_REFLEXION:
        // A piece in piece_choisie means the machine has received a gift; below 0 it is opening
        // the game and only gives.
        return p.piece_choisie >= 0 ? Attente{camp, A_PLACER, p.piece_choisie} : Attente{camp, A_DONNER, -1};
    case ETAT_ACCUEIL:
        if (j.premier == 1)
            return Attente{camp, A_DONNER, -1};  // the machine begins: its first gift comes next
        [[fallthrough]];
    default:
        return Attente{-1, A_FINI, -1};
    }
}

namespace {

// Whether `camp` is the person to make a decision of kind `quoi` now.
int refus_camp(const Jeu& j, int camp, int quoi)
{
    const Attente a = attente(j);
    if (a.quoi == A_FINI)
        return REFUS_ETAT;
    // The side is judged before the kind of decision: when white must place, black asking to give
    // gets REFUS_CAMP and white asking to give gets REFUS_ETAT.
    if (camp != a.camp || j.sieges[a.camp] == SIEGE_MACHINE)
        return REFUS_CAMP;
    return a.quoi == quoi ? REFUS_AUCUN : REFUS_ETAT;
}

}  // namespace

int donner_jeu(Jeu& j, int camp, int piece)
{
    int refus = refus_camp(j, camp, A_DONNER);
    if (refus == REFUS_AUCUN)
        refus = refus_don(*j.p, piece);
    if (refus != REFUS_AUCUN)
        return refus;
    if (deux_personnes(j)) {
        jouer_decision(j, DECISION_DON, coup_de(-1, 0, piece));
        return REFUS_AUCUN;
    }
    // commencer_tour_machine takes the gift from piece_choisie, so the piece must be set first.
    choisir_piece(j, piece);
    return commencer_tour_machine(j) > 0 ? REFUS_AUCUN : REFUS_ETAT;
}

int placer_camp_jeu(Jeu& j, int camp, int colonne, int retournee)
{
    const int refus = refus_camp(j, camp, A_PLACER);
    return refus != REFUS_AUCUN ? refus : placer_jeu(j, colonne, retournee);
}

int finir_partie(Jeu& j, int raison, int perdant)
{
    if (perdant != BLANC && perdant != NOIR)
        return REFUS_CAMP;
    const Attente a = attente(j);
    const bool raison_connue = raison == FIN_TEMPS || raison == FIN_ABANDON || raison == FIN_FORFAIT;
    // A side can lose on time only while it is to decide; resignation and forfeit are accepted for
    // either side.
    if (!raison_connue || !deux_personnes(j) || a.quoi == A_FINI || (raison == FIN_TEMPS && perdant != a.camp))
        return REFUS_ETAT;
    j.issue = Issue{raison, perdant};
    // Nothing of the game goes on, nor comes back: its decisions are its record.
    j.nb_connues = j.nb_decisions;
    // attente answers A_FINI from here on, which makes refus_camp turn down later gifts and
    // placements.
    entrer_etat(*j.p, ETAT_FIN);
    return REFUS_AUCUN;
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
    // In ETAT_DONNER a person's gift is pending and becomes a decision; otherwise the machine
    // opens, and nothing is recorded until it plays.
    if (p.etat == ETAT_DONNER)
        jouer_decision(j, DECISION_DON, coup_de(-1, 0, p.piece_choisie));
    else
        entrer_etat(p, ETAT_REFLEXION);
    j.coup_pret = false;
    return ++j.tour;
}

int chercher_coup_jeu(Jeu& j, int tour, int premier_don, std::FILE* trace)
{
    // The number rejects a turn overtaken by a new game, and coup_pret a second search within the
    // same turn.
    if (tour != j.tour || j.p->etat != ETAT_REFLEXION || j.coup_pret)
        return REFUS_ETAT;
    if (premier_don < -1 || premier_don >= NB_PIECES)
        return REFUS_PIECE;
    if (j.machine.niveau == NIVEAU_PARFAIT)
        solveur_du_jeu(j);
    j.coup_machine = chercher_coup_machine(*j.p, j.machine, premier_don, trace);
    j.coup_pret = true;
    return REFUS_AUCUN;
}

int jouer_coup_machine(Jeu& j, int tour)
{
    if (tour != j.tour || j.p->etat != ETAT_REFLEXION || !j.coup_pret)
        return REFUS_ETAT;
    // Consumed here: the same number cannot play the move twice.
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

int placer_jeu_fenetre(Jeu& j, int colonne, int retournee)
{
    const int refus = placer_jeu(j, colonne, retournee);
    if (refus == REFUS_COLONNE_PLEINE)
        placer_piece_humain(*j.p, colonne);  // the piece only leaves the pool
    return refus;
}

void forcer_etat(Jeu& j, int etat)
{
    // Entering the same state again keeps the number, so a search under way can still be played.
    if (etat != j.p->etat) {
        ++j.tour;
        j.coup_pret = false;
    }
    entrer_etat(*j.p, etat);
}

bool peut_annuler(const Jeu& j)
{
    // finir_partie closes a game for good; perdant stays -1 as long as the table has not stepped
    // in.
    if (j.p->etat == ETAT_REFLEXION || j.issue.perdant >= 0)
        return false;
    for (int i = j.nb_decisions - 1; i >= 0; --i)
        if (point_de_reprise(j, i))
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
    // Against the machine, after gift, machine, placement, gift, machine, i goes 4, 3, 2 and two
    // decisions are replayed, which puts the piece back in the human's hand. Between two people it
    // stops at once on the latest decision.
    int i = j.nb_decisions - 1;
    while (!point_de_reprise(j, i))
        --i;
    rejouer(j, i);
    return REFUS_AUCUN;
}

int refaire(Jeu& j)
{
    if (!peut_refaire(j))
        return REFUS_ETAT;
    // At least one decision is replayed. In that same game with 2 of 5 played, i goes 3, 4, 5 and
    // stops at nb_connues, the machine's answer included.
    int i = j.nb_decisions + 1;
    while (i < j.nb_connues && !point_de_reprise(j, i))
        ++i;
    rejouer(j, i);
    return REFUS_AUCUN;
}

int tour_en_attente(const Jeu& j)
{
    return j.p->etat == ETAT_REFLEXION && !j.coup_pret ? j.tour : REFUS_ETAT;
}

// Rebuilds the board from the history alone and leaves the record untouched. n may go up to
// nb_connues, since undone decisions stay in the array; the caller provides both output arrays.
int plateau_apres(const Jeu& j, int n, char* plateau, std::int32_t* disponible)
{
    std::fill(plateau, plateau + NB_CASES, CASE_VIDE);
    if (disponible != nullptr)
        std::fill(disponible, disponible + NB_PIECES, 1);
    int en_main = -1;
    for (int i = 0; i < n; ++i) {
        const Coup& d = j.decisions[i].coup;
        // The piece placed is the one an earlier decision gave, so this comes before en_main is
        // updated: with 3 in hand, a machine turn in column 4 giving 7 places 3 and leaves 7.
        if (j.decisions[i].type != DECISION_DON && d.colonne >= 0) {
            placer_piece(plateau, en_main, d.retournee, d.colonne);
            if (disponible != nullptr)
                disponible[en_main] = 0;
        }
        // A placement alone leaves nothing in hand until the gift that follows it.
        en_main = j.decisions[i].type != DECISION_PLACEMENT ? d.donnee : -1;
    }
    return en_main;
}

int derniere_colonne_machine(const Jeu& j)
{
    for (int i = j.nb_decisions - 1; i >= 0; --i)
        if (j.decisions[i].type == DECISION_MACHINE)
            return j.decisions[i].coup.colonne;
    return -1;
}

int couleur_humain(const Jeu& j)
{
    return 1 - j.p->camp_machine;
}

int couleur_face_a_distance(const Jeu& j)
{
    // Two people here, or two distant ones, have no such side and give -1.
    for (int couleur : {BLANC, NOIR})
        if (j.sieges[couleur] == SIEGE_ICI && j.sieges[1 - couleur] == SIEGE_DISTANT)
            return couleur;
    return -1;
}

namespace {

// Against another person, machine holds the opponent's chain.
struct Chaines {
    int humain;
    int machine;
};

Chaines chaines_finales(const Jeu& j, int couleur)
{
    const Couleurs c = masques_couleurs(j.p->plateau);
    const int blancs = plus_grande_chaine(c.blancs).taille;
    const int noirs = plus_grande_chaine(c.noirs).taille;
    return couleur == BLANC ? Chaines{blancs, noirs} : Chaines{noirs, blancs};
}

}  // namespace

int score_final_humain(const Jeu& j)
{
    const Chaines c = chaines_finales(j, couleur_humain(j));
    return c.humain - c.machine;
}

namespace {

// A game the table ended, told by colour, or from the side seated here (`ici`, -1: by colour).
std::string phrase_issue(const Issue& issue, int ici)
{
    const int gagnant = 1 - issue.perdant;
    // Index into the arrays below: resignation, time, then forfeit for the remaining reason.
    const int r = issue.raison == FIN_ABANDON ? 0 : issue.raison == FIN_TEMPS ? 1 : 2;
    if (ici < 0) {
        const char* blancs_perdent[] = {_("Les blancs abandonnent : les noirs gagnent"),
                                        _("Les blancs perdent au temps : les noirs gagnent"),
                                        _("Les blancs perdent par forfait : les noirs gagnent")};
        const char* noirs_perdent[] = {_("Les noirs abandonnent : les blancs gagnent"),
                                       _("Les noirs perdent au temps : les blancs gagnent"),
                                       _("Les noirs perdent par forfait : les blancs gagnent")};
        return issue.perdant == BLANC ? blancs_perdent[r] : noirs_perdent[r];
    }
    const char* gagne[] = {_("Votre adversaire a abandonné : vous avez gagné"),
                           _("Votre adversaire a perdu au temps : vous avez gagné"),
                           _("Votre adversaire a perdu par forfait : vous avez gagné")};
    const char* perdu[] = {_("Vous avez abandonné : votre adversaire a gagné"),
                           _("Vous avez perdu au temps : votre adversaire a gagné"),
                           _("Vous avez perdu par forfait : votre adversaire a gagné")};
    return ici == gagnant ? gagne[r] : perdu[r];
}

}  // namespace

std::string phrase_resultat(const Jeu& j)
{
    if (j.p->etat != ETAT_FIN)
        return "";
    // The table's verdict comes first: the board may not be full, and its chains then decide
    // nothing.
    if (j.issue.perdant >= 0)
        return phrase_issue(j.issue, couleur_face_a_distance(j));
    // Between two people at one device (or for the referee), told from white's side: its chain
    // is `humain`; a player far from the other is told from his own side.
    const bool deux = deux_personnes(j);
    const int ici = couleur_face_a_distance(j);
    const bool par_couleur = deux && ici < 0;
    // Chains are taken from the side being addressed: for black seated here with 9 against a
    // distant 7, humain is 9 and the sentence tells a win.
    const Chaines c = chaines_finales(j, par_couleur ? BLANC : deux ? ici : couleur_humain(j));
    // TRADUCTEURS: %1 is the winner's largest chain, %2 the loser's (both, in a draw).
    const char* modele = c.humain == c.machine ? _("Partie nulle (%1 à %2)")
                         : par_couleur ? (c.humain > c.machine ? _("Les blancs gagnent %1 à %2") : _("Les noirs gagnent %1 à %2"))
                         : c.humain > c.machine ? _("Vous avez gagné %1 à %2")
                         : deux                 ? _("Votre adversaire a gagné %1 à %2")
                                                : _("La machine a gagné %1 à %2");
    return remplir(modele, {std::max(c.humain, c.machine), std::min(c.humain, c.machine)});
}

std::string texte_tour(const Coup& tour)
{
    std::string texte;
    // Columns count from 0 in the record and from 1 in the text: colonne 9 prints 10.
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
