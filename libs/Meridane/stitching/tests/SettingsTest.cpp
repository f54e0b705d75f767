/*
 * Checks how parseConfig turns configuration text into Settings, ColorBalanceParameters and
 * BlenderParameters, and how their check methods refuse unusable values. The helpers form a short
 * chain: configOf builds a configuration from text, parsed runs parseConfig on a set of Records,
 * and describe writes the result as one string that is compared with the expected one. The tests
 * go from recognized keys through absent keys, unknown words and the registry to refused values
 * with their messages, and end with the text forms of the enumerations.
 */
#include "Meridane/stitching/include/stitching/Settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Common/utils/Config.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/include/stitching/WeatherCondition.h"

namespace {

using quarn::colorbalance::ColorBalanceParameters;
using quarn::stitching::BlenderParameters;
using quarn::stitching::BlenderType;
using quarn::stitching::Settings;
using quarn::stitching::WindowType;
using Blending = Settings::BlendingAlgorithm;

// Groups the three objects that parseConfig fills in one call, so that a test can build, change
// and compare them together.
struct Records {
  Settings settings;
  ColorBalanceParameters colorBalance;
  BlenderParameters blender;
};

// Every field the configuration can reach, so that a comparison also catches a key read into
// the wrong field.
std::string describe(const Records& r) {
  const Settings& s = r.settings;
  const ColorBalanceParameters& c = r.colorBalance;
  const BlenderParameters& b = r.blender;
  std::ostringstream text;
  // The separators keep neighbouring values apart: without them 1 followed by 23 would read the
  // same as 12 followed by 3. Enumerations are written as their numbers, so the comparison does
  // not rest on the text functions tested further down.
  text << s.tilesDir << '|' << s.tileSize << '|' << s.fillOcclusionHoles << '|'
       << static_cast<int>(s.blendingAlgorithm) << '|' << s.maxSizeMpx << '|' << s.minGsd << '|'
       << static_cast<int>(s.useGpu) << '|' << s.enableOcclusion << '|'
       << static_cast<int>(s.oblique) << '|' << s.orthomosaicPath << '|' << s.dsmPath << '|'
       << s.useDsmGroundModel << '|' << s.precreateOvr1 << '|' << s.panSharpening << " / "
       << c.enable << '|' << c.debugTilesPath << '|' << c.verticalCenter << '|' << c.sampleImagePath
       << '|' << c.sampleGridStride << '|' << c.samplingKernelRadius << '|' << c.maxObservations
       << '|' << c.sampleVerticalPoint << '|' << c.numNearestObservations << '|' << c.robust
       << " / " << static_cast<int>(b.blenderType) << '|' << static_cast<int>(b.windowType) << '|'
       << b.windowAmount << '|' << b.numImages << '|' << b.generateStitchedTiles << '|'
       << b.debugTiles << '|' << b.colorEmptyTiles << '|' << b.movingObjectsDebugPath << '|'
       << b.writeBlockyTiff << '|' << b.farTilesMarginFactor << '|' << b.precreateOvr1 << '|'
       << b.panSharpening << '|' << b.panSharpeningCalculateWeights << '|'
       << b.panSharpeningAllowNegativeWeights;
  return text.str();
}

quarn::config::Config configOf(const std::string& text) {
  quarn::config::Config config;
  // An EXPECT and not an ASSERT, because ASSERT macros return without a value and cannot be used
  // in a function that returns one.
  EXPECT_TRUE(config.addFromString(text)) << text;
  return config;
}

// Takes the starting records by value and returns the parsed ones. Without a second argument the
// starting point is the defaults.
Records parsed(const std::string& text, Records records = {}) {
  quarn::stitching::parseConfig(configOf(text), records.settings, records.colorBalance,
                                records.blender);
  return records;
}

TEST(StitchingSettings, configurationKeysReachTheirFields) {
  // The expected result is written as a change to the defaults, so a case lists just the fields
  // its text should move.
  struct Case {
    std::string text;
    std::function<void(Records&)> expected;  // applied to the default records
  };
  // The first cases fix how two keys share one field. remove_moving_objects selects DEGHOST only
  // while blending_algorithm is absent or empty; a word there, such as full, wins. Words are
  // matched with their case, so Fast is unknown and ends as NONE, while true for use_gpu and Dense
  // for oblique leave the defaults.
  const Case cases[] = {
      {"", [](Records&) {}},
      {"[stitching]\nblending_algorithm = Fast",
       [](Records& r) { r.settings.blendingAlgorithm = Blending::NONE; }},
      {"[stitching]\nblending_algorithm = deghost",
       [](Records& r) { r.settings.blendingAlgorithm = Blending::DEGHOST; }},
      {"[pipeline]\nremove_moving_objects = 1",
       [](Records& r) { r.settings.blendingAlgorithm = Blending::DEGHOST; }},
      {"[pipeline]\nremove_moving_objects = 1\n[stitching]\nblending_algorithm =",
       [](Records& r) { r.settings.blendingAlgorithm = Blending::DEGHOST; }},
      {"[pipeline]\nremove_moving_objects = 1\n[stitching]\nblending_algorithm = full",
       [](Records& r) { r.settings.blendingAlgorithm = Blending::FULL; }},
      {"[stitching]\nuse_gpu = true", [](Records&) {}},
      {"[stitching]\nuse_gpu = no", [](Records& r) { r.settings.useGpu = Settings::GpuUse::NO; }},
      {"[stitching]\nuse_gpu = yes", [](Records& r) { r.settings.useGpu = Settings::GpuUse::YES; }},
      {"[stitching]\noblique = dense\nenable_occlusion = 0\nmax_size_mpx = 12.5\nmin_gsd = 0.05\n"
       "vertical_center = 1",
       [](Records& r) {
         // vertical_center is read from the stitching section but belongs to the colour balance,
         // so one section can reach more than one of the three objects.
         r.settings.oblique = Settings::Oblique::DENSE;
         r.settings.enableOcclusion = false;
         r.settings.maxSizeMpx = 12.5;
         r.settings.minGsd = 0.05;
         r.colorBalance.verticalCenter = true;
       }},
      {"[stitching]\noblique = Dense", [](Records&) {}},
      {"[pipeline]\ntiles_dir = /tmp/tiles\ntile_size = 2048\nfill_occlusion_holes = 1",
       [](Records& r) {
         r.settings.tilesDir = "/tmp/tiles";
         r.settings.tileSize = 2048;
         r.settings.fillOcclusionHoles = true;
       }},
      {"[color_balance]\nenable = 0\nnum_nearest_observations = 5\ndebug_tiles_path = /d\n"
       "sample_image_path = /s\nsample_vertical_point = 0\nsample_grid_stride = 7\n"
       "sampling_kernel_radius = 2.5\nmax_observations = 9\nrobust = 0\nglobal_solve = 0",
       [](Records& r) {
         // The numbers 5, 7, 2.5 and 9 and the paths /d and /s differ from each other, so two keys
         // swapped between fields would change the description.
         r.colorBalance.enable = false;
         r.colorBalance.numNearestObservations = 5;
         r.colorBalance.debugTilesPath = "/d";
         r.colorBalance.sampleImagePath = "/s";
         r.colorBalance.sampleVerticalPoint = false;
         r.colorBalance.sampleGridStride = 7;
         r.colorBalance.samplingKernelRadius = 2.5f;
         r.colorBalance.maxObservations = 9;
         r.colorBalance.robust = false;
         r.colorBalance.globalSolve = false;
       }},
      {"[blender]\nwindow_amount = 3.5\nnum_images = 6\ngenerate_stitched_tiles = 1\n"
       "debug_tiles = 1\nmoving_objects_debug_path = /m\ncolor_empty_tiles = 1\n"
       "write_blocky_tiff = 0\nfar_tiles_margin_factor = 1.5\nblender_type = Nadirs\n"
       "window_type = Meter\nprecreate_ovr1 = 1\npan_sharpening = 1\n"
       "pan_sharpening_calculate_weights = 0\npan_sharpening_allow_negative_weights = 1",
       [](Records& r) {
         // Settings has fields for precreateOvr1 and panSharpening too. Under the blender section
         // the keys must reach only the blender's fields, so those of the settings stay at their
         // defaults here.
         BlenderParameters& b = r.blender;
         b.windowAmount = 3.5;
         b.numImages = 6;
         b.generateStitchedTiles = true;
         b.debugTiles = true;
         b.movingObjectsDebugPath = "/m";
         b.colorEmptyTiles = true;
         b.writeBlockyTiff = false;
         b.farTilesMarginFactor = 1.5;
         b.blenderType = BlenderType::NADIRS;
         b.windowType = WindowType::METER;
         b.precreateOvr1 = true;
         b.panSharpening = true;
         b.panSharpeningCalculateWeights = false;
         b.panSharpeningAllowNegativeWeights = true;
       }},
      {"[blender]\nblender_type = nadirs\nwindow_type = ratio", [](Records&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Records expected;
    c.expected(expected);
    // On a mismatch both descriptions are printed, and the differing field can be found by its
    // position in describe.
    EXPECT_EQ(describe(parsed(c.text)), describe(expected));
  }
}

TEST(StitchingSettings, absentKeysLeaveTheIncomingValues) {
  Records given;
  // The values given here differ from the defaults, for example 1024 against a tile size of 4096.
  // A parser that wrote the default for an absent key would be noticed.
  given.settings.tileSize = 1024;
  given.settings.blendingAlgorithm = Blending::FULL;
  given.settings.orthomosaicPath = "/out/ortho.tif";
  given.colorBalance.numNearestObservations = 4;
  given.blender.blenderType = BlenderType::NADIRS;
  given.blender.numImages = 10;
  // A section the parser does not know is no error and has no effect.
  EXPECT_EQ(describe(parsed("[other]\nkey = 1", given)), describe(given));
}

TEST(StitchingSettings, aWordForABooleanKeepsTheValueWithTheConfigurationsWarning) {
  const quarn::testing::LogCapture log(quarn::log::LogLevel::WARNING);
  // Booleans are written as 0 or 1. The word false is not understood, so occlusion stays enabled,
  // the opposite of what the text seems to ask for, and the warning is the only sign of it.
  const Records records = parsed("[stitching]\nenable_occlusion = false");
  EXPECT_TRUE(records.settings.enableOcclusion);
  EXPECT_EQ(log.count(quarn::log::LogLevel::WARNING, "key:[enable_occlusion], value:[false]"), 1u);
}

// A word outside an enumeration key's words is said once: the value stays, except that an
// unknown blending algorithm means no blending.
TEST(StitchingSettings, anUnknownWordIsNamedWithTheValueUsedInstead) {
  struct Case {
    std::string text;
    std::string warning;
    std::function<void(Records&)> expected;
  };
  // The warning lists the accepted words and, last, the value that is really used. That is the
  // value before parsing, here the default, except for blending_algorithm, where it is none.
  const Case cases[] = {
      {"[stitching]\nuse_gpu = true",
       "key:[use_gpu], value:[true] into one of auto, yes, no. [auto] used instead.",
       [](Records&) {}},
      {"[stitching]\noblique = Dense",
       "key:[oblique], value:[Dense] into one of none, dense. [none] used instead.",
       [](Records&) {}},
      {"[stitching]\nblending_algorithm = Fast",
       "key:[blending_algorithm], value:[Fast] into one of fast, full, deghost, none. [none] used "
       "instead.",
       [](Records& r) { r.settings.blendingAlgorithm = Blending::NONE; }},
      {"[blender]\nblender_type = nadirs",
       "key:[blender_type], value:[nadirs] into one of None, Linear, Window, Nadirs, NadirsRobust. "
       "[Window] used instead.",
       [](Records&) {}},
      {"[blender]\nwindow_type = ratio",
       "key:[window_type], value:[ratio] into one of Meter, Pixel, Ratio. [Pixel] used instead.",
       [](Records&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Created anew for each case, so the count of one warning below covers this case alone.
    const quarn::testing::LogCapture log(quarn::log::LogLevel::WARNING);
    Records expected;
    c.expected(expected);
    // The text is parsed once per case, inside the life of the capture; parsing it a second time
    // would double the warning.
    EXPECT_EQ(describe(parsed(c.text)), describe(expected));
    const auto warnings = log.texts(quarn::log::LogLevel::WARNING);
    // This must be an ASSERT, since the next line reads the first element.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
  }
  // Accepted words give no warning, even none, which leads to the same value as the fallback for
  // an unknown blending algorithm.
  const quarn::testing::LogCapture log(quarn::log::LogLevel::WARNING);
  parsed("[stitching]\nblending_algorithm = none\noblique = none\nuse_gpu = auto");
  EXPECT_EQ(log.count(quarn::log::LogLevel::WARNING), 0u);
}

TEST(StitchingSettings, theRegistryRecordsAbsentKeysWithTheirDefaults) {
  // The register key turns on recording. The configuration is kept in a variable because parsed
  // would not hand back the object that holds the registry.
  const quarn::config::Config config =
      configOf("[config]\nregister = 1\n[blender]\nnum_images = 3");
  Records records;
  quarn::stitching::parseConfig(config, records.settings, records.colorBalance, records.blender);
  const std::string registry = config.dumpRegistry();
  // Booleans are recorded as 0 or 1. The enumeration keys and tiles_dir are recorded as empty, and
  // the line break in the searched text makes sure that nothing follows the equals sign.
  for (const std::string line :
       {"tile_size = 4096", "enable_occlusion = 1", "remove_moving_objects = 0", "tiles_dir = \n",
        "blending_algorithm = \n", "blender_type = \n", "use_gpu = \n"}) {
    EXPECT_NE(registry.find(line), std::string::npos) << line << "\n" << registry;
  }
}

TEST(StitchingSettings, unusableBlenderValuesAreRefusedWithNothingChanged) {
  struct Case {
    std::string text;
    std::string named;
  };
  // The cases take values on both sides of the ranges: 0 where a positive number is needed,
  // negative numbers, and sizes or counts that are too large. The last one, 18446744073709551615,
  // is the largest 64-bit unsigned number, so it can be parsed and has to be refused by its range.
  const Case cases[] = {
      {"[blender]\nwindow_amount = -2\n[pipeline]\ntile_size = 512", "window_amount"},
      {"[blender]\nnum_images = 0\n[pipeline]\ntile_size = 512", "num_images"},
      {"[blender]\nfar_tiles_margin_factor = 0\n[pipeline]\ntile_size = 512",
       "far_tiles_margin_factor"},
      {"[blender]\nfar_tiles_margin_factor = -1.5\n[pipeline]\ntile_size = 512",
       "far_tiles_margin_factor"},
      {"[stitching]\nmax_size_mpx = 0\n[pipeline]\ntile_size = 512", "max_size_mpx"},
      {"[stitching]\nmin_gsd = -0.5\n[pipeline]\ntile_size = 512", "min_gsd"},
      {"[pipeline]\ntile_size = 1", "tile_size"},
      {"[pipeline]\ntile_size = 1000000", "tile_size"},
      {"[blender]\nnum_images = 1000\n[pipeline]\ntile_size = 512", "num_images"},
      {"[color_balance]\nmax_observations = -1\n[pipeline]\ntile_size = 512", "max_observations"},
      {"[color_balance]\nnum_nearest_observations = 18446744073709551615", "num_nearest"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Records records;
    records.settings.tileSize = 2048;
    try {
      records = parsed(c.text, records);
      ADD_FAILURE() << "accepted";
    } catch (const quarn::stitching::InvalidInputError& error) {
      // Only the name of the key is looked for here; the full wording of such messages is compared
      // in the next test.
      EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
    }
    EXPECT_EQ(records.settings.tileSize, 2048u);
    EXPECT_EQ(describe(records), describe([] {
                Records expected;
                expected.settings.tileSize = 2048;
                return expected;
              }()));
  }
}

TEST(StitchingSettings, checksNameFieldValueAndConstraint) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The fields are set directly and not through a configuration, so values that no configuration
  // text can produce, such as enumeration numbers without a name, can be tested too.
  struct Case {
    std::function<void(Records&)> spoil;
    std::string message;
  };
  // NaN needs care in these checks, because any comparison such as less than 0 is false for it.
  // The shifts start from a 64-bit one, since shifting an int by 40 or 63 is undefined.
  // Enumerations are taken just outside their range: 2 for oblique, 4 for blending and -1 for the
  // GPU use. The message for maxKernelRadius names no configuration key, unlike the others.
  const Case cases[] = {
      {[nan](Records& r) { r.settings.minGsd = nan; },
       "Settings::minGsd (stitching/min_gsd) must be a number of at least 0 (got nan)"},
      {[](Records& r) { r.settings.maxSizeMpx = -1.0; },
       "Settings::maxSizeMpx (stitching/max_size_mpx) must be a number above 0 (got -1)"},
      {[](Records& r) { r.settings.tileSize = std::uint64_t{1} << 63; },
       "Settings::tileSize (pipeline/tile_size) must be 0 (the default, 4096) or 64 to 16384 (got "
       "9223372036854775808)"},
      {[](Records& r) { r.settings.tileSize = 1; },
       "Settings::tileSize (pipeline/tile_size) must be 0 (the default, 4096) or 64 to 16384 (got "
       "1)"},
      {[](Records& r) { r.colorBalance.maxObservations = 0; },
       "ColorBalanceParameters::maxObservations (color_balance/max_observations) must be 1 to 1000 "
       "(got 0)"},
      {[](Records& r) { r.colorBalance.sampleGridStride = std::uint64_t{1} << 40; },
       "ColorBalanceParameters::sampleGridStride (color_balance/sample_grid_stride) must be 0 "
       "(automatic) to 100000 (got 1099511627776)"},
      {[](Records& r) { r.settings.oblique = static_cast<Settings::Oblique>(2); },
       "Settings::oblique (stitching/oblique) must be 0 (none) or 1 (dense) (got 2)"},
      {[](Records& r) { r.settings.blendingAlgorithm = static_cast<Blending>(4); },
       "Settings::blendingAlgorithm (stitching/blending_algorithm) must be 0 (fast), 1 (full), 2 "
       "(deghost) or 3 (none) (got 4)"},
      {[](Records& r) { r.settings.useGpu = static_cast<Settings::GpuUse>(-1); },
       "Settings::useGpu (stitching/use_gpu) must be 0 (automatic), 1 (yes) or 2 (no) (got -1)"},
      {[](Records& r) { r.colorBalance.maxKernelRadius = INFINITY; },
       "ColorBalanceParameters::maxKernelRadius must be a finite number (got inf)"},
      {[](Records& r) { r.colorBalance.samplingKernelRadius = NAN; },
       "ColorBalanceParameters::samplingKernelRadius (color_balance/sampling_kernel_radius) must "
       "be a finite number (got nan)"},
  };
  const Records valid;
  // The defaults must pass first. Otherwise the exceptions below could come from a default value
  // and not from the spoiled field.
  EXPECT_NO_THROW(valid.settings.check());
  EXPECT_NO_THROW(valid.colorBalance.check());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Records records;
    c.spoil(records);
    try {
      // A case spoils either the settings or the colour balance, so both checks are called and
      // whichever applies has to throw.
      records.settings.check();
      records.colorBalance.check();
      ADD_FAILURE() << "accepted";
    } catch (const quarn::stitching::InvalidInputError& error) {
      // The whole message is compared, including the way the refused value is printed, so a change
      // of wording has to be made here too.
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

TEST(StitchingSettings, textForms) {
  using quarn::stitching::WeatherCondition;
  // The conversion is wrapped in a function so that it runs inside the loop, under the trace that
  // names the case.
  struct Case {
    std::function<std::string()> text;
    std::string expected;
  };
  // Numbers outside an enumeration are handled in different ways: the blender and window types
  // give UNKNOWN!, and toString for the weather gives an internal error text, while the two
  // functions at the end of this test throw. The blending forms are capitalized and differ from
  // the configuration words: toString gives Fast, which the parser accepts only as fast.
  const Case cases[] = {
      {[] { return blenderTypeToString(BlenderType::NONE); }, "None"},
      {[] { return blenderTypeToString(BlenderType::LINEAR); }, "Linear"},
      {[] { return blenderTypeToString(BlenderType::WINDOW); }, "Window"},
      {[] { return blenderTypeToString(BlenderType::NADIRS); }, "Nadirs"},
      {[] { return blenderTypeToString(BlenderType::NADIRS_ROBUST); }, "NadirsRobust"},
      {[] { return blenderTypeToString(static_cast<BlenderType>(7)); }, "UNKNOWN!"},
      {[] { return blenderTypeToString(static_cast<BlenderType>(-1)); }, "UNKNOWN!"},
      {[] { return windowTypeToString(WindowType::METER); }, "Meter"},
      {[] { return windowTypeToString(WindowType::PIXEL); }, "Pixel"},
      {[] { return windowTypeToString(WindowType::RATIO); }, "Ratio"},
      {[] { return windowTypeToString(static_cast<WindowType>(3)); }, "UNKNOWN!"},
      {[] { return toString(Blending::FAST); }, "Fast"},
      {[] { return toString(Blending::FULL); }, "Full"},
      {[] { return toString(Blending::DEGHOST); }, "Deghost"},
      {[] { return toString(Blending::NONE); }, "None"},
      {[] { return toString(WeatherCondition::SUNNY); }, "sunny"},
      {[] { return toString(WeatherCondition::OVERCAST); }, "overcast"},
      {[] { return toString(WeatherCondition::UNKNOWN); }, "unknown"},
      {[] { return toString(static_cast<WeatherCondition>(5)); }, "internal error: invalid value"},
      {[] { return weatherConditionToString(WeatherCondition::SUNNY); }, "Sunny"},
      {[] { return weatherConditionToString(WeatherCondition::OVERCAST); }, "Overcast"},
      {[] { return weatherConditionToString(WeatherCondition::UNKNOWN); }, "Unknown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(c.text(), c.expected);
  }
  // The second argument is returned when the word is not known, and it differs from the expected
  // type here, so a fallback cannot pass for a match.
  EXPECT_EQ(blenderTypeFromString("NadirsRobust", BlenderType::NONE), BlenderType::NADIRS_ROBUST);
  // The case of the letters counts, and an unknown word gives the fallback without an exception.
  EXPECT_EQ(blenderTypeFromString("nadirsrobust", BlenderType::LINEAR), BlenderType::LINEAR);
  EXPECT_EQ(windowTypeFromString("Ratio", WindowType::METER), WindowType::RATIO);
  EXPECT_EQ(windowTypeFromString("", WindowType::METER), WindowType::METER);
  // 4 is the first number after NONE, which is 3. Callers of these two functions must be ready for
  // an exception, unlike callers of toString for the weather.
  EXPECT_THROW(toString(static_cast<Blending>(4)), std::runtime_error);
  EXPECT_THROW(weatherConditionToString(static_cast<WeatherCondition>(3)), std::runtime_error);
}

}  // namespace
