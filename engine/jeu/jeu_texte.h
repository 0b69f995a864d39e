// A game as one line of text, to keep, share or report it:
//   zerodovez 1 humain fort : >3 5R>4 2>7
// the format's version, who began ("humain" or "machine"), the machine's level, then every
// turn in the order played (texte_tour), both players alternating from the one who began.
// A game between two people has no level: "zerodovez 1 deux : >3 5R>4 2", white first; its
// last turn may stop after the placement ("2"), the gift still to come. Such a game ended by the
// table, not the board, says how after its turns, in one word: the reason, "-", the side that
// lost: "zerodovez 1 deux : >3 5R>4 temps-noirs" (its clock ran out), "abandon-blancs" (it
// resigned), "forfait-noirs" (gone, or idle, too long). Lines without it read as they always did.
#pragma once

#include "jeu.h"

#include <string>
#include <string_view>
#include <vector>

inline constexpr int VERSION_TEXTE_PARTIE = 1;

std::string texte_partie(const Jeu& j);

// The words of a line, separated by spaces, tabs and carriage returns.
std::vector<std::string_view> mots(std::string_view ligne);

// Whether a line is written as a game between two people ("zerodovez 1 deux : ..."), whatever
// its turns.
bool ligne_entre_deux(std::string_view ligne);

// Reads a line that texte_partie wrote, and plays that game on `j`, ready to go on (when it
// stops before the machine's turn, that turn comes next; two people sit both here), ended as its
// last word says, if it does. Returns "" when done; otherwise why the line is refused, naming its
// first bad turn or its ending, and `j` is left as it was.
std::string charger_partie(Jeu& j, std::string_view ligne);
