#pragma once

#include <vector>

#include "Velmora/ioimage/converters/Parameters.h"
#include "Velmora/ioimage/converters/Planes.h"
#include "Velmora/ioimage/readers/Image.h"
#include "Velmora/ioimage/types/LinearTransformation.h"
#include "Velmora/ioimage/types/PixelRange.h"

// Value ranges of images and their normalisation to float planes. All
// functions are pure: the image is only read, so several threads may convert
// one image at once. A failed call leaves nothing behind.
namespace velmora::ioimage::converters {

// The range the parameters give, or the range estimated from all channels
// of the image for their clip percentage. Throws UnknownPixelType for an
// image whose pixel type is outside the enumeration (also when the range is
// given), what parameters.check() throws, and std::bad_variant_access for a
// valueless range.
PixelRange getPixelRange(const readers::Image& image, const Parameters& parameters);

// The map taking `range` to [0, 1]; scale and offset 0 for a range narrower
// than the float epsilon.
LinearTransformation normalizationTransformation(const PixelRange& range);
// The map of getPixelRange(image, parameters).
LinearTransformation normalizationTransformation(const readers::Image& image,
                                                 const Parameters& parameters);

// Physical channel `physicalChannel` mapped by `transformation`. For integer
// samples the offset acts in whole sample units (offset / scale truncated).
// A scale below the double epsilon gives zeros without reading the channel.
// Throws UnknownPixelType, InvalidChannel for a channel outside the image.
FloatPlane normalizeWithTypeFromImage(const readers::Image& image,
                                      const LinearTransformation& transformation,
                                      long physicalChannel);

// One plane per logical channel, in logical order (red first for a colour
// JPEG).
std::vector<FloatPlane> toNormalized(const readers::Image& image,
                                     const LinearTransformation& transformation);
// The same with normalizationTransformation(image, parameters).
std::vector<FloatPlane> toNormalized(const readers::Image& image, const Parameters& parameters);

}  // namespace velmora::ioimage::converters
