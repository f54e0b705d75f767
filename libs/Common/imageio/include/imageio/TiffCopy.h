#pragma once

#include <functional>
#include <string>

#include "Common/imageio/include/imageio/Overviews.h"

namespace quarn::imageio {

// Writes a copy of the GeoTIFF at `inputPath` with its bands, pixel type, georeference and
// radiometric corrections, tile by tile, each output pixel covering scale x scale input pixels
// (`scale` a power of two, 1 for full resolution; the reads use the input's overviews when it
// has them), then adds the overviews of `overviewsMode`. The copy has the input's own bands
// (no alpha band derived from a no-data value), each with its no-data value and description,
// and the values as stored: at scale 1 every band has the input's pixels. The progress callback
// (may be empty; false cancels) runs on worker threads during the tiles.
//
// False after cancellation or a failed tile read or write (the output file is removed, INFO "Copy
// cancelled"), when the output path is the input itself (nothing is written), or when the
// overviews fail. Throws what GeoTiffReader, GeoTiffWriter and addOverviews throw, and
// InvalidInputError for a scale that is not a power of two, before any file is touched.
bool copyImageTiff(const std::string& outputPath, const std::string& inputPath,
                   const std::function<bool(float)>& progress, double scale,
                   OverviewsMode overviewsMode);

}  // namespace quarn::imageio
