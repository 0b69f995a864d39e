// Zerodovez: the window program. It takes no command line.
#include "Unit1.h"
#include "Unit2.h"
#include "demarrage.h"
#include "francais.h"
#include "langue.h"

#include <QApplication>
#include <QMessageBox>
#include <QTranslator>

#include <cstdio>
#include <exception>
#include <new>

namespace {

// Out of memory there is no box to show: one line, and the program ends.
[[noreturn]] void sans_memoire()
{
    std::fputs(_("Zerodovez : mémoire épuisée.\n"), stderr);
    std::_Exit(1);
}

// An exception escaping an event handler is shown in an error box; the loop goes on.
class Application : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* destinataire, QEvent* evenement) override
    {
        try {
            return QApplication::notify(destinataire, evenement);
        } catch (const std::bad_alloc&) {
            sans_memoire();
        } catch (const std::exception& e) {
            montrer(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            montrer(QString::fromUtf8(_("Erreur inconnue")));
        }
        return false;
    }
    static void montrer(const QString& message)
    {
        QMessageBox::critical(nullptr, QStringLiteral("Zerodovez"), message);
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    // Before anything can fail: the reasons it gives are sentences too.
    choisir_langue(langue_de_l_environnement());
    if (!demarrage_possible())
        return 1;
    surveiller_messages_qt();
    try {
        int argc_seul = argc > 0 ? 1 : 0;  // no command line: Qt's own options are not read either
        Application application(argc_seul, argv);
        demarrage_reussi();
        QTranslator traduction;
        parler_la_langue(traduction);
        TForm1 fenetre;
        Form1 = &fenetre;
        FinSansFenetre fin_sans_fenetre(fenetre);
        application.installNativeEventFilter(&fin_sans_fenetre);
        TForm_a_propos a_propos(&fenetre);
        Form_a_propos = &a_propos;
        fenetre.show();
        QApplication::exec();
        Form_a_propos = nullptr;
        Form1 = nullptr;
    } catch (const std::bad_alloc&) {
        sans_memoire();
    } catch (const std::exception& e) {
        Application::montrer(QString::fromLocal8Bit(e.what()));
    }
    return 0;
}
