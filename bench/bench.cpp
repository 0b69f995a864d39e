// Engine bench: the machine's move over a fixed suite of positions. The total node count is
// the search's signature: a change that keeps the search keeps it.
#include "engine/cles.h"
#include "engine/partie.h"
#include "engine/reflexion.h"
#include "engine/table.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>

namespace {

struct Mesure {
    std::uint64_t noeuds = 0;
    double secondes = 0;
};

Mesure total;

// One machine move, timed and printed on one line.
Coup mesurer(TPirlette& p, const char* nom, int piece, int profondeur, int camp)
{
    const std::uint64_t avant = p.noeuds;
    const auto debut = std::chrono::steady_clock::now();
    reflechir(p, piece, profondeur, camp, nullptr);
    const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    const std::uint64_t noeuds = p.noeuds - avant;
    std::printf("%-28s prof %2d  %10" PRIu64 " noeuds  %9.3f ms\n", nom, profondeur, noeuds, secondes * 1e3);
    total.noeuds += noeuds;
    total.secondes += secondes;
    return p.variante[1][1];
}

// The first move of a game the human began by giving `piece`.
void premier_coup(TPirlette& p, int piece, int profondeur)
{
    vider_table(p);
    nouvelle_partie(p, 0);
    char nom[64];
    std::snprintf(nom, sizeof nom, "premier coup, piece %d", piece);
    mesurer(p, nom, piece, profondeur, p.camp_machine);
}

// A whole game in which the machine plays both sides at depth 4, white giving `premiere` first.
void partie_complete(TPirlette& p, int premiere)
{
    vider_table(p);
    nouvelle_partie(p, 1);
    p.coups_joues = 1;
    int piece = premiere;
    for (int placement = 1; piece >= 0; ++placement) {
        const int camp = placement % 2 ? NOIR : BLANC;
        char nom[64];
        std::snprintf(nom, sizeof nom, "partie %d, placement %d", premiere, placement);
        const Coup m = mesurer(p, nom, piece, 4, camp);
        jouer_coup(p, m);
        p.coups_joues += 1;
        piece = m.donnee;
    }
}

}  // namespace

int main()
{
    TPirlette* p = creer_pirlette();
    premier_coup(*p, 0, 4);
    premier_coup(*p, 0, 6);
    for (const int premiere : {2, 5, 8})
        partie_complete(*p, premiere);
    detruire_pirlette(p);

    std::printf("\nTemps total : %.3f s\n", total.secondes);
    std::printf("Noeuds par seconde : %.0f\n", total.noeuds / total.secondes);
    std::printf("Signature : %" PRIu64 "\n", total.noeuds);
    return 0;
}
