// The game record: one game of Zerodovez and every work area of the machine player.
#pragma once

#include "pieces.h"

#include <cstdint>

// Turn states, kept in `etat`.
inline constexpr std::int32_t ETAT_ACCUEIL = 0;    // no game under way
inline constexpr std::int32_t ETAT_DONNER = 1;     // the human chooses the piece to give
inline constexpr std::int32_t ETAT_PLACER = 2;     // the human places the piece received
inline constexpr std::int32_t ETAT_REFLEXION = 3;  // the machine's turn is running
inline constexpr std::int32_t ETAT_FIN = 4;        // the board is full

inline constexpr int NB_PLIS = 12;         // per-ply work areas; the root of a search is ply 1
inline constexpr int MAX_COUPS_PLI = 210;  // a list never exceeds 180 moves
inline constexpr int EN_MAIN = 10;         // key slot of the piece held in hand

// A move: place `piece` into `colonne` (-1: nothing placed), then give `donnee` (-1: none).
// A line of moves ends at the first Coup whose `piece` is negative.
struct Coup {
    std::int32_t piece;
    std::int32_t colonne;
    std::int32_t retournee;  // 0 as written, non-zero reversed
    std::int32_t donnee;
    std::int32_t note;       // listed at -INFINI, then ordering score, then search score
};

// One slot of the transposition table.
struct Entree {
    std::uint16_t cle16;
    std::uint32_t cle32;
    std::int32_t horizon;
    std::int32_t note;
    std::uint8_t borne;  // 0 empty, else BORNE_EXACTE, BORNE_SUP or BORNE_INF
    Coup coup;
    std::uint8_t camp;
};

struct TPirlette {
    char plateau[NB_CASES];              // "." empty, "B" or "N"; cell 4c+r = column c, row r
    std::int32_t disponible[NB_PIECES];  // 1 until the piece is placed
    std::int32_t etat;
    std::int32_t piece_choisie;   // the piece the human selected to give; -1 none
    std::int32_t piece_a_placer;  // the piece the machine gave the human; -1 none
    std::int32_t retournee;       // the human's orientation for piece_a_placer
    const char* resultat;         // result sentence chosen by partie_finie

    Coup coups[NB_PLIS][MAX_COUPS_PLI];
    std::int32_t nb_coups[NB_PLIS];
    Coup variante[NB_PLIS][NB_PLIS];  // triangular table: the line of ply p from [p][p]
    std::int32_t nb_coups_racine;
    Coup tueurs[NB_PLIS][2];
    Coup variante_prec[NB_PLIS];
    std::int32_t historique[NB_PIECES][NB_COLONNES][NB_PIECES + 1];

    std::int32_t camp_machine;  // BLANC or NOIR
    std::int32_t cumuls[2];     // cells of each colour added by jouer_coup and not yet taken back
    std::int32_t prof_atteinte;
    std::int32_t coups_joues;   // machine turns and human placements of this game

    std::uint16_t cles16[NB_PIECES][NB_COLONNES + 1][2];
    std::uint32_t cles32[NB_PIECES][NB_COLONNES + 1][2];
    std::uint32_t cle32;
    std::uint16_t cle16;
    Entree* table_hachage;
    Coup* coup_table;  // move of the entry found by the latest probe, or null

    std::uint64_t noeuds;  // nodes searched since the record was built, leaves included (statistics)
};

// Empties the 40 cells and both cumuls.
void vider_plateau(TPirlette& p);

// Full pool, empty board, ETAT_ACCUEIL, no turn played, no piece chosen.
void reinitialiser(TPirlette& p);

// premier: 0 the human begins, 1 the machine begins; whoever begins plays white.
void nouvelle_partie(TPirlette& p, int premier);

// 1 when the board is full, with `resultat` set to the result sentence; 0 otherwise.
int partie_finie(TPirlette& p);

// The lowest-numbered piece not yet placed; -1 when the pool is empty.
int premiere_piece_disponible(const TPirlette& p);
