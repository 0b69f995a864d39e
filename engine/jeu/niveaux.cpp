#include "niveaux.h"

#include "hachage.h"
#include "reflexion.h"
#include "livre.h"

#include <cctype>
#include <cstdint>

const char* const NOMS_NIVEAUX[NB_NIVEAUX] = {"Facile", "Moyen", "Bon", "Fort", "Parfait"};
const char* const MOTS_NIVEAUX[NB_NIVEAUX] = {"facile", "moyen", "bon", "fort", "parfait"};

int niveau_du_mot(std::string_view mot)
{
    for (int n = 0; n < NB_NIVEAUX; ++n) {
        const std::string_view nom = MOTS_NIVEAUX[n];
        bool egal = nom.size() == mot.size();
        for (std::size_t i = 0; egal && i < mot.size(); ++i)
            egal = std::tolower(static_cast<unsigned char>(mot[i])) == nom[i];
        if (egal)
            return n;
    }
    return -1;
}

namespace {

// The levels below "fort": the search at a shallower depth, and how often (per thousand) a
// move drawn among all the legal ones replaces its choice. Set by games between the levels.
struct Faiblesse {
    int profondeur;
    int pour_mille_au_hasard;
};
constexpr Faiblesse faiblesses[NIVEAU_FORT] = {{1, 150}, {2, 0}, {3, 0}};

// A number drawn from the position itself, so that a level replays the same game move for move.
std::uint64_t tirage(const TPirlette& p, int piece, int niveau)
{
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const char c : p.plateau)
        h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    h ^= static_cast<std::uint64_t>(piece * NB_NIVEAUX + niveau + 1) << 48;
    return hacher(h + 0x9e3779b97f4a7c15ULL);  // spreads the board's few states
}

// The line of ply 1 becomes `m` alone.
void ligne_d_un_coup(TPirlette& p, const Coup& m, int profondeur)
{
    p.variante[1][1] = m;
    p.variante[1][2].piece = -1;
    p.prof_atteinte = profondeur;
}

int colonnes_vides(const TPirlette& p)
{
    int n = 0;
    for (const std::int32_t debut : debut_colonne)
        n += p.plateau[debut] == CASE_VIDE;
    return n;
}

// The first gift: a piece of best exact value at "parfait", drawn at every other level.
void premier_don_du_niveau(TPirlette& p, const Machine& machine)
{
    if (machine.niveau != NIVEAU_PARFAIT) {
        reflechir(p, -1, machine.profondeur, BLANC, nullptr);
        return;
    }
    p.variante[1][1].colonne = -1;
    p.variante[1][1].donnee = don_parfait(*machine.solveur, p.plateau, machine.progres, machine.contexte_progres).coup.donnee;
}

// The search at the level's depth; now and then a move of the root list drawn at random.
void coup_affaibli(TPirlette& p, int niveau, int piece, int camp, std::FILE* trace)
{
    const Faiblesse f = faiblesses[niveau];
    reflechir(p, piece, f.profondeur, camp, trace);
    const std::uint64_t t = tirage(p, piece, niveau);
    if (static_cast<int>(t % 1000) < f.pour_mille_au_hasard)
        ligne_d_un_coup(p, p.coups[1][(t >> 10) % p.nb_coups_racine], f.profondeur);
}

}  // namespace

Coup coup_du_niveau(TPirlette& p, const Machine& machine, int piece, int camp, int premier_don, std::FILE* trace)
{
    if (piece == -1 && premier_don >= 0) {
        p.variante[1][1].colonne = -1;
        p.variante[1][1].donnee = premier_don;
    } else if (piece == -1) {
        premier_don_du_niveau(p, machine);
    } else if (machine.niveau == NIVEAU_PARFAIT) {
        const Solution s = coup_parfait(*machine.solveur, p.plateau, piece, machine.progres, machine.contexte_progres);
        ligne_d_un_coup(p, s.coup, colonnes_vides(p));
    } else if (machine.niveau < NIVEAU_FORT) {
        coup_affaibli(p, machine.niveau, piece, camp, trace);
    } else {
        reflechir(p, piece, machine.profondeur, camp, trace);
    }
    return p.variante[1][1];
}
