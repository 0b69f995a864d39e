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

// Records a node's result. An entry found at the probe is rewritten in place while it is still
// shallower than the node; once as deep (a write below took its slot), nothing is recorded.
void enregistrer(TPirlette& p, Entree* trouvee, std::int32_t horizon, std::int32_t score,
                 const Coup& coup, std::uint8_t borne, int camp)
{
    if (trouvee == nullptr) {
        ranger_entree(p, static_cast<std::int16_t>(score), coup, static_cast<std::int16_t>(horizon),
                      borne, static_cast<std::uint8_t>(camp));
    } else if (trouvee->horizon < horizon) {
        trouvee->note = score;
        trouvee->borne = borne;
        trouvee->coup = coup;
        trouvee->horizon = horizon;
    }
}

// The moves of the node, ready to be tried in order. The root list is built once per search
// and sorted whole at each visit, since its order carries over to the next visit; below the
// root the list is sorted lazily, one selection step per move tried.
std::int32_t preparer_coups(TPirlette& p, int pli, int piece)
{
    if (pli >= 2) {
        const std::int32_t n = generer_coups(p, pli, piece);
        noter_coups(p, pli);
        return n;
    }
    if (p.nb_coups_racine == 0) {
        p.nb_coups_racine = generer_coups(p, pli, piece);
        trier_coups(p, pli);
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

// The list of a node whose first move was tried without it: built and scored as it would have
// been before that move (the previous line's move of the ply was emptied since), then sorted
// as far as that move, which the first step brings to the front.
void construire_liste(TPirlette& p, Selection& selection, int pli, int piece, const Coup& precedent,
                      const Coup& premier)
{
    generer_coups(p, pli, piece);
    const Coup vide = p.variante_prec[pli];
    p.variante_prec[pli] = precedent;
    noter_coups(p, pli);
    p.variante_prec[pli] = vide;
    commencer_selection(selection, p, pli);
    selectionner_coup(selection, p, pli, 0);
    p.coups[pli][0].note = premier.note;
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

namespace {

// The search proper. `mesure`, when given, is the node's board already measured by its parent:
// a node two plies above the leaves measures its board once and hands each child its own.
std::int32_t chercher(TPirlette& p, int piece, int profondeur, int pli, std::int32_t alpha,
                      std::int32_t beta, int camp, const Feuilles* mesure)
{
    ++p.noeuds;
    if (profondeur == 0 || piece == -1)
        return evaluer(p, camp, piece);

    const std::int32_t horizon = p.coups_joues + profondeur + pli;
    const bool table = utilise_table(pli);
    Entree* trouvee = table ? chercher_entree(p, static_cast<std::uint8_t>(camp)) : nullptr;
    // At the root a stored entry only lends its move: the root always searches its moves, so
    // the line of ply 1 always starts with a move of this position.
    if (trouvee != nullptr && trouvee->horizon >= horizon && pli >= 2) {
        const std::int32_t v = trouvee->note;
        if (trouvee->borne == BORNE_EXACTE)
            return v;
        if (trouvee->borne == BORNE_INF && v > alpha) {
            if (v >= beta)
                return v;
            alpha = v;
        } else if (trouvee->borne == BORNE_SUP && v < beta) {
            if (v <= alpha)
                return v;
            beta = v;
        }
    }
    p.coup_table = trouvee != nullptr ? &trouvee->coup : nullptr;

    std::int32_t meilleur = -INFINI;
    std::uint8_t borne = BORNE_SUP;
    Coup meilleur_coup{};
    // Where the children probe the table, each move is brought into place one step early and
    // its child's slots fetched while the previous child is searched; no order changes.
    const bool anticiper = profondeur >= 2 && utilise_table(pli + 1);
    // One ply above the leaves, each child is evaluated where it stands, as its own call would
    // evaluate it, without playing the move; and the list is built only when the first move,
    // found without it, does not end the node.
    const bool sur_les_feuilles = profondeur == 1 && pli >= 2;
    // The board's measure, for the leaves below, or for the children's own.
    Feuilles feuilles;
    if (mesure != nullptr)
        feuilles = *mesure;
    else if (sur_les_feuilles || profondeur == 2)
        preparer_feuilles(feuilles, p);
    Coup premier;
    std::int32_t n;
    if (sur_les_feuilles)
        premier = premier_coup(p, pli, piece, n);
    else
        n = preparer_coups(p, pli, piece);
    bool liste_prete = !sur_les_feuilles;
    const Coup precedent = p.variante_prec[pli];
    Selection selection;
    if (liste_prete && pli >= 2)
        commencer_selection(selection, p, pli);
    if (anticiper)
        amener_coup(p, selection, pli, 0, true);
    for (int i = 0; i < n; ++i) {
        if (!liste_prete && i == 1) {
            construire_liste(p, selection, pli, piece, precedent, premier);
            liste_prete = true;
        }
        if (liste_prete)
            amener_coup(p, selection, pli, anticiper ? i + 1 : i, anticiper);
        Coup& m = liste_prete ? p.coups[pli][i] : premier;
        p.variante[pli + 1][pli + 1].piece = -1;
        std::int32_t v;
        if (sur_les_feuilles) {
            ++p.noeuds;
            v = -evaluer_feuille(feuilles, p, m, 1 - camp);
        } else {
            Feuilles mesure_enfant;
            if (profondeur == 2)
                mesurer_apres(mesure_enfant, feuilles, m);
            jouer_coup(p, m);
            v = -chercher(p, m.donnee, profondeur - 1, pli + 1, -beta, -alpha, 1 - camp,
                          profondeur == 2 ? &mesure_enfant : nullptr);
            dejouer_coup(p, m);
        }
        m.note = v;
        p.variante_prec[pli].piece = -1;
        if (v <= meilleur)
            continue;
        meilleur = v;
        meilleur_coup = m;
        maj_variante(p, pli, m, v);
        if (v <= alpha)
            continue;
        if (v >= beta) {
            noter_tueur(p, pli, m, v);
            compteur_historique(p, m) += 1 << profondeur;
            if (table)
                enregistrer(p, trouvee, horizon, v, m, BORNE_INF, camp);
            return v;
        }
        alpha = v;
        borne = BORNE_EXACTE;
    }
    if (table)
        enregistrer(p, trouvee, horizon, meilleur, meilleur_coup, borne, camp);
    return meilleur;
}

}  // namespace

std::int32_t alpha_beta(TPirlette& p, int piece, int profondeur, int pli, std::int32_t alpha,
                        std::int32_t beta, int camp)
{
    return chercher(p, piece, profondeur, pli, alpha, beta, camp, nullptr);
}
