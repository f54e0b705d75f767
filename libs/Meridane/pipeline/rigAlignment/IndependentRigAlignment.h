#pragma once

// Layer-wise alignment of rigs with one band per camera: every band is a
// layer, the feature layer keeps the camera graph's poses, every other band
// gets its own graph over the same captures (features from its own images,
// matches to the other layers of each capture and between captures), the
// bundle adjustment moves the target layers, and each layer's pose relative
// to the feature layer becomes the capture's rig geometry for that band.
// Steered by the section "independent_rig_alignment"
// (IndependentAlignmentConfig.h).

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Common/image/Band.h"
#include "Common/utils/Config.h"
#include "Meridane/geocamera/RigManager.h"
#include "Meridane/graph/Payloads.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderReturn.h"
#include "Meridane/surface/GroundMesh.h"
#include "Meridane/surface/Plane.h"

namespace quarn::pipeline {

// The band layers shared by all rigs in use.
struct RigLayerLayout {
  std::set<std::string> processingModes;  // of every rig in use; not compared
  std::uint64_t featureLayerIndex = 0;
  std::vector<std::uint64_t> targetLayers;  // every other layer, ascending
  std::map<std::uint64_t, image::BandType> layerBandTypes;

  bool operator==(const RigLayerLayout& other) const;
  bool operator!=(const RigLayerLayout& other) const { return !(*this == other); }
};

// The layout of the rigs of the captures whose graph node is enabled; none
// when there is no such capture, a rig has not one band per camera (DEBUG)
// or two rigs differ (NOTICE "rig mismatch"). Throws what RigManager::getRig
// throws for an unknown rig.
std::optional<RigLayerLayout> getRigLayerLayout(const geocamera::RigManager& rigManager,
                                                const CameraMap& cameras,
                                                const graph::CameraGraph& graph);

// True when the rigs share a layout, the mode is enabled and either forced
// or asked for by a rig's processing mode "optIndepend".
bool shouldUseIndependentAlignment(const config::Config& config,
                                   const geocamera::RigManager& rigManager,
                                   const CameraMap& cameras, const graph::CameraGraph& graph);

// Aligns the rigs layer by layer and writes the results into the cameras
// (adjusted pose, enabled flag, rig geometries); the rig manager is not
// changed. Nothing is changed without a common layout. All geometries are
// computed before the first camera is changed. OpenCV's thread count is
// restored on every path. `progress` may be empty; numThreads bounds every
// parallel stage (0 and 1: the calling thread). Throws
// utils::CanceledException when progress answers false (every camera
// unchanged), std::out_of_range for a missing layer graph, geometry or file
// name, std::runtime_error ("cannot load image") for a band image that does
// not load, and what feature extraction and the layer alignment throw; the
// cameras stay as they were then.
void alignRigsIndependently(const config::Config& config, const geocamera::RigManager& rigManager,
                            const surface::Plane& plane, const surface::GroundMesh& mesh,
                            CameraMap& cameras, graph::CameraGraph& graph,
                            const std::function<bool(float)>& progress, std::uint64_t numThreads);

}  // namespace quarn::pipeline
