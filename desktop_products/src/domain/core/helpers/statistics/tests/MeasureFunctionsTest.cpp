/*
 * Checks mean, deviation and area measured over whole raster layers and over drawn shapes against
 * figures obtained another way: a loop over the pixels, GDAL's command line programs, or numbers
 * known from how the raster was written. A test puts its raster into the fixture's temporary
 * folder, measures it over all pixels, over those in the user range, or both, and compares the
 * figures and their three validity flags. A figure that cannot be given is expected as a cleared
 * flag, while an unreadable raster is expected to throw. Tests that need the shared sample data
 * skip themselves first where it is absent.
 */
#include "domain/core/helpers/statistics/MeasureFunctions.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "Common/coordinates/Coordinates.h"
#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "Velmora/sys/testing/SharedData.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"
#include "domain/core/helpers/statistics/tests/RasterChecks.h"

namespace {

using application::AnnotationShape;
using application::GeometryType;
using application::ImageLayerType;
using application::LayerSource;
using application::Measurement;
using quarn::coordinates::LatLng;
using statistics::testing::loopFigures;
using statistics::testing::readBand;

// Returns true at each call, which lets a measurement run to its end. The test of a stopped
// measurement passes a callback that returns false instead.
const std::function<bool(float)> kRunOn = [](float) { return true; };
// lowest() is the most negative float. min() would be the smallest positive normal one and would
// shut out zero and all negative pixels.
constexpr float kLowest = std::numeric_limits<float>::lowest();
constexpr float kHighest = std::numeric_limits<float>::max();

// The DSM lies in ETRS89 / UTM 32N, 356000 to 357000 east and 5699000 to
// 5700000 north.
LatLng dsmLatLng(double eastM, double northM) {
  // Static, so the coordinate system is set up once, at the first call, and not for each corner.
  static const quarn::coordinates::Coordinates utm("EPSG:25832");
  return utm.unitsToLatLng(Eigen::Vector2d(eastM, northM));
}

QGeoCoordinate geoCoordinate(const LatLng& position) {
  return QGeoCoordinate(position.lat, position.lng);
}

// Looks at the flags only, so the numbers beside a cleared flag are left open. EXPECT lets one run
// report all three flags.
void expectAllInvalid(const Measurement& m) {
  EXPECT_FALSE(m.meanValid);
  EXPECT_FALSE(m.stddevValid);
  EXPECT_FALSE(m.areaValid);
}

// The allowed difference scales with the expected value: 1e-6 of a mean of 110 is 0.00011. An
// expected 0 leaves no room at all, so figures that may be 0 need an absolute term as well.
void expectRelativelyNear(double actual, double expected, double relative) {
  EXPECT_NEAR(actual, expected, relative * std::abs(expected));
}

// GoogleTest builds a new fixture for each test, so each has its own folder and file names may
// repeat between tests. The folder goes away with the fixture, so paths from it must not outlive
// the test.
class MeasureFunctions : public ::testing::Test {
 protected:
  void SetUp() override {
    // GDAL has no drivers to open or create a raster with before this call. Calling it again for
    // the next test does no harm.
    GDALAllRegister();
    ASSERT_TRUE(m_folder.isValid());
  }
  std::string folder() const { return m_folder.path().toStdString(); }
  // Only joins the path; the file itself has to be written by the caller.
  std::string file(const char* name) const { return m_folder.filePath(name).toStdString(); }

  // The tests that use it skip without the samples.
  LayerSource dsm() {
    // The widest possible limits make the visible mode count the same pixels as the plain one,
    // until a test narrows them.
    return {core::testing::dsmCopy(folder()), ImageLayerType::DSM, kLowest, kHighest};
  }
  QTemporaryDir m_folder;
};

TEST_F(MeasureFunctions, dsmMatchesGdalinfoStatistics) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const LayerSource layer = dsm();
  ASSERT_FALSE(layer.path.empty());
  const auto expected = statistics::testing::gdalinfoStatistics(layer.path, folder());
  const Measurement m = application::layer::measure(layer, kRunOn);
  ASSERT_TRUE(m.meanValid && m.stddevValid && m.areaValid);
  expectRelativelyNear(m.mean, expected.mean, 1e-6);
  expectRelativelyNear(m.stddev, expected.stddev, 1e-6);
  // The raster is 1000 m by 1000 m, so an area of 1e6 square metres also shows that no pixel of it
  // lacks a value.
  EXPECT_NEAR(m.area, 1e6, 1e-6);
}

// The visible mode counts the valid pixels within the user range, limits
// included, as a plain loop over the pixels does.
TEST_F(MeasureFunctions, visibleModeEqualsALoopOverThePixelsInRange) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const LayerSource layers[] = {
      {core::testing::dsmCopy(folder()), ImageLayerType::DSM},
      {core::testing::ndviLayer(folder()), ImageLayerType::INDEX},
  };
  struct Range {
    float minValue, maxValue;
  };
  // The ranges serve both layers, though 100 to 120 is meant for heights and -0.2 to 0.4 for index
  // values. Equal limits such as 118 to 118 keep just the pixels of exactly that value, which
  // works only if both limits are included. A range may miss a layer altogether, and the loop's
  // count decides whether it does.
  const Range ranges[] = {{kLowest, kHighest}, {100.0f, 120.0f}, {-0.2f, 0.4f},
                          {0.3f, 0.3f},        {118.0f, 118.0f}, {1000.0f, 2000.0f}};
  // A copy, because the limits are overwritten for each range.
  for (LayerSource layer : layers) {
    ASSERT_FALSE(layer.path.empty());
    const std::vector<float> pixels = readBand(layer.path);
    const double pixelAreaM2 = layer.type == ImageLayerType::DSM
                                   ? 1.0
                                   : core::testing::kNdviGsdM * core::testing::kNdviGsdM;
    for (const Range& range : ranges) {
      SCOPED_TRACE(layer.path + " from " + std::to_string(range.minValue) + " to " +
                   std::to_string(range.maxValue));
      layer.visibleMin = range.minValue;
      layer.visibleMax = range.maxValue;
      const auto expected = loopFigures(pixels, range.minValue, range.maxValue);
      const Measurement m = application::layer::measureVisible(layer, kRunOn);
      // Without a pixel in range there is no mean to compare, and the measurement must clear its
      // flags instead of reporting zeros.
      if (expected.count == 0) {
        expectAllInvalid(m);
        continue;
      }
      ASSERT_TRUE(m.meanValid && m.stddevValid && m.areaValid);
      expectRelativelyNear(m.mean, expected.mean, 1e-9);
      // The tolerance follows the mean, not the deviation, since a range of one value has
      // deviation 0 and would allow no rounding at all. For 118 to 118 it comes to about 1.2e-7.
      // The 1e-12 keeps some room when the mean itself is close to 0.
      EXPECT_NEAR(m.stddev, expected.stddev, 1e-9 * std::abs(expected.mean) + 1e-12);
      expectRelativelyNear(m.area, expected.count * pixelAreaM2, 1e-9);
    }
  }
}

// The area counts full-resolution pixels, also of a raster in strips wider
// than 32768 columns, which the reader would read at half resolution.
TEST_F(MeasureFunctions, areaIsTheCountOfFullResolutionPixels) {
  struct Case {
    const char* name;
    int cols, rows;
    double gsdM;
    bool tiled;
    double areaM2;
  };
  // The areas follow from the pixel size: 0.05 m squared is 0.0025 square metres, so a million
  // pixels make 2500 and 120000 pixels make 300. Reading the wide strips at half resolution must
  // not change that count.
  const Case cases[] = {
      {"1000 x 1000 of 5 cm", 1000, 1000, 0.05, true, 2500.0},
      {"strips of 40000 columns", 40000, 3, 0.05, false, 40000 * 3 * 0.0025},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The values run through 0 to 6 along each row, so their mean is 3. The widths are no
    // multiples of 7, which leaves an incomplete run at the end of a row and is why the mean is
    // compared with a tolerance of 0.01.
    const std::string path = statistics::testing::writeFloatRaster(
        file("layer.tif"), c.cols, c.rows, c.gsdM, c.tiled,
        [](int row, int col) { return static_cast<float>((row + col) % 7); });
    const Measurement m =
        application::layer::measure({path, ImageLayerType::INDEX, kLowest, kHighest}, kRunOn);
    ASSERT_TRUE(m.areaValid);
    EXPECT_NEAR(m.area, c.areaM2, 1e-9 * c.areaM2);
    EXPECT_NEAR(m.mean, 3.0, 0.01);
    // Both cases use the same file name, so the raster is removed before the next one is written.
    std::filesystem::remove(path);
  }
}

TEST_F(MeasureFunctions, rasterWithoutValidPixelsOrStoppedGivesAllInvalid) {
  // All 60000 pixels are NaN, so the measurement runs to its end and still finds nothing to count.
  const std::string nan = statistics::testing::writeFloatRaster(
      file("nan.tif"), 300, 200, 0.1, true, [](int, int) { return std::nanf(""); });
  const std::string valid = statistics::testing::writeFloatRaster(
      file("valid.tif"), 300, 200, 0.1, true, [](int, int) { return 0.5f; });
  expectAllInvalid(
      application::layer::measure({nan, ImageLayerType::INDEX, kLowest, kHighest}, kRunOn));
  // Every pixel here is 0.5, so only the callback's false can be the reason for the cleared flags.
  // A stopped measurement must not pass off the part it has read as a result.
  expectAllInvalid(application::layer::measure({valid, ImageLayerType::INDEX, kLowest, kHighest},
                                               [](float) { return false; }));
}

// Inside a polygon as GDAL's warper cuts it out: a pixel counts when its
// centre lies inside. Along slanted edges the index library's rasteriser
// takes about 0.05 % more pixels than that rule (the warper keeps to it
// exactly), which moves the area and the deviation by as much.
TEST_F(MeasureFunctions, polygonMatchesGdalwarpCutline) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const LayerSource layer = dsm();
  ASSERT_FALSE(layer.path.empty());
  // The corners are in metres of EPSG:25832 and feed both sides of the comparison: as latitude and
  // longitude for the shape, and unchanged for gdalwarp.
  const std::vector<Eigen::Vector2d> cornersM = {{356100.3, 5699100.7},
                                                 {356700.2, 5699050.4},
                                                 {356900.6, 5699600.1},
                                                 {356500.5, 5699900.9},
                                                 {356150.8, 5699700.2}};
  AnnotationShape shape;
  shape.type = GeometryType::POLYGON;
  shape.geometry.type = quarn::geometry::GeometryType::Polygon;
  auto& ring = shape.geometry.polygons.emplace_back().outer;
  std::ostringstream json;
  // The default of six significant digits would write the north value 5699100.7 as 5.6991e+06 and
  // shift the corner. Twelve digits keep the decimals.
  json.precision(12);
  json << R"({"type":"FeatureCollection","crs":{"type":"name","properties":{"name":)"
       << R"("urn:ogc:def:crs:EPSG::25832"}},"features":[{"type":"Feature","properties":{},)"
       << R"("geometry":{"type":"Polygon","coordinates":[[)";
  // Runs one step past the last corner, where the modulo leads back to the first: i = 5 gives
  // corner 0. Both rings thus have six points and are closed, as GeoJSON requires.
  for (std::size_t i = 0; i <= cornersM.size(); ++i) {
    const Eigen::Vector2d& corner = cornersM[i % cornersM.size()];
    ring.push_back(dsmLatLng(corner.x(), corner.y()));
    json << (i ? "," : "") << "[" << corner.x() << "," << corner.y() << "]";
  }
  json << "]]}}]}";
  const std::string cutline = file("cutline.geojson");
  // The temporary stream is flushed and closed at the end of this statement, so gdalwarp finds the
  // whole file.
  std::ofstream(cutline) << json.str();
  const std::string cut = file("cut.tif");
  ASSERT_TRUE(quarn::testing::runProgram(
                  {"gdalwarp", "-q", "-cutline", cutline, "-dstnodata", "-99999", layer.path, cut})
                  .succeeded());
  const auto expected = statistics::testing::gdalinfoStatistics(cut, folder());
  // Pixels outside the cutline hold -99999, which readBand returns as an ordinary number. The
  // lower limit of -1000 keeps them out of the count.
  const auto counted = loopFigures(readBand(cut), -1000.0f, 10000.0f);
  // The polygon covers about 490000 square metres, or as many pixels of 1 m. A far smaller count
  // would mean that the cut failed, and the comparison below would prove little.
  ASSERT_GT(counted.count, 100000u);

  // The layer's limits span all floats, so both modes must give the same figures.
  for (const bool visible : {false, true}) {
    SCOPED_TRACE(visible ? "visible" : "all");
    const Measurement m = visible ? application::annotation::measureVisible(layer, shape, kRunOn)
                                  : application::annotation::measure(layer, shape, kRunOn);
    ASSERT_TRUE(m.meanValid && m.stddevValid && m.areaValid);
    expectRelativelyNear(m.mean, expected.mean, 1e-4);
    expectRelativelyNear(m.stddev, expected.stddev, 1e-3);
    // A pixel is one square metre, so the count stands for the area. A tolerance of 1e-3 allows
    // about 490 square metres, twice the 0.05 % by which the two rules differ.
    expectRelativelyNear(m.area, static_cast<double>(counted.count), 1e-3);
  }
}

// A point gives the value under it, as gdallocationinfo reads it, and only a
// mean; off the raster nothing. The index library reads a point through a
// small kernel that also weighs the neighbours a little, so the value is
// exact where the neighbours agree (blocks of 3 x 3 equal pixels) and close
// on the real layers.
TEST_F(MeasureFunctions, pointGivesTheValueGdallocationinfoReads) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  // Neighbouring blocks differ in value, so reading the wrong block shows. Pixel row 121, column
  // 52 lies in block row 40, column 17: (40 * 7 + 17) % 13 is 11, and 11 * 0.5 - 2 gives 3.5. The
  // values are multiples of 0.5, which a float holds exactly.
  const LayerSource blocks{
      statistics::testing::writeFloatRaster(file("blocks.tif"), 300, 300, 1.0, true,
                                            [](int row, int col) {
                                              return static_cast<float>(
                                                  ((row / 3) * 7 + col / 3) % 13 * 0.5 - 2.0);
                                            }),
      ImageLayerType::INDEX, kLowest, kHighest};
  const LayerSource dsmLayer = dsm();
  const LayerSource ndvi{core::testing::ndviLayer(folder()), ImageLayerType::INDEX, kLowest,
                         kHighest};
  const LatLng centre = core::testing::ndviCaptureCentre();
  struct Case {
    const char* name;
    // A reference, so the layers above have to outlive the table of cases.
    const LayerSource& layer;
    LatLng position;
    double tolerance;
  };
  // Positions in the blocks are counted from the raster's north-west corner. The first lies 3 * 17
  // + 1.5 = 52.5 m east and 121.5 m south of it, in the middle pixel of its block, where all eight
  // neighbours hold the same value. The last case lies 1000 m west of the raster, so its tolerance
  // is never used.
  const Case cases[] = {
      {"block centre", blocks, dsmLatLng(356000.0 + 3 * 17 + 1.5, 5700000.0 - 3 * 40 - 1.5), 0.0},
      {"another block centre", blocks, dsmLatLng(356000.0 + 3 * 80 + 1.4, 5700000.0 - 3 * 5 - 1.6),
       0.0},
      {"dsm inside", dsmLayer, dsmLatLng(356123.4, 5699876.5), 0.5},
      {"dsm near a corner", dsmLayer, dsmLatLng(356999.2, 5699000.6), 0.5},
      {"ndvi centre", ndvi, centre, 0.02},
      {"ndvi off centre", ndvi, {centre.lat + 0.0001, centre.lng - 0.0002}, 0.02},
      {"dsm outside", dsmLayer, dsmLatLng(355000.0, 5699500.0), 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnnotationShape point;
    point.type = GeometryType::POINT;
    point.location = geoCoordinate(c.position);
    const std::string expected =
        statistics::testing::gdalLocationValue(c.layer.path, c.position.lat, c.position.lng);
    const Measurement m = application::annotation::measure(c.layer, point, kRunOn);
    EXPECT_FALSE(m.stddevValid);
    EXPECT_FALSE(m.areaValid);
    // Empty text means that the position is off the raster. This must be tested first, because
    // std::stof throws on empty text.
    if (expected.empty()) {
      EXPECT_FALSE(m.meanValid);
    } else if (c.tolerance == 0.0) {
      ASSERT_TRUE(m.meanValid);
      // The band holds floats, so the mean is narrowed to float before the comparison, which then
      // allows only the last few bits to differ.
      EXPECT_FLOAT_EQ(static_cast<float>(m.mean), std::stof(expected));
    } else {
      ASSERT_TRUE(m.meanValid);
      EXPECT_NEAR(m.mean, std::stod(expected), c.tolerance);
    }
    // The visible mode gives nothing for a point, even where the limits admit every value and the
    // plain mode has a mean.
    expectAllInvalid(application::annotation::measureVisible(c.layer, point, kRunOn));
  }
}

// Before the colour map knows its range (NaN limits) nothing is visible,
// and that is no error.
TEST_F(MeasureFunctions, unknownUserRangeShowsNothing) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  LayerSource layer = dsm();
  AnnotationShape polygon;
  polygon.type = GeometryType::POLYGON;
  polygon.geometry.type = quarn::geometry::GeometryType::Polygon;
  polygon.geometry.polygons.push_back(
      {{dsmLatLng(356100.5, 5699100.5), dsmLatLng(356900.5, 5699100.5),
        dsmLatLng(356500.5, 5699900.5), dsmLatLng(356100.5, 5699100.5)},
       {}});
  // Each limit is unknown once by itself and once together with the other, so a check of just one
  // of them would be noticed.
  const std::pair<float, float> ranges[] = {
      {std::nanf(""), 200.0f}, {0.0f, std::nanf("")}, {std::nanf(""), std::nanf("")}};
  for (const auto& [minValue, maxValue] : ranges) {
    SCOPED_TRACE(std::to_string(minValue) + " to " + std::to_string(maxValue));
    layer.visibleMin = minValue;
    layer.visibleMax = maxValue;
    quarn::testing::LogCapture log(quarn::log::LogLevel::WARNING);
    expectAllInvalid(application::layer::measureVisible(layer, kRunOn));
    expectAllInvalid(application::annotation::measureVisible(layer, polygon, kRunOn));
    EXPECT_TRUE(log.lines().empty());
    // The plain mode does not depend on the user range. Its valid mean also shows that the raster
    // was readable and that the empty results above come from the limits.
    EXPECT_TRUE(application::layer::measure(layer, kRunOn).meanValid);
  }
}

TEST_F(MeasureFunctions, linesAndInvalidGeometriesGiveAllInvalid) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const LayerSource layer = dsm();
  ASSERT_FALSE(layer.path.empty());
  AnnotationShape line;
  line.type = GeometryType::LINE;
  line.geometry.type = quarn::geometry::GeometryType::LineString;
  // A line keeps its points in the same list as a polygon's ring, so its type has to rule out an
  // area, not a lack of points.
  line.geometry.polygons.push_back(
      {{dsmLatLng(356100.5, 5699100.5), dsmLatLng(356900.5, 5699900.5)}, {}});
  // Left as constructed, with neither a type nor a geometry set.
  AnnotationShape invalid;
  for (const AnnotationShape& shape : {line, invalid}) {
    expectAllInvalid(application::annotation::measure(layer, shape, kRunOn));
    expectAllInvalid(application::annotation::measureVisible(layer, shape, kRunOn));
  }
}

TEST_F(MeasureFunctions, unreadableRasterThrows) {
  const std::string broken = file("broken.tif");
  // The file exists but is no raster. That is an error and must throw, unlike a readable raster
  // without valid pixels, which gives cleared flags.
  std::ofstream(broken) << "not a tiff";
  const LayerSource layer{broken, ImageLayerType::DSM, kLowest, kHighest};
  EXPECT_THROW(application::layer::measure(layer, kRunOn), std::exception);
  AnnotationShape point;
  point.type = GeometryType::POINT;
  // A proper position, so the raster is the only thing wrong with this call.
  point.location = QGeoCoordinate(51.43, 6.95);
  EXPECT_THROW(application::annotation::measure(layer, point, kRunOn), std::exception);
}

}  // namespace

namespace {

// An orthomosaic has mean and deviation 0 and its footprint as area in both
// modes (the colour map plays no part); a footprint that cannot be made
// gives no area.
TEST_F(MeasureFunctions, orthomosaicGivesItsFootprint) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::string ortho = core::testing::brightonOrthomosaic(folder());
  const std::string withoutAlpha = file("rgb.tif");
  // Copies just the three colour bands. Without the alpha band no footprint can be made, while
  // mean and deviation stay valid at 0.
  ASSERT_TRUE(quarn::testing::runProgram(
                  {"gdal_translate", "-q", "-b", "1", "-b", "2", "-b", "3", ortho, withoutAlpha})
                  .succeeded());
  struct Case {
    const char* name;
    std::string path;
    bool areaValid;
  };
  const Case cases[] = {{"footprint", ortho, true}, {"no alpha band", withoutAlpha, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The narrow limits of 5 to 6 would change the visible result if the user range played a part.
    const LayerSource layer{c.path, ImageLayerType::ORTHOMOSAIC, 5.0f, 6.0f};
    for (const Measurement& m : {application::layer::measure(layer, kRunOn),
                                 application::layer::measureVisible(layer, kRunOn),
                                 application::layer::measureForOrtho(layer)}) {
      EXPECT_TRUE(m.meanValid && m.stddevValid);
      EXPECT_EQ(m.mean, 0.0);
      EXPECT_EQ(m.stddev, 0.0);
      EXPECT_EQ(m.areaValid, c.areaValid);
      if (c.areaValid) {
        // The footprint measures about 106 m by 98 m, or 10388 square metres, and may be off by 1
        // %, about 104.
        EXPECT_NEAR(m.area, 106.0 * 98.0, 0.01 * 106.0 * 98.0);
      }
    }
  }
}

}  // namespace
