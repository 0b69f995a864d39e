// The pictures' shapes as Qt paints them: at the ratio asked, transparent around their ink, the
// title centred, the losing ring dashed and the other whole, the icon's two stones in their
// corners, whatever its size.
#include "dessins.h"

#include <QtMath>
#include <QtTest>

namespace {

using images::Image;

// The picture's pixel at logical point (x, y).
QColor lu(const QImage& image, qreal x, qreal y)
{
    const qreal dpr = image.devicePixelRatio();
    return image.pixelColor(qFloor(x * dpr), qFloor(y * dpr));
}

// Of `n` points along the middle of a ring, those its stroke leaves transparent.
int trous(const QImage& image, int n)
{
    int vides = 0;
    for (int k = 0; k < n; ++k) {
        const qreal angle = 2 * M_PI * k / n;
        vides += lu(image, 20 + 19 * qCos(angle), 20 + 19 * qSin(angle)).alpha() == 0;
    }
    return vides;
}

}  // namespace

class TestDessins : public QObject {
    Q_OBJECT

private slots:
    void tailleEtBordsTransparents()
    {
        const struct {
            const char* nom;
            const Image& image;
        } cas[] = {{"noire", images::CLAIRES.noire}, {"blanche", images::SOMBRES.blanche},
                   {"fleche_haut", images::CLAIRES.fleche_haut}, {"fleche_bas", images::SOMBRES.fleche_bas},
                   {"rond_perdant", images::SOMBRES.rond_perdant}, {"puce", images::CLAIRES.puce},
                   {"joueur", images::SOMBRES.joueur}, {"ordinateur", images::CLAIRES.ordinateur},
                   {"titre", images::SOMBRES.titre}};
        for (const qreal dpr : {1.0, 1.5, 2.0})
            for (const auto& c : cas) {
                const QImage image = dessins::dessiner(c.image, dpr).toImage();
                QCOMPARE(image.size(), QSize(qRound(c.image.l * dpr), qRound(c.image.h * dpr)));
                QCOMPARE(image.devicePixelRatio(), dpr);
                QVERIFY2(lu(image, 0, 0).alpha() == 0, c.nom);
                QVERIFY2(lu(image, c.image.l - 0.5, 0).alpha() == 0, c.nom);
            }
    }

    // Centred by its ink: as much room on its left as on its right but for its shadow's offset,
    // within a pixel (by its advance, or from its origin, the title stands a pixel or more aside).
    void titreCentre()
    {
        for (const qreal dpr : {1.0, 2.0}) {
            const QImage image = dessins::dessiner(images::CLAIRES.titre, dpr).toImage();
            int gauche = image.width(), droite = -1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixelColor(x, y).alpha() > 0) {
                        gauche = std::min(gauche, x);
                        droite = std::max(droite, x);
                    }
            const qreal marge_droite = (image.width() - 1 - droite) / dpr;
            const qreal decalage = images::CLAIRES.titre.formes[0].texte.decalage.x;
            QVERIFY2(qAbs(gauche / dpr - (marge_droite + decalage)) <= 1,
                     qPrintable(QStringLiteral("%1 / %2").arg(gauche / dpr).arg(marge_droite)));
        }
    }

    // The losing ring's dashes leave gaps all around it; the largest chains' ring leaves none.
    void rondsPleinEtEnTirets()
    {
        for (const qreal dpr : {1.0, 2.0}) {
            QCOMPARE(trous(dessins::dessiner(images::CLAIRES.rond, dpr).toImage(), 72), 0);
            const int vides = trous(dessins::dessiner(images::CLAIRES.rond_perdant, dpr).toImage(), 72);
            QVERIFY2(vides > 15 && vides < 50, qPrintable(QString::number(vides)));
        }
    }

    void iconeAuxCoins()
    {
        for (const int taille : {16, 64, 256}) {
            const QImage icone = dessins::dessiner(images::icone(taille), 1).toImage();
            QCOMPARE(icone.size(), QSize(taille, taille));
            QVERIFY(lu(icone, taille * 0.3, taille * 0.3).value() < 90);
            QVERIFY(lu(icone, taille * 0.75, taille * 0.75).value() > 200);
            QCOMPARE(lu(icone, taille - 1, 0).alpha(), 0);
            QCOMPARE(lu(icone, 0, taille - 1).alpha(), 0);
        }
    }
};

QTEST_MAIN(TestDessins)
#include "test_dessins.moc"
