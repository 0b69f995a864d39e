// Zerodovez in a terminal: commands on standard input, replies on standard output.
#include "commandes.h"
#include "engine/partie.h"

#include <iostream>
#include <string>

#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace {

// Whether a person types the commands. Under node the WebAssembly runtime calls every standard
// stream a terminal, so node itself is asked there.
bool lu_au_terminal()
{
#ifdef __EMSCRIPTEN__
    return EM_ASM_INT({ return require('tty').isatty(0) ? 1 : 0; });
#else
    return isatty(STDIN_FILENO);
#endif
}

}  // namespace

int main()
{
    Console c{creer_pirlette()};
    c.interactif = lu_au_terminal();
    bool tout_accepte = true;
    if (c.interactif)
        std::cout << "Zerodovez : tapez « aide » pour la liste des commandes.\n";
    std::string ligne;
    bool trop_longue;
    while (!c.fini) {
        if (c.interactif)
            std::cout << "zerodovez> " << std::flush;
        if (!lire_ligne(std::cin, ligne, trop_longue))
            break;
        if (trop_longue) {
            std::cerr << "Erreur : ligne trop longue (" << LONGUEUR_MAX_LIGNE << " octets au plus)\n";
            tout_accepte = false;
            continue;
        }
        tout_accepte &= executer_ligne(c, ligne, std::cout, std::cerr);
        std::cout << std::flush;
    }
    detruire_pirlette(c.p);
    return tout_accepte ? 0 : 1;
}
