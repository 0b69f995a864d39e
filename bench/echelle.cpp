// The ladder of levels: games between neighbouring levels over many openings, each level
// against a player who picks his moves at random, and the perfect level against "fort".
#include "echelle.h"

#include "solveur.h"

#include <chrono>
#include <cstdio>

namespace {

void afficher(const char* qui, const char* contre, const Bilan& b)
{
    const int parties = b.victoires + b.nuls + b.defaites;
    std::printf("%-8s contre %-8s : %4d victoires, %4d nuls, %4d défaites, écart %+5d cases (%d parties)\n", qui,
                contre, b.victoires, b.nuls, b.defaites, b.ecart, parties);
}

Bilan ajouter(Bilan a, const Bilan& b)
{
    a.victoires += b.victoires;
    a.nuls += b.nuls;
    a.defaites += b.defaites;
    a.ecart += b.ecart;
    return a;
}

// `series` rounds of every first gift with each side white, openings drawn afresh each round.
Bilan serie(TPirlette& p, const Joueur& a, const Joueur& b, int series, std::mt19937& ouverture)
{
    Bilan total;
    for (int k = 0; k < series; ++k)
        total = ajouter(total, rencontre(p, a, b, NB_PIECES, &ouverture));
    return total;
}

}  // namespace

int afficher_echelle(int series)
{
    const auto debut = std::chrono::steady_clock::now();
    TPirlette* p = creer_pirlette();
    Solveur* solveur = creer_solveur();
    std::mt19937 ouverture(2026);
    std::mt19937 hasard(1);
    const Joueur au_hasard{Machine{}, &hasard};
    for (int n = NIVEAU_FACILE; n <= NIVEAU_FORT; ++n)
        afficher(NOMS_NIVEAUX[n], "hasard", serie(*p, Joueur{Machine{n}}, au_hasard, series, ouverture));
    for (int n = NIVEAU_MOYEN; n <= NIVEAU_FORT; ++n)
        afficher(NOMS_NIVEAUX[n], NOMS_NIVEAUX[n - 1],
                 serie(*p, Joueur{Machine{n}}, Joueur{Machine{n - 1}}, series, ouverture));
    // Exact play costs a solve of one filled column per game outside the book: every first gift
    // once, each side white.
    const Joueur parfait{Machine{NIVEAU_PARFAIT, PROFONDEUR_MACHINE, solveur}};
    afficher(NOMS_NIVEAUX[NIVEAU_PARFAIT], NOMS_NIVEAUX[NIVEAU_FORT],
             rencontre(*p, parfait, Joueur{Machine{NIVEAU_FORT}}));
    detruire_solveur(solveur);
    detruire_pirlette(p);
    std::printf("Temps : %.1f s\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
    return 0;
}
