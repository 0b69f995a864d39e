// The browser's access to the game: one game of the game layer (engine/jeu), asked through its
// session, and the reads the page needs to draw. The page only draws and asks: every rule is
// asked here, and each decision, new game or game taken up is one call, which applies it and
// runs the game on through the engine's driver, telling the page each step.
//
// Actions return 0 or a REFUS_* code of engine/partie (negative); a refused action changes
// nothing. Pieces and columns are numbered from 0, colours are BLANC (0) and NOIR (1). Answers
// of several fields are JSON texts, which the page reads by their fields' names; every text
// handed to the page lives until the next read.
#include "analyse.h"
#include "conseil.h"
#include "coups.h"
#include "jeu_phrases.h"
#include "jeu_texte.h"
#include "langue.h"
#include "problemes.h"
#include "session.h"
#include "chaines.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace {

Jeu* j = nullptr;
std::string texte;  // the latest text handed to the page

// A long solve's progress, handed to the page's side (the engine's thread posts it on).
void signaler_progres(void*, int fait, int total)
{
    EM_ASM({ if (Module.progres) Module.progres($0, $1); }, fait, total);
}

// What the session tells as the game goes, handed to the page's side, which posts each piece of
// news on to the page with the game as it stands then: a game begun or taken up, the machine
// thinking, the column it will play, a turn of the machine played, a person to decide, the end.
void dire(const char* quoi, int a, int b)
{
    EM_ASM({ if (Module.evenement) Module.evenement(UTF8ToString($0), $1, $2); }, quoi, a, b);
}

// The page's session over the game: all it is told goes to the page's side.
Session session()
{
    Ecran e;
    e.debut = [](void*) { dire("debut", -1, -1); };
    e.reflexion = [](void*) { dire("reflexion", -1, -1); };
    e.clignoter = [](void*, int colonne) { dire("clignoter", colonne, -1); };
    e.coup_joue = [](void*, int camp, const Coup& coup) { dire("coupJoue", camp, coup.colonne); };
    e.a_jouer = [](void*, int camp, int quoi) { dire("aJouer", camp, quoi); };
    e.fin = [](void*) { dire("fin", -1, -1); };
    return Session{j, e};
}

// The answers of several fields, written as JSON into the text handed to the page: each value
// after a comma but the first of its object or list.
void separer()
{
    if (!texte.empty() && texte.back() != '{' && texte.back() != '[' && texte.back() != ':')
        texte += ',';
}

void valeur(int n)
{
    separer();
    texte += std::to_string(n);
}

void valeur(bool b)
{
    separer();
    texte += b ? "true" : "false";
}

void valeur(std::string_view t)
{
    separer();
    texte += '"';
    for (const char c : t) {
        if (c == '"' || c == '\\')
            texte += '\\';
        if (static_cast<unsigned char>(c) >= 0x20) {
            texte += c;  // UTF-8 goes as it is
        } else {
            texte += "\\u00";
            texte += "0123456789abcdef"[c >> 4];
            texte += "0123456789abcdef"[c & 0xF];
        }
    }
    texte += '"';
}

void valeur(const char* t)
{
    valeur(std::string_view(t));
}

void nul()
{
    separer();
    texte += "null";
}

void cle(const char* nom)
{
    valeur(nom);
    texte += ':';
}

template <class T>
void champ(const char* nom, const T& v)
{
    cle(nom);
    valeur(v);
}

// An object or a list of what `contenu` writes.
template <class Contenu>
void entre(char ouvrant, char fermant, Contenu contenu)
{
    separer();
    texte += ouvrant;
    contenu();
    texte += fermant;
}

template <class Contenu>
void objet(Contenu contenu)
{
    entre('{', '}', contenu);
}

template <class Contenu>
void liste(Contenu contenu)
{
    entre('[', ']', contenu);
}

// An answer of several fields, handed to the page.
template <class Contenu>
const char* rendre_objet(Contenu contenu)
{
    texte.clear();
    objet(contenu);
    return texte.c_str();
}

// The text handed to the page.
const char* rendre(std::string t)
{
    texte = std::move(t);
    return texte.c_str();
}

// A move: a gift alone (colonne -1) or a placement and the gift after it (donnee -1: none).
void champs_coup(const Coup& m)
{
    champ("colonne", m.colonne);
    champ("retournee", m.retournee != 0);
    champ("donnee", m.donnee);
}

// An exact value, with its words ("gagnant de 3").
void champs_valeur(int v)
{
    champ("valeur", v);
    champ("verdict", verdict(v));
}

// A turn as the problems' answers go out: the colour that plays it and its name, the piece it
// places (-1: a gift alone), then the move.
void champs_tour(int camp, const Coup& m)
{
    champ("camp", camp);
    champ("nomCamp", nom_du_camp(camp));
    champ("piece", m.colonne >= 0 ? m.piece : -1);
    champs_coup(m);
}

// The largest chain of `couleur` on a board: its size and its cells.
void chaine(const char* plateau, int couleur)
{
    const Chaine c = plus_grande_chaine(plateau, couleur == NOIR ? 'N' : 'B');
    objet([&] {
        champ("taille", c.taille);
        cle("cellules");
        liste([&] {
            for (int i = 0; i < NB_CASES; ++i)
                if ((c.masque >> i) & 1)
                    valeur(i);
        });
    });
}

// One target of the analysis's marks: null when the choice is not open, else its value.
void cible(int v)
{
    if (v == INFINI)
        nul();
    else
        objet([&] { champs_valeur(v); });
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

// A new game, on the same record, run on to a person's decision: `premier` 0, the human begins
// and chooses a piece to give; 1, the machine begins and gives `premier_don` (-1: its choice),
// REFUS_PIECE (nothing started) when it names no piece.
EMSCRIPTEN_KEEPALIVE int zdv_nouvelle_partie(int premier, int premier_don)
{
    return nouvelle_partie(session(), premier ? 1 : 0, premier_don);
}

// A new game between the seats given (SIEGE_*: a person here, the machine, a person elsewhere),
// white giving first; 0 or a REFUS code.
EMSCRIPTEN_KEEPALIVE int zdv_nouvelle_partie_sieges(int siege_blanc, int siege_noir)
{
    return nouvelle_partie_sieges(session(), siege_blanc, siege_noir);
}

EMSCRIPTEN_KEEPALIVE int zdv_siege(int camp) { return camp == BLANC || camp == NOIR ? j->sieges[camp] : -1; }
EMSCRIPTEN_KEEPALIVE int zdv_deux_personnes() { return deux_personnes(*j); }

// Who decides next: {camp (-1 at the end), quoi (A_DONNER, A_PLACER, A_FINI), piece (the piece to place)}.
EMSCRIPTEN_KEEPALIVE const char* zdv_attente()
{
    const Attente a = attente(*j);
    return rendre_objet([&] {
        champ("camp", a.camp);
        champ("quoi", a.quoi);
        champ("piece", a.piece);
    });
}

// A person's decision for the colour `camp`, a gift or a placement, then the game run on (the
// machine's turn after a gift to it); 0 or a REFUS code.
EMSCRIPTEN_KEEPALIVE int zdv_donner(int camp, int piece) { return donner(session(), camp, piece); }
EMSCRIPTEN_KEEPALIVE int zdv_placer_camp(int camp, int colonne, int retournee)
{
    return placer(session(), camp, colonne, retournee);
}

// The game's latest decision in words between two people ("Les noirs placent la pièce 3 en
// colonne 5"), "" when none.
EMSCRIPTEN_KEEPALIVE const char* zdv_derniere_decision()
{
    return rendre(deux_personnes(*j) && j->nb_decisions > 0 ? phrase_decision(*j, j->nb_decisions - 1) : "");
}

// Chooses the piece to give (the lowest one is chosen on entering the giving state).
EMSCRIPTEN_KEEPALIVE int zdv_choisir_piece(int piece) { return choisir_piece(*j, piece); }

// The machine's depth at "fort" (1..10, the console's "profondeur"), from its next search.
EMSCRIPTEN_KEEPALIVE int zdv_choisir_profondeur(int profondeur)
{
    if (profondeur < 1 || profondeur > PROFONDEUR_MAX)
        return REFUS_ETAT;
    j->machine.profondeur = profondeur;
    return REFUS_AUCUN;
}

// Runs the game on from where it stands, nothing decided: the machine's turns, told to the page
// step by step, until a person is to decide, or the end. 0.
EMSCRIPTEN_KEEPALIVE int zdv_conduire() { return continuer(session()); }

// The human places the piece received into `colonne` (0..9), reversed when `retournee` is
// non-zero, whatever his colour; 0 or a REFUS code.
EMSCRIPTEN_KEEPALIVE int zdv_placer(int colonne, int retournee) { return placer_humain(session(), colonne, retournee); }

// Back to the start of the human's previous turn, and forward again.
EMSCRIPTEN_KEEPALIVE int zdv_annuler() { return annuler(session()); }
EMSCRIPTEN_KEEPALIVE int zdv_refaire() { return refaire(session()); }
EMSCRIPTEN_KEEPALIVE int zdv_peut_annuler() { return peut_annuler(*j); }
EMSCRIPTEN_KEEPALIVE int zdv_peut_refaire() { return peut_refaire(*j); }

// How a game between two people ended by the table: {raison (FIN_*: FIN_PLATEAU when it did not),
// perdant (-1: none)}.
EMSCRIPTEN_KEEPALIVE const char* zdv_issue()
{
    return rendre_objet([] {
        champ("raison", j->issue.raison);
        champ("perdant", j->issue.perdant);
    });
}

// The language of every sentence the engine says from now on (results, refusals, verdicts,
// problems, decisions between two people), from a list as navigator.languages or gettext's
// LANGUAGE write it, "en-US:fr" ("-" or "_" before the region alike): the first with a
// catalogue, French when none has. Returns the code chosen ("fr", "en").
EMSCRIPTEN_KEEPALIVE const char* zdv_langue(const char* liste)
{
    std::string l = liste ? liste : "";
    std::replace(l.begin(), l.end(), '-', '_');
    return rendre(choisir_langue(l));
}

// The machine's level, 0 ("Facile") to 4 ("Parfait"), and its names.
EMSCRIPTEN_KEEPALIVE int zdv_niveau() { return j->machine.niveau; }
EMSCRIPTEN_KEEPALIVE int zdv_choisir_niveau(int niveau)
{
    if (niveau < 0 || niveau >= NB_NIVEAUX)
        return REFUS_ETAT;
    j->machine.niveau = niveau;
    return REFUS_AUCUN;
}

// The solver's advice to the human: {refus, valeur, verdict, colonne, retournee, donnee}
// (colonne -1 for a gift alone, donnee -1 when no piece is left).
EMSCRIPTEN_KEEPALIVE const char* zdv_conseil()
{
    Solution s{};
    const int refus = conseil(*j, s);
    return rendre_objet([&] {
        champ("refus", refus);
        champs_valeur(s.valeur);
        champs_coup(s.coup);
    });
}

// The human's turns judged: {tournant (-1: none), tours: [{decision (its first), piece (placed,
// -1: a gift alone), coup, avant, apres, verdictAvant, verdictApres, meilleur (the solver's)}]}.
EMSCRIPTEN_KEEPALIVE const char* zdv_revoir()
{
    Revue r;
    revoir(*j, r);
    return rendre_objet([&] {
        champ("tournant", r.tournant);
        cle("tours");
        liste([&] {
            for (const Jugement& t : std::span(r.tours, r.nb_tours))
                objet([&] {
                    champ("decision", t.decision);
                    champ("piece", t.tour.piece);
                    cle("coup");
                    objet([&] { champs_coup(t.tour); });
                    champ("avant", t.avant);
                    champ("apres", t.apres);
                    cle("meilleur");
                    objet([&] { champs_coup(t.meilleur); });
                    champ("verdictAvant", verdict(t.avant));
                    champ("verdictApres", verdict(t.apres));
                });
        });
    });
}

// The game as one line, and a line read back into the game as it stands ("" when done, else why
// not: the game is then unchanged), nothing run on.
EMSCRIPTEN_KEEPALIVE const char* zdv_texte_partie() { return rendre(texte_partie(*j)); }
EMSCRIPTEN_KEEPALIVE const char* zdv_charger_partie(const char* ligne) { return rendre(charger_partie(*j, ligne)); }

// A game taken up as it was left (the engine's resume rule): its line, the machine's level
// (-1: the line's), the piece chosen to give (-1: none kept) and, when `en_ligne`, the colour
// seated here, the other elsewhere (-1: both); then run on. "" when done, else why not.
EMSCRIPTEN_KEEPALIVE const char* zdv_reprendre(const char* ligne, int niveau, int piece_choisie, int en_ligne, int camp)
{
    return rendre(reprendre(session(), ligne, Reprise{niveau, piece_choisie, en_ligne != 0, camp}));
}

// The game's decisions so far, and what stood after the first `n` of them (for a review that
// steps through the game): {cases (40 characters), disponibles (each piece still in the pool),
// chaines (the largest chain of white, then black: {taille, cellules})}.
EMSCRIPTEN_KEEPALIVE int zdv_nb_decisions() { return j->nb_decisions; }
EMSCRIPTEN_KEEPALIVE const char* zdv_position_apres(int n)
{
    char plateau[NB_CASES];
    std::int32_t disponible[NB_PIECES];
    plateau_apres(*j, n, plateau, disponible);
    return rendre_objet([&] {
        champ("cases", std::string_view(plateau, NB_CASES));
        cle("disponibles");
        liste([&] {
            for (const std::int32_t d : disponible)
                valeur(d != 0);
        });
        cle("chaines");
        liste([&] {
            chaine(plateau, BLANC);
            chaine(plateau, NOIR);
        });
    });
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
// The largest chain of `couleur` now: {taille, cellules}.
EMSCRIPTEN_KEEPALIVE const char* zdv_chaine(int couleur)
{
    texte.clear();
    chaine(j->p->plateau, couleur);
    return texte.c_str();
}
// The sentence that tells the human what to do (`fleches` 0: for a layout without the arrows
// under the board); between two people, whose turn it is and what to do, then the result by colour.
EMSCRIPTEN_KEEPALIVE const char* zdv_phrase(int fleches)
{
    if (!deux_personnes(*j))
        return rendre(phrase_etat(*j->p, fleches != 0));
    return rendre(j->p->etat == ETAT_FIN ? phrase_resultat(*j) : phrase_attente(*j));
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
EMSCRIPTEN_KEEPALIVE const char* zdv_phrase_resultat() { return rendre(phrase_resultat(*j)); }

// The exact value of each choice of the side to play after the game's first `n` decisions (a
// review's position; n past the game's end: the game now), as a board marks them: {refus} alone
// on a full board (REFUS_ETAT); else {refus, camp, nomCamp, piece (in hand, -1: that side
// gives), dons (without a piece in hand: each piece's gift), colonnes (with one: each column's
// [as written, upside down])}, each choice null when it is not open, else {valeur, verdict} for
// that side.
EMSCRIPTEN_KEEPALIVE const char* zdv_analyser_apres(int n)
{
    char plateau[NB_CASES];
    const int piece = plateau_apres(*j, std::clamp(n, 0, j->nb_decisions), plateau);
    if (std::find(plateau, plateau + NB_CASES, CASE_VIDE) == plateau + NB_CASES)
        return rendre_objet([] { champ("refus", REFUS_ETAT); });
    Marques m;
    marquer_position(solveur_du_jeu(*j), plateau, piece, m, signaler_progres);
    return rendre_objet([&] {
        champ("refus", REFUS_AUCUN);
        champ("camp", m.camp);
        champ("nomCamp", nom_du_camp(m.camp));
        champ("piece", m.piece);
        cle("dons");
        liste([&] {
            for (int q = 0; m.piece < 0 && q < NB_PIECES; ++q)
                cible(m.valeurs[q]);
        });
        cle("colonnes");
        liste([&] {
            for (int c = 0; m.piece >= 0 && c < NB_COLONNES; ++c)
                liste([&] {
                    cible(m.valeurs[2 * c]);
                    cible(m.valeurs[2 * c + 1]);
                });
        });
    });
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
    if (numero < 0 || numero >= NB_PROBLEMES)
        return rendre("");
    const Probleme p = probleme_numero(numero);
    analyser_position(solveur_du_jeu(*j), p.plateau, p.piece, analyse_lue, signaler_progres);
    return rendre(enonce(p, analyse_lue.coups[0].valeur));
}

// The answer played on the record since decision `debut` judged: {complet: false} alone while
// it is not whole (a placement whose gift is to come); else {complet, juste, reponse (the turn
// and its value for the side that answered), solution (the same), autre (the best value of
// every other decision), suite (the turns of best play after the solution)}, each turn {camp,
// nomCamp, piece (placed, -1: a gift alone), colonne, retournee, donnee}. A solve.
EMSCRIPTEN_KEEPALIVE const char* zdv_juger_probleme(int debut)
{
    Coup reponse{};
    if (debut < 0 || !reponse_du_probleme(*j, debut, reponse))
        return rendre_objet([] { champ("complet", false); });
    char plateau[NB_CASES];
    const int piece = plateau_apres(*j, debut, plateau);
    Solveur& s = solveur_du_jeu(*j);
    analyser_position(s, plateau, piece, analyse_lue, signaler_progres);
    const Analyse& a = analyse_lue;
    const int valeur_reponse = valeur_de_la_reponse(a, reponse);
    Coup suite[NB_PIECES];
    const int n = suite_de_la_solution(s, plateau, a.coups[0].coup, suite);
    return rendre_objet([&] {
        champ("complet", true);
        champ("juste", reponse_juste(a, valeur_reponse));
        cle("reponse");
        objet([&] {
            champs_tour(a.camp, reponse);
            champs_valeur(valeur_reponse);
        });
        cle("solution");
        objet([&] {
            champs_tour(a.camp, a.coups[0].coup);
            champs_valeur(a.coups[0].valeur);
        });
        cle("autre");
        objet([&] { champs_valeur(a.coups[1].valeur); });
        cle("suite");
        liste([&] {
            for (int k = 0; k < n; ++k)
                objet([&] { champs_tour(camp_de_la_suite(a.camp, k), suite[k]); });
        });
    });
}

// The whole record as bytes, for tests that check that a refused call changes nothing.
EMSCRIPTEN_KEEPALIVE const void* zdv_record() { return j->p; }
EMSCRIPTEN_KEEPALIVE int zdv_taille_record() { return sizeof(TPirlette); }

}  // extern "C"
