// Qt's own texts (standard buttons and dialogs) in French.
#pragma once

class QTranslator;

// Loads Qt's French translation into `traduction` and installs it; false when it is missing.
bool parler_francais(QTranslator& traduction);
