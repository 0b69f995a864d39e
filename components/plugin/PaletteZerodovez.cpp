/*
 * Answers Qt Designer's queries about TLabelRelief with fixed values, and builds the live widget
 * that Designer places on a form.
 */
#include "PaletteZerodovez.h"

#include "Lbrelief.h"

#include <QIcon>

QString PaletteZerodovez::name() const { return QStringLiteral("TLabelRelief"); }
QString PaletteZerodovez::group() const { return QString::fromLatin1(PAGE_DE_PALETTE); }
QString PaletteZerodovez::toolTip() const { return QStringLiteral("Texte en relief"); }
QString PaletteZerodovez::whatsThis() const
{
    return QStringLiteral("Une ligne de texte en relief ou en creux.");
}
QString PaletteZerodovez::includeFile() const { return QStringLiteral("Lbrelief.h"); }
QIcon PaletteZerodovez::icon() const { return {}; }
bool PaletteZerodovez::isContainer() const { return false; }
QWidget* PaletteZerodovez::createWidget(QWidget* parent) { return new TLabelRelief(parent); }
QString PaletteZerodovez::domXml() const
{
    // The class attribute must equal what name() returns, since Designer uses it to find the
    // plugin that creates the widget.
    return QStringLiteral("<ui language=\"c++\"><widget class=\"TLabelRelief\" name=\"labelRelief\"/></ui>");
}
