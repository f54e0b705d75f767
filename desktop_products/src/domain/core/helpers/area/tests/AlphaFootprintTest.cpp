/*
 * Checks polygonizeAlphaBand on small rasters whose opaque pixels are fixed by a function of row
 * and column. writeRaster turns a RasterLayout into a GeoTIFF, while opaqueCount and pixelAreaM2
 * work out the expected area from that same layout, so picture and expectation cannot drift apart.
 * areaOf measures what came back. The other tests tell an empty footprint from a failed one, pin
 * the log messages, watch the temporary folder and compare a real orthomosaic with GDAL's own
 * tools.
 */
#include "domain/core/helpers/area/detail/AlphaFootprint.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogr_spatialref.h>
#include <QTemporaryDir>

#include "Common/geometryio/GeometryExtFunctions.h"
#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "Velmora/sys/testing/SharedData.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"

namespace {

using helpers::area::detail::Footprint;
using helpers::area::detail::polygonizeAlphaBand;
using quarn::log::LogLevel;

// Which pixels of a raster are opaque, and how much.
using AlphaAt = std::function<unsigned char(int row, int col)>;

// The defaults give 200 x 100 pixels of 0.5 m, so 0.25 square metres a pixel. The case table
// further down fills this aggregate by position, so a field moved or inserted here shifts the
// values there.
struct RasterLayout {
  int width = 200;
  int height = 100;
  std::vector<double> geotransform{500000.0, 0.5, 0.0, 4000000.0, 0.0, -0.5};
  std::string srs = "EPSG:32633";
  AlphaAt alpha = [](int, int) { return 255; };
  int bands = 4;
  bool alphaInterpretation = true;
  std::vector<int> overviews;  // factors
};

// A small RGBA GeoTIFF made with GDAL: grey colour bands and the alpha given.
std::string writeRaster(const std::string& path, const RasterLayout& layout) {
  GDALAllRegister();
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  char** options = nullptr;
  if (layout.alphaInterpretation && layout.bands == 4)
    options = CSLSetNameValue(options, "ALPHA", "YES");
  GDALDataset* dataset =
      driver->Create(path.c_str(), layout.width, layout.height, layout.bands, GDT_Byte, options);
  // Create does not take the list over, so it is freed before the null check, on both paths.
  CSLDestroy(options);
  EXPECT_NE(dataset, nullptr);
  if (!dataset) return {};
  std::vector<double> gt = layout.geotransform;
  dataset->SetGeoTransform(gt.data());
  OGRSpatialReference srs;
  srs.SetFromUserInput(layout.srs.c_str());
  dataset->SetSpatialRef(&srs);
  std::vector<unsigned char> pixels(static_cast<std::size_t>(layout.width) * layout.height);
  // GDAL counts bands from 1. The last band takes the alpha function even when the layout has only
  // one or three bands; the others are a flat 128.
  for (int band = 1; band <= layout.bands; ++band) {
    for (int row = 0; row < layout.height; ++row)
      for (int col = 0; col < layout.width; ++col)
        pixels[static_cast<std::size_t>(row) * layout.width + col] =
            band == layout.bands ? layout.alpha(row, col) : 128;
    EXPECT_EQ(dataset->GetRasterBand(band)->RasterIO(GF_Write, 0, 0, layout.width, layout.height,
                                                     pixels.data(), layout.width, layout.height,
                                                     GDT_Byte, 0, 0, nullptr),
              CE_None);
  }
  // Overviews are resampled from the pixels, so they are built after the bands are written.
  // NEAREST copies values instead of mixing them, which keeps the edge between opaque and
  // transparent sharp.
  if (!layout.overviews.empty()) {
    std::vector<int> factors = layout.overviews;
    EXPECT_EQ(dataset->BuildOverviews("NEAREST", static_cast<int>(factors.size()), factors.data(),
                                      0, nullptr, nullptr, nullptr),
              CE_None);
  }
  GDALClose(dataset);
  return path;
}

double opaqueCount(const RasterLayout& layout) {
  double count = 0;
  for (int row = 0; row < layout.height; ++row)
    for (int col = 0; col < layout.width; ++col) count += layout.alpha(row, col) > 0 ? 1 : 0;
  return count;
}

// Square metres of one pixel of the raster (the geotransform's determinant),
// in the units of its system squared times `metresPerUnit` squared.
double pixelAreaM2(const RasterLayout& layout, double metresPerUnit = 1.0) {
  const std::vector<double>& gt = layout.geotransform;
  return std::abs(gt[1] * gt[5] - gt[2] * gt[4]) * metresPerUnit * metresPerUnit;
}

// No real area is negative, so the -1 for a missing footprint makes the caller's comparison fail
// as well.
double areaOf(const std::optional<Footprint>& pieces) {
  EXPECT_TRUE(pieces.has_value());
  return pieces ? quarn::geometryio::computeTotalUnionArea(*pieces) : -1.0;
}

class AlphaFootprint : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }
  std::string file(const char* name) const { return m_folder.filePath(name).toStdString(); }
  QTemporaryDir m_folder;
};

// The footprint counts every opaque pixel once, whatever its alpha, with
// the holes of the footprint left out; on an overview as on the full
// raster, also for a rotated pixel grid and a system in feet.
TEST_F(AlphaFootprint, areaIsTheOpaquePixelsArea) {
  const AlphaAt rectangle = [](int row, int col) {
    return row >= 10 && row < 90 && col >= 20 && col < 180 ? 255 : 0;
  };
  // Alpha runs from 1 to 255 inside the rectangle and never reaches 0: row 10, column 20 gives 1 +
  // 90 % 255 = 91. Counting only fully opaque pixels would lose nearly all of them.
  const AlphaAt graded = [](int row, int col) {
    return row >= 10 && row < 90 && col >= 20 && col < 180 ? 1 + (row * 7 + col) % 255 : 0;
  };
  // 80 x 160 pixels less a hole of 40 x 80 leaves 9600, or 2400 square metres at 0.25 each.
  const AlphaAt withHole = [](int row, int col) {
    const bool outer = row >= 10 && row < 90 && col >= 20 && col < 180;
    const bool hole = row >= 30 && row < 70 && col >= 60 && col < 140;
    return outer && !hole ? 200 : 0;
  };
  // A turned grid with the default pixel area: |0.4 * -0.4 - 0.3 * 0.3| = 0.25.
  const std::vector<double> rotated{500000.0, 0.4, 0.3, 4000000.0, 0.3, -0.4};
  constexpr double kFootM = 0.3048006096012192;  // US survey foot

  struct Case {
    const char* name;
    RasterLayout layout;
    // 15 lets the full 20000 pixels through. 0.01 does not, but the overview of factor 2 has 100 x
    // 50 = 5000 pixels and fits; the rectangle's edges fall on even rows and columns, so its area
    // stays exact there.
    double maxMegapixels;
    double metresPerUnit;
    double tolerance;  // relative; a state plane measures slightly other areas than UTM
  };
  const Case cases[] = {
      {"rectangle", {200, 100, {}, "EPSG:32633", rectangle, 4, true, {}}, 15.0, 1.0, 1e-6},
      {"graded alpha", {200, 100, {}, "EPSG:32633", graded, 4, true, {}}, 15.0, 1.0, 1e-6},
      {"hole", {200, 100, {}, "EPSG:32633", withHole, 4, true, {}}, 15.0, 1.0, 1e-6},
      {"overview", {200, 100, {}, "EPSG:32633", rectangle, 4, true, {2, 4}}, 0.01, 1.0, 1e-6},
      {"rotated", {200, 100, rotated, "EPSG:32633", rectangle, 4, true, {}}, 15.0, 1.0, 1e-6},
      {"rotated overview",
       {200, 100, rotated, "EPSG:32633", rectangle, 4, true, {2}},
       0.01,
       1.0,
       1e-6},
      {"feet",
       {200, 100, {6000000.0, 1.0, 0.0, 2000000.0, 0.0, -1.0}, "EPSG:2227", rectangle, 4, true, {}},
       15.0,
       kFootM,
       2e-3},
      {"feet overview",
       {200,
        100,
        {6000000.0, 1.0, 0.0, 2000000.0, 0.0, -1.0},
        "EPSG:2227",
        rectangle,
        4,
        true,
        {2}},
       0.01,
       kFootM,
       2e-3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RasterLayout layout = c.layout;
    // An empty list in the table replaces the member's default instead of keeping it, so the
    // default is put back here.
    if (layout.geotransform.empty()) layout.geotransform = RasterLayout{}.geotransform;
    const std::string path = writeRaster(file("ortho.tif"), layout);
    const double expected = opaqueCount(layout) * pixelAreaM2(layout, c.metresPerUnit);
    EXPECT_NEAR(areaOf(polygonizeAlphaBand(path, c.maxMegapixels)), expected,
                c.tolerance * expected);
    std::filesystem::remove(path);
  }
}

// The largest piece has 80 x 100 = 8000 pixels, which puts the limit at 80: the speck of 72 goes,
// the piece of 100 stays. Left are two pieces with 8100 pixels, 2025 square metres.
TEST_F(AlphaFootprint, specksBelowAHundredthOfTheLargestPieceAreDropped) {
  RasterLayout layout;
  layout.alpha = [](int row, int col) {
    const bool large = row >= 10 && row < 90 && col >= 20 && col < 120;  // 8000 pixels
    const bool speck = row >= 5 && row < 13 && col >= 150 && col < 159;  // 72 pixels
    const bool kept = row >= 50 && row < 60 && col >= 150 && col < 160;  // 100 pixels
    return large || speck || kept ? 255 : 0;
  };
  const std::optional<Footprint> pieces =
      polygonizeAlphaBand(writeRaster(file("o.tif"), layout), 15);
  ASSERT_TRUE(pieces.has_value());
  EXPECT_EQ(pieces->size(), 2u);
  EXPECT_NEAR(areaOf(pieces), 8100 * pixelAreaM2(layout), 1e-3);
}

// Nothing opaque is a valid answer, an optional holding no pieces; an optional without a value
// stands for failure.
TEST_F(AlphaFootprint, fullyTransparentRasterHasAnEmptyFootprint) {
  RasterLayout layout;
  layout.alpha = [](int, int) { return 0; };
  const std::optional<Footprint> pieces =
      polygonizeAlphaBand(writeRaster(file("o.tif"), layout), 15);
  ASSERT_TRUE(pieces.has_value());
  EXPECT_TRUE(pieces->empty());
}

TEST_F(AlphaFootprint, failuresGiveNoFootprintAndSayWhy) {
  RasterLayout oneBand;
  oneBand.bands = 1;
  RasterLayout noAlpha;
  noAlpha.alphaInterpretation = false;
  noAlpha.bands = 3;
  // 200 x 100 pixels are 0.02 megapixels, above the 0.015 its case allows, and there is no
  // overview to fall back on.
  RasterLayout noOverview;
  struct Case {
    const char* name;
    std::function<std::string()> make;
    double maxMegapixels;
    LogLevel level;
    std::string message;
  };
  const Case cases[] = {
      {"missing file", [&] { return file("missing.tif"); }, 15.0, LogLevel::ERROR,
       "AreaHelpers: could not open dataset "},
      {"one band", [&] { return writeRaster(file("one.tif"), oneBand); }, 15.0, LogLevel::WARNING,
       "AreaHelpers: no raster bands found!"},
      {"no alpha band", [&] { return writeRaster(file("rgba.tif"), noAlpha); }, 15.0,
       LogLevel::WARNING, "AreaHelpers: could not find alpha band for tiff "},
      {"no overview fits", [&] { return writeRaster(file("big.tif"), noOverview); }, 0.015,
       LogLevel::WARNING, "AreaHelpers: could not find overview with max 0.015 mpx for tiff "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The raster is made before the capture starts, so that messages from writing it do not enter
    // the count.
    const std::string path = c.make();
    quarn::testing::LogCapture log;
    EXPECT_FALSE(polygonizeAlphaBand(path, c.maxMegapixels).has_value());
    // A message that ends in a space is a prefix to be completed with the path; the others are
    // used as they stand.
    EXPECT_EQ(log.count(c.level, c.message + (c.message.back() == ' ' ? path : "")), 1u);
  }
}

// The vectors stay in memory: nothing is written to the temporary folder.
TEST_F(AlphaFootprint, writesNoTemporaryFile) {
  // Written before the redirection and into the fixture's folder, so anything found in the
  // redirected one comes from the call under test.
  const std::string path = writeRaster(file("o.tif"), RasterLayout{});
  QTemporaryDir temporary;
  ASSERT_TRUE(temporary.isValid());
  const QByteArray savedTmp = qgetenv("TMPDIR");
  qputenv("TMPDIR", temporary.path().toLocal8Bit());
  CPLSetConfigOption("CPL_TMPDIR", temporary.path().toLocal8Bit().constData());
  // Not a fatal assertion: both settings are process-wide and the lines below have to run whatever
  // the outcome.
  EXPECT_TRUE(polygonizeAlphaBand(path, 15).has_value());
  CPLSetConfigOption("CPL_TMPDIR", nullptr);
  qputenv("TMPDIR", savedTmp);
  EXPECT_TRUE(std::filesystem::is_empty(temporary.path().toStdString()));
}

// Against GDAL's own polygonizer on the alpha band, summing the opaque
// polygons' areas.
TEST_F(AlphaFootprint, brightonFootprintMatchesGdalPolygonize) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::string ortho = core::testing::brightonOrthomosaic(m_folder.path().toStdString());
  ASSERT_FALSE(ortho.empty());
  const std::string vectors = file("footprint.gpkg");
  ASSERT_TRUE(quarn::testing::runProgram({"gdal_polygonize.py", "-q", "-b", "4", "-f", "GPKG",
                                          ortho, vectors, "footprint", "DN"})
                  .succeeded());
  const auto sum = quarn::testing::runProgram(
      {"ogrinfo", "-q", "-dialect", "OGRSQL", "-sql",
       "SELECT SUM(OGR_GEOM_AREA) AS total FROM footprint WHERE DN > 0", vectors},
      true);
  ASSERT_TRUE(sum.succeeded());
  const std::size_t at = sum.output.find("total (Real) = ");
  ASSERT_NE(at, std::string::npos) << sum.output;
  // The label searched for is 15 characters long; atof reads the number after it and stops at the
  // first character that does not belong. Text it cannot read gives 0, which the next check
  // rejects.
  const double expected = std::atof(sum.output.c_str() + at + 15);
  ASSERT_GT(expected, 0.0);
  EXPECT_NEAR(areaOf(polygonizeAlphaBand(ortho, 15.0)), expected, 0.01 * expected);
}

}  // namespace
