/*
 * Checks how the moves of a ply are listed, scored and put in order for the search. Everything
 * happens in the record p: generer_coups fills the ply's list, noter_coups gives each move a score
 * from the table move, the previous line, the killers and the history counters, and the sort
 * brings the highest forward. The faster routes (one-step selection, first move without a list,
 * generating and scoring together) are compared with the plain ones on random data. Equal scores
 * matter throughout, since the exact order of ties is part of what is checked.
 */
#include "coups.h"
#include "outils.h"

#include <gtest/gtest.h>

namespace {

// Starts from an empty game with no hints. SetUp is also called by hand inside the random tests,
// to wipe the hints of the trial before.
class Coups : public ::testing::Test {
protected:
    Record r = nouveau_record();
    TPirlette& p = *r;
    void SetUp() override
    {
        nouvelle_partie(p, 0);
        effacer_tueurs(p);
        // No piece is numbered -1, so these entries match no generated move until a test sets one.
        for (Coup& c : p.variante_prec)
            c.piece = -1;
    }
    // Returns a copy, so that a list taken before a sort or a second generation can be compared
    // with the result.
    std::vector<Coup> liste(int pli) const { return {p.coups[pli], p.coups[pli] + p.nb_coups[pli]}; }
};

// meme_coup leaves the score out, so it is compared separately here.
bool egaux(const Coup& a, const Coup& b)
{
    return meme_coup(a, b) && a.note == b.note;
}

// Literal selection sort, the order the search must follow.
void trier_lentement(std::vector<Coup>& l)
{
    // Two details fix the order of ties: the strict comparison keeps the first of equals, and the
    // best is exchanged with position i instead of shifting the others. With scores 1a, 1b, 2 the
    // result is 2, 1b, 1a, where a stable sort would give 2, 1a, 1b.
    for (std::size_t i = 0; i + 1 < l.size(); ++i) {
        std::size_t b = i;
        for (std::size_t j = i + 1; j < l.size(); ++j)
            if (l[j].note > l[b].note)
                b = j;
        if (b != i)
            std::swap(l[i], l[b]);
    }
}

}  // namespace

TEST_F(Coups, PremierCoupDeLaPartie)
{
    // 10 columns, 2 orientations and 9 possible gifts make 180; the piece being placed cannot also
    // be given.
    ASSERT_EQ(generer_coups(p, 1, 1), 180);
    EXPECT_EQ(p.nb_coups[1], 180);
    const Coup debut[] = {{1, 0, 0, 0, -INFINI}, {1, 0, 1, 0, -INFINI}, {1, 0, 0, 2, -INFINI},
                          {1, 0, 1, 2, -INFINI}, {1, 0, 0, 3, -INFINI}};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(egaux(p.coups[1][i], debut[i])) << i;
    // Column order, then gift order, written before reversed.
    for (int i = 0; i < 180; ++i) {
        const Coup& m = p.coups[1][i];
        EXPECT_EQ(m.colonne, i / 18);
        EXPECT_EQ(m.retournee, i % 2);
        // Each column takes 18 entries, two for each gift, and the gift's rank skips piece 1, the
        // one being placed. Entry 21 is column 1, reversed, rank 1, hence gift 2.
        EXPECT_EQ(m.donnee, (i % 18) / 2 + ((i % 18) / 2 >= 1 ? 1 : 0));
        EXPECT_EQ(m.note, -INFINI);
    }
}

TEST_F(Coups, PiecesSymetriquesEtDernierePiece)
{
    // Reversing these pieces changes nothing, so just one orientation is listed: 10 columns times
    // 9 gifts.
    for (const int symetrique : {0, 5, 6, 9}) {
        ASSERT_EQ(generer_coups(p, 2, symetrique), 90);
        for (const Coup& m : liste(2))
            EXPECT_EQ(m.retournee, 0);
    }
    // Nine columns full; piece 3 is the last in the pool, column 7 the last empty column.
    for (int c = 0, q = 0; c < NB_COLONNES; ++c) {
        if (c == 7)
            continue;
        // Piece 3 is kept out of the board: columns 0 to 6 take 0, 1, 2, 4, 5, 6 and 7, then
        // columns 8 and 9 take 8 and 9.
        if (q == 3)
            ++q;
        placer_piece(p.plateau, q, 0, c);
        p.disponible[q++] = 0;
    }
    // With nothing left to give, each orientation yields a single move whose gift is -1.
    ASSERT_EQ(generer_coups(p, 3, 3), 2);
    EXPECT_TRUE(egaux(p.coups[3][0], Coup{3, 7, 0, -1, -INFINI}));
    EXPECT_TRUE(egaux(p.coups[3][1], Coup{3, 7, 1, -1, -INFINI}));
}

TEST_F(Coups, OrdreSansIndiceGardeLaGeneration)
{
    generer_coups(p, 2, 4);
    const std::vector<Coup> avant = liste(2);
    // Without any hint the scores go from -INFINI to 0, all equal, and a selection among equals
    // exchanges nothing.
    trier_coups(p, 2, nullptr);
    const std::vector<Coup> apres = liste(2);
    for (std::size_t i = 0; i < avant.size(); ++i) {
        EXPECT_TRUE(meme_coup(apres[i], avant[i])) << i;
        EXPECT_EQ(apres[i].note, 0);
    }
}

TEST_F(Coups, ReglesDOrdre)
{
    generer_coups(p, 2, 4);
    const Coup table{4, 3, 1, 7, 0};
    p.variante_prec[2] = Coup{4, 9, 0, 0, 0};
    p.tueurs[2][0] = Coup{4, 3, 1, 7, 50};  // also the table move
    p.tueurs[2][1] = Coup{4, 0, 0, 5, 40};
    p.historique[4][0][5] = 300000;         // the killer's rule comes before its history
    p.historique[4][2][8] = 64;
    p.historique[3][2][8] = 1 << 20;        // another piece's counter
    noter_coups(p, 2, &table);
    // A move with several claims takes the highest rule, so the first killer scores as the table
    // move. The counters ignore orientation: both ways of placing in column 2 with gift 8 get 64.
    // The killer does not, so its reversed twin falls back to the counter, 300000.
    const struct {
        Coup coup;
        int note;
    } cas[] = {{{4, 3, 1, 7, 0}, ORDRE_TABLE}, {{4, 9, 0, 0, 0}, ORDRE_VARIANTE},
               {{4, 0, 0, 5, 0}, ORDRE_TUEUR_2}, {{4, 0, 1, 5, 0}, 300000},
               {{4, 2, 0, 8, 0}, 64}, {{4, 2, 1, 8, 0}, 64}, {{4, 2, 1, 9, 0}, 0}};
    for (const auto& c : cas) {
        const auto l = liste(2);
        const auto m = std::find_if(l.begin(), l.end(), [&](const Coup& x) { return meme_coup(x, c.coup); });
        ASSERT_NE(m, l.end());
        EXPECT_EQ(m->note, c.note) << c.coup.colonne << " " << c.coup.donnee;
    }
    std::vector<Coup> attendu = liste(2);
    trier_lentement(attendu);
    trier_coups(p, 2, &table);
    for (std::size_t i = 0; i < attendu.size(); ++i)
        ASSERT_TRUE(egaux(p.coups[2][i], attendu[i])) << i;
    EXPECT_EQ(p.coups[2][0].note, ORDRE_TABLE);
    // Fourth place, after the table move, the previous line's move and the second killer.
    EXPECT_EQ(p.coups[2][3].note, 300000);
}

TEST_F(Coups, HistoriqueSansDonSousIndiceDix)
{
    // A gift of -1 cannot be an index, so it has a slot of its own past the real pieces and never
    // shares a counter with gift 0. Addresses are compared, which proves the slot itself and not
    // just an equal value.
    const Coup sans_don{4, 6, 0, -1, 0};
    EXPECT_EQ(&compteur_historique(p, sans_don), &p.historique[4][6][NB_PIECES]);
    const Coup avec_don{4, 6, 1, 0, 0};
    EXPECT_EQ(&compteur_historique(p, avec_don), &p.historique[4][6][0]);
}

// The step-by-step selection, from any step on, gives the literal selection sort's order,
// ties and exchanges included.
TEST_F(Coups, SelectionCommeLeTriLitteral)
{
    std::mt19937 hasard(7);
    for (int essai = 0; essai < 400; ++essai) {
        const int n = 1 + static_cast<int>(hasard() % MAX_COUPS_PLI);
        const int plage = 1 + static_cast<int>(hasard() % 6);  // few values: many ties
        std::vector<Coup> l;
        for (int i = 0; i < n; ++i)
            l.push_back(Coup{i % 10, i / 10 % 10, i, i / 100, static_cast<int>(hasard() % plage)});
        std::copy(l.begin(), l.end(), p.coups[5]);
        p.nb_coups[5] = n;
        trier_lentement(l);
        // Odd trials sort the whole list in one call; even ones go step by step, from position 0
        // upwards, after the selection has been prepared.
        if (essai % 2) {
            retrier_racine(p, 5);
        } else {
            Selection s;
            commencer_selection(s, p, 5);
            for (int i = 0; i < n; ++i)
                selectionner_coup(s, p, 5, i);
        }
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(egaux(p.coups[5][i], l[i])) << essai << " " << i;
    }
}

TEST_F(Coups, Tueurs)
{
    const Coup a{1, 1, 0, 2, 0}, b{1, 2, 0, 3, 0}, c{1, 3, 0, 4, 0};
    const Coup vide{0, 0, 0, 0, -INFINI};
    // The steps build on one another, so their order cannot change. The first slot keeps the
    // higher score, and a move already held is rescored or moved up, never stored twice.
    const struct {
        Coup coup;
        int score;
        Coup k0, k1;
    } etapes[] = {
        {a, 10, {1, 1, 0, 2, 10}, vide},                         // into the first slot
        {a, 5, {1, 1, 0, 2, 10}, vide},                          // lower score: nothing
        {b, 7, {1, 1, 0, 2, 10}, {1, 2, 0, 3, 7}},               // into the second
        {b, 30, {1, 2, 0, 3, 30}, {1, 1, 0, 2, 10}},             // raised above: exchanged
        {c, 20, {1, 2, 0, 3, 30}, {1, 3, 0, 4, 20}},             // second slot replaced
        {a, 31, {1, 1, 0, 2, 31}, {1, 2, 0, 3, 30}},             // new best: first moves down
        {c, -5, {1, 1, 0, 2, 31}, {1, 2, 0, 3, 30}},             // below both: nothing
    };
    for (const auto& e : etapes) {
        noter_tueur(p, 4, e.coup, e.score);
        EXPECT_TRUE(egaux(p.tueurs[4][0], e.k0)) << e.score;
        EXPECT_TRUE(egaux(p.tueurs[4][1], e.k1)) << e.score;
    }
    effacer_tueurs(p);
    for (const auto& pli : p.tueurs)
        for (const Coup& k : pli)
            EXPECT_TRUE(egaux(k, vide));
}

// The first move found without the list is the one the sorted list starts with, whatever the
// counters, killers, previous line and table move (high counters beating special moves too).
TEST_F(Coups, PremierCoupSansLaListe)
{
    std::mt19937 hasard(31);
    for (int essai = 0; essai < 3000; ++essai) {
        SetUp();
        const int piece = jouer_au_hasard(p, static_cast<int>(hasard() % 10), static_cast<int>(hasard() % 10), hasard);
        const int pli = 2 + static_cast<int>(hasard() % 8);
        // Every third trial draws counters up to 1999999; the others draw only 0, 1 or 2.
        const int plage = essai % 3 == 0 ? 2000000 : 3;  // few values: ties everywhere
        for (auto& colonnes : p.historique[piece])
            for (std::int32_t& h : colonnes)
                h = hasard() % 4 ? static_cast<std::int32_t>(hasard() % plage) : 0;
        generer_coups(p, 9, piece);  // legal moves to draw the special ones from
        const auto au_hasard = [&] {
            // Returned by value, which matters when pli is also 9: generating that ply again
            // rewrites the list the move was drawn from.
            Coup c = p.coups[9][hasard() % p.nb_coups[9]];
            if (hasard() % 4 == 0)
                c.piece = (c.piece + 1) % NB_PIECES;  // another piece's move: matches nothing
            return c;
        };
        const Coup table = au_hasard();
        const Coup* coup_table = hasard() % 2 ? &table : nullptr;
        p.variante_prec[pli] = hasard() % 2 ? au_hasard() : Coup{-1, 0, 0, 0, 0};
        p.tueurs[pli][0] = hasard() % 2 ? au_hasard() : Coup{0, 0, 0, 0, -INFINI};
        // One time in three the second killer repeats the table move, so that one move claims two
        // rules at once.
        p.tueurs[pli][1] = hasard() % 3 ? au_hasard() : table;
        std::int32_t n;
        // n must come back as the length the full list would have, although no list is asked for.
        const Coup premier = premier_coup(p, pli, piece, coup_table, n);
        ASSERT_EQ(n, generer_coups(p, pli, piece));
        trier_coups(p, pli, coup_table);
        ASSERT_TRUE(egaux(premier, p.coups[pli][0])) << essai;
    }
}

// Generating and scoring in one pass gives the list that generating, then scoring, gives.
TEST_F(Coups, GenererEtNoterEnUnPassage)
{
    std::mt19937 hasard(53);
    for (int essai = 0; essai < 1000; ++essai) {
        SetUp();
        const int piece = jouer_au_hasard(p, static_cast<int>(hasard() % 10), static_cast<int>(hasard() % 10), hasard);
        const int pli = 2 + static_cast<int>(hasard() % 8);
        for (auto& colonnes : p.historique[piece])
            for (std::int32_t& h : colonnes)
                h = hasard() % 4 ? static_cast<std::int32_t>(hasard() % 2000000) : 0;
        generer_coups(p, 9, piece);  // legal moves to draw the special ones from
        const auto au_hasard = [&] { return p.coups[9][hasard() % p.nb_coups[9]]; };
        const Coup table = au_hasard();
        const Coup* coup_table = hasard() % 2 ? &table : nullptr;
        p.variante_prec[pli] = hasard() % 2 ? au_hasard() : Coup{-1, 0, 0, 0, 0};
        p.tueurs[pli][0] = au_hasard();
        p.tueurs[pli][1] = hasard() % 3 ? au_hasard() : table;
        const std::int32_t n = generer_coups(p, pli, piece);
        noter_coups(p, pli, coup_table);
        // Copied before the next call, which writes into the same ply.
        const std::vector<Coup> attendu = liste(pli);
        ASSERT_EQ(generer_coups_notes(p, pli, piece, coup_table), n);
        // The lists are compared unsorted, entry by entry: the single pass must keep the
        // generation order as well as the scores.
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(egaux(p.coups[pli][i], attendu[i])) << essai << " " << i;
    }
}
