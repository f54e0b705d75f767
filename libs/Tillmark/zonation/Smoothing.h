#pragma once

#include <opencv2/core.hpp>

#include "Tillmark/zonation/Raster.h"

// Rounding off zone borders: a grey-value morphological closing followed by an opening, so
// that thin spurs and narrow inlets of one class into another disappear before polygonizing.
// NaN pixels (no data) hold stand-in values that never win a minimum or maximum (-infinity
// in a dilation, +infinity in an erosion), and are NaN again afterwards; every valid value,
// however large, is kept as a value. Failures are ZonationError.
namespace quarn::zonation {

// True where the raster is NaN.
Mask maskIgnoreLabels(const Raster& raster);

// A copy of the raster with NaN wherever mask is true. Throws ZonationError when the sizes
// differ.
Raster setMaskedToIgnoreLabelIn(const Raster& raster, const Mask& mask);

// closeThenOpen over the whole raster, its NaN pixels NaN again afterwards.
Raster smooth(const Raster& raster, unsigned long kernelSize);

// Smooths every 8-connected area of valid pixels on its own, inside its bounding rectangle,
// so that values never bleed across a no-data gap into another area. Kernel size 1 returns
// a copy; an even size throws "Kernel size must be odd" (unless there is no valid pixel).
Raster smoothDisconnectedRegionsSeparately(const Raster& raster, unsigned long kernelSize);

// Closing then opening with an elliptical kernelSize x kernelSize element, two iterations
// each, in the matrix given (a single-channel float matrix the caller owns), which is
// returned. Valid values also spread into nearby NaN pixels; callers restore those. Throws
// "Kernel size must be odd" for an even size.
cv::Mat closeThenOpen(cv::Mat raster, int kernelSize);

}  // namespace quarn::zonation
