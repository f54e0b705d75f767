/*
 * Checks the statistics that indexStatistics gives for whole rasters, polygons and lines, and the
 * single values of indexValue. For a shared sample and an NDVI raster the reference comes from
 * outside programs: a numpy script, gdalinfo and a mask burnt by gdal_rasterize. For small made
 * rasters it is worked out by hand from known pixel values. Shapes are written as (row, column)
 * pairs and turned into LatLng by the raster's own transform, so a case can be followed in pixel
 * numbers alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iomanip>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/geoimage/GeoImageTransform.h"
#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/LogCapture.h"
#include "Tillmark/agIndex/agIndex.h"
#include "Tillmark/agIndex/statistics.h"
#include "Tillmark/agIndex/tests/IndexTestRasters.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::agIndex {
namespace {

using coordinates::LatLng;
using geometry::Geometry;
using geometry::GeometryGroup;
using geometry::GeometryType;
using testing::TemporaryFolder;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
const ValueConstraints kEverything{};

// The allowed error grows with the expected value: 1e-9 on a mean of 100 permits 1e-7. An expected
// zero permits no error at all, and a NaN on either side fails, since comparisons with NaN are
// false.
void expectRelativelyNear(double actual, double expected, double tolerance) {
  EXPECT_LE(std::abs(actual - expected), tolerance * std::abs(expected))
      << actual << " against " << expected;
}

// numpy's statistics of band 1 (inside the non-zero pixels of `mask` when given).
nlohmann::json numpyStatistics(const std::string& raster, const ValueConstraints& constraints,
                               const std::string& mask = "") {
  std::ostringstream low, high;
  // Nine significant digits are enough to recover a float exactly from its text; with the default
  // six, numpy could filter by a slightly different bound.
  low << std::setprecision(9) << constraints.minValue;
  high << std::setprecision(9) << constraints.maxValue;
  std::vector<std::string> command{"/usr/bin/python3",
                                   std::string(QUARN_AGINDEX_PEER_DIR) + "/raster_statistics.py",
                                   raster, low.str(), high.str()};
  if (!mask.empty()) command.push_back(mask);
  const auto result = quarn::testing::runProgram(command, true);
  EXPECT_TRUE(result.succeeded());
  return result.succeeded() ? nlohmann::json::parse(result.output) : nlohmann::json();
}

// Count, minimum and maximum are taken straight from pixels and must match exactly. Mean and
// standard deviation depend on the order in which rounded sums are added, so they get a tolerance.
// A null document from a failed script run stops the comparison at once.
void expectStatistics(const Statistics& ours, const nlohmann::json& numpy, double tolerance) {
  ASSERT_FALSE(numpy.is_null());
  EXPECT_EQ(ours.count, numpy.at("count").get<std::uint64_t>());
  EXPECT_EQ(ours.min, numpy.at("min").get<double>());
  EXPECT_EQ(ours.max, numpy.at("max").get<double>());
  expectRelativelyNear(ours.mean, numpy.at("mean").get<double>(), tolerance);
  expectRelativelyNear(ours.standardDeviation, numpy.at("std").get<double>(), tolerance);
  EXPECT_DOUBLE_EQ(ours.coefficientOfVariation, ours.standardDeviation / ours.mean);
}

// The empty geometry group selects the whole raster, so two calls can differ in processors and
// tile size while the pixels stay the same.
Statistics wholeRaster(const std::string& path, std::uint64_t processors,
                       image::Dimensions tileSize = {0, 0}) {
  return indexStatistics(path, {}, kEverything, tileSize, {}, {0, processors});
}

TEST(IndexStatistics, wholeRasterAsNumpyAndGdalinfoGiveIt) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  TemporaryFolder folder;
  const std::string dom =
      testing::copySample(folder, "geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif");
  const std::string ndvi = folder.file("ndvi.tif");
  ASSERT_TRUE(calculateIndex(ndvi, testing::micaSenseStack(), BuiltinIndex::NDVI, {}));
  for (const std::string& path : {dom, ndvi}) {
    SCOPED_TRACE(path);
    const Statistics one = wholeRaster(path, 1);
    expectStatistics(one, numpyStatistics(path, kEverything), 1e-9);
    // Splitting the work must neither lose nor repeat a pixel, hence the equal count. The
    // additions may be grouped differently than with one processor, so the mean and deviation may
    // differ by 1e-12.
    const Statistics many = wholeRaster(path, 15, {64, 256});
    EXPECT_EQ(many.count, one.count);
    expectRelativelyNear(many.mean, one.mean, 1e-12);
    expectRelativelyNear(many.standardDeviation, one.standardDeviation, 1e-12);

    // With -stats gdalinfo computes statistics when none are stored, and GDAL may save them in a
    // side file next to the raster; both rasters therefore live in the temporary folder.
    const nlohmann::json info = testing::gdalInfo(path, {"-stats"});
    const nlohmann::json& metadata = info.at("bands").at(0).at("metadata").at("");
    expectRelativelyNear(one.min, std::stod(metadata.at("STATISTICS_MINIMUM").get<std::string>()),
                         1e-9);
    expectRelativelyNear(one.max, std::stod(metadata.at("STATISTICS_MAXIMUM").get<std::string>()),
                         1e-9);
    expectRelativelyNear(one.mean, std::stod(metadata.at("STATISTICS_MEAN").get<std::string>()),
                         1e-9);
    expectRelativelyNear(one.standardDeviation,
                         std::stod(metadata.at("STATISTICS_STDDEV").get<std::string>()), 1e-9);
  }
}

// A polygon over the raster's pixel corners (row, column).
Geometry<LatLng> polygon(const geoimage::GeoImageTransform& transform,
                         const std::vector<std::vector<std::pair<double, double>>>& rings,
                         GeometryType type = GeometryType::Polygon) {
  // The first ring becomes the outer boundary and later ones become holes. Callers give each ring
  // open and with at least one point; it is closed here by repeating that point.
  Geometry<LatLng> result;
  result.type = type;
  geometry::Polygon<LatLng> part;
  for (std::size_t k = 0; k < rings.size(); ++k) {
    std::vector<LatLng> ring;
    for (const auto& [row, col] : rings[k]) ring.push_back(transform.pixelToLatLng(row, col));
    ring.push_back(ring.front());
    if (k == 0) {
      part.outer = ring;
    } else {
      part.inners.push_back(ring);
    }
  }
  result.polygons.push_back(part);
  return result;
}

// The same polygons for gdal_rasterize, in the raster's own units, shifted by half a pixel:
// GDAL takes a pixel when its centre is inside, the system when its top-left corner is. The
// shift falls short of half a pixel by a hair, so that no centre lies on an edge and GDAL's
// choice for those does not matter; the system's choice is that of a point moved right by a
// hair and down by far less (the crossings of a row are taken at the row itself, then the run
// from a left crossing up to a right one), so the hairs are chosen so.
std::string shiftedGeoJson(
    const geoimage::GeoImageTransformUnits& transform,
    const std::vector<std::vector<std::vector<std::pair<double, double>>>>& parts) {
  std::ostringstream json;
  // Twelve digits are just enough: a northing such as 5699899.50001 takes seven before the point
  // and leaves five after it, which keeps the row's hair of 1e-5 on pixels of one metre.
  json << std::setprecision(12)
       << R"({"type":"FeatureCollection","crs":{"type":"name","properties":{"name":"EPSG:25832"}},)"
       << R"("features":[{"type":"Feature","properties":{},"geometry":{"type":"MultiPolygon",)"
       << R"("coordinates":[)";
  for (std::size_t p = 0; p < parts.size(); ++p) {
    json << (p ? "," : "") << "[";
    for (std::size_t k = 0; k < parts[p].size(); ++k) {
      json << (k ? "," : "") << "[";
      std::vector<std::pair<double, double>> ring = parts[p][k];
      ring.push_back(ring.front());
      for (std::size_t i = 0; i < ring.size(); ++i) {
        // Corner (100, 100) moves to (100.49999, 100.499), just before the centre (100.5, 100.5),
        // so pixel (100, 100) is covered. Corner (400, 400) moves to (400.49999, 400.499), so
        // pixel (400, 400) stays outside. Rows and columns 100 to 399 remain, as with the top-left
        // rule.
        const Eigen::Vector2d at =
            transform.pixelToUnits(ring[i].first + 0.5 - 1e-5, ring[i].second + 0.5 - 1e-3);
        json << (i ? "," : "") << "[" << at.x() << "," << at.y() << "]";
      }
      json << "]";
    }
    json << "]";
  }
  json << "]}}]}";
  return json.str();
}

TEST(IndexStatistics, polygonsCountWhatGdalRasterizeCovers) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  TemporaryFolder folder;
  const std::string dom =
      testing::copySample(folder, "geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif");
  const imageio::GeoTiffReader reader(dom, false, true);
  const geoimage::GeoImageTransform transform = reader.getGeoImageTransform();
  using Ring = std::vector<std::pair<double, double>>;
  using Part = std::vector<Ring>;
  struct Case {
    const char* name;
    std::vector<Part> parts;
    ValueConstraints constraints;
  };
  // The square covers 300 by 300 pixels less a hole of 100 by 100, which makes 80000. The slanted
  // triangle of the third case spans much of the raster, so tile edges and the value range act
  // together.
  const Case cases[] = {
      {"square with a hole",
       {{Ring{{100, 100}, {100, 400}, {400, 400}, {400, 100}},
         Ring{{200, 200}, {300, 200}, {300, 300}, {200, 300}}}},
       kEverything},
      {"two parts",
       {{Ring{{10, 10}, {10, 60}, {60, 60}, {60, 10}}}, {Ring{{700, 650}, {700, 990}, {990, 990}}}},
       kEverything},
      {"across tiles, in a value range",
       {{Ring{{5, 900}, {990, 20}, {600, 980}}}},
       {100.0f, 130.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GeometryGroup<LatLng> group;
    Geometry<LatLng> geometry;
    geometry.type = c.parts.size() > 1 ? GeometryType::MultiPolygon : GeometryType::Polygon;
    for (const Part& part : c.parts) {
      geometry.polygons.push_back(polygon(transform, part).polygons.front());
    }
    group.geometries.push_back(geometry);
    const std::string shapes = folder.file("shapes.geojson");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before gdal_rasterize reads it.
    std::ofstream(shapes) << shiftedGeoJson(reader.getGeoImageTransformUnits(), c.parts);
    const std::string mask = folder.file("mask.tif");
    // Extent and size give the mask a grid of 1000 by 1000 pixels of one metre, to match the
    // sample pixel by pixel. With these options gdal_rasterize makes a new file instead of burning
    // into the previous case's mask.
    ASSERT_TRUE(quarn::testing::runProgram({"gdal_rasterize", "-q", "-burn", "1", "-init", "0",
                                            "-ot", "Byte", "-te", "356000", "5699000", "357000",
                                            "5700000", "-ts", "1000", "1000", shapes, mask})
                    .succeeded());
    const Statistics ours = indexStatistics(dom, group, c.constraints, {128, 100}, {}, {2, 3});
    expectStatistics(ours, numpyStatistics(dom, c.constraints, mask), 1e-9);
  }
}

// A float raster of the test field whose pixel (r, c) holds 10 c + 1000 r, NaN where asked.
std::string rampRaster(const TemporaryFolder& folder, long rows, long cols,
                       const std::vector<std::pair<long, long>>& nans = {}) {
  image::Image<float> image;
  image.allocate(1, rows, cols, true, 0.0f);
  image.layers[0].band.type = image::BandType::GRAY;
  for (long r = 0; r < rows; ++r) {
    // Below 100 columns no two pixels share a value, so taking one wrong pixel for another shifts
    // the mean. The largest value for 20 by 30 pixels is 19290, which a float holds exactly.
    for (long c = 0; c < cols; ++c) image.layers[0].data(r, c) = 10.0f * c + 1000.0f * r;
  }
  for (const auto& [r, c] : nans) image.layers[0].data(r, c) = kNaN;
  const std::string path = folder.file("ramp.tif");
  testing::writeFieldRaster(path, image);
  return path;
}

// A line borrows the polygon structure: its points go into outer, in order, and the path stays
// open because the first point is not repeated.
Geometry<LatLng> line(const geoimage::GeoImageTransform& transform,
                      const std::vector<std::pair<double, double>>& points) {
  Geometry<LatLng> result;
  result.type = GeometryType::LineString;
  geometry::Polygon<LatLng> path;
  for (const auto& [row, col] : points) path.outer.push_back(transform.pixelToLatLng(row, col));
  result.polygons.push_back(path);
  return result;
}

// In the first case columns 2 to 10 of row 3 give nine pixels with a mean of 3060. The middle
// point B has just that value, so counting it twice would leave the mean unchanged and show only
// in the count.
TEST(IndexStatistics, linesCountTheirPixelsOnce) {
  TemporaryFolder folder;
  const std::string path = rampRaster(folder, 20, 30);
  const geoimage::GeoImageTransform transform =
      imageio::GeoTiffReader(path, false, true).getGeoImageTransform();
  struct Case {
    const char* name;
    std::vector<std::vector<std::pair<double, double>>> lines;
    image::Dimensions tileSize;
    std::uint64_t count;
    double mean;
  };
  // Points lie inside their pixels, (row + 0.5, column + 0.5) and anywhere else in them.
  const Case cases[] = {
      {"A, B, C along a row, B once",
       {{{3.5, 2.5}, {3.5, 6.5}, {3.5, 10.5}}},
       {4, 4},
       9,
       3000.0 + 60.0},
      {"lower right half of the pixels", {{{3.9, 2.9}, {3.95, 10.99}}}, {0, 0}, 9, 3060.0},
      {"last column", {{{0.5, 29.9}, {2.5, 29.9}}}, {5, 5}, 3, 1000.0 + 290.0},
      // Bresenham's pixels (0, 0), (0, 1), (1, 2), (1, 3), (2, 4).
      {"diagonal", {{{0.5, 0.5}, {2.5, 4.5}}}, {2, 2}, 5, (0 + 10 + 1020 + 1030 + 2040) / 5.0},
      {"one-point line beside another",
       {{{5.5, 5.5}}, {{1.5, 1.5}, {1.5, 3.5}}},
       {3, 3},
       3,
       1020.0},
  };
  // The one-point line of the last case adds nothing: pixels 1010, 1020 and 1030 of the other line
  // give the count of 3 and the mean of 1020, while its own pixel of 5050 would raise both.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GeometryGroup<LatLng> group;
    for (const auto& points : c.lines) group.geometries.push_back(line(transform, points));
    const Statistics statistics = indexStatistics(path, group, kEverything, c.tileSize, {}, {});
    EXPECT_EQ(statistics.count, c.count);
    EXPECT_NEAR(statistics.mean, c.mean, 1e-9);
  }
  GeometryGroup<LatLng> outside;
  outside.geometries.push_back(line(transform, {{1.5, 1.5}, {1.5, 30.2}}));
  EXPECT_EQ(quarn::testing::messageOf<std::invalid_argument>([&] {
              indexStatistics(path, outside, kEverything, {4, 4}, {}, {});
            }),
            "line does not fully lie within the image");
}

TEST(IndexStatistics, pointValuesAverageTheNeighbourhoodOfTheirPixel) {
  TemporaryFolder folder;
  // The nine NaN pixels are centred on (10, 21), so a point in that pixel finds no number in it or
  // right beside it.
  const std::string path = rampRaster(
      folder, 20, 30,
      {{10, 20}, {10, 21}, {10, 22}, {9, 20}, {9, 21}, {9, 22}, {11, 20}, {11, 21}, {11, 22}});
  const imageio::GeoTiffReader reader(path, false, true);
  const geoimage::GeoImageTransform transform = reader.getGeoImageTransform();
  // A linear ramp averages to the pixel's own value over a symmetric neighbourhood; anywhere in
  // the pixel is the pixel.
  for (const auto& [row, col] : {std::pair{5.5, 7.5}, {5.99, 7.99}, {5.01, 7.01}}) {
    SCOPED_TRACE(row);
    const std::optional<float> value = indexValue(reader, transform.pixelToLatLng(row, col), 0.0);
    ASSERT_TRUE(value.has_value());
    EXPECT_NEAR(*value, 5070.0f, 0.01f);
  }
  // At the edge the neighbourhood is cut off, so the average leans inwards.
  const std::optional<float> edge = indexValue(reader, transform.pixelToLatLng(0.5, 7.5), 0.0);
  ASSERT_TRUE(edge.has_value());
  // Pixel (0, 7) holds 70 and the one below it 1070. A mean over rows 0 and 1 lies between them,
  // and the bounds leave the exact weights open.
  EXPECT_GT(*edge, 70.0f);
  EXPECT_LT(*edge, 1070.0f);
  // A point off the raster gives no value instead of an exception, unlike a line that leaves the
  // image.
  EXPECT_FALSE(indexValue(reader, transform.pixelToLatLng(-0.5, 7.5), 0.0).has_value());
  EXPECT_FALSE(indexValue(reader, transform.pixelToLatLng(5.5, 30.01), 0.0).has_value());
  EXPECT_FALSE(indexValue(path, transform.pixelToLatLng(10.5, 21.5), 0.0).has_value());

  image::Image<unsigned short> integers;
  integers.allocate(1, 4, 4, true, 7);
  integers.layers[0].band.type = image::BandType::GRAY;
  const std::string integerPath = folder.file("integers.tif");
  testing::writeFieldRaster(integerPath, integers);
  EXPECT_EQ(quarn::testing::messageOf<std::runtime_error>(
                [&] { indexValue(integerPath, transform.pixelToLatLng(1.5, 1.5), 0.0); }),
            "image must be of storage type floating point");
}

TEST(IndexStatistics, constraintsMixedKindsAndCancellation) {
  TemporaryFolder folder;
  const std::string path = rampRaster(folder, 20, 30, {{0, 0}});
  const geoimage::GeoImageTransform transform =
      imageio::GeoTiffReader(path, false, true).getGeoImageTransform();
  // Both ends count; NaN never.
  const Statistics range = indexStatistics(path, {}, {10.0f, 1010.0f}, {0, 0}, {}, {});
  // Row 0 from column 1 on (column 0 is NaN), then 1000 and 1010 of row 1.
  EXPECT_EQ(range.count, 31u);
  EXPECT_EQ(range.min, 10.0);
  EXPECT_EQ(range.max, 1010.0);
  for (const auto& [constraints, message] :
       {std::pair{ValueConstraints{kNaN, 1.0f},
                  "ValueConstraints::minValue must be a number, not nan"},
        std::pair{ValueConstraints{0.0f, kNaN},
                  "ValueConstraints::maxValue must be a number, not nan"}}) {
    EXPECT_EQ(quarn::testing::messageOf<std::invalid_argument>([&] {
                indexStatistics(path, {}, constraints, {0, 0}, {}, {});
              }),
              message);
  }
  // The ramp has no negative value, so nothing matches. That is a valid outcome, with NaN for the
  // figures that need at least one pixel.
  const Statistics none = indexStatistics(path, {}, {-5.0f, -1.0f}, {0, 0}, {}, {});
  EXPECT_EQ(none.count, 0u);
  EXPECT_TRUE(std::isnan(none.mean) && std::isnan(none.min) && std::isnan(none.standardDeviation));

  // A polygon and a line in one group are not supported. The raster named below is never created,
  // so the single warning must not depend on opening it.
  GeometryGroup<LatLng> mixed;
  mixed.geometries.push_back(polygon(transform, {{{1, 1}, {1, 5}, {5, 5}}}));
  mixed.geometries.push_back(line(transform, {{1.5, 1.5}, {2.5, 2.5}}));
  {
    quarn::testing::LogCapture capture(log::LogLevel::WARNING);
    EXPECT_EQ(indexStatistics(folder.file("missing.tif"), mixed, kEverything, {0, 0}, {}, {}).count,
              0u);
    EXPECT_EQ(
        capture.count(log::LogLevel::WARNING, "index statistics: geometry type not supported"), 1u);
  }
  // Returning false from the callback asks for a stop. The whole raster and the lines are both
  // tried, and neither may return figures for the part already done.
  const auto cancel = [](float) { return false; };
  GeometryGroup<LatLng> lines;
  lines.geometries.push_back(line(transform, {{1.5, 1.5}, {2.5, 2.5}}));
  for (const GeometryGroup<LatLng>& group : {GeometryGroup<LatLng>{}, lines}) {
    const Statistics cancelled = indexStatistics(path, group, kEverything, {4, 4}, cancel, {1, 1});
    EXPECT_EQ(cancelled.count, 0u);
    EXPECT_TRUE(std::isnan(cancelled.mean));
  }
}

// A tile that cannot be read must not pass for one outside the polygons, nor a window for the
// end of a line.
TEST(IndexStatistics, anUnreadableTileGivesTheEmptyResult) {
  TemporaryFolder folder;
  image::Image<float> values;
  values.allocate(1, 600, 600, true, 2.0f);
  values.layers[0].band.type = image::BandType::GRAY;
  const std::string path = folder.file("values.tif");
  testing::writeFieldRaster(path, values);
  // With blocks of 256 pixels, block (2, 2) covers rows and columns 512 to 599, the lower right
  // rest of the raster.
  testing::corruptBlock(path, 2, 2);
  const geoimage::GeoImageTransform transform =
      imageio::GeoTiffReader(path, false, true).getGeoImageTransform();
  GeometryGroup<LatLng> overBlock;
  overBlock.geometries.push_back(polygon(transform, {{{400, 400}, {400, 580}, {580, 580}}}));
  GeometryGroup<LatLng> elsewhere;
  elsewhere.geometries.push_back(polygon(transform, {{{10, 10}, {10, 50}, {50, 50}, {50, 10}}}));
  // along row 550 the window of columns 10 to 265 is read; the next reaches the block at 512
  GeometryGroup<LatLng> lineIntoBlock;
  lineIntoBlock.geometries.push_back(line(transform, {{550.5, 10.5}, {550.5, 590.5}}));
  GeometryGroup<LatLng> lineElsewhere;
  lineElsewhere.geometries.push_back(line(transform, {{10.5, 10.5}, {10.5, 50.5}}));
  const quarn::testing::LogCapture quiet(log::LogLevel::CRITICAL);
  // A partial count would look like a valid result, so one unreadable block must empty all of it,
  // for the whole raster, a polygon and a line alike.
  for (const GeometryGroup<LatLng>& group : {GeometryGroup<LatLng>{}, overBlock, lineIntoBlock}) {
    EXPECT_EQ(indexStatistics(path, group, kEverything, {256, 256}, {}, {2, 2}).count, 0u);
  }
  // Damage counts only where it is read. The polygon takes rows and columns 10 to 49, which makes
  // 1600 pixels; the line includes both end pixels, columns 10 to 50, and counts 41.
  EXPECT_EQ(indexStatistics(path, elsewhere, kEverything, {256, 256}, {}, {2, 2}).count, 1600u);
  EXPECT_EQ(indexStatistics(path, lineElsewhere, kEverything, {256, 256}, {}, {2, 2}).count, 41u);
}

// Unlike indexValue, which throws for a raster that is not floating point, indexStatistics logs
// the error. Several tiles may report it, so the test asks for at least one message.
TEST(IndexStatistics, aTileOfAnotherPixelTypeGivesTheEmptyResult) {
  TemporaryFolder folder;
  image::Image<unsigned char> bytes;
  bytes.allocate(1, 40, 40, true, 3);
  bytes.layers[0].band.type = image::BandType::GRAY;
  const std::string path = folder.file("bytes.tif");
  testing::writeFieldRaster(path, bytes);
  quarn::testing::LogCapture capture(log::LogLevel::ERROR);
  const Statistics statistics = indexStatistics(path, {}, kEverything, {16, 16}, {}, {1, 2});
  EXPECT_EQ(statistics.count, 0u);
  EXPECT_GE(capture.count(log::LogLevel::ERROR), 1u);
}

}  // namespace
}  // namespace quarn::agIndex
