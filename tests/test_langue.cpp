// The language of the sentences: chosen from a list or the environment, looked up in the
// embedded catalogues, with the catalogue's plural rule and the values put in.
#include "conseil.h"
#include "jeu_phrases.h"
#include "jeu_texte.h"
#include "langue.h"
#include "outils_jeu.h"
#include "problemes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

// Each test leaves the program in French, as it found it.
struct Langue : ::testing::Test {
    // The choice outlives a test, and the sentence functions read it without being handed it, so a
    // test ending in English would change what the next one sees. GoogleTest runs TearDown even
    // when a failed ASSERT has left the body early.
    void TearDown() override { choisir_langue("fr"); }
};

TEST_F(Langue, LaListeDonneLaPremiereLangueQuiAUnCatalogue)
{
    // The list is read from left to right up to the first language with a catalogue: `de:en`
    // passes over German and gives `en`, while `fr:en` gives `fr`. Territory, codeset and modifier
    // don't count, so `en_US.UTF-8@euro` is plain `en`. A list that yields nothing, such as
    // `de_DE:it`, gives French.
    const struct {
        const char* liste;
        const char* langue;
    } cas[] = {
        {"en", "en"}, {"en_GB.UTF-8", "en"}, {"en_US.UTF-8@euro", "en"}, {"en:fr", "en"}, {"de:en", "en"},
        {"fr", "fr"}, {"fr_FR.UTF-8", "fr"}, {"fr:en", "fr"}, {"de", "fr"}, {"de_DE:it", "fr"},
        {"C", "fr"}, {"POSIX", "fr"}, {"C.UTF-8", "fr"}, {"", "fr"}, {":", "fr"}, {"::en", "en"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(choisir_langue(c.liste), c.langue) << c.liste;
        // The choice is checked as returned, then as remembered. langue_choisie() gives a C
        // string, so EXPECT_STREQ is needed to compare characters rather than addresses.
        EXPECT_STREQ(langue_choisie(), c.langue) << c.liste;
    }
}

TEST_F(Langue, LEnvironnementSeLitCommeGettextLeLit)
{
    const char* noms[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // The locale comes from LC_ALL, else LC_MESSAGES, else LANG: with LC_ALL in English and the
    // other two in French, the answer is `en`. LANGUAGE goes before them, but only over a real
    // locale: `en` over an LANG of `fr_FR.UTF-8` gives `en`, while with LC_ALL at `C` the same
    // `en` is ignored and French stays.
    const struct {
        // Same order as `noms`, since the loop pairs the two by index. An empty optional means
        // that the variable is unset, a state no string can express.
        std::optional<const char*> valeurs[4];  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        const char* langue;
    } cas[] = {
        {{{}, {}, {}, {}}, "fr"},
        {{{}, {}, {}, "en_US.UTF-8"}, "en"},
        {{{}, {}, {}, "fr_FR.UTF-8"}, "fr"},
        {{{}, {}, {}, "de_DE.UTF-8"}, "fr"},
        {{{}, {}, {}, "C"}, "fr"},
        {{{}, {}, {}, ""}, "fr"},
        {{{}, {}, "en_GB.UTF-8", "fr_FR.UTF-8"}, "en"},
        {{{}, {}, "fr_FR.UTF-8", "en_GB.UTF-8"}, "fr"},
        {{{}, "en_US.UTF-8", "fr_FR.UTF-8", "fr_FR.UTF-8"}, "en"},
        {{{}, "fr_FR.UTF-8", "en_US.UTF-8", "en_US.UTF-8"}, "fr"},
        {{{}, "", "", "en_US.UTF-8"}, "en"},
        {{"en", {}, {}, "fr_FR.UTF-8"}, "en"},
        {{"fr:en", {}, {}, "en_US.UTF-8"}, "fr"},
        {{"de:en", {}, {}, "fr_FR.UTF-8"}, "en"},
        {{"", {}, {}, "en_US.UTF-8"}, "en"},
        // Under the C locale, or none, gettext leaves LANGUAGE aside.
        {{"en", {}, {}, {}}, "fr"},
        {{"en", "C", {}, "en_US.UTF-8"}, "fr"},
        {{"en", {}, {}, "POSIX"}, "fr"},
    };
    for (const auto& c : cas) {
        std::string nom_du_cas;
        // All four variables are written for each case, set or removed, so that neither the shell
        // that started the tests nor the case before leaks into this one.
        for (int k = 0; k < 4; ++k) {
            if (c.valeurs[k])
                setenv(noms[k], *c.valeurs[k], 1);
            else
                unsetenv(noms[k]);
            nom_du_cas += std::string(noms[k]) + "=" + (c.valeurs[k] ? *c.valeurs[k] : "(rien)") + " ";
        }
        // The result goes through choisir_langue(), so each case checks the two together: reading
        // the variables, then settling on a language that has a catalogue.
        EXPECT_EQ(choisir_langue(langue_de_l_environnement()), c.langue) << nom_du_cas;
    }
    // The environment belongs to the process and TearDown resets only the language, so the
    // variables are removed here for the tests that follow.
    for (const char* nom : noms)
        unsetenv(nom);
}

TEST_F(Langue, UnMessageSeTraduitDansLaLangueChoisieEtResteFrancaisSinon)
{
    const char* francais = "rien à annuler";
    EXPECT_EQ(_("rien à annuler"), std::string(francais));
    choisir_langue("en");
    EXPECT_EQ(_("rien à annuler"), std::string("nothing to undo"));
    // Kept in a variable so that the two checks below can compare addresses: between two `const
    // char*`, EXPECT_EQ looks at the pointers. The lookups above compare with a std::string, hence
    // by characters.
    const char* inconnu = "une phrase qu'aucun catalogue n'a";
    EXPECT_EQ(_(inconnu), inconnu);  // the source itself, not a copy
    EXPECT_EQ(_p("un contexte qu'aucun catalogue n'a", inconnu), inconnu);
    // There is no German catalogue: the choice goes back to French instead of keeping the English
    // chosen above.
    choisir_langue("de");
    EXPECT_EQ(_("rien à annuler"), std::string(francais));
}

TEST_F(Langue, SansCatalogueLePlurielEstCeluiDuFrancais)
{
    // No language is chosen here: the test relies on the French that the others leave behind.
    // French puts zero in the singular, where English has the plural, so 0 and 1 give `pièce`, 2
    // and 10 `pièces`.
    const struct {
        unsigned long n;
        const char* attendu;
    } cas[] = {{0, "pièce"}, {1, "pièce"}, {2, "pièces"}, {10, "pièces"}};
    for (const auto& c : cas)
        EXPECT_STREQ(_n("pièce", "pièces", c.n), c.attendu) << c.n;
}

// What the engine says, on games read from their lines, in French (the source, byte for byte)
// and in English.
struct Phrase {
    const char* ligne;  // the game the sentence is said of
    // A plain function pointer: the lambdas of the table convert to it only because they capture
    // nothing, so what they need beyond the game is written in their bodies.
    std::string (*dire)(const Jeu&);
    const char* francais;
    const char* anglais;
};

// Decisions are numbered from 0. The line must hold at least one, or the index would be -1.
std::string derniere_decision(const Jeu& j) { return phrase_decision(j, j.nb_decisions - 1); }
std::string premiere_decision(const Jeu& j) { return phrase_decision(j, 0); }

// In a line, `>3` gives piece 3, `5R` places the piece just given in column 5 upside down, and
// `5R>4` does so, then gives piece 4. White makes the first gift, whether human or machine. Lines
// count columns from 1 but phrase_du_refus() takes them from 0: its 4 is said as column 5, its -1
// as « 0 ». Its boolean is true for a piece, false for a column. The problem's date is fixed, so
// the expected sentence doesn't depend on the day.
const Phrase PHRASES[] = {
    {"zerodovez 1 deux : >3", phrase_attente, "Aux noirs de placer la pièce 3", "Black to place piece 3"},
    {"zerodovez 1 deux : >3 5R", phrase_attente, "Aux noirs de donner une pièce", "Black to give a piece"},
    {"zerodovez 1 deux : >3", premiere_decision, "Les blancs donnent la pièce 3", "White gives piece 3"},
    {"zerodovez 1 deux : >3 5R", derniere_decision, "Les noirs placent la pièce 3 en colonne 5, à l'envers",
     "Black places piece 3 in column 5, upside down"},
    {"zerodovez 1 deux : >3 5>4 10", derniere_decision, "Les blancs placent la pièce 4 en colonne 10",
     "White places piece 4 in column 10"},
    // The machine's turn is one decision: its placement and its gift.
    {"zerodovez 1 machine fort : >3 5R>4", premiere_decision, "Les blancs donnent la pièce 3", "White gives piece 3"},
    {"zerodovez 1 humain fort : >3 5R>4", derniere_decision,
     "Les noirs placent la pièce 3 en colonne 5, à l'envers, et donnent la pièce 4",
     "Black places piece 3 in column 5, upside down, and gives piece 4"},
    {"zerodovez 1 humain fort : >3 5>4", derniere_decision, "Les noirs placent la pièce 3 en colonne 5, et donnent la pièce 4",
     "Black places piece 3 in column 5, and gives piece 4"},
    {"zerodovez 1 deux : >7 10R>8 5>1 9>5 7>3 1R>4 2R>2 8R>0 3>9 4>6 6", phrase_resultat, "Les noirs gagnent 9 à 8",
     "Black wins 9 to 8"},
    {"zerodovez 1 deux : >3 5R>4 temps-blancs", phrase_resultat, "Les blancs perdent au temps : les noirs gagnent",
     "White loses on time: Black wins"},
    {"zerodovez 1 deux : >3 abandon-noirs", phrase_resultat, "Les noirs abandonnent : les blancs gagnent",
     "Black resigns: White wins"},
    {"zerodovez 1 machine fort : >3", [](const Jeu& j) { return phrase_du_refus(j, REFUS_ETAT, true, 4); },
     "il faut d'abord placer la pièce 3", "piece 3 must be placed first"},
    {"zerodovez 1 humain fort : >3 5R>4", [](const Jeu& j) { return phrase_du_refus(j, REFUS_COLONNE_PLEINE, false, 4); },
     "la colonne 5 est pleine", "column 5 is full"},
    {"zerodovez 1 humain fort : >3 5R>4", [](const Jeu& j) { return phrase_du_refus(j, REFUS_PIECE, true, 3); },
     "la pièce 3 a déjà été jouée", "piece 3 has already been played"},
    {"zerodovez 1 humain fort : >3 5R>4", [](const Jeu& j) { return phrase_du_refus(j, REFUS_PIECE, true, 12); },
     "pièce invalide « 12 » : un numéro de 0 à 9", "piece not valid “12”: a number from 0 to 9"},
    {"zerodovez 1 humain fort : >3 5R>4", [](const Jeu& j) { return phrase_du_refus(j, REFUS_COLONNE, false, -1); },
     "colonne invalide « 0 » : un numéro de 1 à 10", "column not valid “0”: a number from 1 to 10"},
    {"zerodovez 1 machine fort : >3", [](const Jeu& j) { return phrase_etat(*j.p); },
     "Veuillez placer la pièce sélectionnée en cliquant les flèches du tableau du dessous",
     "Please place the selected piece by clicking the arrows of the board below"},
    {"zerodovez 1 humain fort : >3", [](const Jeu&) { return verdict(3) + ", " + verdict(0) + ", " + verdict(-2); },
     "gagnant de 3, nul, perdant de 2", "winning by 3, draw, losing by 2"},
    {"zerodovez 1 humain fort : >3", [](const Jeu&) { return enonce(probleme_numero(numero_du_jour(2026, 12, 15)), 1); },
     "Les noirs jouent et gagnent", "Black to play and win"},
    {"zerodovez 1 humain fort : >3", [](const Jeu&) { return std::string(phrase_sans_coup(true)); }, "rien à refaire",
     "nothing to redo"},
};

TEST_F(Langue, LeMoteurParleLaLangueChoisie)
{
    for (const char* langue : {"fr", "en"}) {
        choisir_langue(langue);
        for (const Phrase& p : PHRASES) {
            JeuTest j = nouveau_jeu();
            // charger_partie() returns the reason of a refusal, which a failure then prints.
            // ASSERT stops the test there, since a sentence about a game that was not read would
            // mean nothing.
            ASSERT_EQ(charger_partie(*j, p.ligne), "") << p.ligne;
            // `langue` is compared with a std::string because two `const char*` would be compared
            // by address.
            EXPECT_EQ(p.dire(*j), langue == std::string("fr") ? p.francais : p.anglais) << p.ligne;
        }
    }
}

// A line refused is told why in the language chosen, its format words as they are.
TEST_F(Langue, UneLigneRefuseeLEstDansLaLangueChoisie)
{
    // Turns count from 1 and the opening gift is one of them: in `>3 5R>3` the second word is
    // refused, hence turn 2. The refused word is quoted as written, within the quotation marks of
    // the chosen language.
    const struct {
        const char* ligne;
        const char* francais;
        const char* anglais;
    } cas[] = {
        {"partie 1", "ce n'est pas une partie de Zerodovez (elle commence par « zerodovez »)",
         "this is not a Zerodovez game (it begins with “zerodovez”)"},
        {"zerodovez 1 deux : 5", "tour 1 (« 5 ») : le premier tour ne place rien, il donne une pièce",
         "turn 1 (“5”): the first turn places nothing, it gives a piece"},
        {"zerodovez 1 deux : >3 5R>3", "tour 2 (« 5R>3 ») : la pièce 3 a déjà été jouée",
         "turn 2 (“5R>3”): piece 3 has already been played"},
        {"zerodovez 2 deux :", "version « 2 » inconnue (seule la version 1 se lit)",
         "unknown version “2” (only version 1 can be read)"},
        {"zerodovez 1 humain fort : >3 temps-blancs", "« temps-blancs » : seule une partie entre deux personnes finit ainsi",
         "“temps-blancs”: only a game between two people ends so"},
    };
    for (const char* langue : {"fr", "en"}) {
        // The language is set before the line is read, because charger_partie() returns its reason
        // already worded.
        choisir_langue(langue);
        for (const auto& c : cas) {
            JeuTest j = nouveau_jeu();
            EXPECT_EQ(charger_partie(*j, c.ligne), langue == std::string("fr") ? c.francais : c.anglais) << c.ligne;
        }
    }
}

// forme_plurielle() is handed the rule itself, so no language has to be chosen and the fixture
// isn't needed.
TEST(Pluriels, LaRegleDuCatalogueChoisitLaForme)
{
    // The rules are C expressions in n, as gettext catalogues write them. A comparison is worth 0
    // or 1, and that is the number of the form: for n = 0, English gives form 1 and French form 0.
    constexpr const char* ANGLAIS = "(n != 1)";
    constexpr const char* FRANCAIS = "(n > 1)";
    // 12 ends in 2, but 12 % 100 is neither below 10 nor at least 20, so it falls to form 2; 22
    // passes both tests and takes form 1.
    constexpr const char* POLONAIS = "(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)";
    // 11 ends in 1 but is shut out by `n%100!=11` and ends at form 2, while 21 takes form 0.
    constexpr const char* RUSSE = "(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)";
    constexpr const char* JAPONAIS = "0";
    const struct {
        const char* regle;
        unsigned long n;
        unsigned long forme;
    } cas[] = {
        {ANGLAIS, 0, 1},  {ANGLAIS, 1, 0},   {ANGLAIS, 2, 1},   {FRANCAIS, 0, 0}, {FRANCAIS, 1, 0},
        {FRANCAIS, 2, 1}, {POLONAIS, 1, 0},  {POLONAIS, 2, 1},  {POLONAIS, 4, 1}, {POLONAIS, 5, 2},
        {POLONAIS, 12, 2}, {POLONAIS, 22, 1}, {POLONAIS, 0, 2}, {RUSSE, 1, 0},    {RUSSE, 11, 2},
        {RUSSE, 21, 0},   {RUSSE, 23, 1},    {RUSSE, 25, 2},    {JAPONAIS, 7, 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(forme_plurielle(c.regle, c.n), c.forme) << c.regle << " pour " << c.n;
}

TEST(Remplir, LesValeursPrennentLaPlaceDeLeurNumero)
{
    EXPECT_EQ(remplir("la pièce %1 en colonne %2", {3, 5}), "la pièce 3 en colonne 5");
    // The number picks the value, not the order of appearance, so a translation may turn the
    // sentence round.
    EXPECT_EQ(remplir("%2, then %1", {"a", "b"}), "b, then a");
    EXPECT_EQ(remplir("%1 %1", {std::string("x")}), "x x");
    // `%%` yields a single sign, and a `%` with no number after it stands for itself.
    EXPECT_EQ(remplir("100 %% et 40 %", {}), "100 % et 40 %");
    EXPECT_EQ(remplir("%3 sans valeur", {1}), "%3 sans valeur");  // left as written, seen in the text
    EXPECT_EQ(remplir("fin %", {1}), "fin %");
}

}  // namespace
