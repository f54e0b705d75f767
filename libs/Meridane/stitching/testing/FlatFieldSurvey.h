#pragma once

// A fixed-wing survey of one bare field: a level ground of one albedo with a faint texture,
// flown in parallel lines by a camera whose exposure changes from frame to frame and whose lens
// darkens the frame towards its corners, at a rolling and pitching attitude. A balanced mosaic
// of it is one flat brightness; every step in it is the balance's.

#include <cstddef>
#include <string>
#include <vector>

#include <Eigen/Core>

#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/Tiler.h"

namespace quarn::stitching::testing {

struct FlatFieldSetup {
  std::string folder;  // an existing folder for the captures
  std::size_t lines = 2;
  std::size_t imagesPerLine = 13;
  double heightM = 100.0;
  long cols = 1280;
  long rows = 960;
  double focalPx = 1070.0;
  double forwardOverlap = 0.75;
  double sideOverlap = 0.6;
  double gainSpread = 0.15;  // exposure gains are drawn from [1 - spread, 1 + spread]
  double vignetting = 0.35;  // the share of brightness lost at the frame corners
  double attitudeDeg = 3.0;  // roll and pitch are drawn from [-attitude, attitude]
  double crabDeg = 0.0;      // the heading is off the line by up to this, as the wind turns it
  double albedo = 110.0;     // the field's mean value
  double textureShare = 0.06;
  unsigned seed = 11;
};

struct FlatFieldSurvey {
  CameraMap cameras;  // 8-bit, three equal bands, files in the folder
  std::vector<double> gains;
  double gsdM = 0.0;
  std::string projection;
};

// Throws std::runtime_error when a capture cannot be written.
FlatFieldSurvey makeFlatFieldSurvey(const FlatFieldSetup& setup);

// A tiler over the lines' cameras grown by `marginM`, at the survey's GSD.
Tiler flatFieldTiler(const FlatFieldSurvey& survey, double marginM, long tile);

// The field's value at a map point, before exposure and lens.
double fieldValue(const FlatFieldSetup& setup, const Eigen::Vector2d& p);

// How flat a mosaic of the field is once its texture is divided out: the means of the ratio of
// mosaic to field over blocks of `block` pixels wholly covered by the mosaic.
struct Flatness {
  std::size_t blocks = 0;
  double spread = 0.0;  // the 99th over the 1st percentile of the block means, less 1
  double step = 0.0;    // the largest ratio of two side by side blocks, less 1
  double p99Step = 0.0;
};
Flatness flatnessOf(const std::string& mosaicPath, const FlatFieldSetup& setup, int block);

}  // namespace quarn::stitching::testing
