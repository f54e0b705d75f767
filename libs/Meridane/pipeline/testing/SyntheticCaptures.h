#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "Meridane/geocamera/GeolocatedCamera.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderReturn.h"

// Captures and result bundles made up by tests and benchmarks, without image
// files: every band camera is an 800 x 600 perspective camera of focal length
// 1000 px with its principal point at the frame centre.
namespace quarn::pipeline::testing {

constexpr long kFrameCols = 800;
constexpr long kFrameRows = 600;
constexpr double kFocalPx = 1000.0;

// Looking straight down: the camera's z axis along the world's -z.
Eigen::Quaterniond nadirOrientation();

struct CaptureSetup {
  std::vector<std::string> filenames = {"IMG_0000.JPG"};  // one band camera per name
  std::uint64_t rigId = 0;
  std::uint64_t featuresImageIndex = 0;
  bool enabled = true;
  Eigen::Vector3d location = Eigen::Vector3d::Zero();
  Eigen::Quaterniond orientation = nadirOrientation();
};

std::unique_ptr<geocamera::GeolocatedCamera> makeCapture(const CaptureSetup& setup);

// The band cameras of a rig of `numCameras` cameras of the frame above.
std::vector<rig::RigCamera> rigCameras(std::size_t numCameras, long rows = kFrameRows,
                                       long cols = kFrameCols);

// Adds a capture with node id `id` (the next node of the graph): a nadir
// camera at `location` relative to the graph centre, with `numFeatures`
// features on a diagonal of the frame, taken from `filename` ("IMG_<id>.JPG"
// when empty). Needs results.rigManager to hold rig 0.
void addCapture(GraphBuilderReturn& results, const Eigen::Vector3d& location,
                std::size_t numFeatures, const std::string& filename = {});

// Joins two nodes with an edge of `numMatches` matches (feature i to i).
std::uint64_t addEdge(GraphBuilderReturn& results, std::uint64_t from, std::uint64_t to,
                      std::size_t numMatches);

// A survey of `numCaptures` captures on a square grid 10 m apart, 100 m up,
// each joined to its right and lower neighbour, with a ground mesh of one
// face per capture holding `measurementsPerEdge` measurements of each of its
// edges. Projected system EPSG:32615, single-camera rig 0.
void fillSyntheticSurvey(GraphBuilderReturn& results, std::size_t numCaptures,
                         std::size_t numFeatures, std::size_t measurementsPerEdge);

}  // namespace quarn::pipeline::testing
