#pragma once

#include <cstdint>
#include <optional>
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

// The level of every DEFLATE raster the writers make and of the overviews built into a DEFLATE
// raster. Measured on one processor with the horizontal predictor on the 7069 x 7072 RGBA
// orthomosaic of the Brighton survey: level 1 writes it in 0.66 times LZW's time into 14 % fewer
// bytes (its overviews in 0.83 times); levels 3 and 6 take 0.96 and 1.8 times LZW's time and save
// 0.5 and 1.8 % more bytes.
constexpr int kDeflateLevel = 1;

// One band's tags as a source raster declares them, for an exact copy of it.
struct StoredBandTags {
  std::optional<double> noData;  // none: the copy declares no no-data value
  std::string description;       // "": no description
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
  // Set for an exact copy of a raster: per band, in the order of the writer's bands, the no-data
  // value and description the file declares instead of the writer's own (kFloatNoDataValue for
  // float rasters, descriptions from the band names). The pixels are then written as given: no
  // NaN or masked float pixel becomes kFloatNoDataValue, and no corner mark is stamped.
  std::optional<std::vector<StoredBandTags>> storedBands;

  // Throws std::invalid_argument naming the field for a compression outside the enumeration,
  // which would otherwise write an uncompressed file unnoticed. The quality is clamped, not
  // refused, and the acquisition fields are carried as the source raster holds them.
  void check() const;
};

// GDAL "GTiff" creation options. `width` is the raster width (0 when unknown); the
// cloud-optimised set is the one the "COG" driver accepts. DEFLATE goes with kDeflateLevel.
std::unordered_map<std::string, std::string> makeWriterOptions(
    image::StorageType storageType, const std::vector<image::Band>& bands,
    const TiffWriterOptions& options, long width, bool cloudOptimised);

// Carries a source raster's acquisition data (and, if asked, its radiometric corrections) into
// the options of a derived raster.
void copyExtraMetadataInTiffWriterOptions(const image::ExtraMetadata& extra,
                                          TiffWriterOptions& options,
                                          bool withRadiometricCorrection);

}  // namespace quarn::imageio
