#include "livre.h"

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

// A solved position of the second and third levels: the value for the side that places, and
// the move resoudre returns (column 0..9, reversed, gift).
struct Reponse {
    std::int8_t valeur, colonne, retournee, donnee;
};

// Written by `zerodovez-bench livre`. The second level: PREMIER_DON placed in column c (0..9),
// as written (r 0) or upside down (r 1), then each other gift in ascending order; the side that
// gave first places it. The tests check the entries against the first level and the solver.
constexpr Reponse apres_le_premier_don[NB_COLONNES][2][NB_PIECES - 1] = {
    {{{1, 2, 0, 5}, {0, 2, 1, 5}, {1, 9, 0, 4}, {0, 9, 0, 5}, {0, 9, 0, 4}, {0, 1, 0, 5}, {0, 2, 1, 6}, {1, 9, 0, 4}, {3, 9, 0, 3}},
     {{1, 2, 0, 5}, {0, 2, 0, 5}, {1, 9, 0, 4}, {0, 9, 0, 5}, {0, 9, 0, 4}, {0, 1, 0, 5}, {0, 2, 0, 6}, {1, 9, 0, 4}, {3, 9, 0, 3}}},
    {{{2, 3, 0, 5}, {0, 2, 1, 4}, {1, 0, 0, 4}, {-1, 0, 0, 3}, {0, 0, 0, 6}, {-1, 0, 0, 3}, {0, 3, 1, 5}, {1, 0, 0, 4}, {3, 0, 0, 4}},
     {{2, 3, 0, 5}, {0, 2, 0, 4}, {1, 0, 0, 4}, {-1, 0, 0, 3}, {0, 0, 0, 6}, {-1, 0, 0, 3}, {0, 3, 0, 5}, {1, 0, 0, 4}, {3, 0, 0, 4}}},
    {{{2, 4, 0, 4}, {1, 3, 1, 4}, {1, 0, 1, 5}, {0, 9, 0, 5}, {0, 0, 0, 6}, {0, 1, 0, 4}, {0, 4, 0, 6}, {0, 0, 0, 4}, {3, 9, 0, 4}},
     {{2, 4, 0, 4}, {1, 3, 0, 4}, {1, 0, 0, 5}, {0, 9, 0, 5}, {0, 0, 0, 6}, {0, 1, 0, 4}, {0, 4, 0, 6}, {0, 0, 0, 4}, {3, 9, 0, 4}}},
    {{{3, 5, 0, 4}, {1, 4, 1, 4}, {1, 0, 1, 4}, {-1, 0, 0, 5}, {0, 0, 0, 4}, {0, 4, 0, 5}, {0, 4, 0, 5}, {0, 0, 0, 4}, {3, 9, 0, 4}},
     {{3, 5, 0, 4}, {1, 4, 0, 4}, {1, 0, 0, 4}, {-1, 0, 0, 5}, {0, 0, 0, 4}, {0, 4, 0, 5}, {0, 4, 1, 5}, {0, 0, 0, 4}, {3, 9, 0, 4}}},
    {{{2, 6, 0, 4}, {1, 3, 1, 4}, {1, 0, 0, 4}, {-1, 0, 0, 1}, {0, 0, 0, 6}, {0, 5, 0, 4}, {0, 2, 1, 4}, {1, 9, 0, 6}, {3, 0, 0, 4}},
     {{2, 6, 0, 4}, {1, 3, 0, 4}, {1, 0, 0, 4}, {-1, 0, 0, 1}, {0, 0, 0, 6}, {0, 5, 0, 4}, {0, 2, 0, 4}, {1, 9, 0, 6}, {3, 0, 0, 4}}},
    {{{2, 3, 0, 4}, {1, 4, 1, 4}, {1, 0, 0, 4}, {-1, 0, 1, 1}, {0, 0, 0, 6}, {0, 4, 0, 4}, {0, 3, 1, 4}, {1, 0, 0, 6}, {3, 0, 0, 4}},
     {{2, 3, 0, 4}, {1, 4, 0, 4}, {1, 0, 0, 4}, {-1, 0, 0, 1}, {0, 0, 0, 6}, {0, 4, 0, 4}, {0, 3, 0, 4}, {1, 0, 0, 6}, {3, 0, 0, 4}}},
    {{{3, 4, 0, 4}, {1, 4, 0, 4}, {1, 0, 0, 4}, {-1, 0, 0, 1}, {0, 0, 0, 6}, {0, 5, 0, 5}, {0, 3, 1, 4}, {0, 0, 0, 4}, {3, 0, 0, 4}},
     {{3, 4, 0, 4}, {1, 4, 1, 4}, {1, 0, 0, 4}, {-1, 0, 0, 1}, {0, 0, 0, 6}, {0, 5, 0, 5}, {0, 3, 0, 4}, {0, 0, 0, 4}, {3, 0, 0, 4}}},
    {{{2, 5, 0, 4}, {1, 5, 0, 6}, {1, 0, 0, 4}, {0, 0, 0, 5}, {0, 0, 0, 6}, {0, 5, 0, 5}, {0, 2, 0, 4}, {0, 0, 0, 4}, {3, 0, 0, 4}},
     {{2, 5, 0, 4}, {1, 5, 1, 6}, {1, 0, 0, 4}, {0, 0, 0, 5}, {0, 0, 0, 6}, {0, 5, 0, 5}, {0, 2, 0, 4}, {0, 0, 0, 4}, {3, 0, 0, 4}}},
    {{{2, 5, 0, 6}, {0, 3, 0, 4}, {1, 0, 0, 6}, {-1, 0, 0, 3}, {0, 9, 0, 6}, {-1, 0, 0, 4}, {0, 3, 0, 4}, {1, 9, 0, 4}, {3, 0, 0, 4}},
     {{2, 5, 0, 6}, {0, 3, 0, 4}, {1, 0, 0, 6}, {-1, 0, 0, 3}, {0, 9, 0, 6}, {-1, 0, 0, 4}, {0, 3, 0, 4}, {1, 9, 0, 4}, {3, 0, 0, 4}}},
    {{{1, 4, 0, 4}, {0, 2, 0, 5}, {1, 0, 0, 4}, {0, 0, 0, 5}, {0, 0, 0, 4}, {0, 5, 0, 4}, {0, 2, 0, 6}, {1, 0, 0, 4}, {3, 0, 0, 3}},
     {{1, 4, 0, 4}, {0, 2, 0, 5}, {1, 0, 0, 4}, {0, 0, 0, 5}, {0, 0, 0, 4}, {0, 5, 0, 4}, {0, 2, 0, 6}, {1, 0, 0, 4}, {3, 0, 0, 3}}},
};
// The third level: after first gift P (0..9), the book's reply to it (the first level); the
// side that gave first places the piece that reply gives.
constexpr Reponse apres_la_reponse[NB_PIECES] = {
    {-3, 1, 0, 2}, {-2, 1, 1, 3}, {-1, 0, 0, 3}, {-1, 0, 1, 1}, {-1, 1, 0, 2}, {-1, 0, 0, 1}, {-1, 1, 0, 3}, {-1, 3, 1, 4}, {-1, 0, 0, 4}, {-2, 2, 0, 4}
};

// The only full column of `plateau`: its piece, column and way up; false unless exactly one
// column is full.
bool une_seule_colonne(const char* plateau, Coup& place)
{
    int pleines = 0;
    for (int c = 0; c < NB_COLONNES; ++c) {
        const char* cases = plateau + debut_colonne[c];
        if (cases[0] == CASE_VIDE)
            continue;
        const int piece = numero_piece(cases);
        if (piece < 0 || ++pleines > 1)
            return false;
        place = Coup{piece, c, std::memcmp(cases, motifs[piece], HAUTEUR) != 0, -1, 0};
    }
    return pleines == 1;
}

Solution solution_de(const Reponse& r, int piece)
{
    return {r.valeur, Coup{piece, r.colonne, r.retournee, r.donnee, r.valeur * 1000}};
}

}  // namespace

bool solution_du_livre(const char* plateau, int piece, Solution& s)
{
    Coup place{};
    if (piece < 0 || !une_seule_colonne(plateau, place) || piece == place.piece)
        return false;
    if (place.piece == PREMIER_DON) {  // the reply to PREMIER_DON is found here too
        s = solution_de(apres_le_premier_don[place.colonne][place.retournee][piece - (piece > PREMIER_DON)], piece);
        return true;
    }
    const Coup& reponse = reponses[place.piece].coup;
    if (place.colonne != reponse.colonne || place.retournee != reponse.retournee || piece != reponse.donnee)
        return false;
    s = solution_de(apres_la_reponse[place.piece], piece);
    return true;
}

bool don_apres_le_livre(const char* plateau, Solution& s)
{
    Coup place{};
    if (!une_seule_colonne(plateau, place))
        return false;
    const Solution& reponse = reponses[place.piece];
    if (place.piece != PREMIER_DON) {
        // The reply's own placement: its gift is the lowest best one there, since a lower one
        // would come first in the order of the moves.
        if (place.colonne != reponse.coup.colonne || place.retournee != reponse.coup.retournee)
            return false;
        s = Solution{reponse.valeur, Coup{-1, -1, 0, reponse.coup.donnee, reponse.coup.note}};
        return true;
    }
    s = Solution{-NB_CASES, Coup{-1, -1, 0, -1, 0}};  // below every score
    for (int g = 0; g < NB_PIECES; ++g) {
        Solution l;
        if (g != PREMIER_DON && solution_du_livre(plateau, g, l) && -l.valeur > s.valeur)
            s = Solution{-l.valeur, Coup{-1, -1, 0, g, -l.valeur * 1000}};
    }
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
