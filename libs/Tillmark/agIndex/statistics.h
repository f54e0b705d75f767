#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Common/coordinates/LatLng.h"
#include "Common/geometry/Geometry.h"
#include "Common/geometry/GeometryGroup.h"
#include "Common/image/Dimensions.h"
#include "Common/imageio/include/imageio/tiler/Tiler.h"

namespace quarn::imageio {
class GeoTiffReader;
}  // namespace quarn::imageio

// Measurements of an index raster (a single-band float GeoTIFF): the value at a point, and the
// statistics of the pixels inside polygons, along lines or over the whole raster. A position
// belongs to the pixel that contains it. Nothing is kept between calls; calls may run on any
// thread, and area statistics start threads of their own.

namespace quarn::agIndex {

// The values that count, both ends included; NaN never counts.
struct ValueConstraints {
  float minValue = std::numeric_limits<float>::lowest();
  float maxValue = std::numeric_limits<float>::max();

  // Throws std::invalid_argument naming a bound that is NaN, as no value would count;
  // indexStatistics checks first.
  void check() const;
};

// Population statistics of the counted values; without any, count 0 and NaN elsewhere.
struct Statistics {
  std::uint64_t count = 0;
  double min = std::numeric_limits<double>::quiet_NaN();
  double max = std::numeric_limits<double>::quiet_NaN();
  double mean = std::numeric_limits<double>::quiet_NaN();
  double standardDeviation = std::numeric_limits<double>::quiet_NaN();  // sqrt(sum of d^2 / count)
  double coefficientOfVariation = std::numeric_limits<double>::quiet_NaN();  // sd / mean
};

// The weighted mean of the raster around `position` under a smooth kernel of `radius` metres
// (at least one pixel: a radius of 0 averages the pixel and its neighbours), over the pixels with
// a value. Empty when the position lies off the raster or no pixel around it has a value. Throws
// std::runtime_error "image must be of storage type floating point" for another pixel type, and
// std::out_of_range for a latitude beyond +-90 degrees. The path form opens the file as a user
// GeoTIFF and throws what the reader throws.
std::optional<float> indexValue(const std::string& path, const coordinates::LatLng& position,
                                double radius);
std::optional<float> indexValue(const imageio::GeoTiffReader& reader,
                                const coordinates::LatLng& position, double radius);

// True when every geometry is a polygon (or multipolygon), or a line (or multiline); true for
// none.
bool areAllGeometriesPolygons(
    const std::vector<geometry::Geometry<coordinates::LatLng>>& geometries);
bool areAllGeometriesLines(const std::vector<geometry::Geometry<coordinates::LatLng>>& geometries);

// The statistics of band 1 of the GeoTIFF at `path` (opened as a user GeoTIFF) over the pixels
// inside the polygons of `geometries` (every pixel when it is empty; a pixel is inside when its
// top-left corner is), or along its lines (each pixel that a segment crosses, once per
// crossing). `tileSize` is (rows, cols) of the tiles read; (0, 0) follows the file's blocks with
// about 2^20 pixels a tile. Areas are measured on threadCounts' reader and processor threads
// (0: one reader, the rest of the processors for processing), tiles that cannot overlap the
// polygons unread; lines on the caller's thread. `callback` gets the fraction done (may be
// empty; false cancels).
//
// The empty result when the run is cancelled, a tile or a window along a line cannot be read
// (logged at ERROR), or the group mixes kinds (WARNING "index statistics: geometry type not
// supported"; the file is not opened).
// Throws what ValueConstraints::check throws before anything else.
// Throws std::invalid_argument "line does not fully lie within the image" for a line end off the
// raster, std::bad_cast for a line over a raster that is not float, and what the reader throws.
Statistics indexStatistics(const std::string& path,
                           const geometry::GeometryGroup<coordinates::LatLng>& geometries,
                           const ValueConstraints& constraints, image::Dimensions tileSize,
                           const std::function<bool(float)>& callback,
                           const imageio::ThreadCounts& threadCounts);

}  // namespace quarn::agIndex
