/*
 * Sets the default locale, then loads and installs Qt's own catalogue for it; the caller's
 * translator must stay alive while installed, as the application keeps only a pointer to it.
 */
#include "francais.h"

#include "langue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

bool parler_francais(QTranslator& traduction)
{
    // Set before the load, so dates and numbers are French even when the catalogue is missing.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    if (!traduction.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&traduction);
}

bool parler_la_langue(QTranslator& traduction)
{
    const char* langue = langue_choisie();
    if (std::strcmp(langue, "fr") == 0)
        return parler_francais(traduction);
    const QLocale locale(QString::fromLatin1(langue));
    QLocale::setDefault(locale);
    // Succeeds with `traduction` left empty and not installed.
    if (locale.language() == QLocale::English)
        return true;
    if (!traduction.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&traduction);
}
