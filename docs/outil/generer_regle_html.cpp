// Makes the rules as a web page: the Markdown source laid out as HTML, its piece and board
// pictures drawn as inline SVG, each with a text alternative naming every cell, so that the page
// reads as well to a screen reader as to the eye.
//   generer_regle_html SOURCE.md DESTINATION.html [--document NOM] [--script NOM] [--icone NOM]
// --document: the printable rules, offered as a download; --script: a module of the site the
// page loads (the look the player chose in the game); --icone: the site's icon.
#include "pieces.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int CASE = 22;  // a stone's box, in pixels

std::string echapper(const std::string& texte)
{
    std::string sortie;
    for (const char c : texte) {
        if (c == '&')
            sortie += "&amp;";
        else if (c == '<')
            sortie += "&lt;";
        else if (c == '>')
            sortie += "&gt;";
        else if (c == '"')
            sortie += "&quot;";
        else
            sortie += c;
    }
    return sortie;
}

const char* nom_de_case(char c)
{
    return c == 'B' ? "blanc" : c == 'N' ? "noir" : "vide";
}

// Columns of cells, each given top cell first, drawn side by side with their text alternative.
std::string svg(const std::vector<std::string>& colonnes, const std::string& alternative)
{
    std::ostringstream s;
    const int largeur = static_cast<int>(colonnes.size()) * CASE;
    s << "<svg role=\"img\" aria-label=\"" << echapper(alternative) << "\" width=\"" << largeur << "\" height=\""
      << HAUTEUR * CASE << "\" viewBox=\"0 0 " << largeur << ' ' << HAUTEUR * CASE
      << "\" xmlns=\"http://www.w3.org/2000/svg\"><title>" << echapper(alternative) << "</title>";
    for (std::size_t c = 0; c < colonnes.size(); ++c)
        for (int r = 0; r < HAUTEUR; ++r) {
            const char x = colonnes[c][r];
            s << "<circle class=\"" << nom_de_case(x) << "\" cx=\"" << c * CASE + CASE / 2 << "\" cy=\""
              << r * CASE + CASE / 2 << "\" r=\"" << CASE / 2 - 2 << "\"/>";
        }
    s << "</svg>";
    return s.str();
}

std::string cases_nommees(const std::string& du_haut)
{
    std::string texte;
    for (const char c : du_haut)
        texte += std::string(texte.empty() ? "" : ", ") + nom_de_case(c);
    return texte;
}

// "piece:N", as the pool shows it (its first cell at the top); "plateau:CASES", 40 cells column
// by column, bottom cell first, named column by column from the top as the game's text twin does.
std::string image(const std::string& adresse)
{
    if (adresse.rfind("piece:", 0) == 0) {
        const int piece = std::stoi(adresse.substr(6));
        const std::string cases = motifs[piece];
        return svg({cases}, "pièce " + std::to_string(piece) + " : " + cases_nommees(cases));
    }
    if (adresse.rfind("plateau:", 0) == 0 && adresse.size() == 8 + NB_CASES) {
        std::vector<std::string> colonnes;
        std::string alternative = "Plateau, chaque colonne de haut en bas";
        for (int c = 0; c < NB_COLONNES; ++c) {
            const std::string du_bas = adresse.substr(8 + debut_colonne[c], HAUTEUR);
            colonnes.emplace_back(du_bas.rbegin(), du_bas.rend());
            alternative += std::string(c ? " ; " : " : ") + "colonne " + std::to_string(c + 1) + " : " +
                           cases_nommees(colonnes.back());
        }
        return svg(colonnes, alternative);
    }
    throw std::runtime_error("image inconnue : " + adresse);
}

// The text of a line: pictures drawn, the rest escaped.
std::string en_ligne(const std::string& texte)
{
    std::string sortie;
    std::size_t i = 0;
    while (true) {
        const std::size_t debut = texte.find("![", i);
        const std::size_t milieu = debut == std::string::npos ? debut : texte.find("](", debut);
        const std::size_t fin = milieu == std::string::npos ? milieu : texte.find(')', milieu);
        if (fin == std::string::npos)
            break;
        sortie += echapper(texte.substr(i, debut - i)) + image(texte.substr(milieu + 2, fin - milieu - 2));
        i = fin + 1;
    }
    return sortie + echapper(texte.substr(i));
}

std::vector<std::string> cellules(const std::string& ligne)
{
    std::vector<std::string> l;
    std::size_t i = ligne.find('|') + 1;
    for (std::size_t j; (j = ligne.find('|', i)) != std::string::npos; i = j + 1) {
        std::string c = ligne.substr(i, j - i);
        c.erase(0, c.find_first_not_of(' '));
        c.erase(c.find_last_not_of(' ') + 1);
        l.push_back(c);
    }
    return l;
}

// A table of the source: its first row heads the columns, its second only marks that; a row
// that begins with words (not a picture) is headed by them.
void tableau(const std::vector<std::string>& lignes, std::ostream& html)
{
    html << "<table>\n<thead><tr>";
    for (const std::string& c : cellules(lignes[0]))
        html << "<th scope=\"col\">" << en_ligne(c) << "</th>";
    html << "</tr></thead>\n<tbody>\n";
    for (std::size_t k = 2; k < lignes.size(); ++k) {
        const std::vector<std::string> l = cellules(lignes[k]);
        html << "<tr>";
        for (std::size_t i = 0; i < l.size(); ++i) {
            const bool entete = i == 0 && l[i].rfind("![", 0) != 0;
            html << (entete ? "<th scope=\"row\">" : "<td>") << en_ligne(l[i]) << (entete ? "</th>" : "</td>");
        }
        html << "</tr>\n";
    }
    html << "</tbody>\n</table>\n";
}

// Light or dark as the system asks, unless the page is told a look (data-teinte, set by the
// site's script from the player's choice); each colour given for both looks at once.
constexpr const char* STYLE =
    ":root{color-scheme:light dark}:root[data-teinte=clair]{color-scheme:light}"
    ":root[data-teinte=sombre]{color-scheme:dark}"
    "body{font-family:'Liberation Sans',Arial,sans-serif;max-width:46em;margin:0 auto;padding:1em;"
    "line-height:1.5;color:light-dark(#1a1a1a,#eee);background:light-dark(#fff,#161616)}"
    "a{color:light-dark(#0645ad,#8ab4ff)}"
    "nav{display:flex;flex-wrap:wrap;gap:.5em 1.5em}nav a{display:inline-block;padding:.6em 0}"
    "table{border-collapse:collapse;margin:1em 0}"
    "th,td{border:1px solid light-dark(#888,#aaa);padding:.2em .4em;text-align:center}"
    "svg{display:inline-block;vertical-align:middle}"
    // A phone of 320 pixels reads every table whole, without scrolling sideways.
    "@media (max-width:30em){body{padding:.5em}th,td{padding:.2em 1px}}"
    "circle{stroke:light-dark(#555,#bbb);stroke-width:1.5}circle.blanc{fill:#fff}"
    "circle.noir{fill:light-dark(#111,#000)}circle.vide{fill:none}";

// A path of the site (its folders joined by "/") as a relative address.
std::string adresse(const std::string& nom)
{
    std::string sortie;
    for (const unsigned char c : nom) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '/') {
            sortie += static_cast<char>(c);
        } else {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", c);
            sortie += code;
        }
    }
    return sortie;
}

struct Options {
    std::string document;  // the printable rules' file name, or empty
    std::string script;    // the site's module to load, or empty
    std::string icone;     // the site's icon, or empty
};

// The page's banner: the way back to the game (which the site's script turns into closing this
// tab when the game opened it) and the printable rules.
void entete(const Options& options, std::ostream& html)
{
    html << "<header>\n<nav aria-label=\"Liens\">\n<a href=\"./\" id=\"revenir-au-jeu\">Revenir au jeu</a>\n";
    if (!options.document.empty())
        html << "<a href=\"" << adresse(options.document) << "\" download=\"" << echapper(options.document)
             << "\">Télécharger la règle (PDF)</a>\n";
    html << "</nav>\n</header>\n";
}

// Blocks of the source: headings, paragraphs (lines joined), numbered lists, tables.
void page(const std::vector<std::string>& source, const Options& options, std::ostream& html)
{
    html << "<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n<meta charset=\"utf-8\"/>\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n"
            "<title>Zerodovez - Règle du jeu</title>\n<style>"
         << STYLE << "</style>\n";
    if (!options.icone.empty())
        html << "<link rel=\"icon\" href=\"" << adresse(options.icone) << "\"/>\n";
    if (!options.script.empty())
        html << "<script type=\"module\" src=\"" << adresse(options.script) << "\"></script>\n";
    html << "</head>\n<body>\n";
    entete(options, html);
    html << "<main>\n";
    std::size_t i = 0;
    while (i < source.size()) {
        const std::string& l = source[i];
        if (l.empty()) {
            ++i;
        } else if (l.rfind("## ", 0) == 0 || l.rfind("# ", 0) == 0) {
            const int niveau = l[1] == '#' ? 2 : 1;
            html << "<h" << niveau << '>' << en_ligne(l.substr(niveau + 1)) << "</h" << niveau << ">\n";
            ++i;
        } else if (l[0] == '|') {
            std::vector<std::string> lignes;
            for (; i < source.size() && !source[i].empty() && source[i][0] == '|'; ++i)
                lignes.push_back(source[i]);
            tableau(lignes, html);
        } else if (l.size() > 2 && l[0] >= '1' && l[0] <= '9' && l.compare(1, 2, ". ") == 0) {
            html << "<ol>\n";
            for (; i < source.size() && source[i].size() > 2 && source[i].compare(1, 2, ". ") == 0; ++i)
                html << "<li>" << en_ligne(source[i].substr(3)) << "</li>\n";
            html << "</ol>\n";
        } else {
            std::string paragraphe;
            for (; i < source.size() && !source[i].empty() && source[i][0] != '#' && source[i][0] != '|'; ++i)
                paragraphe += (paragraphe.empty() ? "" : " ") + source[i];
            html << "<p>" << en_ligne(paragraphe) << "</p>\n";
        }
    }
    html << "</main>\n</body>\n</html>\n";
}

}  // namespace

int main(int argc, char* argv[])
{
    Options options;
    const auto usage = [] {
        std::fprintf(stderr, "usage : generer_regle_html SOURCE.md DESTINATION.html [--document NOM] [--script NOM] [--icone NOM]\n");
        return 2;
    };
    if (argc < 3 || argc % 2 == 0)
        return usage();
    for (int i = 3; i < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--document")
            options.document = argv[i + 1];
        else if (option == "--script")
            options.script = argv[i + 1];
        else if (option == "--icone")
            options.icone = argv[i + 1];
        else
            return usage();
    }
    std::ifstream source(argv[1]);
    if (!source) {
        std::fprintf(stderr, "impossible de lire %s\n", argv[1]);
        return 1;
    }
    std::vector<std::string> lignes;
    for (std::string l; std::getline(source, l);)
        lignes.push_back(l);
    std::ostringstream html;
    try {
        page(lignes, options, html);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::ofstream sortie(argv[2]);
    sortie << html.str();
    if (!sortie.flush()) {
        std::fprintf(stderr, "impossible d'écrire %s\n", argv[2]);
        return 1;
    }
    return 0;
}
