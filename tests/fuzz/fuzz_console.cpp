// Fuzzing the console's command reader with raw bytes, line by line, on one record.
#include "commandes.h"
#include "jeu.h"

#include <algorithm>

#include <sstream>

namespace {

Console& console()
{
    static Console c{creer_jeu()};
    return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    Console& c = console();
    c.fini = false;
    std::istringstream entree(std::string(reinterpret_cast<const char*>(donnees), taille));
    std::ostringstream sortie, erreurs;
    std::string ligne;
    bool trop_longue;
    while (!c.fini && lire_ligne(entree, ligne, trop_longue)) {
        // Deep searches and exact solves would only slow the run down: the reader is under test.
        const bool resout = ligne.find("valeur") != std::string::npos || ligne.find("conseil") != std::string::npos ||
                            ligne.find("revoir") != std::string::npos || ligne.find("analyse") != std::string::npos;
        if (!trop_longue && !resout)
            executer_ligne(c, ligne, sortie, erreurs);
        Machine& machine = c.jeu->machine;
        machine.profondeur = std::min(machine.profondeur, 2);
        if (machine.niveau == NIVEAU_PARFAIT)
            machine.niveau = NIVEAU_FORT;
    }
    return 0;
}
