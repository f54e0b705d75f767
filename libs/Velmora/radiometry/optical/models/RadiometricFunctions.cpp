/*
 * Checks shapes, offsets and factors, and derives the gamma and normalisation values that
 * radiometric correction works with. The functions hold no state: each result depends on the
 * arguments alone. The verify functions return silently when the input fits and otherwise throw
 * InvalidData, most of them with the caller's context in the message. The correction factor is
 * computed in double, then rounded to float and checked in that form, since the float is what
 * callers receive.
 */
#include "Velmora/radiometry/optical/models/RadiometricFunctions.h"

#include <cmath>
#include <cstdint>
#include <sstream>

#include "Velmora/ioimage/types/PixelType.h"
#include "Velmora/radiometry/optical/Error.h"

namespace velmora::radiometry::optical {

void verifyConsistentChannelCount(unsigned long found, unsigned long expected,
                                  const std::string& context) {
  if (found == expected) return;
  std::ostringstream message;
  message << context << ": invalid number of channels, found " << found << " but expected "
          << expected << " from image metadata";
  throw InvalidData(message.str());
}

void verifyConsistentMatrixBlocks(long rows, long cols, long blockRows, long blockCols,
                                  const std::string& context) {
  // The block sizes are tested for being positive first, because a remainder by zero is undefined.
  // A matrix of 8 x 12 passes with blocks of 4 x 6 (2 and 2) but not with 4 x 4 (2 and 3).
  if (blockRows > 0 && blockCols > 0 && rows % blockRows == 0 && cols % blockCols == 0 &&
      rows / blockRows == cols / blockCols) {
    return;
  }
  std::ostringstream message;
  message << context << ": matrix (" << rows << "," << cols << ") cannot be divided in blocks of ("
          << blockRows << "," << blockCols << ")";
  throw InvalidData(message.str());
}

void verifyWindowInsideMap(long mapRows, long mapCols, const Eigen::Vector2i& offset, long rows,
                           long cols, const std::string& context) {
  // A window may touch the far edge: offset 2 with 6 columns fits a map of 8 columns exactly.
  if (offset.x() >= 0 && offset.y() >= 0 && offset.y() + rows <= mapRows &&
      offset.x() + cols <= mapCols) {
    return;
  }
  std::ostringstream message;
  message << context << ": window of (" << rows << "," << cols << ") at offset (" << offset.x()
          << "," << offset.y() << ") reaches past the map of (" << mapRows << "," << mapCols << ")";
  throw InvalidData(message.str());
}

void verifyWindowsInsideMaps(const std::vector<BandImage>& maps, const BandImages& images,
                             const Eigen::Vector2i& offset, const std::string& context) {
  // Stops at the shorter list, so images beyond the last map are not checked here.
  for (std::size_t band = 0; band < images.size() && band < maps.size(); ++band) {
    verifyWindowInsideMap(maps[band].rows(), maps[band].cols(), offset, images[band].rows(),
                          images[band].cols(), context);
  }
}

double inverseOfScale(double scale, double smallestMagnitude) {
  // Only the magnitude counts, so negative scales are inverted too.
  if (std::abs(scale) < smallestMagnitude) {
    throw InvalidData("Inverse of LinearTransformation not defined for null scale value.");
  }
  return 1.0 / scale;
}

double transform(const GammaTransform& gamma, double x) {
  return gamma.scale * std::pow(x, gamma.exponent) + gamma.offset;
}

bool isGammaTransformationApplied(const Camera& camera) {
  return static_cast<std::int64_t>(camera.gammaTransforms.size()) == camera.channelCount;
}

std::vector<float> makeGammaLut(const GammaTransform& gamma, float maxValue) {
  constexpr float kLargestLevel = 65535.0f;
  // Clamping comes before the cast because converting a float outside the integer's range is
  // undefined. A maximum of 4095 gives 4096 entries, since level 0 has one as well.
  const auto last = static_cast<std::uint16_t>(
      maxValue >= kLargestLevel ? kLargestLevel : (maxValue > 0.0f ? maxValue : 0.0f));
  // Levels are scaled by the uncapped maximum, so a table capped at 65535 covers only the lower
  // part of the gamma curve's input range.
  const double inverse = 1.0 / static_cast<double>(maxValue);
  std::vector<float> table(static_cast<std::size_t>(last) + 1);
  for (std::size_t level = 0; level < table.size(); ++level) {
    table[level] = static_cast<float>(transform(gamma, static_cast<double>(level) * inverse));
  }
  return table;
}

velmora::ioimage::LinearTransformation originalImageNormalizationTransformation(
    const Camera& camera) {
  auto type = static_cast<velmora::ioimage::PixelType>(camera.pixelType);
  if (type == velmora::ioimage::PixelType::UInt8) type = velmora::ioimage::PixelType::UInt16;
  const auto range = velmora::ioimage::minMaxForPixelType(type);
  const double scale = 1.0 / static_cast<double>(range.max - range.min);
  // The offset sends the smallest value to 0: a range of -100 to 300 gives scale 0.0025 and offset
  // 0.25, so 300 maps to 1.
  return {scale, -static_cast<double>(range.min) * scale};
}

double computeOpticalCorrectionFactor(double fNumber, double exposureTime, double iso,
                                      double sensitivity) {
  return fNumber * fNumber / ((exposureTime * sensitivity) * iso);
}

float verifiedCorrectionFactor(double factor, const std::string& context) {
  // The test follows the rounding because a tiny positive double such as 1e-60 becomes 0 as a
  // float. NaN fails the comparison and is refused too.
  const auto rounded = static_cast<float>(factor);
  if (rounded > 0.0f && std::isfinite(rounded)) return rounded;
  std::ostringstream message;
  message << context << ": invalid correction factor " << rounded
          << " from the exposure time, ISO, sensitivity and normalisation scale";
  throw InvalidData(message.str());
}

float checkedOpticalCorrectionFactor(double fNumber, double exposureTime, double iso,
                                     double sensitivity, const std::string& context) {
  return verifiedCorrectionFactor(
      computeOpticalCorrectionFactor(fNumber, exposureTime, iso, sensitivity), context);
}

Eigen::VectorXd getEffectiveSensitivity(const std::vector<float>& sensitivity, long channelCount) {
  // The size is compared before the data is mapped, so the map cannot read past the vector. One
  // unusable value discards the whole list rather than mixing measured and default sensitivities.
  if (static_cast<long>(sensitivity.size()) == channelCount && isFinitePositive(sensitivity)) {
    return Eigen::Map<const Eigen::VectorXf>(sensitivity.data(), channelCount).cast<double>();
  }
  return Eigen::VectorXd::Ones(channelCount);
}

}  // namespace velmora::radiometry::optical
