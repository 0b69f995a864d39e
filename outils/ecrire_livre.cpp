// zerodovez-livre: writes one of the book's tables (engine/livre/tables/), every entry solved by
// the exact solver on the machine's two cores, each worker with a solver of its own.
//   table       every board with one column full: its value and resoudre's move
//   dons        every board with two columns full: the value and best gift of the side to give
//   placements  the same boards with each piece in hand: the value of the side to place it
//   coups-deux  the same, the move coup_parfait gives, on each image the book keeps
// `placements` starts each board from the floor its best gift gives, read in the book's gifts,
// and `coups-deux` from the book's values: a table changed must be built in before the next is
// written. With `--premiers N`, only the first N boards (classes of boards, for `table`) are
// solved, the other entries taken from the book built in: to check a sample (source_generee.h).
#include "source_generee.h"

#include "livre.h"
#include "livre_table.h"
#include "solveur.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// Runs `travail(solveur, k)` for every k below `nombre`, shared out between the machine's two
// cores: each worker takes the next k not yet taken, with its own solver, so that what its
// table keeps from one k serves the next; the time it took on standard error.
template <class Travail>
void sur_deux_coeurs(int nombre, Travail travail)
{
    std::atomic<int> suivant{0}, faits{0};
    const auto travailleur = [&] {
        Solveur* s = creer_solveur();
        if (s == nullptr)
            std::exit(1);
        for (int k = suivant++; k < nombre; k = suivant++) {
            travail(*s, k);
            std::fprintf(stderr, "\r%d / %d", ++faits, nombre);
        }
        detruire_solveur(s);
    };
    const auto debut = std::chrono::steady_clock::now();
    std::thread second(travailleur);
    travailleur();
    second.join();
    const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    std::fprintf(stderr, "\n%.0f s on two threads, %.2f s each\n", secondes, secondes / std::max(nombre, 1));
}

// What every table's source begins with: the command that writes it and what it holds.
std::string entete(const char* mode, const char* fichier, const char* contenu)
{
    return std::string("// Written by `zerodovez-livre ") + mode + " engine/livre/tables/" + fichier +
           "` (outils/):\n// the exact solver's " + contenu +
           ",\n// laid out as engine/livre/livre_table.h says.\n#include \"livre_table.h\"\n\n";
}

std::string tableau(const char* declaration, const std::vector<std::uint8_t>& octets)
{
    const int nombre = static_cast<int>(octets.size());
    return std::string("const std::uint8_t ") + declaration + " = {\n" + lignes_d_octets(octets.data(), nombre) + "};\n";
}

int ecrire(const Sortie& sortie, const std::string& texte)
{
    return ecrire_source(sortie.chemin, texte) ? 0 : 1;
}

// Every board with one column full and a piece in hand. The workers share out the classes of
// boards the symmetries make equivalent (a first gift in a column of the left half, a piece in
// hand), each solving the images of its class in turn, checked to share a value.
int table(const Sortie& sortie)
{
    std::vector<int> valeurs = de_quartets(valeurs_livre, NB_VALEURS_LIVRE);
    std::vector<std::uint8_t> coups(coups_livre, coups_livre + NB_COUPS_LIVRE);
    std::atomic<bool> accord{true};
    sur_deux_coeurs(a_calculer(sortie, NB_VALEURS_LIVRE), [&](Solveur& s, int k) {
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
                const Solution sol = resoudre(s, plateau, piece);
                if (c == moitie && r == 0)
                    valeurs[k] = sol.valeur;
                if (sol.valeur != valeurs[k])
                    accord = false;
                const std::uint32_t pris = (1u << premiere) | (1u << piece);
                const int colonne = 2 * sol.coup.colonne + sol.coup.retournee;
                coups[indice_coup_livre(premiere, c, r, piece)] =
                    static_cast<std::uint8_t>(colonne * 8 + rang_parmi(sol.coup.donnee, pris));
            }
    });
    if (!accord) {
        std::fprintf(stderr, "Erreur : les images d'un plateau n'ont pas la même valeur\n");
        return 1;
    }
    return ecrire(sortie, entete("table", "livre_table.cpp", "answers at every board with one column full") +
                              tableau("valeurs_livre[(NB_VALEURS_LIVRE + 1) / 2]", en_quartets(valeurs)) + "\n" +
                              tableau("coups_livre[NB_COUPS_LIVRE]", coups));
}

// A board with two columns full, as the book keeps it.
struct PlateauDeux {
    char plateau[NB_CASES + 1];
    ColonnePleine a, b;  // its two columns, left first
};

// The board of key `k` (engine/livre/livre_table.h); false when no board has that key.
bool plateau_de_la_cle(int k, PlateauDeux& p)
{
    const EntreeDeuxColonnes e = entree_deux_colonnes(k);
    if (!e.existe)
        return false;
    int i = 0, j = e.paire + 1;  // the pair of columns: (i, j), i < j, i + j <= 9
    while (j > NB_COLONNES - 1 - 2 * i) {
        j -= NB_COLONNES - 1 - 2 * i;
        ++i;
    }
    p.a = ColonnePleine{e.gauche, i, 0};
    p.b = ColonnePleine{e.droite, j + i, e.retournee};
    std::memset(p.plateau, CASE_VIDE, NB_CASES);
    p.plateau[NB_CASES] = 0;
    placer_piece(p.plateau, p.a.piece, p.a.retournee, p.a.colonne);
    placer_piece(p.plateau, p.b.piece, p.b.retournee, p.b.colonne);
    return true;
}

// Every board with two columns full, in the order of its number in the layout; false when a
// board's key or number is not where the layout puts it.
bool plateaux_a_deux_colonnes(std::vector<PlateauDeux>& plateaux)
{
    for (int k = 0; k < NB_CLES_DEUX; ++k) {
        PlateauDeux p;
        if (!plateau_de_la_cle(k, p))
            continue;
        if (cle_deux_colonnes(p.a, p.b) != k || indice_plateau_deux(p.a, p.b) != static_cast<int>(plateaux.size()))
            return false;
        plateaux.push_back(p);
    }
    return plateaux.size() == NB_PLATEAUX_DEUX;
}

// The best gift at every board with two columns full.
int dons(const Sortie& sortie, const std::vector<PlateauDeux>& plateaux)
{
    std::vector<std::uint8_t> dons(dons_livre, dons_livre + NB_PLATEAUX_DEUX);
    sur_deux_coeurs(a_calculer(sortie, NB_PLATEAUX_DEUX), [&](Solveur& s, int i) {
        const Solution sol = resoudre_don(s, plateaux[i].plateau);
        dons[i] = static_cast<std::uint8_t>((sol.valeur + DECALAGE_VALEUR_LIVRE) | sol.coup.donnee << 4);
    });
    return ecrire(sortie, entete("dons", "livre_dons.cpp", "best gifts at every board with two columns full") +
                              tableau("dons_livre[NB_PLATEAUX_DEUX]", dons));
}

// The value at every board with two columns full and a piece in hand, each board's eight
// pieces in turn on one solver.
int placements(const Sortie& sortie, const std::vector<PlateauDeux>& plateaux)
{
    std::vector<int> valeurs = de_quartets(placements_livre, NB_PLACEMENTS_LIVRE);
    std::atomic<bool> accord{true};  // every value within four bits
    sur_deux_coeurs(a_calculer(sortie, NB_PLATEAUX_DEUX), [&](Solveur& s, int i) {
        const PlateauDeux& p = plateaux[i];
        // Whatever it is given, the side to place gets at least what the best gift leaves it.
        Solution don;
        don_apres_le_livre(p.plateau, don);
        for (int piece = 0; piece < NB_PIECES; ++piece) {
            if (piece == p.a.piece || piece == p.b.piece)
                continue;
            const int v = valeur_au_moins(s, p.plateau, piece, -don.valeur);
            valeurs[indice_placement_livre(p.a, p.b, piece)] = v;
            if (v < -DECALAGE_VALEUR_LIVRE || v >= DECALAGE_VALEUR_LIVRE)
                accord = false;
        }
    });
    if (!accord) {
        std::fprintf(stderr, "Erreur : une valeur sort de quatre bits\n");
        return 1;
    }
    return ecrire(sortie, entete("placements", "livre_placements.cpp",
                                 "values at every board with two columns full and a piece in hand") +
                              tableau("placements_livre[(NB_PLACEMENTS_LIVRE + 1) / 2]", en_quartets(valeurs)));
}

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

// The byte of the board's image `miroir` (0 or 1) with `piece` in hand: the first move that
// reaches the book's value there and on that image upside down; `accord` false when upside
// down it is not the same column and gift.
std::uint8_t coup_deux_du_livre(Solveur& s, const PlateauDeux& p, int piece, int miroir, std::atomic<bool>& accord)
{
    char image[NB_CASES + 1], renversee[NB_CASES + 1];
    image_du_plateau(p.plateau, miroir, image);
    image_du_plateau(p.plateau, miroir | 2, renversee);
    int v = 0;
    valeur_du_livre(p.plateau, piece, v);
    const Coup c = coup_de_valeur(s, image, piece, v).coup;
    const Coup r = coup_de_valeur(s, renversee, piece, v).coup;
    if (r.colonne != c.colonne || r.donnee != c.donnee)
        accord = false;
    const std::uint32_t exclues = 1u << p.a.piece | 1u << p.b.piece | 1u << piece;
    return code_coup_deux(rang_colonne_vide(image, c.colonne), rang_parmi(c.donnee, exclues), c.retournee, r.retournee);
}

// The move at every board with two columns full and a piece in hand, under each image whose
// move the book keeps, each board's pieces and images in turn on one solver.
int coups_deux(const Sortie& sortie, const std::vector<PlateauDeux>& plateaux)
{
    std::vector<std::uint8_t> codes(coups_deux_livre, coups_deux_livre + 2 * NB_PLACEMENTS_LIVRE);
    std::atomic<bool> accord{true};
    sur_deux_coeurs(a_calculer(sortie, NB_PLATEAUX_DEUX), [&](Solveur& s, int i) {
        const PlateauDeux& p = plateaux[i];
        for (int piece = 0; piece < NB_PIECES; ++piece) {
            if (piece == p.a.piece || piece == p.b.piece)
                continue;
            const int k = indice_placement_livre(p.a, p.b, piece);
            for (int miroir = 0; miroir <= (p.a.colonne + p.b.colonne < NB_COLONNES - 1); ++miroir)
                codes[2 * k + miroir] = coup_deux_du_livre(s, p, piece, miroir, accord);
        }
    });
    if (!accord) {
        std::fprintf(stderr, "Erreur : à l'envers, le coup change de colonne ou de don\n");
        return 1;
    }
    return ecrire(sortie, entete("coups-deux", "livre_coups_deux.cpp",
                                 "move at every board with two columns full and a piece in hand") +
                              tableau("coups_deux_livre[2 * NB_PLACEMENTS_LIVRE]", codes));
}

}  // namespace

int main(int argc, char** argv)
{
    Sortie sortie;
    if (argc < 3 || !lire_sortie(argc, argv, 2, sortie)) {
        std::fprintf(stderr, "usage : zerodovez-livre table|dons|placements|coups-deux FICHIER [--premiers N]\n");
        return 2;
    }
    const std::string mode = argv[1];
    if (mode == "table")
        return table(sortie);
    std::vector<PlateauDeux> plateaux;
    if (!plateaux_a_deux_colonnes(plateaux)) {
        std::fprintf(stderr, "Erreur : un plateau n'est pas où la table le cherche\n");
        return 1;
    }
    if (mode == "dons")
        return dons(sortie, plateaux);
    if (mode == "placements")
        return placements(sortie, plateaux);
    if (mode == "coups-deux")
        return coups_deux(sortie, plateaux);
    std::fprintf(stderr, "zerodovez-livre : mode inconnu « %s »\n", argv[1]);
    return 2;
}
