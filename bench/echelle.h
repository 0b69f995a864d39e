// Games between the machine's levels, and against a player who picks his moves at random:
// how the levels are told apart and calibrated (the ladder of the bench, and its tests), and
// where the problems of outils/ are met.
#pragma once

#include "cles.h"
#include "niveaux.h"
#include "partie.h"
#include "chaines.h"

#include <random>

// A player: a level of the machine, or (with `hasard`) uniform random play among the legal moves.
struct Joueur {
    Machine machine;
    std::mt19937* hasard = nullptr;
};

namespace echelle {

inline Coup coup_au_hasard(const TPirlette& p, int piece, std::mt19937& hasard)
{
    Coup coups[2 * NB_COLONNES * NB_PIECES];
    int n = 0;
    for (int c = 0; c < NB_COLONNES; ++c) {
        if (p.plateau[debut_colonne[c]] != CASE_VIDE)
            continue;
        for (int r = 0; r <= retournable[piece]; ++r) {
            bool donne = false;
            for (int g = 0; g < NB_PIECES; ++g)
                if (p.disponible[g] && g != piece) {
                    coups[n++] = Coup{piece, c, r, g, 0};
                    donne = true;
                }
            if (!donne)
                coups[n++] = Coup{piece, c, r, -1, 0};
        }
    }
    return coups[hasard() % n];
}

}  // namespace echelle

// A whole game on `p` (its table kept from game to game): white gives `premier_don` first,
// then the players place and give in turn; with `ouverture`, the first two placements are
// drawn from it, so that the same players meet in other games. `voir(plateau, piece)` is shown
// each decision before it is made: a piece to place, then (piece -1) a gift to choose. Returns
// white's largest chain minus black's.
template <typename Voir>
int partie_entre(TPirlette& p, const Joueur& blanc, const Joueur& noir, int premier_don, std::mt19937* ouverture,
                 Voir voir)
{
    nouvelle_partie(p, 1);
    p.coups_joues = 1;
    int piece = premier_don;
    for (int placement = 1; piece >= 0; ++placement) {
        const int camp = placement % 2 ? NOIR : BLANC;
        const Joueur& j = camp == BLANC ? blanc : noir;
        voir(p.plateau, piece);
        std::mt19937* hasard = ouverture && placement <= 2 ? ouverture : j.hasard;
        const Coup m = hasard ? echelle::coup_au_hasard(p, piece, *hasard)
                              : coup_du_niveau(p, j.machine, piece, camp, -1, nullptr);
        jouer_coup(p, m);
        if (m.donnee >= 0)
            voir(p.plateau, -1);
        p.coups_joues += 1;
        piece = m.donnee;
    }
    const Couleurs c = masques_couleurs(p.plateau);
    return plus_grande_chaine(c.blancs).taille - plus_grande_chaine(c.noirs).taille;
}

inline int partie_entre(TPirlette& p, const Joueur& blanc, const Joueur& noir, int premier_don,
                        std::mt19937* ouverture = nullptr)
{
    return partie_entre(p, blanc, noir, premier_don, ouverture, [](const char*, int) {});
}

// Games of `a` against `b`, each first gift 0..9 with each of them white (their first two
// placements drawn at random when `ouverture` is given): a's wins, draws and losses, and its
// total score in cells.
struct Bilan {
    int victoires = 0, nuls = 0, defaites = 0, ecart = 0;
};

inline Bilan rencontre(TPirlette& p, const Joueur& a, const Joueur& b, int dons = NB_PIECES,
                       std::mt19937* ouverture = nullptr)
{
    Bilan bilan;
    for (int don = 0; don < dons; ++don)
        for (const bool a_blanc : {true, false}) {
            const int blanc_moins_noir =
                a_blanc ? partie_entre(p, a, b, don, ouverture) : partie_entre(p, b, a, don, ouverture);
            const int pour_a = a_blanc ? blanc_moins_noir : -blanc_moins_noir;
            bilan.ecart += pour_a;
            (pour_a > 0 ? bilan.victoires : pour_a < 0 ? bilan.defaites : bilan.nuls) += 1;
        }
    return bilan;
}

// The ladder printed: `series` rounds of twenty games for each pair (bench mode "echelle").
int afficher_echelle(int series);
