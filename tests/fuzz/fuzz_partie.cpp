// Fuzzing the reader of a game's line, the one outside input that reaches the game whole (an
// address's #partie=, the console's `charger`): a refused line leaves the game as it was, and an
// accepted one, written back, reads again into the same line.
#include "jeu_texte.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

Jeu& jeu()
{
    static Jeu* j = creer_jeu();
    return *j;
}

// The levels' searches would only slow the run down: the reader is under test, and a loaded game
// replays its machine's moves as written whatever its searches find.
void rendre_rapide(Jeu& j)
{
    j.machine.profondeur = std::min(j.machine.profondeur, 2);
}

void exiger(bool condition)
{
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    Jeu& j = jeu();
    rendre_rapide(j);
    const std::string avant = texte_partie(j);
    const std::string ligne(reinterpret_cast<const char*>(donnees), taille);
    if (!charger_partie(j, ligne).empty()) {
        exiger(texte_partie(j) == avant);
        return 0;
    }
    const std::string ecrite = texte_partie(j);
    exiger(charger_partie(j, ecrite).empty());
    exiger(texte_partie(j) == ecrite);
    return 0;
}
