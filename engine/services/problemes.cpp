/*
 * Turns a date into a position from the shipped list, sets it up as a playable game and judges the
 * answer. Text codes become boards through decoder_probleme, and coder_probleme writes them. The
 * count returned by poser_probleme must be passed on as `debut` to reponse_du_probleme, whose
 * result is looked up in the analysis and then compared by outcome. The last functions unroll the
 * solver's best play after the solution. No state is kept here between calls.
 */
#include "problemes.h"

#include "coups.h"
#include "langue.h"
#include "livre.h"

#include <cstring>

namespace {

constexpr int LONGUEUR_CODE = NB_COLONNES + 1;

// The outcome without its margin: 7 gives 1, 0 gives 0, -3 gives -1.
int classe(int valeur)
{
    return (valeur > 0) - (valeur < 0);
}

// Days from 1970-01-01 to a date of the Gregorian calendar (the proleptic one before 1582).
long jours_depuis_1970(int annee, int mois, int jour)
{
    // Years are counted from March, so that the leap day falls at the end: 1970-01-01 becomes day
    // 306 of year 1969.
    const int a = annee - (mois <= 2);
    // Division truncates towards zero, so negative years are shifted first: -1 falls in era -1, as
    // its year 399.
    const long ere = (a >= 0 ? a : a - 399) / 400;
    const int annee_de_l_ere = a - static_cast<int>(ere * 400);
    const int jour_de_l_annee = (153 * (mois + (mois > 2 ? -3 : 9)) + 2) / 5 + jour - 1;
    const int jour_de_l_ere = annee_de_l_ere * 365 + annee_de_l_ere / 4 - annee_de_l_ere / 100 + jour_de_l_annee;
    return ere * 146097 + jour_de_l_ere - 719468;
}

bool bissextile(int annee)
{
    return (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
}

}  // namespace

std::string coder_probleme(const char* plateau, int piece)
{
    std::string code;
    for (int c = 0; c < NB_COLONNES; ++c) {
        const char* cases = plateau + debut_colonne[c];
        const int q = numero_piece(cases);
        if (q < 0) {
            code += '.';
            continue;
        }
        // A piece that does not match its written pattern is upside down: piece 3 gives '3' as
        // written, 'D' reversed.
        const bool ecrite = std::memcmp(cases, motifs[q], HAUTEUR) == 0;
        code += static_cast<char>((ecrite ? '0' : 'A') + q);
    }
    code += piece < 0 ? '-' : static_cast<char>('0' + piece);
    return code;
}

// `p` is filled along the way, so after a false return its content must not be used.
bool decoder_probleme(const char* code, Probleme& p)
{
    if (std::strlen(code) != LONGUEUR_CODE)
        return false;
    bool vue[NB_PIECES] = {};
    std::memset(p.plateau, CASE_VIDE, NB_CASES);
    for (int c = 0; c < NB_COLONNES; ++c) {
        const char x = code[c];
        if (x == '.')
            continue;
        const bool ecrite = x >= '0' && x <= '9';
        const int q = ecrite ? x - '0' : x - 'A';
        // A letter is refused for a piece that cannot be reversed, and so is a piece already seen
        // on the board.
        if (q < 0 || q >= NB_PIECES || vue[q] || (!ecrite && !retournable[q]))
            return false;
        vue[q] = true;
        placer_piece(p.plateau, q, !ecrite, c);
    }
    const char x = code[NB_COLONNES];
    p.piece = x == '-' ? -1 : x - '0';
    // The range is tested before `vue` is indexed; the piece in hand may not also be on the board.
    if (p.piece != -1 && (p.piece < 0 || p.piece >= NB_PIECES || vue[p.piece]))
        return false;
    if (std::memchr(p.plateau, CASE_VIDE, NB_CASES) == nullptr)
        return false;  // nothing left to decide
    p.camp = camp_a_jouer(p.plateau, p.piece);
    return true;
}

int numero_du_jour(int annee, int mois, int jour)
{
    static constexpr int JOURS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested before it indexes JOURS. February gains a day in leap years: 29 passes
    // in 2024, not in 1900.
    if (mois < 1 || mois > 12 || jour < 1 || jour > JOURS[mois - 1] + (mois == 2 && bissextile(annee)))
        return -1;
    // The remainder is negative before 1970: 1969-12-31 gives -1, brought back to the last
    // problem.
    const long n = jours_depuis_1970(annee, mois, jour) % NB_PROBLEMES;
    return static_cast<int>(n < 0 ? n + NB_PROBLEMES : n);
}

// `numero` must lie from 0 to NB_PROBLEMES - 1, so the -1 of numero_du_jour has to be stopped by
// the caller.
Probleme probleme_numero(int numero)
{
    Probleme p{};
    decoder_probleme(LISTE_PROBLEMES[numero], p);
    return p;
}

bool un_seul_bon_coup(const Analyse& a)
{
    if (a.nb_coups < 2 || a.coups[0].valeur < 0)
        return false;
    // Relies on the moves being sorted best first, so the second speaks for the rest: 5 then 0
    // qualifies, 5 then 2 does not, since both win.
    return classe(a.coups[1].valeur) < classe(a.coups[0].valeur);
}

std::string enonce(const Probleme& p, int valeur)
{
    if (p.camp == BLANC)
        return valeur > 0 ? _("Les blancs jouent et gagnent") : _("Les blancs jouent et font nul");
    return valeur > 0 ? _("Les noirs jouent et gagnent") : _("Les noirs jouent et font nul");
}

int poser_probleme(Jeu& j, const Probleme& p)
{
    // Any order of the placements reaches the position: the columns from the left.
    nouvelle_partie_sieges(j, SIEGE_ICI, SIEGE_ICI);
    for (int c = 0; c < NB_COLONNES; ++c) {
        const char* cases = p.plateau + debut_colonne[c];
        const int q = numero_piece(cases);
        if (q < 0)
            continue;
        // The side is read again before each decision, since the game itself says who gives and
        // who places.
        donner_jeu(j, attente(j).camp, q);
        placer_camp_jeu(j, attente(j).camp, c, std::memcmp(cases, motifs[q], HAUTEUR) != 0);
    }
    if (p.piece >= 0)
        donner_jeu(j, attente(j).camp, p.piece);
    return j.nb_decisions;
}

bool reponse_du_probleme(const Jeu& j, int debut, Coup& reponse)
{
    if (j.nb_decisions <= debut)
        return false;
    const Decision& d = j.decisions[debut];
    if (d.type == DECISION_DON) {
        reponse = Coup{-1, -1, 0, d.coup.donnee, 0};
        return true;
    }
    char plateau[NB_CASES];
    const int piece = plateau_apres(j, debut, plateau);
    // Brought to 0 where reversing changes nothing, so that the answer can match the analysis's
    // entry.
    const int retournee = retournable[piece] ? d.coup.retournee : 0;
    reponse = Coup{piece, d.coup.colonne, retournee, -1, 0};
    // A turn spans two decisions in the game, the placement and then the gift, but a single Coup
    // here.
    if (j.nb_decisions > debut + 1) {
        reponse.donnee = j.decisions[debut + 1].coup.donnee;
        return true;
    }
    return attente(j).quoi == A_FINI;  // the last piece placed: nothing to give
}

int valeur_de_la_reponse(const Analyse& a, const Coup& reponse)
{
    for (int k = 0; k < a.nb_coups; ++k)
        if (meme_coup(a.coups[k].coup, reponse))
            return a.coups[k].valeur;
    return INFINI;
}

bool reponse_juste(const Analyse& a, int valeur)
{
    // A smaller win is still right: 2 passes where the best is 6. A value other than INFINI came
    // from a listed move, so coups[0] exists.
    return valeur != INFINI && classe(valeur) == classe(a.coups[0].valeur);
}

// `suite` needs room for one entry per empty column, plus one when a gift opens the sequence.
int suite_parfaite(Solveur& s, const char* depart, int piece, Coup* suite)
{
    char plateau[NB_CASES];
    std::memcpy(plateau, depart, NB_CASES);
    int n = 0;
    if (piece < 0) {
        suite[n] = don_parfait(s, plateau).coup;
        piece = suite[n++].donnee;
    }
    // Each gift is the piece the next turn places; -1, when none is left, ends the loop.
    while (piece >= 0) {
        suite[n] = coup_parfait(s, plateau, piece).coup;
        placer_piece(plateau, piece, suite[n].retournee, suite[n].colonne);
        piece = suite[n++].donnee;
    }
    return n;
}

int suite_de_la_solution(Solveur& s, const char* depart, const Coup& solution, Coup* suite)
{
    if (solution.donnee < 0)
        return 0;
    char plateau[NB_CASES];
    std::memcpy(plateau, depart, NB_CASES);
    // A solution that is a gift alone has colonne -1 and leaves the board as it was.
    if (solution.colonne >= 0)
        placer_piece(plateau, solution.piece, solution.retournee, solution.colonne);
    return suite_parfaite(s, plateau, solution.donnee, suite);
}

int camp_de_la_suite(int camp, int k)
{
    // Sides are 0 and 1: with `camp` 0, turns 0, 1, 2 go to 1, 0, 1.
    return (camp + 1 + k) % 2;
}
