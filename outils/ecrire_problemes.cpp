// zerodovez-problemes NOMBRE FICHIER: writes the list of problems
// (engine/services/tables/problemes_liste.cpp): games of every pair of levels from "facile" to
// "fort", over every first gift, their first two placements drawn at random so that games
// differ; each position from seven empty columns down to three, before a placement and before
// a gift, is analysed, and one of those with a single good decision is drawn per game, until
// NOMBRE are found. With `--premiers N`, the first N of them alone are drawn, the others taken
// from the list built in: to check a sample (source_generee.h).
#include "source_generee.h"

#include "echelle.h"
#include "problemes.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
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

// The first `nombre` problems of the list; `parties` counts the games played.
std::vector<std::string> tirer_problemes(int nombre, int& parties)
{
    TPirlette* p = creer_pirlette();
    Solveur* s = creer_solveur();
    if (p == nullptr || s == nullptr)
        std::exit(1);
    std::mt19937 ouverture(2027);
    std::set<std::string> vus;
    std::vector<std::string> liste;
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
    return liste;
}

}  // namespace

int main(int argc, char** argv)
{
    Sortie sortie;
    const int nombre = argc >= 3 ? std::atoi(argv[1]) : 0;
    if (nombre <= 0 || !lire_sortie(argc, argv, 2, sortie)) {
        std::fprintf(stderr, "usage : zerodovez-problemes NOMBRE FICHIER [--premiers N]\n");
        return 2;
    }
    if (sortie.premiers > 0 && nombre > NB_PROBLEMES) {
        std::fprintf(stderr, "Erreur : la liste construite n'a que %d problèmes\n", NB_PROBLEMES);
        return 2;
    }
    const auto debut = std::chrono::steady_clock::now();
    int parties = 0;
    std::vector<std::string> liste = tirer_problemes(a_calculer(sortie, nombre), parties);
    std::fprintf(stderr, "%zu problèmes, %d parties, %.1f s\n", liste.size(), parties,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
    for (int n = static_cast<int>(liste.size()); n < nombre; ++n)
        liste.push_back(LISTE_PROBLEMES[n]);
    std::string texte = "// Written by `zerodovez-problemes " + std::to_string(nombre) +
                        " engine/services/tables/problemes_liste.cpp` (outils/):\n"
                        "// a problem a line, as engine/services/problemes.h codes them.\n"
                        "#include \"problemes.h\"\n\n"
                        "const int NB_PROBLEMES = " + std::to_string(nombre) + ";\n\n"
                        "const char* const LISTE_PROBLEMES[] = {\n";
    for (const std::string& code : liste)
        texte += "    \"" + code + "\",\n";
    return ecrire_source(sortie.chemin, texte + "};\n") ? 0 : 1;
}
