#include "ouvreur.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

// xdg-open receives the text as one argument, no shell between: nothing in it is interpreted,
// and a mail link keeps its spaces and punctuation exactly.
void ouvrir_avec_xdg(const QString& texte)
{
    QProcess::startDetached(QStringLiteral("xdg-open"), {texte});
}

Ouvreur ouvreur_courant = ouvrir_avec_xdg;

}  // namespace

void ouvrir(const QString& texte)
{
    ouvreur_courant(texte);
}

QString trouver_document(const QString& nom, const QString& dossier_programme)
{
    if (QFileInfo::exists(nom))
        return nom;
    const QString installe = QDir(dossier_programme).filePath(QStringLiteral("../share/zerodovez/") + nom);
    return QFileInfo::exists(installe) ? QDir::cleanPath(installe) : nom;
}

Ouvreur remplacer_ouvreur(Ouvreur nouveau)
{
    Ouvreur ancien = std::move(ouvreur_courant);
    ouvreur_courant = std::move(nouveau);
    return ancien;
}
