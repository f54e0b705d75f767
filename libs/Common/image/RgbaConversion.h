#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Common/image/Band.h"
#include "Common/image/Image.h"
#include "Common/image/StorageType.h"

// Conversion of any raster to an 8-bit RGB(A) image for display, and the band orders that tell
// whether data already is one. Pure functions, safe on any thread.

namespace quarn::image {

enum class RgbConversionType : int {
  RGB = 0,   // colour from red, green and blue, or grey from a single band
  NDVI = 1,  // red-yellow-green ramp of (NIR - red) / (NIR + red) over its own range
};

// Layer indices in the order red, green, blue, alpha (or grey, alpha) when the bands are
// recognised as such: one band, a band and ALPHA, RED GREEN BLUE, or RED GREEN BLUE ALPHA (the
// narrow-band colours do not count). Otherwise 0..n-1 with identityByDefault, else empty.
std::vector<std::size_t> layersOrderRGBA(const std::vector<Band>& bands, bool identityByDefault);

// True for 8-bit data with bands RED GREEN BLUE, optionally with ALPHA, in any order.
bool isRGBAU8(StorageType storageType, const std::vector<Band>& bands);
bool isRGBAU8(const ImageBase& image);

// The display channels whose values decide the display range, each as the band types that may
// feed it, best first: the non-alpha bands one by one when there are fewer than three, else
// green, red and blue (with their narrow twins) when any of them is present, else the first band.
std::vector<std::vector<BandType>> getRgbaConversionBands(const std::vector<Band>& bands);

// A new image of the source's size with layers RED, GREEN, BLUE and, for float sources and
// sources with an ALPHA layer, ALPHA. minimum and maximum are the display range in source values
// (truncated for integer sources); both 0 take it from the data, with the brightest clipPercent
// percent of the pixels above the maximum (none for a single band). Float colour images are
// stretched on square roots. Pixels that are NaN in a displayed band or not opaque in the alpha
// are left out of the range and, for float sources, shown transparent.
// Returns null for a storage type outside the four, an image without layers, and NDVI without a
// red or a NIR band. Throws std::bad_cast when the image is not the Image<T> it reports, and
// std::bad_alloc.
std::unique_ptr<Image<unsigned char>> convertToRGBAU8(const ImageBase& image, float clipPercent,
                                                      float minimum, float maximum,
                                                      RgbConversionType type);

// The k-th largest sample of the plane, repeated values counted; the largest for k of 0 or 1,
// the smallest when the plane holds fewer than k samples. The plane must not be empty.
// Instantiated for the four pixel types.
template <typename T>
T kthLargestValue(const typename Layer<T>::data_t& plane, std::uint64_t k);

}  // namespace quarn::image
