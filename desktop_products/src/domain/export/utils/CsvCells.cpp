/*
 * Fills the text, unit and area cells of the statistics files from layer and annotation items.
 * Item types become fixed English words, while unit texts come from the measurement system helper;
 * whatever has no matching word or figure stays empty.
 */
#include "domain/export/utils/CsvCells.h"

#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/models/ImageLayerItem.h"

namespace csv {

template <>
QString unitsString<cell::units::none>() {
  return {};
}

// Asked for on each call and not stored here, so a header and its values need the same measurement
// system in force while a file is written.
template <>
QString unitsString<cell::units::length>() {
  return MeasurementSystemHelper::lengthUnitText();
}

template <>
QString unitsString<cell::units::area>() {
  return MeasurementSystemHelper::areaUnitText();
}

namespace cell {
namespace {

QString layerTypeText(application::ImageLayerType type) {
  switch (type) {
    case application::ImageLayerType::ORTHOMOSAIC:
      return QStringLiteral("Orthomosaic");
    case application::ImageLayerType::INDEX:
      return QStringLiteral("Index");
    case application::ImageLayerType::DSM:
      return QStringLiteral("DSM");
    default:
      return {};
  }
}

QString geometryTypeText(application::GeometryType type) {
  switch (type) {
    case application::GeometryType::POINT:
      return QStringLiteral("Point");
    case application::GeometryType::LINE:
      return QStringLiteral("Line");
    case application::GeometryType::POLYGON:
    // Both kinds read "Area": the cell does not tell how many parts a geometry has.
    case application::GeometryType::MULTIPOLYGON:
      return QStringLiteral("Area");
    default:
      return {};
  }
}

}  // namespace

namespace layer {

Name::Name(const ImageLayerItem& layer) : Text(layer.displayName()) {}

Type::Type(const ImageLayerItem& layer) : Text(layerTypeText(layer.imageLayerType())) {}

// Tells whether a mean index value makes sense for the layer; Height::isCalculatableFor does the
// same for DSM, and no layer satisfies both.
bool Index::isCalculatableFor(const ImageLayerItem& layer) {
  return layer.imageLayerType() == application::ImageLayerType::INDEX;
}

bool Height::isCalculatableFor(const ImageLayerItem& layer) {
  return layer.imageLayerType() == application::ImageLayerType::DSM;
}

}  // namespace layer

namespace annotation {

Name::Name(const AnnotationItem& annotation) : Text(annotation.displayName()) {}

Type::Type(const AnnotationItem& annotation) : Text(geometryTypeText(annotation.geometryType())) {}

// Points and lines leave the value empty, which differs from an area of 0.
Area::Area(const AnnotationItem& annotation) {
  const application::GeometryType type = annotation.geometryType();
  if (type == application::GeometryType::POLYGON ||
      type == application::GeometryType::MULTIPOLYGON) {
    // The geometry is touched only after the type check, as an annotation may have none. The
    // figure stays in square metres.
    value = annotation.geometry()->sizeInMetric();
  }
}

}  // namespace annotation
}  // namespace cell
}  // namespace csv
