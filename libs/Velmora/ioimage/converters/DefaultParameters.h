#pragma once

#include "Velmora/ioimage/converters/Parameters.h"
#include "Velmora/ioimage/types/ImageProperties.h"

namespace velmora::ioimage {

// The conversion parameters of an image when nothing better is known, from
// its properties alone: the full range of its pixel type; for three channels
// the BT.709 luma weights and red, green, blue in channel order, for any
// other count equal weights (a grey colour image). Throws UnknownPixelType
// for a pixel type outside the enumeration and InvalidArguments for a
// negative channel count.
converters::Parameters estimateParameters(const ImageProperties& properties);

}  // namespace velmora::ioimage
