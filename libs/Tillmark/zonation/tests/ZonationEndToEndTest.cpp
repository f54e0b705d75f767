// The zone map with the default configuration on real and synthetic index rasters, at both
// levels of detail and with 3 to 7 classes, checked against independent peers: OpenCV's
// connected components for the areas left, GDAL's polygonizer called directly, Boost.Geometry
// for the simplified rings, and the polygons rasterised back.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>

#include <opencv2/imgproc.hpp>

#include "Common/utils/testing/LogCapture.h"
#include "Tillmark/zonation/Polygonize.h"
#include "Tillmark/zonation/Simplification.h"
#include "Tillmark/zonation/Zonation.h"
#include "Tillmark/zonation/testing/ZonationTestSupport.h"
#include "Tillmark/zonation/tests/GdalPolygonizePeer.h"
#include "Tillmark/zonation/tests/SimplificationCheck.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::zonation {
namespace {

using quarn::testing::LogCapture;

enum class Input { Dom1, SyntheticField, MicaSenseNdvi };

struct IndexMap {
  Raster raster;
  float gsd;
};

// Each loaded once per process, when first asked for; read-only.
const IndexMap& indexMap(Input input) {
  switch (input) {
    case Input::Dom1: {
      static const IndexMap dom1{testing::dom1(), 1.0f};
      return dom1;
    }
    case Input::SyntheticField: {
      static const IndexMap field{testing::syntheticField(3000, 3000), 0.5f};
      return field;
    }
    case Input::MicaSenseNdvi:
      break;
  }
  static const IndexMap ndvi{testing::micaSenseNdvi(), 0.05f};
  return ndvi;
}

const char* nameOf(Input input) {
  switch (input) {
    case Input::Dom1:
      return "dom1";
    case Input::SyntheticField:
      return "synthetic3000";
    case Input::MicaSenseNdvi:
      return "micaSenseNdvi";
  }
  return "";
}

void PrintTo(Input input, std::ostream* out) { *out << nameOf(input); }

// Keeps the rasters of steps 1 and 7.
struct StepRasters : ZonationDebugHelper {
  mutable Raster intermediate;
  mutable Raster withoutSmallAreas;
  void dumpRaster(const std::string& step, const Raster& raster) const override {
    if (step == "step1_intermediate_downscale") intermediate = raster;
    if (step == "step7_smoothRasterNoMinAreas") withoutSmallAreas = raster;
  }
};

struct ZoneMapRun {
  ZoneGroup zones;
  StepRasters steps;
  std::vector<float> progress;
  std::string clustering;  // the clustering's log line
};

ZoneMapRun runZoneMap(Input input, LevelOfDetail level, unsigned long numClasses) {
  const IndexMap& map = indexMap(input);
  const ZonationParameters parameters =
      zonationParametersFromConfig(config::Config(), level, numClasses);
  ZoneMapRun run;
  LogCapture log(log::LogLevel::INFO);
  run.zones =
      computeZoneMap(map.raster, map.gsd, parameters, "avgValue", run.steps, [&](float fraction) {
        run.progress.push_back(fraction);
        return true;
      });
  for (const std::string& line : log.texts(log::LogLevel::INFO)) {
    const std::size_t start = line.find("Superpixel clustering");
    if (start != std::string::npos) run.clustering = line.substr(start, line.find('\n') - start);
  }
  return run;
}

// The zone polygons back in pixels of the grid they were traced on.
std::vector<ZonePolygon> onIntermediateGrid(const ZoneGroup& zones, float factor) {
  std::vector<ZonePolygon> polygons = testing::polygonsOf(zones);
  const auto divide = [factor](std::vector<ZonePoint>& ring) {
    for (ZonePoint& point : ring) {
      point[0] = std::lround(static_cast<float>(point[0]) / factor);
      point[1] = std::lround(static_cast<float>(point[1]) / factor);
    }
  };
  for (ZonePolygon& polygon : polygons) {
    divide(polygon.outer);
    for (auto& ring : polygon.inners) divide(ring);
  }
  return polygons;
}

// The 4-connected areas of each value with their pixel counts, from OpenCV.
std::map<float, std::vector<int>> areasByValue(const Raster& raster) {
  std::map<float, std::vector<int>> areas;
  std::vector<float> values(raster.data(), raster.data() + raster.size());
  values.erase(std::remove_if(values.begin(), values.end(), [](float v) { return std::isnan(v); }),
               values.end());
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  for (const float value : values) {
    cv::Mat mask(static_cast<int>(raster.rows()), static_cast<int>(raster.cols()), CV_8UC1);
    for (long r = 0; r < raster.rows(); ++r) {
      for (long c = 0; c < raster.cols(); ++c) {
        mask.at<uchar>(static_cast<int>(r), static_cast<int>(c)) = raster(r, c) == value ? 1 : 0;
      }
    }
    cv::Mat labels;
    cv::Mat stats;
    cv::Mat centroids;
    const int count = cv::connectedComponentsWithStats(mask, labels, stats, centroids, 4, CV_32S);
    for (int label = 1; label < count; ++label)
      areas[value].push_back(stats.at<int>(label, cv::CC_STAT_AREA));
  }
  return areas;
}

using Case = std::tuple<Input, LevelOfDetail, unsigned long>;

class ZoneMapEndToEnd : public ::testing::TestWithParam<Case> {};

TEST_P(ZoneMapEndToEnd, givesValidZonesOfTheRequestedClasses) {
  const auto [input, level, numClasses] = GetParam();
  if (input != Input::SyntheticField) {
    QUARN_SKIP_WITHOUT_SHARED_DATA();
  }
  const ZoneMapRun run = runZoneMap(input, level, numClasses);
  const IndexMap& map = indexMap(input);
  std::cout << nameOf(input) << (level == LevelOfDetail::Normal ? " Normal " : " High ")
            << numClasses << " classes: " << run.clustering << "; " << run.zones.geometries.size()
            << " zone values\n";
  RecordProperty("clustering", run.clustering);

  ASSERT_FALSE(run.zones.geometries.empty());
  EXPECT_LE(run.zones.geometries.size(), numClasses);
  EXPECT_NE(run.clustering.find("kept " + std::to_string(run.zones.geometries.size()) + " of"),
            std::string::npos)
      << run.clustering;
  for (const auto& geometry : run.zones.geometries) {
    EXPECT_EQ(geometry.type, geometry::GeometryType::MultiPolygon);
    EXPECT_EQ(geometry.attributes.at("avgValue").type, geometry::AttributeType::Double);
  }

  // Progress from 0.04 to 1.0, never falling.
  ASSERT_FALSE(run.progress.empty());
  EXPECT_EQ(run.progress.front(), 0.04f);
  EXPECT_EQ(run.progress.back(), 1.0f);
  EXPECT_TRUE(std::is_sorted(run.progress.begin(), run.progress.end()));

  // Areas below the minimum remain only where merging would remove a value: then some value
  // has no area at or above the minimum.
  const ZonationParameters parameters =
      zonationParametersFromConfig(config::Config(), level, numClasses);
  const auto minimum =
      static_cast<int>(parameters.minAreaM2 / (parameters.smoothingAndPolygonizeGsd *
                                               parameters.smoothingAndPolygonizeGsd));
  const std::map<float, std::vector<int>> areas = areasByValue(run.steps.withoutSmallAreas);
  bool smallAreaLeft = false;
  bool valueWithoutLargeArea = false;
  for (const auto& [value, sizes] : areas) {
    smallAreaLeft = smallAreaLeft || *std::min_element(sizes.begin(), sizes.end()) < minimum;
    valueWithoutLargeArea =
        valueWithoutLargeArea || *std::max_element(sizes.begin(), sizes.end()) < minimum;
  }
  EXPECT_TRUE(!smallAreaLeft || valueWithoutLargeArea);

  // The zones cover the valid area: every pixel of the traced grid away from borders lies in
  // exactly one zone, or in none outside the field.
  const float factor = parameters.smoothingAndPolygonizeGsd / map.gsd;
  testing::expectCoverWithinTwoPixelsOfBorders(onIntermediateGrid(run.zones, factor),
                                               run.steps.withoutSmallAreas);
  EXPECT_TRUE((run.steps.withoutSmallAreas.isNaN() == run.steps.intermediate.isNaN()).all());
}

INSTANTIATE_TEST_SUITE_P(
    AllInputs, ZoneMapEndToEnd,
    ::testing::Combine(::testing::Values(Input::Dom1, Input::SyntheticField, Input::MicaSenseNdvi),
                       ::testing::Values(LevelOfDetail::Normal, LevelOfDetail::High),
                       ::testing::Values(3ul, 4ul, 5ul, 6ul, 7ul)),
    [](const ::testing::TestParamInfo<Case>& info) {
      return std::string(nameOf(std::get<0>(info.param))) +
             (std::get<1>(info.param) == LevelOfDetail::Normal ? "Normal" : "High") +
             std::to_string(std::get<2>(info.param));
    });

class ZoneMapRepeated : public ::testing::TestWithParam<Input> {};

TEST_P(ZoneMapRepeated, givesIdenticalZonesTwice) {
  if (GetParam() != Input::SyntheticField) {
    QUARN_SKIP_WITHOUT_SHARED_DATA();
  }
  const ZoneMapRun first = runZoneMap(GetParam(), LevelOfDetail::Normal, 5);
  const ZoneMapRun second = runZoneMap(GetParam(), LevelOfDetail::Normal, 5);
  EXPECT_FALSE(first.zones.geometries.empty());
  EXPECT_EQ(first.zones, second.zones);
}

INSTANTIATE_TEST_SUITE_P(AllInputs, ZoneMapRepeated,
                         ::testing::Values(Input::Dom1, Input::SyntheticField,
                                           Input::MicaSenseNdvi),
                         [](const ::testing::TestParamInfo<Input>& info) {
                           return std::string(nameOf(info.param));
                         });

// The polygons of dom1's zone raster: GDAL's own features and values, each value covering
// exactly its pixels; simplified, valid rings that still cover the raster. dom1 is a surface
// model with ragged zones of 400 to 700 m2, so the area of a few zones changes by up to 8 %
// (corners are cut by up to the corridor's 1.1 pixels); the area of each value, and of 95 %
// of the zones, changes by less than 3 %.
TEST(ZoneMapOfDom1, polygonsAreGdalsAndSimplifyCleanly) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const ZoneMapRun run = runZoneMap(Input::Dom1, LevelOfDetail::Normal, 5);
  const Raster& raster = run.steps.withoutSmallAreas;
  const auto [polygons, values] = polygonize<float>(raster);
  const auto [peerPolygons, peerValues] = testing::gdalPolygonize(raster);
  ASSERT_EQ(polygons.size(), peerPolygons.size());
  std::map<float, double> areaOfValue;
  for (std::size_t i = 0; i < polygons.size(); ++i) {
    ASSERT_TRUE(testing::sameFeature(polygons[i], peerPolygons[i])) << i;
    ASSERT_TRUE(values[i] == peerValues[i] || (std::isnan(values[i]) && std::isnan(peerValues[i])));
    if (!std::isnan(values[i])) areaOfValue[values[i]] += testing::polygonArea(polygons[i]);
  }
  for (const auto& [value, area] : areaOfValue) {
    EXPECT_EQ(area, static_cast<double>((raster == value).count())) << value;
  }

  const auto [kept, keptValues] = removeNaNValuedPolygons(polygons, values);
  const std::vector<ZonePolygon> simplified = simplify(kept, SimplificationParameters{});
  testing::expectValidRings(simplified, kept);
  testing::expectCoverWithinTwoPixelsOfBorders(simplified, raster);
  testing::expectAreasKept(simplified, kept, 0.08);
  std::vector<double> changes = testing::areaChanges(simplified, kept);
  std::sort(changes.begin(), changes.end());
  EXPECT_LT(changes[changes.size() * 95 / 100], 0.03);
  std::map<float, std::pair<double, double>> areasOfValue;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    areasOfValue[keptValues[i]].first += testing::polygonArea(kept[i]);
    areasOfValue[keptValues[i]].second += testing::polygonArea(simplified[i]);
  }
  for (const auto& [value, areas] : areasOfValue) {
    EXPECT_LT(std::abs(areas.second - areas.first), 0.03 * areas.first) << value;
  }
}

}  // namespace
}  // namespace quarn::zonation
