// Engine bench: the machine's move over a fixed suite of positions. The total node count is
// the search's signature: a change that keeps the search keeps it. `solution` solves the game
// instead: the ten first gifts, from scratch, with the exact solver; `livre` solves the
// positions of the book's second and third levels and prints them as the book's tables;
// `pleines N` solves random positions with N columns full; `echelle` plays the levels against
// each other and against random play.
#include "echelle.h"
#include "problemes.h"
#include "engine/cles.h"
#include "engine/livre.h"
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
#include <random>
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
// with its own solver (one table per worker, kept from one gift to the next). The biggest come
// first (their nodes as the README's table gives them), so that the workers end together.
constexpr int ordre_des_dons[NB_PIECES] = {3, 9, 2, 8, 0, 6, 1, 5, 7, 4};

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
    for (int k = jeu.suivant++; k < NB_PIECES; k = jeu.suivant++) {
        const int piece = ordre_des_dons[k];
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

// The book's second level: the first gift placed in column c, either way up (r), then gift g;
// solved by workers sharing out the columns 0..4 and the gifts, each with its own solver and
// each doing the four images of its board in turn (so that its table serves the three others).
struct Livre {
    std::atomic<int> suivant{0};
    Solution second[NB_COLONNES][2][NB_PIECES];
    Solution troisieme[NB_PIECES];
};

void plateau_du_livre(char* plateau, const Coup& place)
{
    std::memset(plateau, CASE_VIDE, NB_CASES);
    plateau[NB_CASES] = 0;
    placer_piece(plateau, place.piece, place.retournee, place.colonne);
}

void resoudre_le_livre(Livre& livre)
{
    Solveur* s = creer_solveur();
    if (s == nullptr)
        std::exit(1);
    char plateau[NB_CASES + 1];
    constexpr int moitie = NB_COLONNES / 2;
    for (int k = livre.suivant++; k < moitie * NB_PIECES + NB_PIECES; k = livre.suivant++) {
        if (k >= moitie * NB_PIECES) {  // the third level: the book's reply to each first gift
            const Coup& reponse = reponse_du_livre(k - moitie * NB_PIECES).coup;
            plateau_du_livre(plateau, reponse);
            livre.troisieme[reponse.piece] = resoudre(*s, plateau, reponse.donnee);
            continue;
        }
        const int don = k % NB_PIECES;
        if (don == PREMIER_DON)
            continue;
        for (const int c : {k / NB_PIECES, NB_COLONNES - 1 - k / NB_PIECES})
            for (int r = 0; r < 2; ++r) {
                plateau_du_livre(plateau, Coup{PREMIER_DON, c, r, -1, 0});
                livre.second[c][r][don] = resoudre(*s, plateau, don);
            }
    }
    detruire_solveur(s);
}

void ecrire_reponse(const Solution& s)
{
    std::printf("{%d, %d, %d, %d}", s.valeur, s.coup.colonne, s.coup.retournee, s.coup.donnee);
}

int livre()
{
    Livre livre;
    const auto debut = std::chrono::steady_clock::now();
    std::thread second(resoudre_le_livre, std::ref(livre));
    resoudre_le_livre(livre);
    second.join();
    const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    std::printf("// Written by `zerodovez-bench livre` (%.0f s).\n", secondes);
    std::printf("constexpr Reponse apres_le_premier_don[NB_COLONNES][2][NB_PIECES - 1] = {\n");
    for (int c = 0; c < NB_COLONNES; ++c) {
        std::printf("    {");
        for (int r = 0; r < 2; ++r) {
            std::printf(r == 0 ? "{" : ",\n     {");
            for (int g = 0, n = 0; g < NB_PIECES; ++g)
                if (g != PREMIER_DON) {
                    std::printf(n++ ? ", " : "");
                    ecrire_reponse(livre.second[c][r][g]);
                }
            std::printf("}");
        }
        std::printf("},\n");
    }
    std::printf("};\nconstexpr Reponse apres_la_reponse[NB_PIECES] = {\n    ");
    for (int piece = 0; piece < NB_PIECES; ++piece) {
        ecrire_reponse(livre.troisieme[piece]);
        std::printf(piece + 1 < NB_PIECES ? ", " : "\n};\n");
    }
    return 0;
}

// Positions drawn at random with `pleines` columns full and a piece in hand, each solved from a
// new solver (as the first solve of a game is): the nodes and time of each, then the worst.
int pleines(int nb_pleines, int nombre)
{
    std::mt19937 hasard(2024);
    Mesure pire, somme;
    for (int k = 0; k < nombre; ++k) {
        char plateau[NB_CASES + 1];
        std::memset(plateau, CASE_VIDE, NB_CASES);
        plateau[NB_CASES] = 0;
        int pieces[NB_PIECES] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        int colonnes[NB_COLONNES] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        std::shuffle(pieces, pieces + NB_PIECES, hasard);
        std::shuffle(colonnes, colonnes + NB_COLONNES, hasard);
        for (int i = 0; i < nb_pleines; ++i)
            placer_piece(plateau, pieces[i], static_cast<int>(hasard() % 2) & retournable[pieces[i]], colonnes[i]);
        Solveur* s = creer_solveur();
        if (s == nullptr)
            return 1;
        const auto debut = std::chrono::steady_clock::now();
        const Solution sol = resoudre(*s, plateau, pieces[nb_pleines]);
        const Mesure m{noeuds_solveur(*s),
                       std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count()};
        detruire_solveur(s);
        std::printf("%s  piece %d : %s  %10" PRIu64 " noeuds  %7.3f s\n", plateau, pieces[nb_pleines], signee(sol.valeur),
                    m.noeuds, m.secondes);
        somme.noeuds += m.noeuds;
        somme.secondes += m.secondes;
        if (m.secondes > pire.secondes)
            pire.secondes = m.secondes;
        if (m.noeuds > pire.noeuds)
            pire.noeuds = m.noeuds;
    }
    std::printf("\nMoyenne : %.0f noeuds, %.3f s\nPire : %" PRIu64 " noeuds, %.3f s\nNoeuds : %" PRIu64 "\n",
                static_cast<double>(somme.noeuds) / nombre, somme.secondes / nombre, pire.noeuds, pire.secondes, somme.noeuds);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "solution") == 0)
        return solution();
    if (argc == 2 && std::strcmp(argv[1], "livre") == 0)
        return livre();
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "pleines") == 0)
        return pleines(std::atoi(argv[2]), argc == 4 ? std::atoi(argv[3]) : 40);
    if ((argc == 2 || argc == 3) && std::strcmp(argv[1], "echelle") == 0)
        return afficher_echelle(argc == 3 ? std::atoi(argv[2]) : 10);
    if (argc == 3 && std::strcmp(argv[1], "problemes") == 0)
        return tirer_problemes(std::atoi(argv[2]));
    if (argc != 1) {
        std::fprintf(stderr, "usage : zerodovez-bench [solution | livre | pleines N [nombre] | echelle [series]]\n");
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
