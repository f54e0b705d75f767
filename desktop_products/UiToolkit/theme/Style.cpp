/*
 * Registers the style's QML types and defines the colours for annotations and boundaries. The
 * named annotation colours live in one shared list, which the QML properties, getColorItem() and
 * the tests all read. Names are translated when asked for, while the colours stay fixed, and the
 * defaults come from DarkPalette.
 */
#include "UiToolkit/theme/Style.h"

#include <QCoreApplication>
#include <QtQml>

#include "UiToolkit/theme/DarkPalette.h"
#include "UiToolkit/theme/Fonts.h"

namespace style {

void registerQmlTypes() {
  const char* uri = "com.velmora.Style";
  qmlRegisterType<DarkPalette>(uri, 1, 0, "DarkPalette");
  qmlRegisterType<Boundary>(uri, 1, 0, "StyleBoundary");
  qmlRegisterType<annotation::Annotation>(uri, 1, 0, "StyleAnnotation");
  qmlRegisterType<Fonts>(uri, 1, 0, "StyleFonts");
  // QML cannot create a ColorItem or name its type, but it must know the type to read the items of
  // colorObjectsList.
  qmlRegisterAnonymousType<ColorItem>(uri, 1);
}

namespace annotation {

// The position of each item equals its enum value, so index 1 is BLUE; QML and the tests index the
// list this way. The items are shared by every Annotation and have no parent, so callers must not
// delete them.
const QList<ColorItem*>& Annotation::annotationColors =
    *new QList<ColorItem*>{new ColorItem(ColorItem::YELLOW, QColor(QStringLiteral("#ffe600"))),
                           new ColorItem(ColorItem::BLUE, QColor(QStringLiteral("#40c4ff"))),
                           new ColorItem(ColorItem::PURPLE, QColor(QStringLiteral("#7c4dff"))),
                           new ColorItem(ColorItem::RED, QColor(QStringLiteral("#ff5252"))),
                           new ColorItem(ColorItem::ORANGE, QColor(QStringLiteral("#ffab40")))};

Annotation::Annotation(QObject* parent) : QObject(parent) {}

QList<QColor> Annotation::colorList() const {
  QList<QColor> colors;
  for (const ColorItem* item : annotationColors) colors.append(item->color());
  return colors;
}

QColor defaultColor() { return DarkPalette::getDataBlueColor(); }

// QColor equality also compares alpha: #40c4ff finds BLUE, but the same blue at half opacity finds
// nothing. The item returned still belongs to the list.
ColorItem* getColorItem(const QColor& color) {
  for (ColorItem* item : Annotation::annotationColors) {
    if (item->color() == color) return item;
  }
  return nullptr;
}

QString colorToStr(ColorItem::ColorName name) {
  // Indexed by the enum value, so the order must follow ColorName. The macro only marks the texts
  // for extraction; its context must be the one given to translate() below, or the translations
  // are not found.
  static const char* const kNames[] = {
      QT_TRANSLATE_NOOP("style::annotation::Annotation", "Yellow"),
      QT_TRANSLATE_NOOP("style::annotation::Annotation", "Blue"),
      QT_TRANSLATE_NOOP("style::annotation::Annotation", "Purple"),
      QT_TRANSLATE_NOOP("style::annotation::Annotation", "Red"),
      QT_TRANSLATE_NOOP("style::annotation::Annotation", "Orange")};
  const int index = static_cast<int>(name);
  // A value cast from an integer may name no colour: 5 equals the table's size and gives an empty
  // string instead of reading past its end.
  if (index < 0 || index >= static_cast<int>(std::size(kNames))) return {};
  // Translated at each call, so an item made before any translator was installed still shows the
  // current language.
  return QCoreApplication::translate("style::annotation::Annotation", kNames[index]);
}

}  // namespace annotation

Boundary::Boundary(QObject* parent) : QObject(parent) {}

QColor Boundary::defaultColor() { return DarkPalette::getDataHoverFucsiaColor(); }

QColor TargetedOperation::tOpsBoundaryColor() { return QColor(QStringLiteral("#48EDDD")); }

}  // namespace style
