#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gdal.h>

#include "Velmora/ioimage/types/Georeference.h"
#include "Velmora/ioimage/types/ImageFileType.h"
#include "Velmora/ioimage/types/PixelType.h"

class GDALDataset;
class GDALDriver;
class GDALRasterBand;

// Thin helpers over GDAL datasets, internal to the image library so that GDAL
// stays out of its interface. GDAL must be set up (velmora::gdal::init
// or velmora::ioimage::init) first. A dataset must not be used by two threads
// at once.
namespace velmora::gdal {

enum class FileOpenType {
  ReadOnly = 0,  // raster only
  Update = 1,    // raster, for update
};

struct DatasetCloser {
  void operator()(GDALDataset* dataset) const;
};

// Owns an open dataset and closes it (GDALClose) when it goes.
using DatasetHandle = std::unique_ptr<GDALDataset, DatasetCloser>;

// "GTiff", "PNG", "JPEG"; "MEM" for any other value.
std::string driverNameForFileType(ioimage::ImageFileType type);

// The registered driver `name`. Throws std::runtime_error when GDAL has no
// driver manager or no such driver.
GDALDriver* driverNamed(const std::string& name);

// Whether the driver advertises DCAP_CREATE.
bool driverSupportsCreate(GDALDriver* driver);

// Opens the file as an outside raster (OutsideFiles.h): with the GeoTIFF, PNG
// and JPEG drivers only, from this machine only. An empty handle when GDAL
// cannot or the file is refused, and then lastErrorReason() (Gdal.h) gives the
// reason. Never throws.
DatasetHandle open(const std::string& path, FileOpenType type);

// Pages of a multi-page file: half the SUBDATASETS entries, 0 below two.
unsigned countPages(GDALDataset& dataset);
int countBands(GDALDataset& dataset);
// (width, height) in pixels.
std::pair<int, int> imageDimensions(GDALDataset& dataset);

// The projection text; empty when there is none.
std::string getWKT(GDALDataset& dataset);
// Leading white space is dropped; GDAL's answer is not checked.
void setWKT(GDALDataset& dataset, const std::string& wkt);

// The identity when the dataset has no geotransform.
ioimage::GeoTransform getGeoTransform(GDALDataset& dataset);
void setGeoTransform(GDALDataset& dataset, const ioimage::GeoTransform& transform);

// The subdataset names of the pages, in GDAL's order; empty for a single
// image. Page k >= 1 of a file is entry k.
std::vector<std::string> multipageDatasetPaths(GDALDataset& dataset);

// UInt12 for a 16-bit band whose NBITS says 12. Throws
// ioimage::FormatNotSupported for a sample type outside PixelType.
ioimage::PixelType getPixelType(GDALRasterBand* band);
// Throws std::invalid_argument for a value outside PixelType.
GDALDataType getGdalDatatype(ioimage::PixelType type);

// Empty unless the dataset has a coordinate system.
std::optional<ioimage::Georeference> getGeoreference(GDALDataset& dataset);
void setGeoreference(GDALDataset& dataset, const ioimage::Georeference& georeference);

// The XMP packet of the "xml:XMP" domain, or empty text. Setting an empty
// text changes nothing.
std::string getXmlXmp(GDALDataset& dataset);
void setXmlXmp(GDALDataset& dataset, const std::string& xmp);

// TIFFTAG_SOFTWARE and TIFFTAG_DATETIME of the default domain, or empty text.
// Setting an empty text changes nothing.
std::string getSoftware(GDALDataset& dataset);
void setSoftware(GDALDataset& dataset, const std::string& software);
std::string getDateTime(GDALDataset& dataset);
void setDateTime(GDALDataset& dataset, const std::string& dateTime);

}  // namespace velmora::gdal
