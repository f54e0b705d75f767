#pragma once

// The two prior weights of the final camera adjustments of the mesh
// refinement, from the transfer errors and face height differences that the
// current cameras and mesh still show.

#include "Meridane/bundle/include/bundle/meshOptimization.h"
#include "Meridane/graph/Payloads.h"
#include "Meridane/surface/GroundMesh.h"
#include "Meridane/surface/Plane.h"

namespace quarn::bundle {

// Heights scales below this (metres) come from a level mesh, not from the
// relief, and would make the level-face prior's weight explode.
constexpr double kMinHeightScaleM = 1e-3;

// Replaces the mesh's measurements by the graph's matches that pass
// `filter`, then returns `options` with
//   locationPriorFactor   = 0.2 P
//   horizontalPriorFactor = 0.2 P / H
// where P (pixels) is the length of the mean transfer error vector in each
// camera plus the root of their summed sample variances over the
// measurements, and H (metres) likewise of the faces' corner height
// differences (z0 - z1, z1 - z2, z2 - z0) with population variances. With
// fewer than two transfers, no face, or H below kMinHeightScaleM both
// weights stay as given (logged at INFO). Throws what addGraphMatchesToMesh
// throws.
OptimizeOnMeshParameters computeParameters(const graph::CameraGraph& graph,
                                           surface::GroundMesh& mesh, const surface::Plane& plane,
                                           const MatchesFilterParameters& filter,
                                           const OptimizeOnMeshParameters& options);

}  // namespace quarn::bundle
