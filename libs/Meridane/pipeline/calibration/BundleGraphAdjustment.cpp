/*
 * Forwards each call of the adjustment interface to one free function, with the arguments in the
 * same order and nothing checked, cached or logged on the way. The ground plane and view angle
 * calls go to functions of the enclosing pipeline namespace, the others to the bundle namespace.
 * Preconditions, results and exceptions are therefore those of the function called.
 */
#include "Meridane/pipeline/calibration/BundleGraphAdjustment.h"

#include "Meridane/bundle/include/bundle/meshRefinement/meshRefinement.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilder.h"
#include "Meridane/pipeline/graphBuilding/planeEstimation.h"

namespace quarn::pipeline {

bool BundleGraphAdjustment::estimateGroundPlane(const graph::CameraGraph& graph,
                                                std::uint64_t numEdges, surface::Plane& plane) {
  // The namespace qualifier is needed: inside the member, the bare name would find the member
  // itself and recurse without end.
  return pipeline::estimateGroundPlane(graph, numEdges, plane);
}

surface::Plane BundleGraphAdjustment::computeMedianGroundPlaneApproximation(
    const graph::CameraGraph& graph, std::uint64_t numEdges) {
  return pipeline::computeMedianGroundPlaneApproximation(graph, numEdges);
}

void BundleGraphAdjustment::limitAngles(graph::CameraGraph& graph, std::uint64_t numNodes,
                                        const Eigen::Vector3d& normal, double maxAngleRad) {
  pipeline::limitAngles(graph, numNodes, normal, maxAngleRad);
}

bool BundleGraphAdjustment::optimizeGraphRelativeRotation(
    const std::set<std::uint64_t>& nodes, graph::CameraGraph& graph, std::uint64_t numEdges,
    const RelativeRotationParameters& parameters) {
  return bundle::optimizeGraphRelativeRotation(nodes, graph, numEdges, parameters);
}

OptimizeOnPlaneResults BundleGraphAdjustment::optimizeGraphOnPlaneFull(
    graph::CameraGraph& graph, std::uint64_t numNodes, std::uint64_t numEdges,
    Eigen::Vector4d& plane, bool disableDisconnected, const PlaneCallback& onProjection,
    const utils::Progress& progress) {
  // The callback and the progress object are passed on by reference and not copied here, so both
  // must outlive the call.
  return bundle::optimizeGraphOnPlaneFull(graph, numNodes, numEdges, plane, disableDisconnected,
                                          onProjection, progress);
}

bool BundleGraphAdjustment::optimizeGraphOnPlanePartial(
    const std::set<std::uint64_t>& nodes, graph::CameraGraph& graph, std::uint64_t numNodes,
    std::uint64_t numEdges, Eigen::Vector4d& plane, const PlaneCallback& onProjection,
    const OptimizeOnPlaneParameters& parameters) {
  // numNodes and numEdges have the same type, so the compiler would accept them swapped; their
  // order has to be kept by hand.
  return bundle::optimizeGraphOnPlanePartial(nodes, graph, numNodes, numEdges, plane, onProjection,
                                             parameters);
}

void BundleGraphAdjustment::addGraphMatchesToMesh(const graph::CameraGraph& graph,
                                                  surface::GroundMesh& mesh,
                                                  const surface::Plane& plane,
                                                  const MatchesFilterParameters& filter,
                                                  const std::string& debugPath,
                                                  std::uint64_t numThreads) {
  bundle::addGraphMatchesToMesh(graph, mesh, plane, filter, debugPath, numThreads);
}

utils::WorkOutcome BundleGraphAdjustment::refineMeshOnGraph(
    graph::CameraGraph& graph, surface::GroundMesh& mesh, const surface::Plane& plane,
    const utils::Progress& progress, const PlaneCallback& onProjection,
    const OptimizeOnMeshParameters& optimization, const MatchesFilterParameters& filter,
    const RefineMeshOnGraphParameters& refinement, const std::string& pointsPath, double limit) {
  // The outcome is handed back uninspected. No copy of graph or mesh is taken beforehand, so
  // whatever the refinement changed before ending early stays changed.
  return bundle::refineMeshOnGraph(graph, mesh, plane, progress, onProjection, optimization, filter,
                                   refinement, pointsPath, limit);
}

BundleReport BundleGraphAdjustment::generateReport(const graph::CameraGraph& graph,
                                                   surface::GroundMesh& mesh,
                                                   const QualityParameters& quality) {
  // The graph is read-only here but the mesh is not, so a caller must not count on an unchanged
  // mesh after asking for a report.
  return bundle::generateReport(graph, mesh, quality);
}

void BundleGraphAdjustment::disableBadCameras(graph::CameraGraph& graph, BundleReport& report,
                                              const QualityParameters& quality) {
  // Needs a report made beforehand, the kind generateReport returns, and may change it along with
  // the graph.
  bundle::disableBadCameras(graph, report, quality);
}

}  // namespace quarn::pipeline
