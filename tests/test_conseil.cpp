#include "echelle.h"
#include "conseil.h"
#include "livre.h"
#include "outils.h"
#include "outils_jeu.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Exact solves early in a game are the costly ones: the sanitizer build plays fewer games.
#ifdef ZERODOVEZ_ECHANTILLON_REDUIT
constexpr int PARTIES = 1;
#else
constexpr int PARTIES = 2;
#endif

int valeur(Jeu& j)
{
    int v = 0;
    EXPECT_EQ(valeur_pour_humain(j, v), REFUS_AUCUN);
    return v;
}

// The human plays the hint: its placement, then its gift; each keeps the game's value.
void jouer_le_conseil(Jeu& j)
{
    const int avant = valeur(j);
    Solution s{};
    ASSERT_EQ(conseil(j, s), REFUS_AUCUN);
    EXPECT_EQ(s.valeur, avant);
    if (j.p->etat == ETAT_PLACER) {
        ASSERT_EQ(placer_jeu(j, s.coup.colonne, s.coup.retournee), REFUS_AUCUN);
        if (j.p->etat == ETAT_FIN) {
            EXPECT_EQ(score_final_humain(j), avant);
            return;
        }
        EXPECT_EQ(valeur(j), avant);
        ASSERT_EQ(conseil(j, s), REFUS_AUCUN);
    }
    ASSERT_EQ(choisir_piece(j, s.coup.donnee), REFUS_AUCUN);
    const int tour = commencer_tour_machine(j);
    EXPECT_EQ(valeur(j), avant);
    chercher_coup_jeu(j, tour);
    jouer_coup_machine(j, tour);
    EXPECT_GE(valeur(j), avant);  // the machine at "fort" can only give something away
}

}  // namespace

// At every decision of whole games the hint keeps the exact value, the machine's replies never
// lower it, and the game ends with the score the value promised at least.
TEST(Conseil, JouerLeConseilGardeLaValeur)
{
    for (int partie = 0; partie < PARTIES; ++partie)
        for (const int premier : {0, 1}) {
            JeuTest j = nouveau_jeu();
            nouvelle_partie_jeu(*j, premier);
            if (premier == 1)
                tour_machine(*j, 2 + 3 * partie);
            const int depart = valeur(*j);
            while (j->p->etat != ETAT_FIN)
                jouer_le_conseil(*j);
            EXPECT_GE(score_final_humain(*j), depart);
            EXPECT_EQ(valeur(*j), score_final_humain(*j));
        }
}

// A game played by the hint but for one turn that changes its outcome: the review judges every
// other turn as keeping the value, and names that one, with a better move.
TEST(Revue, NommeLeCoupQuiAChangeLIssue)
{
    JeuTest j = nouveau_jeu();
    nouvelle_partie_jeu(*j, 0);
    int faute = -1;
    int tours = 0;
    while (j->p->etat != ETAT_FIN) {
        if (faute < 0 && j->p->etat == ETAT_PLACER && colonnes_vides(*j->p).size() <= 6) {
            // The first placement and gift in the order of the list that lose a class of outcome.
            const int avant = valeur(*j);
            const int classe = (avant > 0) - (avant < 0);
            char plateau[NB_CASES];
            for (const int c : colonnes_vides(*j->p)) {
                for (const int g : pieces_disponibles(*j->p, j->p->piece_a_placer)) {
                    std::copy(j->p->plateau, j->p->plateau + NB_CASES, plateau);
                    placer_piece(plateau, j->p->piece_a_placer, 0, c);
                    const int apres = -valeur_exacte(solveur_du_jeu(*j), plateau, g);
                    if ((apres > 0) - (apres < 0) < classe) {
                        placer_jeu(*j, c, 0);
                        choisir_piece(*j, g);
                        tour_machine(*j);
                        faute = tours++;
                        break;
                    }
                }
                if (faute >= 0)
                    break;
            }
            ASSERT_GE(faute, 0) << "no move loses an outcome here";
            continue;
        }
        jouer_le_conseil(*j);
        ++tours;
    }
    Revue r;
    revoir(*j, r);
    ASSERT_EQ(r.nb_tours, tours);
    EXPECT_EQ(r.tournant, faute);
    for (int k = 0; k < r.nb_tours; ++k) {
        const Jugement& t = r.tours[k];
        if (k == faute) {
            EXPECT_LT(t.apres, t.avant);
            EXPECT_GE(t.meilleur.colonne, 0);
        } else {
            EXPECT_EQ(t.apres, t.avant) << k;
        }
    }
}

namespace {

int classe_de(int valeur)
{
    return (valeur > 0) - (valeur < 0);
}

}  // namespace

// The review of a beginner's games, the human playing at random against "fort": the turning point
// is the first turn that changes the outcome, never a turn that only loses cells (white, who
// begins, starts lost: his first bad turns lose more cells of a lost game); and when the human
// places the last piece, his last turn is judged on the full board, from his own side.
TEST(Revue, LeTournantChangeLIssueEtLeDernierPlacementSeJugeSurLePlateauPlein)
{
    bool perte_sans_changer_l_issue = false;
    bool fin_non_nulle = false;
    for (const int graine : {5, 8}) {  // no turning point; a turning point after a loss of cells
        JeuTest j = nouveau_jeu();
        std::mt19937 hasard(graine);
        partie_au_hasard(*j, 0, hasard);
        Revue r;
        revoir(*j, r);
        ASSERT_EQ(r.nb_tours, 6);  // his first gift, then five placements and their gifts
        const int fin = r.tournant < 0 ? r.nb_tours : r.tournant;
        for (int k = 0; k < fin; ++k) {
            const Jugement& t = r.tours[k];
            EXPECT_GE(classe_de(t.apres), classe_de(t.avant)) << graine << ", tour " << k;
            perte_sans_changer_l_issue |= t.apres < t.avant;
        }
        if (r.tournant >= 0) {
            EXPECT_LT(classe_de(r.tours[r.tournant].apres), classe_de(r.tours[r.tournant].avant));
        }
        const Jugement& dernier = r.tours[r.nb_tours - 1];
        ASSERT_GE(dernier.tour.colonne, 0);
        EXPECT_EQ(dernier.tour.donnee, -1);
        EXPECT_EQ(dernier.apres, score_final_humain(*j)) << graine;
        fin_non_nulle |= score_final_humain(*j) != 0;
    }
    // The games above must show both: else they would not tell the faults apart.
    EXPECT_TRUE(perte_sans_changer_l_issue);
    EXPECT_TRUE(fin_non_nulle);
}

// "parfait" never loses, whatever it plays against: beginning with its own first gift (the
// book's), or replying to the first gifts of the other level; and against itself the game ends
// on the value the book gives each first gift.
TEST(Parfait, NePerdJamais)
{
    Record r = nouveau_record();
    JeuTest solveur = nouveau_jeu();
    const Joueur parfait{Machine{NIVEAU_PARFAIT, PROFONDEUR_MACHINE, &solveur_du_jeu(*solveur)}};
    for (int n = NIVEAU_FACILE; n <= NIVEAU_FORT; ++n) {
        const Joueur autre{Machine{n}};
        EXPECT_GE(partie_entre(*r, parfait, autre, PREMIER_DON), 0) << NOMS_NIVEAUX[n];
        for (int don = 0; don < PARTIES; ++don)
            EXPECT_LE(partie_entre(*r, autre, parfait, 3 * don + n), 0) << NOMS_NIVEAUX[n] << " " << 3 * don + n;
    }
    for (int don = 0; don < PARTIES; ++don)
        EXPECT_EQ(partie_entre(*r, parfait, parfait, 3 * don), -reponse_du_livre(3 * don).valeur) << don;
}

namespace {

// What long work reports through the game's machine: every call, in order.
struct Etapes {
    std::vector<std::pair<int, int>> appels;
};

void noter(void* contexte, int fait, int total)
{
    static_cast<Etapes*>(contexte)->appels.emplace_back(fait, total);
}

// From 0 to the total, always further, the total fixed.
void en_ordre(const Etapes& e)
{
    ASSERT_FALSE(e.appels.empty());
    EXPECT_EQ(e.appels.front().first, 0);
    EXPECT_EQ(e.appels.back().first, e.appels.back().second);
    for (std::size_t k = 1; k < e.appels.size(); ++k) {
        EXPECT_GT(e.appels[k].first, e.appels[k - 1].first) << k;
        EXPECT_EQ(e.appels[k].second, e.appels[0].second) << k;
    }
}

}  // namespace

// The game's machine hears the progress of the perfect level's solves, of a value and a hint
// searched, and of a review, which counts the human's turns judged.
TEST(Conseil, ProgresParLaMachine)
{
    JeuTest j = nouveau_jeu(NIVEAU_PARFAIT);
    Etapes e;
    j->machine.progres = noter;
    j->machine.contexte_progres = &e;
    nouvelle_partie_jeu(*j, 0);
    std::mt19937 hasard(3);
    int solves = 0;
    while (colonnes_vides(*j->p).size() > 5 || j->p->etat != ETAT_PLACER) {
        e.appels.clear();
        decision_au_hasard(*j, hasard);
        if (!e.appels.empty()) {  // a solve of the machine, its book aside
            en_ordre(e);
            ++solves;
        }
    }
    EXPECT_GT(solves, 0);

    const struct {
        const char* nom;
        void (*appel)(Jeu&);
    } cas[] = {
        {"valeur", [](Jeu& jeu) { int v; valeur_pour_humain(jeu, v); }},
        {"conseil", [](Jeu& jeu) { Solution s; conseil(jeu, s); }},
        {"revoir", [](Jeu& jeu) { Revue r; revoir(jeu, r); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        e.appels.clear();
        c.appel(*j);
        en_ordre(e);
    }
    Revue r;
    e.appels.clear();
    revoir(*j, r);
    EXPECT_EQ(e.appels.size(), static_cast<std::size_t>(r.nb_tours + 1));
}
