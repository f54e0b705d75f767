#pragma once

// Lens calibration on tie-point tracks: the features that the graph's matches
// chain over three captures or more, each match checked against the block as
// it stands, each track a free ground point.

#include <cstdint>
#include <map>

#include <Eigen/Core>

#include "Meridane/graph/Payloads.h"

namespace quarn::bundle {

// What the track adjustment found for one lens being calibrated.
struct TrackLensEstimate {
  Eigen::Vector2d radial = Eigen::Vector2d::Zero();  // k1, k2
  // Standard deviation of 2 k1 + k2, what the map's scale follows (-2 dk1 - dk2), from the
  // adjustment's normal equations and residuals; NaN without tracks.
  double scaleSigma = 0.0;
  std::uint64_t tracks = 0;
  bool accepted = false;  // within the determinacy bound, and taken by the lens's cameras
};

// Solves, for every lens named by an enabled camera's uncalibratedLens, Brown's radial and
// decentring terms and a principal point offset shared by its cameras, together with the
// cameras' poses (pulled towards their initial positions by locationPriorFactor per metre,
// against pixel residuals) and one point per track. A lens whose 2 k1 + k2 the tracks pin
// within maxScaleSigma takes the radial terms found as its cameras' lensDistortion; the other
// lenses, and every pose, stay as they were. When no lens's tracks pin it within twice the
// bound where the block starts, nothing is solved. Returns the estimate per lens: for a lens
// not solved for, the terms it started from and its spread there.
std::map<std::uint64_t, TrackLensEstimate> calibrateLensesOnTracks(graph::CameraGraph& graph,
                                                                   double locationPriorFactor,
                                                                   double maxScaleSigma);

}  // namespace quarn::bundle
