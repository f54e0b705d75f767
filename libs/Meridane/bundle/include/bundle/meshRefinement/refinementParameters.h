#pragma once

#include <cstdint>

namespace quarn::bundle {

// The settings of the mesh refinement around the mesh adjustment.
struct RefineMeshOnGraphParameters {
  // Refinement steps at most; 0 skips the loop and runs the final phase only.
  std::uint64_t maxSteps = 3;
  // Relative drop of the metric cost below which a phase ends.
  double minRelativeCostChange = 0.01;
  // A face is split for its own error only with more measurements than this
  // and a shortest side longer than minFaceSizeMeters.
  std::uint64_t minMeasurementsPerFace = 30;
  double minFaceSizeMeters = 0.0;
  // Metres: a face whose mean gap between the rays' plane points exceeds
  // this is split.
  double faceErrorThreshold = 0.2;

  // Throws std::invalid_argument naming the first field that is not a number.
  void check() const;
};

}  // namespace quarn::bundle
