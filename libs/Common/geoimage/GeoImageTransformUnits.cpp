/*
 * Maps continuous pixel positions to coordinate system units through a 3x3 homogeneous matrix, and
 * builds, measures and re-origins such matrices. The class only stores and applies the matrix,
 * while the free functions take and return plain matrices, so a window's georeference is made by
 * transforming the matrix and constructing a new object.
 */
#include "Common/geoimage/GeoImageTransformUnits.h"

#include <Eigen/Geometry>

#include <cmath>

namespace quarn::geoimage {

GeoImageTransformUnits::GeoImageTransformUnits(const std::string& wkt,
                                               const Eigen::Matrix3d& pxToUnits, long rows,
                                               long cols)
    : m_wkt(wkt), m_pxToUnits(pxToUnits), m_rows(rows), m_cols(cols) {}

GeoImageTransformUnits::GeoImageTransformUnits(const std::string& wkt,
                                               const Eigen::Matrix3d& pxToUnits)
    : GeoImageTransformUnits(wkt, pxToUnits, 0, 0) {}

Eigen::Vector2d GeoImageTransformUnits::pixelToUnits(double row, double col) const {
  // The arguments come as row, column but the vector is (x, y), hence the swap.
  return (m_pxToUnits * Eigen::Vector3d(col, row, 1.0)).hnormalized();
}

std::pair<Eigen::Vector2d, Eigen::Vector2d> GeoImageTransformUnits::getBoundingBoxUnits() const {
  return {pixelToUnits(0.0, 0.0),
          pixelToUnits(static_cast<double>(m_rows), static_cast<double>(m_cols))};
}

double getGsd(const Eigen::Matrix3d& pxToUnits) {
  const Eigen::Matrix2d steps = pxToUnits.topLeftCorner<2, 2>() / pxToUnits(2, 2);
  // A north-up matrix has a negative determinant, so abs is needed before the root: 0.5 * -0.5 =
  // -0.25 gives 0.5.
  return std::sqrt(std::abs(steps.determinant()));
}

Eigen::Matrix3d makePxToUnitsMatrix(double gsd, const Eigen::Vector2d& origin) {
  Eigen::Matrix3d pxToUnits;
  // The y step is negative because rows grow downwards while y grows northwards.
  pxToUnits << gsd, 0.0, origin.x(), 0.0, -gsd, origin.y(), 0.0, 0.0, 1.0;
  return pxToUnits;
}

Eigen::Matrix3d transformPxToUnitsMatrix(const Eigen::Matrix3d& pxToUnits,
                                         const Eigen::Vector2d& offset, double scale) {
  Eigen::Matrix3d result = pxToUnits;
  // The offset counts source pixels, so it is multiplied by the unscaled block. With 0.5 unit
  // north-up pixels, offset (4, 2) moves the origin by (2, -1) whatever the scale.
  result.block<2, 1>(0, 2) += pxToUnits.topLeftCorner<2, 2>() * offset;
  result.topLeftCorner<2, 2>() *= scale;
  return result;
}

Eigen::Matrix3d transformPxToUnitsMatrix(const Eigen::Matrix3d& pxToUnits, long rowOffset,
                                         long colOffset, double scale) {
  return transformPxToUnitsMatrix(
      pxToUnits, Eigen::Vector2d(static_cast<double>(colOffset), static_cast<double>(rowOffset)),
      scale);
}

}  // namespace quarn::geoimage
