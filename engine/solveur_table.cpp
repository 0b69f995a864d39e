/*
 * Keeps search results in a fixed hash table of four-slot buckets, zeroed at allocation. The key's
 * high bits pick a bucket; lookups and stores then scan only its four slots, comparing whole keys.
 * A store merges into the slot holding the same key, or else overwrites the slot of least work.
 */
#include "solveur_table.h"

#include <bit>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

namespace {

constexpr int PAR_SEAU = 4;
constexpr std::size_t NB_ENTREES_SOLVEUR = std::size_t{1} << BITS_TABLE_SOLVEUR;
constexpr std::size_t TAILLE = NB_ENTREES_SOLVEUR * sizeof(EntreeSolveur);
constexpr std::size_t GRANDE_PAGE = std::size_t{2} << 20;

EntreeSolveur* seau(const TableSolveur& t, std::uint64_t cle)
{
    // The key's high bits choose the bucket (its low bits are as good, but stay for the check).
    const std::size_t indice = (cle >> (64 - BITS_TABLE_SOLVEUR + 2)) * PAR_SEAU;
    return t.entrees + indice;
}

}  // namespace

bool obtenir_table_solveur(TableSolveur& t)
{
    // aligned_alloc wants a size that is a multiple of the alignment: 32 MB is 16 pages of 2 MB.
    void* bloc = std::aligned_alloc(GRANDE_PAGE, TAILLE);
    if (bloc == nullptr)
        return false;
#ifdef MADV_HUGEPAGE
    // Must come before the memset, whose writes are the first to touch the pages; it is only
    // advice, so its result is ignored.
    madvise(bloc, TAILLE, MADV_HUGEPAGE);
#endif
    std::memset(bloc, 0, TAILLE);
    t.entrees = static_cast<EntreeSolveur*>(bloc);
    return true;
}

void liberer_table_solveur(TableSolveur& t)
{
    std::free(t.entrees);
    t.entrees = nullptr;
}

const EntreeSolveur* sonder(const TableSolveur& t, std::uint64_t cle)
{
    const EntreeSolveur* s = seau(t, cle);
    for (int k = 0; k < PAR_SEAU; ++k)
        if (s[k].cle == cle)
            return &s[k];
    return nullptr;
}

void ranger(TableSolveur& t, std::uint64_t cle, int bas, int haut, int coup, std::uint64_t noeuds)
{
    EntreeSolveur* s = seau(t, cle);
    // Bit length of the count: 0 gives 0, 1000 gives 10.
    const auto travail = static_cast<std::uint8_t>(64 - std::countl_zero(noeuds));
    EntreeSolveur* cible = &s[0];
    for (int k = 0; k < PAR_SEAU; ++k) {
        if (s[k].cle == cle) {
            EntreeSolveur& e = s[k];
            // Bounds found apart both hold; crossed ones (a key shared by two positions) give
            // way to the latest.
            if (bas <= e.haut && haut >= e.bas) {
                // Kept [-2, 3] and new [0, 5] leave [0, 3]; new [4, 6] would replace it whole.
                bas = bas > e.bas ? bas : e.bas;
                haut = haut < e.haut ? haut : e.haut;
            }
            e.bas = static_cast<std::int8_t>(bas);
            e.haut = static_cast<std::int8_t>(haut);
            if (coup != SANS_COUP)
                e.coup = static_cast<std::uint8_t>(coup);
            if (travail > e.travail)
                e.travail = travail;
            return;
        }
        // Empty slots have work 0, so they go before any searched entry; ties keep the earliest
        // slot.
        if (s[k].travail < cible->travail)
            cible = &s[k];
    }
    *cible = EntreeSolveur{cle, static_cast<std::int8_t>(bas), static_cast<std::int8_t>(haut),
                           static_cast<std::uint8_t>(coup), travail, 0};
}
