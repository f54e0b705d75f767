#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Common/coordinates/LatLng.h"
#include "Common/geoimage/GeoImageTransform.h"
#include "Common/geoimage/GeolocatedImage.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"

namespace quarn::imageio {

// Turns a geographic box and a display request (a web-map zoom level and tile size, an output
// size or a megapixel budget) into the pixel window of a GeoTIFF and the reduction to read it
// at, and reads it.
//
// Every geographic computation uses the reader's georeference as it was at construction. The
// object keeps no mutable state: its queries may run on several threads when the reader allows
// it (the reads serialise themselves).
class GeoTiffReaderByLocation {
 public:
  enum class ValidInfo : std::int32_t {
    Uninit = 0,         // not judged yet; never returned by the factory operations
    Valid = 1,          // the window lies on the raster and gives at least one output pixel
    Invalid_input = 2,  // negative or missing zoom, zero tile size, non-positive output size,
                        // or a corner that is not a number
    Out_of_Image = 3,   // the box misses the raster
    Empty_output = 4,   // the window read at the scale gives no row or no column
  };

  // A window in full-resolution pixels and the reduction to read it at.
  struct ReadInfo {
    std::int64_t top = 0;
    std::int64_t left = 0;
    std::int64_t height = 0;
    std::int64_t width = 0;
    double scaleFactor = 0.0;  // full-resolution pixels per output pixel along each axis
    double gsd = 0.0;          // metres per output pixel
    ValidInfo validity = ValidInfo::Uninit;
  };

  // With powerOfTwoScale every scale is rounded down to a power of two; every scale is at least
  // minScaleFactor, which 0 or less replaces by 1 (2 for a raster in strips wider than 32768
  // columns, which GDAL reads whole). The path form opens and owns a GeoTiffReader (converting
  // unsupported projections) and passes on its exceptions; the other wraps the caller's reader,
  // which must outlive this object. Both throw what GeoImageTransform throws for a coordinate
  // system that is not projected.
  GeoTiffReaderByLocation(const std::string& path, bool powerOfTwoScale, double minScaleFactor);
  GeoTiffReaderByLocation(const GeoTiffReader& reader, bool powerOfTwoScale, double minScaleFactor);
  ~GeoTiffReaderByLocation();

  GeoTiffReaderByLocation(const GeoTiffReaderByLocation&) = delete;
  GeoTiffReaderByLocation& operator=(const GeoTiffReaderByLocation&) = delete;

  const GeoTiffReader& getGeoTiffReader() const;
  const geoimage::GeoImageTransform& geoTransform() const;

  // The corners a and b may be given in any order; only their box matters.

  // The scale at which a web-map tile of tileSize pixels at `zoom` shows the raster's centre
  // latitude.
  ReadInfo createInfoFromZoom(const coordinates::LatLng& a, const coordinates::LatLng& b,
                              double zoom, unsigned long tileSize) const;
  // The scale at which the window just fits rows x cols (power-of-two rounding may give up to
  // twice that).
  ReadInfo createInfoFromMinSize(const coordinates::LatLng& a, const coordinates::LatLng& b,
                                 long rows, long cols) const;
  // The scale at which the window holds maxMPx megapixels.
  ReadInfo createInfoFromMaxMPx(const coordinates::LatLng& a, const coordinates::LatLng& b,
                                double maxMPx) const;
  // The whole raster within maxMPx megapixels.
  ReadInfo createInfoFromMaxMPx(double maxMPx) const;
  // maxMPx > 0 chooses the budget, otherwise rows x cols the output size.
  ReadInfo readInfo(coordinates::LatLng a, coordinates::LatLng b, long rows, long cols,
                    double maxMPx) const;
  ReadInfo makeReadInfo(long top, long left, long height, long width, double scale,
                        ValidInfo validity) const;
  // The pixel window of the box clamped onto the raster, at the minimum scale.
  ReadInfo computeBoundingBox(coordinates::LatLng a, coordinates::LatLng b) const;
  // Clamps both corners, in place, into the raster's geographic box; Out_of_Image when the
  // clamped box has no area, Invalid_input when a coordinate is not a number, else Uninit.
  ValidInfo constrainToBoundingBox(coordinates::LatLng& a, coordinates::LatLng& b) const;
  // The verdict of a request judged sound so far (Uninit or Valid) becomes Valid when the
  // output has a row and a column, else Empty_output; other verdicts stay.
  ValidInfo checkValidity(const ReadInfo& info) const;

  bool isReadInfoFullSize(const ReadInfo& info) const;
  bool isReadInfoMinGsd(const ReadInfo& info) const;
  // Window inclusion; scales and verdicts are ignored.
  static bool contains(const ReadInfo& outer, const ReadInfo& inner);
  // Nine "label: value" lines: validity, the window, scale, gsd and the output size.
  static std::string dumpReadInfo(const ReadInfo& info);

  // The reader's reads of the window; null, without touching the file, unless `info` is Valid.
  std::unique_ptr<geoimage::GeolocatedImage> read(const ReadInfo& info) const;
  std::unique_ptr<geoimage::GeolocatedImage> readInterleavedRgbaStoredInInt32(
      const ReadInfo& info) const;

 private:
  void initializeMinScaleFactor();
  // Sets the scale (at least the minimum, rounded as asked) and the gsd.
  void setScale(ReadInfo& info, double requested) const;

  std::unique_ptr<GeoTiffReader> m_ownedReader;
  const GeoTiffReader* m_reader;
  geoimage::GeoImageTransform m_geoTransform;
  bool m_powerOfTwoScale;
  double m_minScaleFactor;
};

}  // namespace quarn::imageio
