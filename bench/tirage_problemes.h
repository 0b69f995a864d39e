// Problems drawn from games of the machine's levels (bench mode "problemes").
#pragma once

// Plays games between the levels, keeps one position per game where a single decision keeps
// the best outcome, until `nombre` are found, and prints them as engine/services/tables/problemes_liste.cpp.
int tirer_problemes(int nombre);
