#pragma once

#include <Eigen/Geometry>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "Common/coordinates/LatLng.h"
#include "Common/geoimage/GeolocatedImage.h"
#include "Common/geometry/GeometryGroup.h"
#include "Common/image/Dimensions.h"
#include "Common/imageio/include/imageio/tiler/TileInfo.h"

namespace quarn::imageio {
class GeoTiffReader;
}  // namespace quarn::imageio

namespace quarn::geometryio {

// Masks the tiles of a trimmed raster's window outside a boundary, one tile at a time on the
// tiler's processing thread.
class TileTrimmer {
 public:
  // `bounds` is the output window in source pixels (row, column), max one past the last.
  TileTrimmer(const geometry::GeometryGroup<coordinates::LatLng>& geometry,
              const Eigen::AlignedBox<long, 2>& bounds);

  image::Dimensions outputSize() const;
  image::Dimensions readOffset() const;
  // The window as the tiler asks for it: its size and its first source pixel.
  image::Dimensions dimensions() const { return outputSize(); }
  image::Dimensions origin() const { return readOffset(); }

  // The tile's image made transparent (NaN for one float layer) outside the boundary, keeping
  // its size so that it still fits its place; null for a tile without image or overlap.
  std::unique_ptr<geoimage::GeolocatedImage> processTile(imageio::InfoAndImage&& tile);

  bool overlapFound() const { return m_overlapFound; }

 private:
  geometry::GeometryGroup<coordinates::LatLng> m_geometry;
  Eigen::AlignedBox<long, 2> m_bounds;
  std::atomic<bool> m_overlapFound{false};
};

// Writes the part of a GeoTIFF inside a boundary of polygons: the boundary's pixel window cut to
// the raster, pixels outside the boundary transparent (NaN for a one-band float raster), the
// georeference moved to the window. Tiles are read, masked and written on worker threads; the
// progress callback (may be empty) runs on the writing thread and cancels by returning false.
// False, without output, for a boundary with other geometries than polygons or outside the
// raster; false with the output deleted after a cancelled or failed run; false with the output
// kept when no tile overlapped the boundary. Errors opening the source or creating the output
// propagate as exceptions.
bool trimGeoTiff(const std::string& outputPath, const std::string& inputPath,
                 const geometry::GeometryGroup<coordinates::LatLng>& geometry,
                 const std::function<bool(float)>& progress);
bool trimGeoTiff(const std::string& outputPath, const imageio::GeoTiffReader& input,
                 const geometry::GeometryGroup<coordinates::LatLng>& geometry,
                 const std::function<bool(float)>& progress);

}  // namespace quarn::geometryio
