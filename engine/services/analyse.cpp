#include "analyse.h"

#include "coups.h"
#include "livre.h"

#include <algorithm>
#include <cstring>

namespace {

int colonnes_pleines(const char* plateau)
{
    int n = 0;
    for (int c = 0; c < NB_COLONNES; ++c)
        n += plateau[debut_colonne[c]] != CASE_VIDE;
    return n;
}

// The decisions in the solver's order, not yet valued.
int lister(const char* plateau, int piece, CoupAnalyse* coups)
{
    bool libre[NB_PIECES];
    std::fill(libre, libre + NB_PIECES, true);
    for (int c = 0; c < NB_COLONNES; ++c)
        if (plateau[debut_colonne[c]] != CASE_VIDE)
            libre[numero_piece(plateau + debut_colonne[c])] = false;
    if (piece >= 0)
        libre[piece] = false;
    int dons[NB_PIECES];
    int nb_dons = 0;
    for (int g = 0; g < NB_PIECES; ++g)
        if (libre[g])
            dons[nb_dons++] = g;
    int n = 0;
    if (piece < 0) {
        for (int k = 0; k < nb_dons; ++k)
            coups[n++].coup = Coup{-1, -1, 0, dons[k], 0};
        return n;
    }
    if (nb_dons == 0)
        dons[nb_dons++] = -1;
    for (int c = 0; c < NB_COLONNES; ++c) {
        if (plateau[debut_colonne[c]] != CASE_VIDE)
            continue;
        for (int k = 0; k < nb_dons; ++k)
            for (int r = 0; r <= retournable[piece]; ++r)
                coups[n++].coup = Coup{piece, c, r, dons[k], 0};
    }
    return n;
}

// Where the marks go, in the solver's order: each piece to give, or each column half (2c + r)
// open to the piece in hand, whatever is given after it.
int lister_cibles(const char* plateau, int piece, int* cibles)
{
    int n = 0;
    if (piece < 0) {
        CoupAnalyse dons[NB_PIECES];
        const int nb_dons = lister(plateau, piece, dons);
        for (int k = 0; k < nb_dons; ++k)
            cibles[n++] = dons[k].coup.donnee;
        return n;
    }
    for (int c = 0; c < NB_COLONNES; ++c)
        if (plateau[debut_colonne[c]] == CASE_VIDE)
            for (int r = 0; r <= retournable[piece]; ++r)
                cibles[n++] = 2 * c + r;
    return n;
}

// The value of a decision for the side that makes it: the other side then places the gift, or
// (the board full) the final score, which the solver gives for the side that would place next.
int valeur_du_coup(Solveur& s, const char* plateau, const Coup& m)
{
    char apres[NB_CASES];
    std::memcpy(apres, plateau, NB_CASES);
    if (m.colonne >= 0)
        placer_piece(apres, m.piece, m.retournee, m.colonne);
    return -valeur_parfaite(s, apres, m.donnee);
}

}  // namespace

int camp_a_jouer(const char* plateau, int piece)
{
    const int pleines = colonnes_pleines(plateau);
    if (piece >= 0)
        return pleines % 2 == 0 ? NOIR : BLANC;
    return pleines % 2 == 1 ? NOIR : BLANC;
}

void analyser_position(Solveur& s, const char* plateau, int piece, Analyse& a, Progres progres, void* contexte)
{
    a.camp = camp_a_jouer(plateau, piece);
    a.nb_coups = lister(plateau, piece, a.coups);
    if (progres != nullptr)
        progres(contexte, 0, a.nb_coups);
    for (int k = 0; k < a.nb_coups; ++k) {
        a.coups[k].valeur = valeur_du_coup(s, plateau, a.coups[k].coup);
        if (progres != nullptr)
            progres(contexte, k + 1, a.nb_coups);
    }
    // Best first, equal values kept in the solver's order: an insertion, which the few decisions
    // of a position make cheap, and which costs the page's module no sorting code of its own.
    for (int k = 1; k < a.nb_coups; ++k) {
        const CoupAnalyse x = a.coups[k];
        int i = k;
        for (; i > 0 && a.coups[i - 1].valeur < x.valeur; --i)
            a.coups[i] = a.coups[i - 1];
        a.coups[i] = x;
    }
}

void marquer_position(Solveur& s, const char* plateau, int piece, Marques& m, Progres progres, void* contexte)
{
    m.camp = camp_a_jouer(plateau, piece);
    m.piece = piece;
    std::fill(m.valeurs, m.valeurs + NB_COLONNES * 2, INFINI);
    int cibles[NB_COLONNES * 2];
    const int nb_cibles = lister_cibles(plateau, piece, cibles);
    if (progres != nullptr)
        progres(contexte, 0, nb_cibles);
    char apres[NB_CASES];
    for (int k = 0; k < nb_cibles; ++k) {
        const int cible = cibles[k];
        if (piece < 0) {
            m.valeurs[cible] = -valeur_parfaite(s, plateau, cible);
        } else {
            std::memcpy(apres, plateau, NB_CASES);
            placer_piece(apres, piece, cible % 2, cible / 2);
            const bool plein = std::memchr(apres, CASE_VIDE, NB_CASES) == nullptr;
            m.valeurs[cible] = plein ? -valeur_parfaite(s, apres, -1) : valeur_du_don(s, apres);
        }
        if (progres != nullptr)
            progres(contexte, k + 1, nb_cibles);
    }
    if (piece >= 0 && !retournable[piece])
        for (int c = 0; c < NB_COLONNES; ++c)
            m.valeurs[2 * c + 1] = m.valeurs[2 * c];
}

int valeur_du_placement(const Analyse& a, int colonne, int retournee)
{
    for (int k = 0; k < a.nb_coups; ++k) {
        const Coup& m = a.coups[k].coup;
        if (m.colonne == colonne && m.retournee == retournee)
            return a.coups[k].valeur;
    }
    return INFINI;
}

int analyser(Jeu& j, Analyse& a)
{
    const Attente qui = attente(j);
    if (qui.quoi == A_FINI)
        return REFUS_ETAT;
    analyser_position(solveur_du_jeu(j), j.p->plateau, qui.quoi == A_PLACER ? qui.piece : -1, a, j.machine.progres,
                      j.machine.contexte_progres);
    return REFUS_AUCUN;
}
