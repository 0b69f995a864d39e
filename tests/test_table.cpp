#include "table.h"
#include "outils.h"

#include <gtest/gtest.h>

namespace {

class Table : public ::testing::Test {
protected:
    Record r = nouveau_record();
    TPirlette& p = *r;

    void cles(std::uint16_t c16, std::uint32_t c32)
    {
        p.cle16 = c16;
        p.cle32 = c32;
    }
    Entree& emplacement(int k) { return p.table_hachage[emplacement_sonde(p.cle16, p.cle32, k)]; }
    // Every slot of the sequence holds the current position.
    void remplir_sequence(int horizon, std::uint8_t borne)
    {
        for (int k = 0; k < NB_SONDES; ++k)
            emplacement(k) = Entree{p.cle16, p.cle32, horizon, 1, borne, Coup{1, 0, 0, 2, 1}, BLANC};
    }
    void ranger(int note, int horizon, std::uint8_t borne, std::uint8_t camp = BLANC, int colonne = 0)
    {
        ranger_entree(p, static_cast<std::int16_t>(note), Coup{1, colonne, 0, 2, note},
                      static_cast<std::int16_t>(horizon), borne, camp);
    }
};

}  // namespace

TEST_F(Table, SequenceDesEmplacements)
{
    cles(0x0010, 0x12345678);
    EXPECT_EQ(emplacement_sonde(p.cle16, p.cle32, 0), 0x12345678u & 0x7FFF7u);
    const std::uint32_t b = (0x0010u + 0x12345678u) & 0x7FFF7u;
    for (int k = 1; k < NB_SONDES; ++k)
        EXPECT_EQ(emplacement_sonde(p.cle16, p.cle32, k), b + k - 1);
    // The 16-bit key is added without sign, and the sum wraps modulo 2^32.
    EXPECT_EQ(emplacement_sonde(0xFFFF, 0xFFFFFFFF, 1), (0xFFFFu - 1u) & 0x7FFF7u);
    // The highest slot ever visited.
    EXPECT_EQ(emplacement_sonde(0, 0x7FFF7, 7), 0x7FFF7u + 6u);
    EXPECT_LT(0x7FFF7 + 6, NB_ENTREES);
}

TEST_F(Table, SondeEtPremierRangement)
{
    cles(0, 0);
    EXPECT_EQ(chercher_entree(p, BLANC), nullptr);  // empty slots never match, even keys 0
    cles(0x1234, 0xABCDE);
    EXPECT_EQ(chercher_entree(p, BLANC), nullptr);
    ranger(-77, 9, BORNE_EXACTE, NOIR);
    Entree& e = emplacement(0);
    EXPECT_EQ(e.cle16, 0x1234);
    EXPECT_EQ(e.cle32, 0xABCDEu);
    EXPECT_EQ(e.note, -77);
    EXPECT_EQ(e.horizon, 9);
    EXPECT_EQ(e.camp, NOIR);
    EXPECT_EQ(e.coup.donnee, 2);
    EXPECT_EQ(chercher_entree(p, NOIR), &e);
    EXPECT_EQ(chercher_entree(p, BLANC), nullptr);  // other side to move
    cles(0x1235, 0xABCDE);
    EXPECT_EQ(chercher_entree(p, NOIR), nullptr);  // same 32-bit key, other 16-bit key
}

TEST_F(Table, RemplacementSelonHorizonEtBorne)
{
    cles(0x0101, 0x5000);
    const struct {
        int ancien_horizon;
        std::uint8_t ancienne_borne;
        int nouvel_horizon;
        bool remplace;
    } cas[] = {
        {9, BORNE_SUP, 9, true},     {9, BORNE_INF, 9, true},      {9, BORNE_EXACTE, 9, false},
        {9, BORNE_EXACTE, 10, true}, {9, BORNE_SUP, 8, false},     {30, BORNE_INF, 2, false},
    };
    for (const auto& c : cas) {
        remplir_sequence(c.ancien_horizon, c.ancienne_borne);
        ranger(555, c.nouvel_horizon, BORNE_EXACTE);
        EXPECT_EQ(emplacement(0).note == 555, c.remplace)
            << c.ancien_horizon << " " << int(c.ancienne_borne) << " " << c.nouvel_horizon;
        for (int k = 1; k < NB_SONDES; ++k)
            EXPECT_NE(emplacement(k).note, 555);  // the first acceptable slot only
    }
}

TEST_F(Table, SecondeCopieEtSondeDansLOrdre)
{
    cles(0x0101, 0x5000);
    ranger(1, 12, BORNE_EXACTE);  // slot 0
    ranger(2, 5, BORNE_INF);      // slot 0 is deeper: slot 1
    ranger(3, 5, BORNE_SUP);      // same horizon, not exact: slot 1 again
    EXPECT_EQ(emplacement(1).note, 3);
    EXPECT_EQ(chercher_entree(p, BLANC)->note, 1);  // the copy met first
    emplacement(0).borne = 0;
    EXPECT_EQ(chercher_entree(p, BLANC)->note, 3);

    // Slot 0 taken by another position, shallower: a new store lands there, and the older
    // copy in slot 1 stays behind it.
    emplacement(0) = Entree{0x0F0F, 0x1, 4, 8, BORNE_EXACTE, Coup{}, BLANC};
    ranger(4, 6, BORNE_EXACTE);
    EXPECT_EQ(emplacement(0).note, 4);
    EXPECT_EQ(emplacement(1).note, 3);
    EXPECT_EQ(chercher_entree(p, BLANC), &emplacement(0));
}

TEST_F(Table, EmplacementRepeteEstVisiteDeuxFois)
{
    // cle16 = 0 makes b equal to s0: slot s0 comes first and second in the sequence.
    cles(0, 0x2000);
    ASSERT_EQ(emplacement_sonde(p.cle16, p.cle32, 0), emplacement_sonde(p.cle16, p.cle32, 1));
    ranger(1, 5, BORNE_SUP);
    ranger(2, 5, BORNE_SUP);   // replaces the same slot (same horizon, not exact)
    EXPECT_EQ(emplacement(0).note, 2);
    EXPECT_EQ(emplacement(2).borne, 0);
    ranger(3, 5, BORNE_EXACTE);
    ranger(4, 5, BORNE_EXACTE);  // the exact entry is passed over, twice, then slot b+1
    EXPECT_EQ(emplacement(0).note, 3);
    EXPECT_EQ(emplacement(2).note, 4);
}

TEST_F(Table, ToutRefuseNeChangeRien)
{
    cles(0x0707, 0x31337);
    remplir_sequence(20, BORNE_EXACTE);
    std::vector<int> notes;
    for (int k = 0; k < NB_SONDES; ++k)
        notes.push_back(emplacement(k).note);
    ranger(99, 20, BORNE_EXACTE);
    ranger(99, 19, BORNE_INF);
    for (int k = 0; k < NB_SONDES; ++k)
        EXPECT_EQ(emplacement(k).note, notes[k]);
}
