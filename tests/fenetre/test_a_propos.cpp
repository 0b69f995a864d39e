// The about box, the rules document and contact links, and the embossed label.
#include "Lbrelief.h"
#include "Unit1.h"
#include "Unit2.h"
#include "controles.h"
#include "francais.h"
#include "messages_qt.h"
#include "textes_entiers.h"
#include "ouvreur.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QFile>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <QTranslator>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace {

// Credits as a distributor sets them: a contact, a web address, and long names.
const Credits LONGS{QStringLiteral("Jean-Christophe Delacroix-Montmorency"),
                    QStringLiteral("www.jeux-de-reflexion-et-de-strategie.fr"),
                    QStringLiteral("Marie-Hélène Dupuis-Lefebvre de Kergoat"),
                    QStringLiteral("l'Association des amis des jeux de réflexion"),
                    QStringLiteral("Association des amis des jeux de réflexion de Bretagne"),
                    QStringLiteral("contact@jeux-de-reflexion.fr")};

// Counts the paint events a widget receives.
class CompteurDePeintures : public QObject {
public:
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        n += e->type() == QEvent::Paint;
        return false;
    }
};

}  // namespace

class TestAPropos : public QObject {
    Q_OBJECT

    QStringList ouverts;
    Ouvreur ancien;

private slots:
    void initTestCase()
    {
        installer_filtre_messages();
        ancien = remplacer_ouvreur([this](const QString& t) { ouverts << t; });
    }
    void cleanupTestCase() { remplacer_ouvreur(ancien); }
    void init() { ouverts.clear(); }

    void texteDeQtEnFrancais()
    {
        QTranslator traduction;
        QVERIFY(parler_francais(traduction));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
        QCoreApplication::removeTranslator(&traduction);
    }

    void boiteEtSesTextes()
    {
        TForm_a_propos boite;
        QCOMPARE(boite.windowTitle(), QStringLiteral("à propos de"));
        QCOMPARE(boite.size(), QSize(378, 166));
        QVERIFY(!(boite.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(boite.windowFlags() & Qt::WindowSystemMenuHint));
        QCOMPARE(boite.Label1->text(), QStringLiteral("Version 1.0"));
        QCOMPARE(boite.BtFermer->text(), QStringLiteral("Fermer"));
        // Each at its designed height, at least its designed width, on the box's centre axis.
        const struct {
            QWidget* w;
            QRect r;
        } places[] = {{boite.Image1, {107, 8, 162, 30}}, {boite.Label1, {159, 41, 53, 13}},
                      {boite.Label3, {87, 106, 230, 13}}, {boite.Label5, {71, 59, 256, 13}},
                      {boite.Label2, {106, 75, 166, 13}}, {boite.BtFermer, {149, 133, 75, 25}}};
        for (const auto& p : places) {
            QCOMPARE(p.w->y(), p.r.y());
            QCOMPARE(p.w->height(), p.r.height());
            QVERIFY(p.w->width() >= p.r.width());
            QVERIFY(std::abs(2 * p.w->x() + p.w->width() - 378) <= 1);
        }
        // Without a contact, no link; without a web address, none shown.
        QCOMPARE(boite.Label3->text(), QStringLiteral("Programmation : les contributeurs de Zerodovez"));
        QVERIFY(!boite.Label5->font().underline());
        QCOMPARE(boite.Label5->cursor().shape(), Qt::ArrowCursor);
        for (QLabel* l : std::initializer_list<QLabel*>{boite.Label3, boite.Label5, boite.Label2})
            QVERIFY(!l->text().isEmpty());

        TForm_a_propos avec_contact(nullptr, LONGS);
        QVERIFY(avec_contact.Label5->font().underline());
        QCOMPARE(avec_contact.Label5->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(avec_contact.Label5->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(avec_contact.Label3->text(),
                 QStringLiteral("Programmation : Jean-Christophe Delacroix-Montmorency - www.jeux-de-reflexion-et-de-strategie.fr"));
        QVERIFY(avec_contact.width() > 378);  // the longest line widens the box
    }

    // No text is cut, in the about box or in the main window, with the build's credits or long
    // ones (this suite also runs at screen scales 1.5 and 2).
    void textesEntiers_data()
    {
        QTest::addColumn<bool>("longs");
        QTest::newRow("crédits de la construction") << false;
        QTest::newRow("crédits longs") << true;
    }
    void textesEntiers()
    {
        QFETCH(bool, longs);
        const Credits credits = longs ? LONGS : credits_construction();
        TForm_a_propos boite(nullptr, credits);
        boite.show();
        for (QLabel* l : {boite.Label1, boite.Label3, static_cast<QLabel*>(boite.Label5), boite.Label2})
            verifier_texte_entier(l);
        TForm1 fenetre(nullptr, credits);
        fenetre.show();
        QCoreApplication::processEvents();
        for (QLabel* l : {fenetre.Label1, fenetre.Label2, static_cast<QLabel*>(fenetre.Label5),
                          fenetre.lbl_scoreB, fenetre.lbl_scoreN})
            verifier_texte_entier(l);
        // The link one space after the credit's text, its click area its text.
        if (fenetre.Label5->y() == fenetre.Label2->y()) {
            const QFontMetrics m = fenetre.Label2->fontMetrics();
            QCOMPARE(fenetre.Label5->x(), 8 + m.horizontalAdvance(fenetre.Label2->text()) + m.horizontalAdvance(QLatin1Char(' ')));
        }
        QCOMPARE(fenetre.Label5->width(), largeur_texte(fenetre.Label5));
        // The longest sentence of the game.
        fenetre.changer_etat(ETAT_PLACER);
        verifier_texte_entier(fenetre.Label1);
    }

    // The drop-down menus in the font of the bar.
    void menusDansLaPoliceDeLaBarre()
    {
        TForm1 fenetre;
        for (QMenu* m : {fenetre.Fichier1, fenetre.NouvellePartie1})
            QCOMPARE(m->font(), fenetre.MainMenu1->font());
    }

    // "à propos" shows the box modally; "Fermer" hides it; it comes back unchanged.
    void montreeEtFermee()
    {
        TForm1 fenetre;
        TForm_a_propos boite(&fenetre);
        Form_a_propos = &boite;
        fenetre.show();
        QCoreApplication::processEvents();
        const QString credit = boite.Label5->text();
        for (int fois = 0; fois < 2; ++fois) {
            bool vue_modale = false;
            QTimer::singleShot(0, &boite, [&] {
                vue_modale = boite.isVisible() && boite.isModal();
                QTest::mouseClick(boite.BtFermer, Qt::LeftButton);
            });
            fenetre.propos1->trigger();
            QVERIFY(vue_modale);
            QVERIFY(!boite.isVisible());
            QCOMPARE(boite.Label5->text(), credit);
        }
        Form_a_propos = nullptr;
    }

    void regleDuJeu()
    {
        TForm1 fenetre;
        fenetre.RG->trigger();
        QCOMPARE(ouverts, QStringList{QStringLiteral("Zerodovez - Règle du jeu.pdf")});
    }

    // The current directory first, as the game always looked, then the installed copy.
    void regleInstallee()
    {
        const QString nom = QStringLiteral("Zerodovez - Règle du jeu.pdf");
        QTemporaryDir courant, prefixe;
        QVERIFY(QDir(prefixe.path()).mkpath(QStringLiteral("bin")));
        QVERIFY(QDir(prefixe.path()).mkpath(QStringLiteral("share/zerodovez")));
        const QString programme = prefixe.filePath(QStringLiteral("bin"));
        const QString installee = prefixe.filePath(QStringLiteral("share/zerodovez/") + nom);
        const QString ici = QDir::currentPath();
        QVERIFY(QDir::setCurrent(courant.path()));
        QCOMPARE(trouver_document(nom, programme), nom);  // neither: the name, as before
        QFile(installee).open(QIODevice::WriteOnly);
        QCOMPARE(trouver_document(nom, programme), installee);
        QFile(courant.filePath(nom)).open(QIODevice::WriteOnly);
        QCOMPARE(trouver_document(nom, programme), nom);
        QVERIFY(QDir::setCurrent(ici));
    }

    // Each link turns red, then back to blue, before the mail link is handed over as is; a
    // second click asks again.
    void liensDeContact()
    {
        TForm1 fenetre(nullptr, LONGS);
        TForm_a_propos boite(&fenetre, LONGS);
        const QString lien = QStringLiteral(
            "mailto:contact@jeux-de-reflexion.fr?subject=ZERODOVEZ&body=Bonjour, qu'il est sympa ce jeu ;-))");
        for (TLabelCliquable* label : {fenetre.Label5, boite.Label5}) {
            ouverts.clear();
            QList<QColor> couleurs;
            QTimer sonde;  // runs each time the flash lets messages through
            connect(&sonde, &QTimer::timeout, this,
                    [&] { couleurs << label->palette().color(QPalette::WindowText); });
            sonde.start(0);
            QTest::mouseClick(label, Qt::LeftButton);
            sonde.stop();
            QCOMPARE(couleurs, (QList<QColor>{Qt::red, QColor(0, 0, 255), QColor(0, 0, 255)}));
            QCOMPARE(ouverts, QStringList{lien});
            QTest::mouseClick(label, Qt::LeftButton);
            QCOMPARE(ouverts, (QStringList{lien, lien}));
        }
        // Without a contact, the same labels are no links.
        TForm1 sans_contact;
        TForm_a_propos boite_sans_contact(&sans_contact);
        ouverts.clear();
        for (TLabelCliquable* label : {sans_contact.Label5, boite_sans_contact.Label5})
            QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(ouverts, QStringList{});
    }

    void labelReliefParDefaut()
    {
        TLabelRelief l;
        QCOMPARE(l.get_texte(), QStringLiteral("LabelRelief"));
        QCOMPARE(l.size(), QSize(100, 14));
        QCOMPARE(l.get_enfonce(), TLabelRelief::relief);
        QCOMPARE(l.get_lrcolor_haut(), QColor(Qt::white));
        QCOMPARE(l.get_lrcolor_bas(), QColor(128, 128, 128));
        QCOMPARE(l.get_couleur_face(), QColor(192, 192, 192));
        QCOMPARE(l.get_fonte().family(), QStringLiteral("Arial"));
        QCOMPARE(l.get_fonte().pointSize(), 12);
        QVERIFY(l.get_fonte().bold() && l.get_fonte().italic());
        // Published properties, with the relief styles known by name.
        QCOMPARE(l.property("lrtexte").toString(), QStringLiteral("LabelRelief"));
        const QMetaEnum styles = QMetaEnum::fromType<TLabelRelief::EnumRelief>();
        QCOMPARE(QString(styles.valueToKey(TLabelRelief::creux)), QStringLiteral("creux"));
        QVERIFY(l.setProperty("lrrelief", QVariant::fromValue(TLabelRelief::creux)));
        QCOMPARE(l.get_enfonce(), TLabelRelief::creux);
    }

    // The five passes of a one-pixel text, in both styles: which colour ends where.
    void labelReliefPixels_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("relief") << int(TLabelRelief::relief);
        QTest::newRow("creux") << int(TLabelRelief::creux);
    }
    void labelReliefPixels()
    {
        QFETCH(int, style);
        QWidget fond;
        fond.resize(40, 40);
        fond.setAutoFillBackground(true);
        QPalette palette = fond.palette();
        palette.setColor(QPalette::Window, Qt::black);
        fond.setPalette(palette);
        TLabelRelief l(&fond);
        l.setGeometry(10, 10, 20, 20);
        l.set_enfonce(static_cast<TLabelRelief::EnumRelief>(style));
        l.set_lrcolor_haut(QColor(255, 0, 0));
        l.set_lrcolor_bas(QColor(0, 0, 255));
        l.set_couleur_face(QColor(0, 255, 0));
        QFont point(QStringLiteral("Liberation Sans"));
        point.setPixelSize(12);
        point.setStyleStrategy(QFont::NoAntialias);  // solid pixels: each pass shows plainly
        l.set_fonte(point);
        l.set_texte(QStringLiteral("."));  // a small dot: its pixels show each pass's offset
        fond.show();
        const QImage image = l.grab().toImage();
        // The face dot's box, then the pixels just outside its corners and its right edge.
        QRect face;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == QColor(0, 255, 0))
                    face |= QRect(x, y, 1, 1);
        QVERIFY(!face.isEmpty());
        const bool relief = style == TLabelRelief::relief;
        const QColor rouge(255, 0, 0), bleu(0, 0, 255);
        QCOMPARE(image.pixelColor(face.topLeft() - QPoint(1, 1)), relief ? rouge : bleu);
        QCOMPARE(image.pixelColor(face.bottomRight() + QPoint(1, 1)), relief ? bleu : rouge);
        // The pass at (2, 1): the second colour when raised, the first when sunken; the shadow
        // colour either way.
        QCOMPARE(image.pixelColor(face.right() + 1, face.top()), bleu);
    }

    void labelReliefTexteVide()
    {
        QWidget fond;
        fond.resize(120, 30);
        TLabelRelief l(&fond);
        l.set_texte(QString());
        fond.show();
        const QImage avec = l.grab().toImage();
        for (int y = 0; y < avec.height(); ++y)
            for (int x = 0; x < avec.width(); ++x)
                QCOMPARE(avec.pixelColor(x, y), fond.palette().color(QPalette::Window));
    }

    void labelReliefQuiRepeint()
    {
        TLabelRelief l;
        l.show();
        QCoreApplication::processEvents();
        CompteurDePeintures compteur;
        l.installEventFilter(&compteur);
        const struct {
            std::function<void()> reglage;
            int peintures;
        } cas[] = {
            {[&] { l.set_texte(QStringLiteral("Zerodovez")); }, 1},
            {[&] { l.set_enfonce(TLabelRelief::relief); }, 0},  // unchanged: nothing
            {[&] { l.set_enfonce(TLabelRelief::creux); }, 1},
            {[&] { l.set_lrcolor_haut(l.get_lrcolor_haut()); }, 1},  // the same colour repaints
            {[&] { l.set_lrcolor_bas(QColor(1, 2, 3)); }, 1},
            {[&] { l.set_fonte(QFont(QStringLiteral("Liberation Serif"))); }, 1},
            {[&] { l.get_fonte().setPointSize(30); }, 0},  // changed in place: no repaint
        };
        for (const auto& c : cas) {
            compteur.n = 0;
            c.reglage();
            QCOMPARE(compteur.n, c.peintures);
        }
    }

    void paletteDeDesigner()
    {
        QPluginLoader chargeur(QStringLiteral(ZERODOVEZ_PLUGIN_DESIGNER));
        QVERIFY2(chargeur.load(), qPrintable(chargeur.errorString()));
        auto* entree = qobject_cast<QDesignerCustomWidgetInterface*>(chargeur.instance());
        QVERIFY(entree);
        QCOMPARE(entree->group(), QStringLiteral("Zerodovez"));
        QCOMPARE(entree->name(), QStringLiteral("TLabelRelief"));
        std::unique_ptr<QWidget> w(entree->createWidget(nullptr));
        QCOMPARE(QString(w->metaObject()->className()), QStringLiteral("TLabelRelief"));
        QCOMPARE(w->property("lrtexte").toString(), QStringLiteral("LabelRelief"));
    }
};

QTEST_MAIN(TestAPropos)
#include "test_a_propos.moc"
