// Makes the rules document: the Markdown source, its piece and board pictures drawn with the
// game's own stones, laid out as an A4 PDF. generer_regle SOURCE.md DESTINATION.pdf
#include "dessins.h"
#include "geometrie_fenetre.h"
#include "images.h"
#include "pieces.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>

namespace {

using geometrie::PIERRE;
constexpr qreal FINESSE = 3;  // pictures drawn at three times their size, for print

// The stones of a column, top row first, as the board shows them.
void dessiner_colonne(QPainter& g, int x, const char* cases)
{
    const QPixmap noire = dessins::dessiner(images::CLAIRES.noire, FINESSE);
    const QPixmap blanche = dessins::dessiner(images::CLAIRES.blanche, FINESSE);
    for (int rang = 0; rang < HAUTEUR; ++rang) {
        const char c = cases[HAUTEUR - 1 - rang];
        const QRect boite(x, rang * PIERRE, PIERRE, PIERRE);
        if (c == 'N' || c == 'B')
            g.drawPixmap(boite, c == 'N' ? noire : blanche);
        else
            g.drawEllipse(boite.adjusted(2, 2, -2, -2));
    }
}

QImage image_de(int colonnes, const char* cases)
{
    QImage image(QSize(colonnes * (PIERRE + 2), HAUTEUR * PIERRE) * FINESSE, QImage::Format_ARGB32);
    image.setDevicePixelRatio(FINESSE);
    image.fill(Qt::transparent);
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(dessins::couleur(teintes::CLAIR.contour_vide), 2));
    for (int c = 0; c < colonnes; ++c)
        dessiner_colonne(g, c * (PIERRE + 2), cases + HAUTEUR * c);
    return image;
}

// Pictures named in the source: "piece:N" (a piece as the game's pool shows it, its first
// cell at the top) and "plateau:CASES" (40 cells, column by column, bottom cell first).
class Regle : public QTextDocument {
protected:
    QVariant loadResource(int type, const QUrl& nom) override
    {
        if (type != QTextDocument::ImageResource)
            return QTextDocument::loadResource(type, nom);
        const QString texte = nom.toString();
        if (texte.startsWith(QLatin1String("piece:"))) {
            const int piece = texte.mid(6).toInt();
            if (piece >= 0 && piece < NB_PIECES) {
                // First cell at the top: the column the piece fills when laid upside down.
                const char* m = motifs[piece];
                const char comme_la_reserve[HAUTEUR] = {m[3], m[2], m[1], m[0]};
                return image_de(1, comme_la_reserve);
            }
        }
        if (texte.startsWith(QLatin1String("plateau:")) && texte.size() == 8 + NB_CASES)
            return image_de(NB_COLONNES, texte.mid(8).toLatin1().constData());
        std::fprintf(stderr, "image inconnue : %s\n", qPrintable(texte));
        return {};
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage : generer_regle SOURCE.md DESTINATION.pdf\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "impossible de lire %s\n", argv[1]);
        return 1;
    }
    Regle regle;
    QFont police(QStringLiteral("Liberation Sans"));
    police.setPointSize(11);
    regle.setDefaultFont(police);
    const QString texte = QString::fromUtf8(source.readAll());
    regle.setMarkdown(texte);

    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    // The document's title is its first heading, in its own language.
    pdf.setTitle(QRegularExpression(QStringLiteral("^# (.*)$"), QRegularExpression::MultilineOption).match(texte).captured(1));
    pdf.setCreator(QStringLiteral("Zerodovez"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // The document lays itself out 2 cm inside the page: that is the only margin.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    regle.print(&pdf);
    return 0;
}
