#include "Velmora/ioimage/gdal/OutsideFiles.h"

#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_string.h>
#include <cpl_vsi.h>
#include <gdal_priv.h>

#include <string_view>

namespace velmora::gdal {
namespace {

// How a ".aux.xml" names an overview file in the folder of its raster.
constexpr std::string_view kBasePrefix = ":::BASE:::";

const char* const* allowedDrivers(OutsideFileKind kind) {
  static const char* const geoTiff[] = {"GTiff", nullptr};
  static const char* const raster[] = {"GTiff", "PNG", "JPEG", nullptr};
  static const char* const vector[] = {"ESRI Shapefile", "GeoJSON", "LIBKML", "KML", nullptr};
  switch (kind) {
    case OutsideFileKind::GeoTiff:
      return geoTiff;
    case OutsideFileKind::Raster:
      return raster;
    case OutsideFileKind::Vector:
      break;
  }
  return vector;
}

bool exists(const std::string& path) {
  VSIStatBufL status;
  return VSIStatExL(path.c_str(), &status, VSI_STAT_EXISTS_FLAG) == 0;
}

// GTiff's own test of the header alone: no other driver gets to look at the file.
bool isTiff(const std::string& path) {
  const char* const geoTiff[] = {"GTiff", nullptr};
  return GDALIdentifyDriverEx(path.c_str(), GDAL_OF_RASTER, geoTiff, nullptr) != nullptr;
}

void refuse(const std::string& why) { CPLError(CE_Failure, CPLE_OpenFailed, "%s", why.c_str()); }

bool besideOverviewsAreTiffs(const std::string& path) {
  for (const char* suffix : {".ovr", ".OVR"}) {
    const std::string overviews = path + suffix;
    if (exists(overviews) && !overviewFileIsTiff(path, overviews)) return false;
  }
  return true;
}

// The files of the raster's folder but the ".ovr" beside it: GDAL looks for side files in the
// list it is given instead of on the disk. Never empty, so GDAL never falls back to the disk.
CPLStringList siblingsWithoutBesideOverviews(const std::string& path) {
  const std::string name = CPLGetFilename(path.c_str());
  const std::string overviews = name + ".ovr";
  CPLStringList listed(VSIReadDir(CPLGetPath(path.c_str())));
  CPLStringList siblings;
  for (int i = 0; i < listed.size(); ++i) {
    if (!EQUAL(listed[i], overviews.c_str())) siblings.AddString(listed[i]);
  }
  if (siblings.empty()) siblings.AddString(name.c_str());
  return siblings;
}

bool namedOverviewsAreTiffs(const std::string& path, GDALDataset& dataset) {
  const char* named = dataset.GetMetadataItem("OVERVIEW_FILE", "OVERVIEWS");
  if (named == nullptr) return true;
  std::string overviews = named;
  if (overviews.rfind(kBasePrefix, 0) == 0) {
    const std::string name = overviews.substr(kBasePrefix.size());
    overviews = CPLFormFilename(CPLGetPath(path.c_str()), name.c_str(), nullptr);
  }
  return overviewFileIsTiff(path, overviews);
}

// The raster, with GDAL's search for its overview files made at once, so that the dataset keeps
// what the disk held at its opening. With `hideBesideOverviews` GDAL does not see the ".ovr"
// beside the raster.
GDALDataset* openRaster(const std::string& path, unsigned flags, OutsideFileKind kind,
                        const char* const* openOptions, bool hideBesideOverviews) {
  if (!hideBesideOverviews && !besideOverviewsAreTiffs(path)) return nullptr;
  const CPLStringList siblings =
      hideBesideOverviews ? siblingsWithoutBesideOverviews(path) : CPLStringList();
  GDALDataset* dataset = GDALDataset::FromHandle(
      GDALOpenEx(path.c_str(), flags, allowedDrivers(kind), openOptions, siblings.List()));
  if (dataset == nullptr) return nullptr;
  const auto searchOverviews = [dataset] {
    if (dataset->GetRasterCount() > 0) dataset->GetRasterBand(1)->GetOverviewCount();
  };
  // GDAL searches once, at the first question about overviews. Asked now, it looks in the list
  // above; asked after the georeferencing has loaded, as the check of a named file loads it, on
  // the disk. Without the list the named file is checked before GDAL may open it.
  if (hideBesideOverviews) searchOverviews();
  if (!namedOverviewsAreTiffs(path, *dataset)) {
    GDALClose(GDALDataset::ToHandle(dataset));
    return nullptr;
  }
  if (!hideBesideOverviews) searchOverviews();
  return dataset;
}

}  // namespace

bool overviewFileIsTiff(const std::string& path, const std::string& overviews) {
  if (!VSIIsLocal(overviews.c_str()) || !isTiff(overviews)) {
    refuse(path + " has the overview file " + overviews + ", which is not a TIFF on this machine");
    return false;
  }
  return true;
}

GDALDataset* openOutsideFile(const std::string& path, unsigned flags, OutsideFileKind kind,
                             const char* const* openOptions) {
  if (!VSIIsLocal(path.c_str())) {
    refuse(path + " is not on this machine");
    return nullptr;
  }
  if (kind == OutsideFileKind::Vector) {
    return GDALDataset::FromHandle(
        GDALOpenEx(path.c_str(), flags, allowedDrivers(kind), openOptions, nullptr));
  }
  const std::string buildLock = path + kOverviewsBuildLockSuffix;
  const bool overviewsBeingBuilt = exists(buildLock);
  GDALDataset* dataset = openRaster(path, flags, kind, openOptions, overviewsBeingBuilt);
  // A build that began while GDAL searched may have shown it part of a pyramid.
  if (dataset != nullptr && !overviewsBeingBuilt && exists(buildLock)) {
    GDALClose(GDALDataset::ToHandle(dataset));
    dataset = openRaster(path, flags, kind, openOptions, true);
  }
  return dataset;
}

}  // namespace velmora::gdal
