// Qt Designer's palette entry for TLabelRelief, on a page of our own.
#pragma once

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// group() hands this to Designer as the palette page's title, through fromLatin1, so it must stay
// within Latin-1.
inline constexpr const char* PAGE_DE_PALETTE = "Zerodovez";

// QObject stays first among the bases, as moc requires; Q_INTERFACES lets qobject_cast reach the
// Designer interface from the loaded plugin object.
class PaletteZerodovez : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    using QObject::QObject;

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget* createWidget(QWidget* parent) override;
    QString domXml() const override;
};
