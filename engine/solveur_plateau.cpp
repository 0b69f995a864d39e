#include "solveur_plateau.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

// Fixed random words (splitmix64 from a fixed seed): any fixed values would do.
constexpr std::uint64_t melanger(std::uint64_t& etat)
{
    std::uint64_t z = (etat += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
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

struct Motifs {
    std::uint32_t bits[NB_PIECES][2][2];  // [piece][orientation][colour]
};
constexpr Motifs motifs_bits = [] {
    Motifs t{};
    for (int q = 0; q < NB_PIECES; ++q)
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < HAUTEUR; ++k) {
                const char c = motifs[q][r ? HAUTEUR - 1 - k : k];
                t.bits[q][r][c == 'B' ? BLANC : NOIR] |= 1u << k;
            }
    return t;
}();

constexpr std::uint32_t renverser(std::uint32_t motif)
{
    return ((motif & 1) << 3) | ((motif & 2) << 1) | ((motif & 4) >> 1) | ((motif & 8) >> 3);
}

// The cells of the columns marked in `colonnes`.
Masque cases_des_colonnes(std::uint32_t colonnes)
{
    Masque m = 0;
    for (; colonnes != 0; colonnes &= colonnes - 1)
        m |= Masque{0xF} << (4 * std::countr_zero(colonnes));
    return m;
}

// The final largest chain of a colour is at most this (see bornes_score).
int plus_grande_possible(Masque siennes, Masque libres, int a_venir)
{
    const Masque permis = siennes | libres;
    int meilleure = 0;
    Masque reste = permis;
    // No group of the cells left can be larger than they are together.
    while (reste != 0 && compter_bits(reste & siennes) + std::min(compter_bits(reste & libres), a_venir) > meilleure) {
        const Masque groupe = remplir(reste & (~reste + 1), permis);
        reste &= ~groupe;
        meilleure = std::max(meilleure, compter_bits(groupe & siennes) + std::min(compter_bits(groupe & libres), a_venir));
    }
    return meilleure;
}

}  // namespace

std::uint32_t motif_couleur(int piece, int retournee, int couleur)
{
    return motifs_bits.bits[piece][retournee][couleur];
}

bool lire_plateau(PlateauSolveur& p, const char* plateau)
{
    p = PlateauSolveur{{0, 0}, (1u << NB_COLONNES) - 1, (1u << NB_PIECES) - 1, NB_COLONNES, {0, 0, 0, 0}};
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

void poser(PlateauSolveur& p, int piece, int retournee, int colonne)
{
    const std::uint32_t blancs = motif_couleur(piece, retournee, BLANC);
    p.cases[BLANC] |= Masque{blancs} << (4 * colonne);
    p.cases[NOIR] |= Masque{motif_couleur(piece, retournee, NOIR)} << (4 * colonne);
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

int symetrie_canonique(const PlateauSolveur& p)
{
    int t = 0;
    for (int u = 1; u < NB_SYMETRIES; ++u)
        if (p.cles[u] < p.cles[t])
            t = u;
    return t;
}

int score_cases(Masque blancs, Masque noirs, int camp)
{
    const int ecart = plus_grande_chaine(blancs).taille - plus_grande_chaine(noirs).taille;
    return camp == BLANC ? ecart : -ecart;
}

Bornes bornes_score(const PlateauSolveur& p, int camp)
{
    const Masque libres = cases_des_colonnes(p.vides);
    int bas[2], haut[2];
    for (int couleur = 0; couleur < 2; ++couleur) {
        bas[couleur] = plus_grande_chaine(p.cases[couleur]).taille;
        const int a_venir = NB_CASES / 2 - compter_bits(p.cases[couleur]);
        haut[couleur] = plus_grande_possible(p.cases[couleur], libres, a_venir);
    }
    return {bas[camp] - haut[1 - camp], haut[camp] - bas[1 - camp]};
}
