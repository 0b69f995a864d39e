#include "conduite.h"
#include "jeu_texte.h"
#include "outils_jeu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// What a player sees of a game (the machine's last column is marked on the board), and what the
// machine's next search reads.
struct Instantane {
    std::string plateau;
    std::vector<int> disponible;
    int etat, piece_a_placer, piece_choisie, coups_joues, cumul_blanc, cumul_noir, colonne_machine;

    explicit Instantane(const Jeu& j)
        : plateau(j.p->plateau, NB_CASES), disponible(j.p->disponible, j.p->disponible + NB_PIECES), etat(j.p->etat),
          piece_a_placer(j.p->etat == ETAT_PLACER ? j.p->piece_a_placer : -1),
          piece_choisie(j.p->etat == ETAT_DONNER ? j.p->piece_choisie : -1), coups_joues(j.p->coups_joues),
          cumul_blanc(j.p->cumuls[BLANC]), cumul_noir(j.p->cumuls[NOIR]), colonne_machine(derniere_colonne_machine(j))
    {
    }
    bool operator==(const Instantane&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Instantane& i)
{
    return o << i.plateau << " etat " << i.etat << " a placer " << i.piece_a_placer << " choisie " << i.piece_choisie
             << " tours " << i.coups_joues << " colonne de la machine " << i.colonne_machine;
}

// A game played at random to its end, with what the player saw at each start of his turns.
std::vector<Instantane> jouer_en_notant(Jeu& j, int premier, unsigned graine)
{
    std::mt19937 hasard(graine);
    nouvelle_partie_jeu(j, premier);
    if (premier == 1)
        tour_machine(j, 2 + graine % 7);
    std::vector<Instantane> debuts;
    while (j.p->etat != ETAT_FIN) {
        if (j.p->etat == ETAT_PLACER || j.nb_decisions == 0)
            debuts.push_back(Instantane(j));
        decision_au_hasard(j, hasard);
    }
    return debuts;
}

}  // namespace

// Undo walks back through every start of the human's turns, redo forward through them again,
// each time to exactly what the player saw there; then there is nothing more to undo or redo.
TEST(Jeu, AnnulerEtRefairePassentParChaqueDebutDeTour)
{
    for (const int premier : {0, 1}) {
        JeuTest j = nouveau_jeu();
        j->machine.profondeur = 2;
        const std::vector<Instantane> debuts = jouer_en_notant(*j, premier, 11 + premier);
        const Instantane fin(*j);
        for (auto k = debuts.rbegin(); k != debuts.rend(); ++k) {
            ASSERT_EQ(annuler(*j), REFUS_AUCUN);
            EXPECT_EQ(Instantane(*j), *k);
        }
        EXPECT_EQ(annuler(*j), REFUS_ETAT);
        EXPECT_EQ(Instantane(*j), debuts.front());
        for (std::size_t k = 1; k < debuts.size(); ++k) {
            ASSERT_EQ(refaire(*j), REFUS_AUCUN);
            EXPECT_EQ(Instantane(*j), debuts[k]);
        }
        ASSERT_EQ(refaire(*j), REFUS_AUCUN);
        EXPECT_EQ(Instantane(*j), fin);
        EXPECT_EQ(refaire(*j), REFUS_ETAT);
    }
}

// The cases around the edges of a turn: a placement alone is taken back to its start; nothing
// moves during the machine's turn; a new decision ends what could be redone.
TEST(Jeu, AnnulerAuxBordsDuTour)
{
    JeuTest j = nouveau_jeu();
    j->machine.profondeur = 2;
    nouvelle_partie_jeu(*j, 1);
    EXPECT_FALSE(peut_annuler(*j));
    tour_machine(*j, 5);
    EXPECT_EQ(annuler(*j), REFUS_ETAT);  // the machine's first gift is not the human's to take back
    const Instantane placer(*j);
    ASSERT_EQ(placer_jeu(*j, 3, 1), REFUS_AUCUN);
    ASSERT_EQ(j->p->etat, ETAT_DONNER);
    ASSERT_EQ(annuler(*j), REFUS_AUCUN);
    EXPECT_EQ(Instantane(*j), placer);
    ASSERT_EQ(refaire(*j), REFUS_AUCUN);
    EXPECT_EQ(j->p->etat, ETAT_DONNER);
    EXPECT_EQ(std::string(j->p->plateau + 12, 4), "BNNB");  // piece 5, placed again

    const int tour = commencer_tour_machine(*j);
    const Instantane pendant(*j);
    EXPECT_EQ(annuler(*j), REFUS_ETAT);
    EXPECT_EQ(refaire(*j), REFUS_ETAT);
    EXPECT_EQ(Instantane(*j), pendant);
    chercher_coup_jeu(*j, tour);
    jouer_coup_machine(*j, tour);

    ASSERT_EQ(annuler(*j), REFUS_AUCUN);
    EXPECT_EQ(Instantane(*j), placer);
    ASSERT_EQ(placer_jeu(*j, 0, 0), REFUS_AUCUN);
    EXPECT_FALSE(peut_refaire(*j));
    EXPECT_EQ(refaire(*j), REFUS_ETAT);
}

// A new game during the machine's turn ends that turn: its steps are refused afterwards.
TEST(Jeu, NouvellePartiePendantLeTourDeLaMachine)
{
    JeuTest j = nouveau_jeu();
    nouvelle_partie_jeu(*j, 0);
    const int tour = commencer_tour_machine(*j);
    ASSERT_GT(tour, 0);
    nouvelle_partie_jeu(*j, 0);
    EXPECT_EQ(chercher_coup_jeu(*j, tour), REFUS_ETAT);
    EXPECT_EQ(jouer_coup_machine(*j, tour), REFUS_ETAT);
    EXPECT_EQ(j->p->etat, ETAT_DONNER);
    EXPECT_EQ(j->nb_decisions, 0);

    const int suivant = commencer_tour_machine(*j);
    ASSERT_GE(chercher_coup_jeu(*j, suivant), 0);
    nouvelle_partie_jeu(*j, 1);
    EXPECT_EQ(jouer_coup_machine(*j, suivant), REFUS_ETAT);
    EXPECT_EQ(std::count(j->p->plateau, j->p->plateau + NB_CASES, CASE_VIDE), NB_CASES);
}

// Written and read again, a game is the same game, in the same state, at every point of it.
TEST(TexteDePartie, AllerEtRetour)
{
    for (unsigned graine = 0; graine < 12; ++graine) {
        JeuTest j = nouveau_jeu(graine % 2 ? NIVEAU_MOYEN : NIVEAU_FORT);
        j->machine.profondeur = 2;
        std::mt19937 hasard(graine);
        nouvelle_partie_jeu(*j, graine % 2);
        if (graine % 2)
            tour_machine(*j);
        JeuTest lu = nouveau_jeu();
        for (;;) {
            const std::string texte = texte_partie(*j);
            ASSERT_EQ(charger_partie(*lu, texte), "") << texte;
            EXPECT_EQ(texte_partie(*lu), texte);
            EXPECT_EQ(Instantane(*lu), Instantane(*j)) << texte;
            EXPECT_EQ(lu->machine.niveau, j->machine.niveau);
            // The position as the game's history rebuilds it, for a review.
            char plateau[NB_CASES];
            std::int32_t disponible[NB_PIECES];
            const int en_main = plateau_apres(*j, j->nb_decisions, plateau, disponible);
            EXPECT_EQ(std::string(plateau, NB_CASES), std::string(j->p->plateau, NB_CASES));
            // The piece in hand: none between a placement and the gift after it.
            const Attente a = attente(*j);
            if (a.quoi != A_FINI) {
                EXPECT_EQ(en_main, a.quoi == A_PLACER ? a.piece : -1) << texte;
            }
            EXPECT_TRUE(std::equal(disponible, disponible + NB_PIECES, j->p->disponible)) << texte;
            if (j->p->etat == ETAT_FIN)
                break;
            decision_au_hasard(*j, hasard);
        }
    }
}

// A game kept and taken up again in another record goes on move for move as the original:
// the machine searches again what it searched then, so that its table holds what it held.
// The record taking it up draws the same position keys as the original, as the first record of
// a new process does; a record drawn later has other keys, and another collision in the table
// may then change a choice between equal moves.
TEST(TexteDePartie, LaPartieRepriseSePoursuitCommeLOriginale)
{
    for (const int niveau : {NIVEAU_BON, NIVEAU_FORT}) {
        JeuTest original = nouveau_jeu(niveau);
        std::mt19937 hasard(7);
        nouvelle_partie_jeu(*original, 0);
        for (int k = 0; k < 5; ++k)
            decision_au_hasard(*original, hasard);
        JeuTest repris = nouveau_jeu();
        std::memcpy(repris->p->cles16, original->p->cles16, sizeof repris->p->cles16);
        std::memcpy(repris->p->cles32, original->p->cles32, sizeof repris->p->cles32);
        ASSERT_EQ(charger_partie(*repris, texte_partie(*original)), "");
        std::mt19937 hasard_repris = hasard;
        while (original->p->etat != ETAT_FIN) {
            decision_au_hasard(*original, hasard);
            decision_au_hasard(*repris, hasard_repris);
            ASSERT_EQ(Instantane(*repris), Instantane(*original)) << texte_partie(*original);
        }
        EXPECT_EQ(texte_partie(*repris), texte_partie(*original));
    }
}

// A line that is not a whole, legal game is refused with the reason, naming its first bad
// turn, and the game under way is left exactly as it was.
TEST(TexteDePartie, LignesRefusees)
{
    const struct {
        const char* ligne;
        const char* erreur;
    } cas[] = {
        {"", "ce n'est pas une partie de Zerodovez"},
        {"partie 1 humain fort : >3", "ce n'est pas une partie de Zerodovez"},
        {"zerodovez 1 humain fort", "partie incomplète"},
        {"zerodovez 2 humain fort : >3", "version « 2 » inconnue"},
        {"zerodovez 1 personne fort : >3", "« personne » : « humain » ou « machine » attendu"},
        {"zerodovez 1 humain expert : >3", "niveau « expert » inconnu"},
        {"zerodovez 1 humain fort >3", "« : » attendu après le niveau"},
        {"zerodovez 1 humain fort : 3", "tour 1 (« 3 ») : le premier tour ne place rien"},
        {"zerodovez 1 humain fort : >x", "tour 1 (« >x ») : illisible"},
        {"zerodovez 1 humain fort : >10", "tour 1 (« >10 ») : illisible"},
        {"zerodovez 1 humain fort : >3 11>4", "tour 2 (« 11>4 ») : illisible"},
        {"zerodovez 1 humain fort : >3 0>4", "tour 2 (« 0>4 ») : illisible"},
        {"zerodovez 1 humain fort : >3 5X>4", "tour 2 (« 5X>4 ») : illisible"},
        {"zerodovez 1 humain fort : >3 >4", "tour 2 (« >4 ») : il faut placer la pièce 3"},
        {"zerodovez 1 humain fort : >3 5R>3", "tour 2 (« 5R>3 ») : la pièce 3 a déjà été jouée"},
        {"zerodovez 1 humain fort : >3 5R>4 5>1", "tour 3 (« 5>1 ») : la colonne 5 est pleine"},
        {"zerodovez 1 humain fort : >3 5R>4 6>3", "tour 3 (« 6>3 ») : la pièce 3 a déjà été jouée"},
        // The machine's turn always gives; only the human's last turn may stop after placing.
        {"zerodovez 1 humain fort : >3 5R", "tour 2 (« 5R ») : il manque la pièce donnée"},
        {"zerodovez 1 machine fort : >3 5R>4 6", "tour 3 (« 6 ») : il manque la pièce donnée"},
        {"zerodovez 1 humain fort : >0 1>1 2>2 3>3 4>4 5>5 6>6 7>7 8>8 9>9 10 1>2",
         "trop de tours (12, 11 au plus)"},
        // A game ended by the table: only between two people, only the side to play on time, never
        // twice, and its ending word last.
        {"zerodovez 1 humain fort : >3 abandon-blancs", "« abandon-blancs » : seule une partie entre deux personnes"},
        {"zerodovez 1 deux : >3 temps-blancs", "« temps-blancs » : seul le camp qui a la main perd au temps"},
        {"zerodovez 1 deux : >7 10R>8 5>1 9>5 7>3 1R>4 2R>2 8R>0 3>9 4>6 6 abandon-noirs",
         "« abandon-noirs » : la partie est déjà finie"},
        {"zerodovez 1 deux : >3 temps-noirs 5>4", "tour 2 (« temps-noirs ») : illisible"},
        {"zerodovez 1 deux : >3 temps-rouges", "tour 2 (« temps-rouges ») : illisible"},
    };
    JeuTest j = nouveau_jeu();
    j->machine.profondeur = 2;
    std::mt19937 hasard(3);
    nouvelle_partie_jeu(*j, 0);
    for (int k = 0; k < 3; ++k)
        decision_au_hasard(*j, hasard);
    const std::string avant = texte_partie(*j);
    const Instantane vu(*j);
    for (const auto& k : cas) {
        const std::string erreur = charger_partie(*j, k.ligne);
        EXPECT_EQ(erreur.rfind(k.erreur, 0), 0u) << k.ligne << " : " << erreur;
        EXPECT_EQ(texte_partie(*j), avant);
        EXPECT_EQ(Instantane(*j), vu);
    }
}

// A game that ended: written with its last placement, read again at its end.
TEST(TexteDePartie, PartieFinieEtTourEnCours)
{
    JeuTest j = nouveau_jeu();
    ASSERT_EQ(charger_partie(*j, "zerodovez 1 humain facile : >0 1>1 2>2 3>3 4>4 5>5 6>6 7>7 8>8 9>9 10"), "");
    EXPECT_EQ(j->p->etat, ETAT_FIN);
    EXPECT_EQ(j->machine.niveau, NIVEAU_FACILE);
    // The human gave and the machine has not answered yet: its turn comes next.
    ASSERT_EQ(charger_partie(*j, "zerodovez 1 humain fort : >3"), "");
    EXPECT_EQ(j->p->etat, ETAT_REFLEXION);
    EXPECT_GE(chercher_coup_jeu(*j, j->tour), 0);
    EXPECT_EQ(jouer_coup_machine(*j, j->tour), ETAT_PLACER);
    // The human placed and has not given yet.
    ASSERT_EQ(charger_partie(*j, "zerodovez 1 machine fort : >3 4R"), "");
    EXPECT_EQ(j->p->etat, ETAT_DONNER);
    EXPECT_EQ(std::string(j->p->plateau + 12, 4), "NNNB");
}

// The end told from the human's side, whichever colour he played.
TEST(Jeu, LeResultatDitQuiAGagne)
{
    const struct {
        const char* partie;
        const char* phrase;
        int score;
    } cas[] = {
        {"zerodovez 1 machine fort : >7 10R>8 5>1 9>5 7>3 1R>4 2R>2 8R>0 3>9 4>6 6", "Vous avez gagné 9 à 8", 1},
        {"zerodovez 1 humain fort : >5 9>9 2>3 5>4 8R>6 7>7 6>2 4R>8 3>1 1R>0 10R", "La machine a gagné 14 à 7", -7},
        {"zerodovez 1 humain fort : >8 2>3 3R>1 5>4 7>7 6>0 10>9 8R>6 1>2 4R>5 9R", "Partie nulle (10 à 10)", 0},
    };
    JeuTest j = nouveau_jeu();
    EXPECT_EQ(phrase_resultat(*j), "");
    for (const auto& k : cas) {
        ASSERT_EQ(charger_partie(*j, k.partie), "");
        EXPECT_EQ(phrase_resultat(*j), k.phrase);
        EXPECT_EQ(score_final_humain(*j), k.score);
    }
}

// The classic window's ways, kept in the game layer: a click on a full column takes the piece
// out of the pool and records nothing; a state forced by its test button ends a machine's turn
// under way, and re-entering the same state leaves it be.
TEST(Jeu, FaconsDeLaFenetre)
{
    JeuTest j = nouveau_jeu();
    ASSERT_EQ(charger_partie(*j, "zerodovez 1 machine fort : >3 4R>5"), "");
    conduire(*j, Ecran{});
    ASSERT_EQ(j->p->etat, ETAT_PLACER);
    const int piece = j->p->piece_a_placer;
    const int decisions = j->nb_decisions;
    EXPECT_EQ(placer_jeu_fenetre(*j, 3, 0), REFUS_COLONNE_PLEINE);
    EXPECT_EQ(j->p->disponible[piece], 0);
    EXPECT_EQ(j->nb_decisions, decisions);
    EXPECT_EQ(j->p->etat, ETAT_PLACER);

    nouvelle_partie_jeu(*j, 0);
    const int tour = commencer_tour_machine(*j);
    forcer_etat(*j, ETAT_REFLEXION);
    EXPECT_EQ(chercher_coup_jeu(*j, tour), REFUS_AUCUN);
    forcer_etat(*j, ETAT_DONNER);
    EXPECT_EQ(jouer_coup_machine(*j, tour), REFUS_ETAT);
    EXPECT_EQ(j->p->etat, ETAT_DONNER);
    EXPECT_EQ(j->p->piece_choisie, 0);
}
