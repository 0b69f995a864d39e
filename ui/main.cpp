// Zerodovez: the window program. It takes no command line.
#include "Unit1.h"
#include "Unit2.h"
#include "francais.h"

#include <QApplication>
#include <QMessageBox>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

namespace {

// An exception escaping an event handler is shown in an error box; the loop goes on.
class Application : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* destinataire, QEvent* evenement) override
    {
        try {
            return QApplication::notify(destinataire, evenement);
        } catch (const std::exception& e) {
            montrer(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            montrer(QStringLiteral("Erreur inconnue"));
        }
        return false;
    }
    static void montrer(const QString& message)
    {
        QMessageBox::critical(nullptr, QStringLiteral("Zerodovez"), message);
    }
};

// Without a display, Qt would abort with a long message: say it in one line.
bool ecran_disponible()
{
    const std::string_view plateforme = std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
    if (!plateforme.empty() && !plateforme.starts_with("xcb") && !plateforme.starts_with("wayland"))
        return true;  // offscreen, vnc...: no display needed
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!ecran_disponible()) {
        std::fprintf(stderr, "Zerodovez : aucun écran graphique (DISPLAY vide) ; sans écran, lancez-le "
                             "avec xvfb-run -a zerodovez, ou jouez en mode texte avec zerodovez-console.\n");
        return 1;
    }
    int argc_seul = argc > 0 ? 1 : 0;  // no command line: Qt's own options are not read either
    Application application(argc_seul, argv);
    QTranslator traduction;
    parler_francais(traduction);
    try {
        TForm1 fenetre;
        Form1 = &fenetre;
        TForm_a_propos a_propos(&fenetre);
        Form_a_propos = &a_propos;
        fenetre.show();
        QApplication::exec();
        Form_a_propos = nullptr;
        Form1 = nullptr;
    } catch (const std::exception& e) {
        Application::montrer(QString::fromLocal8Bit(e.what()));
    }
    return 0;
}
