// The window and its about box in English, as an English environment has them: the menus and
// texts in English, in the same layout, none of them cut.
#include "Unit1.h"
#include "Unit2.h"
#include "controles.h"
#include "ouvreur.h"
#include "langue.h"
#include "textes_entiers.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

namespace {

// A button shows its whole text when the text and the style's margins on both sides fit its width
// (its size hint asks more: a minimum width of the style's, whatever the text).
void verifier_bouton_entier(const QPushButton* b)
{
    const int largeur = b->fontMetrics().horizontalAdvance(b->text()) + 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin);
    QVERIFY2(largeur <= b->width(), qPrintable(QStringLiteral("%1 : %2 au lieu de %3").arg(b->text()).arg(largeur).arg(b->width())));
}

// Each test of the layout runs in both languages: French, the window's own, and English.
void langues_des_textes()
{
    QTest::addColumn<QString>("langue");
    QTest::newRow("français") << QStringLiteral("fr");
    QTest::newRow("anglais") << QStringLiteral("en");
}

// The language of the test's row, chosen before its window is built.
void choisir_la_langue_de_la_ligne()
{
    QFETCH(QString, langue);
    choisir_langue(langue.toStdString());
}

void montrer(QWidget& w)
{
    w.show();
    QCoreApplication::processEvents();
}

}  // namespace

class TestAnglais : public QObject {
    Q_OBJECT

private slots:
    // English unless a test asks for a language of its own.
    void init() { QCOMPARE(choisir_langue("en_GB.UTF-8"), std::string("en")); }
    void cleanupTestCase() { choisir_langue("fr"); }

    void lesMenusSontEnAnglais()
    {
        TForm1 fenetre;
        QCOMPARE(fenetre.Fichier1->title(), QStringLiteral("File"));
        QCOMPARE(fenetre.NouvellePartie1->title(), QStringLiteral("New Game"));
        QCOMPARE(fenetre.Vouscommencez1->text(), QStringLiteral("You begin (White)"));
        QCOMPARE(fenetre.Machinecommence1->text(), QStringLiteral("Computer begins (Black)"));
        QCOMPARE(fenetre.Quitter1->text(), QStringLiteral("Quit"));
        QCOMPARE(fenetre.Niveaudejeu1->title(), QStringLiteral("Level"));
        QCOMPARE(fenetre.RG->text(), QStringLiteral("Rules"));
        QCOMPARE(fenetre.propos1->text(), QStringLiteral("About"));
        QCOMPARE(fenetre.BtDonner->text(), QStringLiteral("Give the piece"));
    }

    // The menu bar holds every visible title whole, and each drop-down menu its items.
    void lesMenusTiennentDansLaBarre_data() { langues_des_textes(); }
    void lesMenusTiennentDansLaBarre()
    {
        choisir_la_langue_de_la_ligne();
        TForm1 fenetre;
        montrer(fenetre);
        const QMenuBar* barre = fenetre.MainMenu1;
        for (QAction* a : barre->actions()) {
            if (!a->isVisible())
                continue;
            const QRect place = barre->actionGeometry(a);
            QVERIFY2(!place.isEmpty() && barre->rect().contains(place), qPrintable(a->text()));
            QVERIFY2(place.width() >= barre->fontMetrics().horizontalAdvance(a->text()), qPrintable(a->text()));
        }
        for (QMenu* m : {fenetre.Fichier1, fenetre.NouvellePartie1})
            for (QAction* a : m->actions())
                QVERIFY2(m->actionGeometry(a).width() >= m->fontMetrics().horizontalAdvance(a->text()), qPrintable(a->text()));
    }

    // Every sentence of the game in its place, whole, in each state; the credits and the button too.
    void lesTextesSontEntiers_data() { langues_des_textes(); }
    void lesTextesSontEntiers()
    {
        QFETCH(QString, langue);
        choisir_la_langue_de_la_ligne();
        TForm1 fenetre;
        montrer(fenetre);
        for (const int etat : {ETAT_ACCUEIL, ETAT_DONNER, ETAT_PLACER, ETAT_REFLEXION}) {
            fenetre.changer_etat(etat);
            QVERIFY2(!fenetre.Label1->text().isEmpty(), "une phrase pour chaque état");
            verifier_texte_entier(fenetre.Label1);
        }
        for (QLabel* l : {fenetre.Label2, static_cast<QLabel*>(fenetre.Label5)})
            verifier_texte_entier(l);
        fenetre.BtDonner->show();
        verifier_bouton_entier(fenetre.BtDonner);
        // The sentences as the game says them, in the language asked.
        fenetre.changer_etat(ETAT_DONNER);
        QCOMPARE(fenetre.Label1->text(), langue == QLatin1String("fr")
                                             ? QStringLiteral("Veuillez sélectionner la pièce à donner à l'adversaire")
                                             : QStringLiteral("Please select the piece to give to your opponent"));
    }

    void laBoiteAProposEstEntiere_data() { langues_des_textes(); }
    void laBoiteAProposEstEntiere()
    {
        choisir_la_langue_de_la_ligne();
        TForm_a_propos boite(nullptr);
        montrer(boite);
        for (QLabel* l : {boite.Label1, boite.Label3, static_cast<QLabel*>(boite.Label5), boite.Label2})
            verifier_texte_entier(l);
        verifier_bouton_entier(boite.BtFermer);
    }

    // "Rules" opens the rules in English, which the build makes beside the French ones.
    void laRegleEstEnAnglais()
    {
        QStringList ouverts;
        const Ouvreur ancien = remplacer_ouvreur([&](const QString& t) { ouverts << t; });
        TForm1 fenetre;
        fenetre.RG->trigger();
        remplacer_ouvreur(ancien);
        QCOMPARE(ouverts, QStringList{QStringLiteral("Zerodovez - Rules.pdf")});
    }

    void laBoiteAProposEstEnAnglais()
    {
        TForm_a_propos boite(nullptr);
        montrer(boite);
        QCOMPARE(boite.windowTitle(), QStringLiteral("About"));
        QCOMPARE(boite.BtFermer->text(), QStringLiteral("Close"));
        QVERIFY(boite.Label3->text().startsWith(QStringLiteral("Programming: ")));
    }
};

QTEST_MAIN(TestAnglais)
#include "test_anglais.moc"
