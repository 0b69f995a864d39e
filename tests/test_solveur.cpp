#include "coups.h"
#include "livre.h"
#include "reflexion.h"
#include "solveur.h"
#include "solveur_plateau.h"
#include "solveur_recherche.h"
#include "table.h"
#include "outils.h"
#include "solveur_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Detruire {
    void operator()(Solveur* s) const { detruire_solveur(s); }
};
using SolveurTest = std::unique_ptr<Solveur, Detruire>;

SolveurTest nouveau_solveur()
{
    Solveur* s = creer_solveur();
    EXPECT_NE(s, nullptr);
    return SolveurTest(s);
}

std::string plateau_de(const TPirlette& p)
{
    return std::string(p.plateau, NB_CASES);
}

// The board after placing `m` (its gift aside).
std::string apres(const std::string& plateau, const Coup& m)
{
    std::string b = plateau;
    placer_piece(b.data(), m.piece, m.retournee, m.colonne);
    return b;
}

// The value of move `m` for the side that plays it: what the other side can get after it,
// turned round (on a full board, the score the side that would place next gets).
int valeur_du_coup(Solveur& s, const std::string& plateau, const Coup& m)
{
    return -valeur_exacte(s, apres(plateau, m).c_str(), m.donnee);
}

// The images of a board under the symmetries: columns mirrored (bit 0), turned upside down (bit 1).
std::string image(const std::string& plateau, int symetrie)
{
    std::string b(NB_CASES, CASE_VIDE);
    for (int c = 0; c < NB_COLONNES; ++c)
        for (int r = 0; r < HAUTEUR; ++r) {
            const int c2 = symetrie & 1 ? NB_COLONNES - 1 - c : c;
            const int r2 = symetrie & 2 ? HAUTEUR - 1 - r : r;
            b[debut_colonne[c2] + r2] = plateau[debut_colonne[c] + r];
        }
    return b;
}

// Positions of random games, `poses` placements in, with the piece in hand.
struct Position {
    std::string plateau;
    int piece;
    int poses;
};

Position position_au_hasard(TPirlette& p, std::mt19937& hasard, int poses)
{
    reinitialiser(p);
    const int piece = jouer_au_hasard(p, static_cast<int>(hasard() % NB_PIECES), poses, hasard);
    return {plateau_de(p), piece, poses};
}

// The machine's own search, run to the end of the game from a fresh table: 1000 x the exact
// value, since every leaf is then a full board.
int valeur_de_la_recherche(TPirlette& p, const Position& x)
{
    poser_position(p, x.plateau);
    vider_table(p);
    return reflechir(p, x.piece, NB_COLONNES - x.poses, camp_qui_place(x.poses), nullptr);
}

// How many positions per stage (columns already full): the early ones cost most.
struct Etape {
    int poses;
    int nombre;
};
#ifdef ZERODOVEZ_ECHANTILLON_REDUIT
constexpr Etape etapes[] = {{3, 1}, {4, 2}, {5, 8}, {6, 12}, {7, 15}, {8, 15}, {9, 15}};
#else
constexpr Etape etapes[] = {{2, 2}, {3, 4}, {4, 12}, {5, 40}, {6, 60}, {7, 60}, {8, 60}, {9, 60}};
#endif

}  // namespace

// The exact value is what the machine's own search finds when it looks to the end of the game,
// at every stage and for both sides; the move found reaches it.
TEST(Solveur, ValeurDeLaRechercheJusquAuBout)
{
    Record r = nouveau_record();
    SolveurTest s = nouveau_solveur();
    std::mt19937 hasard(16);
    for (const Etape& e : etapes)
        for (int k = 0; k < e.nombre; ++k) {
            const Position x = position_au_hasard(*r, hasard, e.poses);
            SCOPED_TRACE(x.plateau + " piece " + std::to_string(x.piece));
            const int v = valeur_exacte(*s, x.plateau.c_str(), x.piece);
            EXPECT_EQ(1000 * v, valeur_de_la_recherche(*r, x));
            const Solution sol = resoudre(*s, x.plateau.c_str(), x.piece);
            EXPECT_EQ(sol.valeur, v);
            EXPECT_EQ(sol.coup.note, 1000 * v);
            EXPECT_EQ(sol.coup.piece, x.piece);
            EXPECT_EQ(valeur_du_coup(*s, x.plateau, sol.coup), v);
        }
}

// The stages the reference walks to the end, from one empty column to six, where it plays out
// up to 5.5 million lines a position.
#ifdef ZERODOVEZ_ECHANTILLON_REDUIT
constexpr Etape etapes_reference[] = {{9, 6}, {8, 6}, {7, 6}, {6, 4}, {5, 2}};
#else
constexpr Etape etapes_reference[] = {{9, 20}, {8, 20}, {7, 20}, {6, 15}, {5, 8}, {4, 1}};
#endif

// The solver finds what the reference finds, for the side that places (valeur_exacte, then
// resoudre: the value and the first best move in the order of the moves) and, once that move
// is placed, for the same side giving (resoudre_don: the value and the lowest best gift; on a
// full board its score, the other side's valeur_exacte turned round): at every stage the
// reference can walk, the last placements and gifts played out on the end's own measure, the
// gifts with three columns left in their own table, the nodes above them. One solver for all,
// as a game's solves share it.
TEST(Solveur, CommeLaReference)
{
    Record r = nouveau_record();
    SolveurTest s = nouveau_solveur();
    std::mt19937 hasard(31);
    for (const Etape& e : etapes_reference)
        for (int k = 0; k < e.nombre; ++k) {
            const Position x = position_au_hasard(*r, hasard, e.poses);
            SCOPED_TRACE(x.plateau + " piece " + std::to_string(x.piece));
            const Solution attendue = solution_reference(*r, x.plateau, x.piece);
            EXPECT_EQ(valeur_exacte(*s, x.plateau.c_str(), x.piece), attendue.valeur);
            const Solution sol = resoudre(*s, x.plateau.c_str(), x.piece);
            EXPECT_EQ(sol.valeur, attendue.valeur);
            EXPECT_TRUE(meme_coup(sol.coup, attendue.coup))
                << "colonne " << sol.coup.colonne << " retournee " << sol.coup.retournee << " donnee " << sol.coup.donnee;
            EXPECT_EQ(sol.coup.note, attendue.coup.note);

            const std::string b = apres(x.plateau, attendue.coup);
            SCOPED_TRACE("don sur " + b);
            const Solution don = don_reference(*r, b);
            const Solution don_du_solveur = resoudre_don(*s, b.c_str());
            EXPECT_EQ(don_du_solveur.valeur, don.valeur);
            EXPECT_EQ(don_du_solveur.coup.donnee, don.coup.donnee);
            if (e.poses == NB_COLONNES - 1) {
                EXPECT_EQ(valeur_exacte(*s, b.c_str(), -1), -don.valeur);
            }
        }
}

namespace {

struct Fenetre {
    int alpha;
    int beta;
};

// The positions searched in those windows, drawn `poses` placements into a game.
struct PositionAFenetres {
    int poses;
    bool don;  // the side that has placed gives, rather than the piece in hand being placed
};
// The sanitizer build keeps one position at each boundary of the search: the last placement,
// the end of two columns, the end of three with its gifts' table, the placements' table.
#ifdef ZERODOVEZ_ECHANTILLON_REDUIT
constexpr PositionAFenetres positions_a_fenetres[] = {{9, false}, {8, true}, {7, false}, {7, true}, {5, true}, {2, false}};
#else
constexpr PositionAFenetres positions_a_fenetres[] = {{9, false}, {9, true}, {8, false}, {8, true}, {7, false}, {7, true},
                                                      {6, false}, {6, true}, {5, false}, {5, true}, {2, false}, {2, true}};
#endif

// Windows about a value v: wholly above it, out to the limit and near, the null window above it
// (which fails low, onto v itself), the same below, then about it and the widest. In this order
// a table that keeps them holds bounds, not the value, for the first ones.
std::array<Fenetre, 8> fenetres_autour(int v)
{
    return {{{v + 3, INFINI_EXACT}, {v + 1, v + 2}, {v, v + 1}, {-INFINI_EXACT, v - 3}, {v - 2, v - 1}, {v - 1, v},
             {v - 1, v + 1}, {-INFINI_EXACT, INFINI_EXACT}}};
}

// What a search in the window f finds of a position of value v (fail-soft): v inside the window;
// when v is at most alpha, at most alpha but at least v; when v is at least beta, at least beta
// but at most v.
void selon_la_fenetre(int trouve, Fenetre f, int v)
{
    SCOPED_TRACE("fenetre (" + std::to_string(f.alpha) + ", " + std::to_string(f.beta) + ")");
    if (v <= f.alpha) {
        EXPECT_LE(trouve, f.alpha);
        EXPECT_GE(trouve, v);
    } else if (v >= f.beta) {
        EXPECT_GE(trouve, f.beta);
        EXPECT_LE(trouve, v);
    } else {
        EXPECT_EQ(trouve, v);
    }
}

// Empties the solver's tables, every slot as a new solver has it (both words zero); what orders
// its moves stays, and changes only the order.
void vider_tables(Solveur& s)
{
    for (const TableSolveur& t : {s.table, s.dons_finaux})
        for (std::size_t i = 0; i < std::size_t{1} << t.bits; ++i) {
            t.cases[i].verif.store(0, std::memory_order_relaxed);
            t.cases[i].donnees.store(0, std::memory_order_relaxed);
        }
}

// The value of `x` for the side to move (`main` -1: it gives): from the book with two columns
// full, else from the reference.
int valeur_connue(TPirlette& r, const Position& x, int main)
{
    if (x.poses > 2)
        return main < 0 ? don_reference(r, x.plateau).valeur : solution_reference(r, x.plateau, main).valeur;
    Solution l{};
    EXPECT_TRUE(main < 0 ? don_apres_le_livre(x.plateau.c_str(), l) : solution_du_livre(x.plateau.c_str(), main, l));
    return l.valeur;
}

}  // namespace

// chercher_placement and chercher_don keep that contract in every window about the value, each
// window searched from empty tables, and all in turn on one solver whose table keeps what the
// windows before found (a bound kept as the value, or on the wrong side, shows there): through
// the end (the last placement, the last two columns played out, the gifts with three columns
// left in their own table), above it, and with eight columns left, where placements are kept
// too (their value from the book).
TEST(Solveur, FenetresEtroites)
{
    Record r = nouveau_record();
    SolveurTest froid = nouveau_solveur();
    std::mt19937 hasard(41);
    for (const PositionAFenetres& c : positions_a_fenetres) {
        const Position x = position_au_hasard(*r, hasard, c.poses);
        const int main = c.don ? -1 : x.piece;
        SCOPED_TRACE(x.plateau + " piece " + std::to_string(main));
        const int v = valeur_connue(*r, x, main);
        PlateauSolveur p;
        ASSERT_TRUE(lire_plateau(p, x.plateau.c_str()));
        const auto chercher = [&](Solveur& s, Fenetre f) {
            return c.don ? chercher_don(s, p, f.alpha, f.beta) : chercher_placement(s, p, main, f.alpha, f.beta);
        };
        SolveurTest chaud = nouveau_solveur();
        for (const Fenetre f : fenetres_autour(v)) {
            vider_tables(*froid);
            selon_la_fenetre(chercher(*froid, f), f, v);
            selon_la_fenetre(chercher(*chaud, f), f, v);
        }
    }
}

// Late in a game every move is valued: the move found is the first of the list of the machine's
// move generation with the best value, and the gift that follows it is the lowest best gift.
TEST(Solveur, PremierMeilleurCoupDansLOrdreDesCoups)
{
    Record r = nouveau_record();
    SolveurTest s = nouveau_solveur();
    std::mt19937 hasard(61);
    for (int poses = 6; poses <= 9; ++poses)
        for (int k = 0; k < 10; ++k) {
            const Position x = position_au_hasard(*r, hasard, poses);
            SCOPED_TRACE(x.plateau + " piece " + std::to_string(x.piece));
            const int n = generer_coups(*r, 1, x.piece);
            Coup premier_meilleur{};
            int meilleur = -INFINI;
            for (int i = 0; i < n; ++i) {
                const int v = valeur_du_coup(*s, x.plateau, r->coups[1][i]);
                if (v > meilleur) {
                    meilleur = v;
                    premier_meilleur = r->coups[1][i];
                }
            }
            const Solution sol = resoudre(*s, x.plateau.c_str(), x.piece);
            EXPECT_EQ(sol.valeur, meilleur);
            EXPECT_TRUE(meme_coup(sol.coup, premier_meilleur))
                << "colonne " << sol.coup.colonne << " retournee " << sol.coup.retournee << " donnee " << sol.coup.donnee;

            const std::string plateau_du_don = apres(x.plateau, sol.coup);
            const Solution don = resoudre_don(*s, plateau_du_don.c_str());
            EXPECT_EQ(don.valeur, meilleur);
            EXPECT_EQ(don.coup.piece, -1);
            EXPECT_EQ(don.coup.colonne, -1);
            int premier_don = -1;
            for (int g = 0; g < NB_PIECES && premier_don < 0; ++g)
                if (r->disponible[g] && g != x.piece && -valeur_exacte(*s, plateau_du_don.c_str(), g) == meilleur)
                    premier_don = g;
            EXPECT_EQ(don.coup.donnee, premier_don);
        }
}

// End positions checked by hand, on the board of the rules document (white's chain of 10
// against black's 6) with its last columns emptied again.
TEST(Solveur, FinsDePartie)
{
    struct Cas {
        const char* plateau;
        int piece;
        int valeur;
        Coup coup;
    };
    const Cas cas[] = {
        // Full: black, who would place next, has 6 against 10.
        {"NBBNNBNNNBNBBNBBBNNNBNNBBBBNBBBBNNNNBBNN", -1, -4, {-1, -1, 0, -1, 0}},
        // Column 10 left for BBNN, white to place: either way white's chain stays 10, black's
        // 6 (NNNN and the two black cells beside it), so the first, as written.
        {"NBBNNBNNNBNBBNBBBNNNBNNBBBBNBBBBNNNN....", 2, 4, {2, 9, 0, -1, 4000}},
        // Column 4 left for BNBB, white to place. As written it is the document's board, +4.
        // Reversed (BBNB), its second cell links white's 10 to the second row of columns 3, 2
        // and 1 and column 1's third cell: 15; its third cell links black's chain of columns 5
        // and 6 to the third cells of columns 3 and 2 and the top of columns 2 and 1: 10. +5.
        {"NBBNNBNNNBNB....BNNNBNNBBBBNBBBBNNNNBBNN", 7, 5, {7, 3, 1, -1, 5000}},
        // Columns 8 and 10 left, black to place BBBB and give the last piece, BBNN. BBBB in
        // column 8 gives the document's board whatever white does: -4. In column 10 it stays
        // apart (beside NNNN), and white lays BBNN reversed in column 8: its BB join the first
        // three cells of column 7 (white 8), its NN join NNNN (black 6): -2, black's best.
        {"NBBNNBNNNBNBBNBBBNNNBNNBBBBN....NNNN....", 0, -2, {0, 9, 0, 2, -2000}},
    };
    SolveurTest s = nouveau_solveur();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.plateau);
        EXPECT_EQ(valeur_exacte(*s, c.plateau, c.piece), c.valeur);
        if (c.piece < 0)
            continue;
        const Solution sol = resoudre(*s, c.plateau, c.piece);
        EXPECT_EQ(sol.valeur, c.valeur);
        EXPECT_TRUE(meme_coup(sol.coup, c.coup))
            << "colonne " << sol.coup.colonne << " retournee " << sol.coup.retournee << " donnee " << sol.coup.donnee;
        EXPECT_EQ(sol.coup.note, c.coup.note);
    }
}

// Mirroring the columns and turning the board upside down keep the rules: the machine's own
// search, which knows nothing of symmetry, values the four images alike, and so does the solver,
// whose table keeps the four under one entry; its move on each image reaches the value.
TEST(Solveur, Symetries)
{
    Record r = nouveau_record();
    SolveurTest s = nouveau_solveur();
    std::mt19937 hasard(4);
    for (int poses = 4; poses <= 8; ++poses)
        for (int k = 0; k < 3; ++k) {
            const Position x = position_au_hasard(*r, hasard, poses);
            const int v = valeur_exacte(*s, x.plateau.c_str(), x.piece);
            for (int t = 1; t < 4; ++t) {
                const Position y{image(x.plateau, t), x.piece, x.poses};
                SCOPED_TRACE(y.plateau + " piece " + std::to_string(y.piece));
                EXPECT_EQ(valeur_de_la_recherche(*r, y), 1000 * v);
                EXPECT_EQ(valeur_exacte(*s, y.plateau.c_str(), y.piece), v);
                const Solution sol = resoudre(*s, y.plateau.c_str(), y.piece);
                EXPECT_EQ(valeur_du_coup(*s, y.plateau, sol.coup), v);
            }
        }
}

// Only what the rest of the game can change is keyed: the same pieces laid out differently in
// the columns away from the empty ones often leave the same chains beside them, and such
// boards share one entry. Boards that share one have the value the machine's own search, which
// keys nothing, finds for each; the second is settled at once by the entries of the gifts
// after its placements, which the first one left.
TEST(Solveur, PlateauxSemblablesUneEntree)
{
    Record r = nouveau_record();
    std::mt19937 hasard(23);
    constexpr int pleines = 5, piece = 9;
    std::map<std::uint64_t, std::string> premier_de_sa_cle;
    int partagees = 0;
    for (int k = 0; k < 300; ++k) {
        std::string plateau(NB_CASES, CASE_VIDE);
        int pieces[pleines] = {0, 1, 2, 3, 4};
        std::shuffle(pieces, pieces + pleines, hasard);
        for (int c = 0; c < pleines; ++c)
            placer_piece(plateau.data(), pieces[c], static_cast<int>(hasard() % 2) & retournable[pieces[c]], c);
        PlateauSolveur p;
        ASSERT_TRUE(lire_plateau(p, plateau.c_str()));
        const auto [deja, nouvelle] = premier_de_sa_cle.emplace(cle_du_plateau(p).cle, plateau);
        if (nouvelle || deja->second == plateau)
            continue;
        SCOPED_TRACE(deja->second + " / " + plateau);
        ++partagees;
        const int v = valeur_de_la_recherche(*r, {deja->second, piece, pleines});
        EXPECT_EQ(valeur_de_la_recherche(*r, {plateau, piece, pleines}), v);
        SolveurTest s = nouveau_solveur();
        EXPECT_EQ(1000 * valeur_exacte(*s, deja->second.c_str(), piece), v);
        const std::uint64_t avant = noeuds_solveur(*s);
        EXPECT_EQ(1000 * valeur_exacte(*s, plateau.c_str(), piece), v);
        EXPECT_LT(noeuds_solveur(*s) - avant, 10u);
    }
    EXPECT_GT(partagees, 0);
}

// The same position always gets the same move, whatever the table holds: from a new solver,
// after the symmetric images were solved, and again.
TEST(Solveur, MemeCoupTableFroideOuChaude)
{
    Record r = nouveau_record();
    std::mt19937 hasard(7);
    for (int poses = 3; poses <= 6; ++poses) {
        const Position x = position_au_hasard(*r, hasard, poses);
        SCOPED_TRACE(x.plateau + " piece " + std::to_string(x.piece));
        const Solution froid = resoudre(*nouveau_solveur(), x.plateau.c_str(), x.piece);
        SolveurTest chaud = nouveau_solveur();
        for (int t = 3; t >= 0; --t)
            resoudre(*chaud, image(x.plateau, t).c_str(), x.piece);
        const Solution apres_les_images = resoudre(*chaud, x.plateau.c_str(), x.piece);
        EXPECT_TRUE(meme_coup(apres_les_images.coup, froid.coup));
        EXPECT_EQ(apres_les_images.valeur, froid.valeur);
    }
}

// Two solvers over one table, on two threads at once, each solving the positions in its own
// order: every answer is the lone solver's, and what one proved, the other finds at once.
TEST(Solveur, TablePartagee)
{
    Record r = nouveau_record();
    std::mt19937 hasard(11);
    std::vector<Position> positions;
    std::vector<Solution> seules;
    for (int poses = 4; poses <= 7; ++poses)
        for (int k = 0; k < 3; ++k) {
            positions.push_back(position_au_hasard(*r, hasard, poses));
            seules.push_back(resoudre(*nouveau_solveur(), positions.back().plateau.c_str(), positions.back().piece));
        }
    SolveurTest proprietaire = nouveau_solveur();
    std::vector<Solution> a(positions.size()), b(positions.size());
    {
        SolveurTest autre(creer_solveur_partageant(*proprietaire));
        std::thread second([&] {
            for (std::size_t i = positions.size(); i-- > 0;)
                b[i] = resoudre(*autre, positions[i].plateau.c_str(), positions[i].piece);
        });
        for (std::size_t i = 0; i < positions.size(); ++i)
            a[i] = resoudre(*proprietaire, positions[i].plateau.c_str(), positions[i].piece);
        second.join();
    }
    for (std::size_t i = 0; i < positions.size(); ++i) {
        SCOPED_TRACE(positions[i].plateau + " piece " + std::to_string(positions[i].piece));
        for (const Solution& x : {a[i], b[i]}) {
            EXPECT_EQ(x.valeur, seules[i].valeur);
            EXPECT_TRUE(meme_coup(x.coup, seules[i].coup));
        }
    }
    SolveurTest tard(creer_solveur_partageant(*proprietaire));
    EXPECT_EQ(valeur_exacte(*tard, positions[0].plateau.c_str(), positions[0].piece), seules[0].valeur);
    EXPECT_LT(noeuds_solveur(*tard), 10u);
}

// What a solve reports as it goes: 0 first, then ever more steps, the total last, and steps of
// the value's search before those that pin the move down, each of the root's moves as its
// search ends.
struct Suivi {
    int appels = 0, premier = -1, dernier = -1, total = -1;
    bool en_ordre = true;
    bool premier_coup = false;  // step 1 reported: the root's first move, as its search ended
};

void noter(void* contexte, int fait, int total)
{
    Suivi& s = *static_cast<Suivi*>(contexte);
    if (s.appels++ == 0)
        s.premier = fait;
    s.en_ordre = s.en_ordre && fait > s.dernier && fait <= total && (s.total < 0 || total == s.total);
    s.premier_coup = s.premier_coup || fait == 1;
    s.dernier = fait;
    s.total = total;
}

TEST(Solveur, Progres)
{
    // BNNB in hand: three columns, two gifts, one orientation; its pinning down is 6 steps.
    const char* plateau = "NBBNNBNNNBNBBNBBBNNN........BBBBNNNN....";
    struct Cas {
        const char* nom;
        int piece;  // -1: a gift
        bool coup;  // a move pinned down after the value
    };
    const Cas cas[] = {{"resoudre", 5, true}, {"valeur_exacte", 5, false}, {"resoudre_don", -1, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string b = plateau;
        if (c.piece < 0)
            placer_piece(b.data(), 5, 0, 9);
        Suivi suivi;
        SolveurTest s = nouveau_solveur();
        if (c.piece < 0)
            resoudre_don(*s, b.c_str(), noter, &suivi);
        else if (c.coup)
            resoudre(*s, b.c_str(), c.piece, noter, &suivi);
        else
            valeur_exacte(*s, b.c_str(), c.piece, noter, &suivi);
        EXPECT_TRUE(suivi.en_ordre);
        EXPECT_EQ(suivi.premier, 0);
        EXPECT_EQ(suivi.dernier, suivi.total);
        const int racine = c.piece < 0 ? 2 : 3;  // gifts left, or columns for BNNB
        const int pour_le_coup = c.piece < 0 ? 2 : 6;
        EXPECT_EQ(suivi.total, 2 * racine + (c.coup ? pour_le_coup : 0));
        EXPECT_GT(suivi.appels, 2);
        EXPECT_TRUE(suivi.premier_coup);
    }
}

// The book: its game value and first gift follow from its ten replies; on an empty board the
// front ends' calls answer from it; its cheapest reply, played, leaves the opponent what the
// book says (the whole first solve is the bench's).
TEST(Solveur, Livre)
{
    const std::string vide(NB_CASES, CASE_VIDE);
    SolveurTest s = nouveau_solveur();
    int valeur_du_jeu = -INFINI, premier_don = -1;
    for (int piece = 0; piece < NB_PIECES; ++piece) {
        const Solution l = reponse_du_livre(piece);
        EXPECT_EQ(l.coup.piece, piece);
        EXPECT_EQ(l.coup.note, 1000 * l.valeur);
        EXPECT_TRUE(meme_coup(coup_parfait(*s, vide.c_str(), piece).coup, l.coup));
        if (-l.valeur > valeur_du_jeu) {
            valeur_du_jeu = -l.valeur;
            premier_don = piece;
        }
    }
    const Solution don = don_parfait(*s, vide.c_str());
    EXPECT_EQ(don.valeur, valeur_du_jeu);
    EXPECT_EQ(don.coup.donnee, premier_don);
    EXPECT_EQ(noeuds_solveur(*s), 0u);

    const Solution l = reponse_du_livre(7);
    EXPECT_EQ(valeur_du_coup(*s, vide, l.coup), l.valeur);
}

// The board with one piece placed on it.
std::string avec(const Coup& place)
{
    return apres(std::string(NB_CASES, CASE_VIDE), place);
}

// The books' samples checked against whole solves: every first gift (0, 4 and 8 in the reduced
// sample), each with a board drawn at random.
#ifdef ZERODOVEZ_ECHANTILLON_REDUIT
constexpr int PAS_DES_PREMIERS_DONS = 4;
#else
constexpr int PAS_DES_PREMIERS_DONS = 1;
#endif

struct DeuxColonnes {
    std::string plateau;
    int premiere;
    int seconde;
};

// `premiere` in a column drawn at random, another piece in another column, each either way up.
DeuxColonnes deux_colonnes_au_hasard(std::mt19937& hasard, int premiere)
{
    const int c = static_cast<int>(hasard() % NB_COLONNES);
    const int seconde = (premiere + 1 + static_cast<int>(hasard() % (NB_PIECES - 1))) % NB_PIECES;
    const int c2 = (c + 1 + static_cast<int>(hasard() % (NB_COLONNES - 1))) % NB_COLONNES;
    const std::string b = apres(avec(Coup{premiere, c, static_cast<int>(hasard() % 2) & retournable[premiere], -1, 0}),
                                Coup{seconde, c2, static_cast<int>(hasard() % 2) & retournable[seconde], -1, 0});
    return {b, premiere, seconde};
}

// A piece drawn at random among those not on the board `d`.
int piece_en_main_au_hasard(std::mt19937& hasard, const DeuxColonnes& d)
{
    int piece = static_cast<int>(hasard() % NB_PIECES);
    while (piece == d.premiere || piece == d.seconde)
        piece = (piece + 1) % NB_PIECES;
    return piece;
}

// Every board with two columns full: each piece in each column, either way up, beside every
// other piece in a column to its right, either way up.
std::vector<DeuxColonnes> plateaux_a_deux_colonnes()
{
    std::vector<DeuxColonnes> plateaux;
    for (int premiere = 0; premiere < NB_PIECES; ++premiere)
        for (int seconde = 0; seconde < NB_PIECES; ++seconde)
            for (int c = 0; c < NB_COLONNES; ++c)
                for (int c2 = c + 1; c2 < NB_COLONNES && seconde != premiere; ++c2)
                    for (int r = 0; r <= retournable[premiere]; ++r)
                        for (int r2 = 0; r2 <= retournable[seconde]; ++r2)
                            plateaux.push_back({apres(avec(Coup{premiere, c, r, -1, 0}), Coup{seconde, c2, r2, -1, 0}), premiere, seconde});
    return plateaux;
}

// A book entry is a move of the piece in hand into an empty column of `plateau`, with a gift
// from the pool.
void coup_legal(const Solution& l, int piece, const std::string& plateau)
{
    EXPECT_EQ(l.coup.piece, piece);
    ASSERT_GE(l.coup.colonne, 0);
    ASSERT_LT(l.coup.colonne, NB_COLONNES);
    EXPECT_EQ(plateau[debut_colonne[l.coup.colonne]], CASE_VIDE);
    EXPECT_GE(l.coup.retournee, 0);
    EXPECT_LE(l.coup.retournee, retournable[piece]);
    EXPECT_GE(l.coup.donnee, 0);
    EXPECT_LT(l.coup.donnee, NB_PIECES);
    EXPECT_NE(l.coup.donnee, piece);
    for (int c = 0; c < NB_COLONNES; ++c)
        if (plateau[debut_colonne[c]] != CASE_VIDE) {
            EXPECT_NE(numero_piece(plateau.c_str() + debut_colonne[c]), l.coup.donnee) << c;
        }
    EXPECT_EQ(l.coup.note, 1000 * l.valeur);
}

// Every board with one column full: each first gift placed anywhere, then any gift. For each
// first gift, the best of these for the side that places it, taken in the order of the moves,
// is the first level's reply; the four images of a board have one value; the best gift after
// each placement is the one don_parfait gives at once.
TEST(Livre, UneColonnePleine)
{
    SolveurTest s = nouveau_solveur();
    for (int premiere = 0; premiere < NB_PIECES; ++premiere) {
        const Solution reponse = reponse_du_livre(premiere);
        Solution meilleure{-INFINI, {}};
        for (int c = 0; c < NB_COLONNES; ++c) {
            for (int g = 0; g < NB_PIECES; ++g) {
                if (g == premiere)
                    continue;
                for (int r = 0; r <= retournable[premiere]; ++r) {
                    const Coup place{premiere, c, r, -1, 0};
                    const std::string b = avec(place);
                    SCOPED_TRACE(b + " piece " + std::to_string(g));
                    Solution l;
                    ASSERT_TRUE(solution_du_livre(b.c_str(), g, l));
                    coup_legal(l, g, b);
                    for (int t = 1; t < 4; ++t) {
                        Solution image_l;
                        ASSERT_TRUE(solution_du_livre(image(b, t).c_str(), g, image_l));
                        EXPECT_EQ(image_l.valeur, l.valeur);
                    }
                    if (-l.valeur > meilleure.valeur)
                        meilleure = Solution{-l.valeur, Coup{premiere, c, r, g, -1000 * l.valeur}};
                }
            }
            for (int r = 0; r <= retournable[premiere]; ++r) {
                const std::string b = avec(Coup{premiere, c, r, -1, 0});
                const Solution don = don_parfait(*s, b.c_str());
                Solution l;
                ASSERT_TRUE(solution_du_livre(b.c_str(), don.coup.donnee, l));
                EXPECT_EQ(don.valeur, -l.valeur);
                for (int g = 0; g < don.coup.donnee; ++g)
                    EXPECT_TRUE(g == premiere || (solution_du_livre(b.c_str(), g, l) && -l.valeur < don.valeur)) << g;
            }
        }
        EXPECT_EQ(meilleure.valeur, reponse.valeur) << premiere;
        EXPECT_TRUE(meme_coup(meilleure.coup, reponse.coup)) << premiere;
    }
    EXPECT_EQ(noeuds_solveur(*s), 0u);
}

// After each first gift and the book's reply, the value for the side that gave first is the
// reply's turned round, and the reply's gift is what don_parfait gives after its placement;
// the other gifts there are in the book too.
TEST(Livre, ApresLaReponse)
{
    SolveurTest s = nouveau_solveur();
    for (int piece = 0; piece < NB_PIECES; ++piece) {
        const Solution reponse = reponse_du_livre(piece);
        const std::string b = avec(reponse.coup);
        SCOPED_TRACE(b);
        Solution l;
        ASSERT_TRUE(solution_du_livre(b.c_str(), reponse.coup.donnee, l));
        coup_legal(l, reponse.coup.donnee, b);
        EXPECT_EQ(l.valeur, -reponse.valeur);
        const Solution don = don_parfait(*s, b.c_str());
        EXPECT_EQ(don.valeur, reponse.valeur);
        EXPECT_EQ(don.coup.donnee, reponse.coup.donnee);
        int autre = 0;  // the lowest piece neither placed nor given
        while (autre == piece || autre == reponse.coup.donnee)
            ++autre;
        EXPECT_TRUE(solution_du_livre(b.c_str(), autre, l)) << autre;
    }
    EXPECT_EQ(noeuds_solveur(*s), 0u);
}

// The book against the solver: at every first gift, entries drawn at random solved whole (from
// a new solver, as zerodovez-livre writes them), the same value and move; and the moves of a
// few more reaching their value; coup_parfait answers from the book.
TEST(Livre, AccordAvecLeSolveur)
{
    std::mt19937 hasard(22);
    Solution l;
    for (int premiere = 0; premiere < NB_PIECES; premiere += PAS_DES_PREMIERS_DONS) {
        const Coup place{premiere, static_cast<int>(hasard() % NB_COLONNES),
                         static_cast<int>(hasard() % 2) & retournable[premiere], -1, 0};
        const int piece = (premiere + 1 + static_cast<int>(hasard() % (NB_PIECES - 1))) % NB_PIECES;
        const std::string b = avec(place);
        SCOPED_TRACE(b + " piece " + std::to_string(piece));
        ASSERT_TRUE(solution_du_livre(b.c_str(), piece, l));
        const Solution sol = resoudre(*nouveau_solveur(), b.c_str(), piece);
        EXPECT_EQ(sol.valeur, l.valeur);
        EXPECT_TRUE(meme_coup(sol.coup, l.coup));
    }

    SolveurTest s = nouveau_solveur();
    const struct {
        Coup place;
        int piece;
    } cas[] = {{{PREMIER_DON, 0, 1, -1, 0}, 9}, {{PREMIER_DON, 7, 1, -1, 0}, 4}, {reponse_du_livre(7).coup, reponse_du_livre(7).coup.donnee}};
    for (const auto& c : cas) {
        const std::string x = avec(c.place);
        SCOPED_TRACE(x + " piece " + std::to_string(c.piece));
        ASSERT_TRUE(solution_du_livre(x.c_str(), c.piece, l));
        EXPECT_EQ(valeur_du_coup(*s, x, l.coup), l.valeur);
        const std::uint64_t avant = noeuds_solveur(*s);
        EXPECT_TRUE(meme_coup(coup_parfait(*s, x.c_str(), c.piece).coup, l.coup));
        EXPECT_EQ(noeuds_solveur(*s), avant);
    }
}

// The best gift at every board with two columns full. After each move of the one-column table,
// it is that move's gift with that move's value (the first best move in the order of the moves
// gives, after its placement, the lowest best gift there); the four images of a board share its
// entry; and, at every first gift, a board drawn at random solved whole gives the same.
TEST(Livre, DonsADeuxColonnes)
{
    SolveurTest s = nouveau_solveur();
    for (int premiere = 0; premiere < NB_PIECES; ++premiere)
        for (int c = 0; c < NB_COLONNES; ++c)
            for (int r = 0; r <= retournable[premiere]; ++r)
                for (int g = 0; g < NB_PIECES; ++g) {
                    const std::string b = avec(Coup{premiere, c, r, -1, 0});
                    Solution l;
                    if (g == premiere || !solution_du_livre(b.c_str(), g, l))
                        continue;
                    const std::string deux = apres(b, l.coup);
                    SCOPED_TRACE(deux);
                    const Solution don = don_parfait(*s, deux.c_str());
                    EXPECT_EQ(don.valeur, l.valeur);
                    EXPECT_EQ(don.coup.donnee, l.coup.donnee);
                    for (int t = 1; t < 4; ++t) {
                        const Solution d = don_parfait(*s, image(deux, t).c_str());
                        EXPECT_EQ(d.valeur, don.valeur);
                        EXPECT_EQ(d.coup.donnee, don.coup.donnee);
                    }
                }
    EXPECT_EQ(noeuds_solveur(*s), 0u);

    std::mt19937 hasard(23);
    for (int premiere = 0; premiere < NB_PIECES; premiere += PAS_DES_PREMIERS_DONS) {
        const DeuxColonnes d = deux_colonnes_au_hasard(hasard, premiere);
        const std::string& b = d.plateau;
        SCOPED_TRACE(b);
        const Solution livre = don_parfait(*s, b.c_str());
        const Solution sol = resoudre_don(*nouveau_solveur(), b.c_str());
        EXPECT_EQ(livre.valeur, sol.valeur);
        EXPECT_EQ(livre.coup.donnee, sol.coup.donnee);
    }
}

// With two columns full, coup_parfait answers from the book, and coup_de_valeur, which wrote
// the book's moves from its values, searches for the move alone: the same value and move as a
// solve from nothing.
TEST(Livre, PlancherDesDons)
{
    Record r = nouveau_record();
    std::mt19937 hasard(24);
    for (int k = 0; k < 4; ++k) {
        const Position x = position_au_hasard(*r, hasard, 2);
        SCOPED_TRACE(x.plateau + " piece " + std::to_string(x.piece));
        const Solution sol = resoudre(*nouveau_solveur(), x.plateau.c_str(), x.piece);
        const Solution parfait = coup_parfait(*nouveau_solveur(), x.plateau.c_str(), x.piece);
        EXPECT_EQ(parfait.valeur, sol.valeur);
        EXPECT_TRUE(meme_coup(parfait.coup, sol.coup));
        EXPECT_TRUE(meme_coup(coup_de_valeur(*nouveau_solveur(), x.plateau.c_str(), x.piece, sol.valeur).coup, sol.coup));
        EXPECT_EQ(valeur_parfaite(*nouveau_solveur(), x.plateau.c_str(), x.piece), sol.valeur);
    }
}

// The move of every board with two columns full and every piece in hand, on each of its four
// images: a move of that piece into an empty column, giving a piece of the pool, with the
// book's value, answered by coup_parfait without a search; upside down, the same column and
// gift. Then, at every first gift, a board drawn at random with a piece in hand, on each image,
// has the move and value of a whole solve (the first best move in the order of the moves, which
// the symmetries do not keep).
TEST(Livre, CoupsADeuxColonnes)
{
    SolveurTest s = nouveau_solveur();
    for (const DeuxColonnes& d : plateaux_a_deux_colonnes())
        for (int g = 0; g < NB_PIECES; ++g) {
            if (g == d.premiere || g == d.seconde)
                continue;
            const std::string& b = d.plateau;
            Solution l[4];
            for (int t = 0; t < 4; ++t) {
                const std::string x = image(b, t);
                SCOPED_TRACE(x + " piece " + std::to_string(g));
                ASSERT_TRUE(solution_du_livre(x.c_str(), g, l[t]));
                coup_legal(l[t], g, x);
                int v = 0;
                ASSERT_TRUE(valeur_du_livre(x.c_str(), g, v));
                EXPECT_EQ(l[t].valeur, v);
                EXPECT_TRUE(meme_coup(coup_parfait(*s, x.c_str(), g).coup, l[t].coup));
            }
            EXPECT_EQ(l[2].coup.colonne, l[0].coup.colonne);
            EXPECT_EQ(l[2].coup.donnee, l[0].coup.donnee);
            EXPECT_EQ(l[3].coup.colonne, l[1].coup.colonne);
            EXPECT_EQ(l[3].coup.donnee, l[1].coup.donnee);
        }
    EXPECT_EQ(noeuds_solveur(*s), 0u);

    std::mt19937 hasard(26);
    for (int premiere = 0; premiere < NB_PIECES; premiere += PAS_DES_PREMIERS_DONS) {
        const DeuxColonnes d = deux_colonnes_au_hasard(hasard, premiere);
        const std::string& b = d.plateau;
        const int piece = piece_en_main_au_hasard(hasard, d);
        SolveurTest solveur = nouveau_solveur();  // the four images in turn: a solve's move is the same whatever its table holds
        for (int t = 0; t < 4; ++t) {
            const std::string x = image(b, t);
            SCOPED_TRACE(x + " piece " + std::to_string(piece));
            Solution l;
            ASSERT_TRUE(solution_du_livre(x.c_str(), piece, l));
            const Solution sol = resoudre(*solveur, x.c_str(), piece);
            EXPECT_EQ(l.valeur, sol.valeur);
            EXPECT_TRUE(meme_coup(l.coup, sol.coup));
        }
    }
}

// The value of every board with two columns full and every piece in hand: each first gift in
// each column, either way up, beside every other piece anywhere. The four images of a board
// share each value; the best gift there (don_parfait, from the book of gifts) is worth what
// the values say, and is the lowest of the best; valeur_parfaite answers without a search.
// Then, at every first gift, boards drawn at random solved whole from a new solver agree.
TEST(Livre, ValeursADeuxColonnes)
{
    SolveurTest s = nouveau_solveur();
    for (const DeuxColonnes& d : plateaux_a_deux_colonnes()) {
        const std::string& b = d.plateau;
        SCOPED_TRACE(b);
        const std::string images[] = {image(b, 1), image(b, 2), image(b, 3)};
        int meilleure = -INFINI, meilleur_don = -1;
        for (int g = 0; g < NB_PIECES; ++g) {
            int v = 0;
            if (g == d.premiere || g == d.seconde) {
                EXPECT_FALSE(valeur_du_livre(b.c_str(), g, v)) << g;
                continue;
            }
            ASSERT_TRUE(valeur_du_livre(b.c_str(), g, v)) << g;
            EXPECT_EQ(valeur_parfaite(*s, b.c_str(), g), v);
            for (const std::string& autre : images) {
                int w = 0;
                ASSERT_TRUE(valeur_du_livre(autre.c_str(), g, w));
                EXPECT_EQ(w, v) << g << " image " << autre;
            }
            if (-v > meilleure) {
                meilleure = -v;
                meilleur_don = g;
            }
        }
        const Solution don = don_parfait(*s, b.c_str());
        EXPECT_EQ(don.valeur, meilleure);
        EXPECT_EQ(don.coup.donnee, meilleur_don);
    }
    EXPECT_EQ(noeuds_solveur(*s), 0u);

    std::mt19937 hasard(25);
    for (int premiere = 0; premiere < NB_PIECES; premiere += PAS_DES_PREMIERS_DONS) {
        const DeuxColonnes d = deux_colonnes_au_hasard(hasard, premiere);
        const std::string& b = d.plateau;
        const int piece = piece_en_main_au_hasard(hasard, d);
        SCOPED_TRACE(b + " piece " + std::to_string(piece));
        int v = 0;
        ASSERT_TRUE(valeur_du_livre(b.c_str(), piece, v));
        EXPECT_EQ(v, valeur_exacte(*nouveau_solveur(), b.c_str(), piece));
    }
}
