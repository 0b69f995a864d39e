// Transposition table: scores, bounds, horizons and best moves of positions met while searching.
#pragma once

#include "pirlette.h"

#include <cstdint>

inline constexpr std::int32_t NB_ENTREES = (1 << 19) + 8;
inline constexpr int NB_SONDES = 8;                     // slots visited for one position
inline constexpr std::uint32_t MASQUE_INDEX = 0x7FFF7;  // bit 3 clear

inline constexpr std::uint8_t BORNE_EXACTE = 1;
inline constexpr std::uint8_t BORNE_SUP = 2;  // the position is worth at most `note`
inline constexpr std::uint8_t BORNE_INF = 3;  // the position is worth at least `note`

// Allocates the table; when memory cannot be had the process ends with status 1, silently.
void obtenir_table(TPirlette& p);
void vider_table(TPirlette& p);
void liberer_table(TPirlette& p);

// The slot of the k-th visit (0..7) for a position's keys.
std::uint32_t emplacement_sonde(std::uint16_t cle16, std::uint32_t cle32, int k);

// Asks the processor to fetch the slots of a position that is about to be probed.
void precharger_entrees(const TPirlette& p, std::uint16_t cle16, std::uint32_t cle32);

// The entry of the current position with `camp` to move, handed over in place; null if none.
Entree* chercher_entree(TPirlette& p, std::uint8_t camp);

// Stores into the first acceptable slot of the sequence; drops the store if none is.
void ranger_entree(TPirlette& p, std::int16_t note, const Coup& coup, std::int16_t horizon,
                   std::uint8_t borne, std::uint8_t camp);
