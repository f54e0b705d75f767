/*
 * Connects the RigAlignment interface to the free functions of the same names in quarn::pipeline.
 * Each method passes its arguments on unchanged and in the same order, and hands back whatever the
 * function returns. Nothing is checked or kept between calls, so the preconditions and results are
 * those of the free functions.
 */
#include "Meridane/pipeline/rigAlignment/RigAlignmentImpl.h"

#include "Meridane/pipeline/rigAlignment/CameraGraphRigAlignment.h"
#include "Meridane/pipeline/rigAlignment/IndependentRigAlignment.h"

namespace quarn::pipeline {

bool RigAlignmentImpl::shouldUseIndependentAlignment(const config::Config& config,
                                                     const geocamera::RigManager& rigs,
                                                     const CameraMap& cameras,
                                                     const graph::CameraGraph& graph) {
  // The pipeline:: qualifier is needed here and in the methods below. Inside a member function the
  // plain name finds the member first, so without the qualifier the method would call itself
  // without end.
  return pipeline::shouldUseIndependentAlignment(config, rigs, cameras, graph);
}

void RigAlignmentImpl::alignRigsIndependently(
    const config::Config& config, geocamera::RigManager& rigs, const surface::Plane& plane,
    surface::GroundMesh& mesh, CameraMap& cameras, graph::CameraGraph& graph,
    const utils::Progress& progress, std::uint64_t numThreads) {
  // Results come back through the non-const references, as there is no return value to pass on.
  pipeline::alignRigsIndependently(config, rigs, plane, mesh, cameras, graph, progress, numThreads);
}

bool RigAlignmentImpl::alignRigs(graph::CameraGraph& graph, surface::GroundMesh& mesh,
                                 const surface::Plane& plane, CameraMap& cameras,
                                 const BundleReport& bundleReport, geocamera::RigManager& rigs,
                                 ProcessReport::RigRelativesOptimization& record,
                                 const utils::Progress& progress, const std::string& errorFilePath,
                                 std::uint64_t numThreads) {
  return pipeline::alignRigs(graph, mesh, plane, cameras, bundleReport, rigs, record, progress,
                             errorFilePath, numThreads);
}

std::vector<graph::CameraGraph> RigAlignmentImpl::getGraphsToAlignRigs(
    const graph::CameraGraph& graph, const surface::GroundMesh& mesh, const surface::Plane& plane,
    const CameraMap& cameras, const BundleReport& bundleReport, const geocamera::RigManager& rigs) {
  return pipeline::getGraphsToAlignRigs(graph, mesh, plane, cameras, bundleReport, rigs);
}

}  // namespace quarn::pipeline
