// Qt's own texts (standard buttons and dialogs) in the game's language: French, or the one the
// environment chose (langue.h).
#pragma once

class QTranslator;

// Loads Qt's French translation into `traduction` and installs it; false when it is missing.
bool parler_francais(QTranslator& traduction);

// The same for the language chosen: French as above; another, Qt's own catalogue of it when
// there is one (English is Qt's source, with none). False when it is missing.
bool parler_la_langue(QTranslator& traduction);
