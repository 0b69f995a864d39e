#include "solveur_recherche.h"

#include <algorithm>
#include <bit>

unsigned long long stat_passes; unsigned long long stat_coupe_p[11][21], stat_coupe_d[11][11]; unsigned long long stat_p[11], stat_d[11], stat_pc[11], stat_dc[11];
extern int VIDES_DON_ORDRE; extern int ORD; extern int BORNE2;
namespace {

constexpr int VIDES_TABLE = 3;  // nodes with fewer empty columns are cheaper searched than kept
constexpr int ORDRE_TABLE = 1000;

int orientations(int piece)
{
    return retournable[piece] ? 2 : 1;
}

// The last two placements, played out directly: with two columns left the opponent's piece
// is the last one of the pool, and he chooses only its orientation.
int placer_a_la_fin(Solveur& s, const PlateauSolveur& p, int piece, int camp, int alpha, int beta)
{
    const int colonne = std::countr_zero(p.vides);
    const int autre_colonne = p.nb_vides == 2 ? 31 - std::countl_zero(p.vides) : -1;
    const int derniere = p.nb_vides == 2 ? std::countr_zero(p.reserve & ~(1u << piece)) : -1;
    if (p.nb_vides == 2 && BORNE2) {
        const Bornes b = bornes_score(p, camp);
        if (b.bas >= beta) return b.bas;
        if (b.haut <= alpha) return b.haut;
    }
    int meilleur = -INFINI_EXACT;
    for (int k = 0; k < p.nb_vides; ++k) {
        const int ici = k == 0 ? colonne : autre_colonne;
        const int la = k == 0 ? autre_colonne : colonne;
        for (int r = 0; r < orientations(piece); ++r) {
            const Masque blancs = p.cases[BLANC] | Masque{motif_couleur(piece, r, BLANC)} << (4 * ici);
            const Masque noirs = p.cases[NOIR] | Masque{motif_couleur(piece, r, NOIR)} << (4 * ici);
            int pire = INFINI_EXACT;
            if (derniere < 0) {
                ++s.noeuds;
                pire = score_cases(blancs, noirs, camp);
            }
            for (int r2 = 0; derniere >= 0 && r2 < orientations(derniere) && pire > meilleur; ++r2) {
                ++s.noeuds;
                pire = std::min(pire, score_cases(blancs | Masque{motif_couleur(derniere, r2, BLANC)} << (4 * la),
                                                  noirs | Masque{motif_couleur(derniere, r2, NOIR)} << (4 * la), camp));
            }
            meilleur = std::max(meilleur, pire);
            if (meilleur >= beta)
                return meilleur;
        }
    }
    return meilleur;
}

// A node of the table's depth: its window narrowed by the bounds of its board and of its
// entry, the entry's key and move, and what its moves found.
struct Noeud {
    int alpha;
    int beta;
    int alpha_depart = 0;  // the window's floor once narrowed, before any move raised it
    int meilleur = -INFINI_EXACT;
    int coup = SANS_COUP;        // best move so far, as the board stands
    int coup_table = SANS_COUP;  // the entry's move, as the board stands
    int symetrie = 0;
    std::uint64_t cle = 0;
    std::uint64_t noeuds_avant = 0;
};

// The board's bounds and the table may settle the node (true, its value in n.meilleur) or
// narrow its window. `main` is the piece in hand, -1 for a gift.
bool regle_d_avance(Solveur& s, const PlateauSolveur& p, int main, int camp, Noeud& n)
{
    const Bornes b = bornes_score(p, camp);
    int bas = b.bas, haut = b.haut;
    n.symetrie = symetrie_canonique(p);
    n.cle = p.cles[n.symetrie] ^ cle_de_la_main(main);
    if (const EntreeSolveur* e = sonder(s.table, n.cle)) {
        bas = std::max(bas, static_cast<int>(e->bas));
        haut = std::min(haut, static_cast<int>(e->haut));
        if (e->coup != SANS_COUP)
            n.coup_table = main < 0 ? e->coup
                                    : 2 * colonne_image(e->coup / 2, n.symetrie) +
                                          retournee_image(main, e->coup % 2, n.symetrie);
    }
    if (bas >= n.beta || bas >= haut) {
        n.meilleur = bas;
        return true;
    }
    if (haut <= n.alpha) {
        n.meilleur = haut;
        return true;
    }
    n.alpha = std::max(n.alpha, bas);
    n.beta = std::min(n.beta, haut);
    n.alpha_depart = n.alpha;
    n.noeuds_avant = s.noeuds;
    return false;
}

// Keeps the node's result: a bound on the side it failed, else the exact value.
void garder(Solveur& s, const Noeud& n, int main)
{
    int bas = -INFINI_EXACT, haut = INFINI_EXACT;
    if (n.meilleur <= n.alpha_depart)
        haut = n.meilleur;
    else if (n.meilleur >= n.beta)
        bas = n.meilleur;
    else
        bas = haut = n.meilleur;
    int coup = n.meilleur > n.alpha_depart ? n.coup : SANS_COUP;
    if (coup != SANS_COUP && main >= 0)
        coup = 2 * colonne_image(coup / 2, n.symetrie) + retournee_image(main, coup % 2, n.symetrie);
    ranger(s.table, n.cle, bas, haut, coup, s.noeuds - n.noeuds_avant);
}

// Takes in the value `v` of `coup`; true when it reaches beta.
bool retenir(Noeud& n, int coup, int v)
{
    if (v > n.meilleur) {
        n.meilleur = v;
        n.coup = coup;
    }
    n.alpha = std::max(n.alpha, v);
    return n.meilleur >= n.beta;
}

struct Candidat {
    int coup;
    int ordre;
};

// Sorts by ordre, highest first; equal ones keep their order. The lists are short.
void trier(Candidat* liste, int n)
{
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && liste[j].ordre > liste[j - 1].ordre; --j)
            std::swap(liste[j], liste[j - 1]);
}

// How much a placement helps its side: its own colour's chain through the new cells, less the
// other colour's.
int gain_du_placement(const PlateauSolveur& p, int piece, int colonne, int retournee, int camp)
{
    if (ORD == 1) {
        Masque b = p.cases[BLANC] | Masque{motif_couleur(piece, retournee, BLANC)} << (4 * colonne);
        Masque n = p.cases[NOIR] | Masque{motif_couleur(piece, retournee, NOIR)} << (4 * colonne);
        return score_cases(b, n, camp);
    }
    if (ORD == 2) {
        Masque b = p.cases[BLANC] | Masque{motif_couleur(piece, retournee, BLANC)} << (4 * colonne);
        Masque n = p.cases[NOIR] | Masque{motif_couleur(piece, retournee, NOIR)} << (4 * colonne);
        return 4 * score_cases(b, n, camp) + compter_bits(remplir(Masque{motif_couleur(piece, retournee, camp)} << (4 * colonne), camp == BLANC ? b : n));
    }
    int gain = 0;
    for (int couleur = 0; couleur < 2; ++couleur) {
        const Masque nouvelles = Masque{motif_couleur(piece, retournee, couleur)} << (4 * colonne);
        const int taille = nouvelles ? compter_bits(remplir(nouvelles, p.cases[couleur] | nouvelles)) : 0;
        gain += couleur == camp ? taille : -taille;
    }
    return gain;
}

// The receiver's best gain from a gift.
int meilleur_gain(const PlateauSolveur& p, int piece, int camp)
{
    int meilleur = -INFINI_EXACT;
    for (std::uint32_t vides = p.vides; vides != 0; vides &= vides - 1)
        for (int r = 0; r < orientations(piece); ++r)
            meilleur = std::max(meilleur, gain_du_placement(p, piece, std::countr_zero(vides), r, camp));
    return meilleur;
}

}  // namespace
int VIDES_DON_ORDRE = 11; int ORD = 0; int BORNE2 = 0;

bool placement_a_chercher(const PlateauSolveur& p, int piece, int colonne, int retournee)
{
    for (int t = 1; t < NB_SYMETRIES; ++t)
        if (p.cles[t] == p.cles[0] &&
            2 * colonne_image(colonne, t) + retournee_image(piece, retournee, t) < 2 * colonne + retournee)
            return false;
    return true;
}

int chercher_placement(Solveur& s, const PlateauSolveur& p, int piece, int alpha, int beta)
{
    ++s.noeuds; ++stat_p[p.nb_vides];
    const int camp = camp_qui_place(p);
    if (p.nb_vides < VIDES_TABLE)
        return placer_a_la_fin(s, p, piece, camp, alpha, beta);
    Noeud n{alpha, beta};
    if (regle_d_avance(s, p, piece, camp, n))
        { ++stat_pc[p.nb_vides]; return n.meilleur;}

    Candidat liste[2 * NB_COLONNES];
    int nb = 0;
    for (std::uint32_t vides = p.vides; vides != 0; vides &= vides - 1) {
        const int c = std::countr_zero(vides);
        for (int r = 0; r < orientations(piece); ++r)
            if (placement_a_chercher(p, piece, c, r))
                liste[nb++] = {2 * c + r, 2 * c + r == n.coup_table ? ORDRE_TABLE : gain_du_placement(p, piece, c, r, camp)};
    }
    trier(liste, nb);
    for (int i = 0; i < nb; ++i) {
        PlateauSolveur enfant = p;
        poser(enfant, piece, liste[i].coup % 2, liste[i].coup / 2);
        if (retenir(n, liste[i].coup, chercher_don(s, enfant, n.alpha, n.beta)))
            { ++stat_coupe_p[p.nb_vides][i]; break; }
    }
    garder(s, n, piece);
    return n.meilleur;
}

int chercher_don(Solveur& s, const PlateauSolveur& p, int alpha, int beta)
{
    ++s.noeuds; ++stat_d[p.nb_vides];
    const int camp = 1 - camp_qui_place(p);
    if (p.nb_vides == 0)
        return score_cases(p.cases[BLANC], p.cases[NOIR], camp);
    Noeud n{alpha, beta};
    const bool table = p.nb_vides >= VIDES_TABLE;
    if (table && regle_d_avance(s, p, -1, camp, n))
        { ++stat_dc[p.nb_vides]; return n.meilleur;}

    Candidat liste[NB_PIECES];
    int nb = 0;
    for (std::uint32_t reserve = p.reserve; reserve != 0; reserve &= reserve - 1) {
        const int g = std::countr_zero(reserve);
        liste[nb++] = {g, g == n.coup_table ? (1 << 30) : (p.nb_vides >= VIDES_DON_ORDRE ? -1000 * meilleur_gain(p, g, 1 - camp) : 0) + s.historique[p.nb_vides][g]};
    }
    trier(liste, nb);
    for (int i = 0; i < nb; ++i) {
        const int g = liste[i].coup;
        if (retenir(n, g, -chercher_placement(s, p, g, -n.beta, -n.alpha))) {
            s.historique[p.nb_vides][g] += 1 << p.nb_vides; ++stat_coupe_d[p.nb_vides][i];
            break;
        }
    }
    if (table)
        garder(s, n, -1);
    return n.meilleur;
}

int valeur_par_fenetres_nulles(Solveur& s, const PlateauSolveur& p, int piece)
{
    int bas = -INFINI_EXACT, haut = INFINI_EXACT;
    int v = 0;
    while (bas < haut) {
        const int beta = v == bas ? v + 1 : v; ++stat_passes;
        v = piece >= 0 ? chercher_placement(s, p, piece, beta - 1, beta) : chercher_don(s, p, beta - 1, beta);
        if (v < beta)
            haut = v;
        else
            bas = v;
    }
    return v;
}
