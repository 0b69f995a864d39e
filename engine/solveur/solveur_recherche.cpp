// The exact solver's negamax. Every search is given a window (alpha, beta), alpha < beta, and is
// fail-soft: of the position's exact value v, for the side to move, its result r says
//   alpha < r < beta   r is v;
//   r <= alpha         v <= r (it failed low: an upper bound);
//   r >= beta          v >= r (it failed high: a lower bound).
// A node's table entry keeps what its searches proved, bas <= v <= haut, with the move that
// reached its window; it settles a later search whose answer it proves already, else narrows
// that search's window.
//
// In reading order: a node and its entry; the order of its moves; the end (the last placements,
// played out on full boards); the placement node; the gift node; the null-window searches at
// the root (MTD(f)), the only ones to count the root's moves for a solve's progress.
#include "solveur_recherche.h"

#include "solveur_fin.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace {

// Nodes with fewer empty columns are searched again rather than kept. Gifts with fewer than
// three: their probes, nearly all misses, cost more than the searches they would save (those
// with three have a table of their own: table_des_dons).
// Placements with fewer than eight: the gift before them, on the same board, is found first
// (1 % of the placements with four columns left find their entry), and their entries would
// push out the gifts'.
constexpr int VIDES_TABLE_DONS = 3;
constexpr int VIDES_TABLE_PLACEMENTS = 8;
constexpr std::uint32_t ORDRE_TABLE = 0xFFFFFFFF;

int orientations(int piece)
{
    return retournable[piece] ? 2 : 1;
}

// A placement's code in the image of symmetry `t` (each symmetry undoes itself).
int placement_image(int coup, int piece, int t)
{
    return 2 * colonne_image(coup / 2, t) + retournee_image(piece, coup % 2, t);
}

}  // namespace

int coups_a_chercher(const PlateauSolveur& p, int piece)
{
    if (piece < 0)
        return std::popcount(p.reserve);
    int n = 0;
    for (std::uint32_t vides = p.vides; vides != 0; vides &= vides - 1)
        for (int r = 0; r < orientations(piece); ++r)
            n += placement_a_chercher(p, piece, std::countr_zero(vides), r);
    return n;
}

bool placement_a_chercher(const PlateauSolveur& p, int piece, int colonne, int retournee)
{
    for (int t = 1; t < NB_SYMETRIES; ++t)
        if (p.cles[t] == p.cles[0] && placement_image(2 * colonne + retournee, piece, t) < 2 * colonne + retournee)
            return false;
    return true;
}

void avancer(Avancement& a, int fait)
{
    assert(fait <= a.total);
    if (fait <= a.fait)
        return;
    a.fait = fait;
    a.progres(a.contexte, fait, a.total);
}

namespace {

// A node: its window (narrowed by its table entry), the entry's key and move, and what its
// moves found.
struct Noeud {
    int alpha;
    int beta;
    int alpha_depart = 0;  // the floor of the window once narrowed, before any move raised it
    int meilleur = -INFINI_EXACT;
    int coup = SANS_COUP;        // best move so far, as the board stands
    int coup_table = SANS_COUP;  // the entry's move, as the board stands
    int symetrie = 0;
    std::uint64_t cle = 0;
    std::uint64_t noeuds_avant = 0;
    TableSolveur* table = nullptr;  // where its entry is kept
};

// Where a gift with `nb_vides` empty columns is kept.
TableSolveur& table_des_dons(Solveur& s, int nb_vides)
{
    return nb_vides == VIDES_TABLE_DONS ? s.dons_finaux : s.table;
}

// The key of a gift's board. Those in the solver's own table are keyed as they stand: the
// images of such small ends meet too seldom to pay for choosing one (1 % more nodes, 3 % less
// time).
CleDuPlateau cle_du_don(const PlateauSolveur& p)
{
    return p.nb_vides == VIDES_TABLE_DONS ? cle_tel_quel(p) : cle_du_plateau(p);
}

// The table may settle the node (true, its value in n.meilleur) or narrow its window. `main`
// is the piece in hand, -1 for a gift.
bool regle_par_la_table(Solveur& s, TableSolveur& table, const CleDuPlateau& plateau, int main, Noeud& n)
{
    n.table = &table;
    n.symetrie = plateau.symetrie;
    n.cle = plateau.cle ^ cle_de_la_main(main);
    n.noeuds_avant = s.noeuds;
    EntreeSolveur e;
    if (!sonder(table, n.cle, e)) {
        n.alpha_depart = n.alpha;
        return false;
    }
    if (e.coup != SANS_COUP)
        n.coup_table = main < 0 ? e.coup : placement_image(e.coup, main, n.symetrie);
    // Settled: a lower bound that fails high, the exact value, or an upper bound that fails low.
    if (e.bas >= n.beta || e.bas == e.haut) {
        n.meilleur = e.bas;
        return true;
    }
    if (e.haut <= n.alpha) {
        n.meilleur = e.haut;
        return true;
    }
    n.alpha = std::max(n.alpha, static_cast<int>(e.bas));
    n.beta = std::min(n.beta, static_cast<int>(e.haut));
    assert(n.alpha < n.beta);  // bas < haut, bas < beta and haut > alpha
    n.alpha_depart = n.alpha;
    return false;
}

// Keeps the node's result: a bound on the side it failed, else the exact value; the move
// only when it reached the window.
void garder(Solveur& s, const Noeud& n, int main)
{
    int bas = -INFINI_EXACT, haut = INFINI_EXACT, coup = SANS_COUP;
    if (n.meilleur <= n.alpha_depart) {
        haut = n.meilleur;
    } else {
        bas = n.meilleur;
        if (n.meilleur < n.beta)
            haut = n.meilleur;
        coup = main < 0 ? n.coup : placement_image(n.coup, main, n.symetrie);
    }
    ranger(*n.table, n.cle, bas, haut, coup, s.noeuds - n.noeuds_avant);
}

// Takes in the value `v` of `coup`; true when it reaches beta.
bool retenir(Noeud& n, int coup, int v)
{
    assert(score_valide(v));
    if (v > n.meilleur) {
        n.meilleur = v;
        n.coup = coup;
    }
    n.alpha = std::max(n.alpha, v);
    return n.meilleur >= n.beta;
}

struct Candidat {
    int coup;
    std::uint32_t ordre;
};

// Sorts by ordre, highest first; equal ones keep their order. The lists are short.
void trier(Candidat* liste, int n)
{
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && liste[j].ordre > liste[j - 1].ordre; --j)
            std::swap(liste[j], liste[j - 1]);
}

// Where a placement comes in the order of its node's moves.
std::uint32_t ordre_du_placement(int coup, int coup_table, const std::uint8_t tueurs[2], const std::uint32_t* historique)
{
    if (coup == coup_table)
        return ORDRE_TABLE;
    if (coup == tueurs[0])
        return ORDRE_TABLE - 1;
    if (coup == tueurs[1])
        return ORDRE_TABLE - 2;
    return std::min(historique[coup], ORDRE_TABLE - 3);
}

void retenir_tueur(std::uint8_t tueurs[2], int coup)
{
    if (coup == tueurs[0])
        return;
    tueurs[1] = tueurs[0];
    tueurs[0] = static_cast<std::uint8_t>(coup);
}

// At the root, its move of rank `rang` searched: the steps of the null-window search under way
// done so far. The nodes that count them take RACINE, true only where valeur_par_fenetres_nulles
// searches the root: the nodes below it are compiled without any of this.
void compter_a_la_racine(Solveur& s, int rang)
{
    if (s.avancement != nullptr)
        avancer(*s.avancement, s.avancement->debut + rang + 1);
}

// The last placement (a root: deeper, the end plays it out).
int placer_le_dernier(Solveur& s, const PlateauSolveur& p, int piece, int camp, int beta)
{
    int meilleur = -INFINI_EXACT;
    for (int r = 0; r < orientations(piece) && meilleur < beta; ++r) {
        ++s.noeuds;
        PlateauSolveur plein = p;
        poser(plein, piece, r, std::countr_zero(p.vides));
        meilleur = std::max(meilleur, ecart_des_chaines(plein.mesure, camp));
    }
    return meilleur;
}

// The last two placements, played out on the full boards they lead to: `camp` places the
// piece of rank `rang` of the end `f`, the opponent the other in the column left, choosing only
// its orientation.
int placer_les_deux_derniers(Solveur& s, const FinDePartie& f, int rang, int camp, int alpha, int beta)
{
    assert(fenetre_valide(alpha, beta));
    int meilleur = -INFINI_EXACT;
    for (int k = 0; k < 2; ++k)
        for (int r = 0; r < orientations(f.pieces[rang]); ++r) {
            AvantDerniere a;
            placer_avant_derniere(a, f, rang, k, r);
            int pire = INFINI_EXACT;
            for (int r2 = 0; r2 < orientations(a.derniere) && pire > std::max(meilleur, alpha); ++r2) {
                ++s.noeuds;
                pire = std::min(pire, ecart_final(f, a, camp, r2));
            }
            meilleur = std::max(meilleur, pire);
            if (meilleur >= beta)
                return meilleur;
        }
    return meilleur;
}

// A gift with two columns left, on the end's full boards alone: `camp` gives one of the two
// pieces left, in the order of the gifts' history, as chercher_don would.
template <bool RACINE>
int donner_les_deux_derniers(Solveur& s, const FinDePartie& f, int camp, int alpha, int beta)
{
    assert(f.nb == 2 && fenetre_valide(alpha, beta));
    ++s.noeuds;
    Noeud n{alpha, beta};
    std::uint32_t* historique = s.historique_dons[2];
    Candidat liste[2] = {{0, historique[f.pieces[0]]}, {1, historique[f.pieces[1]]}};
    trier(liste, 2);
    for (int i = 0; i < 2; ++i) {
        ++s.noeuds;
        const int v = -placer_les_deux_derniers(s, f, liste[i].coup, 1 - camp, -n.beta, -n.alpha);
        const bool coupure = retenir(n, liste[i].coup, v);
        if constexpr (RACINE)
            compter_a_la_racine(s, i);
        if (coupure) {
            ++historique[f.pieces[liste[i].coup]];
            break;
        }
    }
    return n.meilleur;
}

// The rank of `valeur` in `liste`, where it is.
int rang_dans(const int* liste, int valeur)
{
    int k = 0;
    while (liste[k] != valeur) {
        ++k;
        assert(k < 3);
    }
    return k;
}

// What the gift before a placement has seen of the board already, for the placements after
// it: the board's key (where they are kept in the table), or the end with three columns left.
struct VuParLeDon {
    const CleDuPlateau* cle = nullptr;
    const FinDePartie* fin = nullptr;
};

// The gift after `piece` is placed at `coup`, for the side that placed it; with two columns
// left, on the end's full boards alone.
int donner_apres(Solveur& s, const PlateauSolveur& p, int piece, int coup, int alpha, int beta, const FinDePartie* fin)
{
    if (fin != nullptr) {
        FinDePartie apres;
        fin_apres(apres, *fin, rang_dans(fin->pieces, piece), coup % 2, rang_dans(fin->colonnes, coup / 2));
        return donner_les_deux_derniers<false>(s, apres, camp_qui_place(p), alpha, beta);
    }
    PlateauSolveur enfant = p;
    poser(enfant, piece, coup % 2, coup / 2);
    return chercher_don(s, enfant, alpha, beta);
}

// The placement tried before the others are listed: the table's move, else a killer, where the
// board allows it. Most nodes that cut do so on it, and are spared listing and sorting the rest.
int premier_placement(const PlateauSolveur& p, int piece, int coup_table, const std::uint8_t tueurs[2])
{
    for (const int coup : {coup_table, int{tueurs[0]}, int{tueurs[1]}})
        if (coup != SANS_COUP && (p.vides >> (coup / 2) & 1) != 0 && coup % 2 < orientations(piece) &&
            placement_a_chercher(p, piece, coup / 2, coup % 2))
            return coup;
    return SANS_COUP;
}

// Searches the placement `coup`, the node's move of rank `rang`; true when it cuts (its history
// and killers then note it).
template <bool RACINE>
bool essayer_placement(Solveur& s, const PlateauSolveur& p, int piece, int coup, int rang, Noeud& n, const FinDePartie* fin)
{
    const bool coupure = retenir(n, coup, donner_apres(s, p, piece, coup, n.alpha, n.beta, fin));
    if constexpr (RACINE)
        compter_a_la_racine(s, rang);
    if (coupure) {
        ++s.historique_placements[p.nb_vides][piece][coup];
        retenir_tueur(s.tueurs[p.nb_vides][piece], coup);
    }
    return coupure;
}

// The node's placements other than `premier` (SANS_COUP: all of them): the table's move, the
// last two that cut with this piece and this many columns left, then those that cut most often
// (where the pieces go matters more than what they are next to).
template <bool RACINE>
void placer_les_autres(Solveur& s, const PlateauSolveur& p, int piece, int premier, Noeud& n, const FinDePartie* fin)
{
    const std::uint32_t* historique = s.historique_placements[p.nb_vides][piece];
    const std::uint8_t* tueurs = s.tueurs[p.nb_vides][piece];
    Candidat liste[2 * NB_COLONNES];
    int nb = 0;
    for (std::uint32_t vides = p.vides; vides != 0; vides &= vides - 1) {
        const int c = std::countr_zero(vides);
        for (int r = 0; r < orientations(piece); ++r)
            if (2 * c + r != premier && placement_a_chercher(p, piece, c, r))
                liste[nb++] = {2 * c + r, ordre_du_placement(2 * c + r, n.coup_table, tueurs, historique)};
    }
    trier(liste, nb);
    const int deja = premier != SANS_COUP;
    for (int i = 0; i < nb; ++i)
        if (essayer_placement<RACINE>(s, p, piece, liste[i].coup, deja + i, n, fin))
            return;
}

// chercher_placement, given what the gift before it has seen.
template <bool RACINE>
int placer(Solveur& s, const PlateauSolveur& p, int piece, int alpha, int beta, VuParLeDon vu)
{
    assert(fenetre_valide(alpha, beta) && p.nb_vides > 0 && (p.reserve >> piece & 1));
    ++s.noeuds;
    if (p.nb_vides == 1)
        return placer_le_dernier(s, p, piece, camp_qui_place(p), beta);
    FinDePartie fin;
    if (p.nb_vides <= 3 && vu.fin == nullptr) {
        preparer_fin(fin, p);
        vu.fin = &fin;
    }
    if (p.nb_vides == 2)
        return placer_les_deux_derniers(s, *vu.fin, rang_dans(vu.fin->pieces, piece), camp_qui_place(p), alpha, beta);
    Noeud n{alpha, beta};
    const bool table = p.nb_vides >= VIDES_TABLE_PLACEMENTS;
    if (table && regle_par_la_table(s, s.table, vu.cle != nullptr ? *vu.cle : cle_du_plateau(p), piece, n))
        return n.meilleur;

    const int premier = premier_placement(p, piece, n.coup_table, s.tueurs[p.nb_vides][piece]);
    if (premier == SANS_COUP || !essayer_placement<RACINE>(s, p, piece, premier, 0, n, vu.fin))
        placer_les_autres<RACINE>(s, p, piece, premier, n, vu.fin);
    if (table)
        garder(s, n, piece);
    return n.meilleur;
}

// chercher_don.
template <bool RACINE>
int donner(Solveur& s, const PlateauSolveur& p, int alpha, int beta)
{
    assert(fenetre_valide(alpha, beta) && plateau_coherent(p, -1));
    FinDePartie fin;
    if (p.nb_vides == 2) {
        preparer_fin(fin, p);
        return donner_les_deux_derniers<RACINE>(s, fin, 1 - camp_qui_place(p), alpha, beta);
    }
    ++s.noeuds;
    const int camp = 1 - camp_qui_place(p);
    if (p.nb_vides == 0)
        return ecart_des_chaines(p.mesure, camp);
    Noeud n{alpha, beta};
    const bool table = p.nb_vides >= VIDES_TABLE_DONS;
    const CleDuPlateau cle = table ? cle_du_don(p) : CleDuPlateau{};
    // While the entry comes from memory, the end and the list of gifts are made, and the
    // entries of the placements that follow (on this board, when they are kept) are asked for.
    TableSolveur& table_du_don = table_des_dons(s, p.nb_vides);
    if (table)
        annoncer(table_du_don, cle.cle ^ cle_de_la_main(-1));
    VuParLeDon vu;
    if (p.nb_vides == 3) {
        preparer_fin(fin, p);
        vu.fin = &fin;
    }
    std::uint32_t* historique = s.historique_dons[p.nb_vides];
    Candidat liste[NB_PIECES];
    int nb = 0;
    for (std::uint32_t reserve = p.reserve; reserve != 0; reserve &= reserve - 1) {
        const int g = std::countr_zero(reserve);
        liste[nb++] = {g, historique[g]};
    }
    if (p.nb_vides >= VIDES_TABLE_PLACEMENTS) {
        vu.cle = &cle;
        for (int i = 0; i < nb; ++i)
            annoncer(s.table, cle.cle ^ cle_de_la_main(liste[i].coup));
    }
    if (table && regle_par_la_table(s, table_du_don, cle, -1, n))
        return n.meilleur;
    for (int i = 0; i < nb; ++i)
        if (liste[i].coup == n.coup_table)
            liste[i].ordre = ORDRE_TABLE;
    trier(liste, nb);
    for (int i = 0; i < nb; ++i) {
        const int g = liste[i].coup;
        const bool coupure = retenir(n, g, -placer<false>(s, p, g, -n.beta, -n.alpha, vu));
        if constexpr (RACINE)
            compter_a_la_racine(s, i);
        if (coupure) {
            ++historique[g];
            break;
        }
    }
    if (table)
        garder(s, n, -1);
    return n.meilleur;
}

}  // namespace

int chercher_placement(Solveur& s, const PlateauSolveur& p, int piece, int alpha, int beta)
{
    assert(plateau_coherent(p, piece) && piece >= 0);
    return placer<false>(s, p, piece, alpha, beta, {});
}

int chercher_don(Solveur& s, const PlateauSolveur& p, int alpha, int beta)
{
    return donner<false>(s, p, alpha, beta);
}

int valeur_par_fenetres_nulles(Solveur& s, const PlateauSolveur& p, int piece, int plancher)
{
    assert(plateau_coherent(p, piece) && plancher >= -INFINI_EXACT);
    int bas = plancher, haut = INFINI_EXACT;
    // Positions met one after the other are often alike (the first gifts, the placements of
    // one analysis): the last value found at a root of the same kind is the first guess.
    int& estimation = s.estimations[p.nb_vides][piece >= 0];
    int v = estimation;
    TableSolveur& table = piece < 0 ? table_des_dons(s, p.nb_vides) : s.table;
    const CleDuPlateau cle = piece < 0 ? cle_du_don(p) : cle_du_plateau(p);
    if (EntreeSolveur e; sonder(table, cle.cle ^ cle_de_la_main(piece), e))
        v = e.bas > -INFINI_EXACT ? e.bas : e.haut;
    v = std::max(v, bas);
    Avancement* a = s.avancement;
    for (int recherche = 0; bas < haut; ++recherche) {
        if (a != nullptr)
            a->debut = std::min(recherche, 1) * a->par_recherche;
        const int beta = v == bas ? v + 1 : v;
        assert(bas < beta && beta <= haut);  // each search splits what is left open
        v = piece >= 0 ? placer<true>(s, p, piece, beta - 1, beta, {}) : donner<true>(s, p, beta - 1, beta);
        if (v < beta)
            haut = v;
        else
            bas = v;
        assert(bas <= haut);  // what the searches proved holds together (and the floor held)
        if (a != nullptr && recherche == 0)
            avancer(*a, a->par_recherche);
    }
    if (a != nullptr)
        avancer(*a, 2 * a->par_recherche);
    estimation = v;
    return v;
}
