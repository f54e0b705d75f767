/*
 * Turns TiffWriterOptions into the creation options of GDAL's TIFF drivers. check() is meant to
 * run first, as the TiffWriter constructor does, because an unknown compression otherwise just
 * drops out of the result. The map depends on pixel type, bands and width as well as on the
 * options.
 */
#include "Common/imageio/include/imageio/TiffWriterOptions.h"

#include <algorithm>

#include "Common/image/RgbaConversion.h"
#include "Velmora/sys/OptionCheck.h"

namespace quarn::imageio {
namespace {

constexpr long kMaxJpegStripWidth = 65536;

const char* compressionName(const TiffWriterOptions& options, long width) {
  switch (options.compression) {
    case TiffCompression::DEFAULT:
    case TiffCompression::LZW:
      return "LZW";
    case TiffCompression::PACKBITS:
      return "PACKBITS";
    case TiffCompression::DEFLATE:
      return "DEFLATE";
    case TiffCompression::JPEG:
      // An untiled image has strips as wide as itself, so beyond the limit it gets LZW although
      // JPEG was asked for; tiles keep JPEG at any image width.
      return width <= kMaxJpegStripWidth || options.tiled ? "JPEG" : "LZW";
    case TiffCompression::NONE:
      return "NONE";
  }
  return nullptr;
}

}  // namespace

void TiffWriterOptions::check() const {
  // Compares the plain number, as the enum may hold a value that none of its names has. New
  // compressions must stay between DEFAULT and NONE to pass.
  const auto value = static_cast<std::int32_t>(compression);
  velmora::sys::requireOption(value >= static_cast<std::int32_t>(TiffCompression::DEFAULT) &&
                                  value <= static_cast<std::int32_t>(TiffCompression::NONE),
                              "TiffWriterOptions.compression", "one of 0 (DEFAULT) to 5 (NONE)",
                              value);
}

std::unordered_map<std::string, std::string> makeWriterOptions(
    image::StorageType storageType, const std::vector<image::Band>& bands,
    const TiffWriterOptions& options, long width, bool cloudOptimised) {
  std::unordered_map<std::string, std::string> result;
  if (const char* compression = compressionName(options, width)) {
    result["COMPRESS"] = compression;
    // Tests the name chosen above, not the option, so a JPEG request that became LZW gets no
    // quality. The cloud-optimised driver uses other key names for the same settings.
    if (result["COMPRESS"] == "JPEG") {
      result[cloudOptimised ? "QUALITY" : "JPEG_QUALITY"] =
          std::to_string(std::clamp(options.quality, 1, 100));
    }
    if (result["COMPRESS"] == "DEFLATE") {
      result[cloudOptimised ? "LEVEL" : "ZLEVEL"] = std::to_string(kDeflateLevel);
    }
  }
  // Predictor 3 works on floating-point samples, 2 on differences between neighbouring integers.
  result["PREDICTOR"] = storageType == image::StorageType::FLOAT32 ? "3" : "2";
  result["NUM_THREADS"] = "ALL_CPUS";
  result["BIGTIFF"] = options.bigTiff ? "YES" : "IF_SAFER";
  if (!cloudOptimised) {
    if (options.tiled) {
      result["TILED"] = "YES";
    }
    result["PHOTOMETRIC"] = image::isRGBAU8(storageType, bands) ? "RGB" : "MINISBLACK";
    if (image::containsBand(bands, image::BandType::ALPHA)) {
      result["ALPHA"] = "YES";
    }
    // Without this GDAL interleaves by pixel, the layout that TiffWriter::blockEncoder() requires.
    if (options.interleaveBands) {
      result["INTERLEAVE"] = "BAND";
    }
  }
  if (options.sparse) {
    result["SPARSE_OK"] = "TRUE";
  }
  return result;
}

void copyExtraMetadataInTiffWriterOptions(const image::ExtraMetadata& extra,
                                          TiffWriterOptions& options,
                                          bool withRadiometricCorrection) {
  options.acquisitionDateTimeUtc = extra.acquisitionDateTimeUtc;
  options.acquisitionDuration = extra.acquisitionDuration;
  options.acquisitionDateTimeUnknownZone = extra.acquisitionDateTimeUnknownZone;
  // Otherwise the value already in the options stays.
  if (withRadiometricCorrection) {
    options.radiometricCorrection = extra.radiometricCorrection;
  }
}

}  // namespace quarn::imageio
