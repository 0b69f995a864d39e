// The session: each thing a front end asks is one call that applies it and runs the game on to
// a person's decision (or the end), telling the front end as it goes; the resume rule of a game
// taken up; and refused calls that change nothing and tell nothing.
#include "enregistreur.h"
#include "jeu_texte.h"
#include "outils_jeu.h"
#include "session.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A session over a game of its own, at a shallow depth, that writes down what it is told.
struct SessionTest {
    JeuTest j = nouveau_jeu();
    Enregistreur ecran;
    Session s{j.get(), ecran.ecran};

    SessionTest() { j->machine.profondeur = 2; }
    // The events of one call.
    Evenements relever(const std::function<void()>& appel)
    {
        ecran.evenements.clear();
        appel();
        return ecran.evenements;
    }
};

Evenements suivi_de(Evenements e, const Evenements& suite)
{
    e.insert(e.end(), suite.begin(), suite.end());
    return e;
}

// What a refusal must leave as it was.
struct Photo {
    std::string ligne;
    int etat, piece_choisie, niveau, siege_blanc, siege_noir, nb_connues;
    bool operator==(const Photo&) const = default;
};

Photo photo(const Jeu& j)
{
    return Photo{texte_partie(j), j.p->etat, j.p->piece_choisie, j.machine.niveau, j.sieges[BLANC], j.sieges[NOIR],
                 j.nb_connues};
}

}  // namespace

// A new game and a person's decision are each one call with the turn that follows: the
// machine's whole turn after a gift to it or when it begins, else the person to decide next.
TEST(Session, UneDecisionEtLeTourQuiSuit)
{
    SessionTest t;
    EXPECT_EQ(t.relever([&] { EXPECT_EQ(nouvelle_partie(t.s, 0), REFUS_AUCUN); }), (Evenements{"debut", "a_jouer 0 donner"}));
    Evenements e = t.relever([&] { EXPECT_EQ(donner(t.s, BLANC, 3), REFUS_AUCUN); });
    ASSERT_EQ(t.j->nb_decisions, 2);
    EXPECT_EQ(t.j->decisions[1].type, DECISION_MACHINE);
    EXPECT_EQ(e, suivi_de(tour_machine_attendu(*t.j, NOIR), {"a_jouer 0 placer"}));
    const int colonne = colonnes_vides(*t.j->p).front();
    EXPECT_EQ(t.relever([&] { EXPECT_EQ(placer(t.s, BLANC, colonne, 1), REFUS_AUCUN); }), Evenements{"a_jouer 0 donner"});
    EXPECT_EQ(t.j->decisions[2].type, DECISION_PLACEMENT);

    e = t.relever([&] { EXPECT_EQ(nouvelle_partie(t.s, 1, 6), REFUS_AUCUN); });
    EXPECT_EQ(e, (Evenements{"debut", "reflexion", "coup_joue 0 >6", "a_jouer 1 placer"}));
    EXPECT_EQ(texte_partie(*t.j), "zerodovez 1 machine fort : >6");
    EXPECT_EQ(t.relever([&] { EXPECT_EQ(placer_humain(t.s, 0, 0), REFUS_AUCUN); }), Evenements{"a_jouer 1 donner"});

    e = t.relever([&] { EXPECT_EQ(nouvelle_partie_sieges(t.s, SIEGE_ICI, SIEGE_DISTANT), REFUS_AUCUN); });
    EXPECT_EQ(e, (Evenements{"debut", "a_jouer 0 donner"}));
    EXPECT_EQ(t.relever([&] { EXPECT_EQ(donner(t.s, BLANC, 2), REFUS_AUCUN); }), Evenements{"a_jouer 1 placer"});
}

// Taking a turn back and playing it again say who decides then; the machine's replies come back
// as they were, never searched again.
TEST(Session, AnnulerEtRefaire)
{
    SessionTest t;
    ASSERT_EQ(reprendre(t.s, "zerodovez 1 humain fort : >3 5R>4 2>7"), "");
    const std::string ligne = texte_partie(*t.j);
    EXPECT_EQ(t.relever([&] { EXPECT_EQ(annuler(t.s), REFUS_AUCUN); }), Evenements{"a_jouer 0 placer"});
    EXPECT_EQ(texte_partie(*t.j), "zerodovez 1 humain fort : >3 5R>4");
    EXPECT_EQ(t.relever([&] { EXPECT_EQ(refaire(t.s), REFUS_AUCUN); }), Evenements{"a_jouer 0 placer"});
    EXPECT_EQ(texte_partie(*t.j), ligne);
    EXPECT_EQ(t.relever([&] { EXPECT_EQ(continuer(t.s), REFUS_AUCUN); }), Evenements{"a_jouer 0 placer"});
}

// The classic window's placement runs the game on; its quirk is kept: a full column takes the
// piece out of the pool, records nothing and runs nothing on.
TEST(Session, PlacementDeLaFenetre)
{
    const char* ligne = "zerodovez 1 machine fort : >3 4R>5";
    SessionTest t;
    ASSERT_EQ(reprendre(t.s, ligne), "");
    const int colonne = colonnes_vides(*t.j->p).front();
    EXPECT_EQ(t.relever([&] { EXPECT_EQ(placer_fenetre(t.s, colonne, 0), REFUS_AUCUN); }), Evenements{"a_jouer 1 donner"});

    ASSERT_EQ(reprendre(t.s, ligne), "");
    const int decisions = t.j->nb_decisions;
    const int piece = t.j->p->piece_a_placer;
    EXPECT_EQ(t.relever([&] { EXPECT_EQ(placer_fenetre(t.s, 3, 0), REFUS_COLONNE_PLEINE); }), Evenements{});
    EXPECT_EQ(t.j->p->disponible[piece], 0);
    EXPECT_EQ(t.j->nb_decisions, decisions);
}

// A game taken up as it was left: its line, then the level kept (which the machine's resumed turn
// plays at), the piece chosen to give when the game waits for a gift, online the seats; told as
// begun, then run on.
TEST(Session, RegleDeReprise)
{
    const struct {
        const char* ligne;
        Reprise reprise;
        int niveau;           // the machine's, once taken up
        int piece_choisie;    // -1: as the line alone leaves it
        int siege_blanc, siege_noir;
        bool machine;         // its turn comes first: the line stops after a gift to it, or before it begins
        const char* ensuite;  // then who decides
    } cas[] = {
        {"zerodovez 1 humain fort : >3", {NIVEAU_FACILE}, NIVEAU_FACILE, -1, SIEGE_ICI, SIEGE_MACHINE, true, "a_jouer 0 placer"},
        {"zerodovez 1 humain facile : >3", {}, NIVEAU_FACILE, -1, SIEGE_ICI, SIEGE_MACHINE, true, "a_jouer 0 placer"},
        {"zerodovez 1 humain facile : >3", {NB_NIVEAUX}, NIVEAU_FACILE, -1, SIEGE_ICI, SIEGE_MACHINE, true, "a_jouer 0 placer"},
        {"zerodovez 1 machine parfait : >3 4R>5", {NIVEAU_BON}, NIVEAU_BON, -1, SIEGE_MACHINE, SIEGE_ICI, true, "a_jouer 1 placer"},
        {"zerodovez 1 humain fort :", {NIVEAU_MOYEN, 7}, NIVEAU_MOYEN, 7, SIEGE_ICI, SIEGE_MACHINE, false, "a_jouer 0 donner"},
        {"zerodovez 1 humain fort : >3 5R>4", {-1, 9}, NIVEAU_FORT, -1, SIEGE_ICI, SIEGE_MACHINE, false, "a_jouer 0 placer"},
        {"zerodovez 1 deux : >3 5R>4 1", {NIVEAU_PARFAIT, 3}, NIVEAU_PARFAIT, -1, SIEGE_ICI, SIEGE_ICI, false, "a_jouer 0 donner"},
        {"zerodovez 1 deux : >3 5R>4 1", {-1, 8}, NIVEAU_FORT, 8, SIEGE_ICI, SIEGE_ICI, false, "a_jouer 0 donner"},
        {"zerodovez 1 deux : >3 5R>4", {-1, -1, true, NOIR}, NIVEAU_FORT, -1, SIEGE_DISTANT, SIEGE_ICI, false, "a_jouer 0 placer"},
        {"zerodovez 1 deux : >3", {-1, -1, true, -1}, NIVEAU_FORT, -1, SIEGE_DISTANT, SIEGE_DISTANT, false, "a_jouer 1 placer"},
    };
    for (const auto& k : cas) {
        SessionTest t;
        const Evenements e = t.relever([&] { EXPECT_EQ(reprendre(t.s, k.ligne, k.reprise), "") << k.ligne; });
        // The same line read alone, then driven at the level kept: what the machine plays there
        // (at the line's own level it plays otherwise: "fort" 1>9, "parfait" 1>1).
        JeuTest temoin = nouveau_jeu();
        temoin->machine.profondeur = t.j->machine.profondeur;
        ASSERT_EQ(charger_partie(*temoin, k.ligne), "");
        temoin->machine.niveau = k.niveau;
        conduire(*temoin, Ecran{});
        EXPECT_EQ(texte_partie(*t.j), texte_partie(*temoin)) << k.ligne;
        EXPECT_EQ(t.j->machine.niveau, k.niveau) << k.ligne;
        EXPECT_EQ(t.j->p->piece_choisie, k.piece_choisie >= 0 ? k.piece_choisie : temoin->p->piece_choisie) << k.ligne;
        EXPECT_EQ(t.j->sieges[BLANC], k.siege_blanc) << k.ligne;
        EXPECT_EQ(t.j->sieges[NOIR], k.siege_noir) << k.ligne;
        const Evenements tour = k.machine ? tour_machine_attendu(*t.j, t.j->p->camp_machine) : Evenements{};
        EXPECT_EQ(e, suivi_de(suivi_de({"debut"}, tour), {k.ensuite})) << k.ligne;
    }
}

// A refused call leaves the game as it was and tells nothing: a decision the rules refuse, a
// first gift naming no piece, two machines, nothing to take back or play again, a line that is
// not a game, a game against the machine taken up online.
TEST(Session, RefusSansEffet)
{
    const struct {
        const char* nom;
        const char* ligne;  // the game refused on
        std::function<int(const Session&)> appel;
        int refus;
    } cas[] = {
        {"donner pour l'autre camp", "zerodovez 1 humain fort :", [](const Session& s) { return donner(s, NOIR, 3); }, REFUS_CAMP},
        {"donner quand il faut placer", "zerodovez 1 humain fort : >3 5R>4", [](const Session& s) { return donner(s, BLANC, 5); }, REFUS_ETAT},
        {"donner une pièce jouée", "zerodovez 1 humain fort : >3 5R>4 2", [](const Session& s) { return donner(s, BLANC, 3); }, REFUS_PIECE},
        {"donner une pièce jouée, à deux", "zerodovez 1 deux : >3 5R>4 1", [](const Session& s) { return donner(s, BLANC, 3); }, REFUS_PIECE},
        {"donner pendant le tour de la machine", "zerodovez 1 humain fort : >3", [](const Session& s) { return donner(s, BLANC, 4); }, REFUS_CAMP},
        {"placer quand il faut donner", "zerodovez 1 humain fort :", [](const Session& s) { return placer(s, BLANC, 0, 0); }, REFUS_ETAT},
        {"placer dans une colonne pleine", "zerodovez 1 humain fort : >3 5R>4", [](const Session& s) { return placer(s, BLANC, 4, 1); }, REFUS_COLONNE_PLEINE},
        {"placer hors du plateau", "zerodovez 1 humain fort : >3 5R>4", [](const Session& s) { return placer_humain(s, NB_COLONNES, 0); }, REFUS_COLONNE},
        {"placer pendant le tour de la machine", "zerodovez 1 humain fort : >3", [](const Session& s) { return placer_humain(s, 0, 0); }, REFUS_ETAT},
        {"premier don hors des pièces", "zerodovez 1 humain fort : >3 5R>4", [](const Session& s) { return nouvelle_partie(s, 1, NB_PIECES); }, REFUS_PIECE},
        {"premier don négatif", "zerodovez 1 humain fort : >3 5R>4", [](const Session& s) { return nouvelle_partie(s, 1, -2); }, REFUS_PIECE},
        {"deux machines", "zerodovez 1 deux : >3", [](const Session& s) { return nouvelle_partie_sieges(s, SIEGE_MACHINE, SIEGE_MACHINE); }, REFUS_ETAT},
        {"rien à annuler", "zerodovez 1 humain fort :", [](const Session& s) { return annuler(s); }, REFUS_ETAT},
        {"rien à refaire", "zerodovez 1 humain fort : >3 5R>4", [](const Session& s) { return refaire(s); }, REFUS_ETAT},
        {"une ligne qui n'est pas une partie", "zerodovez 1 humain fort : >3 5R>4",
         [](const Session& s) { return reprendre(s, "zerodovez 1 humain fort : >3 5R>3", Reprise{NIVEAU_FACILE, 2}).empty() ? 0 : REFUS_LIGNE; }, REFUS_LIGNE},
        {"contre la machine, en ligne", "zerodovez 1 deux : >3",
         [](const Session& s) { return reprendre(s, "zerodovez 1 humain fort : >3", Reprise{-1, -1, true, BLANC}).empty() ? 0 : REFUS_LIGNE; }, REFUS_LIGNE},
    };
    for (const auto& k : cas) {
        SessionTest t;
        ASSERT_EQ(charger_partie(*t.j, k.ligne), "") << k.nom;
        const Photo avant = photo(*t.j);
        EXPECT_EQ(t.relever([&] { EXPECT_EQ(k.appel(t.s), k.refus) << k.nom; }), Evenements{}) << k.nom;
        EXPECT_TRUE(photo(*t.j) == avant) << k.nom;
    }
}

// Online, only a game between two people is taken up, and its refusal says why.
TEST(Session, EnLigneSeulementADeux)
{
    SessionTest t;
    EXPECT_EQ(reprendre(t.s, "zerodovez 1 machine fort : >3", Reprise{-1, -1, true, NOIR}),
              "ce n'est pas une partie entre deux personnes");
    EXPECT_EQ(reprendre(t.s, "zerodovez 1 deux : >3 5R>4 1", Reprise{-1, -1, true, BLANC}), "");
    EXPECT_EQ(couleur_face_a_distance(*t.j), BLANC);
}
