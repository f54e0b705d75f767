#pragma once

#include <Eigen/Core>

#include <string>
#include <utility>

namespace quarn::geoimage {

// The georeference of a raster: a coordinate system given as text and the 3x3
// matrix M sending homogeneous pixel positions (x = column, y = row, 1) to that
// system's units; (X, Y, W) = M * (x, y, 1) is the position (X / W, Y / W).
//
// Pixel positions are continuous: (0, 0) is the outer top-left corner of the
// top-left pixel, pixel (c, r) covers [c, c + 1) x [r, r + 1) and rows grow
// downwards, so a raster spans [0, cols] x [0, rows]. Operations taking two
// scalars take (row, column).
class GeoImageTransformUnits {
 public:
  // `wkt` is any text the coordinate classes import (WKT, "EPSG:<code>", ...).
  GeoImageTransformUnits(const std::string& wkt, const Eigen::Matrix3d& pxToUnits, long rows,
                         long cols);
  // A raster size of 0 x 0.
  GeoImageTransformUnits(const std::string& wkt, const Eigen::Matrix3d& pxToUnits);
  virtual ~GeoImageTransformUnits() = default;

  GeoImageTransformUnits(const GeoImageTransformUnits&) = default;
  GeoImageTransformUnits(GeoImageTransformUnits&&) = default;
  GeoImageTransformUnits& operator=(const GeoImageTransformUnits&) = default;
  GeoImageTransformUnits& operator=(GeoImageTransformUnits&&) = default;

  std::string getWkt() const { return m_wkt; }
  Eigen::Matrix3d getPxToUnitsMatrix() const { return m_pxToUnits; }
  long rows() const { return m_rows; }
  long cols() const { return m_cols; }

  // System units of a continuous pixel position.
  Eigen::Vector2d pixelToUnits(double row, double col) const;
  // pixelToUnits(0, 0), then pixelToUnits(rows, cols): two opposite outer
  // corners in that order, not sorted by coordinate.
  std::pair<Eigen::Vector2d, Eigen::Vector2d> getBoundingBoxUnits() const;

 private:
  std::string m_wkt;
  Eigen::Matrix3d m_pxToUnits;
  long m_rows = 0;
  long m_cols = 0;
};

// Side of the square whose area is that of one pixel, in the units of M: taken
// from the upper-left 2x2 block of M divided by M(2, 2); the projective terms
// of the third row are ignored.
double getGsd(const Eigen::Matrix3d& pxToUnits);

// North-up matrix of square pixels of `gsd` units whose pixel corner (0, 0) is
// at `origin` (x, y in units).
Eigen::Matrix3d makePxToUnitsMatrix(double gsd, const Eigen::Vector2d& origin);

// The matrix of a raster whose pixel corner (0, 0) is the pixel position
// `offset` = (column, row) of the raster of `pxToUnits` and whose pixels are
// `scale` source pixels wide: a tile, a crop or a window read at a reduced
// resolution. The third row is kept as it is.
Eigen::Matrix3d transformPxToUnitsMatrix(const Eigen::Matrix3d& pxToUnits,
                                         const Eigen::Vector2d& offset, double scale);
// The same with the offset given as row, then column.
Eigen::Matrix3d transformPxToUnitsMatrix(const Eigen::Matrix3d& pxToUnits, long rowOffset,
                                         long colOffset, double scale);

}  // namespace quarn::geoimage
