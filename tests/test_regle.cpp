// The examples of the rules document are positions the game can reach, and say what the game
// model says of them.
#include "chaines.h"
#include "pieces.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

std::string regle()
{
    std::ifstream f(ZERODOVEZ_REGLE_SOURCE);
    std::ostringstream texte;
    texte << f.rdbuf();
    return texte.str();
}

}  // namespace

// Every piece pictured is the piece of its number, with its own pattern as its name.
TEST(RegleDuJeu, PiecesDessinees)
{
    const std::string texte = regle();
    const std::regex image(R"(!\[([BN]{4})\]\(piece:(\d+)\))");
    int vues = 0;
    for (auto it = std::sregex_iterator(texte.begin(), texte.end(), image); it != std::sregex_iterator(); ++it) {
        const int piece = std::stoi((*it)[2]);
        ASSERT_LT(piece, NB_PIECES);
        EXPECT_EQ((*it)[1].str(), motifs[piece]);
        ++vues;
    }
    EXPECT_EQ(vues, NB_PIECES);
}

// Each board is a full board of the ten pieces, each once, twenty cells of each colour; its
// stated result is the one its largest chains give.
TEST(RegleDuJeu, PlateauxPossibles)
{
    const std::string texte = regle();
    const std::regex plateau(R"(plateau:([BN.]*)\))");
    const std::regex resultat(R"(Les (blancs|noirs) gagnent, (\d+) contre (\d+))");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(texte, m, plateau));
    const std::string cases = m[1];
    ASSERT_EQ(cases.size(), static_cast<std::size_t>(NB_CASES));
    int vues[NB_PIECES] = {};
    for (int c = 0; c < NB_COLONNES; ++c) {
        const int piece = numero_piece(cases.data() + debut_colonne[c]);
        ASSERT_GE(piece, 0) << "colonne " << c + 1;
        EXPECT_EQ(++vues[piece], 1) << "pièce " << piece;
    }
    EXPECT_EQ(std::count(cases.begin(), cases.end(), 'B'), 20);
    EXPECT_EQ(std::count(cases.begin(), cases.end(), 'N'), 20);

    ASSERT_TRUE(std::regex_search(texte, m, resultat));
    init_masques();
    const int blancs = plus_grande_chaine(cases.data(), 'B').taille;
    const int noirs = plus_grande_chaine(cases.data(), 'N').taille;
    const bool blancs_gagnent = m[1] == "blancs";
    EXPECT_EQ(blancs_gagnent ? blancs : noirs, std::stoi(m[2]));
    EXPECT_EQ(blancs_gagnent ? noirs : blancs, std::stoi(m[3]));
    EXPECT_GT(std::stoi(m[2]), std::stoi(m[3]));
}
