#pragma once

#include <Eigen/Core>

namespace quarn::image {

// An (x, y) position on a grid of pixels or tiles: element 0 is x, the column, element 1 is y,
// the row. The opposite order to DimensionsT, which holds (rows, cols); keeping the two apart
// in the type stops a (row, column) pair from being read as (x, y).
template <typename VectorT>
class PixelCoordT : public VectorT {
 public:
  static_assert(VectorT::SizeAtCompileTime == 2, "PixelCoordT holds exactly two values");
  using Scalar = typename VectorT::Scalar;

  PixelCoordT() : VectorT(VectorT::Zero()) {}
  PixelCoordT(Scalar x, Scalar y) : VectorT(x, y) {}

  // Implicit, so that vector expressions (offsets, differences) become coordinates again.
  template <typename OtherDerived>
  PixelCoordT(const Eigen::MatrixBase<OtherDerived>& other) : VectorT(other) {}

  template <typename OtherDerived>
  PixelCoordT& operator=(const Eigen::MatrixBase<OtherDerived>& other) {
    VectorT::operator=(other);
    return *this;
  }
};

using PixelCoord = PixelCoordT<Eigen::Matrix<long, 2, 1>>;

}  // namespace quarn::image
