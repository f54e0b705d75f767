#pragma once

// The annotation colours, the boundary colours and the registration of the
// style's QML types ("com.velmora.Style" 1.0: DarkPalette, StyleBoundary,
// StyleAnnotation, StyleFonts).

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include "UiToolkit/theme/ColorItem.h"

namespace style {

// Registers the style's QML types; call before any other registration.
void registerQmlTypes();

namespace annotation {

// The named annotation colours, offered by the QML theme as its choices.
class Annotation : public QObject {
  Q_OBJECT
  Q_PROPERTY(QList<QColor> colorList READ colorList CONSTANT)
  Q_PROPERTY(QList<ColorItem*> colorObjectsList READ colorObjectsList CONSTANT)

 public:
  explicit Annotation(QObject* parent = nullptr);

  // Yellow, blue, purple, red and orange, in that order; made before main
  // runs and kept until the process ends (QML may still hold them while the
  // statics are destroyed, so the list and its items are never freed).
  static const QList<ColorItem*>& annotationColors;

  QList<QColor> colorList() const;
  QList<ColorItem*> colorObjectsList() const { return annotationColors; }
};

// The colour a new annotation gets until the user picks another: BLUE's.
QColor defaultColor();
// The first named colour equal to `color`; null when none is.
ColorItem* getColorItem(const QColor& color);
// The name of a colour in the current language (context
// "style::annotation::Annotation"); empty for a value that names none.
QString colorToStr(ColorItem::ColorName name);

}  // namespace annotation

// The colour of boundaries and their holes.
class Boundary : public QObject {
  Q_OBJECT
  Q_PROPERTY(QColor color READ defaultColor CONSTANT)

 public:
  explicit Boundary(QObject* parent = nullptr);
  static QColor defaultColor();
};

// The boundaries of targeted-operation geometries.
class TargetedOperation : public QObject {
  Q_OBJECT

 public:
  static QColor tOpsBoundaryColor();
};

}  // namespace style
