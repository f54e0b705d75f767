#pragma once

#include <string>

class GDALDataset;

// Opening files that come from outside the program (a raster or vector file the user names, the
// images of a dataset) through GDAL. GDAL must be set up (velmora::gdal::init) first.
//
// Many GDAL drivers follow what a file says: a VRT reads any local file or URL it names, the WMS
// and HTTP drivers fetch from servers, a ".aux.xml" beside a raster may name its overview file.
// A file named like one format but holding another must never reach them, so such files open
// only with the drivers their kind needs, from this machine only.
namespace velmora::gdal {

// Beside a raster from the start of a build of its ".ovr" until the build succeeded.
inline constexpr const char* kOverviewsBuildLockSuffix = ".ovr.lock";

enum class OutsideFileKind {
  GeoTiff,  // "GTiff"
  Raster,   // "GTiff", "PNG", "JPEG"
  Vector,   // "ESRI Shapefile" (also inside an archive), "GeoJSON", "LIBKML" and "KML"
};

// Opens `path` with GDALOpenEx, the GDAL_OF_* `flags` and only the drivers of `kind`. Refused
// without an attempt to open: a path GDAL reaches over the network ("/vsicurl/", "/vsis3/" and
// the like, also inside an archive path), and a file another driver recognises. For the raster
// kinds the overview files GDAL would open beside the file (`path` + ".ovr", or one a ".aux.xml"
// names) must be TIFFs too, or the file is refused, unless a pyramid build holds its lock file
// (`path` + kOverviewsBuildLockSuffix): the ".ovr" beside the file is then still being written,
// and GDAL is not shown it. A raster's dataset shows the overviews its file had when it was
// opened, never those of a build begun later. Returns the dataset, which the caller closes
// with GDALClose, or null; after a refusal lastErrorReason() (Gdal.h) says why, naming the file.
// Never throws.
GDALDataset* openOutsideFile(const std::string& path, unsigned flags, OutsideFileKind kind,
                             const char* const* openOptions = nullptr);

// Whether GDAL may open `overviews`, an overview file of the raster `path`: a TIFF on this
// machine, as openOutsideFile requires. False after a refusal as above.
bool overviewFileIsTiff(const std::string& path, const std::string& overviews);

}  // namespace velmora::gdal
