// What a game between two people tells them, side by side at one device or far apart: whose turn
// it is and what to do, and each decision as it is played. Every front end shows these texts
// as they are.
#pragma once

#include "jeu.h"

#include <string>
#include <string_view>

// "blancs", "noirs", as a game's line writes them.
const char* nom_du_camp(int camp);

// The same as a person reads it, in the language chosen.
const char* nom_du_camp_lu(int camp);

// The side to play and what it does: "Aux blancs de donner une pièce", "Aux noirs de placer la
// pièce 3"; "" at the end or before any game.
std::string phrase_attente(const Jeu& j);

// Decision i of the game as it was played: "Les blancs donnent la pièce 4", "Les noirs placent
// la pièce 3 en colonne 5" (", à l'envers" when reversed); a machine's turn says both.
std::string phrase_decision(const Jeu& j, int i);

// Why a piece or a column named is none, whatever the game: "pièce invalide « 10 » : un numéro
// de 0 à 9", "colonne invalide « 0 » : un numéro de 1 à 10". `mot` as the player wrote it, a
// number or not, columns counted from 1 as people count them. Every front end words so a piece
// or a column out of range.
std::string phrase_hors_bornes(bool donner, std::string_view mot);

// The same of a number as the engine has it: the piece, or the column from 0.
std::string phrase_hors_bornes(bool donner, int valeur);

// Why a decision was refused (a REFUS_* code of donner_jeu or placer_camp_jeu), said on the game
// as the refusal left it: "la pièce 3 a déjà été jouée", "la colonne 5 est pleine". `donner` tells
// a gift from a placement, `valeur` is the piece given or the column (from 0). "" for REFUS_AUCUN
// and for REFUS_LIGNE, which refuses a line, not a decision.
std::string phrase_du_refus(const Jeu& j, int refus, bool donner, int valeur);

// The same without the game, for every refusal but REFUS_ETAT (which names what the game waits
// for, and is "" here): a game's line read back words a bad turn with these.
std::string phrase_du_refus(int refus, bool donner, int valeur);

// Why taking back a decision, or playing it again, did nothing: "rien à annuler", "rien à refaire".
const char* phrase_sans_coup(bool refaire);
