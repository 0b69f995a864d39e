/*
 * Drives the console one typed line at a time and checks both what it prints and what it does to
 * the game underneath. Lines go through the fixture's executer, which hands them to executer_ligne
 * with fresh streams; the tests then look at the text, at the record r and at the machine's
 * settings, all belonging to the same game. A refused line must leave that state alone, while an
 * accepted one moves it on. Several tests load a game from its one-line notation to reach a chosen
 * position quickly. The last test needs no game: it reads lines from a stream and checks the
 * length limit.
 */
#include "commandes.h"
#include "jeu_phrases.h"
#include "outils.h"

#include <gtest/gtest.h>

#include <climits>
#include <regex>
#include <sstream>

namespace {

// Lets unique_ptr give the game back through detruire_jeu, the counterpart of creer_jeu, instead
// of calling delete on it.
struct LibererJeu {
    void operator()(Jeu* j) const { detruire_jeu(j); }
};

// Gives each test a game of its own. The order of the members matters: r and c are initialised
// from jeu, so jeu must be declared before them and is destroyed after them. r is a plain pointer
// taken from the game and must not be freed here.
class Commandes : public ::testing::Test {
protected:
    std::unique_ptr<Jeu, LibererJeu> jeu{creer_jeu()};
    TPirlette* r = jeu->p;
    Console c{jeu.get()};

    // Returns whether the line was accepted. The two texts are copied out only when the caller
    // passes a string for them, and they hold what this one line wrote, because the streams are
    // new at each call.
    bool executer(const std::string& ligne, std::string* sortie = nullptr, std::string* erreurs = nullptr)
    {
        std::ostringstream out, err;
        const bool ok = executer_ligne(c, ligne, out, err);
        if (sortie)
            *sortie = out.str();
        if (erreurs)
            *erreurs = err.str();
        return ok;
    }
};

}  // namespace

// Each refused line says why in one line, prints nothing else and leaves the record as it was.
TEST_F(Commandes, RefusSansEffet)
{
    // The lines in avant must all be accepted; ligne must then be refused with a message that
    // begins with debut_erreur. A prefix is enough, so a row can stop before the part of the
    // sentence it does not care about. "donner 010" is refused because it reads as decimal ten:
    // read as octal it would be 8, a legal piece.
    const struct {
        std::vector<std::string> avant;  // brings the game to the state wanted
        std::string ligne;
        std::string debut_erreur;
    } cas[] = {
        {{}, "bonjour", "Erreur : commande inconnue « bonjour »"},
        {{}, "donner 3", "Erreur : commande possible seulement quand c'est à vous de donner"},
        {{"nouvelle humain"}, "placer 3", "Erreur : commande possible seulement quand c'est à vous de placer"},
        {{"nouvelle humain"}, "donner", "Erreur : il manque un argument"},
        {{"nouvelle humain"}, "donner 1 2", "Erreur : trop d'arguments"},
        {{"nouvelle humain"}, "donner 10", "Erreur : pièce invalide « 10 »"},
        {{"nouvelle humain"}, "donner -1", "Erreur : pièce invalide"},
        {{"nouvelle humain"}, "donner x", "Erreur : pièce invalide"},
        {{"nouvelle humain"}, "donner 010", "Erreur : pièce invalide « 010 »"},
        {{"nouvelle humain"}, "donner 99999999999999999999", "Erreur : pièce invalide"},
        {{"nouvelle machine 3", "placer 1"}, "donner 3", "Erreur : la pièce 3 a déjà été jouée"},
        {{"nouvelle machine 3"}, "placer 0", "Erreur : colonne invalide « 0 »"},
        {{"nouvelle machine 3"}, "placer 11", "Erreur : colonne invalide « 11 »"},
        {{"nouvelle machine 3"}, "placer 2 X", "Erreur : « X » : seul « R »"},
        {{"nouvelle machine 3"}, "placer 2 R R", "Erreur : trop d'arguments"},
        // Reversed, so that an orientation set before the refusal would show in the record.
        {{"nouvelle machine 3", "placer 2", "profondeur 1", "donner 0"}, "placer 2 R", "Erreur : la colonne 2 est pleine"},
        {{}, "nouvelle", "Erreur : il manque un argument"},
        {{}, "nouvelle personne", "Erreur : « nouvelle » attend « humain », « machine » ou « deux », pas « personne »"},
        {{}, "nouvelle deux 3", "Erreur : trop d'arguments pour « nouvelle deux »"},
        {{"nouvelle deux"}, "placer 3", "Erreur : commande possible seulement quand c'est à vous de placer une pièce ; Aux blancs de donner une pièce"},
        {{"nouvelle deux", "donner 3"}, "donner 4", "Erreur : commande possible seulement quand c'est à vous de donner une pièce ; Aux noirs de placer la pièce 3"},
        {{"nouvelle deux", "donner 3", "placer 1"}, "donner 3", "Erreur : la pièce 3 a déjà été jouée"},
        {{"nouvelle deux", "donner 3", "placer 1", "donner 4"}, "placer 1 R", "Erreur : la colonne 1 est pleine"},
        {{}, "nouvelle humain 3", "Erreur : trop d'arguments"},
        {{}, "nouvelle machine 12", "Erreur : pièce invalide"},
        {{}, "profondeur 0", "Erreur : profondeur invalide"},
        {{}, "profondeur 11", "Erreur : profondeur invalide"},
        {{}, "plateau 2", "Erreur : trop d'arguments"},
        {{}, "aide moi", "Erreur : trop d'arguments"},
        {{}, "quitter maintenant", "Erreur : trop d'arguments"},
        {{}, "nouvelle \xC3\x28", "Erreur : la ligne n'est pas du texte UTF-8"},
        {{}, "aide \xED\xA0\x80", "Erreur : la ligne n'est pas du texte UTF-8"},
        {{}, "\xF0\x9F\x98", "Erreur : la ligne n'est pas du texte UTF-8"},
        {{}, "Aide", "Erreur : commande inconnue « Aide »"},
        {{}, "niveau expert", "Erreur : niveau inconnu « expert » : facile, moyen, bon, fort ou parfait"},
        {{}, "niveau fort bon", "Erreur : trop d'arguments"},
        {{}, "valeur", "Erreur : aucune partie en cours"},
        {{}, "revoir", "Erreur : aucune partie en cours"},
        {{}, "conseil", "Erreur : commande possible seulement quand c'est à vous de jouer"},
        {{"nouvelle humain"}, "annuler", "Erreur : rien à annuler"},
        {{"nouvelle humain"}, "refaire", "Erreur : rien à refaire"},
        {{"nouvelle humain"}, "valeur 3", "Erreur : trop d'arguments"},
        {{"nouvelle machine 3"}, "annuler", "Erreur : rien à annuler"},
        {{"nouvelle machine 3", "placer 1"}, "charger zerodovez 1 humain fort : >3 3>3",
         "Erreur : tour 2 (« 3>3 ») : la pièce 3 a déjà été jouée"},
        {{"nouvelle humain"}, "charger", "Erreur : ce n'est pas une partie de Zerodovez"},
    };
    // The rows share one game, so each starts by putting back the record, the welcome state and
    // the depth; otherwise a row such as "profondeur 1" would leak into the next ones.
    for (const auto& k : cas) {
        nouvelle_partie_jeu(*jeu, 0);
        r->etat = ETAT_ACCUEIL;
        jeu->machine.profondeur = 4;
        for (const std::string& l : k.avant)
            ASSERT_TRUE(executer(l)) << l;
        // A copy of the whole record, taken after the preparing lines, so that the comparison
        // below catches a change in any field, counters and undone orientation included.
        const TPirlette avant = *r;
        // The depth lives in the machine, outside the record, so the comparison of the record
        // would not notice it changing.
        const int profondeur = jeu->machine.profondeur;
        std::string sortie, erreurs;
        EXPECT_FALSE(executer(k.ligne, &sortie, &erreurs)) << k.ligne;
        EXPECT_EQ(sortie, "");
        // Searching backwards from position 0 can match only at position 0, so this means "begins
        // with".
        EXPECT_EQ(erreurs.rfind(k.debut_erreur, 0), 0u) << erreurs;
        EXPECT_EQ(std::count(erreurs.begin(), erreurs.end(), '\n'), 1) << erreurs;
        EXPECT_EQ(std::memcmp(&avant, r, sizeof avant), 0) << k.ligne;
        EXPECT_EQ(jeu->machine.profondeur, profondeur);
        EXPECT_FALSE(c.fini);
    }
}

// Blank lines and lines starting with "#" are accepted without a word, and any run of spaces or
// tabs separates words, before the first and after the last as well.
TEST_F(Commandes, LignesIgnoreesEtMotsSepares)
{
    for (const std::string l : {"", "   ", "# un commentaire", "#plateau", "\t"}) {
        std::string sortie;
        EXPECT_TRUE(executer(l, &sortie)) << l;
        EXPECT_EQ(sortie, "");
    }
    std::string sortie;
    EXPECT_TRUE(executer("  nouvelle \t  humain  ", &sortie));
    EXPECT_EQ(sortie, "Veuillez sélectionner la pièce à donner à l'adversaire\n");
    EXPECT_EQ(r->piece_choisie, 0);
    EXPECT_TRUE(executer("profondeur 10"));
    EXPECT_EQ(jeu->machine.profondeur, 10);
    // Leaving is an accepted command: it returns true like the others, and only c.fini tells the
    // caller to stop reading.
    EXPECT_TRUE(executer("quitter"));
    EXPECT_TRUE(c.fini);
}

// A turn through the console does to the record what the window's give button and arrow
// clicks do: the same counters, the same move, the same states.
TEST_F(Commandes, TourCommeLaFenetre)
{
    std::string sortie;
    ASSERT_TRUE(executer("nouvelle machine 6", &sortie));
    EXPECT_EQ(sortie, "La machine donne NBBN\nVeuillez placer la pièce sélectionnée en cliquant les "
                      "flèches du tableau du dessous\n");
    // The machine's opening gift counts as one, the human's placement brings the count to 2, and
    // the human's gift together with the machine's whole reply brings it to 3.
    EXPECT_EQ(r->coups_joues, 1);
    EXPECT_EQ(r->piece_a_placer, 6);
    EXPECT_EQ(r->camp_machine, BLANC);
    ASSERT_TRUE(executer("placer 10 R"));
    // Columns are typed from 1 and stored from 0, four cells each: column 10 has index 9 and
    // starts at cell 9 * 4 = 36. NBBN reads the same both ways, so the "R" cannot show here.
    EXPECT_EQ(std::string(r->plateau + 36, 4), "NBBN");
    EXPECT_EQ(r->disponible[6], 0);
    EXPECT_EQ(r->coups_joues, 2);
    EXPECT_EQ(r->etat, ETAT_DONNER);
    EXPECT_EQ(r->piece_choisie, 0);
    ASSERT_TRUE(executer("donner 1", &sortie));
    EXPECT_EQ(r->coups_joues, 3);
    // The machine's reply is left in variante[1][1]: the piece it placed is the one just given,
    // and the gift it chose must be the piece the human now has to place.
    EXPECT_EQ(r->variante[1][1].piece, 1);
    EXPECT_EQ(r->piece_a_placer, r->variante[1][1].donnee);
    EXPECT_EQ(r->disponible[1], 0);
    EXPECT_EQ(r->etat, ETAT_PLACER);
    EXPECT_EQ(sortie.rfind("Prof :  4, Note : ", 0), 0u);
}

// One rule for every number: decimal digits, leading zeros allowed; "r" reverses as "R" does.
TEST_F(Commandes, NombresEtRetournement)
{
    ASSERT_TRUE(executer("nouvelle machine 003"));
    EXPECT_EQ(r->piece_a_placer, 3);
    ASSERT_TRUE(executer("placer 02 r"));
    EXPECT_EQ(std::string(r->plateau + 4, 4), "NNNB");  // BNNN read from the top
    ASSERT_TRUE(executer("profondeur 0002"));
    EXPECT_EQ(jeu->machine.profondeur, 2);
    // The length of the text does not matter, only its value: this long run of zeros is 5, whereas
    // the twenty nines refused above are out of range.
    ASSERT_TRUE(executer("donner 0000000000000000000000000000000005"));
    EXPECT_EQ(r->disponible[5], 0);
}

// The game's own commands: its level, its value and the hint in each state, undo and redo, and
// the game written on one line and read back.
TEST_F(Commandes, NiveauValeurConseilEtPartie)
{
    std::string sortie;
    ASSERT_TRUE(executer("niveau", &sortie));
    EXPECT_EQ(sortie, "Niveau : fort\n");
    // A level name is accepted with a capital here, unlike a command name: "Aide" is refused above
    // as unknown.
    ASSERT_TRUE(executer("niveau Parfait", &sortie));
    EXPECT_EQ(sortie, "");
    ASSERT_TRUE(executer("niveau", &sortie));
    EXPECT_EQ(sortie, "Niveau : parfait\n");
    ASSERT_TRUE(executer("niveau fort"));

    // Late in a game, where the exact value is quick to find.
    const std::string partie = "zerodovez 1 humain fort : >0 1>1 2>2 3>3 4>4 5>5 6>6 7>7";
    // The first turn is a bare gift, and each later one reads column>gift. The human gives 0, the
    // sides then alternate, and the machine ends with 7>7. So the human has piece 7 to place,
    // columns 8 to 10 are empty, and pieces 8 and 9 are left to give.
    ASSERT_TRUE(executer("charger " + partie, &sortie));
    EXPECT_EQ(sortie, "Veuillez placer la pièce sélectionnée en cliquant les flèches du tableau du dessous\n");
    ASSERT_TRUE(executer("partie", &sortie));
    EXPECT_EQ(sortie, "Partie : " + partie + "\n");
    const std::regex valeur("Valeur : (\\+[1-9][0-9]? \\(gagnant\\)|0 \\(nul\\)|-[1-9][0-9]? \\(perdant\\))\n");
    // The gift can only be 8 or 9, the two pieces still in the pool once 7 is placed. The result
    // in brackets must carry a size unless it is a draw.
    const std::regex conseil_placer("Conseil : placer (10|[1-9])( R)? puis donner [89] \\((gagnant de [1-9][0-9]?|nul|perdant de [1-9][0-9]?)\\)\n");
    ASSERT_TRUE(executer("valeur", &sortie));
    EXPECT_TRUE(std::regex_match(sortie, valeur)) << sortie;
    ASSERT_TRUE(executer("conseil", &sortie));
    EXPECT_TRUE(std::regex_match(sortie, conseil_placer)) << sortie;
    ASSERT_TRUE(executer("placer 10"));
    // The piece is already on the board, so the hint is now the gift alone.
    ASSERT_TRUE(executer("conseil", &sortie));
    EXPECT_EQ(sortie.rfind("Conseil : donner ", 0), 0u) << sortie;
    ASSERT_TRUE(executer("valeur", &sortie));
    EXPECT_TRUE(std::regex_match(sortie, valeur)) << sortie;
    // Undo takes back the placement by itself, not the whole turn, and redo returns to the state
    // where the gift is awaited.
    ASSERT_TRUE(executer("annuler", &sortie));
    EXPECT_EQ(r->etat, ETAT_PLACER);
    ASSERT_TRUE(executer("refaire"));
    EXPECT_EQ(r->etat, ETAT_DONNER);
    ASSERT_TRUE(executer("donner 8", &sortie));
    EXPECT_EQ(sortie.rfind("Prof :  4, Note : ", 0), 0u) << sortie;
    // Works only if the machine has put piece 8 in column 8, leaving 9 as the last empty column. A
    // change in the search that makes it choose column 9 would have this line refused.
    ASSERT_TRUE(executer("placer 9", &sortie));
    ASSERT_EQ(r->etat, ETAT_FIN);
    ASSERT_TRUE(executer("valeur", &sortie));
    EXPECT_TRUE(std::regex_match(sortie, valeur)) << sortie;
    ASSERT_TRUE(executer("revoir", &sortie));
    EXPECT_EQ(sortie.rfind("Revue de vos coups :\n  1. donner 0 : ", 0), 0u) << sortie;
}

// Between two people the value, the hint and the review name the side they speak for, as the
// engine's sentences do, and a whole game's review judges all eleven turns of both sides.
TEST_F(Commandes, ADeuxLesCampsNommes)
{
    std::string sortie;
    ASSERT_TRUE(executer("nouvelle deux"));
    ASSERT_TRUE(executer("revoir", &sortie));
    EXPECT_EQ(sortie, "Revue : rien n'a encore été joué\n");
    // Ten turns: White's first gift, then nine placements with their gifts, White and Black
    // alternating. Column 6 is the one left empty and piece 6 the one given last, so White has the
    // final placement to make.
    ASSERT_TRUE(executer("charger zerodovez 1 deux : >7 10R>8 5>1 9>5 7>3 1R>4 2R>2 8R>0 3>9 4>6"));
    // The rows run in order on the same game: "placer 6" ends it, and the two rows after it expect
    // the finished game. The first review therefore lists ten turns (two spelled out, then eight)
    // and the second eleven. White loses 8 to 9, hence the value -1 before and after the last
    // placement.
    const struct {
        std::string ligne;
        std::string attendu;  // a regular expression of the whole answer
    } cas[] = {
        {"valeur", "Valeur pour les blancs : -1 \\(perdant\\)\n"},
        {"conseil", "Conseil pour les blancs : placer 6( R)? \\(perdant de 1\\)\n"},
        {"revoir", "Revue des coups des deux camps :\n  1\\. donner 7, les blancs : perdant de 1\n"
                   "  2\\. placer 10 R puis donner 8, les noirs : nul, au lieu de gagnant de 1 par [^\n]*\n"
                   "(  [0-9]+\\. [^\n]*, les (blancs|noirs) : [^\n]*\n){8}"
                   "Le coup 2 \\(placer 10 R puis donner 8, les noirs\\) a changé une partie gagnante pour les noirs en partie nulle\\.\n"},
        {"placer 6", "Les blancs placent la pièce 6 en colonne 6\nLes noirs gagnent 9 à 8\n"},
        {"revoir", "Revue des coups des deux camps :\n(  [0-9]+\\. [^\n]*\n){10}  11\\. placer 6, les blancs : perdant de 1\n"
                   "Le coup 2 [^\n]*\n"},
        {"valeur", "Valeur pour les blancs : -1 \\(perdant\\)\n"},
    };
    for (const auto& k : cas) {
        ASSERT_TRUE(executer(k.ligne, &sortie)) << k.ligne;
        // regex_match must cover the whole answer, so an extra line fails; [^\n]* keeps each
        // wildcard inside its own line.
        EXPECT_TRUE(std::regex_match(sortie, std::regex(k.attendu))) << k.ligne << " :\n" << sortie;
    }
}

// A piece or a column out of range, at each side of each bound: the console refuses it in the
// words the engine gives the same decision refused (the referee's, online), as the player numbers
// them (columns from 1); the numbers just within are played.
TEST_F(Commandes, HorsBornesCommeLeMoteur)
{
    const struct {
        std::string ligne;
        bool donner;
        int valeur;  // the piece, or the column as the engine numbers it (from 0)
        const char* refus;  // "" when played
    } cas[] = {
        {"donner -1", true, -1, "pièce invalide « -1 » : un numéro de 0 à 9"},
        {"donner 0", true, 0, ""},
        {"donner 9", true, 9, ""},
        {"donner 10", true, 10, "pièce invalide « 10 » : un numéro de 0 à 9"},
        {"placer 0", false, -1, "colonne invalide « 0 » : un numéro de 1 à 10"},
        {"placer 1", false, 0, ""},
        {"placer 10", false, 9, ""},
        {"placer 11", false, 10, "colonne invalide « 11 » : un numéro de 1 à 10"},
    };
    for (const auto& k : cas) {
        ASSERT_TRUE(executer("nouvelle deux"));
        // A column can be given only once a piece is waiting to be placed.
        if (!k.donner)
            ASSERT_TRUE(executer("donner 3"));
        std::string erreurs;
        EXPECT_EQ(executer(k.ligne, nullptr, &erreurs), *k.refus == '\0') << k.ligne << " : " << erreurs;
        if (*k.refus == '\0')
            continue;
        EXPECT_EQ(erreurs, "Erreur : " + std::string(k.refus) + "\n");
        // The refused line changed nothing, so the same side still has the same decision to make
        // and can be asked again through the engine.
        const int camp = attente(*jeu).camp;
        // The engine counts columns from 0: the typed "placer 11" is its column 10, and its column
        // -1 must be worded as « 0 ».
        const int refus = k.donner ? donner_jeu(*jeu, camp, k.valeur) : placer_camp_jeu(*jeu, camp, k.valeur, 0);
        EXPECT_EQ(phrase_du_refus(*jeu, refus, k.donner, k.valeur), k.refus) << k.ligne;
        // The sentence built from the number alone must match the one built from the engine's
        // refusal code, and both match the console's text above.
        EXPECT_EQ(phrase_hors_bornes(k.donner, k.valeur), k.refus) << k.ligne;
    }
    // The column after the last whole number the engine takes is named as such, not wrapped round.
    EXPECT_EQ(phrase_hors_bornes(false, INT_MAX), "colonne invalide « 2147483648 » : un numéro de 1 à 10");
}

// A game taken up where the machine is to play: it plays at once, as after a gift.
TEST_F(Commandes, ChargerRendLaMainALaMachine)
{
    std::string sortie;
    // The human has given piece 3 and nothing more, so it is the machine's turn: its search line
    // is printed and the game comes back waiting for the human to place.
    ASSERT_TRUE(executer("charger zerodovez 1 humain fort : >3", &sortie));
    EXPECT_EQ(sortie.rfind("Prof :  4, Note : ", 0), 0u) << sortie;
    EXPECT_EQ(r->etat, ETAT_PLACER);
    // With no turns after the colon the machine still has its opening gift to make. The level
    // comes from the loaded line.
    ASSERT_TRUE(executer("charger zerodovez 1 machine bon :", &sortie));
    EXPECT_EQ(sortie.rfind("La machine donne ", 0), 0u) << sortie;
    EXPECT_EQ(r->etat, ETAT_PLACER);
    EXPECT_EQ(jeu->machine.niveau, NIVEAU_BON);
}

// A line of exactly the limit passes, and one character more is flagged. The long line is still
// read to its end, so the next call starts on "fin" and not on leftover text. The last line counts
// even without a newline; only the call after it returns false.
TEST(LireLigne, LongueurEtFinDeFlux)
{
    std::istringstream entree(std::string(LONGUEUR_MAX_LIGNE, 'a') + "\n" +
                              std::string(LONGUEUR_MAX_LIGNE + 1, 'b') + "\nfin");
    std::string ligne;
    bool trop_longue;
    ASSERT_TRUE(lire_ligne(entree, ligne, trop_longue));
    EXPECT_FALSE(trop_longue);
    EXPECT_EQ(ligne.size(), LONGUEUR_MAX_LIGNE);
    ASSERT_TRUE(lire_ligne(entree, ligne, trop_longue));
    EXPECT_TRUE(trop_longue);
    ASSERT_TRUE(lire_ligne(entree, ligne, trop_longue));
    EXPECT_EQ(ligne, "fin");
    EXPECT_FALSE(lire_ligne(entree, ligne, trop_longue));
}
