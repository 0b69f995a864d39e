// The exact solver's table: bounds on the exact value of positions met, with a best move.
#pragma once

#include <cstdint>

// 2^21 entries of 16 bytes: 32 MB, in buckets of four that share a cache line.
inline constexpr int BITS_TABLE_SOLVEUR = 21;
inline constexpr std::uint8_t SANS_COUP = 0xFF;

struct EntreeSolveur {
    std::uint64_t cle;     // 0: empty slot
    std::int8_t bas;       // the exact value is at least bas...
    std::int8_t haut;      // ...and at most haut
    std::uint8_t coup;     // best move in the image the key names: 2 * column + reversed, or the gift
    std::uint8_t travail;  // bits of the number of nodes its search took: big subtrees stay
    std::uint32_t remplissage;
};
static_assert(sizeof(EntreeSolveur) == 16);

struct TableSolveur {
    EntreeSolveur* entrees;
};

// Allocates the table, empty; false when memory cannot be had.
bool obtenir_table_solveur(TableSolveur& t);
void liberer_table_solveur(TableSolveur& t);

// The entry of `cle`, or null.
const EntreeSolveur* sonder(const TableSolveur& t, std::uint64_t cle);

// Records what a search found, tightening the bounds already kept for the same key; another
// position's entry gives way only if its search took less work.
void ranger(TableSolveur& t, std::uint64_t cle, int bas, int haut, int coup, std::uint64_t noeuds);
