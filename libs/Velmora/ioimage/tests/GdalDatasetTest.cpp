/*
 * These tests cover the helpers around GDAL datasets: finding drivers, opening files, counting
 * pages, mapping pixel types, and reading and writing georeferences and text tags. Real GeoTIFFs
 * check the reading side, while small in-memory datasets let a test set one property and read it
 * back without a file. Absence is mostly told by an empty handle, string or optional, whereas an
 * unknown driver or an unsupported pixel type throws.
 */
#include "Velmora/ioimage/gdal/detail/Dataset.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <cpl_http.h>
#include <cpl_vsi.h>
#include <gdal_priv.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ogr_spatialref.h>

#include "Velmora/ioimage/gdal/Gdal.h"
#include "Velmora/ioimage/tests/TestFiles.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/sys/UniqueTemporaryDir.h"
#include "Velmora/sys/testing/LoopbackServer.h"
#include "Velmora/sys/testing/SharedData.h"

namespace velmora::gdal {
namespace {

using ioimage::PixelType;

// A 5 x 4 dataset that lives in memory only, so metadata can be set without a file behind it. The
// handle takes ownership of what Create returns.
DatasetHandle memoryDataset(GDALDataType type = GDT_Byte, int bands = 1) {
  return DatasetHandle(driverNamed("MEM")->Create("", 5, 4, bands, type, nullptr));
}

std::string utmWkt() {
  OGRSpatialReference srs;
  srs.importFromEPSG(32618);
  char* wkt = nullptr;
  // GDAL allocates the text and the caller must release it with CPLFree, hence the copy into a
  // string first.
  srs.exportToWkt(&wkt);
  std::string text(wkt);
  CPLFree(wkt);
  return text;
}

TEST(GdalDrivers, namesAndLookup) {
  struct Case {
    ioimage::ImageFileType type;
    const char* name;
  };
  // The last case casts the number 7 to the enum to show that such a value falls back to the
  // in-memory driver and does not fail.
  const Case cases[] = {{ioimage::ImageFileType::Tiff, "GTiff"},
                        {ioimage::ImageFileType::Png, "PNG"},
                        {ioimage::ImageFileType::Jpeg, "JPEG"},
                        {static_cast<ioimage::ImageFileType>(7), "MEM"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(driverNameForFileType(c.type), c.name);
    EXPECT_NE(driverNamed(c.name), nullptr);
  }
  EXPECT_TRUE(driverSupportsCreate(driverNamed("GTiff")));
  EXPECT_FALSE(driverSupportsCreate(driverNamed("JPEG")));  // copies only
  try {
    driverNamed("NoSuchDriver");
    // Reached only if driverNamed returned; an unknown name must throw and not yield a null
    // pointer.
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "GDAL driver 'NoSuchDriver' is not available!");
  }
}

TEST(GdalDataset, opensRealGeoTiffs) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const DatasetHandle rgb =
      open(ioimage::testing::sampleFile("rasterio-testdata/tests/data/RGB.byte.tif"),
           FileOpenType::ReadOnly);
  ASSERT_TRUE(rgb);
  EXPECT_EQ(countBands(*rgb), 3);
  EXPECT_EQ(imageDimensions(*rgb), std::make_pair(791, 718));
  // A file without subdatasets counts as 0 pages, not 1, and its list of page paths is empty to
  // match.
  EXPECT_EQ(countPages(*rgb), 0u);
  EXPECT_TRUE(multipageDatasetPaths(*rgb).empty());
  const std::optional<ioimage::Georeference> georeference = getGeoreference(*rgb);
  ASSERT_TRUE(georeference);
  EXPECT_NE(georeference->wkt.find("UTM zone 18N"), std::string::npos);
  // Pixel (0, 0) maps to the translation part of the transform, which holds whole numbers here, so
  // an exact comparison works.
  EXPECT_TRUE(georeference->transform * Eigen::Vector2d(0, 0) ==
              Eigen::Vector2d(101985.0, 2826915.0));

  const DatasetHandle rotated =
      open(ioimage::testing::sampleFile("rasterio-testdata/tests/data/rotated.tif"),
           FileOpenType::ReadOnly);
  ASSERT_TRUE(rotated);
  ioimage::GeoTransform expected;
  // Values are filled in row by row, so x = 17.32 * column + 5 * row + 100 and y = 10 * column -
  // 8.66 * row + 200. Pixel (1, 0) therefore lies near (117.32, 210).
  expected.matrix() << 17.32050807568877, 4.999999999999999, 100, 9.999999999999998,
      -8.660254037844387, 200;
  EXPECT_TRUE(getGeoTransform(*rotated).matrix().isApprox(expected.matrix(), 1e-12));

  // A file that cannot be opened gives an empty handle, not an exception, so callers must test the
  // handle before using it.
  EXPECT_FALSE(open("/no/such/file.tif", FileOpenType::ReadOnly));
}

// The raster file functions open files on this machine only, and GDAL, once set up, reaches the
// network for nothing else either: a URL's server sees no connection.
TEST(GdalDataset, nothingGoesToTheNetwork) {
  sys::testing::LoopbackServer server;
  if (!server.started()) GTEST_SKIP() << "cannot listen on the loopback interface";
  const std::string url = server.url("remote.tif");
  // In the second path the network prefix is nested behind the zip prefix, so looking only at the
  // start of a path would not be enough to refuse it.
  for (const std::string& path :
       {"/vsicurl/" + url, "/vsizip//vsicurl/" + server.url("remote.zip") + "/a.tif"}) {
    SCOPED_TRACE(path);
    // Clears what an earlier call left behind, so the reason checked below belongs to this open.
    clearLastError();
    EXPECT_FALSE(open(path, FileOpenType::ReadOnly));
    EXPECT_THAT(lastErrorReason(), ::testing::EndsWith(" is not on this machine"));
  }
  VSIStatBufL status;
  // From here GDAL is called directly, past the open helper, to show that the block holds for its
  // own file and HTTP functions as well.
  EXPECT_NE(VSIStatL(("/vsicurl/" + url).c_str(), &status), 0);
  CPLHTTPResult* result = CPLHTTPFetch(url.c_str(), nullptr);
  ASSERT_NE(result, nullptr);
  EXPECT_NE(result->nStatus, 0);
  CPLHTTPDestroyResult(result);
  // Counted after all the attempts: a request that was sent and then failed would still show up as
  // a connection.
  EXPECT_EQ(server.connections(), 0);
}

TEST(GdalDataset, pagesOfAMultipageTiff) {
  sys::file::UniqueTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/pages.tif";
  ioimage::testing::writeMultipageTiff(path, {"a", "b", "c"});
  const DatasetHandle dataset = open(path, FileOpenType::ReadOnly);
  ASSERT_TRUE(dataset);
  EXPECT_EQ(countPages(*dataset), 3u);
  // Directory numbers in GDAL's page names start at 1, not 0.
  EXPECT_EQ(multipageDatasetPaths(*dataset),
            (std::vector<std::string>{"GTIFF_DIR:1:" + path, "GTIFF_DIR:2:" + path,
                                      "GTIFF_DIR:3:" + path}));
}

TEST(GdalDataset, subdatasetEntries) {
  struct Case {
    const char* name;
    std::vector<const char*> entries;
    unsigned pages;
    std::vector<std::string> paths;
  };
  // The expected page counts are half the number of entries, rounded down, as NAME and DESC form a
  // pair: two entries give 1, a single one gives 0, four give 2. The paths come from the NAME
  // entries alone, so the two results can differ. A name with an equals sign of its own is left
  // out of the paths but still counts as a page.
  const Case cases[] = {
      {"one subdataset", {"SUBDATASET_1_NAME=first", "SUBDATASET_1_DESC=First page"}, 1, {"first"}},
      {"single entry", {"SUBDATASET_1_NAME=first"}, 0, {"first"}},
      {"name holding =",
       {"SUBDATASET_1_NAME=a=b", "SUBDATASET_1_DESC=x", "SUBDATASET_2_NAME=c",
        "SUBDATASET_2_DESC=y"},
       2,
       {"c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DatasetHandle dataset = memoryDataset();
    std::vector<char*> list;
    for (const char* entry : c.entries) {
      // SetMetadata takes a list of non-const pointers, so the constness of the literals has to be
      // cast away.
      list.push_back(const_cast<char*>(entry));
    }
    // GDAL string lists have no length; a null pointer marks their end.
    list.push_back(nullptr);
    dataset->SetMetadata(list.data(), "SUBDATASETS");
    EXPECT_EQ(countPages(*dataset), c.pages);
    EXPECT_EQ(multipageDatasetPaths(*dataset), c.paths);
  }
}

TEST(GdalDataset, pixelTypesOfBands) {
  struct Case {
    const char* name;
    GDALDataType type;
    const char* nbits;
    PixelType expected;
  };
  // GDAL has no 12-bit type, so such a band is 16-bit with an NBITS item of 12. Another width,
  // such as 10, is treated as full 16-bit.
  const Case cases[] = {
      {"byte", GDT_Byte, nullptr, PixelType::UInt8},
      {"16 bit", GDT_UInt16, nullptr, PixelType::UInt16},
      {"12 of 16 bits", GDT_UInt16, "12", PixelType::UInt12},
      {"10 of 16 bits", GDT_UInt16, "10", PixelType::UInt16},
      {"float", GDT_Float32, nullptr, PixelType::Float32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DatasetHandle dataset = memoryDataset(c.type);
    GDALRasterBand* band = dataset->GetRasterBand(1);
    if (c.nbits) {
      band->SetMetadataItem("NBITS", c.nbits, "IMAGE_STRUCTURE");
    }
    EXPECT_EQ(getPixelType(band), c.expected);
  }
  for (GDALDataType unsupported : {GDT_Int16, GDT_Float64, GDT_UInt32}) {
    SCOPED_TRACE(unsupported);
    const DatasetHandle dataset = memoryDataset(unsupported);
    EXPECT_THROW(getPixelType(dataset->GetRasterBand(1)), ioimage::FormatNotSupported);
  }
}

TEST(GdalDataset, gdalTypesOfPixelTypes) {
  EXPECT_EQ(getGdalDatatype(PixelType::UInt8), GDT_Byte);
  // 12-bit pixels are stored in 16 bits, so the GDAL type alone does not lead back to UInt12; that
  // needs the NBITS item.
  EXPECT_EQ(getGdalDatatype(PixelType::UInt12), GDT_UInt16);
  EXPECT_EQ(getGdalDatatype(PixelType::UInt16), GDT_UInt16);
  EXPECT_EQ(getGdalDatatype(PixelType::Float32), GDT_Float32);
  try {
    getGdalDatatype(static_cast<PixelType>(9));
    FAIL() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Invalid pixel type");
  }
}

TEST(GdalDataset, georeferenceNeedsACoordinateSystem) {
  const ioimage::GeoTransform transform = ioimage::makeGeoTiffTransform({500000.0, 4000000.0}, 0.5);

  const DatasetHandle transformOnly = memoryDataset();
  setGeoTransform(*transformOnly, transform);
  EXPECT_TRUE(getGeoTransform(*transformOnly).isApprox(transform));
  // A transform without a coordinate system does not make a georeference, even though the
  // transform itself can be read.
  EXPECT_FALSE(getGeoreference(*transformOnly));

  const DatasetHandle projectionOnly = memoryDataset();
  EXPECT_TRUE(getGeoTransform(*projectionOnly).isApprox(ioimage::GeoTransform::Identity()));
  setWKT(*projectionOnly, utmWkt());
  // The reverse does count: a coordinate system without a transform gives a georeference with the
  // identity transform.
  const std::optional<ioimage::Georeference> identity = getGeoreference(*projectionOnly);
  ASSERT_TRUE(identity);
  EXPECT_TRUE(identity->transform.isApprox(ioimage::GeoTransform::Identity()));

  const DatasetHandle both = memoryDataset();
  setGeoreference(*both, {utmWkt(), transform});
  const std::optional<ioimage::Georeference> georeference = getGeoreference(*both);
  ASSERT_TRUE(georeference);
  // Compared with the text that GDAL returns for the same input on another dataset, because it
  // need not return the input character for character.
  EXPECT_EQ(georeference->wkt, getWKT(*projectionOnly));
  EXPECT_TRUE(georeference->transform.isApprox(transform));
}

TEST(GdalDataset, leadingWhiteSpaceOfWktIsDropped) {
  const DatasetHandle plain = memoryDataset();
  setWKT(*plain, utmWkt());
  const DatasetHandle padded = memoryDataset();
  setWKT(*padded, " \n\t  " + utmWkt());
  // Without this check two empty texts, from two failed calls, would pass the comparison below.
  EXPECT_FALSE(getWKT(*padded).empty());
  EXPECT_EQ(getWKT(*padded), getWKT(*plain));
  EXPECT_EQ(getWKT(*memoryDataset()), "");
}

TEST(GdalDataset, xmpSoftwareAndDateTime) {
  const DatasetHandle dataset = memoryDataset();
  EXPECT_EQ(getXmlXmp(*dataset), "");
  EXPECT_EQ(getSoftware(*dataset), "");
  EXPECT_EQ(getDateTime(*dataset), "");

  setXmlXmp(*dataset, "<x:xmpmeta/>");
  setSoftware(*dataset, "Mapper 1.0");
  setDateTime(*dataset, "2024:05:01 10:00:00");
  // Setting an empty text is ignored and does not clear the value, so the first values must still
  // be there afterwards.
  setXmlXmp(*dataset, "");
  setSoftware(*dataset, "");
  setDateTime(*dataset, "");
  EXPECT_EQ(getXmlXmp(*dataset), "<x:xmpmeta/>");
  EXPECT_EQ(getSoftware(*dataset), "Mapper 1.0");
  EXPECT_EQ(getDateTime(*dataset), "2024:05:01 10:00:00");
}

}  // namespace
}  // namespace velmora::gdal
