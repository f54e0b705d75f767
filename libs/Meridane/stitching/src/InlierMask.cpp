#include "Meridane/stitching/include/stitching/InlierMask.h"

#include <algorithm>
#include <cmath>

namespace quarn::stitching {

namespace {

// Ascending, NaN last: a strict weak order even with NaN among the values, which plain `<` is
// not (and the selection may then run past the range).
bool ascending(float a, float b) { return a < b || (!std::isnan(a) && std::isnan(b)); }

}  // namespace

void computeInlierMask(const CandidateMatrix& values, CandidateMatrix& work, Eigen::Index count,
                       CandidateMask& mask, float k) {
  mask.head(count).setConstant(true);
  const Eigen::Index middle = count / 2;
  for (Eigen::Index row = 0; row < values.rows(); ++row) {
    float* scratch = work.row(row).data();
    const float* value = values.row(row).data();
    std::copy(value, value + count, scratch);
    // Selections, not sorts: only the element of the middle rank is needed. Plain `<` where
    // the row's values are finite (their deviations are then never NaN).
    const bool plain = std::all_of(value, value + count, [](float v) { return std::isfinite(v); });
    const auto select = [&] {
      if (plain) {
        std::nth_element(scratch, scratch + middle, scratch + count);
      } else {
        std::nth_element(scratch, scratch + middle, scratch + count, ascending);
      }
    };
    select();
    const float median = scratch[middle];
    for (Eigen::Index j = 0; j < count; ++j) scratch[j] = std::abs(value[j] - median);
    select();
    const float deviation = scratch[middle];
    const float lower = median - deviation * k;
    const float upper = deviation * k + median;
    for (Eigen::Index j = 0; j < count; ++j) {
      mask(j) = mask(j) && lower < value[j] && value[j] < upper;
    }
  }
}

}  // namespace quarn::stitching
