/*
 * Gives messages in the chosen language, from .mo catalogues embedded in the program.
 * choisir_langue parses a catalogue at its first use into a map of views over the embedded bytes,
 * then publishes it through one atomic pointer. Lookups read that pointer and fall back on the
 * French when it is null or the message has no translation. Plural lookups also run the
 * catalogue's own rule through a small recursive-descent evaluator. remplir stands apart and
 * touches no catalogue.
 */
#include "langue.h"

#include "catalogues.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <unordered_map>

namespace {

// A .mo catalogue read: each message (its context and "\x04" before it, when it has one) to its
// translation, the plural forms of a message one after the other, each ended by a NUL.
struct Catalogue {
    // Both views point into the embedded bytes, which last as long as the program, so nothing is
    // copied.
    std::unordered_map<std::string_view, std::string_view> messages;
    std::string regle_pluriel = "n != 1";  // the header's "plural=", C's syntax
    unsigned long nb_formes = 2;
};

// Copied with memcpy because `position` need not be aligned for a 32-bit read.
std::uint32_t mot(const unsigned char* o, std::size_t position, bool inverse)
{
    std::uint32_t v;
    std::memcpy(&v, o + position, sizeof v);
    return inverse ? __builtin_bswap32(v) : v;
}

// The header's "Plural-Forms: nplurals=2; plural=(n != 1);".
void lire_pluriels(std::string_view entete, Catalogue& c)
{
    // Without this field the defaults stand: two forms, "n != 1".
    const std::size_t ligne = entete.find("Plural-Forms:");
    if (ligne == std::string_view::npos)
        return;
    const std::string_view forme = entete.substr(ligne, entete.find('\n', ligne) - ligne);
    const std::size_t nombre = forme.find("nplurals=");
    const std::size_t regle = forme.find("plural=", nombre == std::string_view::npos ? 0 : nombre + 9);
    // strtoul stops at the ";" after the number; 9 is the length of "nplurals=".
    if (nombre != std::string_view::npos)
        c.nb_formes = std::strtoul(std::string(forme.substr(nombre + 9)).c_str(), nullptr, 10);
    if (regle != std::string_view::npos) {
        const std::string_view r = forme.substr(regle + 7);
        c.regle_pluriel = std::string(r.substr(0, r.find(';')));
    }
}

Catalogue lire_catalogue(const CatalogueEmbarque& e)
{
    Catalogue c;
    const unsigned char* o = e.octets;
    // Shorter than the .mo header: an empty catalogue, so each lookup falls back on the French.
    if (e.taille < 28)
        return c;
    // The magic number reads as itself when the file has this machine's byte order; otherwise
    // every word is swapped.
    const bool inverse = mot(o, 0, false) != 0x950412de;
    const std::uint32_t n = mot(o, 8, inverse);
    const std::uint32_t originaux = mot(o, 12, inverse);
    const std::uint32_t traductions = mot(o, 16, inverse);
    // Each table entry is 8 bytes, a length then an offset from the start of the file. The length
    // leaves out the final NUL but counts those between plural forms.
    const auto texte = [&](std::uint32_t table, std::uint32_t i) {
        const std::uint32_t longueur = mot(o, table + 8 * i, inverse);
        const std::uint32_t debut = mot(o, table + 8 * i + 4, inverse);
        return std::string_view(reinterpret_cast<const char*>(o) + debut, longueur);
    };
    for (std::uint32_t i = 0; i < n; ++i) {
        // A plural message is keyed by its singular, the part before its NUL.
        const std::string_view original = texte(originaux, i);
        c.messages.emplace(original.substr(0, original.find('\0')), texte(traductions, i));
    }
    if (const auto entete = c.messages.find(""); entete != c.messages.end())
        lire_pluriels(entete->second, c);
    return c;
}

// The plural rule as C writes it ("n==1 ? 0 : n%10>=2 && n%10<=4 ? 1 : 2"), evaluated for n.
struct Regle {
    std::string_view s;
    std::size_t i = 0;
    unsigned long n;

    void blancs()
    {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
            ++i;
    }
    // Consumes `signe` if it comes next, after blanks. On a refusal only blanks have been passed,
    // so the caller can try another sign at the same place.
    bool lire(std::string_view signe)
    {
        blancs();
        if (s.substr(i, signe.size()) != signe)
            return false;
        // "<" is not the start of "<=", nor "!" of "!=".
        if (signe.size() == 1 && i + 1 < s.size() && s[i + 1] == '=' && std::string_view("<>!=").find(signe) != std::string_view::npos)
            return false;
        i += signe.size();
        return true;
    }
    // Anything that is neither "(", "n" nor a digit counts as 0 and consumes nothing.
    unsigned long primaire()
    {
        blancs();
        if (lire("(")) {
            const unsigned long v = ternaire();
            lire(")");
            return v;
        }
        if (lire("n"))
            return n;
        unsigned long v = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            v = v * 10 + (s[i++] - '0');
        return v;
    }
    unsigned long unaire() { return lire("!") ? !unaire() : primaire(); }
    // From here to ternaire each level reads its operands with the one above it, which is what
    // gives C's precedence; the loops make operators of equal rank group from the left.
    unsigned long produit()
    {
        unsigned long v = unaire();
        for (;;) {
            if (lire("*"))
                v *= unaire();
            else if (lire("/") || lire("%")) {
                // lire has just moved past the operator, so the character behind the cursor tells
                // which it was.
                const bool reste = s[i - 1] == '%';
                const unsigned long d = unaire();
                // A zero divisor gives 0 instead of stopping the program.
                v = d == 0 ? 0 : reste ? v % d : v / d;
            } else
                return v;
        }
    }
    unsigned long somme()
    {
        unsigned long v = produit();
        for (;;) {
            if (lire("+"))
                v += produit();
            else if (lire("-"))
                v -= produit();
            else
                return v;
        }
    }
    unsigned long comparaison()
    {
        unsigned long v = somme();
        for (;;) {
            if (lire("<="))
                v = v <= somme();
            else if (lire(">="))
                v = v >= somme();
            else if (lire("<"))
                v = v < somme();
            else if (lire(">"))
                v = v > somme();
            else
                return v;
        }
    }
    unsigned long egalite()
    {
        unsigned long v = comparaison();
        for (;;) {
            if (lire("=="))
                v = v == comparaison();
            else if (lire("!="))
                v = v != comparaison();
            else
                return v;
        }
    }
    unsigned long et()
    {
        unsigned long v = egalite();
        while (lire("&&"))
            v = egalite() && v;
        return v;
    }
    // As in et, the right operand is called first in the expression: it must be read even when the
    // left settles the result, or the cursor would stay before it.
    unsigned long ou()
    {
        unsigned long v = et();
        while (lire("||"))
            v = et() || v;
        return v;
    }
    // Both branches are read whatever the condition, to move the cursor past them. The last one is
    // itself a ternaire, so choices chain: with "n%10==1 && n%100!=11 ? 0 : n != 0 ? 1 : 2", 21
    // gives 0, 11 gives 1 and 0 gives 2.
    unsigned long ternaire()
    {
        const unsigned long condition = ou();
        if (!lire("?"))
            return condition;
        const unsigned long si = ternaire();
        lire(":");
        const unsigned long sinon = ternaire();
        return condition ? si : sinon;
    }
};

std::mutex garde;
// A map keeps its elements in place as others are added, so `courant` and the texts handed out
// stay valid after a change of language.
std::map<std::string, Catalogue, std::less<>> lus;  // read once, kept for the program's life
std::atomic<const Catalogue*> courant{nullptr};      // nullptr: French, the source
std::string code_choisi = "fr";

// The catalogue of a language ("en_GB", "en"), read at its first use; nullptr when none.
const Catalogue* catalogue(std::string_view langue)
{
    if (const auto c = lus.find(langue); c != lus.end())
        return &c->second;
    for (std::size_t k = 0; k < NB_CATALOGUES_EMBARQUES; ++k)
        if (langue == CATALOGUES_EMBARQUES[k].langue)
            return &lus.emplace(std::string(langue), lire_catalogue(CATALOGUES_EMBARQUES[k])).first->second;
    return nullptr;
}

bool locale_c(std::string_view locale)
{
    return locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

}  // namespace

// The first entry that settles the matter ends the search: "de:fr:en" without a German catalogue
// gives French, even if an English one exists.
std::string choisir_langue(std::string_view liste)
{
    const std::lock_guard verrou(garde);
    const Catalogue* choisi = nullptr;
    std::string code = "fr";
    // An empty list still makes one pass, on an empty entry that is skipped.
    for (std::size_t debut = 0; debut <= liste.size();) {
        const std::size_t fin = std::min(liste.find(':', debut), liste.size());
        std::string_view langue = liste.substr(debut, fin - debut);
        debut = fin + 1;
        langue = langue.substr(0, langue.find_first_of(".@"));  // "en_GB.UTF-8@euro": "en_GB"
        if (langue.empty() || locale_c(langue))
            continue;
        const std::string_view seule = langue.substr(0, langue.find('_'));
        if (seule == "fr")
            break;
        // With only an "en" catalogue, "en_GB" fails, "en" is found, and the code returned is
        // "en".
        for (const std::string_view essai : {langue, seule})
            if (!choisi && (choisi = catalogue(essai)))
                code = std::string(essai);
        if (choisi)
            break;
    }
    code_choisi = code;
    courant = choisi;
    return code;
}

// A variable set to an empty text counts as unset. With LANG "en_US.UTF-8" and LANGUAGE "fr:en"
// the result is "fr:en"; with LANG "C.UTF-8" it is "C".
std::string langue_de_l_environnement()
{
    const auto variable = [](const char* nom) {
        const char* v = std::getenv(nom);
        return std::string_view(v ? v : "");
    };
    std::string_view locale;
    for (const char* nom : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale.empty())
            locale = variable(nom);
    if (locale.empty() || locale_c(locale))
        return "C";
    const std::string_view liste = variable("LANGUAGE");
    return std::string(liste.empty() ? locale : liste);
}

// The text belongs to code_choisi: copy it to keep it beyond the next choisir_langue.
const char* langue_choisie()
{
    return code_choisi.c_str();
}

namespace {

// Empty for no catalogue, no entry or an empty translation alike; callers treat the three the same
// way.
std::string_view trouver(std::string_view cle)
{
    const Catalogue* c = courant;
    if (!c)
        return {};
    const auto t = c->messages.find(cle);
    return t == c->messages.end() ? std::string_view() : t->second;
}

}  // namespace

const char* traduire(const char* message)
{
    const std::string_view t = trouver(message);
    // data() serves as a C string because .mo texts end with a NUL. The fallback is the caller's
    // own pointer.
    return t.empty() ? message : t.data();
}

const char* traduire_contexte(const char* contexte, const char* message)
{
    // The key is temporary, but the view found points into the catalogue. The fallback leaves the
    // context out.
    const std::string_view t = trouver(std::string(contexte) + '\x04' + message);
    return t.empty() ? message : t.data();
}

const char* traduire_pluriel(const char* singulier, const char* pluriel, unsigned long n)
{
    const Catalogue* c = courant;
    const std::string_view formes = trouver(singulier);
    if (!c || formes.empty())
        return n > 1 ? pluriel : singulier;  // French, the source: "0 pièce", "1 pièce", "2 pièces"
    unsigned long forme = forme_plurielle(c->regle_pluriel, n);
    // A rule's result beyond the forms announced takes the first form.
    if (forme >= c->nb_formes)
        forme = 0;
    // Skips one NUL per form: in "piece\0pieces", form 1 starts at 5 + 1 = 6. If a NUL is missing,
    // npos + 1 wraps to 0, the first form again.
    std::size_t debut = 0;
    for (; forme > 0; --forme)
        debut = formes.find('\0', debut) + 1;
    return formes.data() + debut;
}

unsigned long forme_plurielle(std::string_view regle, unsigned long n)
{
    return Regle{regle, 0, n}.ternaire();
}

// One pass, so a "%1" inside a value is left alone. "%1 sur %2, 50%%" with 3 and 7 gives "3 sur 7,
// 50%"; a number without a value, or a lone "%", stays as written.
std::string remplir(std::string_view message, std::initializer_list<Valeur> valeurs)
{
    std::string texte;
    for (std::size_t i = 0; i < message.size(); ++i) {
        const char suivant = i + 1 < message.size() ? message[i + 1] : '\0';
        if (message[i] == '%' && suivant >= '1' && suivant <= '9' &&
            static_cast<std::size_t>(suivant - '1') < valeurs.size()) {
            texte += valeurs.begin()[suivant - '1'].texte;
            ++i;
        } else if (message[i] == '%' && suivant == '%') {
            texte += '%';
            ++i;
        } else {
            texte += message[i];
        }
    }
    return texte;
}
