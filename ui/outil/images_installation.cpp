// Makes the pictures an installed game needs: the icon at every usual size, and a screenshot
// of the real window with a game under way. images_installation DOSSIER [TAILLE...]
// (the icon's sizes: 16 to 256 when none are given)
#include "acces_fenetre.h"
#include "dessins.h"
#include "images.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage : images_installation DOSSIER [TAILLE...]\n");
        return 2;
    }
    QApplication application(argc, argv);
    const QDir dossier(QString::fromLocal8Bit(argv[1]));
    std::vector<int> tailles{16, 22, 24, 32, 48, 64, 128, 256};
    if (argc > 2)
        tailles.assign(argc - 2, 0);
    for (int k = 2; k < argc; ++k)
        tailles[k - 2] = std::atoi(argv[k]);
    for (const int taille : tailles) {
        if (taille < 1 || taille > 1024)
            return 2;
        const QString chemin = dossier.filePath(QStringLiteral("icone-%1.png").arg(taille));
        if (!dessins::dessiner(images::icone(taille), 1).save(chemin))
            return 1;
    }
    // A few turns of a game, so that the screenshot shows stones, arrows and chains.
    TForm1 fenetre;
    AccesFenetre::accelerer(fenetre, PROFONDEUR_MACHINE, 0);
    fenetre.show();
    QCoreApplication::processEvents();
    for (const int piece : {6, 1}) {
        fenetre.FormMouseDown(20 + 40 * piece + 19, 79);
        fenetre.BtDonnerClick();
        const int colonne = AccesFenetre::record(fenetre).plateau[4 * 4] == '.' ? 4 : 5;
        fenetre.FormMouseDown(20 + 40 * colonne + 19, 330);
    }
    fenetre.FormMouseDown(20 + 40 * 3 + 19, 79);
    fenetre.BtDonnerClick();
    return fenetre.grab().save(dossier.filePath(QStringLiteral("capture.png"))) ? 0 : 1;
}
