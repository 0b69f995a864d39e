// The ten pieces of the game and how they are written into a column.
#pragma once

#include <cstdint>

inline constexpr int BLANC = 0;  // colour of the "B" cells, who plays first
inline constexpr int NOIR = 1;   // colour of the "N" cells

inline constexpr int NB_PIECES = 10;
inline constexpr int NB_COLONNES = 10;
inline constexpr int HAUTEUR = 4;  // cells in a column, and in a piece
inline constexpr int NB_CASES = NB_COLONNES * HAUTEUR;
inline constexpr char CASE_VIDE = '.';

// Pattern of each piece, bottom cell first when placed as written.
inline constexpr char motifs[NB_PIECES][HAUTEUR + 1] = {
    "BBBB", "BBBN", "BBNN", "BNNN", "NBNB", "BNNB", "NBBN", "BNBB", "NBNN", "NNNN"};

// 1 when the pattern read backwards differs, so the piece has two placements.
inline constexpr unsigned char retournable[NB_PIECES] = {0, 1, 1, 1, 1, 0, 0, 1, 1, 0};

// Number of "B" cells [BLANC] and "N" cells [NOIR] of each piece.
inline constexpr std::int32_t nb_cases_couleur[NB_PIECES][2] = {
    {4, 0}, {3, 1}, {2, 2}, {1, 3}, {2, 2}, {2, 2}, {2, 2}, {3, 1}, {1, 3}, {0, 4}};

// Bottom cell of each column: column c holds cells 4c (row 0) to 4c+3 (row 3).
inline constexpr std::int32_t debut_colonne[NB_COLONNES] = {0, 4, 8, 12, 16, 20, 24, 28, 32, 36};

// The patterns among which the machine draws the first piece it gives (pieces 2 to 8).
inline constexpr char motifs_ouverture[7][HAUTEUR + 1] = {
    "BBNN", "BNNN", "NBNB", "BNNB", "NBBN", "BNBB", "NBNN"};

// Per piece and orientation, the four-bit pattern (bit k for row k) of each colour's cells in
// the column it is placed in.
struct BitsDesMotifs {
    unsigned bits[NB_PIECES][2][2];  // [piece][orientation][colour]
};
inline constexpr BitsDesMotifs bits_des_motifs = [] {
    BitsDesMotifs t{};
    for (int q = 0; q < NB_PIECES; ++q)
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < HAUTEUR; ++k) {
                const char c = motifs[q][r ? HAUTEUR - 1 - k : k];
                t.bits[q][r][c == 'B' ? BLANC : NOIR] |= 1u << k;
            }
    return t;
}();

// Writes the four cells of `colonne`: pattern character k into row k as written,
// into row 3-k when `retournee` is non-zero. Checks nothing, changes nothing else.
void placer_piece(char* plateau, int piece, int retournee, int colonne);

// The piece whose pattern equals the four characters, read forwards or backwards; -1 if none.
int numero_piece(const char* motif);
