// What the window and the page both draw from: the pictures' shapes in both looks and the
// window's layout, each where it can be seen whole.
#include "geometrie_fenetre.h"
#include "images.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace images;

const struct {
    const char* nom;
    Image Images::*membre;
} IMAGES[] = {
    {"noire", &Images::noire}, {"blanche", &Images::blanche}, {"fleche_haut", &Images::fleche_haut},
    {"fleche_bas", &Images::fleche_bas}, {"rond", &Images::rond}, {"rond_perdant", &Images::rond_perdant},
    {"puce", &Images::puce}, {"joueur", &Images::joueur}, {"ordinateur", &Images::ordinateur}, {"titre", &Images::titre},
};

// The points a shape's ink reaches, but a text's, which its font sets.
std::vector<Point> coins(const Forme& f)
{
    if (f.genre == ELLIPSE || f.genre == RECTANGLE)
        return {{f.x, f.y}, {f.x + f.l, f.y + f.h}};
    return {f.points, f.points + f.nb_points};
}

// The shapes that leave their picture, their outline's half width counted: a cut edge.
std::vector<std::string> hors_cadre(const Image& image)
{
    std::vector<std::string> dehors;
    for (int i = 0; i < image.nb_formes; ++i) {
        const double marge = image.formes[i].trait.largeur / 2;
        for (const Point& p : coins(image.formes[i]))
            if (p.x - marge < 0 || p.y - marge < 0 || p.x + marge > image.l || p.y + marge > image.h)
                dehors.push_back("forme " + std::to_string(i) + " en (" + std::to_string(p.x) + ", " +
                                 std::to_string(p.y) + ")");
    }
    return dehors;
}

bool memes_points(const Point& a, const Point& b)
{
    return a.x == b.x && a.y == b.y;
}

// Everything but the colours.
bool meme_trace(const Forme& a, const Forme& b)
{
    const Remplissage& ra = a.remplissage;
    const Remplissage& rb = b.remplissage;
    bool memes = a.genre == b.genre && a.x == b.x && a.y == b.y && a.l == b.l && a.h == b.h && a.rayon == b.rayon &&
                 a.nb_points == b.nb_points && a.trait.largeur == b.trait.largeur &&
                 a.trait.tirets[0] == b.trait.tirets[0] && a.trait.tirets[1] == b.trait.tirets[1] &&
                 ra.genre == rb.genre && memes_points(ra.de, rb.de) && memes_points(ra.a, rb.a) && ra.rayon == rb.rayon &&
                 ra.nb_arrets == rb.nb_arrets && a.texte.taille == b.texte.taille &&
                 memes_points(a.texte.decalage, b.texte.decalage);
    for (int i = 0; memes && i < a.nb_points; ++i)
        memes = memes_points(a.points[i], b.points[i]);
    for (int i = 0; memes && i < ra.nb_arrets; ++i)
        memes = ra.arrets[i].position == rb.arrets[i].position;
    return memes;
}

}  // namespace

// Every shape of every picture, in both looks and in the icon at its smallest and largest
// sizes, lies whole inside its picture.
TEST(Images, ChaqueFormeDansSonImage)
{
    for (const auto& n : IMAGES)
        for (const Images* regard : {&CLAIRES, &SOMBRES})
            EXPECT_EQ(hors_cadre(regard->*n.membre), std::vector<std::string>{}) << n.nom;
    for (const int taille : {16, 256})
        EXPECT_EQ(hors_cadre(icone(taille)), std::vector<std::string>{}) << "icône " << taille;
}

// A picture of the dark look differs from the light one in its colours only.
TEST(Images, LesRegardsNeDifferentQueParLeursCouleurs)
{
    for (const auto& n : IMAGES) {
        const Image& clair = CLAIRES.*n.membre;
        const Image& sombre = SOMBRES.*n.membre;
        ASSERT_EQ(clair.nb_formes, sombre.nb_formes) << n.nom;
        EXPECT_EQ(clair.l, sombre.l) << n.nom;
        EXPECT_EQ(clair.h, sombre.h) << n.nom;
        for (int i = 0; i < clair.nb_formes; ++i)
            EXPECT_TRUE(meme_trace(clair.formes[i], sombre.formes[i])) << n.nom << ", forme " << i;
    }
}

// Each gradient runs from its start (0) to its end (1), its stops in order.
TEST(Images, DegradesDeZeroAUn)
{
    for (const auto& n : IMAGES)
        for (const Images* regard : {&CLAIRES, &SOMBRES}) {
            const Image& image = regard->*n.membre;
            for (int i = 0; i < image.nb_formes; ++i) {
                const Remplissage& r = image.formes[i].remplissage;
                if (r.genre != LINEAIRE && r.genre != RADIAL)
                    continue;
                EXPECT_EQ(r.arrets[0].position, 0) << n.nom;
                EXPECT_EQ(r.arrets[r.nb_arrets - 1].position, 1) << n.nom;
                for (int k = 1; k < r.nb_arrets; ++k)
                    EXPECT_LT(r.arrets[k - 1].position, r.arrets[k].position) << n.nom;
            }
        }
}

// The icon: a white stone in the bottom right corner, then the black one over it in the top
// left corner, each 62 % of the square, whatever its size.
TEST(Images, IconeDeuxPierresAuxCoinsOpposes)
{
    for (const int taille : {16, 64, 256}) {
        const Image icone = images::icone(taille);
        ASSERT_EQ(icone.nb_formes, 4);
        const Forme& blanche = icone.formes[0];
        const Forme& noire = icone.formes[2];
        EXPECT_EQ(blanche.trait.couleur.r, teintes::CLAIR.pierre_blanche.bord.r);
        EXPECT_EQ(noire.trait.couleur.r, teintes::CLAIR.pierre_noire.bord.r);
        EXPECT_DOUBLE_EQ(noire.x, 0.6);
        EXPECT_DOUBLE_EQ(noire.y, 0.6);
        EXPECT_DOUBLE_EQ(blanche.x + blanche.l, taille - 0.6);
        EXPECT_DOUBLE_EQ(blanche.y + blanche.h, taille - 0.6);
        EXPECT_DOUBLE_EQ(noire.l, taille * 0.62 - 1.2);
    }
}

// Each part of the window's layout lies inside the part that holds it: the top bar's in the
// bar, the middle's between the selection arrow and the board, all inside the client area; each
// score's digits centred across its stone, within half a pixel.
TEST(Geometrie, ChaquePartieDansSonCadre)
{
    using namespace geometrie;
    const Zone client{0, 0, LARGEUR_CLIENT, HAUTEUR_CLIENT};
    const Zone barre{0, 0, LARGEUR_CLIENT, HAUT_BARRE};
    const Zone milieu{0, HAUT_FLECHE_SOUS + FLECHE, LARGEUR_CLIENT, HAUT_PLATEAU - HAUT_FLECHE_SOUS - FLECHE};
    const Zone credits{0, HAUTEUR_CLIENT - HAUTEUR_CREDITS, LARGEUR_CLIENT, HAUTEUR_CREDITS};
    const struct {
        const char* nom;
        Zone zone, cadre;
    } cas[] = {
        {"titre", TITRE, barre},
        {"séparateur", SEPARATEUR, barre},
        {"icône du score blanc", {ICONE_BLANC, HAUT_ICONES, CLAIRES.joueur.l, CLAIRES.joueur.h}, barre},
        {"icône du score noir", {ICONE_NOIR, HAUT_ICONES, CLAIRES.ordinateur.l, CLAIRES.ordinateur.h}, barre},
        {"pierre blanche", PIERRES_COMPTEURS[BLANC], barre},
        {"pierre noire", PIERRES_COMPTEURS[NOIR], barre},
        {"chiffres blancs", CHIFFRES_COMPTEURS[BLANC], barre},
        {"chiffres noirs", CHIFFRES_COMPTEURS[NOIR], barre},
        {"phrase", PHRASE, milieu},
        {"bouton", BOUTON, milieu},
        {"puce", PUCE, milieu},
        {"plateau", {GAUCHE, HAUT_PLATEAU, NB_COLONNES * PAS, HAUTEUR * PIERRE}, {0, 0, LARGEUR_CLIENT, credits.y}},
        {"ligne des crédits", {MARGE_CREDITS, credits.y + HAUT_CREDITS, LARGEUR_CLIENT - 2 * MARGE_CREDITS, HAUTEUR_LIGNE},
         credits},
        {"crédits", credits, client},
    };
    for (const auto& c : cas) {
        const Zone& z = c.zone;
        const Zone& f = c.cadre;
        EXPECT_TRUE(z.x >= f.x && z.y >= f.y && z.x + z.l <= f.x + f.l && z.y + z.h <= f.y + f.h) << c.nom;
    }
    for (const int couleur : {BLANC, NOIR}) {
        const Zone& pierre = PIERRES_COMPTEURS[couleur];
        const Zone& chiffres = CHIFFRES_COMPTEURS[couleur];
        EXPECT_LE(std::abs((2 * chiffres.x + chiffres.l) - (2 * pierre.x + pierre.l)), 1) << couleur;
    }
}
