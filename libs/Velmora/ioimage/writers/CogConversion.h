#pragma once

#include <functional>
#include <string>
#include <unordered_map>

namespace velmora::ioimage::writers {

// Copies the raster at `inputPath` into a cloud-optimised GeoTIFF at
// `outputPath` with GDAL's COG driver. `creationOptions` are the driver's
// creation options (BIGTIFF defaults to IF_SAFER). `progress`, which may be
// empty, receives the fraction done in [0, 1] on the caller's thread and
// returns false to cancel.
//
// Throws FileAccessError when the input cannot be opened or the copy fails or
// is cancelled, std::runtime_error when GDAL lacks the COG driver. GDAL must
// be set up (velmora::ioimage::init).
void convertGeoTiffIntoCog(const std::string& inputPath, const std::string& outputPath,
                           const std::unordered_map<std::string, std::string>& creationOptions,
                           std::function<bool(float)> progress);

}  // namespace velmora::ioimage::writers
