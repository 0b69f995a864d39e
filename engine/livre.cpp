#include "livre.h"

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
// side that places it; pieces 2 to 8 are worth exactly that, and 2 is the lowest of them.
constexpr int PREMIER_DON = 2;
constexpr int VALEUR_DU_JEU = -1;

}  // namespace

Solution reponse_du_livre(int piece)
{
    return reponses[piece];
}

Solution don_du_livre()
{
    return {VALEUR_DU_JEU, {-1, -1, 0, PREMIER_DON, VALEUR_DU_JEU * 1000}};
}
