/*
 * Declares an implementation of GraphAdjustment that adds no data members of its own: each call
 * works on the graph, mesh, plane and report passed in, and results come back as return values or
 * through non-const references. The caller owns all of that state and decides the order of the
 * steps.
 */
#pragma once

#include "Common/utils/Progress.h"
#include "Meridane/pipeline/calibration/GraphAdjustment.h"

namespace quarn::pipeline {

// The graph adjustment of the bundle library: relative rotations, the plane
// adjustments, face measurements, the mesh refinement, the quality report
// and the disabling of bad cameras; the ground-plane estimation and the
// view-angle limit are those of graph building. Not synchronised; every call
// runs on the caller's thread.
class BundleGraphAdjustment final : public GraphAdjustment {
 public:
  // The estimate arrives through `plane` and the bool comes separately, so a caller has to look at
  // both; the median approximation below returns its plane directly, with no such flag.
  bool estimateGroundPlane(const graph::CameraGraph& graph, std::uint64_t numEdges,
                           surface::Plane& plane) override;
  surface::Plane computeMedianGroundPlaneApproximation(const graph::CameraGraph& graph,
                                                       std::uint64_t numEdges) override;
  // Changes the graph in place. The limit is in radians: 30 degrees is passed as about 0.524.
  void limitAngles(graph::CameraGraph& graph, std::uint64_t numNodes, const Eigen::Vector3d& normal,
                   double maxAngleRad) override;

  bool optimizeGraphRelativeRotation(const std::set<std::uint64_t>& nodes,
                                     graph::CameraGraph& graph, std::uint64_t numEdges,
                                     const RelativeRotationParameters& parameters) override;
  // The plane is a four-vector taken by non-const reference: it goes in as the start and may come
  // back changed, so keep a copy if the old one is still needed.
  OptimizeOnPlaneResults optimizeGraphOnPlaneFull(graph::CameraGraph& graph, std::uint64_t numNodes,
                                                  std::uint64_t numEdges, Eigen::Vector4d& plane,
                                                  bool disableDisconnected,
                                                  const PlaneCallback& onProjection,
                                                  const utils::Progress& progress) override;
  // Unlike the full adjustment, this takes a set of node ids and tuning parameters, but no
  // progress object through which a caller could follow it.
  bool optimizeGraphOnPlanePartial(const std::set<std::uint64_t>& nodes, graph::CameraGraph& graph,
                                   std::uint64_t numNodes, std::uint64_t numEdges,
                                   Eigen::Vector4d& plane, const PlaneCallback& onProjection,
                                   const OptimizeOnPlaneParameters& parameters) override;

  void addGraphMatchesToMesh(const graph::CameraGraph& graph, surface::GroundMesh& mesh,
                             const surface::Plane& plane, const MatchesFilterParameters& filter,
                             const std::string& debugPath, std::uint64_t numThreads) override;
  // Graph and mesh may both be changed, while the plane stays as given.
  utils::WorkOutcome refineMeshOnGraph(graph::CameraGraph& graph, surface::GroundMesh& mesh,
                                       const surface::Plane& plane, const utils::Progress& progress,
                                       const PlaneCallback& onProjection,
                                       const OptimizeOnMeshParameters& optimization,
                                       const MatchesFilterParameters& filter,
                                       const RefineMeshOnGraphParameters& refinement,
                                       const std::string& pointsPath, double limit) override;

  BundleReport generateReport(const graph::CameraGraph& graph, surface::GroundMesh& mesh,
                              const QualityParameters& quality) override;
  void disableBadCameras(graph::CameraGraph& graph, BundleReport& report,
                         const QualityParameters& quality) override;
};

}  // namespace quarn::pipeline
