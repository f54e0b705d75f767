#pragma once

#include <string>

#include "Common/geoimage/GeoImageTransform.h"
#include "Common/geoimage/GeoImageTransformUnits.h"
#include "Common/imageio/src/geotiffReaderIo/TiffReader.h"

namespace quarn::imageio {

// A TiffReader that also loads the raster's georeference: the pixel-to-units matrix and the
// coordinate system (WKT).
class GeoTiffReader : public TiffReader {
 public:
  // Throws std::runtime_error ending with the path when the file has no geotransform, or, with
  // convertUnsupportedProjection, no WKT. With convertUnsupportedProjection a coordinate system
  // the system cannot work in (a geographic one) is replaced by the UTM zone of the raster's
  // top-left corner, the pixel axes following the raster's edges; the coordinates library's
  // exception passes through when that conversion is refused. `verbose` adds NOTICE lines.
  GeoTiffReader(std::string path, bool verbose, bool convertUnsupportedProjection);
  ~GeoTiffReader() override;

  const geoimage::GeoImageTransformUnits& getGeoImageTransformUnits() const;
  // Built anew on each call.
  geoimage::GeoImageTransform getGeoImageTransform() const;
};

}  // namespace quarn::imageio
