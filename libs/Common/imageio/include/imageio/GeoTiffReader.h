#pragma once

#include <memory>
#include <string>

#include "Common/geoimage/GeoImageTransform.h"
#include "Common/geoimage/GeoImageTransformUnits.h"
#include "Common/geoimage/GeolocatedImage.h"
#include "Common/imageio/include/imageio/TiffReader.h"

namespace quarn::imageio {

// A TiffReader that also loads the raster's georeference: the pixel-to-units matrix and the
// coordinate system (WKT).
class GeoTiffReader : public TiffReader {
 public:
  // Throws what TiffReader throws, and FormatError ending with the path when the file has no
  // geotransform, or, with convertUnsupportedProjection, no WKT. With convertUnsupportedProjection
  // a coordinate system the system cannot work in (a geographic one) is replaced by the UTM zone of
  // the raster's top-left corner, the pixel axes following the raster's edges; when the coordinates
  // library refuses that conversion, FormatError "Couldn't convert the geographic projection of
  // <path>: <reason>". `verbose` adds NOTICE lines. `mode` as for TiffReader.
  GeoTiffReader(std::string path, bool verbose, bool convertUnsupportedProjection,
                OpenMode mode = OpenMode::RASTER_FILE);
  ~GeoTiffReader() override;

  const geoimage::GeoImageTransformUnits& getGeoImageTransformUnits() const;
  // Built anew on each call.
  geoimage::GeoImageTransform getGeoImageTransform() const;

  // The TiffReader reads of the same name, with the georeference of the window: output pixel
  // (x, y) lies where file pixel (left + x width / cols, top + y height / rows) does, cols and
  // rows being the output's size, which is rounded from `scale`.
  std::unique_ptr<geoimage::GeolocatedImage> readFull() const;
  std::unique_ptr<geoimage::GeolocatedImage> read(long top, long left, long height, long width,
                                                  double scale) const;
  std::unique_ptr<geoimage::GeolocatedImage> readStored(long top, long left, long height,
                                                        long width, double scale) const;
  std::unique_ptr<geoimage::GeolocatedImage> readInterleavedRgbaStoredInInt32(long top, long left,
                                                                              long height,
                                                                              long width,
                                                                              double scale) const;

 private:
  std::unique_ptr<geoimage::GeolocatedImage> geolocate(std::unique_ptr<image::ImageBase> image,
                                                       long top, long left, long height,
                                                       long width) const;
};

}  // namespace quarn::imageio
