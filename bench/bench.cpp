// Engine bench: the machine's move over a fixed suite of positions. The total node count is
// the search's signature: a change that keeps the search keeps it. `solution` solves the game
// instead: the ten first gifts, from scratch, with the exact solver.
#include "engine/cles.h"
#include "engine/partie.h"
#include "engine/reflexion.h"
#include "engine/solveur.h"
#include "engine/table.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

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

// The ten first gifts, shared out between the workers: each solves the next gift not yet taken
// with its own solver (one table per worker, kept from one gift to the next).
struct Solution_du_jeu {
    std::atomic<int> suivant{0};
    Solution reponses[NB_PIECES];
    std::uint64_t noeuds[NB_PIECES];
    double secondes[NB_PIECES];
};

void resoudre_des_dons(Solution_du_jeu& jeu)
{
    Solveur* s = creer_solveur();
    if (s == nullptr)
        std::exit(1);
    const char plateau_vide[NB_CASES + 1] = "........................................";
    for (int piece = jeu.suivant++; piece < NB_PIECES; piece = jeu.suivant++) {
        const std::uint64_t avant = noeuds_solveur(*s);
        const auto debut = std::chrono::steady_clock::now();
        jeu.reponses[piece] = resoudre(*s, plateau_vide, piece);
        jeu.secondes[piece] = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        jeu.noeuds[piece] = noeuds_solveur(*s) - avant;
    }
    detruire_solveur(s);
}

// "+3", "-1", "0".
const char* signee(int v)
{
    static char texte[16];
    std::snprintf(texte, sizeof texte, v > 0 ? "+%d" : "%d", v);
    return texte;
}

int solution()
{
    Solution_du_jeu jeu;
    const auto debut = std::chrono::steady_clock::now();
#ifdef __EMSCRIPTEN__
    resoudre_des_dons(jeu);
#else
    std::thread second(resoudre_des_dons, std::ref(jeu));  // the machine has two cores
    resoudre_des_dons(jeu);
    second.join();
#endif
    const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    int valeur_du_jeu = -jeu.reponses[0].valeur;
    std::uint64_t noeuds = 0;
    for (int piece = 0; piece < NB_PIECES; ++piece) {
        std::printf("Don %d : %s\n", piece, signee(jeu.reponses[piece].valeur));
        valeur_du_jeu = std::max(valeur_du_jeu, -jeu.reponses[piece].valeur);
        noeuds += jeu.noeuds[piece];
    }
    std::printf("Valeur du jeu : %s\n", signee(valeur_du_jeu));
    std::printf("Temps : %.1f s\nNoeuds : %" PRIu64 "\n\n", secondes, noeuds);
    // What the book holds: each gift's best reply, and what it cost.
    for (int piece = 0; piece < NB_PIECES; ++piece) {
        const Coup& m = jeu.reponses[piece].coup;
        std::printf("Don %d, réponse : colonne %d%s, donne %d  (%" PRIu64 " noeuds, %.1f s)\n", piece,
                    m.colonne + 1, m.retournee ? " à l'envers" : "", m.donnee, jeu.noeuds[piece], jeu.secondes[piece]);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "solution") == 0)
        return solution();
    if (argc != 1) {
        std::fprintf(stderr, "usage : zerodovez-bench [solution]\n");
        return 2;
    }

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
