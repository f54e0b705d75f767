#pragma once

// A three-band pseudo-rig made from the shared Brighton Beach survey: its
// frames' red channel is band 0 (the survey's graph); the green and blue
// channels are bands 1 and 2, their images turned by known rotations r
// (0.3 and 0.5 degrees) through K r K^-1. The survey's features are carried
// through that homography into bands 1 and 2, which keeps every feature's
// index in all three bands; each band matches its captures as band 0 does,
// and the bands of a capture share the matches of their common features.
// The bands start with the capture's orientation.

#include <memory>
#include <vector>

#include <Eigen/Geometry>

#include "Meridane/bundle/testing/BrightonSurvey.h"
#include "Meridane/graph/MultiLayerGraph.h"

namespace quarn::bundle::scene {

struct BrightonPseudoRig {
  std::unique_ptr<BrightonSurvey> survey;  // band 0; the layers refer to its graph
  std::unique_ptr<graph::MultiLayerGraph> layers;
  std::vector<Eigen::Quaterniond> truth;  // per band, from band 0's camera to the band's
};

// Builds the survey with buildBrightonSurvey(threads). `matchesPerCapture`
// features (the first ones) are matched between the bands of each capture.
BrightonPseudoRig makeBrightonPseudoRig(unsigned threads, std::size_t matchesPerCapture);

}  // namespace quarn::bundle::scene
