/*
 * Translates between GDAL datasets and the image library's own types: file types to drivers,
 * sample types, georeferences, page names and text tags. open() sends a path through
 * openOutsideFile and returns an owning handle; the functions that take a dataset or band only
 * borrow it, and no state is kept here between calls. Text getters turn GDAL's null into empty
 * text, while an unknown driver or sample type throws. The georeference functions are built on the
 * WKT and geotransform ones.
 */
#include "Velmora/ioimage/gdal/detail/Dataset.h"

#include <cctype>
#include <cstring>
#include <stdexcept>

#include <cpl_string.h>
#include <gdal_priv.h>

#include "Velmora/ioimage/gdal/Gdal.h"
#include "Velmora/ioimage/gdal/OutsideFiles.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/sys/Path.h"
#include "Velmora/sys/String.h"

namespace velmora::gdal {
namespace {

constexpr const char* kSubdatasetsDomain = "SUBDATASETS";
constexpr const char* kXmpDomain = "xml:XMP";
constexpr const char* kSoftwareItem = "TIFFTAG_SOFTWARE";
constexpr const char* kDateTimeItem = "TIFFTAG_DATETIME";

// Copies the text, since GDAL's pointer belongs to the dataset and must not outlive it. A missing
// item and an empty one look the same to the caller.
std::string defaultDomainItem(GDALDataset& dataset, const char* item) {
  const char* value = dataset.GetMetadataItem(item);
  return value != nullptr ? std::string(value) : std::string();
}

void setDefaultDomainItem(GDALDataset& dataset, const char* item, const std::string& value) {
  if (!value.empty()) {
    dataset.SetMetadataItem(item, value.c_str());
  }
}

}  // namespace

void DatasetCloser::operator()(GDALDataset* dataset) const {
  GDALClose(GDALDataset::ToHandle(dataset));
}

std::string driverNameForFileType(ioimage::ImageFileType type) {
  switch (type) {
    case ioimage::ImageFileType::Tiff:
      return "GTiff";
    case ioimage::ImageFileType::Png:
      return "PNG";
    case ioimage::ImageFileType::Jpeg:
      return "JPEG";
  }
  return "MEM";
}

// The driver stays the property of GDAL's driver manager, so callers must not delete it.
GDALDriver* driverNamed(const std::string& name) {
  GDALDriverManager* manager = GetGDALDriverManager();
  if (manager == nullptr) {
    throw std::runtime_error("Couldn't get access to GDAL drivers!");
  }
  GDALDriver* driver = manager->GetDriverByName(name.c_str());
  if (driver == nullptr) {
    throw std::runtime_error("GDAL driver '" + name + "' is not available!");
  }
  return driver;
}

bool driverSupportsCreate(GDALDriver* driver) {
  // A driver without the entry counts as unable to create.
  return CSLFetchBoolean(driver->GetMetadata(), GDAL_DCAP_CREATE, FALSE) != FALSE;
}

DatasetHandle open(const std::string& path, FileOpenType type) {
  const std::string nativePath = sys::file::toNativeSeparators(sys::file::Path(path));
  const unsigned flags =
      type == FileOpenType::Update ? GDAL_OF_RASTER | GDAL_OF_UPDATE : GDAL_OF_RASTER;
  // Must come before the opening: an older error on this thread would otherwise be reported as the
  // reason for this one.
  clearLastError();
  return DatasetHandle(openOutsideFile(nativePath, flags, OutsideFileKind::Raster));
}

unsigned countPages(GDALDataset& dataset) {
  // GDAL lists a name and a description for each subdataset, so 6 entries mean 3 pages. A file
  // with a single image has no such list and gives 0, not 1.
  const int entries = CSLCount(dataset.GetMetadata(kSubdatasetsDomain));
  return entries < 2 ? 0u : static_cast<unsigned>(entries / 2);
}

int countBands(GDALDataset& dataset) { return dataset.GetRasterCount(); }

std::pair<int, int> imageDimensions(GDALDataset& dataset) {
  return {dataset.GetRasterXSize(), dataset.GetRasterYSize()};
}

std::string getWKT(GDALDataset& dataset) {
  const char* wkt = dataset.GetProjectionRef();
  return wkt != nullptr ? std::string(wkt) : std::string();
}

void setWKT(GDALDataset& dataset, const std::string& wkt) {
  std::size_t start = 0;
  // The cast keeps bytes above 127 from reaching isspace as negative numbers, which is undefined.
  // A text of white space only ends up as an empty projection.
  while (start < wkt.size() && std::isspace(static_cast<unsigned char>(wkt[start]))) {
    ++start;
  }
  dataset.SetProjection(wkt.c_str() + start);
}

ioimage::GeoTransform getGeoTransform(GDALDataset& dataset) {
  double gt[6];
  ioimage::GeoTransform transform = ioimage::GeoTransform::Identity();
  if (dataset.GetGeoTransform(gt) == CE_None) {
    // GDAL puts the origin first in each row, the matrix last: x = gt[1] * column + gt[2] * row +
    // gt[0], and y likewise from gt[4], gt[5], gt[3]. With gt = {500, 0.5, 0, 900, 0, -0.5},
    // column 10 and row 20 map to (505, 890).
    transform.matrix() << gt[1], gt[2], gt[0], gt[4], gt[5], gt[3];
  }
  return transform;
}

void setGeoTransform(GDALDataset& dataset, const ioimage::GeoTransform& transform) {
  const auto& m = transform.matrix();
  // The inverse of the reordering in getGeoTransform; the two must change together.
  double gt[6] = {m(0, 2), m(0, 0), m(0, 1), m(1, 2), m(1, 0), m(1, 1)};
  dataset.SetGeoTransform(gt);
}

std::vector<std::string> multipageDatasetPaths(GDALDataset& dataset) {
  std::vector<std::string> names;
  char** entries = dataset.GetMetadata(kSubdatasetsDomain);
  if (entries == nullptr) {
    return names;
  }
  for (int i = 0; entries[i] != nullptr; ++i) {
    // Name entries sit at the even positions, each followed by a description.
    const std::vector<std::string> pieces = sys::string::split(entries[i], {'='});
    // "SUBDATASET_1_NAME=GTIFF_DIR:1:a.tif" splits into two pieces, and the second is the name
    // that can be opened.
    if (pieces.size() == 2 && i % 2 == 0) {
      names.push_back(pieces[1]);
    }
  }
  return names;
}

ioimage::PixelType getPixelType(GDALRasterBand* band) {
  switch (band->GetRasterDataType()) {
    case GDT_Byte:
      return ioimage::PixelType::UInt8;
    case GDT_UInt16: {
      // GDAL reports 12-bit samples as GDT_UInt16 and keeps the real width in NBITS. A band
      // without NBITS, or with another width such as "10", is UInt16.
      const char* nbits = band->GetMetadataItem("NBITS", "IMAGE_STRUCTURE");
      return nbits != nullptr && std::strcmp(nbits, "12") == 0 ? ioimage::PixelType::UInt12
                                                               : ioimage::PixelType::UInt16;
    }
    case GDT_Float32:
      return ioimage::PixelType::Float32;
    default:
      throw ioimage::FormatNotSupported("Unsupported GDAL dataset type");
  }
}

GDALDataType getGdalDatatype(ioimage::PixelType type) {
  switch (type) {
    case ioimage::PixelType::UInt8:
      return GDT_Byte;
    // Both share one GDAL type, so the 12 bits are not carried by it: getPixelType gives UInt12
    // again only if the band's NBITS says 12.
    case ioimage::PixelType::UInt12:
    case ioimage::PixelType::UInt16:
      return GDT_UInt16;
    case ioimage::PixelType::Float32:
      return GDT_Float32;
  }
  throw std::invalid_argument("Invalid pixel type");
}

std::optional<ioimage::Georeference> getGeoreference(GDALDataset& dataset) {
  std::string wkt = getWKT(dataset);
  const ioimage::GeoTransform transform = getGeoTransform(dataset);
  // The WKT decides alone: a geotransform without it is dropped, while a WKT without a
  // geotransform comes with the identity.
  if (wkt.empty()) {
    return std::nullopt;
  }
  return ioimage::Georeference{std::move(wkt), transform};
}

void setGeoreference(GDALDataset& dataset, const ioimage::Georeference& georeference) {
  setWKT(dataset, georeference.wkt);
  setGeoTransform(dataset, georeference.transform);
}

std::string getXmlXmp(GDALDataset& dataset) {
  char** entries = dataset.GetMetadata(kXmpDomain);
  // An "xml:" domain holds one whole document as its first entry, not a list of "name=value"
  // items.
  return entries != nullptr && entries[0] != nullptr ? std::string(entries[0]) : std::string();
}

void setXmlXmp(GDALDataset& dataset, const std::string& xmp) {
  if (xmp.empty()) {
    return;
  }
  // GDAL takes a string list as a char** ended by a null pointer, hence the cast and the second
  // element.
  char* entries[] = {const_cast<char*>(xmp.c_str()), nullptr};
  dataset.SetMetadata(entries, kXmpDomain);
}

std::string getSoftware(GDALDataset& dataset) { return defaultDomainItem(dataset, kSoftwareItem); }

void setSoftware(GDALDataset& dataset, const std::string& software) {
  setDefaultDomainItem(dataset, kSoftwareItem, software);
}

// The date is plain text in both directions; it is neither parsed nor checked here.
std::string getDateTime(GDALDataset& dataset) { return defaultDomainItem(dataset, kDateTimeItem); }

void setDateTime(GDALDataset& dataset, const std::string& dateTime) {
  setDefaultDomainItem(dataset, kDateTimeItem, dateTime);
}

}  // namespace velmora::gdal
