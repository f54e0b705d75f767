#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include <Eigen/Core>

#include "Common/utils/Progress.h"
#include "Meridane/graph/Payloads.h"
#include "Meridane/pipeline/calibration/BundleTypes.h"
#include "Meridane/surface/GroundMesh.h"
#include "Meridane/surface/Plane.h"

namespace quarn::pipeline {

// The calibration work the pipeline orders on the camera graph: ground-plane
// estimation, the view-angle limit, the plane and relative-rotation
// adjustments, the mesh refinement and the camera quality check. Graph node
// positions, mesh and plane are in metres relative to the graph centre.
//
// Implementations may use worker threads inside a call; every call returns
// only when its work is done, and the pipeline makes one call at a time.
class GraphAdjustment {
 public:
  // Receives a capture id and the ground plane to project its image on.
  using PlaneCallback = std::function<void(std::uint64_t, const surface::Plane&)>;
  // Fraction done, 0 to 1; false asks to stop.

  virtual ~GraphAdjustment() = default;

  // A plane fitted to the points of the first numEdges edges; false when no
  // acceptable plane was found (`plane` unchanged then).
  virtual bool estimateGroundPlane(const graph::CameraGraph& graph, std::uint64_t numEdges,
                                   surface::Plane& plane) = 0;
  // The horizontal plane at the median height of the same points.
  virtual surface::Plane computeMedianGroundPlaneApproximation(const graph::CameraGraph& graph,
                                                               std::uint64_t numEdges) = 0;
  // Among the first numNodes nodes, disables the enabled cameras whose axis
  // makes more than maxAngleRad with the normal.
  virtual void limitAngles(graph::CameraGraph& graph, std::uint64_t numNodes,
                           const Eigen::Vector3d& normal, double maxAngleRad) = 0;

  virtual bool optimizeGraphRelativeRotation(const std::set<std::uint64_t>& nodes,
                                             graph::CameraGraph& graph, std::uint64_t numEdges,
                                             const RelativeRotationParameters& parameters) = 0;
  // `plane` (normal, distance) is read and overwritten.
  virtual OptimizeOnPlaneResults optimizeGraphOnPlaneFull(
      graph::CameraGraph& graph, std::uint64_t numNodes, std::uint64_t numEdges,
      Eigen::Vector4d& plane, bool disableDisconnected, const PlaneCallback& onProjection,
      const utils::Progress& progress) = 0;
  // Adjusts only `nodes`; `plane` is only read.
  virtual bool optimizeGraphOnPlanePartial(const std::set<std::uint64_t>& nodes,
                                           graph::CameraGraph& graph, std::uint64_t numNodes,
                                           std::uint64_t numEdges, Eigen::Vector4d& plane,
                                           const PlaneCallback& onProjection,
                                           const OptimizeOnPlaneParameters& parameters) = 0;

  // Adds the matches that pass the filter to the mesh faces as measurements, triangulating on
  // up to numThreads threads.
  virtual void addGraphMatchesToMesh(const graph::CameraGraph& graph, surface::GroundMesh& mesh,
                                     const surface::Plane& plane,
                                     const MatchesFilterParameters& filter,
                                     const std::string& debugPath, std::uint64_t numThreads) = 0;
  // Refines cameras and mesh together: FINISHED, CANCELLED when progress
  // asked to stop, FAILED otherwise. Writes the 3-D points to pointsPath
  // unless it is empty.
  virtual utils::WorkOutcome refineMeshOnGraph(graph::CameraGraph& graph, surface::GroundMesh& mesh,
                                               const surface::Plane& plane,
                                               const utils::Progress& progress,
                                               const PlaneCallback& onProjection,
                                               const OptimizeOnMeshParameters& optimization,
                                               const MatchesFilterParameters& filter,
                                               const RefineMeshOnGraphParameters& refinement,
                                               const std::string& pointsPath, double limit) = 0;

  // One record per graph node.
  virtual BundleReport generateReport(const graph::CameraGraph& graph, surface::GroundMesh& mesh,
                                      const QualityParameters& quality) = 0;
  // Disables the cameras that fail the thresholds, in the graph and in the
  // report.
  virtual void disableBadCameras(graph::CameraGraph& graph, BundleReport& report,
                                 const QualityParameters& quality) = 0;
};

}  // namespace quarn::pipeline
