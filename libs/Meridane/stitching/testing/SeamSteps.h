#pragma once

// The brightness steps at the seams of a composed 8-bit mosaic. The composition's debug tiles
// (colour balance "debug_tiles_path") tell which capture took each mosaic pixel: the mapping
// layers of ranks 0 and 1 name the nearest captures, the "nearest" (balanced) and
// "non_balanced_nearest" sets hold their values.

#include <string>
#include <vector>

namespace quarn::stitching::testing {

struct SeamStripes {
  // The strips of a seam between captures a and b: the pixels of a whose distance to the
  // nearest pixel of b lies in [inner, outer] (pixels), and the same on b's side. The default
  // lies past the window blender's widest band (20 pixels across the seam).
  double inner = 12.0;
  double outer = 24.0;
  long minPixels = 200;  // on each side; shorter seams are left out
  // The step across the seam is taken stretch by stretch: the seam pixels of a square of
  // `stretch` pixels, with the strip pixels nearest to them, at least `minStretchPixels` on
  // each side.
  double stretch = 32.0;
  long minStretchPixels = 40;
  // The window of SeamStep::alike (pixels, odd) and the correlation over it that counts as
  // ground seen alike.
  int alikeWindow = 21;
  double alikeCorrelation = 0.7;
};

struct SeamStep {
  int first = -1;  // the two captures' ids, first < second
  int second = -1;
  long pixels = 0;  // in the smaller strip
  // Mean luminance of the mosaic in first's strip over that in second's, less 1; with a
  // reference of the ground, of the mosaic's luminance over the reference's, so that the ground's
  // own changes across the seam drop out.
  double mosaic = 0.0;
  // Across the seam as a user sees it: on each stretch of the seam, the median luminance of the
  // mosaic in first's strip over that in second's (each pixel over the reference's, with one);
  // the seam's step is the median of its stretches' ratios, less 1, NaN without stretches. The
  // medians leave out what the ground holds on one side only (a tree, a car); without a
  // reference, a change of the ground along the seam (a road beside a forest) stays in.
  double across = 0.0;
  // Over the pixels up to `outer` from the seam whose ranks 0 and 1 are the two captures: the
  // median of first's luminance over second's on the same ground, less 1, after the balance
  // ("nearest") and before it ("non_balanced_nearest"); NaN without those debug tiles or
  // pixels. The median leaves out what differs for other reasons than brightness (relief seen
  // from two sides, glints).
  double balanced = 0.0;
  double unbalanced = 0.0;
  // The balanced ratio over the ground that both captures see alike: where their luminance
  // correlates over a window (SeamStripes::alikeWindow) by at least alikeCorrelation; NaN with
  // fewer than minPixels such pixels. This leaves out canopy that one capture shows where the
  // other shows the road beside it.
  double alike = 0.0;
};

// The seams of the mosaic at `mosaicPath` (8-bit RGB with alpha), its captures named by the
// debug tiles in `debugFolder` (mapping_0.vrt, and for the capture steps mapping_1.vrt with
// nearest_0/1.vrt and non_balanced_nearest_0/1.vrt). Luminance is 0.299 R + 0.587 G + 0.114 B.
// `referencePath`, when not empty, is an 8-bit RGB raster of the ground on the mosaic's grid
// (the mosaic's "mosaic" step is then measured against it). Throws std::runtime_error when a
// raster cannot be read or the grids differ in pixel size.
std::vector<SeamStep> seamSteps(const std::string& mosaicPath, const std::string& debugFolder,
                                const SeamStripes& stripes = {},
                                const std::string& referencePath = "");

// The largest and the median magnitude of a step of the seams (SeamStep::mosaic,
// across, balanced or unbalanced), NaN steps left out; 0 without seams.
double largestStep(const std::vector<SeamStep>& steps, double SeamStep::*step);
double medianStep(const std::vector<SeamStep>& steps, double SeamStep::*step);

}  // namespace quarn::stitching::testing
