// The language of every sentence a person reads. French is the source: each sentence is written
// in French where it is said, marked for the catalogues, and looked up in the catalogue of the
// language chosen, which the build compiles from po/ and embeds in the program (native and
// WebAssembly alike: no system locale, no libintl). With no catalogue chosen, the French is
// given back as it is written.
//   _("…")                         a sentence
//   _n("singulier", "pluriel", n)  a sentence that depends on a number, by the catalogue's own rule
//   _p("contexte", "…")            a word that says different things in different places
// A value goes in through "%1", "%2"... in the message, filled by `remplir`.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Chooses the language from a list as gettext's LANGUAGE writes it ("en", "en_GB.UTF-8",
// "en:fr"): the first that has a catalogue, a language's region tried before the language alone;
// French, the source, is its own catalogue. Nothing found ("C", "POSIX", "", a language without
// catalogue): French. Returns the code chosen ("fr", "en").
std::string choisir_langue(std::string_view liste);

// The list the environment asks for, as gettext reads it: the locale of messages is the first of
// LC_ALL, LC_MESSAGES and LANG that is set; LANGUAGE, when set, comes before it, except under the
// "C" or "POSIX" locale, which is French whatever LANGUAGE says.
std::string langue_de_l_environnement();

// The code of the language chosen ("fr" until one is).
const char* langue_choisie();

const char* traduire(const char* message);
const char* traduire_contexte(const char* contexte, const char* message);
const char* traduire_pluriel(const char* singulier, const char* pluriel, unsigned long n);

// Which of a catalogue's plural forms a number takes, by the rule of its header's Plural-Forms
// (C's syntax: "n != 1", "n%10==1 && n%100!=11 ? 0 : n != 0 ? 1 : 2").
unsigned long forme_plurielle(std::string_view regle, unsigned long n);

// A value to put into a message: a number or a text.
struct Valeur {
    std::string texte;
    Valeur(long long n) : texte(std::to_string(n)) {}
    Valeur(int n) : texte(std::to_string(n)) {}
    Valeur(std::size_t n) : texte(std::to_string(n)) {}
    Valeur(std::string_view t) : texte(t) {}
    Valeur(const char* t) : texte(t) {}
    Valeur(const std::string& t) : texte(t) {}
};

// The message with "%1" to "%9" replaced by the values in order; "%%" is a "%".
std::string remplir(std::string_view message, std::initializer_list<Valeur> valeurs);

#define _(message) traduire(message)
#define _n(singulier, pluriel, n) traduire_pluriel(singulier, pluriel, n)
#define _p(contexte, message) traduire_contexte(contexte, message)
