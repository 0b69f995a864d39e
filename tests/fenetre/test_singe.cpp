// A monkey on the real window: tens of thousands of random clicks and commands, some of them
// arriving while the machine plays, with the game record checked after each.
#include "acces_fenetre.h"
#include "Unit2.h"
#include "controles.h"
#include "messages_qt.h"
#include "ouvreur.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <random>

namespace {

// Every column empty or one catalogue piece; a piece on the board has left the pool; no piece
// twice; a known turn state.
QString defaut_du_record(const TPirlette& p)
{
    int vues[NB_PIECES] = {};
    for (int c = 0; c < NB_COLONNES; ++c) {
        const char* cases = p.plateau + 4 * c;
        if (std::string(cases, 4) == "....")
            continue;
        const int q = numero_piece(cases);
        if (q < 0)
            return QStringLiteral("colonne %1 : %2").arg(c).arg(QString::fromLatin1(cases, 4));
        if (++vues[q] > 1)
            return QStringLiteral("pièce %1 deux fois").arg(q);
        if (p.disponible[q])
            return QStringLiteral("pièce %1 posée mais encore dans la réserve").arg(q);
    }
    if (p.etat < ETAT_ACCUEIL || p.etat > ETAT_FIN)
        return QStringLiteral("état %1").arg(p.etat);
    return {};
}

}  // namespace

class TestSinge : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installer_filtre_messages(); }

    void singe()
    {
        const int evenements = qEnvironmentVariableIntValue("ZERODOVEZ_SINGE") > 0
                                   ? qEnvironmentVariableIntValue("ZERODOVEZ_SINGE")
                                   : 20000;
        const Ouvreur ancien = remplacer_ouvreur([](const QString&) {});
        auto f = std::make_unique<TForm1>();
        TForm_a_propos boite(f.get());
        Form1 = f.get();
        Form_a_propos = &boite;
        AccesFenetre::accelerer(*f, 2, 0);  // the window's flow is under test, not the search
        f->show();
        std::mt19937 hasard(20261215);
        const Qt::MouseButton boutons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        QAction* commandes[] = {f->Vouscommencez1, f->Machinecommence1, f->RG, f->Afficherlarflexiondelamachine1};
        // A command queued now arrives when a turn next lets messages run.
        const auto plus_tard = [&](QAction* a) { QTimer::singleShot(0, a, &QAction::trigger); };
        int pendant_le_tour = -1;  // a command to queue at the blink's last drawing
        connect(f.get(), &TForm1::dessin_clignotement, this, [&](int etape, QColor) {
            if (etape == 8 && pendant_le_tour >= 0) {
                plus_tard(commandes[pendant_le_tour]);
                pendant_le_tour = -1;
            }
        });
        int tours = 0;
        for (int k = 0; k < evenements; ++k) {
            const int choix = static_cast<int>(hasard() % 100);
            if (choix < 60) {
                const QPoint ou(static_cast<int>(hasard() % 480) - 10, static_cast<int>(hasard() % 510) - 10);
                QTest::mouseClick(AccesFenetre::client(*f), boutons[hasard() % 3], {}, ou);
            } else if (choix < 72) {
                if (f->BtDonner->isVisible()) {
                    if (hasard() % 4 == 0)
                        pendant_le_tour = static_cast<int>(hasard() % 4);
                    else if (hasard() % 4 == 0)
                        plus_tard(commandes[hasard() % 2]);  // even before the search starts
                    QTest::mouseClick(f->BtDonner, Qt::LeftButton);
                    ++tours;
                }
            } else if (choix < 80) {
                commandes[hasard() % 2]->trigger();
            } else if (choix < 82) {
                QTimer::singleShot(0, &boite, [&] { QTest::mouseClick(boite.BtFermer, Qt::LeftButton); });
                f->propos1->trigger();
            } else if (choix < 88) {
                f->Button1Click();
            } else if (choix < 91) {
                f->Afficherlarflexiondelamachine1Click();
            } else if (choix < 92) {
                commandes[2]->trigger();
            } else {
                QCoreApplication::processEvents();
            }
            const QString defaut = defaut_du_record(AccesFenetre::record(*f));
            QVERIFY2(defaut.isEmpty(), qPrintable(QStringLiteral("événement %1 : %2").arg(k).arg(defaut)));
        }
        qInfo("%d événements, %d tours de la machine", evenements, tours);
        QVERIFY(tours > 100);

        // Whatever happened, a new game starts and goes on.
        f->Vouscommencez1->trigger();
        QCOMPARE(AccesFenetre::record(*f).etat, ETAT_DONNER);
        QVERIFY(f->BtDonner->isVisible());
        QTest::mouseClick(f->BtDonner, Qt::LeftButton);
        QCOMPARE(AccesFenetre::record(*f).etat, ETAT_PLACER);
        remplacer_ouvreur(ancien);
        Form_a_propos = nullptr;
        Form1 = nullptr;
    }
};

QTEST_MAIN(TestSinge)
#include "test_singe.moc"
