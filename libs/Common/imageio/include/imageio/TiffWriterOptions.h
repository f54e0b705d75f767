#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/image/Band.h"
#include "Common/image/Metadata.h"
#include "Common/image/StorageType.h"

namespace quarn::imageio {

enum class TiffCompression : std::int32_t {
  DEFAULT = 0,  // LZW
  LZW = 1,
  PACKBITS = 2,
  DEFLATE = 3,
  JPEG = 4,  // LZW for an untiled raster wider than 65536 pixels
  NONE = 5,
};

struct TiffWriterOptions {
  bool bigTiff = false;  // false lets GDAL switch to BigTIFF when the file may pass 4 GB
  TiffCompression compression = TiffCompression::DEFAULT;
  std::int32_t quality = 75;  // JPEG quality, clamped to 1..100
  // The acquisition fields travel into the file's XMP; see image::ExtraMetadata.
  std::vector<std::string> radiometricCorrection;
  std::int64_t acquisitionDateTimeUtc = 0;  // s since 1970-01-01 UTC; <= 0: unknown
  float acquisitionDuration = 0.0f;
  bool tiled = true;
  bool sparse = false;  // never-written blocks stay empty
  bool interleaveBands = false;
  std::string acquisitionDateTimeUnknownZone;

  // Throws std::invalid_argument naming the field for a compression outside the enumeration,
  // which would otherwise write an uncompressed file unnoticed. The quality is clamped, not
  // refused, and the acquisition fields are carried as the source raster holds them.
  void check() const;
};

// GDAL "GTiff" creation options. `width` is the raster width (0 when unknown); the
// cloud-optimised set is the one the "COG" driver accepts.
std::unordered_map<std::string, std::string> makeWriterOptions(
    image::StorageType storageType, const std::vector<image::Band>& bands,
    const TiffWriterOptions& options, long width, bool cloudOptimised);

// Carries a source raster's acquisition data (and, if asked, its radiometric corrections) into
// the options of a derived raster.
void copyExtraMetadataInTiffWriterOptions(const image::ExtraMetadata& extra,
                                          TiffWriterOptions& options,
                                          bool withRadiometricCorrection);

}  // namespace quarn::imageio
