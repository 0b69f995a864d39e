/*
 * Gives the search its memory of positions, in one block owned by the record. aligned_alloc leaves
 * that block unset, so vider_table must run before the first probe. Looking up and storing walk
 * the same eight slots from emplacement_sonde, and a borne of 0 marks a slot as empty.
 */
#include "table.h"

#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

namespace {

constexpr std::size_t GRANDE_PAGE = std::size_t{2} << 20;
// Rounded up to whole pages: aligned_alloc may require a size that is a multiple of the alignment.
constexpr std::size_t TAILLE_TABLE = (sizeof(Entree) * NB_ENTREES + GRANDE_PAGE - 1) / GRANDE_PAGE * GRANDE_PAGE;

}  // namespace

void obtenir_table(TPirlette& p)
{
    // Probes land anywhere in 23 MB: on large pages they cost a cache miss, not a page walk too.
    void* bloc = std::aligned_alloc(GRANDE_PAGE, TAILLE_TABLE);
    if (bloc == nullptr)
        std::exit(1);
#ifdef MADV_HUGEPAGE
    madvise(bloc, TAILLE_TABLE, MADV_HUGEPAGE);
#endif
    p.table_hachage = static_cast<Entree*>(bloc);
}

void vider_table(TPirlette& p)
{
    std::memset(p.table_hachage, 0, sizeof(Entree) * NB_ENTREES);
}

void liberer_table(TPirlette& p)
{
    std::free(p.table_hachage);
    p.table_hachage = nullptr;
}

// The highest slot is 0x7FFF7 + 6 = 524285, below NB_ENTREES = 524296, so the run needs no
// wrapping.
std::uint32_t emplacement_sonde(std::uint16_t cle16, std::uint32_t cle32, int k)
{
    if (k == 0)
        return cle32 & MASQUE_INDEX;
    // A repeated slot is visited again: the sequence is always eight visits long.
    return ((static_cast<std::uint32_t>(cle16) + cle32) & MASQUE_INDEX) + (k - 1);
}

void precharger_entrees(const TPirlette& p, std::uint16_t cle16, std::uint32_t cle32)
{
    __builtin_prefetch(&p.table_hachage[emplacement_sonde(cle16, cle32, 0)]);
    const char* suite = reinterpret_cast<const char*>(&p.table_hachage[emplacement_sonde(cle16, cle32, 1)]);
    for (std::size_t octet = 0; octet < (NB_SONDES - 1) * sizeof(Entree); octet += 64)
        __builtin_prefetch(suite + octet);
    // The run may start inside a cache line; steps of 64 bytes can then miss the line holding its
    // last byte.
    __builtin_prefetch(suite + (NB_SONDES - 1) * sizeof(Entree) - 1);
}

Entree* chercher_entree(TPirlette& p, std::uint8_t camp)
{
    for (int k = 0; k < NB_SONDES; ++k) {
        Entree& e = p.table_hachage[emplacement_sonde(p.cle16, p.cle32, k)];
        // Without the test on borne, a cleared slot would match a position whose keys are both
        // zero.
        if (e.cle16 == p.cle16 && e.cle32 == p.cle32 && e.borne != 0 && e.camp == camp)
            return &e;
    }
    return nullptr;
}

void ranger_entree(TPirlette& p, std::int16_t note, const Coup& coup, std::int16_t horizon,
                   std::uint8_t borne, std::uint8_t camp)
{
    for (int k = 0; k < NB_SONDES; ++k) {
        Entree& e = p.table_hachage[emplacement_sonde(p.cle16, p.cle32, k)];
        // An exact entry of horizon 4 gives way only to horizon 5 or more, a bound of horizon 4
        // also to another 4.
        const bool acceptable = e.borne == 0 || horizon > e.horizon ||
                                (horizon == e.horizon && e.borne != BORNE_EXACTE);
        if (acceptable) {
            e = Entree{p.cle16, p.cle32, horizon, note, borne, coup, camp};
            return;
        }
    }
}
