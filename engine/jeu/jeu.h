// A game as the front ends play it: the record, who began, the machine, and the history of
// the game's decisions, with the turn stated once: a new game, the human's gift, the machine's
// turn in its steps, the human's placement, undo and redo. Every front end is a thin adapter
// over these functions, so that none sequences the turn on its own.
#pragma once

#include "niveaux.h"
#include "partie.h"

#include <string>

// Who sits at each colour: a person at this device, the machine (at the game's level), or a
// person elsewhere whose decisions arrive from outside (a game server).
inline constexpr int SIEGE_ICI = 0;
inline constexpr int SIEGE_MACHINE = 1;
inline constexpr int SIEGE_DISTANT = 2;

// What was decided, in the order played.
inline constexpr int DECISION_DON = 0;        // a person gives coup.donnee
inline constexpr int DECISION_PLACEMENT = 1;  // a person places at coup.colonne, coup.retournee
inline constexpr int DECISION_MACHINE = 2;    // a whole turn of the machine: coup as it chose it

struct Decision {
    int type;
    Coup coup;
};

// Against the machine: ten placements, the gifts of one side and the turns of the other, 16 at
// most; between two people: ten gifts and ten placements.
inline constexpr int MAX_DECISIONS = 24;

// How a game between two people ends when the table, not the board, decides it: the side
// `perdant` lets its clock run out, resigns, or forfeits (gone, or idle, past what the table
// allows). FIN_PLATEAU: the board decides, once full.
inline constexpr int FIN_PLATEAU = 0;
inline constexpr int FIN_TEMPS = 1;
inline constexpr int FIN_ABANDON = 2;
inline constexpr int FIN_FORFAIT = 3;
struct Issue {
    int raison = FIN_PLATEAU;
    int perdant = -1;
};

struct Jeu {
    TPirlette* p = nullptr;
    Machine machine;
    int premier = 0;  // 0 the human began (white), 1 the machine
    int sieges[2] = {SIEGE_ICI, SIEGE_MACHINE};  // by colour, BLANC then NOIR; white gives first
    Decision decisions[MAX_DECISIONS];
    int nb_decisions = 0;  // played
    int nb_connues = 0;    // played, then undone ones that redo plays again
    int tour = 0;          // the machine's turn under way; a new game or turn changes it
    bool coup_pret = false;  // the move of that turn has been chosen, not yet played
    Coup coup_machine{};
    std::string reflexion;  // the machine's line after its latest placement ("" before)
    Issue issue;            // the game ended before its board was full
};

// A game record, with the solver built when "parfait", a hint or a review first needs it.
Jeu* creer_jeu();
// A game to referee two people with (a game server): its record has no search table and it
// never builds the solver; only games between people are played on it.
Jeu* creer_jeu_arbitre();
void detruire_jeu(Jeu* j);
// The exact solver of this game, built at its first use.
Solveur& solveur_du_jeu(Jeu& j);

// A new game: `premier` 0, the human begins and chooses a piece to give; 1, the machine
// begins: its turn comes next (commencer_tour_machine). A machine's turn under way is dropped.
void nouvelle_partie_jeu(Jeu& j, int premier);

// A new game between the seats given (SIEGE_*), white beginning; at most one machine: a person
// against the machine is nouvelle_partie_jeu's game, two people give and place in turn, each
// gift and each placement one decision. REFUS_ETAT for two machines, nothing changing.
int nouvelle_partie_sieges(Jeu& j, int siege_blanc, int siege_noir);
// A game between two people, here or elsewhere: no machine seat.
bool deux_personnes(const Jeu& j);

// Who decides next, and what: the side to play, A_DONNER or A_PLACER (the piece in its hand in
// `piece`); during the machine's turn, its colour and its part (A_DONNER when it begins). At the
// end, or before any game: camp -1, A_FINI.
inline constexpr int A_DONNER = 0;
inline constexpr int A_PLACER = 1;
inline constexpr int A_FINI = 2;
struct Attente {
    int camp;
    int quoi;
    int piece;
};
Attente attente(const Jeu& j);
// The colour that made decision i: the side that places a piece gives the next one.
int camp_de_la_decision(const Jeu& j, int i);

// A person's decision, for the colour `camp`: 0, or why it is refused (REFUS_CAMP when it is
// not that side's turn or its seat is the machine's, REFUS_ETAT when it is not that kind of
// decision now, REFUS_PIECE, REFUS_COLONNE, REFUS_COLONNE_PLEINE), nothing changing then.
// Against the machine a gift starts its turn (commencer_tour_machine), which conduire plays.
int donner_jeu(Jeu& j, int camp, int piece);
int placer_camp_jeu(Jeu& j, int camp, int colonne, int retournee);

// A game between two people ended by the table (FIN_TEMPS, FIN_ABANDON, FIN_FORFAIT), `perdant`
// losing it: nothing can be decided, taken back or played again after. 0, or REFUS_ETAT when the
// game is over already or is against the machine, or when the side losing on time is not the
// side to play; REFUS_CAMP when `perdant` names no colour; nothing changes then.
int finir_partie(Jeu& j, int raison, int perdant);

// The human chooses the piece to give (not yet a decision: giving is starting the machine's turn).
int choisir_piece(Jeu& j, int piece);

// The machine's turn in three steps, so that a front end can show the thinking state and the
// move between them. 1. Gives it the chosen piece (or nothing when it begins) and enters the
// thinking state; returns the turn's number (positive), or REFUS_ETAT.
int commencer_tour_machine(Jeu& j);
// 2. The search, at the machine's level: the move chosen is then coup_machine (colonne -1 when
// it only gives). 0, or REFUS_ETAT when `tour` is not the turn under way (a new game came
// meanwhile) or its move is already chosen. `premier_don`: the piece it gives when it begins
// (-1: its choice).
int chercher_coup_jeu(Jeu& j, int tour, int premier_don = -1, std::FILE* trace = nullptr);
// 3. Plays the move chosen and hands the human the piece given; returns the state entered, or
// REFUS_ETAT when `tour` is not the turn under way or no move is chosen.
int jouer_coup_machine(Jeu& j, int tour);

// The human places the piece received into `colonne` (0..9), reversed when `retournee` is
// non-zero; 0 or a REFUS code, a refused placement changing nothing.
int placer_jeu(Jeu& j, int colonne, int retournee);

// The classic window's placement, its quirk kept: a click on a full column takes the piece to
// place out of the pool (it is then never placed, and no decision is recorded); otherwise
// placer_jeu.
int placer_jeu_fenetre(Jeu& j, int colonne, int retournee);
// The classic window's hidden test button and published state change: the record enters turn
// state `etat` as entrer_etat does, outside the history; a machine's turn under way ends when
// the state changes.
void forcer_etat(Jeu& j, int etat);

// Back to the human's previous decision point (the start of his turn: a placement and its
// gift, or the first gift alone), and forward again, the machine's replies as they were.
// Between two people, one decision back or forward.
// 0, or REFUS_ETAT when there is nothing to undo or redo or the machine's turn is under way.
int annuler(Jeu& j);
int refaire(Jeu& j);
bool peut_annuler(const Jeu& j);
// Whether decision i begins a turn of the human: his placements, and his first gift when he began.
bool debut_de_tour_humain(const Jeu& j, int i);
bool peut_refaire(const Jeu& j);

// The game played again from its start up to its n-th decision, the redo list kept. With
// `rechercher` the machine searches again before each of its placements, as it did when they
// were played, so that its table holds what it held then and it goes on as it would have.
void rejouer(Jeu& j, int n, bool rechercher = false);

// The machine's turn under way whose move is still to be chosen (a game loaded just after the
// human's gift stops there), or REFUS_ETAT.
int tour_en_attente(const Jeu& j);

// The board after the game's first `n` decisions, into `plateau` (40 cells), and when asked the
// pool then (1 for each piece not yet placed); returns the piece then in the hand of the side to
// place (-1: none).
int plateau_apres(const Jeu& j, int n, char* plateau, std::int32_t* disponible = nullptr);
// The column of the machine's latest placement; -1 when it has placed nothing this game.
int derniere_colonne_machine(const Jeu& j);

// The human's colour, and the final score from his side once the board is full (his largest
// chain minus the machine's).
int couleur_humain(const Jeu& j);
int score_final_humain(const Jeu& j);
// The colour seated here when the other is far away (a game online), else -1.
int couleur_face_a_distance(const Jeu& j);
// The result told from the human's side once the board is full: "Vous avez gagné 7 à 4",
// "La machine a gagné 6 à 5", "Partie nulle (5 à 5)"; online from the side seated here ("Vous
// avez gagné 9 à 7", "Votre adversaire a gagné 9 à 7"); between two people at one device, and
// for the referee, by colour: "Les blancs gagnent 9 à 7"; "" before. A game the table ended says
// why ("Les noirs perdent au temps : les blancs gagnent", "Vous avez abandonné : votre adversaire
// a gagné").
std::string phrase_resultat(const Jeu& j);

// The turns of a game written after a player's habit: column (1..10), "R" when upside down,
// ">" and the piece given. A first gift is ">3", a placement that ends the game (or a turn the
// human has not finished) "5R", a whole turn "5R>4".
std::string texte_tour(const Coup& tour);
