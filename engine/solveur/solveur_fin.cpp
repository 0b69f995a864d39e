#include "solveur_fin.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <iterator>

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

// The cells of a chain beside an empty column, as a column pattern: the shifts `gauche` and
// `droite` bring the columns on either side down to bits 0 to 3 (a shift of 63 reads the
// always clear top bit where there is no column).
unsigned a_cote(Masque chaine, int gauche, int droite)
{
    return static_cast<unsigned>((chaine >> gauche) | (chaine >> droite)) & 0xF;
}

// The new cells of one colour in a column, `motif` there and `touchees` the chains beside its
// rows: its runs, the two joined into one group when they touch a common chain (two runs of
// one column join no other way). The number of groups.
int groupes_de_colonne(std::uint64_t touchees, unsigned motif, Groupe g[2])
{
    const RunsDuMotif& r = runs_du_motif.t[motif];
    for (unsigned j = 0; j < r.nb; ++j)
        g[j] = Groupe{chaines_touchees(touchees, r.bits[j]), nombre_de_cases[r.bits[j]], r.bits[j]};
    if (r.nb == 2 && (g[0].chaines & g[1].chaines) != 0) {
        g[0] = Groupe{g[0].chaines | g[1].chaines, g[0].cases + g[1].cases, g[0].lignes | g[1].lignes};
        return 1;
    }
    return static_cast<int>(r.nb);
}

}  // namespace

void preparer_fin(FinDePartie& f, const PlateauSolveur& p)
{
    assert(p.nb_vides == 2 || p.nb_vides == 3);
    f.nb = p.nb_vides;
    int k = 0;
    for (std::uint32_t vides = p.vides; vides != 0; vides &= vides - 1)
        f.colonnes[k++] = std::countr_zero(vides);
    k = 0;
    for (std::uint32_t reste = p.reserve; reste != 0; reste &= reste - 1)
        f.pieces[k++] = std::countr_zero(reste);
    f.voisines = f.colonnes[1] == f.colonnes[0] + 1;
    int gauche[3], droite[3];
    for (k = 0; k < f.nb; ++k) {
        gauche[k] = f.colonnes[k] > 0 ? HAUTEUR * (f.colonnes[k] - 1) : 63;
        droite[k] = f.colonnes[k] < NB_COLONNES - 1 ? HAUTEUR * (f.colonnes[k] + 1) : 63;
    }
    for (int couleur = 0; couleur < 2; ++couleur) {
        const ChainesCouleur& c = p.mesure.couleurs[couleur];
        CouleurFinale& cf = f.couleurs[couleur];
        for (k = 0; k < f.nb; ++k) {
            std::uint64_t t = 0;
            for (int i = 0; i < c.nb; ++i)
                t |= lignes_etalees.t[a_cote(c.masques[i], gauche[k], droite[k])] << i;
            cf.touchees[k] = t;
        }
        std::copy(std::begin(c.tailles), std::end(c.tailles), std::begin(cf.tailles));
        cf.plus_grande = c.plus_grande;
        cf.nb = c.nb;
    }
}

namespace {

// Each bit of a byte spread to the whole of its own byte.
constexpr auto octets_des_bits = [] {
    struct {
        std::uint64_t t[256];
    } o{};
    for (unsigned b = 0; b < 256; ++b)
        for (unsigned i = 0; i < 8; ++i)
            if ((b >> i) & 1)
                o.t[b] |= std::uint64_t{0xFF} << (8 * i);
    return o;
}();

// The sizes of `chaines` added up, without a branch: the sizes as bytes, those of the chains
// kept by a mask, and the bytes summed by one multiplication (a colour has at most 40 cells,
// so no byte or sum overflows).
int somme_des_tailles(const CouleurFinale& c, std::uint32_t chaines)
{
    std::uint64_t bas, haut;
    std::memcpy(&bas, c.tailles, 8);
    std::memcpy(&haut, c.tailles + 8, 8);
    const std::uint64_t gardees = (bas & octets_des_bits.t[chaines & 0xFF]) + (haut & octets_des_bits.t[(chaines >> 8) & 0xFF]);
    return static_cast<int>((gardees * 0x0101010101010101ULL) >> 56);
}

// Every bit of `chaines` where `touchees` has one, row by row, becomes bit `numero`.
std::uint64_t renumeroter(std::uint64_t touchees, std::uint32_t chaines, int numero)
{
    const std::uint64_t partout = chaines * 0x0001000100010001ULL;
    const std::uint64_t t = touchees & partout;
    // A row's top bit set when any of its sixteen is: its low fifteen plus all ones carry there.
    constexpr std::uint64_t BAS = 0x7FFF7FFF7FFF7FFFULL;
    const std::uint64_t lignes = (((t & BAS) + BAS) | t) >> 15 & 0x0001000100010001ULL;
    return (touchees & ~partout) | lignes << numero;
}

}  // namespace

void fin_apres(FinDePartie& apres, const FinDePartie& f, int rang, int retournee, int k)
{
    assert(f.nb == 3 && rang >= 0 && rang < 3 && k >= 0 && k < 3);
    // The two columns left, and the two pieces.
    int autres[2], n = 0;
    for (int j = 0; j < 3; ++j)
        if (j != k)
            autres[n++] = j;
    apres.nb = 2;
    n = 0;
    for (int j = 0; j < 3; ++j)
        if (j != rang)
            apres.pieces[n++] = f.pieces[j];
    apres.colonnes[0] = f.colonnes[autres[0]];
    apres.colonnes[1] = f.colonnes[autres[1]];
    apres.voisines = apres.colonnes[1] == apres.colonnes[0] + 1;
    const int colonne = f.colonnes[k];
    for (int couleur = 0; couleur < 2; ++couleur) {
        const CouleurFinale& avant = f.couleurs[couleur];
        CouleurFinale& c = apres.couleurs[couleur];
        c = avant;
        c.touchees[0] = avant.touchees[autres[0]];
        c.touchees[1] = avant.touchees[autres[1]];
        Groupe nouvelles[2];
        const int nb = groupes_de_colonne(avant.touchees[k], motif_couleur(f.pieces[rang], retournee, couleur), nouvelles);
        // Each new chain takes the number of the lowest chain it joins, or a new one (seven full
        // columns hold at most ten chains of a colour, one per run: a new number stays below 16).
        for (int j = 0; j < nb; ++j) {
            const Groupe& g = nouvelles[j];
            const int numero = g.chaines != 0 ? std::countr_zero(g.chaines) : c.nb++;
            assert(numero < MAX_CHAINES);
            const int taille = g.cases + somme_des_tailles(avant, g.chaines);
            c.tailles[numero] = static_cast<std::int8_t>(taille);
            c.plus_grande = static_cast<std::int8_t>(std::max<int>(c.plus_grande, taille));
            for (int i = 0; i < 2; ++i) {
                if (g.chaines != 0)
                    c.touchees[i] = renumeroter(c.touchees[i], g.chaines, numero);
                if (apres.colonnes[i] == colonne - 1 || apres.colonnes[i] == colonne + 1)
                    c.touchees[i] |= lignes_etalees.t[g.lignes] << numero;
            }
        }
    }
}

void placer_avant_derniere(AvantDerniere& a, const FinDePartie& f, int rang, int k, int retournee)
{
    assert(f.nb == 2 && (rang == 0 || rang == 1) && (k == 0 || k == 1));
    a.k = k;
    a.derniere = f.pieces[1 - rang];
    for (int couleur = 0; couleur < 2; ++couleur)
        a.nb[couleur] = groupes_de_colonne(f.couleurs[couleur].touchees[k], motif_couleur(f.pieces[rang], retournee, couleur),
                                           a.groupes[couleur]);
}

namespace {

// The largest chain of `couleur` once its cells `motif` fill the last column, beside the
// groups of the column placed before it. Each run joins the groups already there that touch a
// chain it touches, or that hold its rows when the columns are side by side; those groups are
// apart from one another, so each joins or not by itself, whatever the others do.
int plus_grande_finale(const FinDePartie& f, const AvantDerniere& a, int couleur, unsigned motif)
{
    const CouleurFinale& c = f.couleurs[couleur];
    Groupe groupes[4];
    int nb = a.nb[couleur];
    for (int i = 0; i < nb; ++i)
        groupes[i] = a.groupes[couleur][i];
    const RunsDuMotif& r = runs_du_motif.t[motif];
    for (unsigned j = 0; j < r.nb; ++j) {
        const unsigned run = r.bits[j];
        Groupe g{chaines_touchees(c.touchees[1 - a.k], run), nombre_de_cases[run], 0};
        const unsigned lignes_voisines = f.voisines ? run : 0u;
        for (int i = nb - 1; i >= 0; --i)
            if ((groupes[i].chaines & g.chaines) != 0 || (groupes[i].lignes & lignes_voisines) != 0) {
                g.chaines |= groupes[i].chaines;
                g.cases += groupes[i].cases;
                g.lignes |= groupes[i].lignes;
                groupes[i] = groupes[--nb];
            }
        groupes[nb++] = g;
    }
    int plus_grande = c.plus_grande;
    for (int i = 0; i < nb; ++i)
        plus_grande = std::max(plus_grande, groupes[i].cases + somme_des_tailles(c, groupes[i].chaines));
    return plus_grande;
}

}  // namespace

int ecart_final(const FinDePartie& f, const AvantDerniere& a, int camp, int retournee_derniere)
{
    return plus_grande_finale(f, a, camp, motif_couleur(a.derniere, retournee_derniere, camp)) -
           plus_grande_finale(f, a, 1 - camp, motif_couleur(a.derniere, retournee_derniere, 1 - camp));
}
