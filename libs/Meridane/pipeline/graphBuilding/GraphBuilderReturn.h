#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <Eigen/Core>

#include "Common/coordinates/ProjectedCoordinates.h"
#include "Meridane/geocamera/GeolocatedCamera.h"
#include "Meridane/geocamera/RigCameraId.h"
#include "Meridane/geocamera/RigManager.h"
#include "Meridane/graph/Payloads.h"
#include "Meridane/stitching/include/stitching/RadiometryInfo.h"
#include "Meridane/surface/GroundMesh.h"
#include "Meridane/surface/Plane.h"
#include "Velmora/ioimage/converters/Parameters.h"
#include "Velmora/ioimage/types/LinearTransformation.h"
#include "Velmora/ioimage/types/PixelType.h"

namespace quarn::pipeline {

// Captures by id; a capture's id is its camera-graph node id.
using CameraMap = std::map<std::uint64_t, std::unique_ptr<geocamera::GeolocatedCamera>>;

// A capture newly added to the camera graph and the edges added with it,
// waiting for the incremental adjustment.
struct PendingGraphUpdate {
  std::uint64_t nodeId = 0;
  std::vector<std::uint64_t> edgeIds;  // indices into the graph's edges
};

// How the pixels of one band camera's images are read: their sample type, the
// value range to normalise each sample type with, and the band weights of a
// luminance conversion.
struct PixelSettings {
  // A fixed range, or the share of values clipped at each end of the range
  // found in the image itself.
  using Range = decltype(velmora::ioimage::converters::Parameters::range);

  velmora::ioimage::PixelType pixelType = velmora::ioimage::PixelType::UInt8;
  std::unordered_map<velmora::ioimage::PixelType, Range> pixelRanges;
  std::vector<double> bandWeights;
};

template <typename T>
using RigCameraTable = std::unordered_map<geocamera::RigCameraId, T, geocamera::RigCameraIdHash>;

// What graph building produces and the later states adjust, in place. Not
// synchronised: written by the thread that runs the states, read there or
// between runs.
struct GraphBuilderReturn {
  graph::CameraGraph graph;
  // Node positions, mesh and plane are in metres relative to graphCentre
  // until the scene is moved into projected units at the end of a run.
  surface::Plane plane;
  surface::GroundMesh mesh;
  Eigen::Vector3d graphCentre = Eigen::Vector3d::Zero();                  // projected units
  std::optional<coordinates::ProjectedCoordinates> projectedCoordinates;  // chosen in SETUP
  CameraMap cameras;
  std::unique_ptr<geocamera::RigManager> rigManager;
  // Cameras whose images are held in memory, oldest first, and the kB those
  // images take.
  std::deque<std::uint64_t> loadedImageIds;
  std::uint64_t memoryInUseKb = 0;
  std::deque<PendingGraphUpdate> pendingUpdates;  // appended by graph building
  // Per band camera of the scanned rigs: the map of raw values to [0, 1] and
  // how pixels are read.
  RigCameraTable<velmora::ioimage::LinearTransformation> linearTransformations;
  RigCameraTable<PixelSettings> pixelSettings;
  stitching::RadiometryInfo radiometryInfo;
};

}  // namespace quarn::pipeline
