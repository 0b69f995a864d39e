#include "outils.h"

#include <gtest/gtest.h>

namespace {

Masque cellules(std::initializer_list<int> liste)
{
    Masque m = 0;
    for (const int i : liste)
        m |= Masque{1} << i;
    return m;
}

std::string plateau_avec(std::initializer_list<int> blancs)
{
    std::string cases(NB_CASES, CASE_VIDE);
    for (const int i : blancs)
        cases[i] = 'B';
    return cases;
}

}  // namespace

TEST(Chaines, CasLimites)
{
    init_masques();
    const struct {
        std::string plateau;
        int taille;
        Masque masque;
    } cas[] = {
        {std::string(NB_CASES, '.'), 0, 0},
        {std::string(NB_CASES, 'B'), 40, (Masque{1} << 40) - 1},
        {plateau_avec({3, 4}), 1, cellules({3})},  // a column's top does not touch the next bottom
        {plateau_avec({2, 6}), 2, cellules({2, 6})},
        // Two chains of 3, in columns 0 and 5: the one met first wins.
        {plateau_avec({0, 1, 2, 20, 21, 22}), 3, cellules({0, 1, 2})},
        {plateau_avec({20, 24, 28, 1, 5, 9}), 3, cellules({1, 5, 9})},
        {plateau_avec({39}), 1, cellules({39})},
    };
    for (const auto& c : cas) {
        const Chaine ch = plus_grande_chaine(c.plateau.data(), 'B');
        EXPECT_EQ(ch.taille, c.taille) << c.plateau;
        EXPECT_EQ(ch.masque, c.masque) << c.plateau;
    }
}

TEST(Chaines, CompterBitsTraverseLesDeuxMots)
{
    EXPECT_EQ(compter_bits(cellules({31, 32})), 2);
    EXPECT_EQ(compter_bits(0), 0);
    EXPECT_EQ(compter_bits(~Masque{0}), 64);
    EXPECT_EQ(compter_bits(cellules({0, 39})), 2);
}

TEST(Chaines, MasquesDesCellules)
{
    init_masques();
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(masques[i], Masque{1} << i);
}

// The fast measure (word-wide fills) against a literal scan with a recursive fill, on boards
// of every filling, including "B"/"N" boards that are no game position and stray characters.
TEST(Chaines, CommeLeParcoursLitteral)
{
    init_masques();
    std::mt19937 hasard(1234);
    for (int essai = 0; essai < 3000; ++essai) {
        std::string cases = plateau_au_hasard(hasard, essai % 11);
        if (essai % 3 == 0)
            for (char& c : cases)
                c = "BN.x"[hasard() % 4];
        for (const char couleur : {'B', 'N'}) {
            const Chaine attendue = plus_grande_chaine_lente(cases.data(), couleur);
            const Chaine ch = plus_grande_chaine(cases.data(), couleur);
            ASSERT_EQ(ch.taille, attendue.taille) << cases;
            ASSERT_EQ(ch.masque, attendue.masque) << cases;
        }
        const Chaine blancs = plus_grande_chaine(cases.data(), 'B');
        const Chaine noirs = plus_grande_chaine(cases.data(), 'N');
        EXPECT_EQ(blancs.masque & noirs.masque, 0u);
        if (cases.find('x') == std::string::npos) {
            const Couleurs c = masques_couleurs(cases.data());
            EXPECT_EQ(c.blancs, masque_couleur(cases.data(), 'B')) << cases;
            EXPECT_EQ(c.noirs, masque_couleur(cases.data(), 'N')) << cases;
        }
    }
}

TEST(Chaines, EtendreChaineNeTraversePasLeMasque)
{
    init_masques();
    const std::string cases = plateau_avec({0, 1, 2, 3, 6, 10});
    Masque m = 0;
    etendre_chaine(cases.data(), 0, 'B', m);
    EXPECT_EQ(m, cellules({0, 1, 2, 3, 6, 10}));
    // Cell 1 already taken: the walk from 0 stops there.
    m = cellules({1});
    etendre_chaine(cases.data(), 0, 'B', m);
    EXPECT_EQ(m, cellules({0, 1}));
    // A start cell already in the mask adds nothing.
    m = cellules({2});
    etendre_chaine(cases.data(), 2, 'B', m);
    EXPECT_EQ(m, cellules({2}));
}
