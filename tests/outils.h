// Shared helpers of the engine tests: a record per test, random legal play, and small literal
// versions of the algorithms (obviously right, slow) to check the fast ones against.
#pragma once

#include "cles.h"
#include "partie.h"
#include "chaines.h"
#include "pirlette.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

struct Liberer {
    void operator()(TPirlette* p) const { detruire_pirlette(p); }
};
using Record = std::unique_ptr<TPirlette, Liberer>;

inline Record nouveau_record()
{
    return Record(creer_pirlette());
}

// Writes a 40-character board.
inline void poser_plateau(TPirlette& p, const std::string& cases)
{
    std::memcpy(p.plateau, cases.data(), NB_CASES);
}

// A legal move for `piece`, drawn at random: an empty column, an orientation the piece has,
// and a piece still in the pool to give (none when it is the last).
inline Coup coup_au_hasard(const TPirlette& p, int piece, std::mt19937& hasard)
{
    std::vector<int> colonnes, dons;
    for (int c = 0; c < NB_COLONNES; ++c)
        if (p.plateau[debut_colonne[c]] == CASE_VIDE)
            colonnes.push_back(c);
    for (int j = 0; j < NB_PIECES; ++j)
        if (p.disponible[j] && j != piece)
            dons.push_back(j);
    const int colonne = colonnes[hasard() % colonnes.size()];
    const int retournee = retournable[piece] ? static_cast<int>(hasard() % 2) : 0;
    const int donnee = dons.empty() ? -1 : dons[hasard() % dons.size()];
    return Coup{piece, colonne, retournee, donnee, 0};
}

// Plays `placements` random moves with jouer_coup from an empty board, starting with
// `premiere` in hand; returns the piece in hand afterwards (-1 when the board is full).
inline int jouer_au_hasard(TPirlette& p, int premiere, int placements, std::mt19937& hasard)
{
    int piece = premiere;
    for (int k = 0; k < placements && piece >= 0; ++k) {
        const Coup m = coup_au_hasard(p, piece, hasard);
        jouer_coup(p, m);
        piece = m.donnee;
    }
    return piece;
}

// Literal flood fill: recursive walk through the four sides.
inline void remplir_lentement(const char* plateau, int cellule, char couleur, Masque& masque)
{
    if (masque & (Masque{1} << cellule))
        return;
    masque |= Masque{1} << cellule;
    const int rang = cellule % 4;
    const int voisins[4] = {rang != 3 ? cellule + 1 : -1, rang != 0 ? cellule - 1 : -1,
                            cellule + 4 < NB_CASES ? cellule + 4 : -1, cellule - 4};
    for (const int v : voisins)
        if (v >= 0 && plateau[v] == couleur)
            remplir_lentement(plateau, v, couleur, masque);
}

// Literal largest chain: scan of cells 0..39, strictly larger wins.
inline Chaine plus_grande_chaine_lente(const char* plateau, char couleur)
{
    Chaine meilleure{0, 0};
    Masque vus = 0;
    for (int i = 0; i < NB_CASES; ++i) {
        if (plateau[i] != couleur || (vus & (Masque{1} << i)))
            continue;
        Masque chaine = 0;
        remplir_lentement(plateau, i, couleur, chaine);
        vus |= chaine;
        int taille = 0;
        for (int k = 0; k < 64; ++k)
            taille += (chaine >> k) & 1;
        if (taille > meilleure.taille)
            meilleure = {taille, chaine};
    }
    return meilleure;
}

// A random board: every column empty or holding a catalogue piece in either orientation.
inline std::string plateau_au_hasard(std::mt19937& hasard, int colonnes_pleines)
{
    std::string cases(NB_CASES, CASE_VIDE);
    std::vector<int> pieces{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::shuffle(pieces.begin(), pieces.end(), hasard);
    std::vector<int> colonnes = pieces;
    std::shuffle(colonnes.begin(), colonnes.end(), hasard);
    for (int k = 0; k < colonnes_pleines; ++k)
        placer_piece(cases.data(), pieces[k], static_cast<int>(hasard() % 2), colonnes[k]);
    return cases;
}
