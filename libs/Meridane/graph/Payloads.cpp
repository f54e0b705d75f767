/*
 * Folds one pair's matches and homography into another, swapping the indices of each match and
 * inverting the homography when the incoming data runs the other way.
 */
#include "Meridane/graph/Payloads.h"

#include <Eigen/LU>

namespace quarn::graph {

namespace {

void appendMatches(const std::vector<EdgePayload::Match>& from, bool reversed,
                   std::vector<EdgePayload::Match>& to) {
  to.reserve(to.size() + from.size());
  for (const EdgePayload::Match& match : from) {
    to.push_back(reversed ? EdgePayload::Match{match.second, match.first} : match);
  }
}

}  // namespace

void EdgePayload::merge(const EdgePayload& other, bool reversed) {
  appendMatches(other.inlierMatches, reversed, inlierMatches);
  appendMatches(other.matches, reversed, matches);
  if (reversed) {
    const Eigen::Matrix3d inverse = other.homography.inverse();
    // A homography is only defined up to scale, so the inverse is brought back to a bottom right
    // element of 1.
    homography = inverse / inverse(2, 2);
  } else {
    homography = other.homography;
  }
}

}  // namespace quarn::graph
