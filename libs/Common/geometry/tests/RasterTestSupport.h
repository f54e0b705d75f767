/*
 * Builds small pixel geometries and draws masks as text, so that raster tests can state input and
 * result compactly. The builders nest: ring or box makes the points, polygon adds holes, geometry
 * adds the type and group collects the result, while polygonGroup runs that chain for a single
 * polygon. None of them closes or reorders a ring it is given.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Common/geometry/PixelGeometryGroup.h"
#include "Common/image/Mask.h"

namespace quarn::geometry::testing {

// A ring of (row, column) points, stored as given.
inline std::vector<PixelPosition> ring(std::initializer_list<std::pair<long, long>> points) {
  std::vector<PixelPosition> result;
  for (const auto& [row, col] : points) result.emplace_back(row, col);
  return result;
}

inline std::vector<PixelPosition> reversed(std::vector<PixelPosition> points) {
  // A closed ring stays closed, since its equal first and last points merely swap places.
  return {points.rbegin(), points.rend()};
}

// The closed axis-aligned ring from (row0, col0) to (row1, col1), first down the left side.
inline std::vector<PixelPosition> box(long row0, long col0, long row1, long col1) {
  // With the border rules of the rasteriser, box(0, 0, 4, 4) covers rows and columns 0 to 3, which
  // is 16 pixels.
  return ring({{row0, col0}, {row1, col0}, {row1, col1}, {row0, col1}, {row0, col0}});
}

inline Polygon<PixelPosition> polygon(std::vector<PixelPosition> outer,
                                      std::vector<std::vector<PixelPosition>> inners = {}) {
  return {std::move(outer), std::move(inners)};
}

inline Geometry<PixelPosition> geometry(GeometryType type,
                                        std::vector<Polygon<PixelPosition>> polygons) {
  Geometry<PixelPosition> result;
  result.type = type;
  result.polygons = std::move(polygons);
  return result;
}

inline PixelGeometryGroup group(std::initializer_list<Geometry<PixelPosition>> geometries) {
  return {geometries};
}

inline PixelGeometryGroup polygonGroup(std::vector<PixelPosition> outer,
                                       std::vector<std::vector<PixelPosition>> inners = {}) {
  return group({geometry(GeometryType::Polygon, {polygon(std::move(outer), std::move(inners))})});
}

// One text row per mask row: '#' for a set pixel, '.' otherwise.
inline std::vector<std::string> drawMask(const image::Mask& mask) {
  // A mask without rows gives an empty list, one without columns a list of empty strings.
  std::vector<std::string> rows;
  for (long r = 0; r < mask.rows(); ++r) {
    std::string line;
    for (long c = 0; c < mask.cols(); ++c) line += mask(r, c) ? '#' : '.';
    rows.push_back(line);
  }
  return rows;
}

}  // namespace quarn::geometry::testing
