// Fuzzing the engine: the input's bytes choose, step after step, among the legal moves of a
// game on one record (a move of the list, or the machine's own at depth 1 to 6), and the
// record must stay consistent after each step.
#include "engine/cles.h"
#include "engine/coups.h"
#include "engine/partie.h"
#include "engine/reflexion.h"

#include <cstdlib>
#include <cstring>

namespace {

struct Octets {
    const std::uint8_t* donnees;
    std::size_t reste;
    // The next choice among `n` (0 when the input is used up).
    int choix(int n)
    {
        if (reste == 0 || n <= 1)
            return 0;
        --reste;
        return *donnees++ % n;
    }
};

void exiger(bool condition)
{
    if (!condition)
        std::abort();
}

// Keys as computed from scratch; every column empty or one piece; a piece is on the board
// exactly when it left the pool; no piece twice.
void verifier(const TPirlette& p, int piece_en_main)
{
    TPirlette* copie = new TPirlette(p);
    if (piece_en_main >= 0) {
        calculer_cles(*copie, piece_en_main);
        exiger(copie->cle32 == p.cle32 && copie->cle16 == p.cle16);
    }
    delete copie;
    int vues[NB_PIECES] = {};
    for (int c = 0; c < NB_COLONNES; ++c) {
        const char* cases = p.plateau + debut_colonne[c];
        if (std::memcmp(cases, "....", 4) == 0)
            continue;
        const int q = numero_piece(cases);
        exiger(q >= 0 && ++vues[q] == 1);
    }
    for (int q = 0; q < NB_PIECES; ++q)
        exiger((vues[q] == 1) == (p.disponible[q] == 0));
}

// A legal move, played then taken back, leaves the record as it was, byte for byte.
void verifier_reprise(TPirlette& p, const Coup& m)
{
    TPirlette* avant = new TPirlette(p);
    jouer_coup(p, m);
    dejouer_coup(p, m);
    exiger(std::memcmp(avant, &p, sizeof p) == 0);
    delete avant;
}

TPirlette* record()
{
    static TPirlette* p = creer_pirlette();  // one record for the whole run, as in the window
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    TPirlette& p = *record();
    Octets o{donnees, taille};
    nouvelle_partie(p, o.choix(2));
    p.coups_joues = p.camp_machine == BLANC ? 1 : 0;
    int piece = o.choix(NB_PIECES);
    int camp = NOIR;
    calculer_cles(p, piece);
    while (piece >= 0) {
        const int n = generer_coups(p, NB_PLIS - 1, piece);
        Coup m = p.coups[NB_PLIS - 1][o.choix(n)];
        verifier_reprise(p, m);
        if (o.choix(4) == 0) {  // the machine's own choice
            const int profondeur = 1 + o.choix(6);
            reflechir(p, piece, profondeur, camp, nullptr);
            m = p.variante[1][1];
            exiger(m.piece == piece && p.plateau[debut_colonne[m.colonne]] == CASE_VIDE);
            exiger(m.donnee == -1 ? n <= 2 : (m.donnee != piece && p.disponible[m.donnee]));
            exiger(p.prof_atteinte == profondeur);
        }
        jouer_coup(p, m);
        p.coups_joues += 1;
        piece = m.donnee;
        camp = 1 - camp;
        verifier(p, piece);
    }
    exiger(partie_finie(p) == 1);
    return 0;
}
