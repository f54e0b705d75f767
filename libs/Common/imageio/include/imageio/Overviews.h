#pragma once

#include <functional>
#include <string>

namespace quarn::imageio {

enum class OverviewsMode : int {
  NONE = 0,      // nothing is built
  INTERNAL = 1,  // the pyramid goes into the raster file
  EXTERNAL = 2,  // the pyramid goes into path + ".ovr"; the raster is not modified
  COG = 3,       // the raster is rewritten as a cloud-optimised GeoTIFF with its own overviews
};

// Gives the closed raster file at `path` its overview pyramid. With `force`, existing overviews
// are rebuilt and NONE builds like EXTERNAL; without it NONE only reports completion and leaves
// the file unopened. `resampling` empty means "AVERAGE" (for COG, the driver's default);
// `jpegCompression` only matters to COG. Builds take the process-wide overview mutex.
//
// COG moves the raster to path + ".tmp.tocog.tif" while its copy is written under `path`; when
// the copy throws, the exception passes on and the source stays under that temporary name.
// Throws FileAccessError ending with the path when the raster cannot be opened. False, after
// an ERROR line, when the build fails or is cancelled, or when COG cannot move the raster aside.
bool addOverviews(const std::string& path, const std::function<bool(float)>& progress,
                  OverviewsMode mode, bool force, bool jpegCompression, std::string resampling);

}  // namespace quarn::imageio
