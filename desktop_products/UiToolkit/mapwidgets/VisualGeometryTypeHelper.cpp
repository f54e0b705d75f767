/*
 * Maps a geometry's visual type to the way its area and holes are drawn. The four getters each
 * look up the same record through attributesOf() and return one field of it, so fill kinds and
 * texture paths for a type cannot disagree. No state is kept between calls.
 */
#include "UiToolkit/mapwidgets/VisualGeometryTypeHelper.h"

using geometry::VisualGeometryType;

namespace {

struct VisualAttributes {
  VisualGeometryTypeHelper::FillType fill;
  VisualGeometryTypeHelper::FillType hole;
  const char* fillTexture;
  const char* holeTexture;
};

constexpr const char* kHoleTexture = ":/images/hole_texture.png";
constexpr const char* kCrossTexture = ":/images/targeted_operation/cross_texture.svg";

// A texture path accompanies exactly the TEXTURED kinds; a new row should keep that pairing.
VisualAttributes attributesOf(VisualGeometryType type) {
  using Fill = VisualGeometryTypeHelper::FillType;
  switch (type) {
    case VisualGeometryType::BOUNDARY:
      // Inverted compared with an annotation: the inside stays clear and the holes are coloured.
      return {Fill::INVISIBLE, Fill::COLORED, "", ""};
    case VisualGeometryType::BOUNDARY_TOPS:
      return {Fill::INVISIBLE, Fill::INVISIBLE, "", ""};
    case VisualGeometryType::OBSTACLE:
      return {Fill::TEXTURED, Fill::INVISIBLE, kCrossTexture, ""};
    // These share the result after the switch, which also catches values outside the enumeration.
    case VisualGeometryType::UNSET:
    case VisualGeometryType::ANNOTATION:
      break;
  }
  return {Fill::COLORED, Fill::TEXTURED, "", kHoleTexture};
}

}  // namespace

VisualGeometryTypeHelper::VisualGeometryTypeHelper(QObject* parent) : QObject(parent) {}

QObject* VisualGeometryTypeHelper::createQMLInstance(QQmlEngine*, QJSEngine*) {
  return new VisualGeometryTypeHelper();
}

VisualGeometryTypeHelper::FillType VisualGeometryTypeHelper::visualAttributeFillType(
    VisualGeometryType visualType) const {
  return attributesOf(visualType).fill;
}

VisualGeometryTypeHelper::FillType VisualGeometryTypeHelper::visualAttributeHoleType(
    VisualGeometryType visualType) const {
  return attributesOf(visualType).hole;
}

QString VisualGeometryTypeHelper::visualAttributeFillTexture(VisualGeometryType visualType) const {
  return QString::fromLatin1(attributesOf(visualType).fillTexture);
}

QString VisualGeometryTypeHelper::visualAttributeHoleTexture(VisualGeometryType visualType) const {
  return QString::fromLatin1(attributesOf(visualType).holeTexture);
}
