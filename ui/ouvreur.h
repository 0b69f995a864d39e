// Hands a document or a URI to the desktop's standard opener. Tests put their own in its place.
#pragma once

#include <QString>

#include <functional>

using Ouvreur = std::function<void(const QString& texte)>;

// Opens `texte` as given (a file name relative to the current directory, or a URI).
void ouvrir(const QString& texte);

// Where a document of the game lies: in the current directory, where the game always looked,
// else in the installed copy beside the program (`dossier_programme`/../share/zerodovez); the
// name as given when neither holds it.
QString trouver_document(const QString& nom, const QString& dossier_programme);

// Replaces the opener; returns the previous one.
Ouvreur remplacer_ouvreur(Ouvreur nouveau);
