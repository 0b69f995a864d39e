// The browser's access to the game: one game of the game layer (engine/jeu), and the reads the
// page needs to draw. The page only draws and asks: every rule is asked here, and the turn is
// run by the engine's driver (zdv_conduire), which tells the page each step. The machine's turn
// in its three steps stays callable for the node tests that play it step by step.
//
// Actions return 0 or a REFUS_* code of engine/partie (negative); a refused action changes
// nothing. Pieces and columns are numbered from 0, colours are BLANC (0) and NOIR (1).
#include "analyse.h"
#include "conduite.h"
#include "conseil.h"
#include "coups.h"
#include "jeu_phrases.h"
#include "jeu_texte.h"
#include "problemes.h"
#include "chaines.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <string>

namespace {

Jeu* j = nullptr;
std::string texte;              // the texts handed to the page live until the next read
unsigned char cellules_chaine[NB_CASES];  // the cells of the chain read last
char plateau_lu[NB_CASES + 1];
unsigned char reserve_lue[NB_PIECES];
int nombres[4 + 10 * MAX_TOURS_REVUS];  // the numbers of the latest hint, value or review

// A long solve's progress, handed to the page's side (the engine's thread posts it on).
void signaler_progres(void*, int fait, int total)
{
    EM_ASM({ if (Module.progres) Module.progres($0, $1); }, fait, total);
}

// The cells of the largest chain of `couleur` on a board, 1 for each cell in it.
const unsigned char* cellules_de_chaine(const char* plateau, int couleur)
{
    const Masque masque = plus_grande_chaine(plateau, couleur == NOIR ? 'N' : 'B').masque;
    for (int i = 0; i < NB_CASES; ++i)
        cellules_chaine[i] = (masque >> i) & 1;
    return cellules_chaine;
}

// What the driver tells as the game goes, handed to the page's side, which posts each piece of
// news on to the page with the game as it stands then: the machine thinking, the column it will
// play, a turn of the machine played, a person to decide, the end.
void dire(const char* quoi, int a, int b)
{
    EM_ASM({ if (Module.evenement) Module.evenement(UTF8ToString($0), $1, $2); }, quoi, a, b);
}
const Ecran ecran{
    nullptr,
    [](void*) { dire("reflexion", -1, -1); },
    [](void*, int colonne) { dire("clignoter", colonne, -1); },
    [](void*, int camp, const Coup& coup) { dire("coupJoue", camp, coup.colonne); },
    [](void*, int camp, int quoi) { dire("aJouer", camp, quoi); },
    [](void*) { dire("fin", -1, -1); },
};

void ecrire_coup(int* n, const Coup& m)
{
    n[0] = m.colonne;
    n[1] = m.retournee;
    n[2] = m.donnee;
}

// A turn as the problems' answers go out: the colour that plays it, the piece it places (-1: a
// gift alone), column, reversed, piece given.
void ecrire_tour(int* n, int camp, const Coup& m)
{
    n[0] = camp;
    n[1] = m.colonne >= 0 ? m.piece : -1;
    ecrire_coup(n + 2, m);
}

// One target of the analysis's marks: whether the choice is open, and its value.
void ecrire_cible(int* n, int valeur)
{
    n[0] = valeur != INFINI;
    n[1] = valeur != INFINI ? valeur : 0;
}

Analyse analyse_lue;  // the latest analysis, out of the stack: it holds every decision

}  // namespace

extern "C" {

// Builds the game record; returns 0. Must come first; a second call does nothing.
EMSCRIPTEN_KEEPALIVE int zdv_initialiser()
{
    if (j == nullptr) {
        j = creer_jeu();
        j->machine.progres = signaler_progres;
    }
    return 0;
}

// A new game, on the same record: `premier` 0, the human begins and chooses a piece to give;
// 1, the machine begins: the page then runs the machine's turn (zdv_conduire).
EMSCRIPTEN_KEEPALIVE int zdv_nouvelle_partie(int premier)
{
    nouvelle_partie_jeu(*j, premier ? 1 : 0);
    return 0;
}

// A new game between the seats given (SIEGE_*: a person here, the machine, a person elsewhere),
// white giving first; 0 or a REFUS code.
EMSCRIPTEN_KEEPALIVE int zdv_nouvelle_partie_sieges(int siege_blanc, int siege_noir)
{
    return nouvelle_partie_sieges(*j, siege_blanc, siege_noir);
}

// Who sits where in a game between two people taken up from its line (a game online: this
// side "here", the other "elsewhere"); the game itself unchanged. REFUS_ETAT for a game
// against the machine, or a machine asked for.
EMSCRIPTEN_KEEPALIVE int zdv_asseoir(int siege_blanc, int siege_noir)
{
    if (!deux_personnes(*j) || siege_blanc == SIEGE_MACHINE || siege_noir == SIEGE_MACHINE)
        return REFUS_ETAT;
    j->sieges[BLANC] = siege_blanc;
    j->sieges[NOIR] = siege_noir;
    return REFUS_AUCUN;
}
EMSCRIPTEN_KEEPALIVE int zdv_siege(int camp) { return camp == BLANC || camp == NOIR ? j->sieges[camp] : -1; }
EMSCRIPTEN_KEEPALIVE int zdv_deux_personnes() { return deux_personnes(*j); }

// Who decides next: [colour (-1 at the end), A_DONNER / A_PLACER / A_FINI, the piece to place].
EMSCRIPTEN_KEEPALIVE const int* zdv_attente()
{
    const Attente a = attente(*j);
    nombres[0] = a.camp;
    nombres[1] = a.quoi;
    nombres[2] = a.piece;
    return nombres;
}

// A person's decision for the colour `camp`: a gift, a placement; 0 or a REFUS code.
EMSCRIPTEN_KEEPALIVE int zdv_donner(int camp, int piece) { return donner_jeu(*j, camp, piece); }
EMSCRIPTEN_KEEPALIVE int zdv_placer_camp(int camp, int colonne, int retournee)
{
    return placer_camp_jeu(*j, camp, colonne, retournee);
}

// The game's latest decision in words between two people ("Les noirs placent la pièce 3 en
// colonne 5"), "" when none.
EMSCRIPTEN_KEEPALIVE const char* zdv_derniere_decision()
{
    texte = deux_personnes(*j) && j->nb_decisions > 0 ? phrase_decision(*j, j->nb_decisions - 1) : "";
    return texte.c_str();
}

// Chooses the piece to give (the lowest one is chosen on entering the giving state).
EMSCRIPTEN_KEEPALIVE int zdv_choisir_piece(int piece) { return choisir_piece(*j, piece); }

// The machine's depth at "fort", as in the window and the console.
EMSCRIPTEN_KEEPALIVE int zdv_profondeur_machine() { return PROFONDEUR_MACHINE; }

// Runs the game on from where it stands (engine/conduite): the machine's turns, told to the page
// step by step, "fort" searching `profondeur` plies (1..10); when the machine begins it gives
// `premier_don` (-1: its choice). Returns when a person is to decide, or at the end: 0, or
// REFUS_PIECE, nothing started, when `premier_don` names no piece.
EMSCRIPTEN_KEEPALIVE int zdv_conduire(int profondeur, int premier_don)
{
    j->machine.profondeur = std::clamp(profondeur, 1, PROFONDEUR_MAX);
    return conduire(*j, ecran, premier_don);
}

// The human places the piece received into `colonne` (0..9), reversed when `retournee` is
// non-zero; the state entered is then read with zdv_etat.
EMSCRIPTEN_KEEPALIVE int zdv_placer(int colonne, int retournee) { return placer_jeu(*j, colonne, retournee); }

// Back to the start of the human's previous turn, and forward again.
EMSCRIPTEN_KEEPALIVE int zdv_annuler() { return annuler(*j); }
EMSCRIPTEN_KEEPALIVE int zdv_refaire() { return refaire(*j); }
EMSCRIPTEN_KEEPALIVE int zdv_peut_annuler() { return peut_annuler(*j); }
EMSCRIPTEN_KEEPALIVE int zdv_peut_refaire() { return peut_refaire(*j); }

// The machine's level, 0 ("Facile") to 4 ("Parfait"), and its names.
EMSCRIPTEN_KEEPALIVE int zdv_niveau() { return j->machine.niveau; }
EMSCRIPTEN_KEEPALIVE int zdv_choisir_niveau(int niveau)
{
    if (niveau < 0 || niveau >= NB_NIVEAUX)
        return REFUS_ETAT;
    j->machine.niveau = niveau;
    return REFUS_AUCUN;
}
EMSCRIPTEN_KEEPALIVE const char* zdv_nom_niveau(int niveau)
{
    return niveau >= 0 && niveau < NB_NIVEAUX ? NOMS_NIVEAUX[niveau] : "";
}

// The exact value of the game for the human now: [refusal, value].
EMSCRIPTEN_KEEPALIVE const int* zdv_valeur()
{
    nombres[0] = valeur_pour_humain(*j, nombres[1]);
    return nombres;
}

// The solver's advice to the human: [refusal, value, column, reversed, piece to give] (column
// -1 for a gift alone, piece -1 when none is left).
EMSCRIPTEN_KEEPALIVE const int* zdv_conseil()
{
    Solution s{};
    nombres[0] = conseil(*j, s);
    nombres[1] = s.valeur;
    ecrire_coup(nombres + 2, s.coup);
    return nombres;
}

// The human's turns judged: [number of turns, the turning one (-1: none)], then for each turn
// ten numbers: its first decision, the piece placed (-1: a gift alone), column, reversed,
// piece given, value before, value after, and the solver's column, reversed, piece given.
EMSCRIPTEN_KEEPALIVE const int* zdv_revoir()
{
    Revue r;
    revoir(*j, r);
    nombres[0] = r.nb_tours;
    nombres[1] = r.tournant;
    for (int k = 0; k < r.nb_tours; ++k) {
        int* n = nombres + 4 + 10 * k;
        const Jugement& t = r.tours[k];
        n[0] = t.decision;
        n[1] = t.tour.piece;
        ecrire_coup(n + 2, t.tour);
        n[5] = t.avant;
        n[6] = t.apres;
        ecrire_coup(n + 7, t.meilleur);
    }
    return nombres;
}

// The game as one line, and a line read back into the game ("" when done, else why not: the
// game is then unchanged).
EMSCRIPTEN_KEEPALIVE const char* zdv_texte_partie()
{
    texte = texte_partie(*j);
    return texte.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* zdv_charger_partie(const char* ligne)
{
    texte = charger_partie(*j, ligne);
    return texte.c_str();
}

// The game's decisions so far, and the board after the first `n` of them (for a review that
// steps through the game), 40 characters.
EMSCRIPTEN_KEEPALIVE int zdv_nb_decisions() { return j->nb_decisions; }
EMSCRIPTEN_KEEPALIVE const char* zdv_plateau_apres(int n)
{
    plateau_apres(*j, n, plateau_lu);
    plateau_lu[NB_CASES] = '\0';
    return plateau_lu;
}
// The pool after the first `n` decisions: 1 for each of the ten pieces not yet placed.
EMSCRIPTEN_KEEPALIVE const unsigned char* zdv_reserve_apres(int n)
{
    std::int32_t disponible[NB_PIECES];
    plateau_apres(*j, n, plateau_lu, disponible);
    for (int q = 0; q < NB_PIECES; ++q)
        reserve_lue[q] = disponible[q] != 0;
    return reserve_lue;
}
// The column of the machine's latest placement, -1 when its latest turn placed nothing.
EMSCRIPTEN_KEEPALIVE int zdv_derniere_colonne_machine() { return derniere_colonne_machine(*j); }

EMSCRIPTEN_KEEPALIVE int zdv_etat() { return j->p->etat; }
EMSCRIPTEN_KEEPALIVE int zdv_piece_choisie() { return j->p->piece_choisie; }
EMSCRIPTEN_KEEPALIVE int zdv_piece_a_placer() { return j->p->piece_a_placer; }
// 1 while the piece is in the pool.
EMSCRIPTEN_KEEPALIVE int zdv_disponible(int piece) { return piece >= 0 && piece < NB_PIECES && j->p->disponible[piece]; }
// The piece's pattern, bottom cell first as written: "B" and "N".
EMSCRIPTEN_KEEPALIVE const char* zdv_motif(int piece) { return piece >= 0 && piece < NB_PIECES ? motifs[piece] : ""; }
// Cell 4c + r (column c, row r from the bottom): '.', 'B' or 'N' as a character code.
EMSCRIPTEN_KEEPALIVE int zdv_case(int cellule) { return cellule >= 0 && cellule < NB_CASES ? j->p->plateau[cellule] : 0; }
// The largest chain of `couleur`, measured once: 1 for each of the 40 cells in it, 0 for the
// others (its size is how many are 1).
EMSCRIPTEN_KEEPALIVE const unsigned char* zdv_chaine(int couleur) { return cellules_de_chaine(j->p->plateau, couleur); }
// The same on the board after the game's first `n` decisions (a review's position).
EMSCRIPTEN_KEEPALIVE const unsigned char* zdv_chaine_apres(int n, int couleur)
{
    char plateau[NB_CASES];
    plateau_apres(*j, n, plateau);
    return cellules_de_chaine(plateau, couleur);
}
// The sentence that tells the human what to do (`fleches` 0: for a layout without the arrows
// under the board); between two people, whose turn it is and what to do, then the result by colour.
EMSCRIPTEN_KEEPALIVE const char* zdv_phrase(int fleches)
{
    if (!deux_personnes(*j))
        texte = phrase_etat(*j->p, fleches != 0);
    else
        texte = j->p->etat == ETAT_FIN ? phrase_resultat(*j) : phrase_attente(*j);
    return texte.c_str();
}
// The machine's line after its latest move ("" before it has placed a piece this game).
EMSCRIPTEN_KEEPALIVE const char* zdv_reflexion() { return j->reflexion.c_str(); }
// The result sentence once the board is full, else "".
EMSCRIPTEN_KEEPALIVE const char* zdv_resultat() { return j->p->etat == ETAT_FIN && j->p->resultat ? j->p->resultat : ""; }
// The machine's colour: BLANC when it began.
EMSCRIPTEN_KEEPALIVE int zdv_camp_machine() { return j->p->camp_machine; }
// Once the board is full, the human's largest chain minus the machine's, and the result told
// from his side ("Vous avez gagné 7 à 4"; "" before the end).
EMSCRIPTEN_KEEPALIVE int zdv_score_final_humain() { return score_final_humain(*j); }
EMSCRIPTEN_KEEPALIVE const char* zdv_phrase_resultat()
{
    texte = phrase_resultat(*j);
    return texte.c_str();
}
// An exact value in words: "gagnant de 3", "nul", "perdant de 2".
EMSCRIPTEN_KEEPALIVE const char* zdv_verdict(int valeur)
{
    texte = verdict(valeur);
    return texte.c_str();
}

// The exact value of each choice of the side to play after the game's first `n` decisions (a
// review's position; n past the game's end: the game now), as a board marks them: [refusal,
// colour to play, piece in hand (-1: that side gives)], then the twenty targets of Marques, two
// numbers each (1 when the choice is open, its value for that side). REFUS_ETAT on a full board.
EMSCRIPTEN_KEEPALIVE const int* zdv_analyser_apres(int n)
{
    char plateau[NB_CASES];
    const int piece = plateau_apres(*j, std::clamp(n, 0, j->nb_decisions), plateau);
    std::fill(nombres, nombres + 3 + 4 * NB_COLONNES, 0);
    if (std::find(plateau, plateau + NB_CASES, CASE_VIDE) == plateau + NB_CASES) {
        nombres[0] = REFUS_ETAT;
        return nombres;
    }
    Marques m;
    marquer_position(solveur_du_jeu(*j), plateau, piece, m, signaler_progres);
    nombres[0] = REFUS_AUCUN;
    nombres[1] = m.camp;
    nombres[2] = m.piece;
    for (int k = 0; k < 2 * NB_COLONNES; ++k)
        ecrire_cible(nombres + 3 + 2 * k, m.valeurs[k]);
    return nombres;
}

// The problem of a date (the same for everyone that day), -1 when the date is not one.
EMSCRIPTEN_KEEPALIVE int zdv_probleme_du_jour(int annee, int mois, int jour) { return numero_du_jour(annee, mois, jour); }

// Problem `numero` set up on the record, as a game between two people here, the side to play
// to decide; returns the number of decisions it took, from which the answer counts (REFUS_ETAT
// for no problem).
EMSCRIPTEN_KEEPALIVE int zdv_poser_probleme(int numero)
{
    if (numero < 0 || numero >= NB_PROBLEMES)
        return REFUS_ETAT;
    return poser_probleme(*j, probleme_numero(numero));
}

// The goal of problem `numero`, "Les blancs jouent et gagnent" ("" for no problem): a solve.
EMSCRIPTEN_KEEPALIVE const char* zdv_enonce_probleme(int numero)
{
    texte.clear();
    if (numero < 0 || numero >= NB_PROBLEMES)
        return texte.c_str();
    const Probleme p = probleme_numero(numero);
    analyser_position(solveur_du_jeu(*j), p.plateau, p.piece, analyse_lue, signaler_progres);
    texte = enonce(p, analyse_lue.coups[0].valeur);
    return texte.c_str();
}

// The answer played on the record since decision `debut` judged: [whole (0: a placement whose
// gift is to come; nothing else follows), solved, the answer (a turn, five numbers: ecrire_tour)
// and its value for the side that answered, the solution and its value, the best value of every
// other decision, the number of turns of best play after the solution], then those turns. A solve.
EMSCRIPTEN_KEEPALIVE const int* zdv_juger_probleme(int debut)
{
    Coup reponse{};
    nombres[0] = debut >= 0 && reponse_du_probleme(*j, debut, reponse);
    if (!nombres[0])
        return nombres;
    char plateau[NB_CASES];
    const int piece = plateau_apres(*j, debut, plateau);
    Solveur& s = solveur_du_jeu(*j);
    analyser_position(s, plateau, piece, analyse_lue, signaler_progres);
    const Analyse& a = analyse_lue;
    const int valeur = valeur_de_la_reponse(a, reponse);
    nombres[1] = reponse_juste(a, valeur);
    ecrire_tour(nombres + 2, a.camp, reponse);
    nombres[7] = valeur;
    ecrire_tour(nombres + 8, a.camp, a.coups[0].coup);
    nombres[13] = a.coups[0].valeur;
    nombres[14] = a.coups[1].valeur;
    Coup suite[NB_PIECES];
    nombres[15] = suite_de_la_solution(s, plateau, a.coups[0].coup, suite);
    for (int k = 0; k < nombres[15]; ++k)
        ecrire_tour(nombres + 16 + 5 * k, camp_de_la_suite(a.camp, k), suite[k]);
    return nombres;
}

// The whole record as bytes, for tests that check that a refused call changes nothing.
EMSCRIPTEN_KEEPALIVE const void* zdv_record() { return j->p; }
EMSCRIPTEN_KEEPALIVE int zdv_taille_record() { return sizeof(TPirlette); }

}  // extern "C"
