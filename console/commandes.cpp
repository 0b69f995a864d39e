#include "commandes.h"

#include "analyse.h"
#include "conseil.h"
#include "jeu_phrases.h"
#include "jeu_texte.h"
#include "langue.h"
#include "session.h"
#include "chaines.h"

#include <algorithm>
#include <ctime>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

static_assert(PROFONDEUR_MACHINE == 4 && PROFONDEUR_MAX == 10, "the help below states both");
// TRADUCTEURS: the commands' words (nouvelle, donner, placer...) are what the player types:
// they stay as they are; the columns of the descriptions line up in a terminal.
const char* aide()
{
    return _(
    "Commandes :\n"
    "  nouvelle humain       nouvelle partie, vous commencez (blancs)\n"
    "  nouvelle machine [P]  nouvelle partie, la machine commence (noirs pour vous) ;\n"
    "                        P : la pièce qu'elle donne (0 à 9), à son choix sinon\n"
    "  nouvelle deux         nouvelle partie à deux au clavier : « donner » et « placer »\n"
    "                        jouent pour le camp dont c'est le tour (les blancs donnent)\n"
    "  donner P              donner la pièce P (0 à 9) à la machine, qui joue\n"
    "  placer C [R]          placer la pièce reçue dans la colonne C (1 à 10), R : retournée\n"
    "  annuler               reprendre votre dernier coup (le placement et son don)\n"
    "  refaire               rejouer le coup repris, et la réponse de la machine\n"
    "  conseil               le coup que conseille la machine, et où il mène\n"
    "  analyse               chaque coup possible et sa valeur exacte, le meilleur d'abord\n"
    "  valeur                la valeur exacte de la partie pour vous, en cases\n"
    "  revoir                vos coups jugés, et celui qui a changé l'issue\n"
    "  probleme [AAAA-MM-JJ] le problème du jour (d'aujourd'hui, ou de la date) : le\n"
    "                        coup qui seul garde l'issue, à jouer par « donner » ou « placer »\n"
    "  partie                la partie sur une ligne, que « charger » relit\n"
    "  charger LIGNE         reprendre la partie qu'écrit « partie »\n"
    "  plateau               afficher la réserve, le plateau et les chaînes\n"
    "  niveau [N]            le niveau de la machine : facile, moyen, bon, fort\n"
    "                        (par défaut) ou parfait ; seul, le niveau actuel\n"
    "  profondeur N          profondeur de réflexion du niveau fort (1 à 10, 4 par défaut)\n"
    "  aide                  cette liste\n"
    "  quitter               terminer\n"
    "Les nombres s'écrivent en chiffres décimaux (0 en tête permis : 03 vaut 3).\n");
}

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
        throw Refus{remplir(_("il manque un argument à « %1 » (voir « aide »)"), {m[0]})};
    if (m.size() - 1 > max)
        throw Refus{remplir(_("trop d'arguments pour « %1 » (voir « aide »)"), {m[0]})};
}

// What the console says of the game now: the window's sentence against the machine; between two
// people whose turn it is, or the result.
std::string phrase_du_moment(const Jeu& j)
{
    if (!deux_personnes(j))
        return phrase_etat(*j.p);
    return j.p->etat == ETAT_FIN ? phrase_resultat(j) : phrase_attente(j);
}

// `quand` is the whole refusal, "%1" the game's sentence now.
void exiger_etat(const Jeu& j, int etat, const char* quand)
{
    if (j.p->etat != etat)
        throw Refus{remplir(quand, {phrase_du_moment(j)})};
}

// A decision the game refused, in the words every front end uses.
void exiger_accord(const Jeu& j, int refus, bool donner, int valeur)
{
    if (refus != REFUS_AUCUN)
        throw Refus{phrase_du_refus(j, refus, donner, valeur)};
}

int piece_argument(std::string_view mot)
{
    const auto piece = nombre(mot, 0, NB_PIECES - 1);
    if (!piece)
        throw Refus{phrase_hors_bornes(true, mot)};
    return *piece;
}

// What the console is told as the game goes on: the machine's turns, each written as it is played.
struct Ecriture {
    const Jeu& j;
    std::ostream& sortie;
};

Session session(const Console& c, Ecriture& e)
{
    Ecran ecran;
    ecran.contexte = &e;
    ecran.coup_joue = [](void* x, int, const Coup& m) {
        const Ecriture& k = *static_cast<Ecriture*>(x);
        if (m.colonne >= 0)
            k.sortie << k.j.reflexion << '\n';
        else
            k.sortie << remplir(_("La machine donne %1"), {motifs[m.donnee]}) << '\n';
    };
    return Session{c.jeu, ecran, c.trace};
}

// Between two people, the decision just played, named.
void dire_decision(const Jeu& j, std::ostream& sortie)
{
    if (deux_personnes(j))
        sortie << phrase_decision(j, j.nb_decisions - 1) << '\n';
}

void nouvelle(Console& c, const std::vector<std::string_view>& m, std::ostream& sortie)
{
    exiger_arguments(m, 1, 2);
    const bool seul = m.size() == 2;
    Ecriture e{*c.jeu, sortie};
    if (m[1] == "humain" && seul)
        nouvelle_partie(session(c, e), 0);
    else if (m[1] == "machine")
        nouvelle_partie(session(c, e), 1, seul ? -1 : piece_argument(m[2]));
    else if (m[1] == "deux" && seul)
        nouvelle_partie_sieges(session(c, e), SIEGE_ICI, SIEGE_ICI);
    else if (m[1] == "humain" || m[1] == "deux")
        throw Refus{remplir(_("trop d'arguments pour « nouvelle %1 »"), {m[1]})};
    else
        throw Refus{remplir(_("« nouvelle » attend « humain », « machine » ou « deux », pas « %1 »"), {m[1]})};
}

void donner(Console& c, const std::vector<std::string_view>& m, std::ostream& sortie)
{
    exiger_arguments(m, 1, 1);
    // TRADUCTEURS: %1 is the game's sentence now ("Réflexion en cours, veuillez patienter ...").
    exiger_etat(*c.jeu, ETAT_DONNER, _("commande possible seulement quand c'est à vous de donner une pièce ; %1"));
    const int piece = piece_argument(m[1]);
    Ecriture e{*c.jeu, sortie};
    exiger_accord(*c.jeu, ::donner(session(c, e), attente(*c.jeu).camp, piece), true, piece);
    dire_decision(*c.jeu, sortie);
}

void placer(Console& c, const std::vector<std::string_view>& m, std::ostream& sortie)
{
    exiger_arguments(m, 1, 2);
    exiger_etat(*c.jeu, ETAT_PLACER, _("commande possible seulement quand c'est à vous de placer une pièce ; %1"));
    const auto colonne = nombre(m[1], 1, NB_COLONNES);
    if (!colonne)
        throw Refus{phrase_hors_bornes(false, m[1])};
    if (m.size() == 3 && m[2] != "R" && m[2] != "r")
        throw Refus{remplir(_("« %1 » : seul « R » (retournée) peut suivre la colonne"), {m[2]})};
    Ecriture e{*c.jeu, sortie};
    const int refus = ::placer(session(c, e), attente(*c.jeu).camp, *colonne - 1, m.size() == 3);
    exiger_accord(*c.jeu, refus, false, *colonne - 1);
    dire_decision(*c.jeu, sortie);
}

void profondeur(Console& c, const std::vector<std::string_view>& m)
{
    exiger_arguments(m, 1, 1);
    const auto n = nombre(m[1], 1, PROFONDEUR_MAX);
    if (!n)
        throw Refus{remplir(_("profondeur invalide « %1 » : de 1 à %2"), {m[1], PROFONDEUR_MAX})};
    c.jeu->machine.profondeur = *n;
}

void niveau(Console& c, const std::vector<std::string_view>& m, std::ostream& sortie)
{
    exiger_arguments(m, 0, 1);
    if (m.size() == 1) {
        sortie << remplir(_("Niveau : %1"), {MOTS_NIVEAUX[c.jeu->machine.niveau]}) << '\n';
        return;
    }
    const int n = niveau_du_mot(m[1]);
    if (n < 0)
        throw Refus{remplir(_("niveau inconnu « %1 » : facile, moyen, bon, fort ou parfait"), {m[1]})};
    c.jeu->machine.niveau = n;
}

void exiger_partie(const Jeu& j)
{
    if (j.p->etat == ETAT_ACCUEIL)
        throw Refus{_("aucune partie en cours ; « nouvelle humain » ou « nouvelle machine » en commence une")};
}

// A turn of the human as he would type it: "placer 5 R puis donner 4".
std::string commandes_du_tour(const Coup& tour)
{
    const std::string placer = "placer " + std::to_string(tour.colonne + 1) + (tour.retournee ? " R" : "");
    const std::string donner = "donner " + std::to_string(tour.donnee);
    if (tour.colonne >= 0 && tour.donnee >= 0)
        // TRADUCTEURS: %1 and %2 are commands as the player types them ("placer 5 R", "donner 4").
        return remplir(_("%1 puis %2"), {placer, donner});
    return tour.colonne >= 0 ? placer : tour.donnee >= 0 ? donner : "";
}

// "+3 (gagnant)", "0 (nul)", "-2 (perdant)".
std::string texte_valeur(int v)
{
    // TRADUCTEURS: %1 is the final margin in squares, signed ("+3", "-2", "0").
    return remplir(v > 0 ? _("%1 (gagnant)") : v < 0 ? _("%1 (perdant)") : _("%1 (nul)"),
                   {std::string(v > 0 ? "+" : "") + std::to_string(v)});
}

// Between two people a value or a move is some side's, named as the engine's sentences name it
// ("pour les blancs"); against the machine it is the human's, who is spoken to: of the three
// sentences given, the one that says so.
const char* pour_le_camp(const Jeu& j, int camp, const char* a_vous, const char* blancs, const char* noirs)
{
    return !deux_personnes(j) ? a_vous : camp == BLANC ? blancs : noirs;
}

void valeur(Console& c, std::ostream& sortie)
{
    exiger_partie(*c.jeu);
    int v = 0;
    valeur_pour_humain(*c.jeu, v);
    // Once the game is over, the score is the human's colour's (white's, between two people).
    const int camp = c.jeu->p->etat == ETAT_FIN ? couleur_humain(*c.jeu) : attente(*c.jeu).camp;
    sortie << remplir(pour_le_camp(*c.jeu, camp, _("Valeur : %1"), _("Valeur pour les blancs : %1"),
                                   _("Valeur pour les noirs : %1")),
                      {texte_valeur(v)})
           << '\n';
}

void analyser_console(Console& c, std::ostream& sortie)
{
    exiger_partie(*c.jeu);
    Analyse a;
    if (analyser(*c.jeu, a) != REFUS_AUCUN)
        throw Refus{remplir(_("commande possible seulement pendant une partie ; %1"), {phrase_du_moment(*c.jeu)})};
    sortie << (a.camp == BLANC ? _("Analyse pour les blancs :") : _("Analyse pour les noirs :")) << '\n';
    for (int k = 0; k < a.nb_coups; ++k)
        sortie << "  " << remplir(_("%1 : %2"), {commandes_du_tour(a.coups[k].coup), texte_valeur(a.coups[k].valeur)}) << '\n';
}

void conseiller(Console& c, std::ostream& sortie)
{
    Solution s;
    if (conseil(*c.jeu, s) != REFUS_AUCUN)
        throw Refus{remplir(_("commande possible seulement quand c'est à vous de jouer ; %1"), {phrase_du_moment(*c.jeu)})};
    // TRADUCTEURS: %1 is the move as the player types it, %2 where it leads ("gagnant de 3").
    sortie << remplir(pour_le_camp(*c.jeu, attente(*c.jeu).camp, _("Conseil : %1 (%2)"),
                                   _("Conseil pour les blancs : %1 (%2)"), _("Conseil pour les noirs : %1 (%2)")),
                      {commandes_du_tour(s.coup), verdict(s.valeur)})
           << '\n';
}

// A game's outcome, said of the game ("une partie gagnante").
const char* issue(int valeur)
{
    return valeur > 0 ? _p("partie", "gagnante") : valeur < 0 ? _p("partie", "perdue") : _p("partie", "nulle");
}

void revue(Console& c, std::ostream& sortie)
{
    exiger_partie(*c.jeu);
    Revue r;
    revoir(*c.jeu, r);
    // Between two people every turn is judged for the side that played it, and named.
    const bool deux = deux_personnes(*c.jeu);
    const auto camp_du_tour = [&](const Jugement& t) { return camp_de_la_decision(*c.jeu, t.decision); };
    const auto tour = [&](const Jugement& t) {
        // TRADUCTEURS: %1 is a turn as the player types it, then the side that played it.
        return deux ? remplir(camp_du_tour(t) == BLANC ? _("%1, les blancs") : _("%1, les noirs"), {commandes_du_tour(t.tour)})
                    : commandes_du_tour(t.tour);
    };
    if (r.nb_tours == 0) {
        sortie << (deux ? _("Revue : rien n'a encore été joué") : _("Revue : vous n'avez encore rien joué")) << '\n';
        return;
    }
    sortie << (deux ? _("Revue des coups des deux camps :") : _("Revue de vos coups :")) << '\n';
    for (int k = 0; k < r.nb_tours; ++k) {
        const Jugement& t = r.tours[k];
        // TRADUCTEURS: %1 is the turn's number, %2 the turn, %3 where it led; %4 where the better
        // move %5 led.
        sortie << "  "
               << (t.apres < t.avant ? remplir(_("%1. %2 : %3, au lieu de %4 par %5"),
                                               {k + 1, tour(t), verdict(t.apres), verdict(t.avant), commandes_du_tour(t.meilleur)})
                                     : remplir(_("%1. %2 : %3"), {k + 1, tour(t), verdict(t.apres)}))
               << '\n';
    }
    if (r.tournant < 0) {
        sortie << (deux ? _("Aucun coup n'a changé l'issue de la partie.") : _("Aucun de vos coups n'a changé l'issue de la partie."))
               << '\n';
        return;
    }
    const Jugement& t = r.tours[r.tournant];
    // TRADUCTEURS: %1 is the turn's number, %2 the turn, %3 and %4 the game's outcome before and
    // after it ("gagnante", "perdue", "nulle").
    sortie << remplir(pour_le_camp(*c.jeu, camp_du_tour(t), _("Le coup %1 (%2) a changé une partie %3 en partie %4."),
                                   _("Le coup %1 (%2) a changé une partie %3 pour les blancs en partie %4."),
                                   _("Le coup %1 (%2) a changé une partie %3 pour les noirs en partie %4.")),
                      {r.tournant + 1, tour(t), issue(t.avant), issue(t.apres)})
           << '\n';
}

void charger(Console& c, std::string_view ligne, std::ostream& sortie)
{
    const std::size_t debut = ligne.find("charger") + std::string_view("charger").size();
    Ecriture e{*c.jeu, sortie};
    const std::string erreur = reprendre(session(c, e), ligne.substr(debut));
    if (!erreur.empty())
        throw Refus{erreur};
}

// "AAAA-MM-JJ", or today's date when none is given; the problem's number.
int numero_de_la_date(const std::vector<std::string_view>& m, std::string& date)
{
    if (m.size() == 1) {
        const std::time_t maintenant = std::time(nullptr);
        std::tm jour{};
        localtime_r(&maintenant, &jour);
        char texte[32];
        std::snprintf(texte, sizeof texte, "%04d-%02d-%02d", jour.tm_year + 1900, jour.tm_mon + 1, jour.tm_mday);
        date = texte;
    } else {
        date = m[1];
    }
    const std::string_view d = date;
    const bool forme = d.size() == 10 && d[4] == '-' && d[7] == '-';
    const auto annee = forme ? nombre(d.substr(0, 4), 1, 9999) : std::nullopt;
    const auto mois = forme ? nombre(d.substr(5, 2), 1, 12) : std::nullopt;
    const auto jour = forme ? nombre(d.substr(8, 2), 1, 31) : std::nullopt;
    const int n = annee && mois && jour ? numero_du_jour(*annee, *mois, *jour) : -1;
    if (n < 0)
        throw Refus{remplir(_("date invalide « %1 » : AAAA-MM-JJ, par exemple 2026-03-14"), {date})};
    return n;
}

void poser(Console& c, const std::vector<std::string_view>& m, std::ostream& sortie)
{
    exiger_arguments(m, 0, 1);
    std::string date;
    const Probleme p = probleme_numero(numero_de_la_date(m, date));
    c.probleme.debut = poser_probleme(*c.jeu, p);
    analyser(*c.jeu, c.probleme.analyse);
    c.probleme.actif = true;
    sortie << remplir(_("Problème du %1 : %2"), {date, enonce(p, c.probleme.analyse.coups[0].valeur)}) << '\n';
    if (!c.interactif)
        dessiner_plateau(*c.jeu->p, sortie);
}

// Once the answer is whole: whether it solves the problem, the solution, what every other
// decision leads to at best, and best play from the solution to the end.
void juger(Console& c, std::ostream& sortie)
{
    ProblemeEnCours& e = c.probleme;
    if (c.jeu->nb_decisions < e.debut)
        e.actif = false;  // taken back past its position: the problem is left
    Coup reponse;
    if (!e.actif || !reponse_du_probleme(*c.jeu, e.debut, reponse))
        return;
    e.actif = false;
    const Analyse& a = e.analyse;
    const int v = valeur_de_la_reponse(a, reponse);
    if (reponse_juste(a, v))
        sortie << _("Bravo : c'est la solution.") << '\n';
    else
        sortie << remplir(_("Ce n'est pas la solution : %1 mène à %2."), {commandes_du_tour(reponse), texte_valeur(v)}) << '\n';
    const Coup& solution = a.coups[0].coup;
    sortie << remplir(_("Solution : %1 : %2"), {commandes_du_tour(solution), texte_valeur(a.coups[0].valeur)}) << '\n';
    sortie << remplir(_("Tout autre coup : au mieux %1"), {texte_valeur(a.coups[1].valeur)}) << '\n';
    char plateau[NB_CASES];
    plateau_apres(*c.jeu, e.debut, plateau);
    Coup suite[NB_PIECES];
    const int n = suite_de_la_solution(solveur_du_jeu(*c.jeu), plateau, solution, suite);
    if (n == 0)
        return;
    sortie << _("Suite au mieux :") << '\n';
    for (int k = 0; k < n; ++k)
        // TRADUCTEURS: a name, then what it stands for: a move and its value, a side and its move.
        sortie << "  " << remplir(_("%1 : %2"), {nom_du_camp_lu(camp_de_la_suite(a.camp, k)), commandes_du_tour(suite[k])})
               << '\n';
}

}  // namespace

std::string invite(const Console& c)
{
    const Attente a = attente(*c.jeu);
    if (!deux_personnes(*c.jeu) || a.camp < 0)
        return "zerodovez> ";
    return std::string("zerodovez (") + nom_du_camp_lu(a.camp) + ")> ";
}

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
    sortie << _("Réserve :");
    for (int q = 0; q < NB_PIECES; ++q)
        if (p.disponible[q])
            sortie << "  " << q << ' ' << motifs[q];
    sortie << '\n';
    if (p.etat == ETAT_PLACER)
        sortie << remplir(_("À placer : %1 %2"), {p.piece_a_placer, motifs[p.piece_a_placer]}) << '\n';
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
    // TRADUCTEURS: %1 is White's largest chain, %2 Black's.
    sortie << remplir(_("Plus grande chaîne : blancs %1, noirs %2 (cases entre crochets)"), {blancs.taille, noirs.taille})
           << '\n';
}

namespace {

// A command that changes the game; false when the word names none.
bool jouer_commande(Console& c, const std::vector<std::string_view>& m, std::string_view ligne, std::ostream& sortie)
{
    Jeu& j = *c.jeu;
    if (m[0] == "nouvelle") {
        c.probleme.actif = false;
        nouvelle(c, m, sortie);
    } else if (m[0] == "probleme") {
        poser(c, m, sortie);
    } else if (m[0] == "donner") {
        donner(c, m, sortie);
        juger(c, sortie);
    } else if (m[0] == "placer") {
        placer(c, m, sortie);
        juger(c, sortie);
    } else if (m[0] == "annuler" || m[0] == "refaire") {
        exiger_arguments(m, 0, 0);
        Ecriture e{j, sortie};
        if ((m[0] == "annuler" ? annuler(session(c, e)) : refaire(session(c, e))) != REFUS_AUCUN)
            throw Refus{phrase_sans_coup(m[0] == "refaire")};
        juger(c, sortie);
    } else if (m[0] == "charger") {
        charger(c, ligne, sortie);
        c.probleme.actif = false;
    } else {
        return false;
    }
    return true;
}

// A command that only reads or sets up; false when the word names none.
bool autre_commande(Console& c, const std::vector<std::string_view>& m, std::ostream& sortie)
{
    const bool sans_argument = m[0] == "valeur" || m[0] == "conseil" || m[0] == "analyse" || m[0] == "revoir" ||
                               m[0] == "partie" || m[0] == "plateau" || m[0] == "aide" || m[0] == "quitter";
    if (sans_argument)
        exiger_arguments(m, 0, 0);
    if (m[0] == "profondeur")
        profondeur(c, m);
    else if (m[0] == "niveau")
        niveau(c, m, sortie);
    else if (m[0] == "valeur")
        valeur(c, sortie);
    else if (m[0] == "conseil")
        conseiller(c, sortie);
    else if (m[0] == "analyse")
        analyser_console(c, sortie);
    else if (m[0] == "revoir")
        revue(c, sortie);
    else if (m[0] == "partie")
        sortie << remplir(_("Partie : %1"), {texte_partie(*c.jeu)}) << '\n';
    else if (m[0] == "plateau")
        dessiner_plateau(*c.jeu->p, sortie);
    else if (m[0] == "aide")
        sortie << aide();
    else if (m[0] == "quitter")
        c.fini = true;
    else
        return false;
    return true;
}

}  // namespace

bool executer_ligne(Console& c, std::string_view ligne, std::ostream& sortie, std::ostream& erreurs)
{
    try {
        if (!utf8_valide(ligne))
            throw Refus{_("la ligne n'est pas du texte UTF-8")};
        const std::vector<std::string_view> m = mots(ligne);
        if (m.empty() || m[0].front() == '#' || autre_commande(c, m, sortie))
            return true;
        if (!jouer_commande(c, m, ligne, sortie))
            throw Refus{remplir(_("commande inconnue « %1 » (voir « aide »)"), {m[0]})};
        sortie << phrase_du_moment(*c.jeu) << '\n';
        if (c.jeu->p->etat == ETAT_FIN && !deux_personnes(*c.jeu))
            sortie << phrase_resultat(*c.jeu) << '\n';
        if (c.interactif)
            dessiner_plateau(*c.jeu->p, sortie);
        return true;
    } catch (const Refus& r) {
        erreurs << remplir(_("Erreur : %1"), {r.raison}) << '\n';
        return false;
    }
}
