/*
 * Serves the generating tools at both ends of a run: reading the destination and how much to
 * compute, then laying bytes out as text and writing them. Four-bit packing goes both ways, so the
 * two directions must agree on order and shift.
 */
#include "source_generee.h"

#include "livre_table.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

std::string lignes_d_octets(const std::uint8_t* octets, int nombre)
{
    std::string texte;
    for (int i = 0; i < nombre; ++i) {
        texte += i % 20 == 0 ? "    " : " ";
        texte += std::to_string(octets[i]) + ",";
        if (i % 20 == 19 || i + 1 == nombre)
            texte += "\n";
    }
    return texte;
}

std::vector<std::uint8_t> en_quartets(const std::vector<int>& valeurs)
{
    // The bytes start at zero so that values can be ORed in, even indexes in the low four bits;
    // three values take two bytes. A value plus the shift must stay within 0 to 15.
    std::vector<std::uint8_t> octets((valeurs.size() + 1) / 2);
    for (std::size_t k = 0; k < valeurs.size(); ++k)
        octets[k / 2] |= static_cast<std::uint8_t>((valeurs[k] + DECALAGE_VALEUR_LIVRE) << (4 * (k % 2)));
    return octets;
}

std::vector<int> de_quartets(const std::uint8_t* octets, int nombre)
{
    std::vector<int> valeurs(nombre);
    for (int k = 0; k < nombre; ++k)
        valeurs[k] = (octets[k / 2] >> (4 * (k % 2)) & 0xF) - DECALAGE_VALEUR_LIVRE;
    return valeurs;
}

bool ecrire_source(const char* chemin, const std::string& texte)
{
    std::ofstream sortie(chemin, std::ios::binary);
    sortie << texte;
    // Flushing before the test brings out late write errors; a failed open shows here too.
    if (!sortie.flush()) {
        std::fprintf(stderr, "Erreur : impossible d'écrire %s\n", chemin);
        return false;
    }
    return true;
}

bool lire_sortie(int argc, char** argv, int debut, Sortie& sortie)
{
    if (argc == debut + 1) {
        sortie.chemin = argv[debut];
        return true;
    }
    if (argc != debut + 3 || std::strcmp(argv[debut + 1], "--premiers") != 0)
        return false;
    sortie.chemin = argv[debut];
    sortie.premiers = std::atoi(argv[debut + 2]);
    // atoi gives 0 for a word, which is refused here.
    return sortie.premiers > 0;
}

int a_calculer(const Sortie& sortie, int tous)
{
    return sortie.premiers < 0 ? tous : std::min(sortie.premiers, tous);
}
