// The list of problems: games of every pair of levels from "facile" to "fort", over every first
// gift, their first two placements drawn at random so that games differ; each position from
// seven empty columns down to three, before a placement and before a gift, is analysed, and
// one of those with a single good decision is drawn per game.
#include "tirage_problemes.h"

#include "echelle.h"
#include "problemes.h"

#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int VIDES_MIN = 3;
constexpr int VIDES_MAX = 7;

int colonnes_vides(const char* plateau)
{
    int n = 0;
    for (int c = 0; c < NB_COLONNES; ++c)
        n += plateau[debut_colonne[c]] == CASE_VIDE;
    return n;
}

// The positions of one game worth a problem, as their codes.
std::vector<std::string> problemes_d_une_partie(TPirlette& p, Solveur& s, const Joueur& blanc, const Joueur& noir,
                                                int premier_don, std::mt19937& ouverture)
{
    std::vector<std::string> trouves;
    Analyse a;
    const auto examiner = [&](const char* plateau, int piece) {
        const int vides = colonnes_vides(plateau);
        if (vides < VIDES_MIN || vides > VIDES_MAX)
            return;
        analyser_position(s, plateau, piece, a);
        if (un_seul_bon_coup(a))
            trouves.push_back(coder_probleme(plateau, piece));
    };
    partie_entre(p, blanc, noir, premier_don, &ouverture, examiner);
    return trouves;
}

}  // namespace

int tirer_problemes(int nombre)
{
    const auto debut = std::chrono::steady_clock::now();
    TPirlette* p = creer_pirlette();
    Solveur* s = creer_solveur();
    std::mt19937 ouverture(2027);
    std::set<std::string> vus;
    std::vector<std::string> liste;
    int parties = 0;
    for (int tour = 0; static_cast<int>(liste.size()) < nombre; ++tour)
        for (int a = NIVEAU_FACILE; a <= NIVEAU_FORT && static_cast<int>(liste.size()) < nombre; ++a)
            for (int b = NIVEAU_FACILE; b <= NIVEAU_FORT && static_cast<int>(liste.size()) < nombre; ++b) {
                const std::vector<std::string> trouves = problemes_d_une_partie(
                    *p, *s, Joueur{Machine{a}}, Joueur{Machine{b}}, (tour + a + b) % NB_PIECES, ouverture);
                ++parties;
                if (trouves.empty())
                    continue;
                const std::string& choisi = trouves[ouverture() % trouves.size()];
                if (vus.insert(choisi).second)
                    liste.push_back(choisi);
            }
    detruire_solveur(s);
    detruire_pirlette(p);
    std::printf("// Written by `zerodovez-bench problemes %d` (%d games of the levels): a problem a line, as\n"
                "// engine/services/problemes.h codes them.\n"
                "#include \"problemes.h\"\n\n"
                "const int NB_PROBLEMES = %d;\n\n"
                "const char* const LISTE_PROBLEMES[] = {\n",
                nombre, parties, nombre);
    for (const std::string& code : liste)
        std::printf("    \"%s\",\n", code.c_str());
    std::printf("};\n");
    std::fprintf(stderr, "%d problèmes, %d parties, %.1f s\n", nombre, parties,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
    return 0;
}
