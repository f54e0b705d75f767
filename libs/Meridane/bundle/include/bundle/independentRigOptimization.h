#pragma once

// Alignment of the camera orientations of chosen band layers of a
// multi-layer graph to reference layers and the ground mesh: point residuals (a target
// feature against the mesh point of its match in a reference image of the
// same capture), pair residuals (a target layer's own matches between
// captures through the mesh faces) and cross-pair residuals (matches
// between two target layers of one capture through a mesh face), solved
// three times with decreasing Cauchy thresholds.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "Meridane/graph/MultiLayerGraph.h"
#include "Meridane/surface/GroundMesh.h"
#include "Meridane/surface/Plane.h"

namespace quarn::bundle {

struct IndependentRigOptimizationConfig {
  // The point and cross-pair residuals together weigh c / (1 + c) of the
  // whole, the pair residuals the rest.
  double crossWeight = 3.5;
  // A point residual's weight against half a cross-pair residual.
  double primaryWeight = 2.0;
  // Pixels: point residuals are kept below this error at the start, cross
  // pairs below this times sqrt 2 after the first solve.
  double firstOutlierRejectionThreshold = 100.0;
  double secondOutlierRejectionThreshold = 100.0;
  // Pixels: the Cauchy thresholds of the three solves.
  double initialLossThreshold = 40.0;
  double mainLossThreshold = 20.0;
  double finalLossThreshold = 5.0;

  // Throws std::invalid_argument naming the first field that is not a
  // number, negative (crossWeight), or not positive (the others).
  void check() const;
};

// Moves the orientation of every node of the target layers; their
// locations, which the rig fixes, stay as they are. True when the last
// solve converged, or when there is nothing to do (no target layer, every
// capture graph empty); false otherwise, the orientations moved all the
// same. Builds on up to `numThreads` threads, which the
// solver uses too. A false progress answer throws
// utils::CanceledException. Throws std::invalid_argument for a bad
// configuration (before anything is built), std::out_of_range for a layer,
// match list, face or feature index the inputs lack, and
// std::bad_optional_access for a target layer without a graph; the
// orientations may have moved in earlier solves.
bool alignLayers(const IndependentRigOptimizationConfig& config, const surface::Plane& plane,
                 const surface::GroundMesh& mesh, graph::MultiLayerGraph& mlg,
                 const std::vector<std::uint64_t>& referenceLayers,
                 const std::vector<std::uint64_t>& targetLayers,
                 const std::function<bool(float)>& progress, std::uint64_t numThreads);

// The first face the ray meets, and the ray parameter of the hit: found by
// walking the mesh from `startFace` (0: the first face) to where the ray
// meets `plane`, then re-aimed at the plane of the face found until the
// face's triangle is hit; the search of every face when that fails. The
// number of fall-backs to the full search is counted process-wide.
std::optional<std::pair<std::uint64_t, double>> intersectRayWithMesh(
    const surface::Ray& ray, const surface::Plane& plane, const surface::GroundMesh& mesh,
    std::uint64_t startFace);

// Fall-backs of intersectRayWithMesh to the search of every face so far.
std::uint64_t rayMeshFallbackCount();

}  // namespace quarn::bundle
