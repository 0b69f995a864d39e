/*
 * Builds the French sentences that say whose turn it is and what a past decision was, taking the
 * turn, board and side from the game's own functions and changing nothing.
 */
#include "jeu_phrases.h"

const char* nom_du_camp(int camp)
{
    return camp == BLANC ? "blancs" : "noirs";
}

std::string phrase_attente(const Jeu& j)
{
    const Attente a = attente(j);
    if (a.quoi == A_FINI)
        return "";
    const std::string aux = std::string("Aux ") + nom_du_camp(a.camp);
    if (a.quoi == A_DONNER)
        return aux + " de donner une pièce";
    return aux + " de placer la pièce " + std::to_string(a.piece);
}

std::string phrase_decision(const Jeu& j, int i)
{
    char plateau[NB_CASES];
    const int piece = plateau_apres(j, i, plateau);
    const Coup& d = j.decisions[i].coup;
    std::string texte = std::string("Les ") + nom_du_camp(camp_de_la_decision(j, i));
    if (d.colonne >= 0) {
        // Columns count from 0 in the record and from 1 in the sentence: colonne 2, turned over,
        // giving 7 reads "en colonne 3, à l'envers, et donnent la pièce 7".
        texte += " placent la pièce " + std::to_string(piece) + " en colonne " + std::to_string(d.colonne + 1);
        if (d.retournee)
            texte += ", à l'envers";
        if (d.donnee >= 0)
            texte += ", et";
    }
    if (d.donnee >= 0)
        texte += " donnent la pièce " + std::to_string(d.donnee);
    return texte;
}
