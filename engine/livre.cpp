#include "livre.h"

#include "livre_table.h"

#include <cstdint>
#include <cstring>

namespace {

// Written from `zerodovez-bench solution`: for each first gift, the value for the side that
// places it (black) and the move resoudre returns on the empty board (as written, in the first
// columns: the empty board's symmetries send every other best move there).
constexpr Solution reponses[NB_PIECES] = {
    {3, {0, 0, 0, 4, 3000}}, {2, {1, 0, 0, 2, 2000}}, {1, {2, 1, 0, 4, 1000}}, {1, {3, 2, 0, 2, 1000}},
    {1, {4, 0, 0, 6, 1000}}, {1, {5, 2, 0, 2, 1000}}, {1, {6, 0, 0, 2, 1000}}, {1, {7, 0, 0, 1, 1000}},
    {1, {8, 2, 0, 2, 1000}}, {2, {9, 4, 0, 1, 2000}},
};

// The side that gives first loses by a cell at best: every gift is worth at least +1 to the
// side that places it; pieces 2 to 8 are worth exactly that, and 2 (PREMIER_DON) is the
// lowest of them.
constexpr int VALEUR_DU_JEU = -1;

// The full columns of `plateau`, left to right, up to two: their number, or -1 when there are
// more or one holds no piece.
int colonnes_pleines(const char* plateau, ColonnePleine pleines[2])
{
    int n = 0;
    for (int c = 0; c < NB_COLONNES; ++c) {
        const char* cases = plateau + debut_colonne[c];
        if (cases[0] == CASE_VIDE)
            continue;
        const int piece = numero_piece(cases);
        if (piece < 0 || n == 2)
            return -1;
        pleines[n++] = ColonnePleine{piece, c, std::memcmp(cases, motifs[piece], HAUTEUR) != 0};
    }
    return n;
}

// The only full column of `plateau`; false unless exactly one column is full.
bool une_seule_colonne(const char* plateau, Coup& place)
{
    ColonnePleine pleines[2];
    if (colonnes_pleines(plateau, pleines) != 1)
        return false;
    place = Coup{pleines[0].piece, pleines[0].colonne, pleines[0].retournee, -1, 0};
    return true;
}

// The value at a board of the table, for the side that places `piece`.
int valeur_de_la_table(const Coup& place, int piece)
{
    const int k = indice_valeur_livre(place.piece, place.colonne, piece);
    return (valeurs_livre[k / 2] >> (4 * (k % 2)) & 0xF) - DECALAGE_VALEUR_LIVRE;
}

// The value at a board of the two-column table, for the side that places `piece`.
int valeur_a_deux_colonnes(const ColonnePleine pleines[2], int piece)
{
    const int k = indice_placement_livre(pleines[0], pleines[1], piece);
    return (placements_livre[k / 2] >> (4 * (k % 2)) & 0xF) - DECALAGE_VALEUR_LIVRE;
}

// Whether `piece` is in the pool of a board whose full columns are `pleines`.
bool dans_la_reserve(const ColonnePleine* pleines, int n, int piece)
{
    for (int i = 0; i < n; ++i)
        if (pleines[i].piece == piece)
            return false;
    return piece >= 0 && piece < NB_PIECES;
}

}  // namespace

bool valeur_du_livre(const char* plateau, int piece, int& valeur)
{
    ColonnePleine pleines[2];
    const int n = colonnes_pleines(plateau, pleines);
    if (n < 1 || !dans_la_reserve(pleines, n, piece))
        return false;
    valeur = n == 1 ? valeur_de_la_table(Coup{pleines[0].piece, pleines[0].colonne, pleines[0].retournee, -1, 0}, piece)
                    : valeur_a_deux_colonnes(pleines, piece);
    return true;
}

bool solution_du_livre(const char* plateau, int piece, Solution& s)
{
    Coup place{};
    if (piece < 0 || !une_seule_colonne(plateau, place) || piece == place.piece)
        return false;
    const int valeur = valeur_de_la_table(place, piece);
    const int code = coups_livre[indice_coup_livre(place.piece, place.colonne, place.retournee, piece)];
    const int rang = code % 8;
    int donnee = 0;
    for (int vus = -1; ; ++donnee)  // the gift of that rank among the pieces left
        if (donnee != place.piece && donnee != piece && ++vus == rang)
            break;
    s = Solution{valeur, Coup{piece, code / 16, code / 8 % 2, donnee, valeur * 1000}};
    return true;
}

bool don_apres_le_livre(const char* plateau, Solution& s)
{
    ColonnePleine pleines[2];
    const int n = colonnes_pleines(plateau, pleines);
    if (n == 2) {
        const int code = dons_livre[indice_plateau_deux(pleines[0], pleines[1])];
        const int valeur = (code & 0xF) - DECALAGE_VALEUR_LIVRE;
        s = Solution{valeur, Coup{-1, -1, 0, code >> 4, valeur * 1000}};
        return true;
    }
    if (n != 1)
        return false;
    const Coup place{pleines[0].piece, pleines[0].colonne, pleines[0].retournee, -1, 0};
    s = Solution{-NB_CASES, Coup{-1, -1, 0, -1, 0}};  // below every score
    for (int g = 0; g < NB_PIECES; ++g)
        if (g != place.piece && -valeur_de_la_table(place, g) > s.valeur)
            s = Solution{-valeur_de_la_table(place, g), Coup{-1, -1, 0, g, -valeur_de_la_table(place, g) * 1000}};
    return true;
}

Solution reponse_du_livre(int piece)
{
    return reponses[piece];
}

Solution don_du_livre()
{
    return {VALEUR_DU_JEU, {-1, -1, 0, PREMIER_DON, VALEUR_DU_JEU * 1000}};
}
