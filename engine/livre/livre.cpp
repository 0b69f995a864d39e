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

// The move and value at a board of the one-column table, `piece` in hand.
Solution solution_a_une_colonne(const ColonnePleine& pleine, int piece)
{
    const int valeur = valeur_de_la_table(Coup{pleine.piece, pleine.colonne, pleine.retournee, -1, 0}, piece);
    const int code = coups_livre[indice_coup_livre(pleine.piece, pleine.colonne, pleine.retournee, piece)];
    const int donnee = piece_de_rang(code % 8, 1u << pleine.piece | 1u << piece);
    return Solution{valeur, Coup{piece, code / 16, code / 8 % 2, donnee, valeur * 1000}};
}

// The move and value at a board of the two-column table, `piece` in hand: the byte of the
// board's image kept, or of its mirror image, read for the way up that `plateau` has.
Solution solution_a_deux_colonnes(const char* plateau, const ColonnePleine pleines[2], int piece)
{
    const int valeur = valeur_a_deux_colonnes(pleines, piece);
    const int symetrie = symetrie_deux_colonnes(pleines[0], pleines[1]);
    const int code = coups_deux_livre[2 * indice_placement_livre(pleines[0], pleines[1], piece) + (symetrie & 1)];
    int colonne = -1;
    for (int vides = -1; vides < code >> 5; )  // the empty column of that rank
        vides += plateau[debut_colonne[++colonne]] == CASE_VIDE;
    const int retournee = symetrie & 2 ? code & 1 : code >> 1 & 1;
    const int donnee = piece_de_rang(code >> 2 & 7, 1u << pleines[0].piece | 1u << pleines[1].piece | 1u << piece);
    return Solution{valeur, Coup{piece, colonne, retournee, donnee, valeur * 1000}};
}

// Whether `piece` is in the pool of a board whose full columns are `pleines`.
bool dans_la_reserve(const ColonnePleine* pleines, int n, int piece)
{
    for (int i = 0; i < n; ++i)
        if (pleines[i].piece == piece)
            return false;
    return piece >= 0 && piece < NB_PIECES;
}

bool plateau_vide(const char* plateau)
{
    for (int i = 0; i < NB_CASES; ++i)
        if (plateau[i] != CASE_VIDE)
            return false;
    return true;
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
    ColonnePleine pleines[2];
    const int n = colonnes_pleines(plateau, pleines);
    if (n < 1 || !dans_la_reserve(pleines, n, piece))
        return false;
    s = n == 1 ? solution_a_une_colonne(pleines[0], piece) : solution_a_deux_colonnes(plateau, pleines, piece);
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

Solution coup_parfait(Solveur& s, const char* plateau, int piece, Progres progres, void* contexte)
{
    Solution l;
    if (plateau_vide(plateau))
        return reponse_du_livre(piece);
    if (solution_du_livre(plateau, piece, l))
        return l;
    return resoudre(s, plateau, piece, progres, contexte);
}

Solution don_parfait(Solveur& s, const char* plateau, Progres progres, void* contexte)
{
    Solution l;
    if (plateau_vide(plateau))
        return don_du_livre();
    if (don_apres_le_livre(plateau, l))
        return l;
    return resoudre_don(s, plateau, progres, contexte);
}

int valeur_parfaite(Solveur& s, const char* plateau, int piece, Progres progres, void* contexte)
{
    int v = 0;
    if (plateau_vide(plateau))
        return reponse_du_livre(piece).valeur;
    if (valeur_du_livre(plateau, piece, v))
        return v;
    return valeur_exacte(s, plateau, piece, progres, contexte);
}

int valeur_du_don(Solveur& s, const char* plateau, Progres progres, void* contexte)
{
    Solution l;
    if (plateau_vide(plateau))
        return don_du_livre().valeur;
    if (don_apres_le_livre(plateau, l))
        return l.valeur;
    return valeur_du_don_exacte(s, plateau, progres, contexte);
}
