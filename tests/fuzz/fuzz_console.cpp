// Fuzzing the console's command reader with raw bytes, line by line, on one record.
#include "console/commandes.h"
#include "engine/partie.h"

#include <sstream>

namespace {

Console& console()
{
    static Console c{creer_pirlette()};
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
        if (!trop_longue)
            executer_ligne(c, ligne, sortie, erreurs);
        // Deep searches would only slow the run down: the reader is under test.
        if (c.profondeur > 2)
            c.profondeur = 2;
    }
    return 0;
}
