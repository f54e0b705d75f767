#pragma once

// Which of several candidate observations of one thing agree with the majority: each candidate
// is a column of a small matrix, each row one measured quantity (a band).

#include <Eigen/Core>

namespace quarn::stitching {

using CandidateMatrix = Eigen::Matrix<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
using CandidateMask = Eigen::Array<bool, Eigen::Dynamic, 1>;

// Marks candidate j < count an inlier when, in every row, it lies strictly inside k median
// absolute deviations of the row's median (the element of rank count / 2, the upper median for
// an even count; the deviation likewise, not rescaled). A row whose deviation is 0 rejects every
// candidate, and so does a NaN value its own candidate. Only the first `count` columns of
// `values` are read; `work` (at least as large) is scratch, left partly reordered; `mask` needs
// at least `count` entries. Allocates nothing.
void computeInlierMask(const CandidateMatrix& values, CandidateMatrix& work, Eigen::Index count,
                       CandidateMask& mask, float k);

}  // namespace quarn::stitching
