#pragma once

#include <variant>

#include <Eigen/Core>

#include "Velmora/ioimage/types/PixelRange.h"

namespace velmora::ioimage::converters {

// How the converters weigh channels and find the value range of an image.
// estimateParameters (DefaultParameters.h) gives the defaults of an image.
struct Parameters {
  // A clip percentage (the range is estimated from the samples, that share
  // of the values cut off at each end; 0 takes the plain minimum and
  // maximum), or the range itself.
  std::variant<float, PixelRange> range = 0.0f;
  // One weight per logical channel, for toLuminance.
  Eigen::VectorXf luminanceWeights;
  // One row per logical channel: its shares of red, green and blue, for toRGBA.
  Eigen::Matrix<float, Eigen::Dynamic, 3> rgbWeights;

  // Throws std::invalid_argument naming the field for a clip percentage outside [0, 100) (the
  // clipped positions would fall outside the samples), a range end that is NaN, or a weight
  // that is not finite. The converters call it on entry.
  void check() const;
};

}  // namespace velmora::ioimage::converters
