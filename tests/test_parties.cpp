// Whole games through the turn rules that the front ends share.
#include "partie.h"
#include "outils.h"

#include <gtest/gtest.h>

namespace {

// Every column empty or holding one catalogue piece; a piece is on the board exactly when
// it left the pool (the piece in the human's hand excepted), never twice.
void verifier_record(const TPirlette& p)
{
    int sur_le_plateau[NB_PIECES] = {};
    for (int c = 0; c < NB_COLONNES; ++c) {
        const std::string cases(p.plateau + 4 * c, 4);
        if (cases == "....")
            continue;
        const int q = numero_piece(cases.c_str());
        ASSERT_GE(q, 0) << cases;
        ++sur_le_plateau[q];
    }
    for (int q = 0; q < NB_PIECES; ++q) {
        ASSERT_LE(sur_le_plateau[q], 1);
        ASSERT_EQ(sur_le_plateau[q] == 1, p.disponible[q] == 0) << q;
    }
}

}  // namespace

TEST(Parties, EntieresAvecLesDeuxCampsQuiCommencent)
{
    Record r = nouveau_record();
    TPirlette& p = *r;
    std::mt19937 hasard(3);
    for (int partie = 0; partie < 6; ++partie) {
        const int premier = partie % 2;
        nouvelle_partie(p, premier);
        p.piece_choisie = -1;
        int etat = p.etat;
        if (premier == 1) {  // the machine gives first
            const Coup m = chercher_coup_machine(p, Machine{NIVEAU_FORT, 2});
            EXPECT_EQ(m.colonne, -1);
            appliquer_coup_machine(p, m);
            etat = conclure_tour_machine(p, m);
        }
        while (etat != ETAT_FIN) {
            if (etat == ETAT_DONNER) {
                std::vector<int> pool;
                for (int q = 0; q < NB_PIECES; ++q)
                    if (p.disponible[q])
                        pool.push_back(q);
                p.piece_choisie = pool[hasard() % pool.size()];
                const Coup m = chercher_coup_machine(p, Machine{NIVEAU_FORT, 1 + partie % 4});
                ASSERT_EQ(m.piece, p.piece_choisie);
                ASSERT_EQ(p.plateau[4 * m.colonne], CASE_VIDE);
                appliquer_coup_machine(p, m);
                etat = conclure_tour_machine(p, m);
                ASSERT_EQ(p.piece_a_placer, m.donnee);
            } else {
                ASSERT_EQ(etat, ETAT_PLACER);
                p.retournee = static_cast<int>(hasard() % 2);
                // A full column first: the piece leaves the pool, nothing else happens.
                for (int c = 0; c < NB_COLONNES; ++c)
                    if (p.plateau[4 * c] != CASE_VIDE) {
                        const int tours = p.coups_joues;
                        ASSERT_EQ(placer_piece_humain(p, c), -1);
                        ASSERT_EQ(p.disponible[p.piece_a_placer], 0);
                        ASSERT_EQ(p.coups_joues, tours);
                        break;
                    }
                int colonne;
                do
                    colonne = static_cast<int>(hasard() % NB_COLONNES);
                while (p.plateau[4 * colonne] != CASE_VIDE);
                etat = placer_piece_humain(p, colonne);
            }
            p.etat = etat;
            verifier_record(p);
        }
        EXPECT_EQ(p.coups_joues, premier ? 11 : 10);
        for (const int d : p.disponible)
            EXPECT_EQ(d, 0);
        EXPECT_NE(p.resultat, nullptr);
    }
}
