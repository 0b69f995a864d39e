/*
 * Runs a game's turns on a TPirlette, for a person's moves and the machine's alike. The refusal
 * checks report why a gift or placement cannot be made and change nothing. A machine turn goes
 * through its functions in order: possible, search, apply, conclude. The functions that finish a
 * turn return the next state without storing it, and entrer_etat is what writes p.etat. The board,
 * the pool of available pieces and the piece in hand are shared by all these steps.
 */
#include "partie.h"

#include "cles.h"
#include "langue.h"
#include "reflexion.h"
#include "table.h"
#include "chaines.h"

TPirlette* creer_pirlette()
{
    TPirlette* p = new TPirlette{};
    init_masques();
    init_cles(*p);
    vider_table(*p);
    reinitialiser(*p);
    return p;
}

// Leaves out init_cles and vider_table, so this object is not prepared for a search as
// creer_pirlette's is.
TPirlette* creer_pirlette_arbitre()
{
    TPirlette* p = new TPirlette{};
    init_masques();
    reinitialiser(*p);
    return p;
}

void detruire_pirlette(TPirlette* p)
{
    // The test must come first, since the next call dereferences p.
    if (p == nullptr)
        return;
    liberer_table(*p);
    delete p;
}

void entrer_etat(TPirlette& p, int e)
{
    p.etat = e;
    // Giving starts with a valid default selection, which tour_machine_possible and the search
    // then read from piece_choisie.
    if (e == ETAT_DONNER)
        p.piece_choisie = premiere_piece_disponible(p);
}

namespace {

// The board's result, which game/ keeps in French (it knows no language), in the language chosen.
const char* resultat_du_plateau(const char* resultat)
{
    // A null result becomes "" because a string_view cannot be built from null. A text matching
    // none of the three is shown untranslated.
    const std::string_view r = resultat ? resultat : "";
    return r == "Les noirs gagnent"    ? _("Les noirs gagnent")
           : r == "Les blancs gagnent" ? _("Les blancs gagnent")
           : r == "Egalité"            ? _("Egalité")
                                       : resultat ? resultat : "";
}

}  // namespace

std::string phrase_etat(const TPirlette& p, bool fleches)
{
    switch (p.etat) {
    case ETAT_DONNER:
        return _("Veuillez sélectionner la pièce à donner à l'adversaire");
    case ETAT_PLACER:
        // TRADUCTEURS: the window's arrows, above and below the board, place the piece.
        return fleches ? _("Veuillez placer la pièce sélectionnée en cliquant les flèches du tableau du dessous")
                       : _("Veuillez placer la pièce sélectionnée : en haut d'une colonne telle quelle, en bas retournée");
    case ETAT_REFLEXION:
        return _("Réflexion en cours, veuillez patienter ...");
    case ETAT_FIN:
        // TRADUCTEURS: %1 is the result: "Les blancs gagnent", "Les noirs gagnent" or "Egalité".
        return remplir(_("Fin de la partie : %1"), {resultat_du_plateau(p.resultat)});
    default:
        return _("Bienvenue dans le jeu \"Zerodovez\"");
    }
}

namespace {

// Reads the board itself, not the pool: a filled column's piece is identified from its cells, and
// empty columns are skipped.
bool sur_le_plateau(const TPirlette& p, int piece)
{
    for (int c = 0; c < NB_COLONNES; ++c)
        if (p.plateau[debut_colonne[c]] != CASE_VIDE && numero_piece(p.plateau + debut_colonne[c]) == piece)
            return true;
    return false;
}

}  // namespace

int refus_don(const TPirlette& p, int piece)
{
    if (p.etat != ETAT_DONNER)
        return REFUS_ETAT;
    // The range tests come first so that disponible is never indexed out of bounds.
    if (piece < 0 || piece >= NB_PIECES || !p.disponible[piece])
        return REFUS_PIECE;
    return REFUS_AUCUN;
}

int refus_placement(const TPirlette& p, int colonne)
{
    // The first failing test decides the code: with no valid piece in hand, even column 12 gives
    // REFUS_PIECE, not REFUS_COLONNE.
    if (p.etat != ETAT_PLACER)
        return REFUS_ETAT;
    if (p.piece_a_placer < 0 || p.piece_a_placer >= NB_PIECES || sur_le_plateau(p, p.piece_a_placer))
        return REFUS_PIECE;
    if (colonne < 0 || colonne >= NB_COLONNES)
        return REFUS_COLONNE;
    if (p.plateau[debut_colonne[colonne]] != CASE_VIDE)
        return REFUS_COLONNE_PLEINE;
    return REFUS_AUCUN;
}

bool tour_machine_possible(const TPirlette& p)
{
    if (p.etat != ETAT_DONNER && p.etat != ETAT_ACCUEIL)
        return false;  // a turn already under way, a piece to place, or the game over
    // -1 means the machine opens the game, so the whole pool must be intact: one piece gone is
    // enough to refuse.
    if (p.piece_choisie == -1) {
        for (const std::int32_t d : p.disponible)
            if (!d)
                return false;
        return true;
    }
    if (p.piece_choisie < 0 || p.piece_choisie >= NB_PIECES || !p.disponible[p.piece_choisie])
        return false;
    for (const std::int32_t debut : debut_colonne)
        if (p.plateau[debut] == CASE_VIDE)
            return true;
    return false;
}

Coup chercher_coup_machine(TPirlette& p, const Machine& machine, int premier_don, std::FILE* trace)
{
    return coup_du_niveau(p, machine, p.piece_choisie, p.camp_machine, premier_don, trace);
}

void appliquer_coup_machine(TPirlette& p, const Coup& m)
{
    p.coups_joues += 1;
    // An opening gift has colonne -1: it counts as a move but leaves the board alone.
    if (m.colonne >= 0)
        jouer_coup(p, m);
}

// Call after appliquer_coup_machine, as the end is judged on the board it leaves.
int conclure_tour_machine(TPirlette& p, const Coup& m)
{
    p.piece_a_placer = m.donnee;
    int etat = p.etat;
    if (m.donnee >= 0)
        etat = ETAT_PLACER;
    // Tested last so that a finished game overrides ETAT_PLACER, even when the move names a gift.
    if (partie_finie(p))
        etat = ETAT_FIN;
    return etat;
}

std::string ligne_de_la_machine(const TPirlette& p)
{
    std::string texte = texte_reflexion(p, 0);
    texte.pop_back();  // its newline
    return texte;
}

// Returns the next state, or -1 when nothing was placed. The column is used as an index unchecked,
// so it must already be within 0 to NB_COLONNES - 1.
int placer_piece_humain(TPirlette& p, int colonne)
{
    if (p.piece_a_placer < 0 || p.piece_a_placer >= NB_PIECES || sur_le_plateau(p, p.piece_a_placer))
        return -1;
    p.disponible[p.piece_a_placer] = 0;
    if (p.plateau[debut_colonne[colonne]] != CASE_VIDE)
        return -1;
    placer_piece(p.plateau, p.piece_a_placer, p.retournee, colonne);
    p.coups_joues += 1;
    return partie_finie(p) ? ETAT_FIN : ETAT_DONNER;
}
