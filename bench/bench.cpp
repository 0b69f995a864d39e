// Engine bench: the machine's move over a fixed suite of positions. The total node count is
// the search's signature: a change that keeps the search keeps it. `solution` solves the game
// instead: the ten first gifts, from scratch, with the exact solver; `pleines N` solves random
// positions with N columns full; `conseil` times the hints at such positions, as the front
// ends get them, `analyse` the analysis of every decision there and the marks of the
// placements, and `lignes` writes them as game lines for the page's bench; `echelle` plays the
// levels against each other and against random play. (The book's tables and the problems are
// written by the tools of outils/.)
#include "echelle.h"
#include "analyse.h"
#include "cles.h"
#include "livre.h"
#include "partie.h"
#include "reflexion.h"
#include "solveur.h"
#include "table.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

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
// with its own solver, over one table that both fill and read. The biggest come first (their
// nodes as the README's table gives them), so that the workers end together.
constexpr int ordre_des_dons[NB_PIECES] = {3, 9, 2, 8, 0, 6, 1, 5, 7, 4};

struct Solution_du_jeu {
    std::atomic<int> suivant{0};
    Solution reponses[NB_PIECES];
    std::uint64_t noeuds[NB_PIECES];
    double secondes[NB_PIECES];
};

void resoudre_des_dons(Solution_du_jeu& jeu, Solveur* s)
{
    const char plateau_vide[NB_CASES + 1] = "........................................";
    for (int k = jeu.suivant++; k < NB_PIECES; k = jeu.suivant++) {
        const int piece = ordre_des_dons[k];
        const std::uint64_t avant = noeuds_solveur(*s);
        const auto debut = std::chrono::steady_clock::now();
        jeu.reponses[piece] = resoudre(*s, plateau_vide, piece);
        jeu.secondes[piece] = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        jeu.noeuds[piece] = noeuds_solveur(*s) - avant;
    }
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
    Solveur* s = creer_solveur();
    if (s == nullptr)
        std::exit(1);
#ifdef __EMSCRIPTEN__
    resoudre_des_dons(jeu, s);
#else
    Solveur* autre = creer_solveur_partageant(*s);  // the machine has two cores
    if (autre == nullptr)
        std::exit(1);
    std::thread second(resoudre_des_dons, std::ref(jeu), autre);
    resoudre_des_dons(jeu, s);
    second.join();
    detruire_solveur(autre);
#endif
    detruire_solveur(s);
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

// A position of a game: the pieces in the order they were placed, each in its column and way
// up, and the piece in hand after them.
struct Tirage {
    int nb_pleines;
    int pieces[NB_PIECES];  // pieces[nb_pleines] is in hand
    int colonnes[NB_COLONNES];
    int retournees[NB_PIECES];
};

void plateau_du_tirage(const Tirage& t, char* plateau)
{
    std::memset(plateau, CASE_VIDE, NB_CASES);
    plateau[NB_CASES] = 0;
    for (int i = 0; i < t.nb_pleines; ++i)
        placer_piece(plateau, t.pieces[i], t.retournees[i], t.colonnes[i]);
}

// The line of a game between two people that reaches it (white gives first), ending with the
// gift of the piece in hand, or, without it, on the last placement, the gift still to come.
std::string ligne_du_tirage(const Tirage& t, bool avec_don)
{
    char ligne[128];
    int n = std::snprintf(ligne, sizeof ligne, "zerodovez 1 deux : >%d", t.pieces[0]);
    for (int i = 0; i < t.nb_pleines; ++i) {
        n += std::snprintf(ligne + n, sizeof ligne - n, " %d%s", t.colonnes[i] + 1, t.retournees[i] ? "R" : "");
        if (i + 1 < t.nb_pleines || avec_don)
            n += std::snprintf(ligne + n, sizeof ligne - n, ">%d", t.pieces[i + 1]);
    }
    return ligne;
}

// A position drawn at random with `nb_pleines` columns full.
Tirage tirer(std::mt19937& hasard, int nb_pleines)
{
    Tirage t{nb_pleines, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {}};
    std::shuffle(t.pieces, t.pieces + NB_PIECES, hasard);
    std::shuffle(t.colonnes, t.colonnes + NB_COLONNES, hasard);
    for (int i = 0; i < nb_pleines; ++i)
        t.retournees[i] = static_cast<int>(hasard() % 2) & retournable[t.pieces[i]];
    return t;
}

// A board drawn at random with `nb_pleines` columns full, into `plateau`; returns a piece of the
// pool for the side to place.
int plateau_au_hasard(std::mt19937& hasard, int nb_pleines, char* plateau)
{
    const Tirage t = tirer(hasard, nb_pleines);
    plateau_du_tirage(t, plateau);
    return t.pieces[nb_pleines];
}

// Positions drawn at random with `pleines` columns full and a piece in hand, each solved from a
// new solver (as the first solve of a game is): the nodes and time of each, then the worst.
int pleines(int nb_pleines, int nombre)
{
    std::mt19937 hasard(2024);
    Mesure pire, somme;
    for (int k = 0; k < nombre; ++k) {
        char plateau[NB_CASES + 1];
        const int piece = plateau_au_hasard(hasard, nb_pleines, plateau);
        Solveur* s = creer_solveur();
        if (s == nullptr)
            return 1;
        const auto debut = std::chrono::steady_clock::now();
        const Solution sol = resoudre(*s, plateau, piece);
        const Mesure m{noeuds_solveur(*s),
                       std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count()};
        detruire_solveur(s);
        std::printf("%s  piece %d : %s  %10" PRIu64 " noeuds  %7.3f s\n", plateau, piece, signee(sol.valeur),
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

// The hints a player gets, as the front ends ask them (the book first, else a solve from a new
// solver, the worst case): with a piece in hand, the placement and its gift (coup_parfait); on
// a board just placed, the gift alone (don_parfait).
struct Temps {
    std::vector<double> placer, donner, marques;
};

template <typename Appel>
void chronometrer(std::vector<double>& temps, Appel appel)
{
    Solveur* s = creer_solveur();
    if (s == nullptr)
        std::exit(1);
    const auto debut = std::chrono::steady_clock::now();
    appel(*s);
    temps.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
    detruire_solveur(s);
}

void resumer(const char* nom, std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    const std::size_t n = t.size();
    if (n == 0) {  // `conseil 2` without a number draws no board
        std::printf("%-8s aucune position\n", nom);
        return;
    }
    std::printf("%-8s %5zu positions : pire %9.3f ms, 99e centile %9.3f ms, médiane %9.3f ms\n", nom, n, t[n - 1] * 1e3,
                t[(99 * n + 99) / 100 - 1] * 1e3, t[n / 2] * 1e3);
}

// The hints' sample with `nb_pleines` columns full: every such position when it is 1 and
// `nombre` is 0 (each board with every piece in hand, and its gift), else `nombre` boards drawn
// at random, each with a piece in hand, and its gift. Each position, with whether its board's
// gift is asked too.
struct PositionConseil {
    Tirage tirage;
    bool donner;
};

std::vector<PositionConseil> echantillon_des_conseils(int nb_pleines, int nombre)
{
    std::vector<PositionConseil> positions;
    if (nb_pleines == 1 && nombre == 0) {
        for (int premiere = 0; premiere < NB_PIECES; ++premiere)
            for (int c = 0; c < NB_COLONNES; ++c)
                for (int r = 0; r <= retournable[premiere]; ++r) {
                    bool donner = true;  // once per board
                    for (int piece = 0; piece < NB_PIECES; ++piece)
                        if (piece != premiere) {
                            positions.push_back({{1, {premiere, piece}, {c}, {r}}, donner});
                            donner = false;
                        }
                }
    } else {
        std::mt19937 hasard(2025);
        for (int k = 0; k < nombre; ++k)
            positions.push_back({tirer(hasard, nb_pleines), true});
    }
    return positions;
}

int conseils(int nb_pleines, int nombre)
{
    Temps temps;
    char plateau[NB_CASES + 1];
    const std::vector<PositionConseil> positions = echantillon_des_conseils(nb_pleines, nombre);
    for (std::size_t k = 0; k < positions.size(); ++k) {
        const Tirage& t = positions[k].tirage;
        plateau_du_tirage(t, plateau);
        chronometrer(temps.placer, [&](Solveur& s) { coup_parfait(s, plateau, t.pieces[t.nb_pleines]); });
        if (positions[k].donner)
            chronometrer(temps.donner, [&](Solveur& s) { don_parfait(s, plateau); });
        std::fprintf(stderr, "\r%zu / %zu", k + 1, positions.size());
    }
    std::fprintf(stderr, "\n");
    resumer("Placer", temps.placer);
    resumer("Donner", temps.donner);
    std::vector<double> tout = temps.placer;
    tout.insert(tout.end(), temps.donner.begin(), temps.donner.end());
    resumer("Conseil", tout);
    return 0;
}

// The analysis of every decision (analyser_position, from a new solver) at the hints' sample,
// and the marks of the placements there (marquer_position, what the page shows).
int analyses(int nb_pleines, int nombre)
{
    Temps temps;
    char plateau[NB_CASES + 1];
    const std::vector<PositionConseil> positions = echantillon_des_conseils(nb_pleines, nombre);
    for (std::size_t k = 0; k < positions.size(); ++k) {
        const Tirage& t = positions[k].tirage;
        plateau_du_tirage(t, plateau);
        Analyse a;
        Marques m;
        chronometrer(temps.placer, [&](Solveur& s) { analyser_position(s, plateau, t.pieces[t.nb_pleines], a); });
        chronometrer(temps.marques, [&](Solveur& s) { marquer_position(s, plateau, t.pieces[t.nb_pleines], m); });
        if (positions[k].donner)
            chronometrer(temps.donner, [&](Solveur& s) { analyser_position(s, plateau, -1, a); });
        std::fprintf(stderr, "\r%zu / %zu", k + 1, positions.size());
    }
    std::fprintf(stderr, "\n");
    resumer("Placer", temps.placer);
    resumer("Donner", temps.donner);
    resumer("Marques", temps.marques);
    return 0;
}

// The same sample as game lines, for the page's bench (bench/mesurer-page.mjs): "placer" and the
// line that ends with the gift of the piece in hand; "donner" and the line that ends on the
// placement, where the board's gift is asked.
int lignes(int nb_pleines, int nombre)
{
    for (const PositionConseil& x : echantillon_des_conseils(nb_pleines, nombre)) {
        std::printf("placer %s\n", ligne_du_tirage(x.tirage, true).c_str());
        if (x.donner)
            std::printf("donner %s\n", ligne_du_tirage(x.tirage, false).c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "solution") == 0)
        return solution();
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "pleines") == 0)
        return pleines(std::atoi(argv[2]), argc == 4 ? std::atoi(argv[3]) : 40);
    if (argc >= 2 && argc <= 4 && std::strcmp(argv[1], "conseil") == 0)
        return conseils(argc >= 3 ? std::atoi(argv[2]) : 1, argc == 4 ? std::atoi(argv[3]) : 0);
    if (argc >= 2 && argc <= 4 && std::strcmp(argv[1], "analyse") == 0)
        return analyses(argc >= 3 ? std::atoi(argv[2]) : 1, argc == 4 ? std::atoi(argv[3]) : 0);
    if (argc >= 2 && argc <= 4 && std::strcmp(argv[1], "lignes") == 0)
        return lignes(argc >= 3 ? std::atoi(argv[2]) : 1, argc == 4 ? std::atoi(argv[3]) : 0);
    if ((argc == 2 || argc == 3) && std::strcmp(argv[1], "echelle") == 0)
        return afficher_echelle(argc == 3 ? std::atoi(argv[2]) : 10);
    if (argc != 1) {
        std::fprintf(stderr, "usage : zerodovez-bench [solution | pleines N [nombre] | conseil [N [nombre]] | analyse [N [nombre]] | lignes [N [nombre]] | echelle [series]]\n");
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
