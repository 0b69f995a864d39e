#include "session.h"

#include "jeu_texte.h"
#include "langue.h"

namespace {

// The game run on by the driver once the call was accepted; the refusal otherwise.
int puis_conduire(const Session& s, int refus)
{
    return refus == REFUS_AUCUN ? conduire(*s.jeu, s.ecran, -1, s.trace) : refus;
}

// A game begun or taken up: told, then run on (the machine beginning gives `premier_don`).
void commencer(const Session& s, int premier_don)
{
    if (s.ecran.debut != nullptr)
        s.ecran.debut(s.ecran.contexte);
    conduire(*s.jeu, s.ecran, premier_don, s.trace);
}

}  // namespace

int nouvelle_partie(const Session& s, int premier, int premier_don)
{
    // Checked before anything changes: the driver would refuse it only once the game is new.
    if (premier_don < -1 || premier_don >= NB_PIECES)
        return REFUS_PIECE;
    nouvelle_partie_jeu(*s.jeu, premier);
    commencer(s, premier_don);
    return REFUS_AUCUN;
}

int nouvelle_partie_sieges(const Session& s, int siege_blanc, int siege_noir)
{
    const int refus = nouvelle_partie_sieges(*s.jeu, siege_blanc, siege_noir);
    if (refus == REFUS_AUCUN)
        commencer(s, -1);
    return refus;
}

int donner(const Session& s, int camp, int piece)
{
    return puis_conduire(s, donner_jeu(*s.jeu, camp, piece));
}

int placer(const Session& s, int camp, int colonne, int retournee)
{
    return puis_conduire(s, placer_camp_jeu(*s.jeu, camp, colonne, retournee));
}

int placer_humain(const Session& s, int colonne, int retournee)
{
    return puis_conduire(s, placer_jeu(*s.jeu, colonne, retournee));
}

int placer_fenetre(const Session& s, int colonne, int retournee)
{
    return puis_conduire(s, placer_jeu_fenetre(*s.jeu, colonne, retournee));
}

int annuler(const Session& s)
{
    return puis_conduire(s, annuler(*s.jeu));
}

int refaire(const Session& s)
{
    return puis_conduire(s, refaire(*s.jeu));
}

int continuer(const Session& s)
{
    return puis_conduire(s, REFUS_AUCUN);
}

std::string reprendre(const Session& s, std::string_view ligne, const Reprise& reprise)
{
    // Online both seats are people's: a game against the machine is not loaded at all.
    if (reprise.en_ligne && !ligne_entre_deux(ligne))
        return _("ce n'est pas une partie entre deux personnes");
    Jeu& j = *s.jeu;
    const std::string refus = charger_partie(j, ligne);
    if (!refus.empty())
        return refus;
    if (reprise.en_ligne)
        for (const int couleur : {BLANC, NOIR})
            j.sieges[couleur] = couleur == reprise.camp ? SIEGE_ICI : SIEGE_DISTANT;
    // The level after the line's, so that the one kept wins.
    if (reprise.niveau >= 0 && reprise.niveau < NB_NIVEAUX)
        j.machine.niveau = reprise.niveau;
    if (reprise.piece_choisie >= 0 && j.p->etat == ETAT_DONNER)
        choisir_piece(j, reprise.piece_choisie);  // a piece no longer in the pool leaves the line's
    commencer(s, -1);
    return "";
}
