/*
 * Tests how polygonize turns a raster into parallel lists of polygons and values, and what the
 * later steps do with those lists: dropping NaN polygons, grouping by value and rescaling. Tiny
 * rasters are checked corner by corner, while a larger synthetic field is compared with GDAL
 * called directly and with pixel counts per value. The last tests provoke failures and check the
 * messages and the folders left behind. One of them changes GDAL's process-wide driver list and
 * has to restore it.
 */
#include "Tillmark/zonation/Polygonize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include <gdal_priv.h>

#include "Common/utils/testing/ExceptionMessage.h"
#include "Tillmark/zonation/ZonationError.h"
#include "Tillmark/zonation/detail/GdalDataset.h"
#include "Tillmark/zonation/testing/ZonationTestSupport.h"
#include "Tillmark/zonation/tests/GdalPolygonizePeer.h"

namespace quarn::zonation {
namespace {

using quarn::testing::messageOf;
using testing::gdalPolygonize;
using testing::rasterFromRows;
using testing::sameFeature;
using Ring = std::vector<ZonePoint>;
using IntRaster = image::Layer<int>::data_t;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The corners of a ring as a set-like sorted list, whatever GDAL's start and direction.
std::vector<std::pair<long, long>> cornersOf(const Ring& ring) {
  std::vector<std::pair<long, long>> corners;
  for (const ZonePoint& point : ring) corners.emplace_back(point[0], point[1]);
  std::sort(corners.begin(), corners.end());
  // Drops the closing point, which repeats the first. A vertex in the middle of a straight side
  // would stay, so the comparisons below also demand that rings carry none.
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  return corners;
}

using Corners = std::vector<std::pair<long, long>>;

TEST(Polygonize, oneValueGivesTheRasterOutline) {
  // Constant takes rows, then columns, while points are (x, y): 3 rows and 5 columns give corners
  // up to (5, 3).
  const auto [polygons, values] = polygonize<float>(Raster::Constant(3, 5, 0.4f));
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_TRUE(polygons[0].inners.empty());
  EXPECT_EQ(cornersOf(polygons[0].outer), (Corners{{0, 0}, {0, 3}, {5, 0}, {5, 3}}));
  EXPECT_EQ(values, (std::vector<float>{0.4f}));
}

TEST(Polygonize, anEnclosedPixelIsAHole) {
  const IntRaster raster = (IntRaster(3, 3) << 1, 1, 1, 1, 2, 1, 1, 1, 1).finished();
  const auto [polygons, values] = polygonize<int>(raster);
  ASSERT_EQ(polygons.size(), 2u);
  // The order of the two polygons is left open: whichever has value 1 is the outer one, and 1 -
  // outer is the index of the other.
  const std::size_t outer = values[0] == 1 ? 0 : 1;
  EXPECT_EQ(values[1 - outer], 2);
  ASSERT_EQ(polygons[outer].inners.size(), 1u);
  // The hole and the enclosed polygon have the same corners, so the two zones meet without a gap
  // or an overlap.
  EXPECT_EQ(cornersOf(polygons[outer].inners[0]), (Corners{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
  EXPECT_EQ(cornersOf(polygons[1 - outer].outer), (Corners{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
  EXPECT_TRUE(polygons[1 - outer].inners.empty());
}

TEST(Polygonize, diagonalPixelsAreSeparateRegions) {
  // Equal values touch only at the centre point (1, 1). Joining across corners would give fewer
  // than four polygons.
  const IntRaster raster = (IntRaster(2, 2) << 1, 0, 0, 1).finished();
  const auto [polygons, values] = polygonize<int>(raster);
  ASSERT_EQ(polygons.size(), 4u);
  for (const ZonePolygon& polygon : polygons) EXPECT_EQ(cornersOf(polygon.outer).size(), 4u);
  // Grouping brings the separate regions back together: two polygons of value 1 in one geometry
  // and two of value 0 in the other.
  const ZoneGroup group = clusterPolygonsByValue<int>(polygons, values, "avgValue");
  ASSERT_EQ(group.geometries.size(), 2u);
  for (const auto& geometry : group.geometries) {
    EXPECT_EQ(geometry.type, geometry::GeometryType::MultiPolygon);
    EXPECT_EQ(geometry.polygons.size(), 2u);
  }
}

TEST(Polygonize, pointsAreColumnThenRow) {
  // One pixel of 1 in row 0, column 3 of a 2 x 5 raster.
  IntRaster raster = IntRaster::Zero(2, 5);
  // The raster is indexed row first and the points column first, so pixel (0, 3) spans x from 3 to
  // 4 and y from 0 to 1. The raster is not square, and a swap of the axes would show.
  raster(0, 3) = 1;
  const auto [polygons, values] = polygonize<int>(raster);
  const auto one = std::find(values.begin(), values.end(), 1) - values.begin();
  EXPECT_EQ(cornersOf(polygons[static_cast<std::size_t>(one)].outer),
            (Corners{{3, 0}, {3, 1}, {4, 0}, {4, 1}}));
}

TEST(Polygonize, noDataRegionsComeBackAsNaNAndAreRemoved) {
  Raster raster = Raster::Constant(5, 6, kNaN);
  // The block fills rows 1 to 3 and columns 1 to 4, which leaves a connected frame of NaN one
  // pixel wide. With the 0.75 pixel inside the block that makes three regions, of which one is
  // NaN.
  raster.block(1, 1, 3, 4).setConstant(0.25f);
  raster(2, 2) = 0.75f;
  auto [polygons, values] = polygonize<float>(raster);
  EXPECT_EQ(std::count_if(values.begin(), values.end(), [](float v) { return std::isnan(v); }), 1);
  const ZoneGroup withNaN = clusterPolygonsByValue<float>(polygons, values, "avgValue");
  EXPECT_EQ(withNaN.geometries.size(), 2u);  // NaN is skipped

  std::tie(polygons, values) = removeNaNValuedPolygons(polygons, values);
  ASSERT_EQ(polygons.size(), 2u);
  // Compared as sets, because the order of the remaining values is not part of this test.
  EXPECT_EQ(std::set<float>(values.begin(), values.end()), (std::set<float>{0.25f, 0.75f}));
}

TEST(Polygonize, equalsGdalCalledDirectlyAndCoversEveryPixel) {
  // A banded field with NaN outside, about a hundred regions of a few values.
  const Raster field = testing::syntheticField(120, 150);
  // Rounds down to eighths: 0.30 becomes 2.4, then 2, then 0.25. Eighths are exact in a float, so
  // the comparison with classes further down can use ==.
  const Raster classes = field.isNaN().select(field, (field * 8.0f).floor() / 8.0f);
  const auto [polygons, values] = polygonize<float>(classes);
  const auto [peerPolygons, peerValues] = gdalPolygonize(classes);
  ASSERT_EQ(polygons.size(), peerPolygons.size());
  for (std::size_t i = 0; i < polygons.size(); ++i) {
    ASSERT_TRUE(sameFeature(polygons[i], peerPolygons[i])) << i;
    // NaN never equals itself, so two NaN values need a clause of their own to count as a match.
    ASSERT_TRUE(values[i] == peerValues[i] || (std::isnan(values[i]) && std::isnan(peerValues[i])));
  }
  // Each value's polygons cover exactly its pixels.
  std::map<float, double> areaOfValue;
  for (std::size_t i = 0; i < polygons.size(); ++i) {
    if (!std::isnan(values[i])) areaOfValue[values[i]] += testing::polygonArea(polygons[i]);
  }
  for (const auto& [value, area] : areaOfValue) {
    SCOPED_TRACE(value);
    // Exact equality is possible because the vertices are whole pixel corners, which makes the
    // areas whole numbers. A zone with holes only matches when their area is taken off.
    EXPECT_EQ(area, static_cast<double>((classes == value).count()));
  }
}

TEST(ClusterPolygonsByValue, groupsInOrderOfFirstAppearance) {
  std::vector<ZonePolygon> polygons(4);
  // One point per polygon is enough here, since grouping looks at the values; the differing x
  // tells the polygons apart afterwards.
  for (std::size_t i = 0; i < polygons.size(); ++i)
    polygons[i].outer = {ZonePoint(static_cast<long>(i), 0)};
  // Value 3 comes first and again at index 2, so the first geometry collects polygons 0 and 2.
  // Sorting by value would put 1 first and fail the test.
  const ZoneGroup group =
      clusterPolygonsByValue<float>(polygons, {3.0f, 1.0f, 3.0f, 2.0f}, "avgValue");
  ASSERT_EQ(group.geometries.size(), 3u);
  const double expected[] = {3.0, 1.0, 2.0};
  for (std::size_t g = 0; g < 3; ++g) {
    EXPECT_EQ(group.geometries[g].attributes.at("avgValue"), geometry::AttributeValue(expected[g]));
  }
  ASSERT_EQ(group.geometries[0].polygons.size(), 2u);
  EXPECT_EQ(group.geometries[0].polygons[0], polygons[0]);
  EXPECT_EQ(group.geometries[0].polygons[1], polygons[2]);
  // 0 and -0 share a geometry.
  EXPECT_EQ(
      clusterPolygonsByValue<float>(polygons, {0.0f, -0.0f, 0.0f, 1.0f}, "v").geometries.size(),
      2u);
}

TEST(ClusterPolygonsByValue, emptyAndMismatchedInputs) {
  EXPECT_TRUE(clusterPolygonsByValue<float>({}, {}, "v").geometries.empty());
  EXPECT_TRUE(std::get<0>(removeNaNValuedPolygons({}, {})).empty());
  // Both functions refuse lists of different lengths, here none against one, but each words its
  // message differently.
  EXPECT_EQ(messageOf<ZonationError>([] { clusterPolygonsByValue<int>({}, {1}, "v"); }),
            "polygons and polygonValues must contain same number of elements");
  EXPECT_EQ(messageOf<ZonationError>([] { removeNaNValuedPolygons({}, {1.0f}); }),
            "polygons and polygonValues are not of the same size");
}

TEST(RescalePolygons, scalesPolygonPointsRoundingHalfAwayFromZero) {
  ZoneGroup group;
  auto& zone = group.geometries.emplace_back();
  zone.type = geometry::GeometryType::MultiPolygon;
  zone.polygons.push_back({{ZonePoint(3, -3), ZonePoint(2, 0)}, {{ZonePoint(1, 1)}}});
  auto& line = group.geometries.emplace_back();
  line.type = geometry::GeometryType::LineString;
  // A line string keeps its points in the same polygons member as a zone does, so only the type
  // tells rescalePolygons to leave it alone.
  line.polygons.push_back({{ZonePoint(3, 3)}, {}});

  // Scaling works in place, so a copy is scaled and group keeps the original points for the
  // comparisons and the second call. The factor is the first GSD over the second: 0.5 / 0.1 = 5
  // takes (3, -3) to (15, -15).
  ZoneGroup fivefold = group;
  rescalePolygons(fivefold, 0.5f, 0.1f);
  EXPECT_EQ(fivefold.geometries[0].polygons[0].outer, (Ring{ZonePoint(15, -15), ZonePoint(10, 0)}));
  EXPECT_EQ(fivefold.geometries[0].polygons[0].inners[0], (Ring{ZonePoint(5, 5)}));
  EXPECT_EQ(fivefold.geometries[1], group.geometries[1]);  // lines stay as they are

  rescalePolygons(group, 0.3f, 0.2f);  // 3 -> 4.5 -> 5, -3 -> -5
  EXPECT_EQ(group.geometries[0].polygons[0].outer, (Ring{ZonePoint(5, -5), ZonePoint(3, 0)}));

  ZoneGroup empty;
  rescalePolygons(empty, 1.0f, 2.0f);
  EXPECT_TRUE(empty.geometries.empty());
  // A GSD of zero is refused even though the group holds nothing to scale.
  EXPECT_EQ(messageOf<ZonationError>([&] { rescalePolygons(empty, 0.0f, 1.0f); }),
            "GSDs must be positive floats");
}

TEST(Polygonize, leavesNoTemporaryFolderWhateverTheOutcome) {
  const testing::ScopedTemporaryFolder temporary;
  polygonize<float>(Raster::Constant(4, 4, 1.0f));
  EXPECT_TRUE(temporary.entriesStartingWith("velmora.").empty());

  // Without the shapefile driver the call fails after its folder was made.
  GDALDriverManager* drivers = GetGDALDriverManager();
  GDALDriver* shapefile = drivers->GetDriverByName("ESRI Shapefile");
  ASSERT_NE(shapefile, nullptr);
  // Deregistering takes the driver off the list without deleting it, so the same pointer can be
  // registered again. That happens before the message is checked, since later tests in this
  // process need the driver.
  drivers->DeregisterDriver(shapefile);
  const std::string message =
      messageOf<ZonationError>([] { polygonize<float>(Raster::Constant(4, 4, 1.0f)); });
  drivers->RegisterDriver(shapefile);
  EXPECT_EQ(message, "Could not get GDAL driver ESRI Shapefile");
  EXPECT_TRUE(temporary.entriesStartingWith("velmora.").empty());
}

TEST(CreateDataset, namesTheMissingDriverAndTheFailedDataset) {
  EXPECT_EQ(messageOf<ZonationError>(
                [] { detail::createDataset("x", "NoSuchDriver", 1, 1, 1, GDT_Byte); }),
            "Could not get GDAL driver NoSuchDriver");
  EXPECT_EQ(messageOf<ZonationError>([] {
              // Here the driver exists but the directory does not, so the failure comes from
              // creating the file and the message names its path.
              detail::createDataset("/nonexistent/dir/x.tif", "GTiff", 1, 1, 1, GDT_Byte);
            }),
            "Could not create GDAL dataset: /nonexistent/dir/x.tif");
}

}  // namespace
}  // namespace quarn::zonation
