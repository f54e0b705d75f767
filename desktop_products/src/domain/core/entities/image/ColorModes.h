#pragma once

// Display names and colour-bar stops of the colour modes, for the layer list
// and the legends; ColorModeRenderer offers them to QML.

#include <QObject>
#include <QString>
#include <QVariantList>

#include "application/desktop_common/ApplicationEnums.h"

class QJSEngine;
class QQmlEngine;

namespace helpers::colormode {

// The translated name; empty for RAINBOW, INVALID and values outside the enumeration.
QString displayNameFromMode(application::ColorMode mode);
// QColor stops from low to high values, spread evenly by QML; empty for INVALID
// and values outside the enumeration.
QVariantList gradientColorsFromMode(application::ColorMode mode);

class ColorModeRenderer : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  Q_INVOKABLE QString displayNameFromMode(application::ColorMode mode) const;
  Q_INVOKABLE QVariantList gradientColorsFromMode(application::ColorMode mode) const;
  // A new instance without parent, as a QML singleton factory returns it.
  static QObject* createQMLInstance(QQmlEngine* engine, QJSEngine* scriptEngine);
};

}  // namespace helpers::colormode
