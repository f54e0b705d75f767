/*
 * Supplies the colour and fill that go with a visual type and applies them to annotations. The
 * settings constructor derives both from the type, and the factory copies them to the annotation
 * only for the targeted-operation kinds.
 */
#include "domain/core/models/VisualGeometry.h"

#include "UiToolkit/theme/Style.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/GeometryItem.h"

using geometry::VisualGeometryType;

namespace {

bool isTargetedOperationKind(VisualGeometryType type) {
  return type == VisualGeometryType::BOUNDARY_TOPS || type == VisualGeometryType::OBSTACLE;
}

}  // namespace

UIGeometrySettings::UIGeometrySettings(VisualGeometryType type) : type(type) { generateByType(); }

void UIGeometrySettings::generateByType() {
  if (!isTargetedOperationKind(type)) return;
  color = style::TargetedOperation::tOpsBoundaryColor();
  // Assigned both ways, so a record switched from OBSTACLE to BOUNDARY_TOPS loses its fill.
  filled = type == VisualGeometryType::OBSTACLE;
}

VisualGeometry::VisualGeometry(const UIGeometrySettings& settings, QObject* parent)
    : QObject(parent), m_type(settings.type), m_color(settings.color), m_filled(settings.filled) {}

void VisualGeometryFactory::setGeometrySettingsByType(AnnotationItem* annotation,
                                                      VisualGeometryType type) {
  if (!annotation || type == VisualGeometryType::UNSET) return;
  const UIGeometrySettings settings(type);
  // For other kinds the settings hold an invalid colour, which must not overwrite the annotation's
  // own.
  if (isTargetedOperationKind(type)) {
    annotation->setColor(settings.color);
    annotation->setFilled(settings.filled);
  }
  if (GeometryItem* shape = annotation->geometry()) shape->setVisualType(type);
}
