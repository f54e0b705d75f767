#pragma once

// A three-camera rig over the shared Brighton Beach survey, written as band
// files and taken in through the graph builder: per capture a blue, a green
// and a red single-band 16-bit TIFF, made from the frame's channels, with
// the band, capture, rig and position tags of a real band camera. Green is
// the rig's reference camera and feature layer; the blue and red files are
// turned by known rotations (K r K^-1). The rig is entered twice in a camera
// file of the test's own, once per processing mode, and the files name the
// entry they belong to. The camera graph is built by the graph builder and
// adjusted on its plane and mesh, as the pipeline leaves it before rig
// alignment.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <Eigen/Geometry>

#include "Meridane/geocamera/RigManager.h"
#include "Meridane/pipeline/calibration/BundleTypes.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderReturn.h"
#include "Meridane/surface/GroundMesh.h"
#include "Meridane/surface/Plane.h"

namespace quarn::pipeline::testing {

// Rig cameras in the intake's order, by wavelength.
inline constexpr std::uint64_t kBlueLayer = 0;
inline constexpr std::uint64_t kGreenLayer = 1;
inline constexpr std::uint64_t kRedLayer = 2;

struct BrightonRigScene {
  std::string processingMode;
  std::string cameraXml;  // the camera file the builder read
  graph::CameraGraph graph;
  surface::Plane plane;
  surface::GroundMesh mesh;
  BundleReport report;
  std::unique_ptr<geocamera::RigManager> rigManager;  // as the builder left it
  std::uint64_t rigId = 0;
  CameraMap cameras;                            // as the builder left them, images released
  std::vector<std::vector<std::string>> files;  // per capture, per layer
  std::vector<Eigen::Quaterniond> truth;        // per layer: the rig-relative rotation
};

// Writes the band files into `folder` and builds and adjusts the graph on up
// to `threads` threads, for the rig entry of `processingMode` ("optRotRel" or
// "optIndepend"). Throws std::runtime_error when a file cannot be written or
// an adjustment fails.
std::unique_ptr<BrightonRigScene> makeBrightonRigScene(const std::string& folder,
                                                       const std::string& processingMode,
                                                       unsigned threads);

// Fresh copies of the scene's rig manager and cameras, for one alignment.
struct BrightonRigRun {
  std::unique_ptr<geocamera::RigManager> rigManager;
  std::uint64_t rigId = 0;
  CameraMap cameras;
};
BrightonRigRun makeBrightonRigRun(const BrightonRigScene& scene);

// Degrees between two rotations.
double angleDegrees(const Eigen::Matrix3d& a, const Eigen::Quaterniond& b);

}  // namespace quarn::pipeline::testing
