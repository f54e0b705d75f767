/*
 * Returns the fixed colours of the dark style, each built afresh from a hex literal by a static
 * getter that needs no instance. The same getters back the constant QML properties and serve C++
 * callers such as style::annotation::defaultColor(). No state is kept, so the call order does not
 * matter.
 */
#include "UiToolkit/theme/DarkPalette.h"

DarkPalette::DarkPalette(QObject* parent) : QObject(parent) {}

QColor DarkPalette::getNeutralDarkest() { return QColor(QStringLiteral("#121212")); }
QColor DarkPalette::getNeutralDarker() { return QColor(QStringLiteral("#212121")); }
QColor DarkPalette::getNeutralDark() { return QColor(QStringLiteral("#303030")); }
QColor DarkPalette::getNeutralAlmostDark() { return QColor(QStringLiteral("#424242")); }
QColor DarkPalette::getNeutralBarelyDark() { return QColor(QStringLiteral("#888888")); }
QColor DarkPalette::getHoverDark() { return QColor(QStringLiteral("#636363")); }
// Backs the QML property hoverLight, whose name differs from the getter's; the READ clause in the
// header ties the two.
QColor DarkPalette::getNoverLight() { return QColor(QStringLiteral("#C9C9C9")); }
QColor DarkPalette::getNeutralAlmostLight() { return QColor(QStringLiteral("#DADADA")); }
QColor DarkPalette::getNeutralLight() { return QColor(QStringLiteral("#F2F2F2")); }
QColor DarkPalette::getNeutralLightest() { return QColor(QStringLiteral("#FFFFFF")); }
QColor DarkPalette::getSelectionLight() { return QColor(QStringLiteral("#B6D2EF")); }
QColor DarkPalette::getPrimaryBlue() { return QColor(QStringLiteral("#0091EA")); }
QColor DarkPalette::getHoverPrimaryBlue() { return QColor(QStringLiteral("#00AAFF")); }
QColor DarkPalette::getDataHoverFucsiaColor() { return QColor(QStringLiteral("#FB40F4")); }
QColor DarkPalette::getSelectionDark() { return QColor(QStringLiteral("#38536D")); }
// Eight digits are read as #AARRGGBB, so alpha comes first: 0x99 is 153 of 255, black at 60
// percent.
QColor DarkPalette::getModalDim() { return QColor(QStringLiteral("#99000000")); }
// Must stay equal to BLUE in Annotation::annotationColors, or getColorItem(defaultColor()) finds
// no named colour.
QColor DarkPalette::getDataBlueColor() { return QColor(QStringLiteral("#40C4FF")); }
QColor DarkPalette::getHeaderColor() { return QColor(QStringLiteral("#084564")); }
QColor DarkPalette::getHeaderBackgroundColor() { return QColor(QStringLiteral("#EEF4F7")); }
