#include "commandes.h"

#include "engine/partie.h"
#include "game/chaines.h"

#include <algorithm>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

static_assert(PROFONDEUR_MACHINE == 4 && PROFONDEUR_MAX == 10, "the help below states both");
constexpr const char* AIDE =
    "Commandes :\n"
    "  nouvelle humain       nouvelle partie, vous commencez (blancs)\n"
    "  nouvelle machine [P]  nouvelle partie, la machine commence (noirs pour vous) ;\n"
    "                        P : la pièce qu'elle donne (0 à 9), tirée au sort sinon\n"
    "  donner P              donner la pièce P (0 à 9) à la machine, qui joue\n"
    "  placer C [R]          placer la pièce reçue dans la colonne C (1 à 10), R : retournée\n"
    "  plateau               afficher la réserve, le plateau et les chaînes\n"
    "  profondeur N          profondeur de réflexion de la machine (1 à 10, 4 par défaut)\n"
    "  aide                  cette liste\n"
    "  quitter               terminer\n"
    "Les nombres s'écrivent en chiffres décimaux (0 en tête permis : 03 vaut 3).\n";

// A refused command: what is wrong, in one sentence.
struct Refus {
    std::string raison;
};

bool utf8_valide(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto o = static_cast<unsigned char>(s[i]);
        const int suite = o < 0x80 ? 0 : (o >> 5) == 0x6 ? 1 : (o >> 4) == 0xE ? 2 : (o >> 3) == 0x1E ? 3 : -1;
        if (suite < 0 || i + suite >= s.size())
            return false;
        std::uint32_t point = o & (0x7F >> suite);
        for (int k = 1; k <= suite; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            point = point << 6 | (c & 0x3F);
        }
        const std::uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (point < minimum[suite] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return false;
        i += suite + 1;
    }
    return true;
}

std::vector<std::string_view> mots(std::string_view ligne)
{
    std::vector<std::string_view> l;
    std::size_t i = 0;
    while (i < ligne.size()) {
        while (i < ligne.size() && (ligne[i] == ' ' || ligne[i] == '\t' || ligne[i] == '\r'))
            ++i;
        const std::size_t debut = i;
        while (i < ligne.size() && ligne[i] != ' ' && ligne[i] != '\t' && ligne[i] != '\r')
            ++i;
        if (i > debut)
            l.push_back(ligne.substr(debut, i - debut));
    }
    return l;
}

// A number from `min` to `max`, written in decimal digits only, leading zeros allowed.
std::optional<int> nombre(std::string_view mot, int min, int max)
{
    if (mot.empty())
        return std::nullopt;
    int n = 0;
    for (const char c : mot) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = std::min(n * 10 + (c - '0'), max + 1);  // past `max` the value no longer matters
    }
    if (n < min || n > max)
        return std::nullopt;
    return n;
}

void exiger_arguments(const std::vector<std::string_view>& m, std::size_t min, std::size_t max)
{
    if (m.size() - 1 < min)
        throw Refus{"il manque un argument à « " + std::string(m[0]) + " » (voir « aide »)"};
    if (m.size() - 1 > max)
        throw Refus{"trop d'arguments pour « " + std::string(m[0]) + " » (voir « aide »)"};
}

void exiger_etat(const TPirlette& p, int etat, const char* quand)
{
    if (p.etat != etat)
        throw Refus{std::string("commande possible seulement ") + quand + " ; " + phrase_etat(p)};
}

int piece_argument(std::string_view mot)
{
    const auto piece = nombre(mot, 0, NB_PIECES - 1);
    if (!piece)
        throw Refus{"pièce invalide « " + std::string(mot) + " » : un numéro de 0 à 9"};
    return *piece;
}

// The machine's turn, as the give button runs it.
void tour_machine(Console& c, int premier_don, std::ostream& sortie)
{
    TPirlette& p = *c.p;
    entrer_etat(p, ETAT_REFLEXION);
    const Coup m = chercher_coup_machine(p, c.profondeur, premier_don, c.trace);
    appliquer_coup_machine(p, m);
    entrer_etat(p, conclure_tour_machine(p, m));
    if (m.colonne >= 0) {
        sortie << ligne_de_la_machine(p) << '\n';
    } else {
        sortie << "La machine donne " << motifs[m.donnee] << '\n';
    }
}

void nouvelle(Console& c, const std::vector<std::string_view>& m, std::ostream& sortie)
{
    exiger_arguments(m, 1, 2);
    TPirlette& p = *c.p;
    if (m[1] == "humain" && m.size() == 2) {
        nouvelle_partie(p, 0);
        entrer_etat(p, ETAT_DONNER);
    } else if (m[1] == "machine") {
        const int premier_don = m.size() == 3 ? piece_argument(m[2]) : -1;
        nouvelle_partie(p, 1);
        tour_machine(c, premier_don, sortie);
    } else if (m[1] == "humain") {
        throw Refus{"trop d'arguments pour « nouvelle humain »"};
    } else {
        throw Refus{"« nouvelle » attend « humain » ou « machine », pas « " + std::string(m[1]) + " »"};
    }
}

void donner(Console& c, const std::vector<std::string_view>& m, std::ostream& sortie)
{
    exiger_arguments(m, 1, 1);
    TPirlette& p = *c.p;
    exiger_etat(p, ETAT_DONNER, "quand c'est à vous de donner une pièce");
    const int piece = piece_argument(m[1]);
    if (refus_don(p, piece) == REFUS_PIECE)
        throw Refus{"la pièce " + std::to_string(piece) + " a déjà été jouée"};
    p.piece_choisie = piece;
    tour_machine(c, -1, sortie);
}

void placer(Console& c, const std::vector<std::string_view>& m)
{
    exiger_arguments(m, 1, 2);
    TPirlette& p = *c.p;
    exiger_etat(p, ETAT_PLACER, "quand c'est à vous de placer une pièce");
    const auto colonne = nombre(m[1], 1, NB_COLONNES);
    if (!colonne)
        throw Refus{"colonne invalide « " + std::string(m[1]) + " » : un numéro de 1 à 10"};
    if (m.size() == 3 && m[2] != "R" && m[2] != "r")
        throw Refus{"« " + std::string(m[2]) + " » : seul « R » (retournée) peut suivre la colonne"};
    if (refus_placement(p, *colonne - 1) == REFUS_COLONNE_PLEINE)
        throw Refus{"la colonne " + std::to_string(*colonne) + " est pleine"};
    p.retournee = m.size() == 3 ? 1 : 0;
    entrer_etat(p, placer_piece_humain(p, *colonne - 1));
}

void profondeur(Console& c, const std::vector<std::string_view>& m)
{
    exiger_arguments(m, 1, 1);
    const auto n = nombre(m[1], 1, PROFONDEUR_MAX);
    if (!n)
        throw Refus{"profondeur invalide « " + std::string(m[1]) + " » : de 1 à 10"};
    c.profondeur = *n;
}

}  // namespace

bool lire_ligne(std::istream& entree, std::string& ligne, bool& trop_longue)
{
    ligne.clear();
    trop_longue = false;
    bool lu = false;
    for (int c; (c = entree.get()) != std::char_traits<char>::eof();) {
        lu = true;
        if (c == '\n')
            return true;
        if (ligne.size() < LONGUEUR_MAX_LIGNE)
            ligne.push_back(static_cast<char>(c));
        else
            trop_longue = true;
    }
    return lu;
}

void dessiner_plateau(const TPirlette& p, std::ostream& sortie)
{
    sortie << "Réserve :";
    for (int q = 0; q < NB_PIECES; ++q)
        if (p.disponible[q])
            sortie << "  " << q << ' ' << motifs[q];
    sortie << '\n';
    if (p.etat == ETAT_PLACER)
        sortie << "À placer : " << p.piece_a_placer << ' ' << motifs[p.piece_a_placer] << '\n';
    const Chaine blancs = plus_grande_chaine(p.plateau, 'B');
    const Chaine noirs = plus_grande_chaine(p.plateau, 'N');
    sortie << "  ";
    for (int c = 1; c <= NB_COLONNES; ++c)
        sortie << (c < 10 ? "  " : " ") << c;
    sortie << '\n';
    for (int r = HAUTEUR - 1; r >= 0; --r) {
        sortie << "  ";
        for (int c = 0; c < NB_COLONNES; ++c) {
            const int i = debut_colonne[c] + r;
            const bool marquee = ((blancs.masque | noirs.masque) >> i) & 1;
            sortie << (marquee ? '[' : ' ') << p.plateau[i] << (marquee ? ']' : ' ');
        }
        sortie << '\n';
    }
    sortie << "Plus grande chaîne : blancs " << blancs.taille << ", noirs " << noirs.taille
           << " (cases entre crochets)\n";
}

bool executer_ligne(Console& c, std::string_view ligne, std::ostream& sortie, std::ostream& erreurs)
{
    try {
        if (!utf8_valide(ligne))
            throw Refus{"la ligne n'est pas du texte UTF-8"};
        const std::vector<std::string_view> m = mots(ligne);
        if (m.empty() || m[0].front() == '#')
            return true;
        if (m[0] == "nouvelle") {
            nouvelle(c, m, sortie);
        } else if (m[0] == "donner") {
            donner(c, m, sortie);
        } else if (m[0] == "placer") {
            placer(c, m);
        } else if (m[0] == "profondeur") {
            profondeur(c, m);
            return true;
        } else if (m[0] == "plateau") {
            exiger_arguments(m, 0, 0);
            dessiner_plateau(*c.p, sortie);
            return true;
        } else if (m[0] == "aide") {
            exiger_arguments(m, 0, 0);
            sortie << AIDE;
            return true;
        } else if (m[0] == "quitter") {
            exiger_arguments(m, 0, 0);
            c.fini = true;
            return true;
        } else {
            throw Refus{"commande inconnue « " + std::string(m[0]) + " » (voir « aide »)"};
        }
        sortie << phrase_etat(*c.p) << '\n';
        if (c.interactif)
            dessiner_plateau(*c.p, sortie);
        return true;
    } catch (const Refus& r) {
        erreurs << "Erreur : " << r.raison << '\n';
        return false;
    }
}
