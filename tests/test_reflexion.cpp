/*
 * Checks the iterative-deepening driver through the trace it writes and the state it leaves in the
 * record. Tests that need the trace pass reflechir a temporary stream, then parse the lines read
 * back. The others fill the record by hand and check which fields change, or compare scores with a
 * plain negamax. The record is built anew for each fixture test, while tests that loop over
 * several positions start a new game in it every time.
 */
#include "reflexion.h"
#include "table.h"
#include "oracle.h"

#include <gtest/gtest.h>

#include <set>

#include <cstdio>
#include <sstream>

namespace {

// What the driver writes to its trace stream.
struct Trace {
    std::FILE* f = std::tmpfile();
    ~Trace() { std::fclose(f); }
    // Flushes and rewinds before reading, because a stream open for both must be repositioned
    // between a write and a read.
    std::vector<std::string> lignes()
    {
        std::fflush(f);
        std::rewind(f);
        std::vector<std::string> l;
        char tampon[1200];
        while (std::fgets(tampon, sizeof tampon, f))
            l.emplace_back(tampon);
        return l;
    }
};

class Reflexion : public ::testing::Test {
protected:
    // Declared before p, which binds to *r and so must be initialised after it.
    Record r = nouveau_record();
    TPirlette& p = *r;
};

}  // namespace

TEST_F(Reflexion, IterationsDeLaParite)
{
    const struct {
        int profondeur;
        std::vector<int> iterations;
    } cas[] = {{4, {2, 4}}, {5, {1, 3, 5}}, {1, {1}}, {2, {2}}};
    for (const auto& c : cas) {
        nouvelle_partie(p, 0);
        // Five moves are played first, which leaves five of the ten pieces, enough for the deepest
        // case.
        std::mt19937 hasard(c.profondeur);
        const int piece = jouer_au_hasard(p, 0, 5, hasard);
        Trace t;
        reflechir(p, piece, c.profondeur, NOIR, t.f);
        std::vector<int> vues;
        for (const std::string& l : t.lignes()) {
            int secondes, prof;
            ASSERT_EQ(std::sscanf(l.c_str(), "%d sec, Prof : %d", &secondes, &prof), 2) << l;
            // Lines about a failed window carry a depth too, so only those with a note count as an
            // iteration.
            if (l.find(", Note : ") != std::string::npos)
                vues.push_back(prof);
        }
        EXPECT_EQ(vues, c.iterations);
        EXPECT_EQ(p.prof_atteinte, c.profondeur);
    }
}

// With no piece in hand (-1) the driver only picks a gift: the score is 0, and just the column and
// the piece given change in the first move. The values planted beforehand show that no search ran;
// the depth reached stays 6, not the 4 asked for.
TEST_F(Reflexion, PremierDonDeLaMachine)
{
    nouvelle_partie(p, 1);
    p.prof_atteinte = 6;
    p.variante[1][1] = Coup{3, 4, 1, 7, 55};
    p.cle32 = 0xCAFE;
    p.historique[1][2][3] = 9;
    p.tueurs[3][0] = Coup{1, 1, 1, 1, 1};
    for (int essai = 0; essai < 20; ++essai) {
        EXPECT_EQ(reflechir(p, -1, 4, BLANC, nullptr), 0);
        const Coup m = p.variante[1][1];
        EXPECT_EQ(m.colonne, -1);
        EXPECT_GE(m.donnee, 2);
        EXPECT_LE(m.donnee, 8);
        EXPECT_EQ(m.piece, 3);
        EXPECT_EQ(m.retournee, 1);
        EXPECT_EQ(m.note, 55);
    }
    EXPECT_EQ(p.prof_atteinte, 6);
    EXPECT_EQ(p.cle32, 0xCAFEu);
    EXPECT_EQ(p.historique[1][2][3], 9);
    EXPECT_EQ(p.tueurs[3][0].piece, 1);
}

// The draw gives every one of the seven opening pieces, and only them.
TEST(PieceOuverture, LesSeptPiecesSortent)
{
    std::set<int> sorties;
    for (unsigned graine = 0; graine < 1000; ++graine)
        sorties.insert(piece_ouverture_tiree(graine));
    EXPECT_EQ(sorties, (std::set<int>{2, 3, 4, 5, 6, 7, 8}));
}

// Columns print from 1, so column 2 reads as 3, and a turned piece gets -R. A gift of -1 prints
// nothing after the column, a negative piece ends the line, and depth 0 stands for the depth
// reached.
TEST_F(Reflexion, TexteDeLaLigne)
{
    p.variante[1][1] = Coup{2, 2, 0, 4, 300};
    p.variante[1][2] = Coup{4, 4, 1, -1, -300};
    p.variante[1][3].piece = -1;
    EXPECT_STREQ(texte_reflexion(p, 4), "Prof :  4, Note :  +300 : BBNN / 3 > NBNB, NBNB-R / 5\n");
    p.prof_atteinte = 10;
    p.variante[1][1].note = -23200;
    EXPECT_STREQ(texte_reflexion(p, 0), "Prof : 10, Note : -23200 : BBNN / 3 > NBNB, NBNB-R / 5\n");
    p.variante[1][1] = Coup{9, 9, 0, -1, 0};
    p.variante[1][2].piece = -1;
    EXPECT_STREQ(texte_reflexion(p, 1), "Prof :  1, Note :    +0 : NNNN / 10\n");
    p.variante[1][1].piece = -1;
    EXPECT_STREQ(texte_reflexion(p, 2), "Prof :  2, Note :    +0 : \n");
}

TEST_F(Reflexion, GarderVariante)
{
    p.variante[1][1] = Coup{2, 2, 0, 4, 300};
    p.variante[1][2] = Coup{4, 4, 1, 1, -300};
    p.variante[1][3].piece = -1;
    p.variante_prec[3] = Coup{5, 5, 5, 5, 5};
    garder_variante(p);
    EXPECT_TRUE(meme_coup(p.variante_prec[1], p.variante[1][1]));
    EXPECT_EQ(p.variante_prec[2].note, -300);
    // The end mark is copied as a piece number alone: the column keeps its old 5.
    EXPECT_EQ(p.variante_prec[3].piece, -1);
    EXPECT_EQ(p.variante_prec[3].colonne, 5);
}

// A second iteration falling 1000 or more away from the first is searched again: the trace
// names the bound that failed (the first score minus or plus 1000), and the score that comes
// out is still the exact one.
TEST_F(Reflexion, FenetreDAspirationEtReRecherche)
{
    std::mt19937 hasard(77);
    bool bas = false, haut = false;
    for (int essai = 0; essai < 400 && !(bas && haut); ++essai) {
        vider_table(p);
        nouvelle_partie(p, 0);
        // Four to seven pieces placed leave at least three, enough for depth 3.
        const int piece = jouer_au_hasard(p, static_cast<int>(hasard() % 10), 4 + essai % 4, hasard);
        const int camp = static_cast<int>(hasard() % 2);
        Trace t;
        const std::int32_t v = reflechir(p, piece, 3, camp, t.f);
        EXPECT_EQ(v, negamax(p, piece, 3, camp));
        const auto l = t.lignes();
        int prof, v1;
        ASSERT_EQ(std::sscanf(l[0].c_str(), "%*d sec, Prof : %d, Note : %d", &prof, &v1), 2);
        int val, borne;
        // Depth 3 runs iterations 1 and 3, so the second line is either a failed bound or the
        // final score. A first score of 300 gives the bounds -700 and 1300. Both numbers are read
        // only if the wording matches, so a result of 2 identifies the bound.
        if (std::sscanf(l[1].c_str(), "%*d sec, Prof :  3 dépassement alpha (val: %d, alpha : %d)", &val, &borne) == 2) {
            EXPECT_EQ(borne, v1 - 1000);
            EXPECT_LE(val, borne);
            EXPECT_LE(v, borne);
            bas = true;
        } else if (std::sscanf(l[1].c_str(), "%*d sec, Prof :  3 dépassement beta (val : %d, beta : %d)", &val, &borne) == 2) {
            EXPECT_EQ(borne, v1 + 1000);
            EXPECT_GE(val, borne);
            EXPECT_GE(v, borne);
            haut = true;
        } else {
            EXPECT_GT(v, v1 - 1000);
            EXPECT_LT(v, v1 + 1000);
        }
    }
    EXPECT_TRUE(bas);
    EXPECT_TRUE(haut);
}
