// The window's pictures as data: for each its logical size and the shapes it is painted with, in
// order, each filled then outlined, in a look's colours (teintes.h). The window paints them with
// Qt (presentation/qt), the page on its canvas (web/dessin/dessin.js, from the tables generated
// at build time by web/moteur/constantes.cpp), so that both draw them from one statement. Every
// renderer draws antialiased, at the screen's pixel ratio, in the picture's logical pixels.
#pragma once

#include "teintes.h"

#include <initializer_list>

namespace images {

using teintes::Couleur;
using teintes::Teinte;

struct Point {
    double x, y;
};

enum GenreRemplissage { SANS, UNI, LINEAIRE, RADIAL };

// One colour; a gradient from `de` to `a`; or one about the centre `de` out to `rayon`.
struct Remplissage {
    int genre = SANS;
    Couleur couleur{};
    Point de{}, a{};
    double rayon = 0;
    int nb_arrets = 0;
    teintes::Arret arrets[3]{};
};

// No outline at width 0; dashed, flat-ended, where tirets (a dash, then a gap) are not 0.
struct Trait {
    double largeur = 0;
    Couleur couleur{};
    double tirets[2]{};
};

// A text centred across the picture, in the window's font (geometrie_fenetre.h), on the
// shape's baseline y; its shadow, the same text filled first, `decalage` further.
struct Texte {
    const char* mots = nullptr;
    int taille = 0;
    bool gras = false, italique = false;
    double espacement = 0;  // added after each letter
    Point decalage{};
    Couleur ombre{};
};

enum GenreForme { ELLIPSE, RECTANGLE, POLYGONE, CHEMIN, SEGMENTS, TEXTE };

inline constexpr int MAX_POINTS = 20;

struct Forme {
    int genre = ELLIPSE;
    double x = 0, y = 0, l = 0, h = 0;  // ELLIPSE, RECTANGLE: the box
    double rayon = 0;                   // RECTANGLE: its corners' (0: square)
    // POLYGONE: its corners; SEGMENTS: lines, by their two ends; CHEMIN: a start, then cubic
    // curves by three points each (two controls, an end), closed.
    int nb_points = 0;
    Point points[MAX_POINTS]{};
    Texte texte{};
    Remplissage remplissage{};
    Trait trait{};
};

inline constexpr int MAX_FORMES = 4;

struct Image {
    int l = 0, h = 0;
    int nb_formes = 0;
    Forme formes[MAX_FORMES]{};
};

constexpr Remplissage uni(Couleur c)
{
    return {.genre = UNI, .couleur = c};
}

// Top to bottom, as every gradient of the pictures runs.
constexpr Remplissage vertical(double haut, double bas, Couleur c0, Couleur c1)
{
    return {.genre = LINEAIRE, .de = {0, haut}, .a = {0, bas}, .nb_arrets = 2, .arrets = {{0, c0}, {1, c1}}};
}

constexpr Trait trait(double largeur, Couleur c)
{
    return {.largeur = largeur, .couleur = c};
}

constexpr Forme ellipse(double x, double y, double l, double h, Remplissage r, Trait t = {})
{
    return {.genre = ELLIPSE, .x = x, .y = y, .l = l, .h = h, .remplissage = r, .trait = t};
}

constexpr Forme rectangle(double x, double y, double l, double h, double rayon, Remplissage r, Trait t)
{
    return {.genre = RECTANGLE, .x = x, .y = y, .l = l, .h = h, .rayon = rayon, .remplissage = r, .trait = t};
}

constexpr Forme par_points(int genre, std::initializer_list<Point> points, Remplissage r, Trait t)
{
    Forme f{.genre = genre, .remplissage = r, .trait = t};
    for (const Point& p : points)
        f.points[f.nb_points++] = p;
    return f;
}

constexpr void ajouter(Image& image, const Forme& forme)
{
    image.formes[image.nb_formes++] = forme;
}

// A polished stone in the box (x, y) d × d, lit from its upper left: its body, its gleam.
constexpr void ajouter_pierre(Image& image, bool noire, double x, double y, double d, const Teinte& t)
{
    const teintes::Pierre& p = noire ? t.pierre_noire : t.pierre_blanche;
    const Point reflet{x + d * 0.36, y + d * 0.32};
    Remplissage corps{.genre = RADIAL, .de = reflet, .rayon = d * 0.75, .nb_arrets = 3};
    for (int i = 0; i < 3; ++i)
        corps.arrets[i] = p.corps[i];
    ajouter(image, ellipse(x + 0.6, y + 0.6, d - 0.6 - 0.6, d - 0.6 - 0.6, corps, trait(0.8, p.bord)));
    const double rx = d * 0.18, ry = d * 0.14;
    Couleur transparent = p.eclat;
    transparent.a = 0;
    const Remplissage eclat{.genre = RADIAL, .de = reflet, .rayon = rx, .nb_arrets = 2,
                            .arrets = {{0, p.eclat}, {1, transparent}}};
    ajouter(image, ellipse(reflet.x - rx, reflet.y - ry, 2 * rx, 2 * ry, eclat));
}

constexpr Image pierre(bool noire, const Teinte& t)
{
    Image image{.l = 38, .h = 38};
    ajouter_pierre(image, noire, 0, 0, 38, t);
    return image;
}

// A red triangle, opaque in rows 4 to 10 (up) or 5 to 11 (down), transparent above and below.
constexpr Image fleche(bool haut, const Teinte& t)
{
    Image image{.l = 16, .h = 16};
    const Remplissage rouge = vertical(haut ? 4 : 5, haut ? 11 : 12, t.fleche[0], t.fleche[1]);
    ajouter(image, haut ? par_points(POLYGONE, {{7, 4}, {9, 4}, {15, 11}, {1, 11}}, rouge, {})
                        : par_points(POLYGONE, {{1, 5}, {15, 5}, {9, 12}, {7, 12}}, rouge, {}));
    return image;
}

// The ring of a largest chain; the losing one's at the end of a game, grey and dashed (the page's).
constexpr Image rond(bool perdant, const Teinte& t)
{
    Image image{.l = 40, .h = 40};
    Trait anneau = trait(2, perdant ? t.rond_perdant : t.rond);
    if (perdant) {
        anneau.tirets[0] = 5;
        anneau.tirets[1] = 4;
    }
    ajouter(image, ellipse(1, 1, 38, 38, {}, anneau));
    return image;
}

// The microchip: pins across, a dark case, its gold square.
constexpr Image puce()
{
    Image image{.l = 32, .h = 32};
    Forme pattes{.genre = SEGMENTS, .trait = trait(1.5, {170, 170, 160})};
    for (int k = 0; k < 5; ++k) {
        const double t = 8.5 + k * 3.75;
        for (const Point p : {Point{t, 2}, Point{t, 30}, Point{2, t}, Point{30, t}})
            pattes.points[pattes.nb_points++] = p;
    }
    ajouter(image, pattes);
    ajouter(image, rectangle(6, 6, 20, 20, 2, vertical(6, 26, {70, 72, 80}, {20, 20, 26}), trait(1, {0, 0, 0})));
    ajouter(image, rectangle(11, 11, 10, 10, 0, {}, trait(1, {200, 170, 60})));
    return image;
}

// A person: shoulders, a head.
constexpr Image joueur(const Teinte& t)
{
    Image image{.l = 19, .h = 23};
    ajouter(image, par_points(CHEMIN, {{1, 22.5}, {1, 13}, {18, 13}, {18, 22.5}}, vertical(11, 23, t.habit[0], t.habit[1]),
                              trait(1, t.bord_habit)));
    ajouter(image, ellipse(5, 1, 9, 10, uni({245, 205, 165}), trait(1, {150, 100, 60})));
    return image;
}

// A computer: its monitor, its screen, its neck and foot.
constexpr Image ordinateur()
{
    Image image{.l = 20, .h = 23};
    const Trait bord = trait(1, {40, 40, 48});
    const Remplissage gris = uni({170, 170, 166});
    ajouter(image, rectangle(0.5, 1.5, 19, 14, 1.5, uni({200, 200, 196}), bord));
    ajouter(image, rectangle(2.5, 3.5, 15, 10, 0, vertical(3, 13, {70, 150, 220}, {20, 60, 130}), bord));
    ajouter(image, rectangle(8, 15.5, 4, 3, 0, gris, bord));
    ajouter(image, rectangle(3, 18.5, 14, 4, 1, gris, bord));
    return image;
}

// The game's name, over its shadow.
constexpr Image titre(const Teinte& t)
{
    Image image{.l = 162, .h = 30};
    Forme nom{.genre = TEXTE, .y = 25, .remplissage = vertical(4, 26, t.titre.degrade[0], t.titre.degrade[1]),
              .trait = trait(0.7, t.titre.trait)};
    nom.texte = {.mots = "Zerodovez", .taille = 25, .gras = true, .italique = true, .espacement = 0.5,
                 .decalage = {1.5, 1.5}, .ombre = t.titre.ombre};
    ajouter(image, nom);
    return image;
}

// The window's icon, `taille` pixels square: a white stone at the bottom right, a black one in
// front of it at the top left.
constexpr Image icone(int taille)
{
    Image image{.l = taille, .h = taille};
    const double d = taille * 0.62;
    ajouter_pierre(image, false, taille - d, taille - d, d, teintes::CLAIR);
    ajouter_pierre(image, true, 0, 0, d, teintes::CLAIR);
    return image;
}

struct Images {
    Image noire, blanche, fleche_haut, fleche_bas, rond, rond_perdant, puce, joueur, ordinateur, titre;
};

constexpr Images images_de(const Teinte& t)
{
    return {pierre(true, t), pierre(false, t), fleche(true, t), fleche(false, t), rond(false, t), rond(true, t),
            puce(), joueur(t), ordinateur(), titre(t)};
}

inline constexpr Images CLAIRES = images_de(teintes::CLAIR);
inline constexpr Images SOMBRES = images_de(teintes::SOMBRE);

}  // namespace images
