/*
 * Shared rules for writing a raster derived from another one: checking the scale, refusing to
 * overwrite the input, and choosing the writer options and the georeference. The helpers keep no
 * state between calls. The scale has to pass the power-of-two check before it reaches the
 * georeference, which divides by it unchecked.
 */
#include "Common/imageio/include/imageio/TiledCopy.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "Common/imageio/include/imageio/ImageIoError.h"

namespace quarn::imageio::tiledcopy {
namespace {

constexpr double kLargestScale = 1073741824.0;

bool withTiledOverviews(OverviewsMode overviewsMode) {
  return overviewsMode == OverviewsMode::INTERNAL || overviewsMode == OverviewsMode::COG;
}

}  // namespace

float tilePhaseShare(OverviewsMode overviewsMode) {
  return overviewsMode == OverviewsMode::NONE ? 1.0f : 0.5f;
}

// The range test comes first because converting NaN or a huge double to an integer is undefined.
// The cast then exposes fractions (2.5 becomes 2), and a power of two shares no bit with its
// predecessor: 8 & 7 is 0, but 6 & 5 is 4.
void requirePowerOfTwoScale(double scale) {
  const bool inRange = scale >= 1.0 && scale <= kLargestScale;
  const auto integral = inRange ? static_cast<std::int64_t>(scale) : 0;
  if (!inRange || static_cast<double>(integral) != scale || (integral & (integral - 1)) != 0) {
    throw InvalidInputError("scale factor to process an image must be a power of 2.");
  }
}

bool isInputPath(const std::string& outputPath, const std::string& inputPath) {
  std::error_code error;
  // Compares the files and not the spelling of their paths, so a link to the input is caught too.
  // An output that does not exist yet counts as different.
  if (!std::filesystem::equivalent(outputPath, inputPath, error)) {
    return false;
  }
  QUARN_LOG(log::LogLevel::ERROR) << "Cannot write a raster over its own input " << inputPath;
  return true;
}

TiffWriterOptions derivedRasterOptions(const GeoTiffReader& reader, OverviewsMode overviewsMode,
                                       bool withRadiometricCorrection) {
  TiffWriterOptions options;
  copyExtraMetadataInTiffWriterOptions(reader.extraMetadata(), options, withRadiometricCorrection);
  options.bigTiff = withTiledOverviews(overviewsMode);
  options.compression = TiffCompression::DEFAULT;
  options.quality = 75;
  options.tiled = withTiledOverviews(overviewsMode) || reader.isBlocky();
  options.sparse = false;
  options.interleaveBands = false;
  return options;
}

// The size is cut to whole pixels: 1001 rows at scale 2 give 500.
geoimage::GeoImageTransformUnits scaledGeoreference(const GeoTiffReader& reader, double scale) {
  const geoimage::GeoImageTransformUnits& input = reader.getGeoImageTransformUnits();
  return geoimage::GeoImageTransformUnits(
      input.getWkt(),
      geoimage::transformPxToUnitsMatrix(input.getPxToUnitsMatrix(), Eigen::Vector2d(0.0, 0.0),
                                         scale),
      static_cast<long>(static_cast<double>(reader.rows()) / scale),
      static_cast<long>(static_cast<double>(reader.cols()) / scale));
}

}  // namespace quarn::imageio::tiledcopy
