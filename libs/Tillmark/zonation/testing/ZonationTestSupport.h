#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "Tillmark/zonation/Raster.h"

namespace quarn::zonation::testing {

// A raster from rows of values.
Raster rasterFromRows(std::initializer_list<std::initializer_list<float>> rows);

// Band 1 of a raster file as floats, read without writing anything beside the file.
Raster readBand(const std::string& path);

// The 1 m DSM of the shared GeoTIFF samples (1000 x 1000).
std::string dom1Path();
Raster dom1();

// (NIR - red) / (NIR + red) of the MicaSense flight capture's bands 4 and 3 (1280 x 960), NaN
// where both are 0.
Raster micaSenseNdvi();

// A field of rows x cols pixels with smooth index values in about [0.2, 0.9] (broad patches,
// a gradient and a little noise) inside an irregular boundary with a pond, NaN outside; the
// same for the same arguments.
Raster syntheticField(long rows, long cols, unsigned seed = 7);

// Twice the signed area of a ring (shoelace over its points, taken as closed).
long doubleSignedArea(const std::vector<ZonePoint>& ring);
// The area of a polygon: its outer ring less its holes, in square pixels.
double polygonArea(const ZonePolygon& polygon);

// For every pixel of a rows x cols raster, how many of the polygons hold its centre (even-odd
// over each polygon's rings).
Eigen::ArrayXXi coverCount(const std::vector<ZonePolygon>& polygons, long rows, long cols);

// All polygons of a zone group, in order.
std::vector<ZonePolygon> polygonsOf(const ZoneGroup& group);

// While it lives, the system temporary folder of this process is a fresh folder of its own,
// so that a test can see what is left in it.
class ScopedTemporaryFolder {
 public:
  ScopedTemporaryFolder();
  ~ScopedTemporaryFolder();
  ScopedTemporaryFolder(const ScopedTemporaryFolder&) = delete;
  ScopedTemporaryFolder& operator=(const ScopedTemporaryFolder&) = delete;

  // Names of the entries of the folder whose name starts with prefix.
  std::vector<std::string> entriesStartingWith(const std::string& prefix) const;

 private:
  std::string m_path;
  std::string m_savedTmpDir;
  bool m_hadTmpDir = false;
};

}  // namespace quarn::zonation::testing
