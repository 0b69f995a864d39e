#include "solveur_chaines.h"

#include "pieces.h"

#include <array>
#include <bit>
#include <cassert>

namespace {

// The runs of a four-bit column pattern: at most two, the lower first.
struct Runs {
    unsigned bits[2];
};
constexpr std::array<Runs, 16> runs = [] {
    std::array<Runs, 16> t{};
    for (unsigned motif = 0; motif < 16; ++motif)
        for (unsigned k = 0, s = 0; k < HAUTEUR; ++k) {
            if (!((motif >> k) & 1))
                continue;
            if (k > 0 && !((motif >> (k - 1)) & 1) && t[motif].bits[0] != 0)
                s = 1;
            t[motif].bits[s] |= 1u << k;
        }
    return t;
}();

// The cells of a four-bit pattern.
constexpr std::array<int, 16> longueur = [] {
    std::array<int, 16> t{};
    for (unsigned motif = 0; motif < 16; ++motif)
        t[motif] = std::popcount(motif);
    return t;
}();

// The cells beside a run in the neighbouring columns (a column's cells are four bits apart
// from those of the next).
Masque voisins(Masque run)
{
    return (run << HAUTEUR) | (run >> HAUTEUR);
}

// The chains that hold a cell of `v` (a bit per chain), tested without a branch per chain.
std::uint32_t touchees(const ChainesCouleur& c, Masque v)
{
    std::uint32_t t = 0;
    if (v == 0)
        return t;
    for (int i = 0; i < c.nb; ++i)
        t |= std::uint32_t{(c.masques[i] & v) != 0} << i;
    return t;
}

int somme_des_tailles(const ChainesCouleur& c, std::uint32_t t)
{
    int taille = 0;
    for (; t != 0; t &= t - 1)
        taille += c.tailles[std::countr_zero(t)];
    return taille;
}

}  // namespace

void vider_mesure(MesureSolveur& m)
{
    for (ChainesCouleur& c : m.couleurs) {
        c.cases = 0;
        c.nb = 0;
        c.plus_grande = 0;
    }
}

void ajouter_colonne(ChainesCouleur& c, unsigned motif, int colonne)
{
    assert(motif < 16 && (c.cases & (Masque{0xF} << (HAUTEUR * colonne))) == 0);
    for (const unsigned bits : runs[motif].bits) {
        if (bits == 0)
            continue;
        const Masque run = Masque{bits} << (HAUTEUR * colonne);
        const std::uint32_t t = touchees(c, voisins(run) & c.cases);
        Masque chaine = run;
        const int taille = longueur[bits] + somme_des_tailles(c, t);
        // The chains joined leave the list, the last first, so that the one moved into a
        // free place is never one of them.
        for (std::uint32_t reste = t; reste != 0;) {
            const int i = 31 - std::countl_zero(reste);
            reste &= ~(1u << i);
            chaine |= c.masques[i];
            --c.nb;
            c.masques[i] = c.masques[c.nb];
            c.tailles[i] = c.tailles[c.nb];
        }
        assert(c.nb < MAX_CHAINES);
        c.masques[c.nb] = chaine;
        c.tailles[c.nb] = static_cast<std::int8_t>(taille);
        ++c.nb;
        c.cases |= run;
        if (taille > c.plus_grande)
            c.plus_grande = static_cast<std::int8_t>(taille);
    }
}
