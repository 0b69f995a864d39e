// Engine bench: the machine's move over a fixed suite of positions. The total node count is
// the search's signature: a change that keeps the search keeps it. `solution` solves the game
// instead: the ten first gifts, from scratch, with the exact solver; `livre` solves every
// board with one column full and prints the book's table (engine/livre/tables/livre_table.cpp), `dons` and
// `placements` those of two columns full (engine/livre/tables/livre_dons.cpp, engine/livre/tables/livre_placements.cpp);
// `pleines N` solves random positions with N columns full; `conseil` times the hints at such
// positions, as the front ends get them, `analyse` the analysis of every decision there and the
// marks of the placements, and
// `lignes` writes them as game lines for the page's bench; `echelle` plays the levels against
// each other and against random play.
#include "echelle.h"
#include "tirage_problemes.h"
#include "analyse.h"
#include "cles.h"
#include "livre.h"
#include "livre_table.h"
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

// The book's table: every board with one column full and a piece in hand. Workers share out
// the classes of boards the symmetries make equivalent (a first gift in a column of the left
// half, a piece in hand), each with its own solver, each solving the images of its class in
// turn, so that its table serves the others.
struct Livre {
    std::atomic<int> suivant{0};
    std::atomic<int> faits{0};
    int valeurs[NB_VALEURS_LIVRE];
    std::uint8_t coups[NB_COUPS_LIVRE];
    std::atomic<bool> accord{true};  // the images of each class share a value
};

void resoudre_le_livre(Livre& livre)
{
    Solveur* s = creer_solveur();
    if (s == nullptr)
        std::exit(1);
    for (int k = livre.suivant++; k < NB_VALEURS_LIVRE; k = livre.suivant++) {
        const int premiere = k / ((NB_COLONNES / 2) * (NB_PIECES - 1));
        const int moitie = k / (NB_PIECES - 1) % (NB_COLONNES / 2);
        int piece = k % (NB_PIECES - 1);
        piece += piece >= premiere;
        for (const int c : {moitie, NB_COLONNES - 1 - moitie})
            for (int r = 0; r <= retournable[premiere]; ++r) {
                char plateau[NB_CASES + 1];
                std::memset(plateau, CASE_VIDE, NB_CASES);
                plateau[NB_CASES] = 0;
                placer_piece(plateau, premiere, r, c);
                const Solution sol = resoudre(*s, plateau, piece);
                if (c == moitie && r == 0)
                    livre.valeurs[k] = sol.valeur;
                if (sol.valeur != livre.valeurs[k])
                    livre.accord = false;
                const std::uint32_t pris = (1u << premiere) | (1u << piece);
                livre.coups[indice_coup_livre(premiere, c, r, piece)] =
                    static_cast<std::uint8_t>((2 * sol.coup.colonne + sol.coup.retournee) * 8 + rang_parmi(sol.coup.donnee, pris));
            }
        std::fprintf(stderr, "\r%d / %d", ++livre.faits, NB_VALEURS_LIVRE);
    }
    detruire_solveur(s);
}

// Runs `travail` on the machine's two cores at once; the seconds it took.
template <class Travail>
double sur_deux_coeurs(Travail travail)
{
    const auto debut = std::chrono::steady_clock::now();
    std::thread second(travail);
    travail();
    second.join();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

// `nombre` bytes, twenty to a line.
void ecrire_octets(const std::uint8_t* octets, int nombre)
{
    for (int i = 0; i < nombre; ++i)
        std::printf("%s%d,%s", i % 20 == 0 ? "    " : "", octets[i], i % 20 == 19 || i + 1 == nombre ? "\n" : " ");
}

// `nombre` values, two to a byte (four bits each, shifted by DECALAGE_VALEUR_LIVRE), as the book
// reads them, written as `ecrire_octets` does.
void ecrire_quartets(const int* valeurs, int nombre)
{
    std::vector<std::uint8_t> octets((nombre + 1) / 2);
    for (int k = 0; k < nombre; ++k)
        octets[k / 2] |= static_cast<std::uint8_t>((valeurs[k] + DECALAGE_VALEUR_LIVRE) << (4 * (k % 2)));
    ecrire_octets(octets.data(), static_cast<int>(octets.size()));
}

int livre()
{
    Livre livre;
    const double secondes = sur_deux_coeurs([&] { resoudre_le_livre(livre); });
    std::fprintf(stderr, "\n%.0f s\n", secondes);
    if (!livre.accord) {
        std::fprintf(stderr, "Erreur : les images d'un plateau n'ont pas la même valeur\n");
        return 1;
    }
    std::printf("// Written by `zerodovez-bench livre` (%.0f s on two threads): the exact solver's answers at\n", secondes);
    std::printf("// every board with one column full, laid out as engine/livre/livre_table.h says.\n");
    std::printf("#include \"livre_table.h\"\n\nconst std::uint8_t valeurs_livre[(NB_VALEURS_LIVRE + 1) / 2] = {\n");
    ecrire_quartets(livre.valeurs, NB_VALEURS_LIVRE);
    std::printf("};\n\nconst std::uint8_t coups_livre[NB_COUPS_LIVRE] = {\n");
    ecrire_octets(livre.coups, NB_COUPS_LIVRE);
    std::printf("};\n");
    return 0;
}

// The book's gifts with two columns full: every board of engine/livre/livre_table.h's layout, solved
// by workers sharing them out, each with its own solver.
struct DonsDuLivre {
    std::atomic<int> suivant{0};
    std::atomic<int> faits{0};
    std::uint8_t dons[NB_PLATEAUX_DEUX] = {};
    std::atomic<bool> accord{true};  // each board's key is where the layout puts it
};

// The board of key `k` (engine/livre/livre_table.h) into `plateau` (its two columns, as the layout
// puts them, in `a` and `b`); false when no board has that key.
bool plateau_des_dons(int k, char* plateau, ColonnePleine& a, ColonnePleine& b)
{
    const EntreeDeuxColonnes e = entree_deux_colonnes(k);
    if (!e.existe)
        return false;
    int i = 0, j = e.paire + 1;  // the pair of columns: (i, j), i < j, i + j <= 9
    while (j > NB_COLONNES - 1 - 2 * i) {
        j -= NB_COLONNES - 1 - 2 * i;
        ++i;
    }
    j += i;
    a = ColonnePleine{e.gauche, i, 0};
    b = ColonnePleine{e.droite, j, e.retournee};
    std::memset(plateau, CASE_VIDE, NB_CASES);
    plateau[NB_CASES] = 0;
    placer_piece(plateau, a.piece, a.retournee, a.colonne);
    placer_piece(plateau, b.piece, b.retournee, b.colonne);
    return true;
}

void resoudre_les_dons(DonsDuLivre& livre)
{
    Solveur* s = creer_solveur();
    if (s == nullptr)
        std::exit(1);
    for (int k = livre.suivant++; k < NB_CLES_DEUX; k = livre.suivant++) {
        char plateau[NB_CASES + 1];
        ColonnePleine a, b;
        if (!plateau_des_dons(k, plateau, a, b))
            continue;
        if (cle_deux_colonnes(a, b) != k)
            livre.accord = false;
        const Solution sol = resoudre_don(*s, plateau);
        livre.dons[indice_plateau_deux(a, b)] = static_cast<std::uint8_t>((sol.valeur + DECALAGE_VALEUR_LIVRE) | sol.coup.donnee << 4);
        const int faits = ++livre.faits;
        if (faits % 10 == 0)
            std::fprintf(stderr, "\r%d", faits);
    }
    detruire_solveur(s);
}

int dons()
{
    DonsDuLivre livre;
    const double secondes = sur_deux_coeurs([&] { resoudre_les_dons(livre); });
    std::fprintf(stderr, "\n%d boards, %.0f s\n", livre.faits.load(), secondes);
    if (!livre.accord) {
        std::fprintf(stderr, "Erreur : une entrée n'est pas où la table la cherche\n");
        return 1;
    }
    std::printf("// Written by `zerodovez-bench dons` (%d boards, %.0f s on two threads): the exact solver's\n",
                livre.faits.load(), secondes);
    std::printf("// best gifts at every board with two columns full, laid out as engine/livre/livre_table.h says.\n");
    std::printf("#include \"livre_table.h\"\n\nconst std::uint8_t dons_livre[NB_PLATEAUX_DEUX] = {\n");
    ecrire_octets(livre.dons, NB_PLATEAUX_DEUX);
    std::printf("};\n");
    return 0;
}

// The book's values with two columns full: every board of the gifts' layout, each with every
// piece in hand, solved by workers sharing out the boards, each with its own solver (a
// board's eight pieces in turn, so that the table of one serves the next).
struct PlacementsDuLivre {
    std::atomic<int> suivant{0};
    std::atomic<int> faits{0};
    int valeurs[NB_PLACEMENTS_LIVRE];
    std::atomic<bool> accord{true};  // every entry met once, every value within four bits
};

void resoudre_les_placements(PlacementsDuLivre& livre, std::atomic<int>* vus)
{
    Solveur* s = creer_solveur();
    if (s == nullptr)
        std::exit(1);
    for (int k = livre.suivant++; k < NB_CLES_DEUX; k = livre.suivant++) {
        char plateau[NB_CASES + 1];
        ColonnePleine a, b;
        if (!plateau_des_dons(k, plateau, a, b))
            continue;
        // Whatever it is given, the side to place gets at least what the best gift leaves it.
        Solution don;
        don_apres_le_livre(plateau, don);
        for (int piece = 0; piece < NB_PIECES; ++piece) {
            if (piece == a.piece || piece == b.piece)
                continue;
            const int i = indice_placement_livre(a, b, piece);
            const int v = valeur_au_moins(*s, plateau, piece, -don.valeur);
            livre.valeurs[i] = v;
            if (++vus[i] != 1 || v < -DECALAGE_VALEUR_LIVRE || v >= DECALAGE_VALEUR_LIVRE)
                livre.accord = false;
        }
        std::fprintf(stderr, "\r%d / %d", ++livre.faits, NB_PLATEAUX_DEUX);
    }
    detruire_solveur(s);
}

int placements()
{
    PlacementsDuLivre livre;
    static std::atomic<int> vus[NB_PLACEMENTS_LIVRE];
    const double secondes = sur_deux_coeurs([&] { resoudre_les_placements(livre, vus); });
    std::fprintf(stderr, "\n%.0f s\n", secondes);
    if (!livre.accord || livre.faits != NB_PLATEAUX_DEUX) {
        std::fprintf(stderr, "Erreur : une entrée manque, revient ou sort de quatre bits\n");
        return 1;
    }
    std::printf("// Written by `zerodovez-bench placements` (%.0f s on two threads): the exact solver's values\n", secondes);
    std::printf("// at every board with two columns full and a piece in hand, laid out as engine/livre/livre_table.h says.\n");
    std::printf("#include \"livre_table.h\"\n\nconst std::uint8_t placements_livre[(NB_PLACEMENTS_LIVRE + 1) / 2] = {\n");
    ecrire_quartets(livre.valeurs, NB_PLACEMENTS_LIVRE);
    std::printf("};\n");
    return 0;
}

// The book's moves with two columns full: every board of the values' layout, each with every
// piece in hand, under each image whose move the book keeps (engine/livre/livre_table.h), the first
// to reach the book's value, by workers sharing out the boards, each with its own solver (a board's images
// and pieces in turn, so that the table of one serves the next). `pas` > 1 takes one board in
// `pas` alone, to time a sample.
struct CoupsDeuxDuLivre {
    std::atomic<int> suivant{0};
    std::atomic<int> faits{0};
    int pas = 1;
    std::uint8_t codes[2 * NB_PLACEMENTS_LIVRE] = {};
    std::atomic<bool> accord{true};  // upside down, the same column and gift
};

// `plateau` under symmetry `t` (bit 0: mirrored, bit 1: upside down).
void image_du_plateau(const char* plateau, int t, char* image)
{
    for (int c = 0; c < NB_COLONNES; ++c)
        for (int r = 0; r < HAUTEUR; ++r)
            image[debut_colonne[t & 1 ? NB_COLONNES - 1 - c : c] + (t & 2 ? HAUTEUR - 1 - r : r)] = plateau[debut_colonne[c] + r];
    image[NB_CASES] = 0;
}

// The number of empty columns of `plateau` left of `colonne`.
int rang_colonne_vide(const char* plateau, int colonne)
{
    int rang = 0;
    for (int c = 0; c < colonne; ++c)
        rang += plateau[debut_colonne[c]] == CASE_VIDE;
    return rang;
}

// The byte of the board's image `miroir` (0 or 1) with `piece` in hand: resoudre's move there
// and on that image upside down.
std::uint8_t coup_deux_du_livre(Solveur& s, const char* plateau, std::uint32_t exclues, int piece, int miroir,
                                CoupsDeuxDuLivre& livre)
{
    char image[NB_CASES + 1], renversee[NB_CASES + 1];
    image_du_plateau(plateau, miroir, image);
    image_du_plateau(plateau, miroir | 2, renversee);
    int v = 0;
    valeur_du_livre(plateau, piece, v);
    const Coup c = coup_de_valeur(s, image, piece, v).coup;
    const Coup r = coup_de_valeur(s, renversee, piece, v).coup;
    if (r.colonne != c.colonne || r.donnee != c.donnee)
        livre.accord = false;
    return code_coup_deux(rang_colonne_vide(image, c.colonne), rang_parmi(c.donnee, exclues | 1u << piece), c.retournee,
                          r.retournee);
}

void resoudre_les_coups_deux(CoupsDeuxDuLivre& livre)
{
    Solveur* s = creer_solveur();
    if (s == nullptr)
        std::exit(1);
    for (int k = livre.suivant.fetch_add(livre.pas); k < NB_CLES_DEUX; k = livre.suivant.fetch_add(livre.pas)) {
        char plateau[NB_CASES + 1];
        ColonnePleine a, b;
        if (!plateau_des_dons(k, plateau, a, b))
            continue;
        const std::uint32_t exclues = 1u << a.piece | 1u << b.piece;
        for (int piece = 0; piece < NB_PIECES; ++piece) {
            if (exclues & (1u << piece))
                continue;
            const int i = indice_placement_livre(a, b, piece);
            for (int miroir = 0; miroir <= (a.colonne + b.colonne < NB_COLONNES - 1); ++miroir)
                livre.codes[2 * i + miroir] = coup_deux_du_livre(*s, plateau, exclues, piece, miroir, livre);
        }
        std::fprintf(stderr, "\r%d / %d", ++livre.faits, NB_PLATEAUX_DEUX / livre.pas);
    }
    detruire_solveur(s);
}

int coups_deux(int pas)
{
    CoupsDeuxDuLivre livre;
    livre.pas = std::max(pas, 1);
    const double secondes = sur_deux_coeurs([&] { resoudre_les_coups_deux(livre); });
    std::fprintf(stderr, "\n%d boards, %.0f s on two threads, %.2f s a board\n", livre.faits.load(), secondes,
                 secondes / std::max(livre.faits.load(), 1));
    if (!livre.accord) {
        std::fprintf(stderr, "Erreur : à l'envers, le coup change de colonne ou de don\n");
        return 1;
    }
    if (livre.pas > 1)
        return 0;
    std::printf("// Written by `zerodovez-bench coups-deux` (%.0f s on two threads): the exact solver's move at every\n", secondes);
    std::printf("// board with two columns full and a piece in hand, laid out as engine/livre/livre_table.h says.\n");
    std::printf("#include \"livre_table.h\"\n\nconst std::uint8_t coups_deux_livre[2 * NB_PLACEMENTS_LIVRE] = {\n");
    ecrire_octets(livre.codes, 2 * NB_PLACEMENTS_LIVRE);
    std::printf("};\n");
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
    if (argc == 2 && std::strcmp(argv[1], "livre") == 0)
        return livre();
    if (argc == 2 && std::strcmp(argv[1], "dons") == 0)
        return dons();
    if (argc == 2 && std::strcmp(argv[1], "placements") == 0)
        return placements();
    if ((argc == 2 || argc == 3) && std::strcmp(argv[1], "coups-deux") == 0)
        return coups_deux(argc == 3 ? std::atoi(argv[2]) : 1);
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
    if (argc == 3 && std::strcmp(argv[1], "problemes") == 0)
        return tirer_problemes(std::atoi(argv[2]));
    if (argc != 1) {
        std::fprintf(stderr, "usage : zerodovez-bench [solution | livre | dons | placements | coups-deux [pas] | pleines N [nombre] | conseil [N [nombre]] | analyse [N [nombre]] | lignes [N [nombre]] | problemes N | echelle [series]]\n");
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
