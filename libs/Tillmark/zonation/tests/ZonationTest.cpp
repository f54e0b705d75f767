/*
 * Checks the way from configuration text to finished zones: zonationParametersFromConfig turns a
 * section into ZonationParameters, check() judges them, and computeZoneMap turns a raster and
 * parameters into a ZoneGroup. Many of the computeZoneMap cases run on the shared smallField()
 * with quickParameters() and change one thing. Errors are compared by their whole message, so
 * rewording one means changing the expectation here. Log lines are counted through LogCapture,
 * which has to exist before the call it watches. The loops over tables set a trace, so a failure
 * names its row.
 */
#include "Tillmark/zonation/Zonation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/LogCapture.h"
#include "Tillmark/zonation/Adaptels.h"
#include "Tillmark/zonation/ZonationError.h"
#include "Tillmark/zonation/testing/ZonationTestSupport.h"

namespace quarn::zonation {
namespace {

using quarn::testing::LogCapture;
using quarn::testing::messageOf;

// Serves as a pixel without data in rasters and as a bad number in parameters. Ordered comparisons
// with it are false, so a check written as value <= 0 would let it pass.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Empty text skips the parser and gives a default config. A text that fails to parse marks the
// test as failed and is printed, but the config is still returned and the caller goes on.
config::Config configFrom(const std::string& text) {
  config::Config config;
  EXPECT_TRUE(text.empty() || config.addFromString(text)) << text;
  return config;
}

// Small and quick: a 90 x 110 field at 1 m, zones of at least 50 m2.
ZonationParameters quickParameters(unsigned long numClasses = 3) {
  ZonationParameters parameters;
  parameters.numClasses = numClasses;
  parameters.minAreaM2 = 50.0f;
  return parameters;
}

// Built at the first call and then shared. Callers get a reference to the same object, which
// theDebugHelperSeesEveryStepInOrder relies on when it compares addresses, so returning a copy
// would break that test.
const Raster& smallField() {
  static const Raster field = testing::syntheticField(90, 110);
  return field;
}

// The number of classes comes from the argument, the rest from built-in defaults. The levels
// differ in minimum area, filter diameter and spatial sigma: High halves the area from 400 to 200
// m2 and filters over a smaller neighbourhood.
TEST(ZonationParametersFromConfig, levelDefaults) {
  const config::Config empty;
  const ZonationParameters normal = zonationParametersFromConfig(empty, LevelOfDetail::Normal, 4);
  const ZonationParameters high = zonationParametersFromConfig(empty, LevelOfDetail::High, 4);
  EXPECT_EQ(normal.numClasses, 4u);
  EXPECT_EQ(normal.minAreaM2, 400.0f);
  EXPECT_EQ(normal.bilateralFilterParameters.neighborhoodDiameter, 25);
  EXPECT_EQ(normal.bilateralFilterParameters.sigmaSpace, 10.0);
  EXPECT_EQ(high.minAreaM2, 200.0f);
  EXPECT_EQ(high.bilateralFilterParameters.neighborhoodDiameter, 15);
  EXPECT_EQ(high.bilateralFilterParameters.sigmaSpace, 7.0);
  // These defaults are the same at both levels. One that starts to depend on the level has to move
  // out of the loop.
  for (const ZonationParameters& p : {normal, high}) {
    EXPECT_EQ(p.processingGsd, 1.0f);
    EXPECT_EQ(p.smoothingAndPolygonizeGsd, 1.0f);
    EXPECT_EQ(p.medianFilterKernelSize, 5u);
    EXPECT_EQ(p.smoothingKernelSize, 1u);
    EXPECT_EQ(p.adaptelParameters.contentThreshold, 0.2f);
    EXPECT_EQ(p.adaptelParameters.costMetric, CostMetricNorm::L1);
    EXPECT_EQ(p.bilateralFilterParameters.sigmaColor, 0.08);
    EXPECT_EQ(p.bilateralFilterParameters.numIterations, 2u);
    EXPECT_TRUE(p.doSimplification);
    EXPECT_EQ(p.simplificationParameters.distanceThreshold, 1.1);
    EXPECT_EQ(p.simplificationParameters.refineThreshold, 0.05);
    EXPECT_EQ(p.simplificationParameters.maxVerticesCheck, 32u);
    EXPECT_EQ(p.simplificationParameters.minTotalVertices, 500u);
    EXPECT_EQ(p.simplificationParameters.minRingVertices, 20u);
  }
}

// Both sections set min_area_m2 to different values, so a read from the wrong section would show.
TEST(ZonationParametersFromConfig, readsEachLevelsOwnSection) {
  const config::Config config = configFrom(
      "[zonation_normal]\nmin_area_m2 = 123\n[zonation_high]\nmin_area_m2 = 77\n"
      "bilateral_filter_sigma_color = 0.5\nmedian_filter_kernel_size = 3\n");
  EXPECT_EQ(zonationParametersFromConfig(config, LevelOfDetail::Normal, 3).minAreaM2, 123.0f);
  const ZonationParameters high = zonationParametersFromConfig(config, LevelOfDetail::High, 3);
  EXPECT_EQ(high.minAreaM2, 77.0f);
  EXPECT_EQ(high.bilateralFilterParameters.sigmaColor, 0.5);
  EXPECT_EQ(high.medianFilterKernelSize, 3u);
}

// The configured length is divided by the smoothing GSD and brought to an odd number of pixels, at
// least 1, since computeZoneMap refuses an even kernel. 4 m at 1 m per pixel gives 5; 5 m at 2 m
// is 2.5 pixels and gives 3; 1 m at 2 m is half a pixel and gives 1.
TEST(ZonationParametersFromConfig, smoothingKernelIsALengthInMetres) {
  struct Case {
    const char* text;
    unsigned long expected;
  };
  const Case cases[] = {{"", 1},
                        {"smoothing_kernel_size = 0\n", 1},
                        {"smoothing_kernel_size = 3\n", 3},
                        {"smoothing_kernel_size = 4\n", 5},
                        {"smoothing_kernel_size = 5\nsmoothing_and_polygonize_gsd = 2.0\n", 3},
                        {"smoothing_kernel_size = 1\nsmoothing_and_polygonize_gsd = 2.0\n", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const config::Config config = configFrom(std::string("[zonation_normal]\n") + c.text);
    EXPECT_EQ(zonationParametersFromConfig(config, LevelOfDetail::Normal, 3).smoothingKernelSize,
              c.expected);
  }
}

// The match is case sensitive. A missing key means L1, but an unknown word such as l1 ends up as
// L2, not as the default for a missing key.
TEST(ZonationParametersFromConfig, costMetricIsL1OnlyForL1OrNothing) {
  struct Case {
    const char* text;
    CostMetricNorm expected;
    bool warned;  // a word that is neither metric
  };
  const Case cases[] = {{"", CostMetricNorm::L1, false},
                        {"adaptel_cost_metric = L1\n", CostMetricNorm::L1, false},
                        {"adaptel_cost_metric = L2\n", CostMetricNorm::L2, false},
                        {"adaptel_cost_metric = l1\n", CostMetricNorm::L2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const config::Config config = configFrom(std::string("[zonation_high]\n") + c.text);
    const quarn::testing::LogCapture log(log::LogLevel::WARNING);
    EXPECT_EQ(
        zonationParametersFromConfig(config, LevelOfDetail::High, 3).adaptelParameters.costMetric,
        c.expected);
    // The text names the value l1, so the count has to be 0 for the rows with a valid word or no
    // key.
    EXPECT_EQ(log.count(log::LogLevel::WARNING,
                        "key:[adaptel_cost_metric], value:[l1] into one "
                        "of L1, L2. [L2] used instead."),
              c.warned ? 1u : 0u);
  }
}

// With register on, the config records the keys it is asked for. That shows whether a key was read
// at all, not just whether its value had an effect.
TEST(ZonationParametersFromConfig, simplificationKeysAreReadOnlyWhenSimplifying) {
  const auto registered = [](const std::string& doSimplification) {
    const config::Config config = configFrom(
        "[config]\nregister = 1\n[zonation_normal]\n"
        "do_simplification = " +
        doSimplification + "\nsimplification_distance_threshold = 3.5\n");
    const ZonationParameters parameters =
        zonationParametersFromConfig(config, LevelOfDetail::Normal, 3);
    EXPECT_EQ(parameters.doSimplification, doSimplification == "1");
    // The text sets 3.5 in both runs. With the switch off that entry is not read and the default
    // 1.1 stays.
    EXPECT_EQ(parameters.simplificationParameters.distanceThreshold,
              doSimplification == "1" ? 3.5 : 1.1);
    // The map is copied into the return value before the lock is released, so the checks below
    // work on their own copy without the mutex.
    std::lock_guard<std::mutex> lock(config.registry()->mutex);
    return config.registry()->values.at("zonation_normal");
  };
  const auto on = registered("1");
  const auto off = registered("0");
  for (const char* key : {"simplification_distance_threshold", "simplification_refine_threshold",
                          "simplification_max_vertices_check"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(on.count(key), 1u);
    EXPECT_EQ(off.count(key), 0u);
  }
  // Counts the keys read from the section when simplifying, so a newly read key has to raise it. A
  // key missing from the text is registered too, with its default as text, as the 5 below shows.
  EXPECT_EQ(on.size(), 15u);
  EXPECT_EQ(on.at("median_filter_kernel_size"), "5");
}

// Each row sets one key to a value that is not allowed. Reading must not throw: the value is
// dropped, the default kept, and the parameters still pass check().
TEST(ZonationParametersFromConfig, outOfRangeValuesKeepTheDefaultWithAWarning) {
  struct Case {
    const char* key;
    const char* value;
  };
  // Among them the values that the unsigned getter wraps around: "-1" reads as 2^64 - 1.
  const Case cases[] = {{"median_filter_kernel_size", "7"},
                        {"median_filter_kernel_size", "4"},
                        {"median_filter_kernel_size", "-1"},
                        {"bilateral_filter_num_iterations", "-1"},
                        {"bilateral_filter_num_iterations", "11"},
                        {"bilateral_filter_neighborhood_diameter", "0"},
                        {"bilateral_filter_neighborhood_diameter", "-3"},
                        {"bilateral_filter_sigma_color", "0"},
                        {"bilateral_filter_sigma_space", "-1"},
                        {"processing_gsd", "0"},
                        {"smoothing_and_polygonize_gsd", "-2"},
                        {"min_area_m2", "-5"},
                        {"smoothing_kernel_size", "-1"},
                        {"adaptel_content_threshold", "0"}};
  for (const LevelOfDetail level : {LevelOfDetail::Normal, LevelOfDetail::High}) {
    const std::string section =
        level == LevelOfDetail::Normal ? "zonation_normal" : "zonation_high";
    // The reference is read for the same level, since the defaults of Normal and High differ.
    const ZonationParameters defaults = zonationParametersFromConfig(config::Config(), level, 3);
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << section << " " << c.key << " = " << c.value);
      const config::Config config =
          configFrom("[" + section + "]\n" + c.key + " = " + c.value + "\n");
      // Created after the text is parsed, so that only lines logged while reading the parameters
      // count.
      LogCapture log(log::LogLevel::WARNING);
      ZonationParameters read = zonationParametersFromConfig(config, level, 3);
      EXPECT_NO_THROW(read.check());
      // The warning has to quote the value as written, such as -1, and not the number it wraps
      // around to.
      EXPECT_EQ(log.count(log::LogLevel::WARNING, "section:[" + section + "], key:[" + c.key +
                                                      "], value:[" + c.value + "]"),
                1u);
      // A bad value is reported once, and the keys left unset cause no line of their own.
      EXPECT_EQ(log.lines().size(), 1u);
      // Everything as with no configuration at all.
      EXPECT_EQ(read.minAreaM2, defaults.minAreaM2);
      EXPECT_EQ(read.processingGsd, defaults.processingGsd);
      EXPECT_EQ(read.smoothingAndPolygonizeGsd, defaults.smoothingAndPolygonizeGsd);
      EXPECT_EQ(read.medianFilterKernelSize, defaults.medianFilterKernelSize);
      EXPECT_EQ(read.smoothingKernelSize, defaults.smoothingKernelSize);
      EXPECT_EQ(read.adaptelParameters.contentThreshold,
                defaults.adaptelParameters.contentThreshold);
      EXPECT_EQ(read.bilateralFilterParameters.neighborhoodDiameter,
                defaults.bilateralFilterParameters.neighborhoodDiameter);
      EXPECT_EQ(read.bilateralFilterParameters.sigmaColor,
                defaults.bilateralFilterParameters.sigmaColor);
      EXPECT_EQ(read.bilateralFilterParameters.sigmaSpace,
                defaults.bilateralFilterParameters.sigmaSpace);
      EXPECT_EQ(read.bilateralFilterParameters.numIterations,
                defaults.bilateralFilterParameters.numIterations);
    }
  }
}

// The cast gives a level that no case of the switch handles. Both the parameter reader and the
// computeZoneMap overload that takes a level have to throw.
TEST(ZonationParametersFromConfig, anUnknownLevelReadsNothing) {
  const config::Config config = configFrom("[config]\nregister = 1\n");
  EXPECT_EQ(messageOf<ZonationError>(
                [&] { zonationParametersFromConfig(config, static_cast<LevelOfDetail>(2), 3); }),
            "unexpectedly reached default case in switch");
  EXPECT_EQ(messageOf<ZonationError>([&] {
              computeZoneMap(smallField(), 1.0f, 3, static_cast<LevelOfDetail>(2), "avgValue",
                             config, {});
            }),
            "unexpectedly reached default case in switch");
  // A read from the Normal section would have left an entry in the registry, so the zero shows
  // that an unknown level does not fall back to Normal.
  std::lock_guard<std::mutex> lock(config.registry()->mutex);
  EXPECT_EQ(config.registry()->values.count("zonation_normal"), 0u);
}

// The middle argument is the processing GSD. At twice that value ten million pixels still pass. At
// 2.5 m the number of pixels decides, with the border between 887250 and 887251. At 10.5 m even a
// single pixel is refused, while 10 m passes for a small raster.
TEST(IsNotSupportingZonation, refusesCoarseInputs) {
  struct Case {
    float gsd;
    int pixels;
    bool refused;
  };
  const Case cases[] = {{2.0f, 10'000'000, false},
                        {2.5f, 887'250, false},
                        {2.5f, 887'251, true},
                        {10.0f, 100, false},
                        {10.5f, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.gsd << " m, " << c.pixels << " pixels");
    EXPECT_EQ(isNotSupportingZonation(c.gsd, 1.0f, c.pixels), c.refused);
  }
}

// The message names 2, twice the processing GSD, even where the number of pixels decides, as in
// the first call with one pixel more than is accepted at 2.5 m.
TEST(ComputeZoneMap, refusesCoarseInputsBeforeAnyWork) {
  LogCapture log(log::LogLevel::INFO);
  EXPECT_EQ(messageOf<ZonationError>([] {
              computeZoneMap(Raster::Constant(887251, 1, 0.5f), 2.5f, quickParameters(), "avgValue",
                             ZonationDebugHelper(), {});
            }),
            "Image GSD of 2.5 must be smaller than 2.");
  EXPECT_EQ(messageOf<ZonationError>([] {
              computeZoneMap(smallField(), 10.5f, quickParameters(), "avgValue",
                             ZonationDebugHelper(), {});
            }),
            "Image GSD of 10.5 must be smaller than 2.");
  // The missing info line shows that neither refused call got as far as simplifying.
  EXPECT_EQ(log.count(log::LogLevel::INFO, "Simplification"), 0u);
  // Twice the processing GSD is still accepted.
  EXPECT_FALSE(
      computeZoneMap(smallField(), 2.0f, quickParameters(), "avgValue", ZonationDebugHelper(), {})
          .geometries.empty());
}

// Each row changes one thing in an otherwise valid call, so the expected message has to come from
// that change.
TEST(ComputeZoneMap, badInputsAndParametersGiveClearErrors) {
  struct Case {
    const char* message;
    Raster raster;
    float gsd;
    ZonationParameters parameters;
  };
  std::vector<Case> cases;
  cases.push_back({"GSDs must be positive floats", smallField(), 0.0f, quickParameters()});
  cases.push_back({"GSDs must be positive floats", smallField(), -1.0f, quickParameters()});
  cases.push_back({"GSDs must be positive floats", smallField(), kNaN, quickParameters()});
  cases.push_back({"GSDs must be positive floats", smallField(), 1.0f, quickParameters()});
  // Spoils the row just added. The other rows that need a changed parameter do the same, so such a
  // line has to stay directly below its push_back.
  cases.back().parameters.processingGsd = 0.0f;
  cases.push_back({"GSDs must be positive floats", smallField(), 1.0f, quickParameters()});
  cases.back().parameters.smoothingAndPolygonizeGsd = -1.0f;
  cases.push_back({"No valid pixels to process in indexMap", Raster::Constant(20, 30, kNaN), 1.0f,
                   quickParameters()});
  // A raster without pixels gives the same error as one that is all NaN.
  cases.push_back(
      {"No valid pixels to process in indexMap", Raster(0, 0), 1.0f, quickParameters()});
  cases.push_back(
      {"Number of clusters must be at least 2", smallField(), 1.0f, quickParameters(1)});
  cases.push_back(
      {"Number of clusters must be at least 2", smallField(), 1.0f, quickParameters(0)});
  // Both filters refuse an even kernel, but with different messages: this row is for the median
  // filter, the next for the smoothing.
  cases.push_back({"Even kernel size", smallField(), 1.0f, quickParameters()});
  cases.back().parameters.medianFilterKernelSize = 2;
  cases.push_back({"Kernel size must be odd", smallField(), 1.0f, quickParameters()});
  cases.back().parameters.smoothingKernelSize = 2;
  cases.push_back({"The bilateral filter runs at most 10 times, not 18446744073709551615",
                   smallField(), 1.0f, quickParameters()});
  // This is 2^64 - 1, the number that -1 becomes in an unsigned field. It has to be refused up
  // front, as a loop of that length would not end in practice.
  cases.back().parameters.bilateralFilterParameters.numIterations =
      std::numeric_limits<std::uint64_t>::max();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(messageOf<ZonationError>([&] {
                computeZoneMap(c.raster, c.gsd, c.parameters, "avgValue", ZonationDebugHelper(),
                               {});
              }),
              c.message);
  }
}

TEST(ComputeZoneMap, progressStartsAt004NeverFallsAndEndsAt1) {
  std::vector<float> reported;
  // Answers false at the start and at the end are ignored.
  const ZoneGroup zones = computeZoneMap(smallField(), 1.0f, quickParameters(4), "avgValue",
                                         ZonationDebugHelper(), [&](float fraction) {
                                           reported.push_back(fraction);
                                           // Exact comparison works because the reported fractions
                                           // equal these float constants, which the checks on
                                           // front and back confirm.
                                           return fraction != 0.04f && fraction != 1.0f;
                                         });
  EXPECT_FALSE(zones.geometries.empty());
  ASSERT_GE(reported.size(), 3u);
  EXPECT_EQ(reported.front(), 0.04f);
  EXPECT_EQ(reported.back(), 1.0f);
  // Equal neighbours are allowed; just a fall makes this false.
  EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
  // At least one report has to come from the growing step, between 0.08 and 0.23.
  EXPECT_TRUE(std::any_of(reported.begin(), reported.end(),
                          [](float f) { return f >= 0.08f && f <= 0.23f; }));
}

// The callback first answers false at 0.08 or later, past the start report of 0.04, whose answer
// would be ignored. A stop gives an empty group, not an exception.
TEST(ComputeZoneMap, aStopWhileGrowingIsLoggedAndGivesNoZones) {
  LogCapture log(log::LogLevel::INFO);
  const ZoneGroup zones =
      computeZoneMap(smallField(), 1.0f, quickParameters(), "avgValue", ZonationDebugHelper(),
                     [](float fraction) { return fraction < 0.08f; });
  EXPECT_TRUE(zones.geometries.empty());
  EXPECT_EQ(log.count(log::LogLevel::INFO, "Zonation was cancelled"), 1u);
}

// Stops later than the test above, between 0.23 and 1. The result is empty here too, but no line
// about cancelling is logged.
TEST(ComputeZoneMap, aStopWhileClusteringGivesNoZones) {
  LogCapture log(log::LogLevel::INFO);
  bool stopped = false;
  // Many small zones to merge, so that the clustering reports progress.
  ZonationParameters parameters = quickParameters(5);
  // The field covers 90 x 110 = 9900 m2, so at most four zones of this size fit.
  parameters.minAreaM2 = 2000.0f;
  const ZoneGroup zones = computeZoneMap(
      smallField(), 1.0f, parameters, "avgValue", ZonationDebugHelper(), [&](float fraction) {
        // Once set, the flag stays set, so later reports are refused as well. Leaving out 1 keeps
        // the final report from counting as a stop while clustering.
        stopped = stopped || (fraction > 0.23f && fraction < 1.0f);
        return !stopped;
      });
  // Makes sure that the callback did refuse, so the empty result is not put down to a stop that
  // never came.
  EXPECT_TRUE(stopped);
  EXPECT_TRUE(zones.geometries.empty());
  EXPECT_EQ(log.count(log::LogLevel::INFO, "Zonation was cancelled"), 0u);
}

TEST(ComputeZoneMap, zonePointsAreColumnThenRowOfTheInputRaster) {
  // A 30 x 50 raster (rows x columns) with a blob right of centre, at 0.5 m: the polygons are
  // traced at 1 m and come back in input pixels.
  Raster raster = Raster::Constant(30, 50, 0.2f);
  // Rows 4 to 15 and columns 30 to 43: 12 x 14 pixels of 0.25 m2, or 42 m2. That is above the
  // minimum of 10 m2 set below, so the blob is not merged away as too small.
  raster.block(4, 30, 12, 14).setConstant(0.8f);
  ZonationParameters parameters = quickParameters(2);
  parameters.minAreaM2 = 10.0f;
  const ZoneGroup zones =
      computeZoneMap(raster, 0.5f, parameters, "avgValue", ZonationDebugHelper(), {});
  ASSERT_EQ(zones.geometries.size(), 2u);
  // Finds the blob by its mean value, so the order of the zones does not matter.
  const auto high = std::max_element(
      zones.geometries.begin(), zones.geometries.end(), [](const auto& a, const auto& b) {
        return a.attributes.at("avgValue").doubleValue < b.attributes.at("avgValue").doubleValue;
      });
  // A pixel of 1 m is two input pixels, hence the lower bounds 30 - 2 = 28 and 4 - 2 = 2. Points
  // given as row then column would fail, since the blob's rows stay below 28.
  for (const ZonePolygon& polygon : high->polygons) {
    for (const ZonePoint& point : polygon.outer) {
      EXPECT_GE(point[0], 28);  // x: the blob's columns 30 to 43, within a pixel of 1 m
      EXPECT_LE(point[0], 46);
      EXPECT_GE(point[1], 2);  // y: its rows 4 to 15
      EXPECT_LE(point[1], 18);
    }
  }
  // Indexed by row and then column, the reverse of the points: (10, 37) lies in the blob and must
  // be covered exactly once, (20, 10) lies in the background.
  const Eigen::ArrayXXi covered = testing::coverCount(high->polygons, raster.rows(), raster.cols());
  EXPECT_EQ(covered(10, 37), 1);
  EXPECT_EQ(covered(20, 10), 0);
}

TEST(ComputeZoneMap, theDebugHelperSeesEveryStepInOrder) {
  struct Recorder : ZonationDebugHelper {
    // The dump methods are const, so the list has to be mutable for them to fill it.
    mutable std::vector<std::string> steps;
    void dumpRaster(const std::string& step, const Raster&) const override {
      steps.push_back(step);
    }
    void dumpSuperpixels(const std::string& step, const adaptels::Adaptels& superpixels,
                         const Raster& input) const override {
      EXPECT_GT(superpixels.adaptelCount(), 0);
      // Compares addresses: this step has to pass on the caller's own raster, not a copy or a
      // downscaled one.
      EXPECT_EQ(&input, &smallField());
      steps.push_back(step);
    }
  } recorder;
  computeZoneMap(smallField(), 1.0f, quickParameters(), "avgValue", recorder, {});
  // Names and order are both fixed here, so a renamed, added or moved step needs a change in this
  // list.
  EXPECT_EQ(recorder.steps, (std::vector<std::string>{
                                "step1_intermediate_downscale", "step2_processing_downscale",
                                "step3_smooth_indexmap", "step4_adaptels", "step5_indexRaster",
                                "step6_smoothRaster", "step7_smoothRasterNoMinAreas"}));
}

TEST(ComputeZoneMap, leavesNoTemporaryFolder) {
  const testing::ScopedTemporaryFolder temporary;
  const config::Config config;
  EXPECT_FALSE(computeZoneMap(smallField(), 1.0f, 3, LevelOfDetail::High, "avgValue", config, {})
                   .geometries.empty());
  EXPECT_TRUE(temporary.entriesStartingWith("velmora.").empty());
}

TEST(ZonationParameters, checkRefusesEachBadField) {
  struct Case {
    const char* field;
    // Lambdas without captures convert to this plain function pointer.
    void (*spoil)(ZonationParameters&);
  };
  const Case cases[] = {
      {"numClasses", [](ZonationParameters& p) { p.numClasses = 1; }},
      {"minAreaM2", [](ZonationParameters& p) { p.minAreaM2 = -1.0f; }},
      {"processingGsd", [](ZonationParameters& p) { p.processingGsd = kNaN; }},
      {"medianFilterKernelSize", [](ZonationParameters& p) { p.medianFilterKernelSize = 7; }},
      {"smoothingKernelSize", [](ZonationParameters& p) { p.smoothingKernelSize = 0; }},
      {"contentThreshold",
       [](ZonationParameters& p) { p.adaptelParameters.contentThreshold = 0.0f; }},
      {"costMetric",
       [](ZonationParameters& p) {
         p.adaptelParameters.costMetric = static_cast<CostMetricNorm>(5);
       }},
      {"sigmaColor", [](ZonationParameters& p) { p.bilateralFilterParameters.sigmaColor = 0.0; }},
      {"refineThreshold", [](ZonationParameters& p) {
         // Infinity is greater than zero, so a test for a positive value alone would not refuse
         // it.
         p.simplificationParameters.refineThreshold = std::numeric_limits<double>::infinity();
       }}};
  // The untouched defaults pass, so in the loop the spoiled field is the reason for the throw.
  EXPECT_NO_THROW(ZonationParameters().check());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // Fresh parameters for each row, so that a spoiled field does not carry over to the next one.
    ZonationParameters parameters;
    c.spoil(parameters);
    EXPECT_THROW(parameters.check(), InvalidParametersError);
  }
}

}  // namespace
}  // namespace quarn::zonation
