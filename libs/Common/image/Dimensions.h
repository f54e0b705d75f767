#pragma once

#include <Eigen/Core>

namespace quarn::image {

// A (rows, cols) size, or a (row, column) pixel position, held in an Eigen 2-vector so that
// sizes and offsets can be added, subtracted and compared as vectors. Element 0 is the row
// (count), element 1 the column (count).
template <typename VectorT>
class DimensionsT : public VectorT {
 public:
  static_assert(VectorT::SizeAtCompileTime == 2, "DimensionsT holds exactly two values");
  using Scalar = typename VectorT::Scalar;

  DimensionsT() : VectorT(VectorT::Zero()) {}
  DimensionsT(Scalar rows, Scalar cols) : VectorT(rows, cols) {}

  // Implicit, so that vector expressions (box corners, sums of offsets) become dimensions again.
  template <typename OtherDerived>
  DimensionsT(const Eigen::MatrixBase<OtherDerived>& other) : VectorT(other) {}

  template <typename OtherDerived>
  DimensionsT& operator=(const Eigen::MatrixBase<OtherDerived>& other) {
    VectorT::operator=(other);
    return *this;
  }

  Scalar numRows() const { return (*this)[0]; }
  Scalar numCols() const { return (*this)[1]; }
  Scalar& numRows() { return (*this)[0]; }
  Scalar& numCols() { return (*this)[1]; }
};

// The size of images, tiles and windows, and pixel positions in them.
using Dimensions = DimensionsT<Eigen::Matrix<long, 2, 1>>;

}  // namespace quarn::image
