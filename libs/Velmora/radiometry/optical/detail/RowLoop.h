#pragma once

#include <Eigen/Core>

#include "Velmora/radiometry/optical/BandImage.h"

namespace velmora::radiometry::optical::detail {

// Calls rowFunction(row) once for every row of a raster, in order, on the calling thread:
// a correction runs on its caller's thread, and callers correct many images at once. Row by
// row, each pass reads and writes one stretch of memory that Eigen vectorises.
template <typename RowFunction>
void forEachRow(Eigen::Index rows, const RowFunction& rowFunction) {
  for (Eigen::Index row = 0; row < rows; ++row) rowFunction(row);
}

// image *= factor.
inline void multiply(BandImage& image, float factor) { image *= factor; }

}  // namespace velmora::radiometry::optical::detail
