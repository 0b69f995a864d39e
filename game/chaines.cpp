#include "chaines.h"

#include "pieces.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "the board is read eight cells per word");

Masque masques[64];

void init_masques()
{
    for (int i = 0; i < 64; ++i)
        masques[i] = Masque{1} << i;
}


namespace {

// Bit 0 of byte k moved to bit k. The eight products land on distinct bits: no carries.
std::uint64_t rassembler(std::uint64_t bits_bas)
{
    return (bits_bas * 0x0102040810204080ULL) >> 56;
}

// One bit per byte of `mot` equal to `c`, byte k giving bit k. The zero-byte test is exact
// (no borrow between bytes).
std::uint64_t octets_egaux(std::uint64_t mot, char c)
{
    constexpr std::uint64_t bas7 = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t x = mot ^ (0x0101010101010101ULL * static_cast<unsigned char>(c));
    const std::uint64_t egaux = ~(((x & bas7) + bas7) | x) & 0x8080808080808080ULL;
    return rassembler(egaux >> 7);
}

// The board, eight cells per word. Columns are read one at a time, as they are written (one
// store per column): a wider read of cells just written would wait for the stores to drain.
std::uint64_t huit_cases(const char* plateau, int j)
{
    std::uint32_t bas, haut;
    std::memcpy(&bas, plateau + 8 * j, 4);
    std::memcpy(&haut, plateau + 8 * j + 4, 4);
    return bas | std::uint64_t{haut} << 32;
}

}  // namespace

Masque masque_couleur(const char* plateau, char couleur)
{
    Masque m = 0;
    for (int j = 0; j < NB_CASES / 8; ++j)
        m |= octets_egaux(huit_cases(plateau, j), couleur) << (8 * j);
    return m;
}

Couleurs masques_couleurs(const char* plateau)
{
    // Only ".", "B" and "N" are looked at: bit 6 is set in "B" (0x42) and "N" (0x4E) but not
    // in "." (0x2E); bit 3 then tells "N" from "B".
    constexpr std::uint64_t un_par_case = 0x0101010101010101ULL;
    Couleurs c{0, 0};
    for (int j = 0; j < NB_CASES / 8; ++j) {
        const std::uint64_t mot = huit_cases(plateau, j);
        const std::uint64_t pleines = (mot >> 6) & un_par_case;
        const std::uint64_t noires = (mot >> 3) & pleines;
        c.blancs |= rassembler(pleines & ~noires) << (8 * j);
        c.noirs |= rassembler(noires) << (8 * j);
    }
    return c;
}

void etendre_chaine(const char* plateau, int cellule, char couleur, Masque& masque)
{
    if (masque & masques[cellule])
        return;
    masque |= remplir(masques[cellule], masque_couleur(plateau, couleur) & ~masque);
}

Chaine plus_grande_chaine(Masque cases_couleur)
{
    Chaine meilleure{0, 0};
    Masque reste = cases_couleur;
    // Chains are met in the order of their lowest cell, as a scan of cells 0..39 meets them;
    // once the cells left cannot form a strictly larger chain, the answer is known.
    while (compter_bits(reste) > meilleure.taille) {
        const Masque chaine = remplir(reste & (~reste + 1), cases_couleur);
        reste &= ~chaine;
        const std::int32_t taille = compter_bits(chaine);
        if (taille > meilleure.taille)
            meilleure = {taille, chaine};
    }
    return meilleure;
}

Chaine plus_grande_chaine(const char* plateau, char couleur)
{
    return plus_grande_chaine(masque_couleur(plateau, couleur));
}
