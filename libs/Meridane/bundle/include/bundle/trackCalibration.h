#pragma once

// Lens calibration on tie-point tracks: the features that the graph's matches
// chain over three captures or more, each match checked against the block as
// it stands, each track a free ground point.

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <Eigen/Core>

#include "Meridane/graph/Payloads.h"

namespace quarn::bundle {

// What the track adjustment found for one lens being calibrated.
struct TrackLensEstimate {
  graph::LensCorrection lens;  // its terms against its description
  // Standard deviation of the map's scale as the lens sets it (through the bend of the block
  // that its radial terms trade against), from the adjustment's normal equations and
  // residuals; NaN without tracks.
  double scaleSigma = 0.0;
  std::uint64_t tracks = 0;
  bool accepted = false;  // within the bound, and taken by the lens's cameras
};

// Solves, for every lens named by an enabled camera's uncalibratedLens, its focal length,
// principal point, Brown's radial and decentring terms, shared by its cameras, together with
// the cameras' poses (pulled towards their initial positions by locationPriorFactor per metre,
// against pixel residuals) and one point per track, the observations that lie far off dropped
// between solves. A lens whose terms pin the map's scale within maxScaleSigma takes them as its
// cameras' lensCorrection; the others go back to their description (no correction), as terms
// that leave the scale looser are guesses that move the map with every image. Every pose stays
// as it was. Returns the estimate per lens. The matches' checks, the tracks' points and their
// distances, and the observations' costs at each step of the solves, are worked out on up to
// numThreads threads, each into its own place; the solves sum them on the caller's thread alone
// (the solver's threads would sum in an order of their own), so the estimates are the same bits
// on any number of threads.
std::map<std::uint64_t, TrackLensEstimate> calibrateLensesOnTracks(graph::CameraGraph& graph,
                                                                   double locationPriorFactor,
                                                                   double maxScaleSigma,
                                                                   std::uint64_t numThreads);

// Tie-point tracks as the graph's matches chain them where the block stands, each a list of
// (capture, feature index): the features are read when the tracks are solved, where the lenses'
// terms have moved them by then (applyLensDistortions).
using TrackFeatures = std::vector<std::vector<std::pair<std::uint64_t, std::uint64_t>>>;

// The tracks that calibrateLensesOnTracks and adjustPosesOnTracks would chain now, the matches
// checked on up to numThreads threads; the same on any number.
TrackFeatures chainTrackFeatures(const graph::CameraGraph& graph, std::uint64_t numThreads);

// Solves the enabled cameras' poses on the tie-point tracks as calibrateLensesOnTracks does,
// every lens held as the cameras see it now, until the steps no longer change them: on `chained`
// where given (the observations of cameras no longer enabled left out), else on the tracks
// chained where the block stands. Where those poses pin the map's scale (through the bend of the
// block) within maxScaleSigma, the cameras take them: with a free point per track nothing but
// the images and the positions' pull shapes the block. Cameras that no track reaches keep their
// pose, and all of them do where the scale is looser (strips joined by a narrow overlap turn
// about their lines), unless maxScaleMove is infinite (every lens known) and the poses move the
// map's scale (the ground where the view axes meet it) by more than three times that looser
// spread: the poses the cameras have are then the worse guess. They are also left where they
// would move the map's scale by more than maxScaleMove; an infinite one admits any move. Returns
// the count of cameras set; the same bits on any number of threads.
std::uint64_t adjustPosesOnTracks(graph::CameraGraph& graph, double locationPriorFactor,
                                  double maxScaleSigma, double maxScaleMove,
                                  std::uint64_t numThreads,
                                  const std::optional<TrackFeatures>& chained = std::nullopt);

}  // namespace quarn::bundle
