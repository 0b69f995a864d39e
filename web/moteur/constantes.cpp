// Writes constantes.js, the page's copy of the numbers it shares with the engine and the window:
// turn states, refusal codes, seats, colours and their names, sizes, the pieces, the machine's depths and
// levels, the window's layout, the looks' colours and the pictures' shapes. Run at build time, so
// that JavaScript never retypes them.
//   generer-constantes FICHIER.js
#include "jeu.h"
#include "jeu_phrases.h"
#include "niveaux.h"
#include "partie.h"
#include "pieces.h"
#include "pirlette.h"
#include "geometrie_fenetre.h"
#include "images.h"
#include "teintes.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// A field of an object, or a constant: its name and its value as JavaScript writes it.
struct Nombre {
    // Not copied: the names passed are string literals, which last for the whole run. They are
    // written unquoted as keys, so each must be a valid JavaScript identifier.
    const char* nom;
    // Written out as it stands: a string must already have its quotes (chaine), and a nested
    // object or list is the finished text of objet or liste.
    std::string js;
    // Takes whole numbers and enum values. A bool would also land here and be written 1 or 0,
    // which is why the callers pass "true" or "false" as text; a double goes through reel.
    Nombre(const char* nom, int valeur) : nom(nom), js(std::to_string(valeur)) {}
    Nombre(const char* nom, std::string js) : nom(nom), js(std::move(js)) {}
};

// Only the opening brace is there before the first field, so a size above 1 means that a comma is
// due. Fields x = 1 and y = 2 give "{ x: 1", then "{ x: 1, y: 2 }"; no field gives "{ }".
std::string objet(const std::vector<Nombre>& champs)
{
    std::string js = "{";
    for (const Nombre& c : champs)
        js += std::string(js.size() > 1 ? "," : "") + " " + c.nom + ": " + c.js;
    return js + " }";
}

// Joins values already written as JavaScript: two values a and b give "[a, b]", none gives "[]".
// The separator test relies on the first value not being empty.
std::string liste(const std::vector<std::string>& valeurs)
{
    std::string js = "[";
    for (const std::string& v : valeurs)
        js += (js.size() > 1 ? ", " : "") + v;
    return js + "]";
}

// The first `n` elements, each as `js` writes it.
template <class T, class Ecrire>
std::string liste(const T* elements, int n, Ecrire js)
{
    // With `n` at 0 no element is read and the result is "[]". The caller vouches that `n` does
    // not exceed the array.
    std::vector<std::string> valeurs;
    for (int i = 0; i < n; ++i)
        valeurs.push_back(js(elements[i]));
    return liste(valeurs);
}

// One exported constant per call. Object.freeze protects the top level only: the objects and lists
// nested in it are not frozen by this call.
void ecrire_objet(std::FILE* f, const char* nom, const std::vector<Nombre>& champs)
{
    std::fprintf(f, "export const %s = Object.freeze(%s);\n", nom, objet(champs).c_str());
}

// The shortest decimal that reads back as the same double (the pictures' numbers are small).
std::string reel(double x)
{
    // Tries 0 to 19 decimals and keeps the first text that strtod turns back into exactly `x`: 38
    // gives "38" at once, while 0.5 fails as "0" and passes as "0.5". The program never sets a
    // locale, so the decimal mark is the point JavaScript needs.
    char texte[64];
    for (int decimales = 0; decimales < 20; ++decimales) {
        std::snprintf(texte, sizeof texte, "%.*f", decimales, x);
        if (std::strtod(texte, nullptr) == x)
            return texte;
    }
    // For a value that 19 decimals cannot hold, such as a very small one: 17 significant digits
    // are enough to restore any double, with an exponent if needed.
    std::snprintf(texte, sizeof texte, "%.17g", x);
    return texte;
}

// Adds the quotes and escapes nothing, so `texte` must hold no double quote, backslash or line
// break.
std::string chaine(const std::string& texte)
{
    return "\"" + texte + "\"";
}

std::string zone(const geometrie::Zone& z)
{
    return objet({{"x", z.x}, {"y", z.y}, {"l", z.l}, {"h", z.h}});
}

std::string couleur(const teintes::Couleur& c)
{
    const std::string rvb = std::to_string(c.r) + "," + std::to_string(c.v) + "," + std::to_string(c.b);
    // CSS wants alpha from 0 to 1, and dividing by 255.0 keeps the fraction: black with alpha 102
    // becomes "rgba(0,0,0,0.4)". An opaque colour takes the shorter rgb form. The quotes are
    // included, so the result can go straight into a field.
    return chaine(c.a == 255 ? "rgb(" + rvb + ")" : "rgba(" + rvb + "," + reel(c.a / 255.0) + ")");
}

std::string arret(const teintes::Arret& a)
{
    // A gradient stop is a pair, position then colour: [0.45, "rgb(236,234,228)"].
    return liste({reel(a.position), couleur(a.couleur)});
}

std::string pierre(const teintes::Pierre& p)
{
    // The body is always written with three stops, so the array in teintes::Pierre must hold at
    // least that many.
    return objet({{"arrets", liste(p.corps, 3, arret)}, {"bord", couleur(p.bord)}, {"eclat", couleur(p.eclat)}});
}

// A look's colours, by the names the canvas paints with.
std::string teinte(const teintes::Teinte& t)
{
    using teintes::Teinte;
    // Pairs each key with a pointer to a member, not with a value, so the same table reads
    // whichever look is passed and both looks come out with the same keys. A new plain colour
    // needs only a new pair here.
    static const std::pair<const char*, teintes::Couleur Teinte::*> unies[] = {
        {"fond", &Teinte::fond}, {"biseauClair", &Teinte::biseau_clair}, {"biseauSombre", &Teinte::biseau_sombre},
        {"texte", &Teinte::texte}, {"numeros", &Teinte::numeros}, {"contourVide", &Teinte::contour_vide},
        {"focus", &Teinte::focus}, {"conseil", &Teinte::conseil}, {"dernier", &Teinte::dernier}, {"lien", &Teinte::lien},
        {"bouton", &Teinte::bouton}, {"boutonEnfonce", &Teinte::bouton_enfonce}, {"bordBouton", &Teinte::bord_bouton},
        {"rond", &Teinte::rond}, {"rondPerdant", &Teinte::rond_perdant}, {"bordHabit", &Teinte::bord_habit}};
    std::vector<Nombre> champs;
    for (const auto& [nom, membre] : unies)
        champs.emplace_back(nom, couleur(t.*membre));
    // The entries that are more than one flat colour: pairs for the gradients, whole stones, and
    // the title with its shadow, gradient and outline.
    champs.insert(champs.end(), {{"fleche", liste({couleur(t.fleche[0]), couleur(t.fleche[1])})},
                                 {"pierreBlanche", pierre(t.pierre_blanche)}, {"pierreNoire", pierre(t.pierre_noire)},
                                 {"habit", liste({couleur(t.habit[0]), couleur(t.habit[1])})},
                                 {"titre", objet({{"ombre", couleur(t.titre.ombre)},
                                                  {"degrade", liste({couleur(t.titre.degrade[0]), couleur(t.titre.degrade[1])})},
                                                  {"trait", couleur(t.titre.trait)}})}});
    return objet(champs);
}

std::string point(const images::Point& p)
{
    return liste({reel(p.x), reel(p.y)});
}

std::string remplissage(const images::Remplissage& r)
{
    // Indexed by the genre's number, so the names must stay in the order of the enum in images.h.
    // A fill of genre SANS leaves as null before the table is read.
    static const char* const genres[] = {"sans", "uni", "lineaire", "radial"};
    if (r.genre == images::SANS)
        return "null";
    // Every field is written whatever the genre, so a reader must look at `genre` to know which
    // ones count. Only the first nb_arrets stops are listed.
    return objet({{"genre", chaine(genres[r.genre])}, {"couleur", couleur(r.couleur)}, {"de", point(r.de)},
                  {"a", point(r.a)}, {"rayon", reel(r.rayon)}, {"arrets", liste(r.arrets, r.nb_arrets, arret)}});
}

std::string trait(const images::Trait& t)
{
    // A width of 0 means no outline, written as null.
    if (t.largeur == 0)
        return "null";
    // The first dash length decides: above 0, the dash and the gap are written as a pair;
    // otherwise the list is empty, which is how a canvas expresses a solid line.
    return objet({{"largeur", reel(t.largeur)}, {"couleur", couleur(t.couleur)},
                  {"tirets", t.tirets[0] > 0 ? liste({reel(t.tirets[0]), reel(t.tirets[1])}) : "[]"}});
}

std::string texte(const images::Texte& t)
{
    // A null `mots` marks a shape without text.
    if (t.mots == nullptr)
        return "null";
    return objet({{"mots", chaine(t.mots)}, {"taille", t.taille}, {"gras", t.gras ? "true" : "false"},
                  {"italique", t.italique ? "true" : "false"}, {"espacement", reel(t.espacement)},
                  {"decalage", point(t.decalage)}, {"ombre", couleur(t.ombre)}});
}

std::string forme(const images::Forme& f)
{
    // Indexed by the shape's genre: the order must follow the enum in images.h, or shapes would be
    // written under another kind's name.
    static const char* const genres[] = {"ellipse", "rectangle", "polygone", "chemin", "segments", "texte"};
    // All shapes share one set of keys: an ellipse also carries `points`, empty when nb_points is
    // 0, and parts it lacks, such as its text, are null. The page can therefore read any key
    // without testing that it exists.
    return objet({{"genre", chaine(genres[f.genre])}, {"x", reel(f.x)}, {"y", reel(f.y)}, {"l", reel(f.l)},
                  {"h", reel(f.h)}, {"rayon", reel(f.rayon)}, {"points", liste(f.points, f.nb_points, point)},
                  {"texte", texte(f.texte)},
                  {"remplissage", remplissage(f.remplissage)}, {"trait", trait(f.trait)}});
}

std::string image(const images::Image& image)
{
    return objet({{"l", image.l}, {"h", image.h}, {"formes", liste(image.formes, image.nb_formes, forme)}});
}

// A look's pictures, by the names the canvas draws them by.
std::string dessins(const images::Images& im)
{
    // Called once per look, so both looks offer the same keys.
    return objet({{"noire", image(im.noire)}, {"blanche", image(im.blanche)}, {"flecheH", image(im.fleche_haut)},
                  {"flecheB", image(im.fleche_bas)}, {"rond", image(im.rond)}, {"rondPerdant", image(im.rond_perdant)},
                  {"puce", image(im.puce)}, {"joueur", image(im.joueur)}, {"ordinateur", image(im.ordinateur)},
                  {"titre", image(im.titre)}});
}

void ecrire_geometrie(std::FILE* f)
{
    using namespace geometrie;
    std::fprintf(f, "/** Where the window's parts stand, in its pixels (presentation/geometrie_fenetre.h). */\n");
    // Each key repeats the constant's name, but the list is kept by hand: a constant added to the
    // header reaches the page only once it is added here. Zones become objects with x, y, l and h,
    // and the font's name is quoted.
    ecrire_objet(f, "GEOMETRIE",
                 {{"PIERRE", PIERRE}, {"FLECHE", FLECHE}, {"PAS", PAS}, {"GAUCHE", GAUCHE}, {"HAUT_RESERVE", HAUT_RESERVE},
                  {"BAS_PLATEAU", BAS_PLATEAU}, {"HAUT_PLATEAU", HAUT_PLATEAU}, {"DECALAGE_FLECHE", DECALAGE_FLECHE},
                  {"HAUT_FLECHE_SOUS", HAUT_FLECHE_SOUS}, {"POLICE", chaine(POLICE)}, {"TAILLE_POLICE", TAILLE_POLICE},
                  {"HAUTEUR_LIGNE", HAUTEUR_LIGNE}, {"LARGEUR_CLIENT", LARGEUR_CLIENT}, {"HAUTEUR_CLIENT", HAUTEUR_CLIENT},
                  {"HAUT_BARRE", HAUT_BARRE}, {"TITRE", zone(TITRE)}, {"SEPARATEUR", zone(SEPARATEUR)},
                  {"ICONE_BLANC", ICONE_BLANC}, {"ICONE_NOIR", ICONE_NOIR}, {"HAUT_ICONES", HAUT_ICONES},
                  {"PIERRES_COMPTEURS", liste({zone(PIERRES_COMPTEURS[0]), zone(PIERRES_COMPTEURS[1])})},
                  {"CHIFFRES_COMPTEURS", liste({zone(CHIFFRES_COMPTEURS[0]), zone(CHIFFRES_COMPTEURS[1])})},
                  {"TAILLE_COMPTEURS", TAILLE_COMPTEURS}, {"PHRASE", zone(PHRASE)}, {"BOUTON", zone(BOUTON)},
                  {"PUCE", zone(PUCE)}, {"MARGE_CREDITS", MARGE_CREDITS}, {"HAUT_CREDITS", HAUT_CREDITS},
                  {"BAS_CREDITS", BAS_CREDITS}, {"HAUTEUR_CREDITS", HAUTEUR_CREDITS}});
}

void ecrire_teintes_et_images(std::FILE* f)
{
    std::fprintf(f, "/** Each look's colours, and the blink's (presentation/teintes.h). */\n");
    ecrire_objet(f, "TEINTES", {{"clair", teinte(teintes::CLAIR)}, {"sombre", teinte(teintes::SOMBRE)}});
    // These two are bare strings, not objects, so they are written without ecrire_objet.
    std::fprintf(f, "export const VERT_CLIGNOTEMENT = %s;\nexport const ROUGE = %s;\n",
                 couleur(teintes::VERT_CLIGNOTEMENT).c_str(), couleur(teintes::ROUGE).c_str());
    ecrire_objet(f, "CLIGNOTEMENT", {{"ETAPES", teintes::ETAPES_CLIGNOTEMENT}, {"PAUSE_MS", teintes::PAUSE_CLIGNOTEMENT_MS}});
    std::fprintf(f, "/** Each look's pictures, as their shapes (presentation/images.h): dessin.js paints them. */\n");
    ecrire_objet(f, "IMAGES", {{"clair", dessins(images::CLAIRES)}, {"sombre", dessins(images::SOMBRES)}});
}

}  // namespace

// Writes the sections one after another into a single file. The helpers above build each value as
// text from the inside out: numbers and colours, then stops and points, then fills and shapes,
// then whole pictures.
int main(int argc, char** argv)
{
    // Exactly one argument is expected. A wrong count and a file that cannot be opened both end
    // with status 1, and opening empties any earlier copy.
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
    std::fprintf(f, "/** How a game between two people ended: by its board, or by the table (the clock, a resignation, a forfeit). */\n");
    ecrire_objet(f, "FIN", {{"PLATEAU", FIN_PLATEAU}, {"TEMPS", FIN_TEMPS}, {"ABANDON", FIN_ABANDON}, {"FORFAIT", FIN_FORFAIT}});
    std::fprintf(f, "/** Colours, pieces and board, the machine's depths. */\n");
    // Each of these becomes an export of its own instead of a field of an object.
    const Nombre nombres[] = {{"BLANC", BLANC}, {"NOIR", NOIR}, {"NB_PIECES", NB_PIECES}, {"NB_COLONNES", NB_COLONNES},
                              {"HAUTEUR", HAUTEUR}, {"PROFONDEUR_MACHINE", PROFONDEUR_MACHINE},
                              {"PROFONDEUR_MAX", PROFONDEUR_MAX}};
    for (const Nombre& n : nombres)
        std::fprintf(f, "export const %s = %s;\n", n.nom, n.js.c_str());
    std::fprintf(f, "/** The colours' names, by their number: \"blancs\", \"noirs\". */\nexport const CAMPS = Object.freeze([");
    static_assert(BLANC == 0 && NOIR == 1, "CAMPS is read by the colour's number");
    // BLANC is 0, so the first name gets no comma before it; the assertion above protects this as
    // well as the order.
    for (const int camp : {BLANC, NOIR})
        std::fprintf(f, "%s\"%s\"", camp ? ", " : "", nom_du_camp(camp));
    std::fprintf(f, "]);\n");
    std::fprintf(f, "/** Each piece's cells, top first as the pool shows it: \"B\" and \"N\". */\nexport const MOTIFS = Object.freeze([");
    for (int q = 0; q < NB_PIECES; ++q)
        std::fprintf(f, "%s\"%s\"", q ? ", " : "", motifs[q]);
    std::fprintf(f, "]);\n");
    std::fprintf(f, "/** The machine's levels, as menus name them, weakest first; the default. */\nexport const NIVEAUX = Object.freeze([");
    // The position in this list is the level's number, and NIVEAU_DEFAUT below is such a position.
    for (int n = 0; n < NB_NIVEAUX; ++n)
        std::fprintf(f, "%s\"%s\"", n ? ", " : "", NOMS_NIVEAUX[n]);
    std::fprintf(f, "]);\nexport const NIVEAU_DEFAUT = %d;\n", NIVEAU_FORT);
    ecrire_geometrie(f);
    ecrire_teintes_et_images(f);
    // Text still buffered is written when the file closes, so a failure at that point, such as a
    // full disk, yields status 1 for the build to see.
    return std::fclose(f) == 0 ? 0 : 1;
}
