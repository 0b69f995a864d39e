#include "solveur_plateau.h"

#include "hachage.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>

namespace {

// Fixed random words (splitmix64 from a fixed seed): any fixed values would do.
constexpr std::uint64_t melanger(std::uint64_t& etat)
{
    return hacher(etat += 0x9E3779B97F4A7C15ULL);
}

// A full column is known by its white cells (the others are black): one key per column and
// four-bit pattern, then one per piece in hand and one for "must give".
struct Zobrist {
    std::uint64_t colonne[NB_COLONNES][16];
    std::uint64_t main[NB_PIECES + 1];
};
constexpr Zobrist zobrist = [] {
    Zobrist z{};
    std::uint64_t etat = 0x5A45524F444F5645ULL;
    for (auto& colonne : z.colonne)
        for (std::uint64_t& cle : colonne)
            cle = melanger(etat);
    for (std::uint64_t& cle : z.main)
        cle = melanger(etat);
    return z;
}();

constexpr std::uint32_t renverser(std::uint32_t motif)
{
    return ((motif & 1) << 3) | ((motif & 2) << 1) | ((motif & 4) >> 1) | ((motif & 8) >> 3);
}

constexpr Masque TOUTES_LES_CASES = (Masque{1} << NB_CASES) - 1;

// The cells of the columns of `colonnes` (bit c: column c).
Masque cases_des_colonnes(std::uint32_t colonnes)
{
    Masque cases = 0;
    for (; colonnes != 0; colonnes &= colonnes - 1)
        cases |= Masque{0xF} << (HAUTEUR * std::countr_zero(colonnes));
    return cases;
}

// Cells under the symmetries: column c to column 9 - c (mirror), row r to row 3 - r (upside
// down), and under symmetry t (bit 0 the mirror, bit 1 upside down).
Masque image_miroir(Masque m)
{
    const Masque r = __builtin_bswap64(m << (64 - NB_CASES));  // bytes reversed, the columns' nibbles with them
    return ((r >> 4) & 0x0F0F0F0F0F0F0F0FULL) | ((r & 0x0F0F0F0F0F0F0F0FULL) << 4);
}
Masque image_retournee(Masque m)
{
    m = ((m >> 1) & 0x5555555555555555ULL) | ((m & 0x5555555555555555ULL) << 1);
    return ((m >> 2) & 0x3333333333333333ULL) | ((m & 0x3333333333333333ULL) << 2);
}
Masque image(Masque m, int t)
{
    if (t & 1)
        m = image_miroir(m);
    return t & 2 ? image_retournee(m) : m;
}

// Adds the cells of `piece` at (colonne, retournee) to the measure.
void mesurer_colonne(MesureSolveur& mesure, int piece, int retournee, int colonne)
{
    for (int couleur = 0; couleur < 2; ++couleur)
        ajouter_colonne(mesure.couleurs[couleur], motif_couleur(piece, retournee, couleur), colonne);
}

}  // namespace

bool lire_plateau(PlateauSolveur& p, const char* plateau)
{
    p = PlateauSolveur{{}, (1u << NB_COLONNES) - 1, (1u << NB_PIECES) - 1, NB_COLONNES, {0, 0, 0, 0}};
    vider_mesure(p.mesure);
    for (int c = 0; c < NB_COLONNES; ++c) {
        const char* cases = plateau + debut_colonne[c];
        if (cases[0] == CASE_VIDE && cases[1] == CASE_VIDE && cases[2] == CASE_VIDE && cases[3] == CASE_VIDE)
            continue;
        const int piece = numero_piece(cases);
        if (piece < 0 || !(p.reserve & (1u << piece)))
            return false;
        poser(p, piece, std::memcmp(cases, motifs[piece], HAUTEUR) == 0 ? 0 : 1, c);
    }
    return true;
}

bool plateau_coherent(const PlateauSolveur& p, int piece)
{
    const Masque blancs = p.mesure.couleurs[BLANC].cases, noirs = p.mesure.couleurs[NOIR].cases;
    return (blancs & noirs) == 0 && (blancs | noirs) == (TOUTES_LES_CASES & ~cases_des_colonnes(p.vides)) &&
           p.vides >> NB_COLONNES == 0 && p.reserve >> NB_PIECES == 0 && std::popcount(p.vides) == p.nb_vides &&
           std::popcount(p.reserve) == p.nb_vides && (piece == -1 || (piece >= 0 && piece < NB_PIECES && (p.reserve >> piece & 1)));
}

void poser(PlateauSolveur& p, int piece, int retournee, int colonne)
{
    assert((p.vides >> colonne & 1) && (p.reserve >> piece & 1) && retournee <= retournable[piece]);
    mesurer_colonne(p.mesure, piece, retournee, colonne);
    const std::uint32_t blancs = motif_couleur(piece, retournee, BLANC);
    p.vides &= ~(1u << colonne);
    p.reserve &= ~(1u << piece);
    --p.nb_vides;
    for (int t = 0; t < NB_SYMETRIES; ++t)
        p.cles[t] ^= zobrist.colonne[colonne_image(colonne, t)][t & 2 ? renverser(blancs) : blancs];
}

std::uint64_t cle_de_la_main(int piece)
{
    return zobrist.main[piece >= 0 ? piece : NB_PIECES];
}

namespace {

// The cells beside the empty columns `vides` (their cells).
Masque bord_des_vides(Masque vides)
{
    return ((vides << HAUTEUR) | (vides >> HAUTEUR)) & TOUTES_LES_CASES & ~vides;
}

// The key of `p` under its image `symetrie`.
std::uint64_t cle_sous(const PlateauSolveur& p, Masque vides, Masque bord, int symetrie)
{
    // Each chain beside an empty column adds a word of its own (it is known by its cells there,
    // which no other chain holds); the others, fixed for good, count by the largest, and only
    // when a chain that can grow is not as large already.
    std::uint64_t cle = 0, fixes = 0;
    for (int couleur = 0; couleur < 2; ++couleur) {
        const ChainesCouleur& c = p.mesure.couleurs[couleur];
        int plus_grande_fixe = 0, plus_grande_vivante = 0;
        for (int i = 0; i < c.nb; ++i) {
            if (const Masque ici = c.masques[i] & bord; ici != 0) {
                cle += hacher(image(ici, symetrie) | std::uint64_t(couleur) << NB_CASES | std::uint64_t(c.tailles[i]) << (NB_CASES + 1));
                plus_grande_vivante = std::max<int>(plus_grande_vivante, c.tailles[i]);
            } else {
                plus_grande_fixe = std::max<int>(plus_grande_fixe, c.tailles[i]);
            }
        }
        if (plus_grande_fixe > plus_grande_vivante)
            fixes |= std::uint64_t(plus_grande_fixe) << (6 * couleur);
    }
    cle += hacher(image(vides, symetrie) | std::uint64_t(p.reserve) << NB_CASES | fixes << (NB_CASES + NB_PIECES));
    return cle;
}

}  // namespace

CleDuPlateau cle_du_plateau(const PlateauSolveur& p)
{
    int symetrie = 0;
    const Masque vides = cases_des_colonnes(p.vides);
    const Masque bord = bord_des_vides(vides);
    // The image is chosen by what is cheap to see: the empty columns and the colours beside
    // them. Boards alike choose alike, and their keys under that image are the same.
    const Masque blancs = p.mesure.couleurs[BLANC].cases & bord;
    std::uint64_t apparence = hacher(vides) ^ blancs;
    for (int t = 1; t < NB_SYMETRIES; ++t)
        if (const std::uint64_t a = hacher(image(vides, t)) ^ image(blancs, t); a < apparence) {
            apparence = a;
            symetrie = t;
        }
    return {cle_sous(p, vides, bord, symetrie), symetrie};
}

CleDuPlateau cle_tel_quel(const PlateauSolveur& p)
{
    const Masque vides = cases_des_colonnes(p.vides);
    return {cle_sous(p, vides, bord_des_vides(vides), 0), 0};
}
