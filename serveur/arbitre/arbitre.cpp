// The referee of games between two people, for a game server under Node: one game record
// without the search's table (a few kilobytes), on which each room's game is loaded from its
// line, checked and written back. Nothing here searches: only lines of "deux" are loaded.
//
// The caller writes a line's bytes into the buffer (arb_tampon, ARB_TAILLE bytes at most) and
// loads it (arb_charger); actions return 0 or a REFUS_* code and set the reason (arb_raison).
#include "chaines.h"
#include "jeu_phrases.h"
#include "jeu_texte.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <string_view>

namespace {

constexpr int TAILLE = 256;  // a whole game's line is under 100 bytes
char tampon[TAILLE];
Jeu* j = nullptr;
bool charge = false;  // the latest line was loaded
std::string raison;
std::string texte;  // the texts handed to the caller live until the next read

Jeu& jeu()
{
    if (j == nullptr)
        j = creer_jeu_arbitre();
    return *j;
}

int refuser(int refus, std::string pourquoi)
{
    raison = std::move(pourquoi);
    return refus;
}

int decision(int refus, bool donner, int valeur)
{
    return refuser(refus, phrase_du_refus(jeu(), refus, donner, valeur));
}

}  // namespace

extern "C" {

// The refusals by name, "AUCUN=0 ETAT=-1 ...", so that the caller names them as the engine does.
EMSCRIPTEN_KEEPALIVE const char* arb_refus()
{
    texte.clear();
    const std::pair<const char*, int> codes[] = {
        {"AUCUN", REFUS_AUCUN}, {"ETAT", REFUS_ETAT}, {"PIECE", REFUS_PIECE}, {"COLONNE", REFUS_COLONNE},
        {"COLONNE_PLEINE", REFUS_COLONNE_PLEINE}, {"CAMP", REFUS_CAMP}, {"LIGNE", REFUS_LIGNE}};
    for (const auto& [nom, code] : codes)
        texte += std::string(nom) + "=" + std::to_string(code) + " ";
    return texte.c_str();
}

EMSCRIPTEN_KEEPALIVE char* arb_tampon() { return tampon; }
EMSCRIPTEN_KEEPALIVE int arb_taille() { return TAILLE; }

// Loads the line of `longueur` bytes from the buffer: 0, or REFUS_LIGNE when it is not a game
// between two people that the rules accept.
EMSCRIPTEN_KEEPALIVE int arb_charger(int longueur)
{
    charge = false;
    if (longueur < 0)
        return refuser(REFUS_LIGNE, "partie illisible : ce n'est pas une ligne de texte");
    if (longueur > TAILLE)
        return refuser(REFUS_LIGNE, "partie illisible : ligne trop longue");
    const std::string_view ligne(tampon, static_cast<std::size_t>(longueur));
    // Only a game between people may be loaded: a machine's turn would search.
    const std::vector<std::string_view> m = mots(ligne);
    if (m.size() < 3 || m[0] != "zerodovez" || m[2] != "deux")
        return refuser(REFUS_LIGNE, "partie illisible : ce n'est pas une partie entre deux personnes");
    const std::string erreur = charger_partie(jeu(), ligne);
    if (!erreur.empty())
        return refuser(REFUS_LIGNE, "partie illisible : " + erreur);
    charge = deux_personnes(jeu());
    return charge ? refuser(REFUS_AUCUN, "") : refuser(REFUS_LIGNE, "partie illisible");
}

EMSCRIPTEN_KEEPALIVE int arb_nouvelle()
{
    nouvelle_partie_sieges(jeu(), SIEGE_DISTANT, SIEGE_DISTANT);
    charge = true;
    return refuser(REFUS_AUCUN, "");
}

EMSCRIPTEN_KEEPALIVE int arb_donner(int camp, int piece)
{
    if (!charge)
        return refuser(REFUS_LIGNE, "aucune partie chargée");
    return decision(donner_jeu(jeu(), camp, piece), true, piece);
}

EMSCRIPTEN_KEEPALIVE int arb_placer(int camp, int colonne, int retournee)
{
    if (!charge)
        return refuser(REFUS_LIGNE, "aucune partie chargée");
    return decision(placer_camp_jeu(jeu(), camp, colonne, retournee), false, colonne);
}

// A decision the caller could not read (neither a gift nor a placement, or its numbers not whole).
EMSCRIPTEN_KEEPALIVE int arb_illisible()
{
    return refuser(REFUS_ETAT, "décision illisible : une pièce à donner, ou une colonne où placer");
}

// Why the piece or the column (from 0) a decision names is none, as the player numbers them:
// the server refuses a number out of the protocol's bounds before any game is loaded, in the
// words of the console and of the referee itself.
EMSCRIPTEN_KEEPALIVE const char* arb_hors_bornes(int donner, int valeur)
{
    texte = phrase_hors_bornes(donner != 0, valeur);
    return texte.c_str();
}

EMSCRIPTEN_KEEPALIVE int arb_annuler()
{
    if (!charge)
        return refuser(REFUS_LIGNE, "aucune partie chargée");
    return annuler(jeu()) == REFUS_AUCUN ? refuser(REFUS_AUCUN, "") : refuser(REFUS_ETAT, phrase_sans_coup(false));
}

// The game loaded ended by the table: FIN_TEMPS, FIN_ABANDON or FIN_FORFAIT, `perdant` losing it.
EMSCRIPTEN_KEEPALIVE int arb_finir(int raison_fin, int perdant)
{
    if (!charge)
        return refuser(REFUS_LIGNE, "aucune partie chargée");
    const int refus = finir_partie(jeu(), raison_fin, perdant);
    if (refus == REFUS_AUCUN)
        return refuser(refus, "");
    if (refus == REFUS_CAMP)
        return refuser(refus, "aucun camp ne perd ainsi");
    if (attente(jeu()).quoi == A_FINI)
        return refuser(refus, "la partie est finie");
    return refuser(refus, raison_fin == FIN_TEMPS ? "seul le camp qui a la main perd au temps" : "fin inconnue");
}

EMSCRIPTEN_KEEPALIVE const char* arb_raison() { return raison.c_str(); }

// The game loaded, as the state of a room reads it.
EMSCRIPTEN_KEEPALIVE const char* arb_ligne()
{
    texte = texte_partie(jeu());
    return texte.c_str();
}

EMSCRIPTEN_KEEPALIVE int arb_camp() { return attente(jeu()).camp; }
// "donner", "placer" or "fin", and the piece to place (-1 unless placing).
EMSCRIPTEN_KEEPALIVE const char* arb_quoi()
{
    static const char* const mots_quoi[] = {"donner", "placer", "fin"};
    static_assert(A_DONNER == 0 && A_PLACER == 1 && A_FINI == 2);
    return mots_quoi[attente(jeu()).quoi];
}
EMSCRIPTEN_KEEPALIVE int arb_piece() { return attente(jeu()).piece; }
// How the game loaded ended by the table (FIN_PLATEAU: it did not), and the side that lost it.
EMSCRIPTEN_KEEPALIVE int arb_fin() { return jeu().issue.raison; }
EMSCRIPTEN_KEEPALIVE int arb_perdant() { return jeu().issue.perdant; }
EMSCRIPTEN_KEEPALIVE int arb_nb_cases() { return NB_CASES; }
EMSCRIPTEN_KEEPALIVE int arb_nb_decisions() { return jeu().nb_decisions; }

EMSCRIPTEN_KEEPALIVE const char* arb_cases()
{
    texte.assign(jeu().p->plateau, NB_CASES);
    return texte.c_str();
}

// How far apart the two colours' largest chains stand on the board loaded, in cells: what a list of
// games to watch sorts by, the closest first.
EMSCRIPTEN_KEEPALIVE int arb_ecart()
{
    const Couleurs c = masques_couleurs(jeu().p->plateau);
    return std::abs(plus_grande_chaine(c.blancs).taille - plus_grande_chaine(c.noirs).taille);
}

EMSCRIPTEN_KEEPALIVE const char* arb_resultat()
{
    texte = phrase_resultat(jeu());
    return texte.c_str();
}

}  // extern "C"
