// The book's table of every board with one column full: how its entries are laid out, shared
// by the book that reads it and the bench that writes it (engine/livre/tables/livre_table.cpp, generated).
#pragma once

#include "pieces.h"

#include <bit>
#include <cassert>
#include <cstdint>

// A position of the table: the first gift `premiere` placed in `colonne` (0..9), `retournee`
// (0 or 1), and `piece` (any other) in the hand of the side that gave it.

// Its value, the same for the board's four images: one per first gift, column of the left
// half and piece in hand, four bits each (value + 8), two to a byte.
inline constexpr int NB_VALEURS_LIVRE = NB_PIECES * (NB_COLONNES / 2) * (NB_PIECES - 1);
extern const std::uint8_t valeurs_livre[(NB_VALEURS_LIVRE + 1) / 2];

// The move resoudre returns there, one byte per image: (2 * column + reversed) * 8 + the rank
// of the gift among the eight pieces left. Pieces that read the same both ways have no
// reversed images, and their entries there are 0.
inline constexpr int NB_COUPS_LIVRE = NB_PIECES * NB_COLONNES * 2 * (NB_PIECES - 1);
extern const std::uint8_t coups_livre[NB_COUPS_LIVRE];

// The rank of `piece` among the pieces other than those of `exclues` (a bit per piece).
inline int rang_parmi(int piece, std::uint32_t exclues)
{
    int rang = 0;
    for (int q = 0; q < piece; ++q)
        rang += !(exclues & (1u << q));
    return rang;
}

// The piece of rank `rang` among those other than `exclues`.
inline int piece_de_rang(int rang, std::uint32_t exclues)
{
    assert(rang >= 0 && rang < NB_PIECES - std::popcount(exclues));
    int piece = 0;
    for (int vus = -1; ; ++piece)
        if (!(exclues & (1u << piece)) && ++vus == rang)
            return piece;
}

inline int indice_valeur_livre(int premiere, int colonne, int piece)
{
    const int moitie = colonne < NB_COLONNES / 2 ? colonne : NB_COLONNES - 1 - colonne;
    return (premiere * (NB_COLONNES / 2) + moitie) * (NB_PIECES - 1) + rang_parmi(piece, 1u << premiere);
}

inline int indice_coup_livre(int premiere, int colonne, int retournee, int piece)
{
    return ((premiere * NB_COLONNES + colonne) * 2 + retournee) * (NB_PIECES - 1) + rang_parmi(piece, 1u << premiere);
}

inline constexpr int DECALAGE_VALEUR_LIVRE = 8;

// Boards with two columns full, kept under their image whose columns lie more to the left
// (the sum of their numbers at most 9) and whose left piece is as written (or, when that piece
// reads the same both ways, whose right piece is): 25 pairs of columns, the left piece, the
// right piece, the right piece's way up. Values and best gifts are the same on the four images.
inline constexpr int NB_PAIRES_LIVRE = 25;
inline constexpr int NB_CLES_DEUX = NB_PAIRES_LIVRE * NB_PIECES * NB_PIECES * 2;

// A full column: its piece and way up.
struct ColonnePleine {
    int piece;
    int colonne;
    int retournee;
};

// The key of the board whose only full columns are `a` and `b` (a.colonne < b.colonne): its
// pair of columns, left piece, right piece and right piece's way up, in 0..NB_CLES_DEUX - 1.
// The symmetry that takes the board whose only full columns are `a` and `b` (a.colonne <
// b.colonne) to its image kept in the book: bit 0 mirrored, when its columns lie more to the
// right; bit 1 upside down, when the piece that comes left, or else the right one, is turned.
inline int symetrie_deux_colonnes(ColonnePleine a, ColonnePleine b)
{
    const bool miroir = a.colonne + b.colonne > NB_COLONNES - 1;
    const ColonnePleine& gauche = miroir ? b : a;
    const ColonnePleine& droite = miroir ? a : b;
    return static_cast<int>(miroir) | (retournable[gauche.piece] ? gauche : droite).retournee << 1;
}

inline int cle_deux_colonnes(ColonnePleine a, ColonnePleine b)
{
    const int symetrie = symetrie_deux_colonnes(a, b);
    if (symetrie & 1) {  // mirrored: the right piece comes left
        const ColonnePleine gauche{b.piece, NB_COLONNES - 1 - b.colonne, b.retournee};
        b = ColonnePleine{a.piece, NB_COLONNES - 1 - a.colonne, a.retournee};
        a = gauche;
    }
    if (symetrie & 2) {  // turned upside down
        a.retournee ^= retournable[a.piece];
        b.retournee ^= retournable[b.piece];
    }
    // The pairs (i, j), i < j, i + j <= 9, in order of i then j.
    int paire = 0;
    for (int i = 0; i < a.colonne; ++i)
        paire += NB_COLONNES - 1 - 2 * i;
    paire += b.colonne - a.colonne - 1;
    return ((paire * NB_PIECES + a.piece) * NB_PIECES + b.piece) * 2 + b.retournee;
}

// A key taken apart; `existe` false where no board has it.
struct EntreeDeuxColonnes {
    int paire;
    int gauche;
    int droite;
    int retournee;
    bool existe;
};
inline EntreeDeuxColonnes entree_deux_colonnes(int k)
{
    const int gauche = k / (2 * NB_PIECES) % NB_PIECES, droite = k / 2 % NB_PIECES, retournee = k % 2;
    return {k / (2 * NB_PIECES * NB_PIECES), gauche, droite, retournee,
            gauche != droite && (!retournee || (retournable[gauche] && retournable[droite]))};
}

// The keys that a board has, numbered one after another: per pair of columns, each left piece
// and each right piece, then the right piece's way up when both can be turned.
struct PlateauxDeuxColonnes {
    int debut[NB_PIECES][NB_PIECES];  // where the pair (left, right) starts within its pair of columns
    int par_paire;
};
inline constexpr PlateauxDeuxColonnes plateaux_deux = [] {
    PlateauxDeuxColonnes t{};
    for (int a = 0; a < NB_PIECES; ++a)
        for (int b = 0; b < NB_PIECES; ++b)
            if (a != b) {
                t.debut[a][b] = t.par_paire;
                t.par_paire += 1 + (retournable[a] && retournable[b]);
            }
    return t;
}();
inline constexpr int NB_PLATEAUX_DEUX = NB_PAIRES_LIVRE * plateaux_deux.par_paire;

// The number of the board whose only full columns are `a` and `b`.
inline int indice_plateau_deux(ColonnePleine a, ColonnePleine b)
{
    const EntreeDeuxColonnes e = entree_deux_colonnes(cle_deux_colonnes(a, b));
    return e.paire * plateaux_deux.par_paire + plateaux_deux.debut[e.gauche][e.droite] + e.retournee;
}

// The book's gifts with two columns full (engine/livre/tables/livre_dons.cpp, generated): for each board,
// the value for the side that has just placed and must give, and its best gift (the lowest of
// the best, as resoudre_don gives it), one byte: value + 8 in the low four bits, the gift in
// the high four.
extern const std::uint8_t dons_livre[NB_PLATEAUX_DEUX];

// The value of every board with two columns full for the side that places the piece in hand
// (engine/livre/tables/livre_placements.cpp, generated): four bits each (value + 8), two to a byte, eight
// per board (the pieces in hand in their order among those left).
inline constexpr int NB_PLACEMENTS_LIVRE = NB_PLATEAUX_DEUX * (NB_PIECES - 2);
extern const std::uint8_t placements_livre[(NB_PLACEMENTS_LIVRE + 1) / 2];

// The entry of `piece` in hand on the board whose only full columns are `a` and `b`.
inline int indice_placement_livre(ColonnePleine a, ColonnePleine b, int piece)
{
    return indice_plateau_deux(a, b) * (NB_PIECES - 2) + rang_parmi(piece, (1u << a.piece) | (1u << b.piece));
}

// The move coup_parfait gives on every board with two columns full and a piece in hand
// (engine/livre/tables/livre_coups_deux.cpp, generated): two bytes per entry of the values' layout, the first
// for the board as kept and its image upside down, the second for their mirror images (unused
// where a mirror image is kept under a key of its own: columns whose numbers add up to 9). The
// move is the first best in the order of the moves, which the symmetries do not keep: mirrored,
// the columns come the other way; upside down, the best moves are the same column and gift, but
// the way up of the first may differ. Each byte: the rank of the column among the empty ones
// (three bits), of the gift among the pieces left (three bits), the way up on the board, the way
// up on its image upside down.
extern const std::uint8_t coups_deux_livre[2 * NB_PLACEMENTS_LIVRE];

inline std::uint8_t code_coup_deux(int rang_colonne, int rang_don, int retournee, int retournee_image)
{
    return static_cast<std::uint8_t>(rang_colonne << 5 | rang_don << 2 | retournee << 1 | retournee_image);
}
