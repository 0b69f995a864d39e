#include "solveur_fin.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {

// The runs of a four-bit column pattern, at most two, as masks of rows.
struct RunsDuMotif {
    unsigned nb;
    unsigned bits[2];
};
constexpr int nombre_de_cases[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

constexpr auto runs_du_motif = [] {
    struct {
        RunsDuMotif t[16];
    } r{};
    for (unsigned motif = 0; motif < 16; ++motif)
        for (unsigned k = 0; k < HAUTEUR; ++k) {
            if (!((motif >> k) & 1))
                continue;
            if (k == 0 || !((motif >> (k - 1)) & 1))
                ++r.t[motif].nb;
            r.t[motif].bits[r.t[motif].nb - 1] |= 1u << k;
        }
    return r;
}();

// A group of new runs joined so far: the chains they touch, their own cells, and their rows in
// the lower column (those a run of the upper one joins when the columns are side by side).
struct Groupe {
    std::uint32_t chaines;
    int cases;
    unsigned lignes0;
};

// Bit 16 r for each row r of a four-bit pattern; times 0xFFFF, that row's sixteen bits.
constexpr auto lignes_etalees = [] {
    struct {
        std::uint64_t t[16];
    } e{};
    for (unsigned motif = 0; motif < 16; ++motif)
        for (unsigned r = 0; r < HAUTEUR; ++r)
            if ((motif >> r) & 1)
                e.t[motif] |= std::uint64_t{1} << (16 * r);
    return e;
}();

std::uint32_t chaines_touchees(std::uint64_t par_ligne, unsigned run)
{
    std::uint64_t t = par_ligne & (lignes_etalees.t[run] * 0xFFFF);
    t |= t >> 32;
    t |= t >> 16;
    return static_cast<std::uint32_t>(t & 0xFFFF);
}

// The cells of a column pattern beside `colonne` that a chain's mask holds, as a pattern (a
// shift of 63 reads the always clear top bit: no column there).
unsigned a_cote(Masque chaine, int gauche, int droite)
{
    return static_cast<unsigned>((chaine >> gauche) | (chaine >> droite)) & 0xF;
}

}  // namespace

void preparer_fin(FinDeuxColonnes& f, const PlateauSolveur& p)
{
    f.mesure = &p.mesure;
    f.colonnes[0] = std::countr_zero(p.vides);
    f.colonnes[1] = 31 - std::countl_zero(p.vides);
    f.voisines = f.colonnes[1] == f.colonnes[0] + 1;
    f.premiere_piece = std::countr_zero(p.reserve);
    std::fill_n(&f.ecarts[0][0][0], 8, PAS_VU);
    int gauche[2], droite[2];
    for (int k = 0; k < 2; ++k) {
        gauche[k] = f.colonnes[k] > 0 ? HAUTEUR * (f.colonnes[k] - 1) : 63;
        droite[k] = f.colonnes[k] < NB_COLONNES - 1 ? HAUTEUR * (f.colonnes[k] + 1) : 63;
    }
    for (int couleur = 0; couleur < 2; ++couleur) {
        const ChainesCouleur& c = p.mesure.couleurs[couleur];
        std::uint64_t t0 = 0, t1 = 0;
        for (int i = 0; i < c.nb; ++i) {
            t0 |= lignes_etalees.t[a_cote(c.masques[i], gauche[0], droite[0])] << i;
            t1 |= lignes_etalees.t[a_cote(c.masques[i], gauche[1], droite[1])] << i;
        }
        f.touchees[couleur][0] = t0;
        f.touchees[couleur][1] = t1;
    }
}

int plus_grande_finale(const FinDeuxColonnes& f, int couleur, unsigned motif0, unsigned motif1)
{
    const ChainesCouleur& c = f.mesure->couleurs[couleur];
    Groupe groupes[4];
    int nb = 0;
    const unsigned motifs[2] = {motif0, motif1};
    for (int k = 0; k < 2; ++k) {
        const RunsDuMotif& r = runs_du_motif.t[motifs[k]];
        for (unsigned j = 0; j < r.nb; ++j) {
            const unsigned run = r.bits[j];
            Groupe g{chaines_touchees(f.touchees[couleur][k], run), nombre_de_cases[run], k == 0 ? run : 0u};
            const unsigned lignes = k == 1 && f.voisines ? run : 0u;
            // The groups already there are apart from one another: each joins this run or not
            // by itself, whatever the others do.
            for (int i = nb - 1; i >= 0; --i)
                if ((groupes[i].chaines & g.chaines) != 0 || (groupes[i].lignes0 & lignes) != 0) {
                    g.chaines |= groupes[i].chaines;
                    g.cases += groupes[i].cases;
                    g.lignes0 |= groupes[i].lignes0;
                    groupes[i] = groupes[--nb];
                }
            groupes[nb++] = g;
        }
    }
    int plus_grande = c.plus_grande;
    for (int i = 0; i < nb; ++i) {
        int taille = groupes[i].cases;
        for (std::uint32_t t = groupes[i].chaines; t != 0; t &= t - 1)
            taille += c.tailles[std::countr_zero(t)];
        plus_grande = std::max(plus_grande, taille);
    }
    return plus_grande;
}

int ecart_final(FinDeuxColonnes& f, int camp, int piece, int k, int retournee, int derniere,
                int retournee_derniere)
{
    const int en_bas = k == 0 ? piece : derniere;
    const int r0 = k == 0 ? retournee : retournee_derniere;
    const int r1 = k == 0 ? retournee_derniere : retournee;
    std::int8_t& ecart = f.ecarts[en_bas != f.premiere_piece][r0][r1];
    if (ecart == PAS_VU) {
        const int en_haut = k == 0 ? derniere : piece;
        ecart = static_cast<std::int8_t>(
            plus_grande_finale(f, BLANC, motif_couleur(en_bas, r0, BLANC), motif_couleur(en_haut, r1, BLANC)) -
            plus_grande_finale(f, NOIR, motif_couleur(en_bas, r0, NOIR), motif_couleur(en_haut, r1, NOIR)));
    }
    return camp == BLANC ? ecart : -ecart;
}
