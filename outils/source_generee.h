// The sources the tools generate, written to the path given on the command line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// `nombre` bytes, twenty to a line.
std::string lignes_d_octets(const std::uint8_t* octets, int nombre);

// Values two to a byte, four bits each, shifted by DECALAGE_VALEUR_LIVRE, as the book reads
// them; and back.
std::vector<std::uint8_t> en_quartets(const std::vector<int>& valeurs);
std::vector<int> de_quartets(const std::uint8_t* octets, int nombre);

// Writes `texte` into `chemin`; false, said on standard error, when it cannot.
bool ecrire_source(const char* chemin, const std::string& texte);

// The end of a tool's command line from `argv[debut]`: the file to write, and `--premiers N`
// (-1 without it). With it, a tool computes the first N entries alone (boards, problems) and
// takes the others from the table built into it, the committed one: the file it writes then
// compares whole with the committed one, and checks those N. False when it is not that.
struct Sortie {
    const char* chemin = nullptr;
    int premiers = -1;
};
bool lire_sortie(int argc, char** argv, int debut, Sortie& sortie);

// How many entries of a table of `tous` to compute.
int a_calculer(const Sortie& sortie, int tous);
