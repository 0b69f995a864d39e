#include "evaluation.h"

#include <algorithm>
#include <array>

namespace {

std::int32_t valeur(std::int32_t blancs, std::int32_t noirs, const std::int32_t cumuls[2], int camp, int piece)
{
    std::int32_t v = 1000 * (blancs - noirs);
    if (piece != -1) {
        v += 100 * (cumuls[NOIR] - cumuls[BLANC]);
        if (camp == BLANC)
            v += 300 * nb_cases_couleur[piece][BLANC];
        else
            v -= 300 * nb_cases_couleur[piece][NOIR];
    }
    return camp == BLANC ? v : -v;
}

// The runs of a four-bit column pattern: at most two.
struct Segments {
    unsigned bits[2];
};
constexpr std::array<Segments, 16> segments = [] {
    std::array<Segments, 16> t{};
    for (unsigned motif = 0; motif < 16; ++motif)
        for (unsigned k = 0, s = 0; k < HAUTEUR; ++k) {
            if (!((motif >> k) & 1))
                continue;
            if (k > 0 && !((motif >> (k - 1)) & 1) && t[motif].bits[0] != 0)
                s = 1;  // a gap: the second run starts
            t[motif].bits[s] |= 1u << k;
        }
    return t;
}();

// A largest chain of colour `couleur` once the cells `motif` of column `colonne`, empty until
// now, are added. If the board's largest chain is reached by a run, the run's chain is at least
// as large as every chain left untouched; otherwise the largest untouched chain is that one.
// A run is whole in its column: its chain grows only through the neighbouring columns.
Chaine plus_grande_apres(const Feuilles& f, int couleur, unsigned motif, int colonne)
{
    const Segments& s = segments[motif];
    const Masque permis = f.cases[couleur] | (Masque{motif} << (4 * colonne));
    const Masque premier = remplir_par_les_cotes(Masque{s.bits[0]} << (4 * colonne), permis);
    Masque atteintes = premier;
    Chaine meilleure{compter_bits(premier), premier};
    const Masque second = Masque{s.bits[1]} << (4 * colonne);
    if (second != 0 && !(premier & second)) {
        const Masque autre = remplir_par_les_cotes(second, permis);
        atteintes |= autre;
        const std::int32_t taille = compter_bits(autre);
        if (taille > meilleure.taille)
            meilleure = {taille, autre};
    }
    if (!(atteintes & f.plus_grande[couleur].masque) && f.plus_grande[couleur].taille > meilleure.taille)
        meilleure = f.plus_grande[couleur];
    return meilleure;
}

}  // namespace

std::int32_t evaluer(const TPirlette& p, int camp, int piece)
{
    const Couleurs cases = masques_couleurs(p.plateau);
    return valeur(plus_grande_chaine(cases.blancs).taille, plus_grande_chaine(cases.noirs).taille,
                  p.cumuls, camp, piece);
}

void preparer_feuilles(Feuilles& f, const TPirlette& p)
{
    const Couleurs cases = masques_couleurs(p.plateau);
    f.cases[BLANC] = cases.blancs;
    f.cases[NOIR] = cases.noirs;
    f.plus_grande[BLANC] = plus_grande_chaine(cases.blancs);
    f.plus_grande[NOIR] = plus_grande_chaine(cases.noirs);
}

void mesurer_apres(Feuilles& apres, const Feuilles& avant, const Coup& m)
{
    const unsigned* bits = bits_des_motifs.bits[m.piece][m.retournee ? 1 : 0];
    for (int couleur = 0; couleur < 2; ++couleur) {
        apres.cases[couleur] = avant.cases[couleur] | (Masque{bits[couleur]} << (4 * m.colonne));
        apres.plus_grande[couleur] = plus_grande_apres(avant, couleur, bits[couleur], m.colonne);
    }
}

std::int32_t evaluer_feuille(const Feuilles& f, const TPirlette& p, const Coup& m, int camp_enfant)
{
    Feuilles apres;
    mesurer_apres(apres, f, m);
    // The cells the move adds, as jouer_coup counts them.
    const std::int32_t cumuls[2] = {p.cumuls[BLANC] + nb_cases_couleur[m.piece][BLANC],
                                    p.cumuls[NOIR] + nb_cases_couleur[m.piece][NOIR]};
    return valeur(apres.plus_grande[BLANC].taille, apres.plus_grande[NOIR].taille, cumuls, camp_enfant, m.donnee);
}
