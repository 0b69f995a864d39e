/*
 * Searches a move by deepening two plies at a time, and turns the resulting line into text. Each
 * iteration feeds the next: its score centres the window, its line is copied to guide move
 * ordering, and the root list, killers and history carry over because they are reset only once,
 * before the loop. The text functions share static buffers, so a result must be used or copied
 * before the next call.
 */
#include "reflexion.h"

#include "cles.h"
#include "coups.h"
#include "langue.h"
#include "recherche.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

constexpr std::size_t TAILLE_TEXTE = 1000;

char texte_resultat[TAILLE_TEXTE];
char texte_coups[TAILLE_TEXTE];
char texte_coup[24];

std::int32_t secondes_depuis(std::time_t debut)
{
    return static_cast<std::int32_t>(std::time(nullptr) - debut);
}

const char* texte_du_coup(const Coup& m)
{
    const char* suffixe = m.retournee ? "-R" : "";
    if (m.donnee >= 0)
        std::snprintf(texte_coup, sizeof texte_coup, "%s%s / %d > %s", motifs[m.piece], suffixe,
                      m.colonne + 1, motifs[m.donnee]);
    else
        std::snprintf(texte_coup, sizeof texte_coup, "%s%s / %d", motifs[m.piece], suffixe, m.colonne + 1);
    return texte_coup;
}

void ajouter_texte(char* tampon, const char* texte)
{
    // strncat writes its terminator beyond the count it is given, hence the 1 held back: with 990
    // characters in place, at most 9 more go in and the rest is cut.
    std::strncat(tampon, texte, TAILLE_TEXTE - 1 - std::strlen(tampon));
}

}  // namespace

std::int32_t reflechir(TPirlette& p, int piece, int profondeur, int camp, std::FILE* trace)
{
    if (piece == -1) {
        p.variante[1][1].colonne = -1;
        p.variante[1][1].donnee = piece_ouverture();
        return 0;
    }
    effacer_tueurs(p);
    // Zero makes the first visit to the root generate its list for this position; later iterations
    // only sort it again.
    p.nb_coups_racine = 0;
    const std::time_t debut = std::time(nullptr);
    std::memset(p.historique, 0, sizeof p.historique);
    calculer_cles(p, piece);

    std::int32_t alpha = -INFINI;
    std::int32_t beta = INFINI;
    std::int32_t v = 0;
    // Depth 5 runs 1, 3, 5 and depth 6 runs 2, 4, 6, so the last iteration is the depth asked for.
    for (int i = profondeur % 2 ? 1 : 2; i <= profondeur; i += 2) {
        v = alpha_beta(p, piece, i, 1, alpha, beta, camp);
        if (v >= beta) {
            if (trace)
                std::fprintf(trace, "%5d sec, Prof : %2d dépassement beta (val : %d, beta : %d)\n",
                             secondes_depuis(debut), i, v, beta);
            // The score is only a lower bound here. Opening at beta - 1 lets a true score of
            // exactly beta fall inside the window.
            v = alpha_beta(p, piece, i, 1, beta - 1, INFINI, camp);
        }
        if (v <= alpha) {
            if (trace)
                std::fprintf(trace, "%5d sec, Prof : %2d dépassement alpha (val: %d, alpha : %d)\n",
                             secondes_depuis(debut), i, v, alpha);
            v = alpha_beta(p, piece, i, 1, -INFINI, alpha + 1, camp);
        }
        p.prof_atteinte = i;
        if (trace)
            std::fprintf(trace, "%5d sec, %s", secondes_depuis(debut), texte_reflexion(p, i));
        // A score of 200 gives the next depth the window -800 to 1200.
        alpha = v - FENETRE_ASPIRATION;
        beta = v + FENETRE_ASPIRATION;
        garder_variante(p);
        if (trace)
            std::fflush(trace);
    }
    return v;
}

int piece_ouverture()
{
    return piece_ouverture_tiree(static_cast<unsigned>(std::time(nullptr)));
}

int piece_ouverture_tiree(unsigned graine)
{
    std::srand(graine);
    return numero_piece(motifs_ouverture[std::rand() % 7]);
}

void garder_variante(TPirlette& p)
{
    // Stopping at NB_PLIS - 1 keeps a slot for the end mark.
    int k = 1;
    for (; k < NB_PLIS - 1 && p.variante[1][k].piece >= 0; ++k)
        p.variante_prec[k] = p.variante[1][k];
    p.variante_prec[k].piece = -1;
}

const char* texte_reflexion(const TPirlette& p, int profondeur)
{
    if (profondeur == 0)
        profondeur = p.prof_atteinte;
    // TRADUCTEURS: the machine's thinking: the depth searched, then its score of the line that
    // follows (the moves as "piece / column > piece given").
    std::snprintf(texte_resultat, sizeof texte_resultat, _("Prof : %2d, Note : %+5d : "), profondeur,
                  p.variante[1][1].note);
    texte_coups[0] = '\0';
    // A line always ends before its row does; the bound only guards a record never searched.
    for (int k = 1; k < NB_PLIS && p.variante[1][k].piece >= 0; ++k) {
        if (texte_coups[0] != '\0')
            ajouter_texte(texte_coups, ", ");
        ajouter_texte(texte_coups, texte_du_coup(p.variante[1][k]));
    }
    ajouter_texte(texte_resultat, texte_coups);
    ajouter_texte(texte_resultat, "\n");
    return texte_resultat;
}
