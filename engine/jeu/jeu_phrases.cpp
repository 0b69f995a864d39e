#include "jeu_phrases.h"

#include "langue.h"

const char* nom_du_camp(int camp)
{
    return camp == BLANC ? "blancs" : "noirs";
}

const char* nom_du_camp_lu(int camp)
{
    return camp == BLANC ? _p("camp", "blancs") : _p("camp", "noirs");
}

namespace {

// Each side's sentence is whole in the catalogue: a side is a word whose agreement a language
// may carry through the whole sentence.
const char* selon_le_camp(int camp, const char* blancs, const char* noirs)
{
    return camp == BLANC ? blancs : noirs;
}

}  // namespace

std::string phrase_attente(const Jeu& j)
{
    const Attente a = attente(j);
    if (a.quoi == A_FINI)
        return "";
    if (a.quoi == A_DONNER)
        return selon_le_camp(a.camp, _("Aux blancs de donner une pièce"), _("Aux noirs de donner une pièce"));
    // TRADUCTEURS: %1 is the number of the piece (0 to 9).
    return remplir(selon_le_camp(a.camp, _("Aux blancs de placer la pièce %1"), _("Aux noirs de placer la pièce %1")),
                   {a.piece});
}

std::string phrase_decision(const Jeu& j, int i)
{
    char plateau[NB_CASES];
    const int piece = plateau_apres(j, i, plateau);
    const Coup& d = j.decisions[i].coup;
    const int camp = camp_de_la_decision(j, i);
    if (d.colonne < 0)
        return remplir(selon_le_camp(camp, _("Les blancs donnent la pièce %1"), _("Les noirs donnent la pièce %1")),
                       {d.donnee});
    // TRADUCTEURS: %1 is the piece placed (0 to 9), %2 the column (1 to 10), %3 the piece given next.
    const char* modele =
        d.donnee < 0
            ? (d.retournee ? selon_le_camp(camp, _("Les blancs placent la pièce %1 en colonne %2, à l'envers"),
                                           _("Les noirs placent la pièce %1 en colonne %2, à l'envers"))
                           : selon_le_camp(camp, _("Les blancs placent la pièce %1 en colonne %2"),
                                           _("Les noirs placent la pièce %1 en colonne %2")))
            : (d.retournee
                   ? selon_le_camp(camp, _("Les blancs placent la pièce %1 en colonne %2, à l'envers, et donnent la pièce %3"),
                                   _("Les noirs placent la pièce %1 en colonne %2, à l'envers, et donnent la pièce %3"))
                   : selon_le_camp(camp, _("Les blancs placent la pièce %1 en colonne %2, et donnent la pièce %3"),
                                   _("Les noirs placent la pièce %1 en colonne %2, et donnent la pièce %3")));
    return remplir(modele, {piece, d.colonne + 1, d.donnee});
}

std::string phrase_hors_bornes(bool donner, std::string_view mot)
{
    // TRADUCTEURS: %1 is what the player wrote, %2 and %3 the first and last numbers allowed.
    return remplir(donner ? _("pièce invalide « %1 » : un numéro de %2 à %3")
                          : _("colonne invalide « %1 » : un numéro de %2 à %3"),
                   {mot, donner ? 0 : 1, donner ? NB_PIECES - 1 : NB_COLONNES});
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
        return _("il n'y a pas de pièce à placer");
    if (piece < 0 || piece >= NB_PIECES)
        return phrase_hors_bornes(true, piece);
    return remplir(_("la pièce %1 a déjà été jouée"), {piece});
}

}  // namespace

std::string phrase_du_refus(const Jeu& j, int refus, bool donner, int valeur)
{
    if (refus != REFUS_ETAT)
        return phrase_du_refus(refus, donner, valeur);
    const Attente a = attente(j);
    if (a.quoi == A_FINI)
        return _("la partie est finie");
    return donner ? remplir(_("il faut d'abord placer la pièce %1"), {a.piece}) : _("il faut donner une pièce, pas placer");
}

std::string phrase_du_refus(int refus, bool donner, int valeur)
{
    switch (refus) {
    case REFUS_CAMP:
        return _("ce n'est pas à ce camp de jouer");
    case REFUS_PIECE:
        return phrase_piece(donner, valeur);
    case REFUS_COLONNE:
        return phrase_hors_bornes(false, valeur);
    case REFUS_COLONNE_PLEINE:
        return remplir(_("la colonne %1 est pleine"), {valeur + 1});
    default:
        return "";
    }
}

const char* phrase_sans_coup(bool refaire)
{
    return refaire ? _("rien à refaire") : _("rien à annuler");
}
