#pragma once

#include "Velmora/ioimage/converters/OutputRange.h"
#include "Velmora/ioimage/converters/Parameters.h"
#include "Velmora/ioimage/converters/Planes.h"
#include "Velmora/ioimage/readers/Image.h"

namespace velmora::ioimage::converters {

// The luminance of the image: the weighted sum of its channels (weight i for
// logical channel i), mapped from the parameters' range (or the range the
// clip percentage leaves of the luminance itself) to [0, 1] or [0, 255].
// Nothing is clamped: values outside the range stay outside.
//
// Throws what parameters.check() throws, InconsistentConversionParameters
// when the weights do not match the channel count, InvalidChannel for an image without channels and
// std::bad_variant_access for a valueless range; an image whose pixel type is
// outside the enumeration gives an empty plane. Pure; any thread.
FloatPlane toLuminance(const readers::Image& image, const Parameters& parameters,
                       OutputRange outputRange);

}  // namespace velmora::ioimage::converters
