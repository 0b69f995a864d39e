// The exact solver's table: bounds on the exact value of positions met, with a best move.
// Solvers working at once on the same game may share one: it is written without locks.
#pragma once

#include <atomic>
#include <cstdint>

// 2^21 entries of 16 bytes: 32 MB, in buckets of four that share a cache line.
inline constexpr int BITS_TABLE_SOLVEUR = 21;
// The gifts with three columns left, the most numerous nodes kept, have a table of their own
// for each solver: 2^16 entries, 1 MB, which stays in the core's own cache, where a probe of
// the big table waits on memory. Their subtrees are small: losing what the other solver or an
// older search found of them costs fewer nodes than the waits cost time.
inline constexpr int BITS_TABLE_DONS_FINAUX = 16;
inline constexpr std::uint8_t SANS_COUP = 0xFF;

// What an entry holds about its position.
struct EntreeSolveur {
    std::int8_t bas;       // the exact value is at least bas...
    std::int8_t haut;      // ...and at most haut
    std::uint8_t coup;     // best move in the image the key names: 2 * column + reversed, or the gift
    std::uint8_t travail;  // bits of the number of nodes its search took: big subtrees stay
};

// An entry as kept: its four bytes in `donnees`, and the key xor `donnees` in `verif`, so that
// a slot read while another thread writes it, half old and half new, fails the key's check and
// is a miss rather than another position's bounds. Empty: both zero.
struct CaseSolveur {
    std::atomic<std::uint64_t> verif;
    std::atomic<std::uint64_t> donnees;
};
static_assert(sizeof(CaseSolveur) == 16);

struct TableSolveur {
    CaseSolveur* cases;
    int bits;  // 2^bits entries
};

// Allocates a table of 2^bits entries, empty; false when memory cannot be had.
bool obtenir_table_solveur(TableSolveur& t, int bits);
void liberer_table_solveur(TableSolveur& t);

// Starts bringing the slots of `cle` into the cache, for a probe to come.
void annoncer(const TableSolveur& t, std::uint64_t cle);

// The entry of `cle` into `e` (its bounds never crossed); false when there is none.
bool sonder(const TableSolveur& t, std::uint64_t cle, EntreeSolveur& e);

// Records what a search found (bas <= haut), tightening the bounds already kept for the same
// key; another position's entry gives way only if its search took less work.
void ranger(TableSolveur& t, std::uint64_t cle, int bas, int haut, int coup, std::uint64_t noeuds);
