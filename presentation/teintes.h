// The colours of the window and of the page, one table per look: the light look is the classic
// window's own; the dark one, the page's only, keeps each mark's meaning and is read against its
// dark grey (its text at least 4.5:1, its stones' edges, rings, arrows and marks at least 3:1).
// The window paints with the light one (presentation/qt); the page receives both, generated at
// build time (web/moteur/constantes.cpp).
#pragma once

namespace teintes {

struct Couleur {
    int r, v, b;
    int a = 255;
};

// A gradient's colour at `position`, from 0 (its start) to 1 (its end).
struct Arret {
    double position;
    Couleur couleur;
};

// A polished stone: its body from its gleam outwards, its edge, its gleam's white.
struct Pierre {
    Arret corps[3];
    Couleur bord;
    Couleur eclat;
};

struct Titre {
    Couleur ombre;
    Couleur degrade[2];  // top, bottom
    Couleur trait;
};

struct Teinte {
    Couleur fond, biseau_clair, biseau_sombre, texte, numeros, contour_vide, focus, conseil, dernier, lien, bouton,
        bouton_enfonce, bord_bouton;
    Couleur fleche[2];  // top, bottom
    Couleur rond, rond_perdant;
    Pierre pierre_blanche, pierre_noire;
    Couleur habit[2];  // top, bottom
    Couleur bord_habit;
    Titre titre;
};

inline constexpr Pierre PIERRE_BLANCHE{{{0, {255, 255, 255}}, {0.45, {236, 234, 228}}, {1, {160, 156, 148}}},
                                       {130, 126, 120}, {255, 255, 255, 220}};
inline constexpr Pierre PIERRE_NOIRE{{{0, {120, 124, 132}}, {0.25, {46, 48, 54}}, {1, {6, 6, 8}}}, {0, 0, 0},
                                     {255, 255, 255, 150}};

constexpr Pierre bordee(Pierre pierre, Couleur bord)
{
    pierre.bord = bord;
    return pierre;
}

inline constexpr Teinte CLAIR{
    .fond = {239, 239, 239}, .biseau_clair = {255, 255, 255}, .biseau_sombre = {159, 159, 159}, .texte = {0, 0, 0},
    .numeros = {51, 51, 51}, .contour_vide = {128, 128, 128}, .focus = {0, 84, 200}, .conseil = {0, 150, 60},
    .dernier = {235, 130, 0}, .lien = {0, 0, 255}, .bouton = {246, 246, 246}, .bouton_enfonce = {220, 220, 220},
    .bord_bouton = {168, 168, 168},
    .fleche = {{250, 40, 30}, {190, 0, 0}}, .rond = {220, 0, 0}, .rond_perdant = {120, 120, 130},
    .pierre_blanche = PIERRE_BLANCHE, .pierre_noire = PIERRE_NOIRE,
    .habit = {{80, 120, 210}, {30, 60, 150}}, .bord_habit = {20, 40, 90},
    .titre = {{0, 0, 0, 90}, {{230, 40, 30}, {120, 0, 0}}, {60, 0, 0}},
};

inline constexpr Teinte SOMBRE{
    .fond = {43, 43, 46}, .biseau_clair = {74, 74, 80}, .biseau_sombre = {20, 20, 22}, .texte = {230, 230, 230},
    .numeros = {200, 200, 200}, .contour_vide = {138, 138, 146}, .focus = {90, 160, 255}, .conseil = {60, 200, 110},
    .dernier = {235, 130, 0}, .lien = {140, 170, 255}, .bouton = {60, 60, 66}, .bouton_enfonce = {85, 85, 92},
    .bord_bouton = {138, 138, 146},
    .fleche = {{255, 120, 105}, {235, 60, 50}}, .rond = {255, 80, 80}, .rond_perdant = {150, 150, 160},
    // A black stone on the dark ground is told by its light edge.
    .pierre_blanche = PIERRE_BLANCHE, .pierre_noire = bordee(PIERRE_NOIRE, {175, 175, 185}),
    .habit = {{120, 160, 240}, {70, 105, 200}}, .bord_habit = {175, 200, 255},
    .titre = {{0, 0, 0, 153}, {{255, 125, 105}, {235, 70, 55}}, {120, 20, 10}},
};

// The machine's column blinks green and red in turn, in both looks: ETAPES_CLIGNOTEMENT drawings
// PAUSE_CLIGNOTEMENT_MS apart, the red last. A link clicked flashes the same red.
inline constexpr Couleur VERT_CLIGNOTEMENT{36, 220, 79};
inline constexpr Couleur ROUGE{255, 0, 0};
inline constexpr int ETAPES_CLIGNOTEMENT = 8;
inline constexpr int PAUSE_CLIGNOTEMENT_MS = 100;

}  // namespace teintes
