/*
 * Turns a layer's data file into a Measurement. Index and DSM layers pass a value range, and for
 * polygons a geometry as well, down to one statistics call whose mean, deviation and pixel count
 * become the figures. Orthomosaics branch off to their footprint area, and a point annotation
 * reads a single value. The functions share no state and work on the LayerSource and
 * AnnotationShape they are given.
 */
#include "domain/core/helpers/statistics/MeasureFunctions.h"

#include <cmath>
#include <limits>
#include <optional>

#include "Common/geometry/GeometryGroup.h"
#include "Common/imageio/include/imageio/GeoTiffReaderByLocation.h"
#include "Tillmark/agIndex/statistics.h"
#include "domain/common/helpers/CoordinatesHelpers/GeoConversions.h"
#include "domain/core/helpers/area/AreaHelpers.h"

namespace application {
namespace {

using quarn::agIndex::ValueConstraints;
using quarn::imageio::ThreadCounts;
using Group = quarn::geometry::GeometryGroup<quarn::coordinates::LatLng>;

// The largest raster level that is polygonized for a footprint.
constexpr double kFootprintMaxMegapixels = 15.0;

// Starts at lowest() because min() is the smallest positive float and would shut out negative
// values.
const ValueConstraints kEveryValue{std::numeric_limits<float>::lowest(),
                                   std::numeric_limits<float>::max()};

ValueConstraints visibleRange(const LayerSource& layer) {
  return {layer.visibleMin, layer.visibleMax};
}

// A colour map whose range is not known yet shows no pixel.
bool rangeKnown(const LayerSource& layer) {
  // Every comparison with NaN is false, so an unknown end has to be caught before the range serves
  // as a constraint.
  return !std::isnan(layer.visibleMin) && !std::isnan(layer.visibleMax);
}

bool isPolygonal(GeometryType type) {
  return type == GeometryType::POLYGON || type == GeometryType::MULTIPOLYGON;
}

// The pixels were counted at full resolution, so the area takes the ground
// size of a full-resolution pixel whatever scale the reader would read at.
Measurement toMeasurement(const std::string& path, const quarn::agIndex::Statistics& statistics) {
  // A NaN mean leaves the whole record invalid, the area too: when no pixel lies in the range, the
  // area is unknown rather than 0.
  if (std::isnan(statistics.mean)) return {};
  const quarn::imageio::GeoTiffReaderByLocation reader(path, true, 0.0);
  const double gsdM = reader.geoTransform().gsdMeters();
  Measurement measurement;
  measurement.mean = statistics.mean;
  measurement.meanValid = true;
  measurement.stddev = statistics.standardDeviation;
  measurement.stddevValid = true;
  // Each counted pixel stands for a square of side gsdM: 160000 pixels of 1 m give 160000 square
  // metres, at 0.5 m they give 40000.
  measurement.area = gsdM * gsdM * static_cast<double>(statistics.count);
  measurement.areaValid = true;
  return measurement;
}

Measurement measureRaster(const std::string& path, const Group& group,
                          const ValueConstraints& constraints,
                          const std::function<bool(float)>& keepRunning,
                          const ThreadCounts& threads) {
  return toMeasurement(path, quarn::agIndex::indexStatistics(path, group, constraints, {0, 0},
                                                             keepRunning, threads));
}

Measurement measureLayer(const LayerSource& layer, const ValueConstraints& constraints,
                         const std::function<bool(float)>& keepRunning) {
  // The constraints and keepRunning are dropped here, so both pixel modes give an orthomosaic the
  // same footprint.
  if (layer.type == ImageLayerType::ORTHOMOSAIC) return layer::measureForOrtho(layer);
  // The empty group sets no outline, so the whole raster is measured.
  return measureRaster(layer.path, {}, constraints, keepRunning, ThreadCounts{1, 0});
}

Measurement measureInside(const LayerSource& layer, const AnnotationShape& annotation,
                          const ValueConstraints& constraints,
                          const std::function<bool(float)>& keepRunning,
                          const ThreadCounts& threads) {
  Group group;
  group.geometries.push_back(annotation.geometry);
  return measureRaster(layer.path, group, constraints, keepRunning, threads);
}

}  // namespace

namespace layer {

Measurement measureForOrtho(const LayerSource& layer) {
  Measurement measurement;
  // Both values stay at their default 0 but count as valid, even when the area turns out to be
  // unknown.
  measurement.meanValid = true;
  measurement.stddevValid = true;
  const std::optional<double> areaM2 =
      helpers::area::measureOrthomosaicArea(layer.path, kFootprintMaxMegapixels);
  measurement.area = areaM2.value_or(0.0);
  measurement.areaValid = areaM2.has_value();
  return measurement;
}

Measurement measure(const LayerSource& layer, const std::function<bool(float)>& keepRunning) {
  return measureLayer(layer, kEveryValue, keepRunning);
}

Measurement measureVisible(const LayerSource& layer,
                           const std::function<bool(float)>& keepRunning) {
  // An orthomosaic passes without a known range because its measurement never uses one.
  if (layer.type != ImageLayerType::ORTHOMOSAIC && !rangeKnown(layer)) return {};
  return measureLayer(layer, visibleRange(layer), keepRunning);
}

}  // namespace layer

namespace annotation {

Measurement measure(const LayerSource& layer, const AnnotationShape& annotation,
                    const std::function<bool(float)>& keepRunning) {
  if (isPolygonal(annotation.type))
    return measureInside(layer, annotation, kEveryValue, keepRunning, ThreadCounts{4, 4});
  // Polygons have returned above, so this turns away what is neither polygon nor point, such as a
  // line.
  if (annotation.type != GeometryType::POINT) return {};
  const std::optional<float> value = quarn::agIndex::indexValue(
      layer.path, helpers::coordinates::geoCoordToLatLng(annotation.location), 0.0);
  Measurement measurement;
  // Without a value under the point even the mean stays invalid; deviation and area are never set
  // for a point.
  if (value) {
    measurement.mean = static_cast<double>(*value);
    measurement.meanValid = true;
  }
  return measurement;
}

Measurement measureVisible(const LayerSource& layer, const AnnotationShape& annotation,
                           const std::function<bool(float)>& keepRunning) {
  // Unlike measure, this has no branch for points, so a point annotation gets no visible mean.
  if (!isPolygonal(annotation.type) || !rangeKnown(layer)) return {};
  return measureInside(layer, annotation, visibleRange(layer), keepRunning, ThreadCounts{1, 0});
}

}  // namespace annotation
}  // namespace application
