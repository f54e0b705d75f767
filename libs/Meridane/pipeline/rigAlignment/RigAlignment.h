#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Common/utils/Config.h"
#include "Common/utils/Progress.h"
#include "Meridane/geocamera/RigManager.h"
#include "Meridane/graph/Payloads.h"
#include "Meridane/pipeline/calibration/BundleTypes.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderReturn.h"
#include "Meridane/pipeline/states/ProcessReport.h"
#include "Meridane/surface/GroundMesh.h"
#include "Meridane/surface/Plane.h"

namespace quarn::pipeline {

// Alignment of the band cameras of multi-camera rigs, after calibration. The
// rig relatives end up in the rig manager. One call at a time; a call may use
// `numThreads` workers and joins them before it returns.
class RigAlignment {
 public:
  virtual ~RigAlignment() = default;

  // Whether every rig is aligned on its own (options of the section
  // "independent_rig_alignment").
  virtual bool shouldUseIndependentAlignment(const config::Config& config,
                                             const geocamera::RigManager& rigs,
                                             const CameraMap& cameras,
                                             const graph::CameraGraph& graph) = 0;
  // Throws utils::CanceledException when `progress` asks to stop.
  virtual void alignRigsIndependently(const config::Config& config, geocamera::RigManager& rigs,
                                      const surface::Plane& plane, surface::GroundMesh& mesh,
                                      CameraMap& cameras, graph::CameraGraph& graph,
                                      const utils::Progress& progress,
                                      std::uint64_t numThreads) = 0;
  // Fills `record`; false when the rig relatives could not be computed. An
  // empty errorFilePath writes no statistics file.
  virtual bool alignRigs(graph::CameraGraph& graph, surface::GroundMesh& mesh,
                         const surface::Plane& plane, CameraMap& cameras,
                         const BundleReport& bundleReport, geocamera::RigManager& rigs,
                         ProcessReport::RigRelativesOptimization& record,
                         const utils::Progress& progress, const std::string& errorFilePath,
                         std::uint64_t numThreads) = 0;
  // The camera graphs the rigs are aligned on, positions relative to the
  // same graph centre as `graph`.
  virtual std::vector<graph::CameraGraph> getGraphsToAlignRigs(
      const graph::CameraGraph& graph, const surface::GroundMesh& mesh, const surface::Plane& plane,
      const CameraMap& cameras, const BundleReport& bundleReport,
      const geocamera::RigManager& rigs) = 0;
};

}  // namespace quarn::pipeline
