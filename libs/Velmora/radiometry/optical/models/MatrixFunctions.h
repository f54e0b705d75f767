#pragma once

#include <utility>

#include <Eigen/Core>

#include "Velmora/radiometry/optical/BandImage.h"

namespace velmora::radiometry::optical {

using DoubleMatrix = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

// Bicubic (Catmull-Rom) enlargement by `factor`; the first and last output rows and
// columns fall on the first and last input ones. Runs an OpenMP loop over output rows.
// Throws std::runtime_error for a zero factor or a matrix smaller than 2 x 2.
BandImage zoomMatrix(const BandImage& matrix, unsigned factor);
BandImage zoomMatrix(const DoubleMatrix& matrix, unsigned factor);

// Rows 0, 2, 4, ... and rows 1, 3, 5, ...
std::pair<BandImage, BandImage> splitEvenOddRows(const BandImage& matrix);
std::pair<DoubleMatrix, DoubleMatrix> splitEvenOddRows(const DoubleMatrix& matrix);

// Row 2k from `even`, row 2k + 1 from `odd`. Throws InvalidData unless both have the same
// columns and `even` has as many rows as `odd` or one more.
BandImage interleaveRows(const BandImage& even, const BandImage& odd);

// interleaveRows(zoomMatrix(even, factor), zoomMatrix(odd, factor)), with the same errors in
// the same order, written straight into the result so that the zoomed halves never exist on
// their own.
BandImage zoomInterleavedRows(const BandImage& even, const BandImage& odd, unsigned factor);
BandImage zoomInterleavedRows(const DoubleMatrix& even, const DoubleMatrix& odd, unsigned factor);

}  // namespace velmora::radiometry::optical
