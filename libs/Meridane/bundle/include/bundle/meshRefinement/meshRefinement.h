#pragma once

// Mesh refinement, the last stage of mesh bundle adjustment: camera
// adjustments against the ground mesh alternate with the splitting of faces
// whose matches disagree with a flat face and with mesh-height
// optimisation, until the error stops falling; then two camera adjustments
// under weights from the remaining errors; then, with the cameras final, the
// ground model: the matches measured on a finer grid, the faces split where
// they depart from a flat face as in the steps, the sparsely measured ones
// cut down, and a final mesh optimisation; and a results summary (NOTICE).

#include <cstdint>
#include <functional>
#include <string>

#include "Common/utils/Progress.h"
#include "Meridane/bundle/include/bundle/meshOptimization.h"
#include "Meridane/bundle/include/bundle/meshRefinement/refinementParameters.h"
#include "Meridane/graph/Payloads.h"
#include "Meridane/surface/GroundMesh.h"
#include "Meridane/surface/Plane.h"

namespace quarn::bundle {

// Refines the graph's camera poses and the mesh (vertices, faces, heights,
// measurements) in place, on the caller's thread (the adjustments, the
// costs and the split passes' face errors use their own workers, up to
// `optimizeParameters.numThreads`). `progress` receives the whole run's fraction, the steps
// sharing 0 to 0.4 and the final phase 0.4 to 1; a false answer stops the
// run after the camera adjustment it interrupts. `debugPointsPath`, when not
// empty, receives the ground model's points. The trailing value is not
// read.
//
// Returns FINISHED; with what was changed so far left changed, CANCELLED when
// progress asked to stop (no summary then) and FAILED when a face split finds
// a face over a repeated vertex (an ERROR line; the pass changes nothing
// then). Throws std::invalid_argument for bad parameters before anything
// changes, and what addGraphMatchesToMesh and optimizeGraphOnMesh throw for
// bad measurements.
utils::WorkOutcome refineMeshOnGraph(graph::CameraGraph& graph, surface::GroundMesh& mesh,
                                     const surface::Plane& plane, const utils::Progress& progress,
                                     const PlaneCallback& planeCallback,
                                     const OptimizeOnMeshParameters& optimizeParameters,
                                     const MatchesFilterParameters& matchesFilter,
                                     const RefineMeshOnGraphParameters& parameters,
                                     const std::string& debugPointsPath, double);

// optimizeGraphOnMesh of every node with type 0: the mesh heights move, the
// cameras stay. Solves on one thread, whatever `parameters` say, so that the
// heights are the same on any number of threads.
OptimizeOnMeshResults optimizeMesh(graph::CameraGraph& graph, surface::GroundMesh& mesh,
                                   const surface::Plane& plane, const PlaneCallback& planeCallback,
                                   const std::function<bool(float)>& progress,
                                   const OptimizeOnMeshParameters& parameters);

// Metres: the mean gap between the two rays' points on their face's plane
// over the measurements whose gap is shorter than `cutoffM`; NaN when none.
// Taken on up to `numThreads` threads, the same bits on any number.
double averagePlaneIntersectionError(const graph::CameraGraph& graph,
                                     const surface::GroundMesh& mesh, double cutoffM,
                                     std::uint64_t numThreads = 1);

// Pixels: the mean length of the transfer errors in both cameras over the
// measurements whose two errors are both shorter than `cutoffPx` (each such
// measurement counts twice); NaN when none. Taken on up to `numThreads`
// threads, the same bits on any number.
double averagePlaneTransferPixelError(const graph::CameraGraph& graph,
                                      const surface::GroundMesh& mesh, double cutoffPx,
                                      std::uint64_t numThreads = 1);

}  // namespace quarn::bundle
