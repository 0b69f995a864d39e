#include "demarrage.h"

#include "langue.h"

#include <QCoreApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// What to do without a display, after each reason.
const char* sans_ecran()
{
    return _("sans écran, lancez-le avec xvfb-run -a zerodovez, ou jouez en mode texte avec zerodovez-console.");
}

QtMessageHandler gestionnaire_qt = nullptr;
bool en_demarrage = true;
std::string retenus;  // warnings held back while starting

const char* variable(const char* nom)
{
    const char* v = std::getenv(nom);
    return v ? v : "";
}

// Writes the line and ends at once: the failure may have left neither memory nor display for
// anything more, so nothing is allocated and nothing runs after it.
[[noreturn]] void arreter(const char* ligne)
{
    std::fputs(ligne, stderr);
    std::fflush(stderr);
    _exit(1);
}

[[noreturn]] void arreter_memoire()
{
    static char ligne[256];
    std::snprintf(ligne, sizeof ligne, _("Zerodovez : mémoire insuffisante ; laissez-lui au moins %ld Mo (ulimit -v).\n"),
                  MEMOIRE_NECESSAIRE_KO / 1024);
    arreter(ligne);
}

// The platform that Qt could not open, named as the user chose it.
[[noreturn]] void arreter_ecran()
{
    static char ligne[1024];
    const bool plateforme = *variable("QT_QPA_PLATFORM");
    const char* nom = plateforme ? "QT_QPA_PLATFORM" : *variable("DISPLAY") ? "DISPLAY" : "WAYLAND_DISPLAY";
    // TRADUCTEURS: the first %s is what could not be opened, the graphical platform or the display,
    // the second the name the user gave it, the third the variable that names it, the last what to do.
    std::snprintf(ligne, sizeof ligne, _("Zerodovez : impossible d'ouvrir %s « %s » (%s) ; %s\n"),
                  plateforme ? _("la plateforme graphique") : _("l'écran"), variable(nom), nom, sans_ecran());
    arreter(ligne);
}

void filtrer(QtMsgType type, const QMessageLogContext& contexte, const QString& message)
{
    if (message.startsWith(QLatin1String("QThread::start: Thread creation error")))
        arreter_memoire();
    if (!en_demarrage) {
        gestionnaire_qt(type, contexte, message);
        return;
    }
    if (type == QtFatalMsg)
        arreter_ecran();
    retenus += qFormatLogMessage(type, contexte, message).toLocal8Bit().toStdString() + '\n';
}

// The process's address-space limit in kilobytes; -1 when there is none.
long limite_memoire_ko()
{
    long limite = -1;
    for (const int ressource : {RLIMIT_AS, RLIMIT_DATA}) {
        rlimit r{};
        if (getrlimit(ressource, &r) == 0 && r.rlim_cur != RLIM_INFINITY) {
            const long ko = static_cast<long>(r.rlim_cur / 1024);
            limite = limite < 0 ? ko : std::min(limite, ko);
        }
    }
    return limite;
}

}  // namespace

bool demarrage_possible()
{
    const std::string plateforme = variable("QT_QPA_PLATFORM");
    const bool sans_ecran_nomme = !*variable("DISPLAY") && !*variable("WAYLAND_DISPLAY");
    if (sans_ecran_nomme && (plateforme.empty() || plateforme.starts_with("xcb") || plateforme.starts_with("wayland"))) {
        std::fprintf(stderr, _("Zerodovez : aucun écran graphique (DISPLAY vide) ; %s\n"), sans_ecran());
        return false;
    }
    const long limite = limite_memoire_ko();
    if (limite >= 0 && limite < MEMOIRE_NECESSAIRE_KO) {
        std::fprintf(stderr, _("Zerodovez : mémoire insuffisante : la limite du processus est de %ld Mo, il lui en faut "
                               "au moins %ld (ulimit -v).\n"), limite / 1024, MEMOIRE_NECESSAIRE_KO / 1024);
        return false;
    }
    return true;
}

void surveiller_messages_qt()
{
    gestionnaire_qt = qInstallMessageHandler(filtrer);
}

void demarrage_reussi()
{
    en_demarrage = false;
    std::fputs(retenus.c_str(), stderr);
    retenus.clear();
}

bool FinSansFenetre::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    if (type != "xcb_generic_event_t")
        return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    if ((e->response_type & 0x7F) == XCB_DESTROY_NOTIFY &&
        static_cast<const xcb_destroy_notify_event_t*>(message)->window == fenetre_.winId())
        QCoreApplication::quit();
    return false;
}
