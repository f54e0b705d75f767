#pragma once

// A three-camera rig over the shared Brighton Beach survey, written as band
// files: per capture red, green and blue single-band cameras. Green is the
// feature layer: the survey's camera graph, adjusted on its plane and mesh
// as the pipeline leaves it. The red and blue files are the frame's
// channels turned by the pseudo-rig's known rotations (K r K^-1), written
// as 16-bit TIFFs at a quarter of the frame's size (their camera's lens
// scaled with them). Every capture starts with identity rig relatives.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <Eigen/Geometry>

#include "Meridane/bundle/testing/BrightonPseudoRig.h"
#include "Meridane/geocamera/RigManager.h"
#include "Meridane/pipeline/BundleTypes.h"
#include "Meridane/pipeline/GraphBuilderReturn.h"
#include "Meridane/surface/GroundMesh.h"
#include "Meridane/surface/Plane.h"

namespace quarn::pipeline::testing {

inline constexpr std::uint64_t kRedLayer = 0;
inline constexpr std::uint64_t kGreenLayer = 1;
inline constexpr std::uint64_t kBlueLayer = 2;

struct BrightonRigScene {
  bundle::scene::BrightonPseudoRig pseudoRig;  // its survey graph is the capture graph
  surface::Plane plane;
  surface::GroundMesh mesh;
  std::vector<std::vector<std::string>> files;  // per capture, per layer
  std::vector<Eigen::Quaterniond> truth;        // per layer: the rig-relative rotation
  BundleReport report;
  graph::CameraGraph& graph() { return pseudoRig.survey->graph; }
};

// Writes the band files into `folder`. Throws std::runtime_error when a
// file cannot be written.
std::unique_ptr<BrightonRigScene> makeBrightonRigScene(const std::string& folder, unsigned threads);

// A fresh rig manager holding the rig (processing mode `mode`, feature layer
// green) and one camera per capture with identity rig relatives.
struct BrightonRigRun {
  std::unique_ptr<geocamera::RigManager> rigManager;
  std::uint64_t rigId = 0;
  CameraMap cameras;
};
BrightonRigRun makeBrightonRigRun(const BrightonRigScene& scene, const std::string& mode);

// Degrees between two rotations.
double angleDegrees(const Eigen::Matrix3d& a, const Eigen::Quaterniond& b);

}  // namespace quarn::pipeline::testing
