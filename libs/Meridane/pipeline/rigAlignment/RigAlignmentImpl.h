/*
 * Declares an implementation of RigAlignment that adds no data members, so its methods share no
 * state of their own and work through their arguments. One method tells which kind of alignment
 * suits the data, two carry out an alignment in place, and one selects graphs without changing its
 * inputs. Nothing here enforces an order of calls.
 */
#pragma once

#include "Common/utils/Progress.h"
#include "Meridane/pipeline/rigAlignment/RigAlignment.h"

namespace quarn::pipeline {

// The rig alignment of this library: on the camera graph
// (CameraGraphRigAlignment.h) or layer by layer (IndependentRigAlignment.h).
class RigAlignmentImpl : public RigAlignment {
 public:
  // Takes everything by const reference and only answers; the caller acts on the answer.
  bool shouldUseIndependentAlignment(const config::Config& config,
                                     const geocamera::RigManager& rigs, const CameraMap& cameras,
                                     const graph::CameraGraph& graph) override;
  // Rigs, mesh, cameras and graph may be changed in place; the plane is read only.
  void alignRigsIndependently(const config::Config& config, geocamera::RigManager& rigs,
                              const surface::Plane& plane, surface::GroundMesh& mesh,
                              CameraMap& cameras, graph::CameraGraph& graph,
                              const utils::Progress& progress, std::uint64_t numThreads) override;
  // The bundle report and plane are inputs, while the record is writable like the graph, mesh,
  // cameras and rigs.
  bool alignRigs(graph::CameraGraph& graph, surface::GroundMesh& mesh, const surface::Plane& plane,
                 CameraMap& cameras, const BundleReport& bundleReport, geocamera::RigManager& rigs,
                 ProcessReport::RigRelativesOptimization& record, const utils::Progress& progress,
                 const std::string& errorFilePath, std::uint64_t numThreads) override;
  std::vector<graph::CameraGraph> getGraphsToAlignRigs(const graph::CameraGraph& graph,
                                                       const surface::GroundMesh& mesh,
                                                       const surface::Plane& plane,
                                                       const CameraMap& cameras,
                                                       const BundleReport& bundleReport,
                                                       const geocamera::RigManager& rigs) override;
};

}  // namespace quarn::pipeline
