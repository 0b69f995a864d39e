#include "pieces.h"

#include <cstring>

void placer_piece(char* plateau, int piece, int retournee, int colonne)
{
    // One four-byte store per column (the chain measure reads the board a column at a time).
    std::uint32_t cases;
    std::memcpy(&cases, motifs[piece], HAUTEUR);
    if (retournee)
        cases = __builtin_bswap32(cases);
    std::memcpy(plateau + debut_colonne[colonne], &cases, HAUTEUR);
}

int numero_piece(const char* motif)
{
    const char envers[HAUTEUR] = {motif[3], motif[2], motif[1], motif[0]};
    int trouve = -1;
    for (int i = 0; i < NB_PIECES; ++i)
        if (std::memcmp(motifs[i], motif, HAUTEUR) == 0 || std::memcmp(motifs[i], envers, HAUTEUR) == 0)
            trouve = i;
    return trouve;
}
