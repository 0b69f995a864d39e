/*
 * Builds the board the solver searches and keeps one hash key per symmetry up to date as columns
 * fill. lire_plateau starts from an empty board and replays each full column through poser, so
 * boards read and boards played get their keys the same way. The keys cover the columns only: the
 * caller mixes in the piece in hand with cle_de_la_main.
 */
#include "solveur_plateau.h"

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

// Row k goes to row 3 - k: 0b0011 becomes 0b1100.
constexpr std::uint32_t renverser(std::uint32_t motif)
{
    return ((motif & 1) << 3) | ((motif & 2) << 1) | ((motif & 4) >> 1) | ((motif & 8) >> 3);
}

}  // namespace

std::uint32_t motif_couleur(int piece, int retournee, int couleur)
{
    return bits_des_motifs.bits[piece][retournee][couleur];
}

bool lire_plateau(PlateauSolveur& p, const char* plateau)
{
    p = PlateauSolveur{{}, (1u << NB_COLONNES) - 1, (1u << NB_PIECES) - 1, NB_COLONNES, {0, 0, 0, 0}};
    vider_mesure(p.mesure);
    for (int c = 0; c < NB_COLONNES; ++c) {
        const char* cases = plateau + debut_colonne[c];
        if (cases[0] == CASE_VIDE && cases[1] == CASE_VIDE && cases[2] == CASE_VIDE && cases[3] == CASE_VIDE)
            continue;
        const int piece = numero_piece(cases);
        // A piece met twice fails here, having already left the reserve; p then stays partly
        // filled.
        if (piece < 0 || !(p.reserve & (1u << piece)))
            return false;
        poser(p, piece, std::memcmp(cases, motifs[piece], HAUTEUR) == 0 ? 0 : 1, c);
    }
    return true;
}

void mesurer_colonne(MesureSolveur& mesure, int piece, int retournee, int colonne)
{
    for (int couleur = 0; couleur < 2; ++couleur)
        ajouter_colonne(mesure.couleurs[couleur], motif_couleur(piece, retournee, couleur), colonne);
}

// The column must be empty and the piece in the reserve: neither is checked, and nb_vides and the
// keys would go wrong.
void poser(PlateauSolveur& p, int piece, int retournee, int colonne)
{
    mesurer_colonne(p.mesure, piece, retournee, colonne);
    const std::uint32_t blancs = motif_couleur(piece, retournee, BLANC);
    p.vides &= ~(1u << colonne);
    p.reserve &= ~(1u << piece);
    --p.nb_vides;
    // Xor makes the keys independent of the order of placement; symmetries with bit 1 of t set
    // also turn the column upside down.
    for (int t = 0; t < NB_SYMETRIES; ++t)
        p.cles[t] ^= zobrist.colonne[colonne_image(colonne, t)][t & 2 ? renverser(blancs) : blancs];
}

std::uint64_t cle_de_la_main(int piece)
{
    return zobrist.main[piece >= 0 ? piece : NB_PIECES];
}

// The smallest key stands for the board, so that its images can share a table entry; on equal keys
// the lowest symmetry stays.
int symetrie_canonique(const PlateauSolveur& p)
{
    int t = 0;
    for (int u = 1; u < NB_SYMETRIES; ++u)
        if (p.cles[u] < p.cles[t])
            t = u;
    return t;
}
