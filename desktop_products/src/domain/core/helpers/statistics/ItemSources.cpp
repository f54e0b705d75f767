/*
 * Reads layer and annotation items into the plain records that the measuring functions work on.
 * The overloads taking items build those records first and then forward to the overloads taking
 * records, so the items are read before measuring starts.
 */
#include <cmath>

#include "domain/core/entities/image/ColorMapData.h"
#include "domain/core/helpers/statistics/MeasureFunctions.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/ImageLayerItem.h"

namespace application {

LayerSource layerSource(const ImageLayerItem& layer) {
  LayerSource source;
  // No path for a layer that is in no Data folder yet: nothing is read.
  if (!layer.dataFolder().isEmpty()) {
    // The two parts are joined without a separator, so the folder must end with its own.
    source.path = (layer.dataFolder() + layer.fileName()).toUtf8().toStdString();
  }
  source.type = layer.imageLayerType();
  // Without a colour map no value is visible.
  const ColorMapData* colorMap = layer.colorMapData();
  // An ordered comparison with NaN is false, so a test such as value >= visibleMin fails for every
  // value; a bound of 0 would let some through.
  source.visibleMin = colorMap ? static_cast<float>(colorMap->userSetMinValue()) : std::nanf("");
  source.visibleMax = colorMap ? static_cast<float>(colorMap->userSetMaxValue()) : std::nanf("");
  return source;
}

AnnotationShape annotationShape(const AnnotationItem& annotation) {
  AnnotationShape shape;
  shape.type = annotation.geometryType();
  shape.location = annotation.location();
  // Other geometry types keep the default geometry and are described by their location alone.
  if (shape.type == GeometryType::POLYGON || shape.type == GeometryType::MULTIPOLYGON)
    shape.geometry = annotation.toGeometry(false);
  return shape;
}

namespace layer {

Measurement measureForOrtho(const ImageLayerItem& layer) {
  // The LayerSource argument selects the other overload, so this does not call itself.
  return measureForOrtho(layerSource(layer));
}

Measurement measure(const ImageLayerItem& layer, const std::function<bool(float)>& keepRunning) {
  return measure(layerSource(layer), keepRunning);
}

Measurement measureVisible(const ImageLayerItem& layer,
                           const std::function<bool(float)>& keepRunning) {
  return measureVisible(layerSource(layer), keepRunning);
}

}  // namespace layer

namespace annotation {

Measurement measure(const ImageLayerItem& layer, const AnnotationItem& annotation,
                    const std::function<bool(float)>& keepRunning) {
  // Both records are complete before the call, so keepRunning can stop the measuring but not the
  // reading of the items.
  return measure(layerSource(layer), annotationShape(annotation), keepRunning);
}

Measurement measureVisible(const ImageLayerItem& layer, const AnnotationItem& annotation,
                           const std::function<bool(float)>& keepRunning) {
  return measureVisible(layerSource(layer), annotationShape(annotation), keepRunning);
}

}  // namespace annotation
}  // namespace application
