#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "Meridane/features/include/features/Feature.h"
#include "Meridane/graph/Graph.h"

namespace quarn::graph {

// A lens's terms against its description: a feature at normalised point m (its pixel less
// the principal point, over the focal length) was seen along the ray (x, 1) with
// m = (1 + focalChange) (d(x) + centreOffset), where d(x) = x (1 + k1 r^2 + k2 r^4) plus
// Brown's decentring terms, (2 p1 x y + p2 (r^2 + 2 x^2), p1 (r^2 + 2 y^2) + 2 p2 x y) for
// x = (x, y), r = |x|. All zero for none.
struct LensCorrection {
  Eigen::Vector2d radial = Eigen::Vector2d::Zero();        // k1, k2
  Eigen::Vector2d decentring = Eigen::Vector2d::Zero();    // p1, p2
  Eigen::Vector2d centreOffset = Eigen::Vector2d::Zero();  // focal lengths
  double focalChange = 0.0;                                // relative

  bool isNone() const {
    return radial.isZero(0.0) && decentring.isZero(0.0) && centreOffset.isZero(0.0) &&
           focalChange == 0.0;
  }
};

// One capture of the camera graph.
struct NodePayload {
  Eigen::Vector3d position = Eigen::Vector3d::Zero();
  Eigen::Quaterniond orientation = Eigen::Quaterniond::Identity();  // worldFromCamera
  Eigen::Vector3d initialPosition = Eigen::Vector3d::Zero();
  Eigen::Quaterniond initialOrientation = Eigen::Quaterniond::Identity();
  Eigen::Vector2f principalPoint = Eigen::Vector2f::Zero();  // pixels
  float focalLength = 0.0f;                                  // pixels
  std::vector<features::Feature> features;
  std::uint64_t group = 0;  // assigned by mesh bundle adjustment; 0 when cleared
  bool enabled = false;
  // RTK accuracy of the capture's position (x, y, z), metres; zero without one.
  Eigen::Vector3d locationAccuracy = Eigen::Vector3d::Zero();
  // The frames of one camera whose lens is described without any distortion (so not
  // calibrated) share a number here, from 1; 0 for a calibrated lens, and once mesh
  // adjustment has calibrated it.
  std::uint64_t uncalibratedLens = 0;
  // What the adjustment found for that lens, against the lens the features were extracted with.
  LensCorrection lensCorrection;
  // Owned by the stages that build and adjust the graph.
  std::array<std::uint8_t, 16> auxiliaryData{};
  std::uint64_t auxiliaryValue = 0;
};

// One matched pair of captures, oriented from the smaller to the larger node
// id.
struct EdgePayload {
  // (index in the first node's features, index in the second node's features)
  using Match = std::pair<std::uint64_t, std::uint64_t>;

  // From the first node's normalised image coordinates to the second's.
  Eigen::Matrix3d homography = Eigen::Matrix3d::Identity();
  std::vector<Match> inlierMatches;
  std::vector<Match> matches;

  // Appends the other payload's matches and takes its homography; `reversed`
  // says that `other` is oriented from the larger to the smaller node.
  void merge(const EdgePayload& other, bool reversed);
};

using CameraGraph = Graph<NodePayload, EdgePayload>;

}  // namespace quarn::graph
