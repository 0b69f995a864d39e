/*
 * Stores search results in a fixed array of slots that several solvers can read and write without
 * locks. A key selects one bucket of four slots, and probing or storing looks no further. Each
 * slot is two atomic words whose xor must give back the key for it to count as a hit. The table
 * must be obtained before it is used, and no solver may still hold it when it is freed.
 */
#include "solveur_table.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdlib>
#include <memory>

#include <sys/mman.h>

namespace {

constexpr int PAR_SEAU = 4;
constexpr std::size_t GRANDE_PAGE = std::size_t{2} << 20;

// With 21 bits the shift is 45, leaving a 19-bit bucket number, times 4 for its first slot.
CaseSolveur* seau(const TableSolveur& t, std::uint64_t cle)
{
    // The key's high bits choose the bucket (its low bits are as good, but stay for the check).
    const std::size_t indice = (cle >> (64 - t.bits + 2)) * PAR_SEAU;
    return t.cases + indice;
}

std::uint64_t emballer(const EntreeSolveur& e)
{
    // The bounds become unsigned before widening, since a negative one widened directly would set
    // every higher byte: -1 must fill only its own.
    return std::uint64_t{static_cast<std::uint8_t>(e.bas)} | std::uint64_t{static_cast<std::uint8_t>(e.haut)} << 8 |
           std::uint64_t{e.coup} << 16 | std::uint64_t{e.travail} << 24;
}

EntreeSolveur deballer(std::uint64_t d)
{
    return {static_cast<std::int8_t>(d & 0xFF), static_cast<std::int8_t>(d >> 8 & 0xFF),
            static_cast<std::uint8_t>(d >> 16 & 0xFF), static_cast<std::uint8_t>(d >> 24 & 0xFF)};
}

// The slot's entry when it holds `cle`.
bool lire(const CaseSolveur& c, std::uint64_t cle, std::uint64_t& donnees)
{
    // Filled even on a miss: ranger takes from it the work of the entry it may replace.
    donnees = c.donnees.load(std::memory_order_relaxed);
    return (c.verif.load(std::memory_order_relaxed) ^ donnees) == cle;
}

void ecrire(CaseSolveur& c, std::uint64_t cle, const EntreeSolveur& e)
{
    const std::uint64_t donnees = emballer(e);
    c.donnees.store(donnees, std::memory_order_relaxed);
    c.verif.store(cle ^ donnees, std::memory_order_relaxed);
}

}  // namespace

bool obtenir_table_solveur(TableSolveur& t, int bits)
{
    assert(bits > 2);  // more than one bucket: seau's shift stays below 64
    const std::size_t nb = std::size_t{1} << bits;
    const std::size_t taille = nb * sizeof(CaseSolveur);
    // Both sizes are powers of two, so the smaller divides the block's size: 2^16 entries make 1
    // MB aligned to 1 MB, 2^21 make 32 MB aligned to 2 MB.
    void* bloc = std::aligned_alloc(std::min(taille, GRANDE_PAGE), taille);
    if (bloc == nullptr)
        return false;
#ifdef MADV_HUGEPAGE
    // Asked before the slots are first written, as that first touch is what brings in the pages.
    if (taille >= GRANDE_PAGE)
        madvise(bloc, taille, MADV_HUGEPAGE);
#endif
    t.cases = static_cast<CaseSolveur*>(bloc);
    t.bits = bits;
    std::uninitialized_value_construct_n(t.cases, nb);  // every slot empty
    return true;
}

void liberer_table_solveur(TableSolveur& t)
{
    std::free(t.cases);
    t.cases = nullptr;
}

void annoncer(const TableSolveur& t, std::uint64_t cle)
{
    __builtin_prefetch(seau(t, cle));
}

bool sonder(const TableSolveur& t, std::uint64_t cle, EntreeSolveur& e)
{
    const CaseSolveur* s = seau(t, cle);
    std::uint64_t donnees = 0;
    for (int k = 0; k < PAR_SEAU; ++k)
        if (lire(s[k], cle, donnees)) {
            e = deballer(donnees);
            assert(e.bas <= e.haut);  // each write is whole, and ranger never crosses them
            return true;
        }
    return false;
}

void ranger(TableSolveur& t, std::uint64_t cle, int bas, int haut, int coup, std::uint64_t noeuds)
{
    assert(INT8_MIN <= bas && bas <= haut && haut <= INT8_MAX && coup >= 0 && coup <= SANS_COUP);
    CaseSolveur* s = seau(t, cle);
    // The count's bit length: 1000 nodes give 10, none gives 0.
    const auto travail = static_cast<std::uint8_t>(64 - std::countl_zero(noeuds));
    CaseSolveur* cible = &s[0];
    std::uint8_t travail_cible = 0xFF;
    for (int k = 0; k < PAR_SEAU; ++k) {
        std::uint64_t donnees = 0;
        if (lire(s[k], cle, donnees)) {
            EntreeSolveur e = deballer(donnees);
            // Bounds found apart both hold; crossed ones (a key shared by two positions) give
            // way to the latest.
            if (bas <= e.haut && haut >= e.bas) {
                // Kept [2, 5] and found [3, 8] become [3, 5].
                bas = bas > e.bas ? bas : e.bas;
                haut = haut < e.haut ? haut : e.haut;
            }
            e.bas = static_cast<std::int8_t>(bas);
            e.haut = static_cast<std::int8_t>(haut);
            if (coup != SANS_COUP)
                e.coup = static_cast<std::uint8_t>(coup);
            if (travail > e.travail)
                e.travail = travail;
            ecrire(s[k], cle, e);
            return;
        }
        // The least work is replaced, the earliest slot on a tie, even if the new search took
        // less; an empty slot counts as 0 and so goes first.
        const std::uint8_t travail_ici = deballer(donnees).travail;
        if (travail_ici < travail_cible) {
            cible = &s[k];
            travail_cible = travail_ici;
        }
    }
    ecrire(*cible, cle, {static_cast<std::int8_t>(bas), static_cast<std::int8_t>(haut), static_cast<std::uint8_t>(coup), travail});
}
