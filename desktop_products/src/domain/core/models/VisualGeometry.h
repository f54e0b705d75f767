#pragma once

// What goes with a visual type on the map besides the type itself: the
// colour and fill of the targeted-operation kinds. Ordinary annotations and
// field boundaries keep their own colour and fill; targeted-operation
// boundaries and obstacles take the common targeted-operation colour, the
// obstacles filled. Main thread.

#include <QColor>
#include <QObject>

#include "application/desktop_common/VisualGeometryType.h"

class AnnotationItem;

// The presentation defaults of one visual type; an invalid colour where the
// type has none.
struct UIGeometrySettings {
  explicit UIGeometrySettings(geometry::VisualGeometryType type);
  // Sets colour and fill again from `type`, for the targeted-operation kinds
  // only; the other kinds keep what they hold.
  void generateByType();

  geometry::VisualGeometryType type;
  QColor color;
  bool filled = false;
};

// One settings record for QML, as constant properties.
class VisualGeometry : public QObject {
  Q_OBJECT
  Q_PROPERTY(QColor color READ color CONSTANT)
  Q_PROPERTY(bool isFilled READ isFilled CONSTANT)
  Q_PROPERTY(geometry::VisualGeometryType type READ type CONSTANT)

 public:
  VisualGeometry(const UIGeometrySettings& settings, QObject* parent);

  QColor color() const { return m_color; }
  bool isFilled() const { return m_filled; }
  geometry::VisualGeometryType type() const { return m_type; }

 private:
  geometry::VisualGeometryType m_type;
  QColor m_color;
  bool m_filled;
};

class VisualGeometryFactory {
 public:
  // Gives the annotation the visual type and, for the targeted-operation
  // kinds, their colour and fill; UNSET changes nothing. Setters announce
  // only real changes. An annotation without a geometry takes colour and
  // fill only.
  static void setGeometrySettingsByType(AnnotationItem* annotation,
                                        geometry::VisualGeometryType type);
};
