#pragma once

// How the map polygon item draws a geometry of each visual type: the kind of
// its fill and of its holes, and the compiled-in textures they repeat. QML
// reads it as the singleton "VisualGeometryTypeHelper" and sets an item's
// fillType, holeType, fillTexturePath and holeTexturePath from it.

#include <QObject>
#include <QString>

#include "UiToolkit/mapwidgets/ComplexMapPolygonItem.h"
#include "application/desktop_common/VisualGeometryType.h"

class QJSEngine;
class QQmlEngine;

class VisualGeometryTypeHelper : public QObject {
  Q_OBJECT

 public:
  using FillType = mapwidgets::ComplexMapPolygonItem::VisualGeometryFillType;

  explicit VisualGeometryTypeHelper(QObject* parent = nullptr);

  // The singleton's factory: a new helper without parent, which the engine
  // owns.
  static QObject* createQMLInstance(QQmlEngine* engine, QJSEngine* scriptEngine);

  // Spelled out: QML finds the return type by the name it is registered under.
  Q_INVOKABLE mapwidgets::ComplexMapPolygonItem::VisualGeometryFillType visualAttributeFillType(
      geometry::VisualGeometryType visualType) const;
  Q_INVOKABLE mapwidgets::ComplexMapPolygonItem::VisualGeometryFillType visualAttributeHoleType(
      geometry::VisualGeometryType visualType) const;
  // Resource paths; empty where the type has no texture.
  Q_INVOKABLE QString visualAttributeFillTexture(geometry::VisualGeometryType visualType) const;
  Q_INVOKABLE QString visualAttributeHoleTexture(geometry::VisualGeometryType visualType) const;
};
