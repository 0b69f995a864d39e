#include "recherche.h"
#include "reflexion.h"
#include "table.h"
#include "oracle.h"

#include <gtest/gtest.h>

namespace {

class Recherche : public ::testing::Test {
protected:
    Record r = nouveau_record();
    TPirlette& p = *r;
    void SetUp() override { preparer(); }

    // A search's state at its start, as the driver leaves it.
    void preparer()
    {
        effacer_tueurs(p);
        std::memset(p.historique, 0, sizeof p.historique);
        for (Coup& c : p.variante_prec)
            c.piece = -1;
        p.nb_coups_racine = 0;
    }
    // A position of a new game, `poses` random moves in, with its keys; returns the piece in hand.
    int position(unsigned graine, int premiere, int poses)
    {
        std::mt19937 hasard(graine);
        nouvelle_partie(p, 0);
        const int piece = jouer_au_hasard(p, premiere, poses, hasard);
        calculer_cles(p, piece);
        return piece;
    }
    int entrees_non_vides() const
    {
        return static_cast<int>(std::count_if(p.table_hachage, p.table_hachage + NB_ENTREES,
                                              [](const Entree& e) { return e.borne != 0; }));
    }
    // Values of the children of a depth-1 node, in generation order.
    std::vector<std::pair<Coup, int>> enfants(int piece, int camp)
    {
        std::vector<std::pair<Coup, int>> l;
        generer_coups(p, 9, piece);
        for (int i = 0; i < p.nb_coups[9]; ++i) {
            const Coup m = p.coups[9][i];
            jouer_coup(p, m);
            l.push_back({m, -evaluer(p, 1 - camp, m.donnee)});
            dejouer_coup(p, m);
        }
        return l;
    }
};

}  // namespace

TEST_F(Recherche, Evaluation)
{
    nouvelle_partie(p, 0);
    jouer_coup(p, Coup{0, 0, 0, 9, 0});  // BBBB in column 0, NNNN to place
    EXPECT_EQ(evaluer(p, BLANC, 9), 3600);
    EXPECT_EQ(evaluer(p, NOIR, 9), -2400);
    // A full board counts only the chains, whatever cumuls hold.
    poser_plateau(p, "NNNNNBBBNNNNNBBBNBBBBBBBNNNNBBBBNNNNBBBB");
    p.cumuls[BLANC] = 17;
    EXPECT_EQ(evaluer(p, BLANC, -1), -1000);
    EXPECT_EQ(evaluer(p, NOIR, -1), 1000);
}

TEST_F(Recherche, FeuilleNiSondeNiRangeNiLigne)
{
    nouvelle_partie(p, 0);
    calculer_cles(p, 4);
    Coup repere{7, 7, 7, 7, 7};
    p.coup_table = &repere;
    p.variante[3][3] = repere;
    const std::int32_t v = alpha_beta(p, 4, 0, 3, -INFINI, INFINI, BLANC);
    EXPECT_EQ(v, evaluer(p, BLANC, 4));
    EXPECT_EQ(p.coup_table, &repere);
    EXPECT_EQ(p.variante[3][3].piece, 7);
    EXPECT_EQ(alpha_beta(p, -1, 3, 3, -INFINI, INFINI, NOIR), evaluer(p, NOIR, -1));
    EXPECT_EQ(entrees_non_vides(), 0);
}

// Every move at or below alpha: the highest of them is returned and recorded as an upper
// bound, with the first move that gave it.
TEST_F(Recherche, EchecBasRangeBorneSup)
{
    const int piece = position(5, 2, 4);
    const auto l = enfants(piece, NOIR);
    auto meilleur = l.begin();
    for (auto it = l.begin(); it != l.end(); ++it)
        if (it->second > meilleur->second)
            meilleur = it;
    const std::int32_t v = alpha_beta(p, piece, 1, 2, 20000, 20001, NOIR);
    EXPECT_EQ(v, meilleur->second);
    const Entree* e = chercher_entree(p, NOIR);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->borne, BORNE_SUP);
    EXPECT_EQ(e->note, v);
    EXPECT_TRUE(meme_coup(e->coup, meilleur->first));
    EXPECT_EQ(e->horizon, p.coups_joues + 1 + 2);
    EXPECT_EQ(p.variante[2][2].note, v);
    EXPECT_TRUE(meme_coup(p.variante[2][2], meilleur->first));
    EXPECT_LT(p.variante[2][3].piece, 0);
}

// The first move reaches beta: it is returned, recorded as a lower bound, offered to the
// killers with its score, and its history counter grows by 2 to the power of the depth.
TEST_F(Recherche, CoupureRangeBorneInfTueurEtHistorique)
{
    const int piece = position(6, 7, 3);
    const auto l = enfants(piece, BLANC);
    const std::int32_t v = alpha_beta(p, piece, 1, 2, -20001, -20000, BLANC);
    EXPECT_EQ(v, l.front().second);
    const Entree* e = chercher_entree(p, BLANC);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->borne, BORNE_INF);
    EXPECT_TRUE(meme_coup(e->coup, l.front().first));
    EXPECT_TRUE(meme_coup(p.tueurs[2][0], l.front().first));
    EXPECT_EQ(p.tueurs[2][0].note, v);
    EXPECT_EQ(compteur_historique(p, l.front().first), 2);
}

// An entry found shallower than the node lends its move, which is tried first, and is
// rewritten in place: the node makes no second entry for its position.
TEST_F(Recherche, EntreePeuProfondeReecriteSurPlace)
{
    const int piece = position(8, 1, 5);
    const auto l = enfants(piece, NOIR);
    const Coup pretee = l.back().first;
    ranger_entree(p, 0, pretee, 1, BORNE_EXACTE, NOIR);
    Entree* e = chercher_entree(p, NOIR);
    const std::int32_t v = alpha_beta(p, piece, 1, 2, -20001, -20000, NOIR);  // first move cuts
    EXPECT_EQ(v, l.back().second);
    EXPECT_EQ(chercher_entree(p, NOIR), e);
    EXPECT_EQ(e->borne, BORNE_INF);
    EXPECT_EQ(e->horizon, p.coups_joues + 3);
    EXPECT_TRUE(meme_coup(e->coup, pretee));
    EXPECT_EQ(entrees_non_vides(), 1);
}

// A deep enough lower bound inside the window raises alpha: a move counts as raising it only
// if it beats the stored value, and the node records nothing, the entry being as deep.
TEST_F(Recherche, EntreeProfondeReleveAlpha)
{
    const int piece = position(9, 3, 6);
    const auto l = enfants(piece, BLANC);
    int meilleur = -INFINI;
    for (const auto& [m, v] : l)
        meilleur = std::max(meilleur, v);
    const Coup stocke = l.front().first;
    ranger_entree(p, static_cast<std::int16_t>(meilleur + 1), stocke, 50, BORNE_INF, BLANC);
    const Entree avant = *chercher_entree(p, BLANC);
    const std::int32_t v = alpha_beta(p, piece, 1, 2, -INFINI, INFINI, BLANC);
    EXPECT_EQ(v, meilleur);  // nothing beat the raised alpha: best stays the children's best
    const Entree apres = *chercher_entree(p, BLANC);
    EXPECT_EQ(apres.note, avant.note);
    EXPECT_EQ(apres.horizon, 50);
    EXPECT_EQ(entrees_non_vides(), 1);
}

// On a freshly emptied table, the driver's score equals a plain negamax, and the line of ply 1
// starts with a move of the root that carries that score.
TEST_F(Recherche, CommeUnNegamaxSimple)
{
    std::mt19937 hasard(2024);
    const int premier_pose[] = {0, 0, 1, 3, 4, 5};  // per depth, the fewest pieces placed
    for (int profondeur = 1; profondeur <= 5; ++profondeur)
        for (int poses = premier_pose[profondeur]; poses <= 9; ++poses)
            for (int essai = 0; essai < 2; ++essai) {
                vider_table(p);
                nouvelle_partie(p, essai);
                const int piece = jouer_au_hasard(p, static_cast<int>(hasard() % 10), poses, hasard);
                p.coups_joues = poses + essai;
                const int camp = static_cast<int>(hasard() % 2);
                const std::int32_t attendu = negamax(p, piece, profondeur, camp);
                const std::int32_t v = reflechir(p, piece, profondeur, camp, nullptr);
                ASSERT_EQ(v, attendu) << profondeur << " " << poses << " " << essai;
                const Coup m = p.variante[1][1];
                EXPECT_EQ(m.note, v);
                EXPECT_EQ(m.piece, piece);
                EXPECT_EQ(p.plateau[4 * m.colonne], CASE_VIDE);
                jouer_coup(p, m);
                EXPECT_EQ(-negamax(p, m.donnee, profondeur - 1, 1 - camp), v);
                dejouer_coup(p, m);
            }
}

// Searches in a row on one record, as a game makes them: the table, killers and history of
// each search are there for the next; every score still equals a plain negamax.
TEST_F(Recherche, CommeUnNegamaxSimpleAuFilDesRecherches)
{
    std::mt19937 hasard(1215);
    vider_table(p);
    for (int essai = 0; essai < 300; ++essai) {
        const int profondeur = 2 + essai % 3;
        const int poses = profondeur + 1 + static_cast<int>(hasard() % (9 - profondeur));
        nouvelle_partie(p, essai % 2);
        const int piece = jouer_au_hasard(p, static_cast<int>(hasard() % 10), poses, hasard);
        p.coups_joues = poses + essai % 2;
        const int camp = static_cast<int>(hasard() % 2);
        const std::int32_t attendu = negamax(p, piece, profondeur, camp);
        ASSERT_EQ(reflechir(p, piece, profondeur, camp, nullptr), attendu) << essai;
    }
}

// A stored exact entry for the root, as deep as the search, with a score of its own: the
// root still searches its moves, so the line starts with a move of this position.
TEST_F(Recherche, LaRacineNeSeFieQuAuCoupDeLaTable)
{
    std::mt19937 hasard(11);
    nouvelle_partie(p, 0);
    const int piece = jouer_au_hasard(p, 5, 4, hasard);
    p.coups_joues = 4;
    calculer_cles(p, piece);
    const Coup etranger{piece, 0, 0, 0, 0};  // not even legal here
    ranger_entree(p, 12345, etranger, 99, BORNE_EXACTE, BLANC);
    const std::int32_t v = reflechir(p, piece, 3, BLANC, nullptr);
    EXPECT_EQ(v, negamax(p, piece, 3, BLANC));
    EXPECT_EQ(p.variante[1][1].note, v);
    EXPECT_EQ(p.plateau[4 * p.variante[1][1].colonne], CASE_VIDE);
    calculer_cles(p, piece);
    EXPECT_EQ(chercher_entree(p, BLANC)->note, 12345);  // the deeper entry is kept
}

// A leaf evaluated without playing its move gives what evaluer gives once it is played.
TEST_F(Recherche, FeuilleSansJouerLeCoup)
{
    std::mt19937 hasard(12);
    for (int essai = 0; essai < 400; ++essai) {
        nouvelle_partie(p, 0);
        const int piece = jouer_au_hasard(p, static_cast<int>(hasard() % 10), static_cast<int>(hasard() % 10), hasard);
        Feuilles f;
        preparer_feuilles(f, p);
        generer_coups(p, 9, piece);
        for (int i = 0; i < p.nb_coups[9]; ++i) {
            const Coup m = p.coups[9][i];
            for (const int camp : {BLANC, NOIR}) {
                const std::int32_t sans = evaluer_feuille(f, p, m, camp);
                jouer_coup(p, m);
                ASSERT_EQ(sans, evaluer(p, camp, m.donnee)) << std::string(p.plateau, NB_CASES);
                dejouer_coup(p, m);
            }
            // The board after the move, measured from the one before: its cells, and for each
            // colour a chain (connected, whole) of the largest size.
            Feuilles apres, attendu;
            mesurer_apres(apres, f, m);
            jouer_coup(p, m);
            preparer_feuilles(attendu, p);
            dejouer_coup(p, m);
            for (const int couleur : {BLANC, NOIR}) {
                ASSERT_EQ(apres.cases[couleur], attendu.cases[couleur]);
                const Chaine ch = apres.plus_grande[couleur];
                ASSERT_EQ(ch.taille, attendu.plus_grande[couleur].taille);
                ASSERT_EQ(ch.taille, compter_bits(ch.masque));
                const Masque depart = ch.masque & (~ch.masque + 1);
                ASSERT_EQ(remplir(depart, apres.cases[couleur]), ch.masque);
            }
        }
    }
}
