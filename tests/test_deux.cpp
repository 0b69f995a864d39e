// Two people at one game: each gift and each placement is one decision of the side whose turn
// it is, refused for anyone else; undo and redo step one decision; the game's line keeps it.
#include "jeu_phrases.h"
#include "jeu_texte.h"
#include "outils_jeu.h"

#include <gtest/gtest.h>

#include <string>

namespace {

JeuTest partie_a_deux()
{
    JeuTest j = nouveau_jeu();
    EXPECT_EQ(nouvelle_partie_sieges(*j, SIEGE_ICI, SIEGE_ICI), REFUS_AUCUN);
    return j;
}

// Plays the turns of a line ("5R>4": place then give) half by half, each for the side the game
// says is to play; every half must be accepted.
void jouer_tours(Jeu& j, const std::string& tours)
{
    for (const std::string_view mot : mots(tours)) {
        std::size_t i = 0;
        if (mot[0] != '>') {
            const int colonne = std::stoi(std::string(mot)) - 1;
            i = mot.find_first_not_of("0123456789");
            const bool retournee = i != std::string_view::npos && mot[i] == 'R';
            const Attente a = attente(j);
            ASSERT_EQ(a.quoi, A_PLACER) << mot;
            ASSERT_EQ(placer_camp_jeu(j, a.camp, colonne, retournee), REFUS_AUCUN) << mot;
            i = mot.find('>');
        }
        if (i != std::string_view::npos && i < mot.size()) {
            const Attente a = attente(j);
            ASSERT_EQ(a.quoi, A_DONNER) << mot;
            ASSERT_EQ(donner_jeu(j, a.camp, mot[i + 1] - '0'), REFUS_AUCUN) << mot;
        }
    }
}

// What the players see, and what is played.
struct Vu {
    std::string texte, plateau;
    int etat, camp, quoi, piece;
    bool operator==(const Vu&) const = default;
};

Vu vu(const Jeu& j)
{
    const Attente a = attente(j);
    return {texte_partie(j), std::string(j.p->plateau, NB_CASES), j.p->etat, a.camp, a.quoi, a.piece};
}

std::ostream& operator<<(std::ostream& o, const Vu& v)
{
    return o << v.texte << " | " << v.plateau << " etat " << v.etat << " camp " << v.camp << " quoi " << v.quoi;
}

}  // namespace

// Whole games, each half turn by the side to play, named as it goes, to the result by colour.
TEST(DeuxPersonnes, PartiesEntieres)
{
    const struct {
        const char* tours;
        const char* resultat;
    } cas[] = {
        {">7 10R>8 5>1 9>5 7>3 1R>4 2R>2 8R>0 3>9 4>6 6", "Les noirs gagnent 9 à 8"},
        {">5 9>9 2>3 5>4 8R>6 7>7 6>2 4R>8 3>1 1R>0 10R", "Les noirs gagnent 14 à 7"},
        {">8 2>3 3R>1 5>4 7>7 6>0 10>9 8R>6 1>2 4R>5 9R", "Partie nulle (10 à 10)"},
        {">0 1>1 2>2 3>3 4>4 5>5 6>6 7>7 8>8 9>9 10", "Les blancs gagnent 10 à 9"},
    };
    for (const auto& k : cas) {
        JeuTest j = partie_a_deux();
        EXPECT_TRUE(deux_personnes(*j));
        EXPECT_EQ(phrase_attente(*j), "Aux blancs de donner une pièce");
        jouer_tours(*j, k.tours);
        EXPECT_EQ(texte_partie(*j), std::string("zerodovez 1 deux : ") + k.tours);
        EXPECT_EQ(j->nb_decisions, 20);
        EXPECT_EQ(j->p->etat, ETAT_FIN);
        EXPECT_EQ(attente(*j).camp, -1);
        EXPECT_EQ(attente(*j).quoi, A_FINI);
        EXPECT_EQ(phrase_attente(*j), "");
        EXPECT_EQ(phrase_resultat(*j), k.resultat) << k.tours;
    }
}

// Online, each side is told the result from its own seat; the referee, seated nowhere, by colour.
TEST(DeuxPersonnes, ResultatDeChaqueCote)
{
    const struct {
        const char* tours;
        const char* pour_les_blancs;
        const char* pour_les_noirs;
        const char* par_couleur;
    } cas[] = {
        {">7 10R>8 5>1 9>5 7>3 1R>4 2R>2 8R>0 3>9 4>6 6", "Votre adversaire a gagné 9 à 8", "Vous avez gagné 9 à 8",
         "Les noirs gagnent 9 à 8"},
        {">8 2>3 3R>1 5>4 7>7 6>0 10>9 8R>6 1>2 4R>5 9R", "Partie nulle (10 à 10)", "Partie nulle (10 à 10)",
         "Partie nulle (10 à 10)"},
        {">0 1>1 2>2 3>3 4>4 5>5 6>6 7>7 8>8 9>9 10", "Vous avez gagné 10 à 9", "Votre adversaire a gagné 10 à 9",
         "Les blancs gagnent 10 à 9"},
    };
    const struct {
        int blanc, noir, ici;
    } sieges[] = {{SIEGE_ICI, SIEGE_DISTANT, BLANC}, {SIEGE_DISTANT, SIEGE_ICI, NOIR}, {SIEGE_DISTANT, SIEGE_DISTANT, -1}};
    for (const auto& k : cas) {
        JeuTest j = partie_a_deux();
        jouer_tours(*j, k.tours);
        for (const auto& x : sieges) {
            j->sieges[BLANC] = x.blanc;
            j->sieges[NOIR] = x.noir;
            EXPECT_EQ(couleur_face_a_distance(*j), x.ici);
            const char* attendu = x.ici == BLANC ? k.pour_les_blancs : x.ici == NOIR ? k.pour_les_noirs : k.par_couleur;
            EXPECT_EQ(phrase_resultat(*j), attendu) << k.tours;
        }
    }
}

// Whose turn it is, what to do, and each decision, in the words the front ends show.
TEST(DeuxPersonnes, PhrasesDuTour)
{
    JeuTest j = partie_a_deux();
    jouer_tours(*j, ">3");
    EXPECT_EQ(phrase_decision(*j, 0), "Les blancs donnent la pièce 3");
    EXPECT_EQ(phrase_attente(*j), "Aux noirs de placer la pièce 3");
    jouer_tours(*j, "5R");
    EXPECT_EQ(phrase_decision(*j, 1), "Les noirs placent la pièce 3 en colonne 5, à l'envers");
    EXPECT_EQ(phrase_attente(*j), "Aux noirs de donner une pièce");
    jouer_tours(*j, ">4 2");
    EXPECT_EQ(phrase_decision(*j, 2), "Les noirs donnent la pièce 4");
    EXPECT_EQ(phrase_decision(*j, 3), "Les blancs placent la pièce 4 en colonne 2");
    EXPECT_EQ(phrase_attente(*j), "Aux blancs de donner une pièce");
}

// A decision for the wrong side, of the wrong kind, with a piece or column the rules refuse,
// or for a side the machine holds, is refused with its reason, said in the words every front end
// shows, and changes nothing.
TEST(DeuxPersonnes, DecisionsRefusees)
{
    const char* const FIN = "zerodovez 1 deux : >0 1>1 2>2 3>3 4>4 5>5 6>6 7>7 8>8 9>9 10";
    const struct {
        const char* partie;  // where the decision is tried
        bool donner;
        int camp, valeur;  // the piece given, or the column placed into (0..9)
        int refus;
        const char* phrase;
    } cas[] = {
        {"zerodovez 1 deux :", true, NOIR, 3, REFUS_CAMP, "ce n'est pas à ce camp de jouer"},
        {"zerodovez 1 deux :", true, 2, 3, REFUS_CAMP, "ce n'est pas à ce camp de jouer"},
        {"zerodovez 1 deux :", true, -1, 3, REFUS_CAMP, "ce n'est pas à ce camp de jouer"},
        {"zerodovez 1 deux :", false, BLANC, 0, REFUS_ETAT, "il faut donner une pièce, pas placer"},
        {"zerodovez 1 deux :", true, BLANC, 10, REFUS_PIECE, "pièce invalide « 10 » : un numéro de 0 à 9"},
        {"zerodovez 1 deux :", true, BLANC, -1, REFUS_PIECE, "pièce invalide « -1 » : un numéro de 0 à 9"},
        {"zerodovez 1 deux : >3", false, BLANC, 0, REFUS_CAMP, "ce n'est pas à ce camp de jouer"},
        {"zerodovez 1 deux : >3", true, NOIR, 4, REFUS_ETAT, "il faut d'abord placer la pièce 3"},
        {"zerodovez 1 deux : >3 5R>4", false, BLANC, 4, REFUS_COLONNE_PLEINE, "la colonne 5 est pleine"},
        {"zerodovez 1 deux : >3 5R>4", false, BLANC, 10, REFUS_COLONNE, "colonne invalide « 11 » : un numéro de 1 à 10"},
        {"zerodovez 1 deux : >3 5R>4", false, BLANC, -1, REFUS_COLONNE, "colonne invalide « 0 » : un numéro de 1 à 10"},
        {"zerodovez 1 deux : >3 5R>4", false, NOIR, 0, REFUS_CAMP, "ce n'est pas à ce camp de jouer"},
        {"zerodovez 1 deux : >3 5R>4 1", true, BLANC, 3, REFUS_PIECE, "la pièce 3 a déjà été jouée"},
        {"zerodovez 1 deux : >3 5R>4 1", true, BLANC, 4, REFUS_PIECE, "la pièce 4 a déjà été jouée"},
        {FIN, true, BLANC, 0, REFUS_ETAT, "la partie est finie"},
        {FIN, false, NOIR, 0, REFUS_ETAT, "la partie est finie"},
        // Against the machine, its side is never a person's to play.
        {"zerodovez 1 humain fort : >3", false, NOIR, 0, REFUS_CAMP, "ce n'est pas à ce camp de jouer"},
        {"zerodovez 1 humain fort : >3", true, NOIR, 4, REFUS_CAMP, "ce n'est pas à ce camp de jouer"},
        {"zerodovez 1 machine fort : >3", true, BLANC, 4, REFUS_CAMP, "ce n'est pas à ce camp de jouer"},
    };
    for (const auto& k : cas) {
        JeuTest j = nouveau_jeu();
        ASSERT_EQ(charger_partie(*j, k.partie), "") << k.partie;
        const Vu avant = vu(*j);
        const int refus = k.donner ? donner_jeu(*j, k.camp, k.valeur) : placer_camp_jeu(*j, k.camp, k.valeur, 1);
        EXPECT_EQ(refus, k.refus) << k.partie << (k.donner ? " donner " : " placer ") << k.valeur;
        EXPECT_EQ(phrase_du_refus(*j, refus, k.donner, k.valeur), k.phrase) << k.partie;
        EXPECT_EQ(vu(*j), avant) << k.partie;
    }
    JeuTest j = partie_a_deux();
    EXPECT_EQ(phrase_du_refus(*j, REFUS_AUCUN, true, 3), "");  // an accepted decision has no reason
    EXPECT_EQ(nouvelle_partie_sieges(*j, SIEGE_MACHINE, SIEGE_MACHINE), REFUS_ETAT);
    EXPECT_TRUE(deux_personnes(*j));
    // A record whose piece in hand is lost: the placement refused names no column as a piece.
    JeuTest perdu = nouveau_jeu();
    ASSERT_EQ(charger_partie(*perdu, "zerodovez 1 deux : >3"), "");
    perdu->p->piece_a_placer = -1;
    EXPECT_EQ(placer_camp_jeu(*perdu, NOIR, 4, 0), REFUS_PIECE);
    EXPECT_EQ(phrase_du_refus(*perdu, REFUS_PIECE, false, 4), "il n'y a pas de pièce à placer");
}

// A line's bad turn is worded as the same decision refused in play: reading a game and playing
// it say one thing of a full column or of a piece no longer in the pool.
TEST(DeuxPersonnes, TourDeLigneRefuseCommeEnJeu)
{
    const struct {
        const char* ligne;   // its last turn is the bad one
        int numero;          // that turn's number
        const char* partie;  // the game where the same decision is tried
        bool donner;
        int valeur;  // the piece given, or the column placed into (0..9)
    } cas[] = {
        {"zerodovez 1 deux : >3 5R>4 5>1", 3, "zerodovez 1 deux : >3 5R>4", false, 4},
        {"zerodovez 1 deux : >3 5R>4 6>2 7>3", 4, "zerodovez 1 deux : >3 5R>4 6>2 7", true, 3},
        // The piece placed in that same turn.
        {"zerodovez 1 deux : >3 5R>4 6>2 7>2", 4, "zerodovez 1 deux : >3 5R>4 6>2 7", true, 2},
    };
    for (const auto& k : cas) {
        JeuTest j = nouveau_jeu();
        ASSERT_EQ(charger_partie(*j, k.partie), "") << k.partie;
        const int camp = attente(*j).camp;
        const int refus = k.donner ? donner_jeu(*j, camp, k.valeur) : placer_camp_jeu(*j, camp, k.valeur, 0);
        ASSERT_NE(refus, REFUS_AUCUN) << k.partie;
        const std::string ligne = k.ligne;
        const std::string tour = ligne.substr(ligne.rfind(' ') + 1);
        JeuTest lu = nouveau_jeu();
        EXPECT_EQ(charger_partie(*lu, ligne),
                  "tour " + std::to_string(k.numero) + " (« " + tour + " ») : " + phrase_du_refus(*j, refus, k.donner, k.valeur));
    }
}

// Who decides next in a game against the machine: the human, then the machine's colour while
// its turn runs; nobody before any game.
TEST(DeuxPersonnes, AttenteContreLaMachine)
{
    JeuTest j = nouveau_jeu();
    EXPECT_EQ(attente(*j).camp, -1);
    EXPECT_EQ(attente(*j).quoi, A_FINI);
    nouvelle_partie_jeu(*j, 1);
    EXPECT_FALSE(deux_personnes(*j));
    EXPECT_EQ(j->sieges[BLANC], SIEGE_MACHINE);
    EXPECT_EQ(attente(*j).camp, BLANC);
    EXPECT_EQ(attente(*j).quoi, A_DONNER);
    nouvelle_partie_jeu(*j, 0);
    EXPECT_EQ(j->sieges[NOIR], SIEGE_MACHINE);
    ASSERT_EQ(donner_jeu(*j, BLANC, 6), REFUS_AUCUN);
    EXPECT_EQ(j->p->etat, ETAT_REFLEXION);
    const Attente a = attente(*j);
    EXPECT_EQ(a.camp, NOIR);
    EXPECT_EQ(a.quoi, A_PLACER);
    EXPECT_EQ(a.piece, 6);
    EXPECT_GT(tour_en_attente(*j), 0);
}

// Undo takes back one decision at a time, to exactly what was seen before it; redo plays them
// again; a new decision after an undo ends what could be redone.
TEST(DeuxPersonnes, AnnulerEtRefaireUneDecision)
{
    JeuTest j = partie_a_deux();
    std::vector<Vu> vus{vu(*j)};
    std::mt19937 hasard(5);
    while (j->p->etat != ETAT_FIN) {
        const Attente a = attente(*j);
        if (a.quoi == A_DONNER) {
            const std::vector<int> l = pieces_disponibles(*j->p);
            ASSERT_EQ(donner_jeu(*j, a.camp, l[hasard() % l.size()]), REFUS_AUCUN);
        } else {
            const std::vector<int> l = colonnes_vides(*j->p);
            ASSERT_EQ(placer_camp_jeu(*j, a.camp, l[hasard() % l.size()], hasard() % 2), REFUS_AUCUN);
        }
        vus.push_back(vu(*j));
    }
    EXPECT_EQ(vus.size(), 21u);
    for (int k = static_cast<int>(vus.size()) - 2; k >= 0; --k) {
        ASSERT_EQ(annuler(*j), REFUS_AUCUN);
        EXPECT_EQ(vu(*j), vus[k]);
    }
    EXPECT_FALSE(peut_annuler(*j));
    EXPECT_EQ(annuler(*j), REFUS_ETAT);
    for (std::size_t k = 1; k < vus.size(); ++k) {
        ASSERT_EQ(refaire(*j), REFUS_AUCUN);
        EXPECT_EQ(vu(*j), vus[k]);
    }
    EXPECT_EQ(refaire(*j), REFUS_ETAT);

    for (int k = 0; k < 3; ++k)
        ASSERT_EQ(annuler(*j), REFUS_AUCUN);
    const Attente a = attente(*j);
    ASSERT_EQ(a.quoi, A_PLACER);
    const int colonne = colonnes_vides(*j->p).back();
    ASSERT_EQ(placer_camp_jeu(*j, a.camp, colonne, 0), REFUS_AUCUN);
    EXPECT_FALSE(peut_refaire(*j));
    EXPECT_EQ(refaire(*j), REFUS_ETAT);
}

// Written and read again at every half turn, placed and not yet given included, a game is the
// same game in the same state; a line of two people refused names its fault.
TEST(DeuxPersonnes, TexteAllerEtRetour)
{
    JeuTest j = partie_a_deux();
    jouer_tours(*j, ">7 10R>8 5>1 9>5 7>3 1R>4 2R>2 8R>0 3>9 4>6");
    const int n = j->nb_decisions;
    JeuTest lu = nouveau_jeu();
    for (int k = 0; k <= n + 1; ++k) {
        if (k <= n)
            rejouer(*j, k);
        else
            jouer_tours(*j, "6");
        const std::string texte = texte_partie(*j);
        ASSERT_EQ(charger_partie(*lu, texte), "") << texte;
        EXPECT_TRUE(deux_personnes(*lu));
        EXPECT_EQ(vu(*lu), vu(*j));
        EXPECT_EQ(lu->nb_decisions, j->nb_decisions);
    }
    ASSERT_EQ(charger_partie(*lu, "zerodovez 1 deux : >3 5R"), "");
    EXPECT_EQ(attente(*lu).camp, NOIR);
    EXPECT_EQ(attente(*lu).quoi, A_DONNER);
    // An undo after loading takes back the placement alone.
    ASSERT_EQ(annuler(*lu), REFUS_AUCUN);
    EXPECT_EQ(texte_partie(*lu), "zerodovez 1 deux : >3");

    const struct {
        const char* ligne;
        const char* erreur;
    } refusees[] = {
        {"zerodovez 1 deux", "partie incomplète"},
        {"zerodovez 1 deux fort : >3", "« : » attendu après « deux », pas « fort »"},
        {"zerodovez 1 deux : 3", "tour 1 (« 3 ») : le premier tour ne place rien"},
        {"zerodovez 1 deux : >3 5R 6>4", "tour 2 (« 5R ») : il manque la pièce donnée"},
        {"zerodovez 1 deux : >3 5R>4 5>1", "tour 3 (« 5>1 ») : la colonne 5 est pleine"},
    };
    const Vu avant = vu(*lu);
    for (const auto& k : refusees) {
        const std::string erreur = charger_partie(*lu, k.ligne);
        EXPECT_EQ(erreur.rfind(k.erreur, 0), 0u) << k.ligne << " : " << erreur;
        EXPECT_EQ(vu(*lu), avant);
    }
}

// The referee's game holds no search table and takes whole games between people, loaded from
// their lines, as any game does.
TEST(DeuxPersonnes, JeuDArbitre)
{
    Jeu* j = creer_jeu_arbitre();
    EXPECT_EQ(j->p->table_hachage, nullptr);
    EXPECT_EQ(j->sieges[BLANC], SIEGE_DISTANT);
    EXPECT_EQ(j->sieges[NOIR], SIEGE_DISTANT);
    EXPECT_TRUE(deux_personnes(*j));
    jouer_tours(*j, ">7 10R>8 5>1");
    ASSERT_EQ(charger_partie(*j, "zerodovez 1 deux : >7 10R>8 5>1 9>5 7>3 1R>4 2R>2 8R>0 3>9 4>6 6"), "");
    EXPECT_EQ(phrase_resultat(*j), "Les noirs gagnent 9 à 8");
    EXPECT_EQ(j->machine.solveur, nullptr);
    detruire_jeu(j);
}

// A game the table ends (a clock run out, a resignation, a forfeit) is over for both, whatever
// its board: nothing is decided, taken back or ended again; its line says how after its turns
// and reads back the same; its result says why, by colour and from each side far apart.
TEST(DeuxPersonnes, FinParLaTable)
{
    const struct {
        const char* tours;
        int raison, perdant;
        const char* mot;
        const char* par_couleur;
        const char* gagnant;
        const char* perdant_ici;
    } cas[] = {
        {"", FIN_TEMPS, BLANC, "temps-blancs", "Les blancs perdent au temps : les noirs gagnent",
         "Votre adversaire a perdu au temps : vous avez gagné", "Vous avez perdu au temps : votre adversaire a gagné"},
        {">3 5R", FIN_TEMPS, NOIR, "temps-noirs", "Les noirs perdent au temps : les blancs gagnent",
         "Votre adversaire a perdu au temps : vous avez gagné", "Vous avez perdu au temps : votre adversaire a gagné"},
        {">3 5R>4", FIN_ABANDON, NOIR, "abandon-noirs", "Les noirs abandonnent : les blancs gagnent",
         "Votre adversaire a abandonné : vous avez gagné", "Vous avez abandonné : votre adversaire a gagné"},
        {">7 10R>8 5>1 9>5 7>3 1R>4 2R>2 8R>0 3>9 4>6", FIN_FORFAIT, BLANC, "forfait-blancs",
         "Les blancs perdent par forfait : les noirs gagnent", "Votre adversaire a perdu par forfait : vous avez gagné",
         "Vous avez perdu par forfait : votre adversaire a gagné"},
    };
    for (const auto& k : cas) {
        JeuTest j = partie_a_deux();
        jouer_tours(*j, k.tours);
        const int decisions = j->nb_decisions;
        ASSERT_EQ(finir_partie(*j, k.raison, k.perdant), REFUS_AUCUN) << k.mot;
        const std::string ligne = std::string("zerodovez 1 deux :") + (*k.tours ? " " : "") + k.tours + " " + k.mot;
        EXPECT_EQ(texte_partie(*j), ligne);
        EXPECT_EQ(j->p->etat, ETAT_FIN);
        EXPECT_EQ(attente(*j).quoi, A_FINI);
        EXPECT_EQ(phrase_resultat(*j), k.par_couleur);
        const Vu fini = vu(*j);
        EXPECT_EQ(donner_jeu(*j, k.perdant, 9), REFUS_ETAT);
        EXPECT_EQ(placer_camp_jeu(*j, 1 - k.perdant, 9, 0), REFUS_ETAT);
        EXPECT_EQ(annuler(*j), REFUS_ETAT);
        EXPECT_EQ(finir_partie(*j, FIN_ABANDON, 1 - k.perdant), REFUS_ETAT);
        EXPECT_EQ(vu(*j), fini);
        EXPECT_EQ(j->nb_decisions, decisions);

        JeuTest lu = nouveau_jeu();
        ASSERT_EQ(charger_partie(*lu, ligne), "") << ligne;
        EXPECT_EQ(vu(*lu), fini);
        EXPECT_EQ(lu->issue.raison, k.raison);
        EXPECT_EQ(lu->issue.perdant, k.perdant);
        // Each side far from the other is told the same end from its own seat.
        for (const int ici : {BLANC, NOIR}) {
            lu->sieges[ici] = SIEGE_ICI;
            lu->sieges[1 - ici] = SIEGE_DISTANT;
            EXPECT_EQ(phrase_resultat(*lu), ici == k.perdant ? k.perdant_ici : k.gagnant) << k.mot;
        }
        // A new game, or the line without its ending, is a game going on again.
        ASSERT_EQ(charger_partie(*lu, ligne.substr(0, ligne.rfind(' '))), "");
        EXPECT_EQ(lu->issue.perdant, -1);
        EXPECT_NE(attente(*lu).quoi, A_FINI);
    }

    // Refused, nothing changing: on time by the side that is not to play, a side that is none,
    // a game already over, a game against the machine.
    JeuTest j = partie_a_deux();
    jouer_tours(*j, ">3 5R>4");
    EXPECT_EQ(finir_partie(*j, FIN_TEMPS, NOIR), REFUS_ETAT);
    EXPECT_EQ(finir_partie(*j, FIN_ABANDON, 2), REFUS_CAMP);
    EXPECT_EQ(finir_partie(*j, FIN_PLATEAU, BLANC), REFUS_ETAT);
    EXPECT_EQ(texte_partie(*j), "zerodovez 1 deux : >3 5R>4");
    jouer_tours(*j, "1>0 2>1 3>2 4>5 6>6 7>7 8>8 9>9 10");
    EXPECT_EQ(finir_partie(*j, FIN_ABANDON, BLANC), REFUS_ETAT);
    JeuTest machine = nouveau_jeu();
    nouvelle_partie_jeu(*machine, 0);
    EXPECT_EQ(finir_partie(*machine, FIN_ABANDON, BLANC), REFUS_ETAT);
}
