#include "coups.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstring>
#include <utility>

bool meme_coup(const Coup& a, const Coup& b)
{
    return a.piece == b.piece && a.colonne == b.colonne && a.retournee == b.retournee &&
           a.donnee == b.donnee;
}

std::int32_t& compteur_historique(TPirlette& p, const Coup& m)
{
    return p.historique[m.piece][m.colonne][indice_don(m.donnee)];
}

namespace {

// The gifts that follow a placement of `piece`, by their history index, in list order: the
// pieces left, ascending, or, when none is left, no gift (NB_PIECES). Returns how many.
int lister_dons(const TPirlette& p, int piece, int dons[NB_PIECES])
{
    int n = 0;
    for (int j = 0; j < NB_PIECES; ++j)
        if (p.disponible[j] && j != piece)
            dons[n++] = j;
    if (n == 0)
        dons[n++] = NB_PIECES;
    return n;
}

// Lists every move placing `piece`: column by column; in each, the gifts in list order, each as
// written then reversed; every move with the note `note(c, g)` of its column and gift index.
template <typename Note>
std::int32_t lister_coups(TPirlette& p, int pli, int piece, Note note)
{
    int dons[NB_PIECES];
    const int nb_dons = lister_dons(p, piece, dons);
    const int sens = retournable[piece] ? 2 : 1;
    Coup* liste = p.coups[pli];
    std::int32_t n = 0;
    for (int c = 0; c < NB_COLONNES; ++c)
        if (p.plateau[debut_colonne[c]] == CASE_VIDE)
            for (int k = 0; k < nb_dons; ++k) {
                const std::int32_t valeur = note(c, dons[k]);
                for (int r = 0; r < sens; ++r)
                    liste[n++] = Coup{piece, c, r, don_de_l_indice(dons[k]), valeur};
            }
    p.nb_coups[pli] = n;
    return n;
}

// The moves with an ordering rule of their own, by priority: the table's move, the previous
// line's move of the ply, the two killers. The first rule that applies to a move gives its score.
struct Regle {
    const Coup* coup;  // null when there is no table move
    std::int32_t note;
};
using Regles = std::array<Regle, 4>;

Regles regles_speciales(const TPirlette& p, int pli, const Coup* coup_table)
{
    return {{{coup_table, ORDRE_TABLE}, {&p.variante_prec[pli], ORDRE_VARIANTE},
             {&p.tueurs[pli][0], ORDRE_TUEUR_1}, {&p.tueurs[pli][1], ORDRE_TUEUR_2}}};
}

// Gives `note` to the move of the list equal to `special`, if there is one. Every move of a
// list places the same piece, so a move placing another piece is looked for no further.
void noter_special(Coup* liste, int n, const Coup& special, std::int32_t note)
{
    if (special.piece != liste[0].piece)
        return;
    for (int i = 0; i < n; ++i)
        if (meme_coup(liste[i], special)) {
            liste[i].note = note;
            return;
        }
}

// The special moves' scores, laid down from the last rule to the first, each overwriting the
// ones below it.
void noter_speciaux(TPirlette& p, int pli, const Coup* coup_table)
{
    const int n = p.nb_coups[pli];
    if (n == 0)
        return;
    const Regles regles = regles_speciales(p, pli, coup_table);
    for (auto regle = regles.rbegin(); regle != regles.rend(); ++regle)
        if (regle->coup != nullptr)
            noter_special(p.coups[pli], n, *regle->coup, regle->note);
}

}  // namespace

std::int32_t generer_coups(TPirlette& p, int pli, int piece)
{
    return lister_coups(p, pli, piece, [](int, int) { return -INFINI; });
}

std::int32_t generer_coups_notes(TPirlette& p, int pli, int piece, const Coup* coup_table)
{
    const auto& historique = p.historique[piece];
    const std::int32_t n = lister_coups(p, pli, piece, [&](int c, int g) { return historique[c][g]; });
    noter_speciaux(p, pli, coup_table);
    return n;
}

void noter_coups(TPirlette& p, int pli, const Coup* coup_table)
{
    Coup* liste = p.coups[pli];
    const int n = p.nb_coups[pli];
    if (n == 0)
        return;
    const auto& historique = p.historique[liste[0].piece];  // every move places the same piece
    for (int i = 0; i < n; ++i) {
        const Coup& m = liste[i];
        liste[i].note = historique[m.colonne][indice_don(m.donnee)];
    }
    noter_speciaux(p, pli, coup_table);
}

Coup premier_coup(const TPirlette& p, int pli, int piece, const Coup* coup_table, std::int32_t& n)
{
    // The list's moves: the empty columns, the gifts (by history index), the orientations.
    int dons[NB_PIECES];
    const int nb_dons = lister_dons(p, piece, dons);
    unsigned offerts = 0;
    for (int k = 0; k < nb_dons; ++k)
        offerts |= 1u << dons[k];
    unsigned vides = 0;
    int nb_vides = 0;
    for (int c = 0; c < NB_COLONNES; ++c)
        if (p.plateau[debut_colonne[c]] == CASE_VIDE) {
            vides |= 1u << c;
            ++nb_vides;
        }
    const int sens = retournable[piece] ? 2 : 1;
    n = nb_vides * nb_dons * sens;
    // A move's rank follows the list's order: column, then gift, then orientation.
    const auto rang = [](int c, int g, int r) { return (c * (NB_PIECES + 1) + g) * 2 + r; };

    // The moves with a rule of their own, kept once each, by priority, when this list holds
    // them; per column, the orientations they take of each gift (bit 2g + r).
    struct Special {
        int rang;
        std::int32_t note;
    } speciaux[4];
    int nb_speciaux = 0;
    std::uint32_t pris[NB_COLONNES] = {};
    for (const auto& [coup, note] : regles_speciales(p, pli, coup_table)) {
        if (coup == nullptr || coup->piece != piece || coup->colonne < 0 || coup->colonne >= NB_COLONNES ||
            coup->retournee < 0 || coup->retournee >= sens || coup->donnee < -1 || coup->donnee >= NB_PIECES)
            continue;
        const int c = coup->colonne;
        const int g = indice_don(coup->donnee);
        const std::uint32_t bit = 1u << (2 * g + coup->retournee);
        if (!((vides >> c) & 1) || !((offerts >> g) & 1) || (pris[c] & bit))
            continue;
        pris[c] |= bit;
        speciaux[nb_speciaux++] = {rang(c, g, coup->retournee), note};
    }

    // The first highest history counter among the other moves (counters are never negative).
    // Both orientations of a move share its counter: the one as written comes first, unless it
    // is special; a gift whose every orientation is special is passed over.
    const std::uint32_t toutes = sens == 2 ? 3 : 1;
    int meilleur_rang = -1;
    std::int32_t meilleure_note = -1;
    for (unsigned reste = vides; reste != 0; reste &= reste - 1) {
        const int c = std::countr_zero(reste);
        const std::int32_t* historique = p.historique[piece][c];
        for (int k = 0; k < nb_dons; ++k) {
            const int g = dons[k];
            const std::int32_t note = historique[g];
            if (note <= meilleure_note)
                continue;
            const std::uint32_t prises = (pris[c] >> (2 * g)) & 3;
            if (prises == toutes)
                continue;
            meilleur_rang = rang(c, g, prises & 1);
            meilleure_note = note;
        }
    }
    for (int s = 0; s < nb_speciaux; ++s)
        if (meilleur_rang < 0 || speciaux[s].note > meilleure_note ||
            (speciaux[s].note == meilleure_note && speciaux[s].rang < meilleur_rang)) {
            meilleur_rang = speciaux[s].rang;
            meilleure_note = speciaux[s].note;
        }

    const int g = meilleur_rang / 2 % (NB_PIECES + 1);
    return Coup{piece, meilleur_rang / 2 / (NB_PIECES + 1), meilleur_rang % 2, don_de_l_indice(g), meilleure_note};
}

namespace {

constexpr std::int64_t AUCUNE = INT64_MIN;  // a settled position, or none

std::int64_t cle(const Coup& m, int position)
{
    return static_cast<std::int64_t>(m.note) * 65536 + (0xFFFF - position);
}

void recalculer(Selection& s, int noeud)
{
    s.cle[noeud] = std::max(s.cle[2 * noeud], s.cle[2 * noeud + 1]);
}

// Recomputes the nodes above the leaf of `position`.
void remonter(Selection& s, int position)
{
    for (int noeud = (s.feuilles + position) >> 1; noeud >= 1; noeud >>= 1)
        recalculer(s, noeud);
}

}  // namespace

void commencer_selection(Selection& s, const TPirlette& p, int pli)
{
    const int n = p.nb_coups[pli];
    s.feuilles = n;
    for (int i = 0; i < n; ++i)
        s.cle[n + i] = cle(p.coups[pli][i], i);
    for (int noeud = n - 1; noeud >= 1; --noeud)
        recalculer(s, noeud);
}

void selectionner_coup(Selection& s, TPirlette& p, int pli, int i)
{
    Coup* liste = p.coups[pli];
    const int meilleur = 0xFFFF - static_cast<int>(s.cle[1] & 0xFFFF);
    s.cle[s.feuilles + i] = AUCUNE;  // position i is settled
    if (meilleur != i) {
        std::swap(liste[i], liste[meilleur]);
        s.cle[s.feuilles + meilleur] = cle(liste[meilleur], meilleur);  // the move that stood at i
        remonter(s, meilleur);
    }
    remonter(s, i);
}

void retrier_racine(TPirlette& p, int pli)
{
    Selection s;
    commencer_selection(s, p, pli);
    for (int i = 0; i + 1 < p.nb_coups[pli]; ++i)
        selectionner_coup(s, p, pli, i);
}

void trier_coups(TPirlette& p, int pli, const Coup* coup_table)
{
    noter_coups(p, pli, coup_table);
    retrier_racine(p, pli);
}

void noter_tueur(TPirlette& p, int pli, const Coup& m, std::int32_t score)
{
    Coup& k0 = p.tueurs[pli][0];
    Coup& k1 = p.tueurs[pli][1];
    if (meme_coup(m, k0)) {
        if (score > k0.note)
            k0.note = score;
    } else if (meme_coup(m, k1)) {
        if (score > k1.note)
            k1.note = score;
    } else if (score > k0.note) {
        k1 = k0;
        k0 = m;
        k0.note = score;
    } else if (score > k1.note) {
        k1 = m;
        k1.note = score;
    }
    if (k1.note > k0.note)
        std::swap(k0, k1);
}

void effacer_tueurs(TPirlette& p)
{
    for (auto& tueurs : p.tueurs)
        for (Coup& k : tueurs)
            k = Coup{0, 0, 0, 0, -INFINI};
}
