#pragma once

#include "Velmora/ioimage/converters/Parameters.h"
#include "Velmora/ioimage/converters/Planes.h"
#include "Velmora/ioimage/readers/Image.h"

// Packed, opaque colour words (0xAARRGGBB) for display and detection. Every
// colour value is rounded half away from zero and clamped to 0..255 (NaN
// gives 0). All functions are pure; any thread.
namespace velmora::ioimage::converters {

// Red, green and blue as weighted sums of the channels (row i of rgbWeights
// for logical channel i), stretched from the parameters' range, or from the
// joint range the clip percentage leaves of the three weighted planes, to
// 0..255. An 8-bit colour image with identity weights and the range (0, 255)
// is repacked without arithmetic. Throws what parameters.check() throws,
// InconsistentConversionParameters when rgbWeights does not have one row per channel and
// std::bad_variant_access for a valueless range; a pixel type outside the
// enumeration gives an empty image.
RgbaImage toRGBA(const readers::Image& image, const Parameters& parameters);

// The three planes stretched jointly from their common range (clipped by
// `clipPercentage` per cent at each end, or the plain minimum and maximum
// below the float epsilon) to 0..255, so that their balance is kept; a range
// narrower than the float epsilon gives opaque black. Throws InvalidArguments
// when the planes differ in size.
RgbaImage toRGBAFromWeightedChannels(const FloatPlane& red, const FloatPlane& green,
                                     const FloatPlane& blue, float clipPercentage);

// An 8-bit four-channel image repacked as it is (logical channels red, green,
// blue, alpha). Throws InvalidCast for any other image.
RgbaImage asRGBA(const readers::Image& image);

// A copy of logical channel 0 of an 8-bit image. Throws InvalidCast for any
// other pixel type.
BytePlane asSingleChannel(const readers::Image& image);

}  // namespace velmora::ioimage::converters
