#pragma once

// Rig alignment on the camera graph: for each rig and each band camera
// besides the feature layer, a few well-connected captures are picked, the
// band's features are extracted from their files and matched within the
// band and against the captures' feature-layer features, and the bundle
// adjustment solves the band camera's rotation relative to the rig. The new
// rotations go into the rig and into every capture of the rig.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Meridane/geocamera/RigManager.h"
#include "Meridane/graph/Payloads.h"
#include "Meridane/pipeline/calibration/BundleTypes.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderReturn.h"
#include "Meridane/pipeline/states/ProcessReport.h"
#include "Meridane/surface/GroundMesh.h"
#include "Meridane/surface/Plane.h"

namespace quarn::pipeline {

// What the selection and the sub-graph of one rig read; references only.
struct RigAlignmentInputs {
  const graph::CameraGraph& graph;  // node id = capture id
  const surface::GroundMesh& mesh;
  const surface::Plane& plane;
  const CameraMap& cameras;
  std::uint64_t rigId;
  const rig::Rig& rig;
};

// The captures a band of the rig is aligned on. useAllCameras: every
// enabled capture of `rigId` (ascending). Otherwise four captures of the
// inputs' rig spread by farthest-point sampling from the best-connected one
// with the smallest reprojection error, plus their graph neighbours whose
// ids differ by 2 or more (any order). No eligible capture gives an empty
// selection (logged). Throws std::out_of_range for a capture without camera.
std::vector<std::uint64_t> selectCamerasForRigAlignment(const RigAlignmentInputs& inputs,
                                                        const BundleReport& report,
                                                        std::uint64_t rigId, bool useAllCameras);

// A graph whose node i is selection[i] with its adjusted pose and the rig
// camera's pinhole (image centre, focal length), without features, and an
// empty edge for every capture-graph edge within the rig between selected
// captures. Only reads its inputs: may run on several threads at once.
graph::CameraGraph buildRigAlignmentSubGraph(const RigAlignmentInputs& inputs,
                                             const std::vector<std::uint64_t>& selection,
                                             const rig::RigCamera& rigCamera);

// One sub-graph per rig, ascending rig id, from the spread selection; only
// their node positions are meaningful. Throws std::out_of_range for a
// capture without camera.
std::vector<graph::CameraGraph> getGraphsToAlignRigs(
    const graph::CameraGraph& graph, const surface::GroundMesh& mesh, const surface::Plane& plane,
    const CameraMap& cameras, const BundleReport& report, const geocamera::RigManager& rigManager);

// Aligns every rig of `rigManager`, one after the other, its bands on up to
// min(bands - 1, maxThreads) threads. True when every rig was aligned; a rig
// that is not keeps its rotations and its captures their geometries. A
// false progress answer stops at once: the rig being aligned is left as it
// was, later rigs are not tried, and the answer is false. `debugFilePath`
// (may be empty) receives the errors before ("b") and after ("a") of the
// last rig aligned. Throws std::invalid_argument for maxThreads 0, and
// rethrows the first exception of a band worker after joining them all
// (the rig then unchanged). Uses the graph, mesh and report read-only.
bool alignRigs(const graph::CameraGraph& graph, const surface::GroundMesh& mesh,
               const surface::Plane& plane, const CameraMap& cameras, const BundleReport& report,
               geocamera::RigManager& rigManager, ProcessReport::RigRelativesOptimization& result,
               const std::function<bool(float)>& progress, const std::string& debugFilePath,
               std::uint64_t maxThreads);

}  // namespace quarn::pipeline
