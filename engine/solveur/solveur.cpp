#include "solveur.h"

#include "solveur_recherche.h"

#include <bit>
#include <cassert>

namespace {

// The solver's board of `plateau`, whose columns must be empty or full, each piece at most once;
// `piece` in hand (-1: none) must not be on it.
PlateauSolveur plateau_lu(const char* plateau, [[maybe_unused]] int piece)
{
    PlateauSolveur p;
    [[maybe_unused]] const bool lu = lire_plateau(p, plateau);
    assert(lu && plateau_coherent(p, piece));
    return p;
}

// Whether placing `piece` at (colonne, retournee) and giving `donnee` (-1: nothing left) is
// worth at least `v` to the side that places.
bool atteint(Solveur& s, const PlateauSolveur& p, int piece, int colonne, int retournee, int donnee, int v)
{
    PlateauSolveur enfant = p;
    poser(enfant, piece, retournee, colonne);
    if (donnee < 0)
        return ecart_des_chaines(enfant.mesure, camp_qui_place(p)) >= v;
    return chercher_placement(s, enfant, donnee, -v, -v + 1) <= -v;
}

// The pieces that may be given after placing `piece`: every other piece of the pool, or, for
// the last placement, none (-1).
int dons_possibles(const PlateauSolveur& p, int piece, int dons[NB_PIECES])
{
    int n = 0;
    for (std::uint32_t reste = p.reserve & ~(1u << piece); reste != 0; reste &= reste - 1)
        dons[n++] = std::countr_zero(reste);
    if (n == 0)
        dons[n++] = -1;
    return n;
}

// The moves premier_coup_de_valeur may try: every placement of `piece` with every gift.
int placements_et_dons(const PlateauSolveur& p, int piece)
{
    int dons[NB_PIECES];
    return p.nb_vides * dons_possibles(p, piece, dons) * (retournable[piece] ? 2 : 1);
}

// Follows the solve of `p` (`piece` -1: a gift) when `progres` is given: the steps of its value
// (none when it is known), then `apres` more; s.avancement points to `a` until termine() is
// called.
void suivre(Solveur& s, Avancement& a, const PlateauSolveur& p, int piece, bool valeur_connue, int apres, Progres progres,
            void* contexte)
{
    const int n = valeur_connue ? 0 : coups_a_chercher(p, piece);
    a = Avancement{progres, contexte, 0, 2 * n + apres, n, 0};
    s.avancement = progres != nullptr && a.total > 0 ? &a : nullptr;
    if (s.avancement != nullptr)
        progres(contexte, 0, a.total);
}

void termine(Solveur& s)
{
    if (s.avancement != nullptr)
        avancer(*s.avancement, s.avancement->total);
    s.avancement = nullptr;
}

// The steps already reported (those of the value), from which the search for a move counts on.
int etapes_faites(const Solveur& s)
{
    return s.avancement != nullptr ? s.avancement->fait : 0;
}

// The first move in the order of generer_coups that reaches the value v (each placement only
// once among its symmetric images: the first of them comes first in that order).
Coup premier_coup_de_valeur(Solveur& s, const PlateauSolveur& p, int piece, int v)
{
    int dons[NB_PIECES];
    const int nb_dons = dons_possibles(p, piece, dons);
    int fait = etapes_faites(s);
    for (int c = 0; c < NB_COLONNES; ++c) {
        if (!(p.vides & (1u << c)))
            continue;
        for (int k = 0; k < nb_dons; ++k)
            for (int r = 0; r <= retournable[piece]; ++r) {
                if (s.avancement != nullptr)
                    avancer(*s.avancement, ++fait);
                if (placement_a_chercher(p, piece, c, r) && atteint(s, p, piece, c, r, dons[k], v))
                    return Coup{piece, c, r, dons[k], v * 1000};
            }
    }
    return Coup{-1, -1, 0, -1, v * 1000};  // not reached: some move has the value
}

// The lowest gift that holds the giver's value v (none on a full board).
int premier_don_de_valeur(Solveur& s, const PlateauSolveur& p, int v)
{
    int fait = etapes_faites(s);
    for (std::uint32_t reste = p.reserve; reste != 0; reste &= reste - 1) {
        const int g = std::countr_zero(reste);
        if (s.avancement != nullptr)
            avancer(*s.avancement, ++fait);
        if (chercher_placement(s, p, g, -v, -v + 1) <= -v)
            return g;
    }
    return -1;
}

// resoudre, or, where the value v is known already (`connue`, from the book), its move alone.
Solution solution(Solveur& s, const char* plateau, int piece, bool connue, int v, Progres progres, void* contexte)
{
    const PlateauSolveur p = plateau_lu(plateau, piece);
    assert(piece >= 0);
    Avancement a;
    suivre(s, a, p, piece, connue, placements_et_dons(p, piece), progres, contexte);
    if (!connue)
        v = valeur_par_fenetres_nulles(s, p, piece);
    const Coup coup = premier_coup_de_valeur(s, p, piece, v);
    assert(coup.colonne >= 0);  // some move reaches the value
    termine(s);
    return {v, coup};
}

// The value of `p` (`piece` -1: a gift) from `plancher` up, its steps reported.
int valeur_suivie(Solveur& s, const PlateauSolveur& p, int piece, int plancher, Progres progres, void* contexte)
{
    Avancement a;
    suivre(s, a, p, piece, false, 0, progres, contexte);
    const int v = valeur_par_fenetres_nulles(s, p, piece, plancher);
    termine(s);
    return v;
}

// valeur_exacte, knowing that the value reaches `plancher`.
int valeur_au_dessus(Solveur& s, const char* plateau, int piece, int plancher, Progres progres, void* contexte)
{
    const PlateauSolveur p = plateau_lu(plateau, piece);
    assert(piece >= 0 || p.nb_vides == 0);
    if (piece < 0)  // a full board: the final score for the side that would place next
        return ecart_des_chaines(p.mesure, camp_qui_place(p));
    return valeur_suivie(s, p, piece, plancher, progres, contexte);
}

}  // namespace

namespace {

// A solver over `table` (null: a table of its own), or null when memory cannot be had.
Solveur* nouveau_solveur(const TableSolveur* table)
{
    Solveur* s = new Solveur{};
    s->table_a_soi = table == nullptr;
    if (table != nullptr)
        s->table = *table;
    if (!obtenir_table_solveur(s->dons_finaux, BITS_TABLE_DONS_FINAUX) ||
        (s->table_a_soi && !obtenir_table_solveur(s->table, BITS_TABLE_SOLVEUR))) {
        detruire_solveur(s);  // what was had is given back; a table not had is empty
        return nullptr;
    }
    return s;
}

}  // namespace

Solveur* creer_solveur()
{
    return nouveau_solveur(nullptr);
}

Solveur* creer_solveur_partageant(const Solveur& proprietaire)
{
    return nouveau_solveur(&proprietaire.table);
}

void detruire_solveur(Solveur* s)
{
    if (s == nullptr)
        return;
    if (s->table_a_soi)
        liberer_table_solveur(s->table);
    liberer_table_solveur(s->dons_finaux);
    delete s;
}

Solution resoudre(Solveur& s, const char* plateau, int piece, Progres progres, void* contexte)
{
    return solution(s, plateau, piece, false, 0, progres, contexte);
}

Solution coup_de_valeur(Solveur& s, const char* plateau, int piece, int valeur, Progres progres, void* contexte)
{
    return solution(s, plateau, piece, true, valeur, progres, contexte);
}

int valeur_exacte(Solveur& s, const char* plateau, int piece, Progres progres, void* contexte)
{
    return valeur_au_dessus(s, plateau, piece, -INFINI_EXACT, progres, contexte);
}

int valeur_au_moins(Solveur& s, const char* plateau, int piece, int plancher, Progres progres, void* contexte)
{
    return valeur_au_dessus(s, plateau, piece, plancher, progres, contexte);
}

Solution resoudre_don(Solveur& s, const char* plateau, Progres progres, void* contexte)
{
    const PlateauSolveur p = plateau_lu(plateau, -1);
    Avancement a;
    suivre(s, a, p, -1, false, coups_a_chercher(p, -1), progres, contexte);
    const int v = valeur_par_fenetres_nulles(s, p, -1);
    const int don = premier_don_de_valeur(s, p, v);
    assert(don >= 0 || p.nb_vides == 0);  // some gift holds the value
    termine(s);
    return {v, Coup{-1, -1, 0, don, v * 1000}};
}

int valeur_du_don_exacte(Solveur& s, const char* plateau, Progres progres, void* contexte)
{
    return valeur_suivie(s, plateau_lu(plateau, -1), -1, -INFINI_EXACT, progres, contexte);
}

std::uint64_t noeuds_solveur(const Solveur& s)
{
    return s.noeuds;
}
