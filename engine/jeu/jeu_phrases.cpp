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

std::string phrase_hors_bornes(bool donner, std::string_view mot)
{
    const std::string quoi = donner ? "pièce" : "colonne";
    const int premier = donner ? 0 : 1;
    const int dernier = donner ? NB_PIECES - 1 : NB_COLONNES;
    return quoi + " invalide « " + std::string(mot) + " » : un numéro de " + std::to_string(premier) + " à " +
           std::to_string(dernier);
}

std::string phrase_hors_bornes(bool donner, int valeur)
{
    // Widened first: the column after the last int is a number too.
    return phrase_hors_bornes(donner, std::to_string(donner ? valeur : valeur + 1LL));
}

namespace {

// A gift of a piece out of the pool: a number that names none, or a piece played before. A
// placement is refused so only when the piece in hand is no longer one to place.
std::string phrase_piece(bool donner, int piece)
{
    if (!donner)
        return "il n'y a pas de pièce à placer";
    if (piece < 0 || piece >= NB_PIECES)
        return phrase_hors_bornes(true, piece);
    return "la pièce " + std::to_string(piece) + " a déjà été jouée";
}

}  // namespace

std::string phrase_du_refus(const Jeu& j, int refus, bool donner, int valeur)
{
    if (refus != REFUS_ETAT)
        return phrase_du_refus(refus, donner, valeur);
    const Attente a = attente(j);
    if (a.quoi == A_FINI)
        return "la partie est finie";
    return donner ? "il faut d'abord placer la pièce " + std::to_string(a.piece) : "il faut donner une pièce, pas placer";
}

std::string phrase_du_refus(int refus, bool donner, int valeur)
{
    switch (refus) {
    case REFUS_CAMP:
        return "ce n'est pas à ce camp de jouer";
    case REFUS_PIECE:
        return phrase_piece(donner, valeur);
    case REFUS_COLONNE:
        return phrase_hors_bornes(false, valeur);
    case REFUS_COLONNE_PLEINE:
        return "la colonne " + std::to_string(valeur + 1) + " est pleine";
    default:
        return "";
    }
}

const char* phrase_sans_coup(bool refaire)
{
    return refaire ? "rien à refaire" : "rien à annuler";
}
