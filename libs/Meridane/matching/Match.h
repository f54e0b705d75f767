#pragma once

#include <cstdint>
#include <vector>

#include <Eigen/Core>

#include "Meridane/features/include/features/Feature.h"

namespace quarn::matching {

struct Match {
  std::uint64_t index1 = 0;  // into the first feature vector
  std::uint64_t index2 = 0;  // into the second feature vector
  // match: Hamming distance / 384 (0 to 1); matchDistanceBias: squared ratio of the nearest to
  // the second-nearest position distance.
  double distance = 0.0;
};

// Exhaustive Hamming nearest neighbours of every first feature among the second ones, kept when
// second-nearest distance x ratio >= nearest distance. Of candidates at equal distance the later
// one is the nearest. No cross check. Sorted by distance ascending, ties in no particular order.
// Fewer than two second features give no match. Re-entrant.
std::vector<Match> match(const std::vector<features::Feature>& first,
                         const std::vector<features::Feature>& second, double ratio);

// Descriptor-free matching: each first position mapped through secondFromFirst (homogeneous,
// applied to column vectors) is paired with the nearest second position when the squared ratio
// of the nearest to the second-nearest distance is below ratio squared. Sorted by distance
// ascending. Re-entrant.
std::vector<Match> matchDistanceBias(const std::vector<features::Feature>& first,
                                     const std::vector<features::Feature>& second,
                                     const Eigen::Matrix3d& secondFromFirst, double ratio);

}  // namespace quarn::matching
