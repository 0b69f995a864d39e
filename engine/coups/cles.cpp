/*
 * Keeps two XOR keys, 16 and 32 bits wide, that stand for the pieces on the board and the piece in
 * hand. init_cles must draw the random numbers first; calculer_cles then builds the keys from the
 * board, and jouer_coup and dejouer_coup update them move by move. Both use cles_apres, which
 * works on a copy, so a move's keys can also be had without playing it.
 */
#include "cles.h"

#include "table.h"

#include <array>
#include <cstring>

namespace {

constexpr int TAILLE_ALEA = 55;

// Four fixed words, the rest continued by a linear congruence; any fixed values would do.
constexpr std::array<std::uint32_t, TAILLE_ALEA> graines = [] {
    std::array<std::uint32_t, TAILLE_ALEA> t{0x5414D5F4, 0xB3935330, 0xD0773E27, 0xAC62A182};
    for (int i = 4; i < TAILLE_ALEA; ++i)
        t[i] = t[i - 1] * 1664525u + 1013904223u;
    return t;
}();

struct Alea {
    std::uint32_t s[TAILLE_ALEA];
    int j, k;
    bool a_semer = true;
} alea;

void basculer(Cles& cles, const TPirlette& p, int piece, int emplacement, int sens)
{
    cles.cle16 ^= p.cles16[piece][emplacement][sens];
    cles.cle32 ^= p.cles32[piece][emplacement][sens];
}

void basculer_cles(TPirlette& p, int piece, int emplacement, int sens)
{
    Cles cles{p.cle16, p.cle32};
    basculer(cles, p, piece, emplacement, sens);
    p.cle16 = cles.cle16;
    p.cle32 = cles.cle32;
}

// Playing and taking back change the keys alike: XOR undoes itself.
void basculer_cles_du_coup(TPirlette& p, const Coup& m)
{
    const Cles cles = cles_apres(p, m);
    p.cle16 = cles.cle16;
    p.cle32 = cles.cle32;
}

}  // namespace

std::uint32_t alea32()
{
    if (alea.a_semer) {
        alea.a_semer = false;
        std::memcpy(alea.s, graines.data(), sizeof alea.s);
        // Both indices walk down and wrap, so a slot is read through j 24 steps after it was
        // written: slot 54, written by the first call, is read again by the 25th.
        alea.j = 23;
        alea.k = 54;
    }
    alea.s[alea.k] += alea.s[alea.j];
    const std::uint32_t resultat = alea.s[alea.k];
    if (--alea.j < 0)
        alea.j = TAILLE_ALEA - 1;
    if (--alea.k < 0)
        alea.k = TAILLE_ALEA - 1;
    return resultat;
}

void init_cles(TPirlette& p)
{
    obtenir_table(p);
    for (int piece = 0; piece < NB_PIECES; ++piece)
        for (int emplacement = 0; emplacement <= EN_MAIN; ++emplacement)
            for (int sens = 0; sens < 2; ++sens) {
                p.cles16[piece][emplacement][sens] = static_cast<std::uint16_t>(alea32());
                p.cles32[piece][emplacement][sens] = alea32();
            }
}

void calculer_cles(TPirlette& p, int piece_en_main)
{
    p.cle16 = 0;
    p.cle32 = 0;
    for (int c = 0; c < NB_COLONNES; ++c) {
        const char* cases = p.plateau + debut_colonne[c];
        if (cases[0] == CASE_VIDE)
            continue;
        const int piece = numero_piece(cases);
        // Whatever differs from the motif as written counts as reversed; a piece that looks the
        // same both ways gets 0.
        const int sens = std::memcmp(cases, motifs[piece], HAUTEUR) == 0 ? 0 : 1;
        basculer_cles(p, piece, c, sens);
    }
    basculer_cles(p, piece_en_main, EN_MAIN, 0);
}

Cles cles_apres(const TPirlette& p, const Coup& m)
{
    Cles cles{p.cle16, p.cle32};
    basculer(cles, p, m.piece, m.colonne, m.retournee ? 1 : 0);
    basculer(cles, p, m.piece, EN_MAIN, 0);
    // The last placement gives nothing (donnee is -1), so no hand key remains.
    if (m.donnee >= 0)
        basculer(cles, p, m.donnee, EN_MAIN, 0);
    return cles;
}

void jouer_coup(TPirlette& p, const Coup& m)
{
    // The given piece stays available here until it is placed itself; only its hand key marks it.
    p.disponible[m.piece] = 0;
    placer_piece(p.plateau, m.piece, m.retournee, m.colonne);
    basculer_cles_du_coup(p, m);
    p.cumuls[BLANC] += nb_cases_couleur[m.piece][BLANC];
    p.cumuls[NOIR] += nb_cases_couleur[m.piece][NOIR];
}

void dejouer_coup(TPirlette& p, const Coup& m)
{
    // Keys and totals are taken back from m alone, so it must equal the Coup played.
    basculer_cles_du_coup(p, m);
    std::memset(p.plateau + debut_colonne[m.colonne], CASE_VIDE, HAUTEUR);
    p.cumuls[BLANC] -= nb_cases_couleur[m.piece][BLANC];
    p.cumuls[NOIR] -= nb_cases_couleur[m.piece][NOIR];
    p.disponible[m.piece] = 1;
}
