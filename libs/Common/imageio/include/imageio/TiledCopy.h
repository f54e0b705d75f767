#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Common/geoimage/GeoImageTransformUnits.h"
#include "Common/image/Dimensions.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/include/imageio/GeoTiffWriter.h"
#include "Common/imageio/include/imageio/Overviews.h"
#include "Common/imageio/include/imageio/TiffWriterOptions.h"
#include "Common/imageio/include/imageio/tiler/Tiler.h"
#include "Common/utils/Log.h"
#include "Common/utils/Progress.h"

// The machinery shared by the whole-file rewrites of a GeoTIFF (the RGBA conversion and the
// plain copy): the derived raster's options and georeference, the split of the progress
// between the tiles and the overviews, and the run itself.

namespace quarn::imageio::tiledcopy {

// Throws InvalidInputError "scale factor to process an image must be a power of 2." unless the
// scale is a power of two from 1 to 2^30. Checked before the output file is created, so that a
// refused scale neither leaves an empty raster behind nor replaces one already at the path.
void requirePowerOfTwoScale(double scale);

// True, after an ERROR line, when the output path names the input file: writing it would
// destroy the raster while it is read.
bool isInputPath(const std::string& outputPath, const std::string& inputPath);

// The options of a raster derived from `reader`: acquisition data (and, if asked, radiometric
// corrections) of the input, tiled and BigTIFF when internal or cloud-optimised overviews
// will follow, else laid out as the input is.
TiffWriterOptions derivedRasterOptions(const GeoTiffReader& reader, OverviewsMode overviewsMode,
                                       bool withRadiometricCorrection);

// The input's coordinate system and matrix for output pixels of scale x scale input pixels;
// rows and columns are the input's divided by the scale, truncated.
geoimage::GeoImageTransformUnits scaledGeoreference(const GeoTiffReader& reader, double scale);

// The share of a copy's progress that goes to its tiles; the overviews, when built, take the
// rest.
float tilePhaseShare(OverviewsMode overviewsMode);

// Writes the processor's tiles through `writer`, closes it and adds the overviews; on cancel or
// failure the writer is closed, which deletes the file, and INFO `cancelMessage` is logged. An
// exception of the tiler passes on, the file deleted as well. The tiles are read as
// `ReadTaskerGenerator` says (see Tiler).
template <typename Processor, typename ReadTaskerGenerator = DefaultReadTaskerGenerator>
bool run(const GeoTiffReader& reader, Processor& processor, std::unique_ptr<GeoTiffWriter> writer,
         double scale, const std::function<bool(float)>& progress, OverviewsMode overviewsMode,
         bool jpegCompression, const char* cancelMessage) {
  const std::string outputPath = writer->getPath();
  const float tileShare = tilePhaseShare(overviewsMode);
  bool ok = false;
  try {
    Tiler<Processor, ReadTaskerGenerator> tiler(reader, processor, *writer,
                                                image::Dimensions(0, 0), scale);
    ok = tiler.runMultiThreaded(utils::nestedProgress(progress, 0.0f, tileShare));
  } catch (...) {
    // An exception (the input cannot be opened again by the reading threads) must not leave a
    // blank raster behind either.
    writer->markSuppressOnClose();
    throw;
  }
  writer.reset();
  if (!ok) {
    QUARN_LOG(log::LogLevel::INFO) << cancelMessage;
    return false;
  }
  return addOverviews(outputPath, utils::nestedProgress(progress, tileShare, 1.0f - tileShare),
                      overviewsMode, false, jpegCompression, "");
}

}  // namespace quarn::imageio::tiledcopy
