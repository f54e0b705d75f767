#pragma once

#include "Meridane/graph/Payloads.h"

namespace quarn::pipeline {

// The edge of two captures of the camera graph from their features: the
// ratio-tested matches (0.75), the pixel homography from the first image to
// the second by PROSAC with local optimisation (inlier threshold three times
// the mean summed positional uncertainty of the matched features, engine
// seeded with 0, 20 to 1500 iterations, confidence 0.995), and from it the
// calibrated homography with the nodes' focal lengths and principal points.
//
// False, leaving `edge` alone, when the pair has fewer than 10 matches.
// Otherwise `edge` gets the calibrated homography and the pair's matches
// appended: all of them, and the inliers of the estimate when it converged
// with at least 20. Failing that, frames that meet in a narrow band (at most
// a quarter of the frame shared) get the similarity that at least 12 matches,
// and 60 % of those inside the band it predicts, agree with; else no inliers
// and the calibrated identity.
//
// Re-entrant, and reproducible: the same pair gives the same edge on any
// thread.
bool buildEdge(const graph::NodePayload& first, const graph::NodePayload& second,
               graph::EdgePayload& edge);

}  // namespace quarn::pipeline
