#pragma once

#include <Eigen/Core>

#include <utility>
#include <vector>

namespace quarn::flatearth {

// A source position and the destination it maps to.
using Correspondence = std::pair<Eigen::Vector2d, Eigen::Vector2d>;

// A homography from sources to destinations and its inverse. The forward
// matrix is scaled so that its entry (2, 2) is 1.
struct HomographyModel {
  Eigen::Matrix3d forward = Eigen::Matrix3d::Identity();
  Eigen::Matrix3d inverse = Eigen::Matrix3d::Identity();
};

// Normalised direct linear transform over all correspondences (least squares
// for more than four). Returns false, leaving `model` untouched, with fewer
// than four correspondences. Degenerate configurations (collinear or
// coincident points) are not detected.
bool estimateHomography(HomographyModel& model, const std::vector<Correspondence>& correspondences);

}  // namespace quarn::flatearth
