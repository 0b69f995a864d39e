#include "jeu_texte.h"

#include "jeu_phrases.h"
#include "langue.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// The reasons a game ends by the table, as its line names them (FIN_TEMPS, FIN_ABANDON, FIN_FORFAIT).
constexpr const char* MOTS_FIN[] = {"", "temps", "abandon", "forfait"};

}  // namespace

std::string texte_partie(const Jeu& j)
{
    std::string texte = "zerodovez " + std::to_string(VERSION_TEXTE_PARTIE);
    if (deux_personnes(j)) {
        texte += " deux :";
    } else {
        texte += j.premier ? " machine " : " humain ";
        texte += MOTS_NIVEAUX[j.machine.niveau];
        texte += " :";
    }
    for (int i = 0; i < j.nb_decisions; ++i) {
        Coup tour = j.decisions[i].coup;
        // A person's placement and the gift that follows it make one turn.
        if (j.decisions[i].type == DECISION_PLACEMENT && i + 1 < j.nb_decisions &&
            j.decisions[i + 1].type == DECISION_DON)
            tour.donnee = j.decisions[++i].coup.donnee;
        texte += ' ';
        texte += texte_tour(tour);
    }
    if (j.issue.perdant >= 0)
        texte += std::string(" ") + MOTS_FIN[j.issue.raison] + "-" + nom_du_camp(j.issue.perdant);
    return texte;
}

std::vector<std::string_view> mots(std::string_view ligne)
{
    std::vector<std::string_view> l;
    for (std::size_t i = 0; i < ligne.size();) {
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

namespace {

// Between two people the level is left out: the turns begin one word earlier.
bool entre_deux(const std::vector<std::string_view>& m)
{
    return m.size() > 2 && m[2] == "deux";
}

// Decimal digits from `i`, at most two; -1 when there are none.
int lire_nombre(std::string_view mot, std::size_t& i)
{
    int n = -1;
    for (int chiffres = 0; i < mot.size() && mot[i] >= '0' && mot[i] <= '9' && chiffres < 2; ++i, ++chiffres)
        n = (n < 0 ? 0 : n * 10) + (mot[i] - '0');
    return n;
}

// A turn as texte_tour writes it; colonne and donnee -1 when absent.
bool lire_tour(std::string_view mot, Coup& tour)
{
    std::size_t i = 0;
    tour = Coup{-1, -1, 0, -1, 0};
    const int colonne = lire_nombre(mot, i);
    if (colonne >= 0) {
        if (colonne < 1 || colonne > NB_COLONNES)
            return false;
        tour.colonne = colonne - 1;
        if (i < mot.size() && (mot[i] == 'R' || mot[i] == 'r')) {
            tour.retournee = 1;
            ++i;
        }
    }
    if (i < mot.size() && mot[i] == '>') {
        ++i;
        tour.donnee = lire_nombre(mot, i);
        if (tour.donnee < 0 || tour.donnee >= NB_PIECES)
            return false;
    }
    return i == mot.size() && (tour.colonne >= 0 || tour.donnee >= 0);
}

// What the rules say of a turn, on a board and pool followed through the game.
struct Simulation {
    char plateau[NB_CASES];
    bool disponible[NB_PIECES];
    int en_main = -1;
};

std::string faute_du_tour(Simulation& s, const Coup& tour, bool premier_tour, bool peut_rester_sans_don)
{
    if (premier_tour) {
        if (tour.colonne >= 0)
            return _("le premier tour ne place rien, il donne une pièce");
    } else {
        if (tour.colonne < 0)
            return remplir(_("il faut placer la pièce %1 avant de donner"), {s.en_main});
        if (s.plateau[debut_colonne[tour.colonne]] != CASE_VIDE)
            return phrase_du_refus(REFUS_COLONNE_PLEINE, false, tour.colonne);
        placer_piece(s.plateau, s.en_main, tour.retournee, tour.colonne);
        s.disponible[s.en_main] = false;
    }
    bool reste = false;
    for (const bool d : s.disponible)
        reste |= d;
    if (tour.donnee >= 0 && !s.disponible[tour.donnee])
        return phrase_du_refus(REFUS_PIECE, true, tour.donnee);
    if (tour.donnee < 0 && reste && !peut_rester_sans_don)
        return _("il manque la pièce donnée");
    s.en_main = tour.donnee;
    return "";
}

// The ending word ("temps-noirs"): true when the word is one, its reason and loser in `issue`.
bool lire_issue(std::string_view mot, Issue& issue)
{
    for (int raison = FIN_TEMPS; raison <= FIN_FORFAIT; ++raison)
        for (const int camp : {BLANC, NOIR})
            if (mot == std::string(MOTS_FIN[raison]) + "-" + nom_du_camp(camp)) {
                issue = Issue{raison, camp};
                return true;
            }
    return false;
}

// Why a game cannot have ended so (""): over already, its board full; lost on time by the side
// that was not to play, which between two people is the side whose gift comes next.
std::string faute_de_l_issue(const Issue& issue, const Decision* decisions, int n)
{
    int placements = 0;
    int dons = 0;
    for (int i = 0; i < n; ++i)
        ++(decisions[i].type == DECISION_PLACEMENT ? placements : dons);
    if (placements == NB_COLONNES)
        return _("la partie est déjà finie");
    if (issue.raison == FIN_TEMPS && issue.perdant != dons % 2)
        return _("seul le camp qui a la main perd au temps");
    return "";
}

int decision_humaine(const Coup& tour, Decision* d)
{
    int n = 0;
    if (tour.colonne >= 0)
        d[n++] = Decision{DECISION_PLACEMENT, Coup{-1, tour.colonne, tour.retournee, -1, 0}};
    if (tour.donnee >= 0)
        d[n++] = Decision{DECISION_DON, Coup{-1, -1, 0, tour.donnee, 0}};
    return n;
}

}  // namespace

bool ligne_entre_deux(std::string_view ligne)
{
    return entre_deux(mots(ligne));
}

std::string charger_partie(Jeu& j, std::string_view ligne)
{
    const std::vector<std::string_view> m = mots(ligne);
    if (m.empty() || m[0] != "zerodovez")
        return _("ce n'est pas une partie de Zerodovez (elle commence par « zerodovez »)");
    const bool deux = entre_deux(m);
    const std::size_t entete = deux ? 4 : 5;
    if (m.size() < entete)
        return _("partie incomplète : « zerodovez 1 humain fort : » puis les tours");
    if (m[1] != std::to_string(VERSION_TEXTE_PARTIE))
        return remplir(_("version « %1 » inconnue (seule la version %2 se lit)"), {m[1], VERSION_TEXTE_PARTIE});
    int niveau = j.machine.niveau;
    if (deux) {
        if (m[3] != ":")
            return remplir(_("« : » attendu après « deux », pas « %1 »"), {m[3]});
    } else {
        if (m[2] != "humain" && m[2] != "machine")
            return remplir(_("« %1 » : « humain » ou « machine » attendu"), {m[2]});
        niveau = niveau_du_mot(m[3]);
        if (niveau < 0)
            return remplir(_("niveau « %1 » inconnu"), {m[3]});
        if (m[4] != ":")
            return remplir(_("« : » attendu après le niveau, pas « %1 »"), {m[4]});
    }
    const int premier = m[2] == "machine";

    Issue issue;
    const bool finie = m.size() > entete && lire_issue(m.back(), issue);
    if (finie && !deux)
        return remplir(_("« %1 » : seule une partie entre deux personnes finit ainsi"), {m.back()});

    Simulation s;
    std::fill(std::begin(s.plateau), std::end(s.plateau), CASE_VIDE);
    std::fill(std::begin(s.disponible), std::end(s.disponible), true);
    Decision decisions[MAX_DECISIONS];
    int n = 0;
    const std::size_t nb_tours = m.size() - entete - (finie ? 1 : 0);
    if (nb_tours > NB_PIECES + 1)
        return remplir(_("trop de tours (%1, %2 au plus)"), {nb_tours, NB_PIECES + 1});
    for (std::size_t t = 0; t < nb_tours; ++t) {
        const std::string_view mot = m[entete + t];
        // TRADUCTEURS: %1 is the turn's number in the line, %2 the turn as written ("5R>4"), %3
        // what is wrong with it.
        const auto faute_au_tour = [&](std::string_view faute) {
            return remplir(_("tour %1 (« %2 ») : %3"), {t + 1, mot, faute});
        };
        Coup tour;
        if (!lire_tour(mot, tour))
            return faute_au_tour(_("illisible (colonne 1 à 10, R, puis > et la pièce donnée 0 à 9)"));
        const bool humain = deux || (t % 2 == 0) == (premier == 0);
        tour.piece = s.en_main;
        const std::string faute = faute_du_tour(s, tour, t == 0, humain && t + 1 == nb_tours);
        if (!faute.empty())
            return faute_au_tour(faute);
        if (humain)
            n += decision_humaine(tour, decisions + n);
        else
            decisions[n++] = Decision{DECISION_MACHINE, tour};
    }

    const std::string faute = finie ? faute_de_l_issue(issue, decisions, n) : "";
    if (!faute.empty())
        // TRADUCTEURS: %1 is the line's last word, its ending ("temps-noirs"), %2 what is wrong with it.
        return remplir(_("« %1 » : %2"), {m.back(), faute});

    j.machine.niveau = niveau;
    j.premier = premier;
    j.sieges[BLANC] = deux || !premier ? SIEGE_ICI : SIEGE_MACHINE;
    j.sieges[NOIR] = deux || premier ? SIEGE_ICI : SIEGE_MACHINE;
    std::copy(decisions, decisions + n, j.decisions);
    j.nb_connues = n;
    rejouer(j, n, !deux);
    if (finie)
        finir_partie(j, issue.raison, issue.perdant);
    return "";
}
