// Zerodovez in a terminal: commands on standard input, replies on standard output.
// Exit status: 0 every command accepted, 1 some refused, 2 the input or the output failed.
#include "commandes.h"
#include "jeu.h"
#include "langue.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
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

// A failed read or write: replies would be lost, so the session ends here.
int echec_flux(const char* quoi)
{
    std::cerr << remplir(_("Erreur : %1"), {remplir("%1 (%2)", {quoi, std::strerror(errno)})}) << '\n';
    return 2;
}

}  // namespace

int main()
{
    choisir_langue(langue_de_l_environnement());
    Console c{creer_jeu()};
    c.interactif = lu_au_terminal();
    c.trace = c.interactif ? stderr : nullptr;  // long searches show their progress
    bool tout_accepte = true;
    int statut = 0;
    if (c.interactif) {
        // A person is welcomed as the window welcomes him: a game under way, his gift to choose.
        std::cout << _("Zerodovez : tapez « aide » pour la liste des commandes.") << '\n';
        nouvelle_partie_jeu(*c.jeu, 0);
        std::cout << phrase_etat(*c.jeu->p) << '\n';
        dessiner_plateau(*c.jeu->p, std::cout);
    }
    std::string ligne;
    bool trop_longue;
    while (!c.fini) {
        if (c.interactif)
            std::cout << invite(c);
        if (!(std::cout << std::flush)) {
            statut = echec_flux(_("écriture impossible sur la sortie standard"));
            break;
        }
        errno = 0;
        if (!lire_ligne(std::cin, ligne, trop_longue)) {
            if (std::ferror(stdin))
                statut = echec_flux(_("lecture impossible de l'entrée standard"));
            break;
        }
        if (trop_longue) {
            std::cerr << remplir(_("Erreur : %1"), {remplir(_("ligne trop longue (%1 octets au plus)"), {LONGUEUR_MAX_LIGNE})})
                      << '\n';
            tout_accepte = false;
            continue;
        }
        tout_accepte &= executer_ligne(c, ligne, std::cout, std::cerr);
    }
    if (statut == 0 && !(std::cout << std::flush))
        statut = echec_flux(_("écriture impossible sur la sortie standard"));
    detruire_jeu(c.jeu);
    if (statut != 0)
        return statut;
    return tout_accepte ? 0 : 1;
}
