/*
 * Fills in conversion parameters from the pixel type and channel count alone, without looking at
 * any sample.
 */
#include "Velmora/ioimage/converters/DefaultParameters.h"

#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/ioimage/types/PixelType.h"

namespace velmora::ioimage {
namespace {

constexpr float kLumaRed = 0.2126f;
constexpr float kLumaGreen = 0.7152f;
constexpr float kLumaBlue = 0.0722f;

}  // namespace

converters::Parameters estimateParameters(const ImageProperties& properties) {
  converters::Parameters parameters;
  parameters.range = minMaxForPixelType(properties.pixelType);
  const Eigen::Index channels = properties.channels;
  if (channels < 0) {
    throw InvalidArguments("Negative channel count in image properties");
  }
  // Both weight sets sum to 1 per output, so a weighted sum stays within the range of its samples.
  // Four channels get 0.25 each, a fourth channel counting like the others; zero channels leave
  // the weights empty.
  if (channels == 3) {
    // The comma initialiser does not resize a dynamic vector.
    parameters.luminanceWeights.resize(3);
    parameters.luminanceWeights << kLumaRed, kLumaGreen, kLumaBlue;
    parameters.rgbWeights = Eigen::Matrix3f::Identity();
  } else if (channels > 0) {
    const float share = 1.0f / static_cast<float>(channels);
    parameters.luminanceWeights = Eigen::VectorXf::Constant(channels, share);
    parameters.rgbWeights = Eigen::Matrix<float, Eigen::Dynamic, 3>::Constant(channels, 3, share);
  }
  return parameters;
}

}  // namespace velmora::ioimage
