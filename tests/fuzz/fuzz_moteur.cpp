// Fuzzing the engine: each byte of the input drives one step of a game on one record (a move
// of the list, or the machine's own choice), and the record must stay consistent after each
// step. Steps stay cheap so that whole games are played by the hundred every second: the
// machine searches deep only when few columns are left, where its trees are small.
#include "cles.h"
#include "coups.h"
#include "partie.h"
#include "reflexion.h"

#include <cstdlib>
#include <cstring>

namespace {

struct Octets {
    const std::uint8_t* donnees;
    std::size_t reste;
    // The next byte (0 when the input is used up: the game then goes on with the first moves).
    int suivant()
    {
        if (reste == 0)
            return 0;
        --reste;
        return *donnees++;
    }
    int choix(int n) { return suivant() % n; }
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

// The deepest search that stays cheap: a few plies while the board is open, up to six (the
// deepest the game offers) once at most three columns are left.
int profondeur_abordable(const TPirlette& p)
{
    int vides = 0;
    for (const std::int32_t debut : debut_colonne)
        vides += p.plateau[debut] == CASE_VIDE;
    return vides <= 3 ? 6 : vides <= 5 ? 4 : vides <= 7 ? 2 : 1;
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
        const int octet = o.suivant();
        Coup m = p.coups[NB_PLIS - 1][octet % n];
        verifier_reprise(p, m);
        if (octet & 0x80) {  // the machine's own choice, at a depth its trees allow
            const int profondeur = 1 + (octet >> 4 & 7) % profondeur_abordable(p);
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
