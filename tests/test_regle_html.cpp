// The rules as a web page: a well-formed document holding every heading and every sentence of
// the source, each picture drawn cell by cell as its text alternative names it, with its
// landmarks and its links back to the game and to the printable rules.
#include "pieces.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string lire(const char* chemin)
{
    std::ifstream f(chemin);
    std::ostringstream texte;
    texte << f.rdbuf();
    return texte.str();
}

std::string echapper(const std::string& texte)
{
    std::string sortie;
    for (const char c : texte)
        sortie += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '"' ? "&quot;" : std::string(1, c);
    return sortie;
}

// Every element closed in order, attributes quoted, no stray '<' or '&' in the text: the page
// reads as XML once its doctype is set aside.
std::string defaut_de_forme(const std::string& html)
{
    const std::regex balise(R"(<(/?)([a-zA-Z0-9]+)((?:\s+[a-zA-Z:-]+="[^"<]*")*)\s*(/?)>)");
    const std::regex entite(R"(&(amp|lt|gt|quot|#[0-9]+);)");
    std::vector<std::string> ouvertes;
    std::size_t i = html.find('\n', html.find("<!DOCTYPE html>")) + 1;
    while (i < html.size()) {
        const std::size_t lt = html.find('<', i);
        const std::string texte = html.substr(i, lt - i);
        for (std::size_t a = texte.find('&'); a != std::string::npos; a = texte.find('&', a + 1))
            if (!std::regex_search(texte.substr(a), entite, std::regex_constants::match_continuous))
                return "« & » nu : " + texte.substr(a, 20);
        if (lt == std::string::npos)
            break;
        std::smatch m;
        const std::string reste = html.substr(lt, 2000);
        if (!std::regex_search(reste, m, balise, std::regex_constants::match_continuous))
            return "balise illisible : " + reste.substr(0, 60);
        if (m[1] == "/") {
            if (ouvertes.empty() || ouvertes.back() != m[2])
                return "</" + m[2].str() + "> ferme " + (ouvertes.empty() ? "rien" : ouvertes.back());
            ouvertes.pop_back();
        } else if (m[4] != "/") {
            ouvertes.push_back(m[2]);
        }
        i = lt + m.length(0);
    }
    return ouvertes.empty() ? "" : "<" + ouvertes.back() + "> jamais fermée";
}

const char* nom_de_case(char c)
{
    return c == 'B' ? "blanc" : "noir";
}

// The alternative a picture of the source must carry, and its cells in the order drawn (each
// column from the top, columns from the left).
struct Image {
    std::string alternative;
    std::string cases;
};

Image attendue(const std::string& adresse)
{
    Image im;
    const auto nommer = [&](const std::string& du_haut) {
        std::string t;
        for (const char c : du_haut)
            t += std::string(t.empty() ? "" : ", ") + nom_de_case(c);
        im.cases += du_haut;
        return t;
    };
    if (adresse.rfind("piece:", 0) == 0) {
        const int q = std::stoi(adresse.substr(6));
        im.alternative = "pièce " + std::to_string(q) + " : " + nommer(motifs[q]);
        return im;
    }
    im.alternative = "Plateau, chaque colonne de haut en bas";
    for (int c = 0; c < NB_COLONNES; ++c) {
        const std::string du_bas = adresse.substr(8 + HAUTEUR * c, HAUTEUR);
        im.alternative += std::string(c ? " ; " : " : ") + "colonne " + std::to_string(c + 1) + " : " +
                          nommer(std::string(du_bas.rbegin(), du_bas.rend()));
    }
    return im;
}

}  // namespace

TEST(RegleHtml, BienFormee)
{
    const std::string html = lire(ZERODOVEZ_REGLE_HTML);
    ASSERT_FALSE(html.empty());
    EXPECT_EQ(html.rfind("<!DOCTYPE html>\n<html lang=\"fr\">", 0), 0u);
    EXPECT_NE(html.find("<meta charset=\"utf-8\"/>"), std::string::npos);
    EXPECT_EQ(defaut_de_forme(html), "");
}

// Headings at their level and in order; every line of text of the source, pictures aside.
TEST(RegleHtml, ChaqueSection)
{
    const std::string html = lire(ZERODOVEZ_REGLE_HTML);
    std::istringstream source(lire(ZERODOVEZ_REGLE_SOURCE));
    const std::regex image(R"(!\[[^\]]*\]\([^)]*\))");
    std::size_t apres = 0;
    int titres = 0;
    for (std::string l; std::getline(source, l);) {
        if (l.rfind("#", 0) == 0) {
            const int niveau = l[1] == '#' ? 2 : 1;
            const std::string h = "<h" + std::to_string(niveau) + ">" + echapper(l.substr(niveau + 1)) + "</h" +
                                  std::to_string(niveau) + ">";
            const std::size_t ici = html.find(h);
            ASSERT_NE(ici, std::string::npos) << h;
            EXPECT_GT(ici, apres) << h;
            apres = ici;
            ++titres;
            continue;
        }
        if (l.rfind("|---", 0) == 0)
            continue;
        if (l.size() > 2 && l.compare(1, 2, ". ") == 0)
            l = l.substr(3);
        std::istringstream morceaux(std::regex_replace(l, image, "|"));
        for (std::string m; std::getline(morceaux, m, '|');) {
            m.erase(0, m.find_first_not_of(' '));
            m.erase(m.find_last_not_of(' ') + 1);
            if (!m.empty()) {
                EXPECT_NE(html.find(echapper(m)), std::string::npos) << m;
            }
        }
    }
    EXPECT_GE(titres, 2);
}

// Each picture of the source is an image for assistive technology, named cell by cell, drawn
// with the cells it names.
TEST(RegleHtml, ImagesDecrites)
{
    const std::string html = lire(ZERODOVEZ_REGLE_HTML);
    const std::string source = lire(ZERODOVEZ_REGLE_SOURCE);
    const std::regex image(R"(!\[[^\]]*\]\(((piece|plateau):[^)]*)\))");
    const std::regex rond(R"re(<circle class="(blanc|noir)")re");
    int vues = 0;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), image); it != std::sregex_iterator(); ++it) {
        const Image im = attendue((*it)[1]);
        const std::string debut = "<svg role=\"img\" aria-label=\"" + im.alternative + "\"";
        const std::size_t ici = html.find(debut);
        ASSERT_NE(ici, std::string::npos) << im.alternative;
        const std::string dessin = html.substr(ici, html.find("</svg>", ici) - ici);
        EXPECT_NE(dessin.find("<title>" + im.alternative + "</title>"), std::string::npos);
        std::string dessinees;
        for (auto r = std::sregex_iterator(dessin.begin(), dessin.end(), rond); r != std::sregex_iterator(); ++r)
            dessinees += (*r)[1] == "blanc" ? 'B' : 'N';
        EXPECT_EQ(dessinees, im.cases) << im.alternative;
        ++vues;
    }
    EXPECT_EQ(vues, NB_PIECES + 1);
}

// A page of the site, found by its landmarks: a banner whose links lead back to the game and
// download the printable rules (the address the document's name, encoded), then the rules.
TEST(RegleHtml, ReperesEtLiens)
{
    const std::string html = lire(ZERODOVEZ_REGLE_HTML);
    const std::size_t entete = html.find("<header>\n<nav aria-label=\"");
    const std::size_t principal = html.find("<main>");
    ASSERT_NE(entete, std::string::npos);
    ASSERT_NE(principal, std::string::npos);
    EXPECT_LT(entete, principal);
    EXPECT_LT(principal, html.find("<h1>"));
    const std::string banniere = html.substr(entete, principal - entete);
    // Its id is what the site's script takes the player back to the game's own tab by.
    EXPECT_NE(banniere.find("<a href=\"./\" id=\"revenir-au-jeu\">Revenir au jeu</a>"), std::string::npos);
    const std::smatch m = [&] {
        std::smatch r;
        std::regex_search(banniere, r, std::regex(R"re(<a href="([^"]+)" download="([^"]+)">)re"));
        return r;
    }();
    ASSERT_FALSE(m.empty()) << banniere;
    EXPECT_EQ(m[2].str(), ZERODOVEZ_REGLE_NOM);
    std::string decode;
    const std::string href = m[1].str();
    for (std::size_t i = 0; i < href.size(); ++i) {
        if (href[i] == '%') {
            decode += static_cast<char>(std::stoi(href.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decode += href[i];
        }
    }
    EXPECT_EQ(decode, ZERODOVEZ_REGLE_NOM);
    EXPECT_EQ(href.find(' '), std::string::npos) << href;
}
