#include "recherche.h"

#include "cles.h"
#include "coups.h"
#include "evaluation.h"
#include "table.h"

namespace {

constexpr int DERNIER_PLI_TABLE = NB_PLIS - 1;

bool utilise_table(int pli)
{
    return pli >= 1 && pli <= DERNIER_PLI_TABLE;
}

// What a node has found so far: its window, its best score and move, and the kind of bound
// that score is.
struct Noeud {
    std::int32_t alpha;
    std::int32_t beta;
    std::int32_t meilleur = -INFINI;
    Coup meilleur_coup{};
    std::uint8_t borne = BORNE_SUP;
};

// A deep enough entry of the table, below the root, may settle the node (true, with its value
// in `valeur`) or narrow its window. The root always searches its moves, so that the line of
// ply 1 always starts with a move of this position: there an entry only lends its move.
bool regle_par_la_table(const Entree* e, std::int32_t horizon, int pli, Noeud& n, std::int32_t& valeur)
{
    if (e == nullptr || e->horizon < horizon || pli < 2)
        return false;
    valeur = e->note;
    if (e->borne == BORNE_EXACTE)
        return true;
    if (e->borne == BORNE_INF && valeur > n.alpha) {
        if (valeur >= n.beta)
            return true;
        n.alpha = valeur;
    } else if (e->borne == BORNE_SUP && valeur < n.beta) {
        if (valeur <= n.alpha)
            return true;
        n.beta = valeur;
    }
    return false;
}

// Records a node's result. An entry found at the probe is rewritten in place while it is still
// shallower than the node; once as deep (a write below took its slot), nothing is recorded.
void enregistrer(TPirlette& p, Entree* trouvee, std::int32_t horizon, const Noeud& n, int camp)
{
    if (trouvee == nullptr) {
        ranger_entree(p, static_cast<std::int16_t>(n.meilleur), n.meilleur_coup,
                      static_cast<std::int16_t>(horizon), n.borne, static_cast<std::uint8_t>(camp));
    } else if (trouvee->horizon < horizon) {
        trouvee->note = n.meilleur;
        trouvee->borne = n.borne;
        trouvee->coup = n.meilleur_coup;
        trouvee->horizon = horizon;
    }
}

// Takes in the score `v` of move `m`: the best so far extends the line; past alpha it becomes
// exact; at beta it cuts the node off (true), and the move is remembered as a killer and in
// the history.
bool retenir(TPirlette& p, Noeud& n, Coup& m, std::int32_t v, int pli, int profondeur)
{
    m.note = v;
    p.variante_prec[pli].piece = -1;  // the previous line guides only the ply's first move
    if (v <= n.meilleur)
        return false;
    n.meilleur = v;
    n.meilleur_coup = m;
    maj_variante(p, pli, m, v);
    if (v <= n.alpha)
        return false;
    if (v >= n.beta) {
        noter_tueur(p, pli, m, v);
        compteur_historique(p, m) += 1 << profondeur;
        n.borne = BORNE_INF;
        return true;
    }
    n.alpha = v;
    n.borne = BORNE_EXACTE;
    return false;
}

// The moves of the node, ready to be tried in order. The root list is built once per search
// and sorted whole at each visit, since its order carries over to the next visit; below the
// root the list is sorted lazily, one selection step per move tried.
std::int32_t preparer_coups(TPirlette& p, int pli, int piece, const Coup* coup_table, Selection& selection)
{
    if (pli >= 2) {
        const std::int32_t n = generer_coups_notes(p, pli, piece, coup_table);
        commencer_selection(selection, p, pli);
        return n;
    }
    if (p.nb_coups_racine == 0) {
        p.nb_coups_racine = generer_coups(p, pli, piece);
        trier_coups(p, pli, coup_table);
    } else {
        retrier_racine(p, pli);
    }
    return p.nb_coups_racine;
}

// Puts move k of the list in place (below the root, whose list is sorted whole), and when
// asked, fetches the table slots its child will probe.
void amener_coup(TPirlette& p, Selection& selection, int pli, int k, bool precharger)
{
    if (k >= p.nb_coups[pli])
        return;
    if (pli >= 2)
        selectionner_coup(selection, p, pli, k);
    if (precharger) {
        const Cles cles = cles_apres(p, p.coups[pli][k]);
        precharger_entrees(p, cles.cle16, cles.cle32);
    }
}

std::int32_t chercher(TPirlette& p, int piece, int profondeur, int pli, std::int32_t alpha,
                      std::int32_t beta, int camp, const Feuilles* mesure);

// The moves of a node two plies or more above the leaves, or of the root: each is played, its
// child searched with the window turned round, and taken back. Where the children probe the
// table, each move is brought into place one step early and its child's slots fetched while
// the previous child is searched; no order changes. A node two plies above the leaves
// measures its board once and hands each child the measure of its own.
void chercher_coups(TPirlette& p, int piece, int profondeur, int pli, int camp, const Coup* coup_table, Noeud& n)
{
    Selection selection;
    const std::int32_t nb = preparer_coups(p, pli, piece, coup_table, selection);
    const bool anticiper = profondeur >= 2 && utilise_table(pli + 1);
    Feuilles feuilles;
    if (profondeur == 2)
        preparer_feuilles(feuilles, p);
    if (anticiper)
        amener_coup(p, selection, pli, 0, true);
    for (int i = 0; i < nb; ++i) {
        amener_coup(p, selection, pli, anticiper ? i + 1 : i, anticiper);
        Coup& m = p.coups[pli][i];
        p.variante[pli + 1][pli + 1].piece = -1;
        Feuilles mesure_enfant;
        if (profondeur == 2)
            mesurer_apres(mesure_enfant, feuilles, m);
        jouer_coup(p, m);
        const std::int32_t v = -chercher(p, m.donnee, profondeur - 1, pli + 1, -n.beta, -n.alpha, 1 - camp,
                                         profondeur == 2 ? &mesure_enfant : nullptr);
        dejouer_coup(p, m);
        if (retenir(p, n, m, v, pli, profondeur))
            return;
    }
}

// The list of a node whose first move was tried without it: built and scored as it would have
// been before that move (the previous line's move of the ply was emptied since), then sorted
// as far as that move, which the first step brings to the front.
void construire_liste(TPirlette& p, Selection& selection, int pli, int piece, const Coup* coup_table,
                      const Coup& precedent, const Coup& premier)
{
    const Coup vide = p.variante_prec[pli];
    p.variante_prec[pli] = precedent;
    generer_coups_notes(p, pli, piece, coup_table);
    p.variante_prec[pli] = vide;
    commencer_selection(selection, p, pli);
    selectionner_coup(selection, p, pli, 0);
    p.coups[pli][0].note = premier.note;
}

// The moves of a node one ply above the leaves, below the root: each child is evaluated where
// it stands, as its own call would evaluate it, without playing the move, from the node's
// board measured once (or handed down by the parent). The first move is found without the
// list, which is built only when that move does not end the node.
void chercher_sur_les_feuilles(TPirlette& p, int piece, int pli, int camp, const Coup* coup_table,
                               const Feuilles* mesure, Noeud& n)
{
    Feuilles feuilles;
    if (mesure != nullptr)
        feuilles = *mesure;
    else
        preparer_feuilles(feuilles, p);
    std::int32_t nb;
    Coup premier = premier_coup(p, pli, piece, coup_table, nb);
    const Coup precedent = p.variante_prec[pli];
    Selection selection;
    for (int i = 0; i < nb; ++i) {
        if (i == 1)
            construire_liste(p, selection, pli, piece, coup_table, precedent, premier);
        if (i >= 1)
            selectionner_coup(selection, p, pli, i);
        Coup& m = i == 0 ? premier : p.coups[pli][i];
        p.variante[pli + 1][pli + 1].piece = -1;
        ++p.noeuds;  // the leaf's node, as if searched
        const std::int32_t v = -evaluer_feuille(feuilles, p, m, 1 - camp);
        if (retenir(p, n, m, v, pli, 1))
            return;
    }
}

// The search proper. `mesure`, when given, is the node's board already measured by its parent.
std::int32_t chercher(TPirlette& p, int piece, int profondeur, int pli, std::int32_t alpha,
                      std::int32_t beta, int camp, const Feuilles* mesure)
{
    // 1. A leaf, or a full board: the evaluation.
    ++p.noeuds;
    if (profondeur == 0 || piece == -1)
        return evaluer(p, camp, piece);

    // 2. The transposition table: an entry deep enough may settle the node or narrow its
    //    window; any entry found lends its move to the ordering.
    Noeud n{alpha, beta};
    const std::int32_t horizon = p.coups_joues + profondeur + pli;
    const bool table = utilise_table(pli);
    Entree* trouvee = table ? chercher_entree(p, static_cast<std::uint8_t>(camp)) : nullptr;
    std::int32_t valeur;
    if (regle_par_la_table(trouvee, horizon, pli, n, valeur))
        return valeur;
    p.coup_table = trouvee != nullptr ? &trouvee->coup : nullptr;

    // 3. The moves, best first, until one reaches beta.
    if (profondeur == 1 && pli >= 2)
        chercher_sur_les_feuilles(p, piece, pli, camp, p.coup_table, mesure, n);
    else
        chercher_coups(p, piece, profondeur, pli, camp, p.coup_table, n);

    // 4. The node's result, kept for later visits.
    if (table)
        enregistrer(p, trouvee, horizon, n, camp);
    return n.meilleur;
}

}  // namespace

void maj_variante(TPirlette& p, int pli, const Coup& m, std::int32_t score)
{
    Coup* ligne = p.variante[pli];
    const Coup* dessous = p.variante[pli + 1];
    ligne[pli] = m;
    ligne[pli].note = score;
    int k = 1;
    for (; dessous[pli + k].piece >= 0; ++k)
        ligne[pli + k] = dessous[pli + k];
    ligne[pli + k].piece = -1;
}

std::int32_t alpha_beta(TPirlette& p, int piece, int profondeur, int pli, std::int32_t alpha,
                        std::int32_t beta, int camp)
{
    return chercher(p, piece, profondeur, pli, alpha, beta, camp, nullptr);
}
