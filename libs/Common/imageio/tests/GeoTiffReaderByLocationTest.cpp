/*
 * Checks how geographic corners, zoom levels, output sizes and pixel budgets become a ReadInfo,
 * that is a pixel window with a scale factor and a validity. For this arithmetic only the size,
 * layout and georeference of a raster count, so those tests write sparse files without pixels and
 * get their corners from the reader's own transform. One test writes real pixels and compares a
 * read by location with the same window read directly by rows and columns.
 */
#include "Common/imageio/include/imageio/GeoTiffReaderByLocation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Common/image/Image.h"
#include "Common/imageio/testing/TestRasters.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace quarn::imageio {
namespace {

using coordinates::LatLng;
using velmora::sys::testing::TemporaryFolder;
using ReadInfo = GeoTiffReaderByLocation::ReadInfo;
using ValidInfo = GeoTiffReaderByLocation::ValidInfo;

// The defaults cover 400 * 0.5 = 200 m from north to south and 300 * 0.5 = 150 m from west to
// east. A test changes only the members it is about.
struct SparseRaster {
  long rows = 400;
  long cols = 300;
  bool tiled = true;
  int bands = 1;
  double gsdM = 0.5;
  // Position of pixel corner (0, 0), in metres of the UTM zone.
  double east = 500000.0;
  double north = 5200000.0;
  const char* zone = "EPSG:32632";
};

// A north-up GTiff whose never-written blocks stay empty, so that large rasters cost nothing.
std::string writeSparse(const TemporaryFolder& folder, const std::string& name,
                        const SparseRaster& raster) {
  const std::string path = folder.file(name);
  // CSLSetNameValue may move the list, so its return value has to replace the old pointer each
  // time.
  char** options = CSLSetNameValue(nullptr, "SPARSE_OK", "TRUE");
  if (raster.tiled) options = CSLSetNameValue(options, "TILED", "YES");
  testing::GdalDatasetPtr dataset(GetGDALDriverManager()->GetDriverByName("GTiff")->Create(
      path.c_str(), static_cast<int>(raster.cols), static_cast<int>(raster.rows), raster.bands,
      GDT_Byte, options));
  // The list belongs to the caller. It is freed before the null check so that the early return
  // doesn't leak it.
  CSLDestroy(options);
  EXPECT_NE(dataset, nullptr);
  // The expectation above records a failure but doesn't leave the function, so the null case has
  // to be handled before the dataset is used.
  if (!dataset) return path;
  // GDAL's order is origin x, pixel width, rotation, origin y, rotation, pixel height. The height
  // is negative since rows run south: the lower edge of the default raster lies at 5200000 - 400 *
  // 0.5 = 5199800.
  double geoTransform[6] = {raster.east, raster.gsdM, 0.0, raster.north, 0.0, -raster.gsdM};
  dataset->SetGeoTransform(geoTransform);
  dataset->SetProjection(raster.zone);
  return path;
}

// The geographic position of a pixel corner of the location reader's raster.
LatLng at(const GeoTiffReaderByLocation& reader, double row, double col) {
  // Whole numbers are pixel corners, not centres, and positions outside the raster, such as row
  // -50, may be asked for as well.
  return reader.geoTransform().pixelToLatLng(row, col);
}

TEST(GeoTiffReaderByLocation, minimumScaleFactorFollowsTheLayout) {
  struct Case {
    const char* name;
    SparseRaster raster;
    double minScaleFactor;
    bool powerOfTwo;
    double expected;
  };
  // Each variant is copied from the one before, so the order matters: wideTiles takes its 2 rows
  // and 32769 columns from wideStrips and only switches the tiling on.
  SparseRaster narrowStrips;
  narrowStrips.rows = 2;
  narrowStrips.cols = 32768;
  narrowStrips.tiled = false;
  SparseRaster wideStrips = narrowStrips;
  wideStrips.cols = 32769;
  SparseRaster wideTiles = wideStrips;
  wideTiles.tiled = true;
  // The minimum for strips goes from 1 to 2 just above 32768 columns, while tiles of the same
  // width stay at 1. A minimum of 0, a negative one or NaN leaves the choice to the layout. A
  // given 3 is rounded down to 2 only when powers of two are asked for.
  const Case cases[] = {
      {"tiled", SparseRaster{}, 0.0, true, 1.0},
      {"strips of 32768 columns", narrowStrips, 0.0, true, 1.0},
      {"strips of 32769 columns", wideStrips, 0.0, true, 2.0},
      {"tiles of 32769 columns", wideTiles, -1.0, true, 1.0},
      {"not a number", wideStrips, std::numeric_limits<double>::quiet_NaN(), true, 2.0},
      {"given, rounded", SparseRaster{}, 3.0, true, 2.0},
      {"given, kept", SparseRaster{}, 3.0, false, 3.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryFolder folder;
    const GeoTiffReaderByLocation reader(writeSparse(folder, "raster.tif", c.raster), c.powerOfTwo,
                                         c.minScaleFactor);
    // The requested 0.5 lies below every expected minimum, so the factor that comes back is the
    // minimum itself.
    EXPECT_EQ(reader.makeReadInfo(0, 0, 2, 2, 0.5, ValidInfo::Uninit).scaleFactor, c.expected);
  }
}

TEST(GeoTiffReaderByLocation, scalesRoundDownToPowersOfTwo) {
  TemporaryFolder folder;
  const std::string path = writeSparse(folder, "raster.tif", SparseRaster{});
  const GeoTiffReaderByLocation rounding(path, true, 0.0);
  const GeoTiffReaderByLocation exact(path, false, 0.0);
  struct Case {
    double requested, rounded;
  };
  // 7.5 lies between 4 and 8 and becomes 4, 0.5 is lifted to the minimum 1, and for 1e300 the
  // rounding stops at 2^63 = 9223372036854775808.
  const Case cases[] = {{1.0, 1.0}, {1.9, 1.0}, {2.0, 2.0}, {3.99, 2.0},
                        {4.0, 4.0}, {7.5, 4.0}, {0.5, 1.0}, {1e300, 9223372036854775808.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.requested);
    const ReadInfo info = rounding.makeReadInfo(0, 0, 400, 300, c.requested, ValidInfo::Uninit);
    EXPECT_EQ(info.scaleFactor, c.rounded);
    EXPECT_DOUBLE_EQ(info.gsd, 0.5 * c.rounded);
    // Without rounding only the lower bound of 1 applies, so even 1e300 comes back as requested.
    EXPECT_EQ(exact.makeReadInfo(0, 0, 400, 300, c.requested, ValidInfo::Uninit).scaleFactor,
              std::max(1.0, c.requested));
  }
  // Divided by 2^63, the 400 x 300 window has less than one output pixel left.
  EXPECT_EQ(rounding.makeReadInfo(0, 0, 400, 300, 1e300, ValidInfo::Uninit).validity,
            ValidInfo::Empty_output);

  // Below 1 the power-of-two rounding has nothing left.
  const GeoTiffReaderByLocation fine(path, true, 0.25);
  const ReadInfo info = fine.makeReadInfo(0, 0, 400, 300, 0.5, ValidInfo::Uninit);
  // 0.5 passes the minimum of 0.25 and is then rounded to 0. The info is marked as empty, and read
  // answers it with null, not with an exception.
  EXPECT_EQ(info.scaleFactor, 0.0);
  EXPECT_EQ(info.validity, ValidInfo::Empty_output);
  EXPECT_EQ(fine.read(info), nullptr);
}

TEST(GeoTiffReaderByLocation, boxesBecomePixelWindows) {
  TemporaryFolder folder;
  const GeoTiffReaderByLocation reader(writeSparse(folder, "raster.tif", SparseRaster{}), true,
                                       0.0);
  struct Case {
    const char* name;
    LatLng a, b;
    ReadInfo expected;
    bool fullSize;
  };
  // These corners lie 50 rows and 40 columns outside the 400 x 300 raster on each side, so the
  // window has to be cut back to it.
  const LatLng northWest = at(reader, -50.0, -40.0);
  const LatLng southEast = at(reader, 450.0, 340.0);
  // The expected values are top, left, height, width, scale factor, gsd and validity. "inside"
  // spans rows 10 to 50 and columns 20 to 80, hence 40 x 60. West of the raster both columns are
  // clamped to 0, so the width is 0 while the rows keep 10 and 40.
  const Case cases[] = {
      {"beyond the raster",
       northWest,
       southEast,
       {0, 0, 400, 300, 1.0, 0.5, ValidInfo::Valid},
       true},
      {"corners swapped", southEast, northWest, {0, 0, 400, 300, 1.0, 0.5, ValidInfo::Valid}, true},
      {"inside",
       at(reader, 10.0, 20.0),
       at(reader, 50.0, 80.0),
       {10, 20, 40, 60, 1.0, 0.5, ValidInfo::Valid},
       false},
      {"west of the raster",
       at(reader, 10.0, -200.0),
       at(reader, 50.0, -100.0),
       {10, 0, 40, 0, 1.0, 0.5, ValidInfo::Out_of_Image},
       false},
      {"not a number",
       {std::nan(""), 8.0},
       southEast,
       {0, 0, 0, 0, 1.0, 0.5, ValidInfo::Invalid_input},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadInfo info = reader.computeBoundingBox(c.a, c.b);
    // Comparing the dumps makes a mismatch print all the fields of both infos.
    EXPECT_EQ(GeoTiffReaderByLocation::dumpReadInfo(info),
              GeoTiffReaderByLocation::dumpReadInfo(c.expected));
    EXPECT_EQ(reader.isReadInfoFullSize(info), c.fullSize);
    // Holds for the invalid and outside boxes too, since each of them carries the factor 1.
    EXPECT_TRUE(reader.isReadInfoMinGsd(info));
  }

  LatLng a = at(reader, 10.0, -200.0);
  LatLng b = at(reader, 50.0, -100.0);
  // The corners are clamped in place, so they have to be variables of their own.
  EXPECT_EQ(reader.constrainToBoundingBox(a, b), ValidInfo::Out_of_Image);
  EXPECT_EQ(a.lng, b.lng) << "both corners are clamped onto the western edge";
}

TEST(GeoTiffReaderByLocation, outputSizeAndBudgetChooseTheScale) {
  TemporaryFolder folder;
  SparseRaster large;
  large.rows = 4000;
  large.cols = 4000;
  const GeoTiffReaderByLocation reader(writeSparse(folder, "large.tif", large), true, 0.0);
  const LatLng northWest = at(reader, 0.0, 0.0);
  const LatLng southEast = at(reader, 4000.0, 3000.0);

  // The raster has 16 megapixels, so a budget of 1 needs sqrt(16) = 4 along each side. That leaves
  // 4000 / 4 = 1000 rows and columns at 0.5 * 4 = 2 m.
  const ReadInfo budget = reader.createInfoFromMaxMPx(1.0);
  EXPECT_EQ(budget.scaleFactor, 4.0);
  EXPECT_EQ(budget.gsd, 2.0);
  EXPECT_TRUE(reader.isReadInfoFullSize(budget));
  EXPECT_NE(GeoTiffReaderByLocation::dumpReadInfo(budget).find("rows:        1000\n"
                                                               "cols:        1000\n"),
            std::string::npos);

  struct Case {
    const char* name;
    long rows, cols;
    double scale;
    ValidInfo validity;
  };
  // The window is 4000 x 3000. For 1000 x 1000 the ratios are 4 and 3 and the larger one counts,
  // giving 1000 x 750. For 700 x 700 the ratio 5.71 is rounded down to 4, so the output is larger
  // than asked. A size below 1 is invalid but keeps the window and the factor 1.
  const Case cases[] = {
      {"fits 1000 x 1000", 1000, 1000, 4.0, ValidInfo::Valid},
      {"fits 700 x 700, rounded to 4", 700, 700, 4.0, ValidInfo::Valid},
      {"full resolution", 4000, 3000, 1.0, ValidInfo::Valid},
      {"no rows", 0, 100, 1.0, ValidInfo::Invalid_input},
      {"negative columns", 100, -3, 1.0, ValidInfo::Invalid_input},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadInfo info = reader.createInfoFromMinSize(northWest, southEast, c.rows, c.cols);
    EXPECT_EQ(info.height, 4000);
    EXPECT_EQ(info.width, 3000);
    EXPECT_EQ(info.scaleFactor, c.scale);
    EXPECT_EQ(info.validity, c.validity);
  }
  // 4000 * 3000 is 12 megapixels, and 12 / 0.75 = 16 again gives the factor sqrt(16) = 4.
  EXPECT_EQ(reader.createInfoFromMaxMPx(northWest, southEast, 0.75).scaleFactor, 4.0);
}

TEST(GeoTiffReaderByLocation, zoomLevelsFollowTheWebMap) {
  TemporaryFolder folder;
  SparseRaster equator;
  equator.rows = 1000;
  equator.cols = 1000;
  equator.gsdM = 0.1;
  equator.zone = "EPSG:32631";
  equator.north = 50.0;  // centred on the equator
  const GeoTiffReaderByLocation reader(writeSparse(folder, "equator.tif", equator), true, 0.0);
  const LatLng a = at(reader, 0.0, 0.0);
  const LatLng b = at(reader, 1000.0, 1000.0);
  // A web map pixel covers less ground away from the equator, so the factors below hold only for a
  // raster centred at latitude 0.
  ASSERT_NEAR(reader.geoTransform().centerLatLng().lat, 0.0, 1e-9);

  struct Case {
    double zoom;
    unsigned long tileSize;
    double scale;
    ValidInfo validity;
  };
  // 40075016.68557849 / 512 / 0.1 = 782715.2 m per map pixel: 2^19 raster pixels.
  const Case cases[] = {
      {0.0, 512, 524288.0, ValidInfo::Empty_output},
      {19.0, 512, 1.0, ValidInfo::Valid},
      {13.0, 512, 64.0, ValidInfo::Valid},
      {13.0, 256, 128.0, ValidInfo::Valid},
      {-1.0, 512, 1048576.0, ValidInfo::Invalid_input},
      {std::nan(""), 512, 1.0, ValidInfo::Invalid_input},
      {3.0, 0, 9223372036854775808.0, ValidInfo::Invalid_input},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.zoom) + " " + std::to_string(c.tileSize));
    // Each zoom level halves the factor: 782715.2 / 2^13 = 95.5 is rounded down to 64, and
    // 256-pixel tiles double it to 191.1, hence 128. At zoom 19 the ratio 1.49 becomes 1. A tile
    // size of 0 ends at the 2^63 limit. Invalid input still gets a factor, so callers have to look
    // at the validity.
    const ReadInfo info = reader.createInfoFromZoom(a, b, c.zoom, c.tileSize);
    EXPECT_EQ(info.scaleFactor, c.scale);
    EXPECT_EQ(info.validity, c.validity);
  }
}

TEST(GeoTiffReaderByLocation, containsComparesWindowsOnly) {
  const ReadInfo outer{10, 20, 30, 40, 1.0, 0.5, ValidInfo::Valid};
  struct Case {
    ReadInfo inner;
    bool contained;
  };
  // The outer window covers rows 10 to 39 and columns 20 to 59. One column further right reaches
  // column 60, and 31 rows reach row 40, so both fall outside. The third row differs in scale, gsd
  // and validity and is still contained.
  const Case cases[] = {
      {outer, true},
      {{10, 21, 30, 40, 1.0, 0.5, ValidInfo::Valid}, false},
      {{15, 25, 5, 5, 8.0, 4.0, ValidInfo::Out_of_Image}, true},
      {{9, 20, 5, 5, 1.0, 0.5, ValidInfo::Valid}, false},
      {{10, 20, 31, 40, 1.0, 0.5, ValidInfo::Valid}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(GeoTiffReaderByLocation::dumpReadInfo(c.inner));
    EXPECT_EQ(GeoTiffReaderByLocation::contains(outer, c.inner), c.contained);
  }
}

TEST(GeoTiffReaderByLocation, dumpNamesEveryField) {
  // rows and cols in the dump are not members but derived from the window and the factor: 50 / 2 =
  // 25 and 60 / 2 = 30.
  const ReadInfo info{3, 4, 50, 60, 2.0, 1.5, ValidInfo::Empty_output};
  EXPECT_EQ(GeoTiffReaderByLocation::dumpReadInfo(info),
            "validity:    Empty_output\n"
            "top:         3\n"
            "left:        4\n"
            "height:      50\n"
            "width:       60\n"
            "scaleFactor: 2\n"
            "gsd:         1.5\n"
            "rows:        25\n"
            "cols:        30\n");
  // The value 9 has no name, so the dump prints an empty one. Only the first 14 characters are
  // compared, the padded label of 13 and the line break, which leaves out the rows and cols that
  // depend on a zero factor.
  const ReadInfo odd{0, 0, 0, 0, 0.0, 0.0, static_cast<ValidInfo>(9)};
  EXPECT_EQ(GeoTiffReaderByLocation::dumpReadInfo(odd).substr(0, 14), "validity:    \n");
}

TEST(GeoTiffReaderByLocation, readsTheWindowThroughTheReader) {
  TemporaryFolder folder;
  const std::string path = folder.file("pattern.tif");
  testing::RasterLayout layout;
  layout.rows = 48;
  layout.cols = 64;
  layout.bands = 4;
  layout.georeferenced = true;
  testing::writeRaster(path, layout);
  const GeoTiffReader reader(path, false, true);
  // This refers to the reader above and opens none of its own, as the address check shows, so that
  // reader has to be declared first and outlive it.
  const GeoTiffReaderByLocation byLocation(reader, true, 0.0);
  EXPECT_EQ(&byLocation.getGeoTiffReader(), &reader);

  // Rows 8 to 40 and columns 16 to 48 make a window of 32 x 32, and an output of 16 x 16 gives the
  // factor 2.
  const ReadInfo info = byLocation.createInfoFromMinSize(at(byLocation, 8.0, 16.0),
                                                         at(byLocation, 40.0, 48.0), 16, 16);
  ASSERT_EQ(info.validity, ValidInfo::Valid);
  EXPECT_EQ(info.scaleFactor, 2.0);
  const auto image = byLocation.read(info);
  const auto expected = reader.read(8, 16, 32, 32, 2.0);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getImage().rows(), 16);
  EXPECT_EQ(image->getGeoImageTransform().getPxToUnitsMatrix(),
            expected->getGeoImageTransform().getPxToUnitsMatrix());
  // The images are reached through their base type, so both are cast to bytes before the third
  // layer is compared.
  EXPECT_TRUE((image::imageCast<unsigned char>(image->getImage()).layers[2].data ==
               image::imageCast<unsigned char>(expected->getImage()).layers[2].data)
                  .all());
  const auto packed = byLocation.readInterleavedRgbaStoredInInt32(info);
  ASSERT_NE(packed, nullptr);
  EXPECT_EQ(packed->getImage().storageType(), image::StorageType::INT32);

  // Rows and columns from 100 on lie beyond the 48 x 64 raster. Both ways of reading answer such
  // an info with null.
  const ReadInfo outside =
      byLocation.computeBoundingBox(at(byLocation, 100.0, 100.0), at(byLocation, 200.0, 200.0));
  EXPECT_EQ(outside.validity, ValidInfo::Out_of_Image);
  EXPECT_EQ(byLocation.read(outside), nullptr);
  EXPECT_EQ(byLocation.readInterleavedRgbaStoredInInt32(outside), nullptr);
}

TEST(GeoTiffReaderByLocation, unopenablePathThrows) {
  TemporaryFolder folder;
  // In place while the opening fails, so that log lines from it are captured; their content isn't
  // checked.
  const quarn::testing::LogCapture capture;
  EXPECT_THROW(GeoTiffReaderByLocation(folder.file("missing.tif"), true, 0.0), std::runtime_error);
}

}  // namespace
}  // namespace quarn::imageio
