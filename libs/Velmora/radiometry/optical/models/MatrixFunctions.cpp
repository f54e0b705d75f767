#include "Velmora/radiometry/optical/models/MatrixFunctions.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "Velmora/radiometry/optical/Error.h"

namespace velmora::radiometry::optical {
namespace {

double cubic(double p0, double p1, double p2, double p3, double t) {
  return p1 + t * (0.5 * p2 - 0.5 * p0) + t * t * (p0 - 2.5 * p1 + 2.0 * p2 - 0.5 * p3) +
         t * t * t * (-0.5 * p0 + 1.5 * p1 - 1.5 * p2 + 0.5 * p3);
}

void verifyZoomable(long rows, long cols, unsigned factor) {
  if (factor == 0) throw std::runtime_error("Zoom factor must be greater than zero");
  if (rows < 2 || cols < 2) throw std::runtime_error("Input matrix must be at least 2x2");
}

void verifyInterleavable(long evenRows, long evenCols, long oddRows, long oddCols) {
  // Alternation needs one odd row after every even row but perhaps the last; anything else
  // would read past the odd rows.
  if (oddRows <= evenRows && evenRows <= oddRows + 1 && evenCols == oddCols) return;
  std::ostringstream message;
  message << "Cannot interleave even rows (" << evenRows << "," << evenCols << ") with odd rows ("
          << oddRows << "," << oddCols << ")";
  throw InvalidData(message.str());
}

// Source column and weight of every output column.
struct ColumnSamples {
  std::vector<long> column;
  std::vector<double> t;
};

ColumnSamples columnSamples(long cols, long outCols) {
  ColumnSamples samples{std::vector<long>(static_cast<std::size_t>(outCols)),
                        std::vector<double>(static_cast<std::size_t>(outCols))};
  for (long j = 0; j < outCols; ++j) {
    const double v = static_cast<double>(j) / static_cast<double>(outCols - 1);
    const double sc = v * static_cast<double>(cols - 1);
    samples.column[static_cast<std::size_t>(j)] = static_cast<long>(sc);
    samples.t[static_cast<std::size_t>(j)] = sc - std::floor(sc);
  }
  return samples;
}

// Writes the enlargement's row i into row firstRow + i * rowStep of `destination`, so that
// two enlargements can fill the alternate rows of one matrix without copies of their own.
// The sizes must have passed verifyZoomable.
//
// Each output pixel interpolates along its four source rows first, then across them. The
// first step depends only on the source row and the output column, so every thread keeps
// the along-row values of the four source rows it is using and computes them once per row;
// the arithmetic and its order are those of the pixel-by-pixel formula.
template <typename Matrix>
void zoomInto(const Matrix& matrix, unsigned factor, BandImage& destination, long firstRow,
              long rowStep) {
  const long rows = matrix.rows();
  const long cols = matrix.cols();
  const long outRows = rows * factor;
  const long outCols = cols * factor;
  const ColumnSamples samples = columnSamples(cols, outCols);
  const auto clampRow = [rows](long r) { return std::clamp(r, 0L, rows - 1); };
  const auto clampCol = [cols](long c) { return std::clamp(c, 0L, cols - 1); };

#pragma omp parallel
  {
    // Four consecutive source rows fall into four different slots (row modulo 4).
    std::vector<double> alongRows(static_cast<std::size_t>(4 * outCols));
    long rowInSlot[4] = {-1, -1, -1, -1};
    const auto alongRow = [&](long r) {
      const auto slot = static_cast<std::size_t>(r % 4);
      double* values = alongRows.data() + slot * static_cast<std::size_t>(outCols);
      if (rowInSlot[slot] != r) {
        for (long j = 0; j < outCols; ++j) {
          const long c0 = samples.column[static_cast<std::size_t>(j)];
          values[j] = cubic(static_cast<double>(matrix(r, clampCol(c0 - 1))),
                            static_cast<double>(matrix(r, clampCol(c0))),
                            static_cast<double>(matrix(r, clampCol(c0 + 1))),
                            static_cast<double>(matrix(r, clampCol(c0 + 2))),
                            samples.t[static_cast<std::size_t>(j)]);
        }
        rowInSlot[slot] = r;
      }
      return static_cast<const double*>(values);
    };

#pragma omp for schedule(static)
    for (long i = 0; i < outRows; ++i) {
      // u lies within [0, 1] for every admitted size, so r0 stays inside the matrix.
      const double u = static_cast<double>(i) / static_cast<double>(outRows - 1);
      const double s = u * static_cast<double>(rows - 1);
      const long r0 = static_cast<long>(s);
      const double t = s - std::floor(s);
      const double* p0 = alongRow(clampRow(r0 - 1));
      const double* p1 = alongRow(clampRow(r0));
      const double* p2 = alongRow(clampRow(r0 + 1));
      const double* p3 = alongRow(clampRow(r0 + 2));
      float* out = destination.row(firstRow + i * rowStep).data();
      for (long j = 0; j < outCols; ++j) {
        out[j] = static_cast<float>(cubic(p0[j], p1[j], p2[j], p3[j], t));
      }
    }
  }
}

template <typename Matrix>
BandImage zoom(const Matrix& matrix, unsigned factor) {
  verifyZoomable(matrix.rows(), matrix.cols(), factor);
  BandImage result(matrix.rows() * factor, matrix.cols() * factor);
  zoomInto(matrix, factor, result, 0, 1);
  return result;
}

template <typename Matrix>
BandImage zoomInterleaved(const Matrix& even, const Matrix& odd, unsigned factor) {
  verifyZoomable(even.rows(), even.cols(), factor);
  verifyZoomable(odd.rows(), odd.cols(), factor);
  const long evenRows = even.rows() * factor;
  const long oddRows = odd.rows() * factor;
  verifyInterleavable(evenRows, even.cols() * factor, oddRows, odd.cols() * factor);
  BandImage result(evenRows + oddRows, odd.cols() * factor);
  zoomInto(even, factor, result, 0, 2);
  zoomInto(odd, factor, result, 1, 2);
  return result;
}

template <typename Matrix>
std::pair<Matrix, Matrix> split(const Matrix& matrix) {
  const long rows = matrix.rows();
  Matrix even((rows + 1) / 2, matrix.cols());
  Matrix odd(rows / 2, matrix.cols());
  for (long r = 0; r < rows; ++r) {
    (r % 2 == 0 ? even.row(r / 2) : odd.row(r / 2)) = matrix.row(r);
  }
  return {std::move(even), std::move(odd)};
}

}  // namespace

BandImage zoomMatrix(const BandImage& matrix, unsigned factor) { return zoom(matrix, factor); }

BandImage zoomMatrix(const DoubleMatrix& matrix, unsigned factor) { return zoom(matrix, factor); }

std::pair<BandImage, BandImage> splitEvenOddRows(const BandImage& matrix) { return split(matrix); }

std::pair<DoubleMatrix, DoubleMatrix> splitEvenOddRows(const DoubleMatrix& matrix) {
  return split(matrix);
}

BandImage interleaveRows(const BandImage& even, const BandImage& odd) {
  verifyInterleavable(even.rows(), even.cols(), odd.rows(), odd.cols());
  BandImage result(even.rows() + odd.rows(), odd.cols());
  for (long r = 0; r < result.rows(); ++r) {
    result.row(r) = r % 2 == 0 ? even.row(r / 2) : odd.row(r / 2);
  }
  return result;
}

BandImage zoomInterleavedRows(const BandImage& even, const BandImage& odd, unsigned factor) {
  return zoomInterleaved(even, odd, factor);
}

BandImage zoomInterleavedRows(const DoubleMatrix& even, const DoubleMatrix& odd, unsigned factor) {
  return zoomInterleaved(even, odd, factor);
}

}  // namespace velmora::radiometry::optical
