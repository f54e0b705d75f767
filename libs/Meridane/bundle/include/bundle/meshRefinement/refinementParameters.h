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

  // The ground model, refined once the cameras are final: the matches are
  // measured on a grid this fine (MatchesFilterParameters::gridCells; 60
  // keeps the slopes and strip joins that 30 leaves with a few points a
  // face) and the faces split as in the steps, where their error exceeds
  // this many ground sampling distances of the measurements (4 cm at 2 cm a
  // pixel).
  std::uint32_t groundGridCells = 60;
  double groundFaceErrorGsd = 2.0;

  // The cameras' final poses solved once more on the tie-point tracks, each a free point, for
  // cameras that are each one frame of a wide field; where a lens is left as described after
  // its calibration on the tracks, the poses stay the mesh adjustment's.
  bool posesOnTracks = false;

  // Throws std::invalid_argument naming the first field that is not a
  // number, or groundGridCells outside 1 to kMaxMeasurementGridCells.
  void check() const;
};

}  // namespace quarn::bundle
