// Writes constantes.js, the page's copy of the numbers it shares with the engine and the window:
// turn states, refusal codes, seats, colours and their names, sizes, the pieces, the machine's depths and
// levels, and the board's geometry. Run at build time, so that JavaScript never retypes them.
//   generer-constantes FICHIER.js
#include "jeu.h"
#include "jeu_phrases.h"
#include "niveaux.h"
#include "partie.h"
#include "pieces.h"
#include "pirlette.h"
#include "geometrie_fenetre.h"

#include <cstdio>
#include <initializer_list>

namespace {

struct Nombre {
    const char* nom;
    int valeur;
};

template <int N>
void ecrire_objet(std::FILE* f, const char* nom, const Nombre (&nombres)[N])
{
    std::fprintf(f, "export const %s = Object.freeze({", nom);
    for (int i = 0; i < N; ++i)
        std::fprintf(f, "%s %s: %d", i ? "," : "", nombres[i].nom, nombres[i].valeur);
    std::fprintf(f, " });\n");
}

}  // namespace

int main(int argc, char** argv)
{
    std::FILE* f = argc == 2 ? std::fopen(argv[1], "w") : nullptr;
    if (f == nullptr)
        return 1;
    std::fprintf(f, "// Generated at build time by web/moteur/constantes.cpp from the C++ headers: edit those.\n\n");
    std::fprintf(f, "/** Turn states, as the engine numbers them. */\n");
    ecrire_objet(f, "ETAT", {{"ACCUEIL", ETAT_ACCUEIL}, {"DONNER", ETAT_DONNER}, {"PLACER", ETAT_PLACER},
                             {"REFLEXION", ETAT_REFLEXION}, {"FIN", ETAT_FIN}});
    std::fprintf(f, "/** Why an action is refused; 0 (AUCUN) when it was done. */\n");
    ecrire_objet(f, "REFUS", {{"AUCUN", REFUS_AUCUN}, {"ETAT", REFUS_ETAT}, {"PIECE", REFUS_PIECE},
                              {"COLONNE", REFUS_COLONNE}, {"COLONNE_PLEINE", REFUS_COLONNE_PLEINE}, {"CAMP", REFUS_CAMP}});
    std::fprintf(f, "/** Who sits at a colour, and what the side to play decides next. */\n");
    ecrire_objet(f, "SIEGE", {{"ICI", SIEGE_ICI}, {"MACHINE", SIEGE_MACHINE}, {"DISTANT", SIEGE_DISTANT}});
    ecrire_objet(f, "ATTENTE", {{"DONNER", A_DONNER}, {"PLACER", A_PLACER}, {"FINI", A_FINI}});
    std::fprintf(f, "/** Colours, pieces and board, the machine's depths. */\n");
    const Nombre nombres[] = {{"BLANC", BLANC}, {"NOIR", NOIR}, {"NB_PIECES", NB_PIECES}, {"NB_COLONNES", NB_COLONNES},
                              {"HAUTEUR", HAUTEUR}, {"PROFONDEUR_MACHINE", PROFONDEUR_MACHINE},
                              {"PROFONDEUR_MAX", PROFONDEUR_MAX}};
    for (const Nombre& n : nombres)
        std::fprintf(f, "export const %s = %d;\n", n.nom, n.valeur);
    std::fprintf(f, "/** The colours' names, by their number: \"blancs\", \"noirs\". */\nexport const CAMPS = Object.freeze([");
    static_assert(BLANC == 0 && NOIR == 1, "CAMPS is read by the colour's number");
    for (const int camp : {BLANC, NOIR})
        std::fprintf(f, "%s\"%s\"", camp ? ", " : "", nom_du_camp(camp));
    std::fprintf(f, "]);\n");
    std::fprintf(f, "/** Each piece's cells, top first as the pool shows it: \"B\" and \"N\". */\nexport const MOTIFS = Object.freeze([");
    for (int q = 0; q < NB_PIECES; ++q)
        std::fprintf(f, "%s\"%s\"", q ? ", " : "", motifs[q]);
    std::fprintf(f, "]);\n");
    std::fprintf(f, "/** The machine's levels, as menus name them, weakest first; the default. */\nexport const NIVEAUX = Object.freeze([");
    for (int n = 0; n < NB_NIVEAUX; ++n)
        std::fprintf(f, "%s\"%s\"", n ? ", " : "", NOMS_NIVEAUX[n]);
    std::fprintf(f, "]);\nexport const NIVEAU_DEFAUT = %d;\n", NIVEAU_FORT);
    std::fprintf(f, "/** Where pool and board stand in the window, in its pixels (presentation/geometrie_fenetre.h). */\n");
    using namespace geometrie;
    ecrire_objet(f, "GEOMETRIE", {{"PIERRE", PIERRE}, {"FLECHE", FLECHE}, {"PAS", PAS}, {"GAUCHE", GAUCHE},
                                  {"HAUT_RESERVE", HAUT_RESERVE}, {"BAS_PLATEAU", BAS_PLATEAU},
                                  {"HAUT_PLATEAU", HAUT_PLATEAU}, {"DECALAGE_FLECHE", DECALAGE_FLECHE},
                                  {"HAUT_FLECHE_SOUS", HAUT_FLECHE_SOUS}});
    return std::fclose(f) == 0 ? 0 : 1;
}
