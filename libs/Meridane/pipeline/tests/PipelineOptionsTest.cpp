/*
 * Checks how pipeline options are read from a configuration and how options and settings are
 * refused before a run uses them. Helpers turn a configuration text and a made-up amount of free
 * memory into the arguments of readPipelineOptions, so the expected memory limits do not depend on
 * the machine. Reading and bounds checking are separate steps: an unreadable value falls back to
 * its default with a warning, while a readable value out of bounds is kept until check() throws.
 * The tests share no state, and log expectations need a LogCapture that exists before the call
 * under test.
 */
#include "Meridane/pipeline/states/PipelineOptions.h"

#include <cmath>
#include <fstream>
#include <future>
#include <limits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Common/utils/testing/FutureWait.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/cameradb/include/cameradb/CameraDocuments.h"
#include "Meridane/pipeline/states/PipelineErrors.h"
#include "Meridane/pipeline/states/Settings.h"
#include "Velmora/sys/System.h"
#include "Velmora/sys/UniqueTemporaryDir.h"
#include "Velmora/sys/testing/OneProcessor.h"

namespace quarn::pipeline {
namespace {

using log::LogLevel;
using quarn::testing::LogCapture;

// Uses EXPECT_TRUE because ASSERT_TRUE returns without a value and so cannot stand in a function
// that returns a Config. A text that does not parse marks the test as failed, and the test goes
// on.
config::Config configOf(const std::string& text) {
  config::Config config;
  EXPECT_TRUE(config.addFromString(text));
  return config;
}

// Stands in for the query of available memory. With `queries` set, each call adds one to that
// counter, which has to outlive the returned function because only the pointer is captured.
std::function<std::uint64_t()> memoryOf(std::uint64_t megabytes, int* queries = nullptr) {
  return [megabytes, queries] {
    if (queries) ++*queries;
    return megabytes;
  };
}

PipelineOptions read(const config::Config& config, std::uint64_t memoryMb,
                     WorkflowType workflow = WorkflowType::STANDARD) {
  return readPipelineOptions(config, workflow, memoryOf(memoryMb), "<user/>");
}

// From 4097 MB up the rows leave 4096 MB to the rest of the machine: 6000 - 4096 = 1904 and 4097 -
// 4096 = 1. Below that the limit stays at 1 instead of wrapping around as an unsigned difference
// would. The message turns from NOTICE into WARNING between 2048 and 2047 MB.
TEST(PipelineOptions, memoryLimitFollowsTheAvailableMemory) {
  struct Case {
    std::uint64_t availableMb;
    std::uint64_t limitMb;
    LogLevel level;
    std::string message;
  };
  const Case cases[] = {
      {1500, 1, LogLevel::WARNING, "Only 1500 MB of available memory detected."},
      {3000, 1, LogLevel::NOTICE, "Creating Pipeline. 3000 MB of available memory detected."},
      {6000, 1904, LogLevel::NOTICE, "Creating Pipeline. 6000 MB of available memory detected."},
      {4097, 1, LogLevel::NOTICE, "Creating Pipeline. 4097 MB"},
      {2048, 1, LogLevel::NOTICE, "Creating Pipeline. 2048 MB"},
      {2047, 1, LogLevel::WARNING, "Only 2047 MB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.availableMb);
    // Created anew for each row, so the count of one message cannot include lines of the row
    // before.
    const LogCapture log;
    EXPECT_EQ(read(config::Config(), c.availableMb).maxMemoryMb, c.limitMb);
    EXPECT_EQ(log.count(c.level, c.message), 1u);
  }
}

TEST(PipelineOptions, aConfiguredMemoryLimitWinsAndCalibrationNeverAsksForMemory) {
  // With 6000 MB available the derived limit would be 1904, so 700 can only come from the
  // configuration.
  EXPECT_EQ(read(configOf("[pipeline]\nmax_mem_mb = 700\n"), 6000).maxMemoryMb, 700u);

  int queries = 0;
  const PipelineOptions calibration = readPipelineOptions(
      config::Config(), WorkflowType::CALIBRATION_ONLY, memoryOf(6000, &queries), "");
  // A limit of 0 is what a calibration run gets in place of a derived one, and check() accepts it
  // as a value.
  EXPECT_EQ(calibration.maxMemoryMb, 0u);
  EXPECT_EQ(queries, 0);
}

TEST(PipelineOptions, keysOverrideTheirDefaults) {
  const PipelineOptions defaults = read(config::Config(), 6000);
  EXPECT_EQ(defaults.maxThreads, velmora::sys::system::usableProcessors());
  EXPECT_EQ(defaults.bundleUpdate, 8u);
  EXPECT_EQ(defaults.featureExtractionUpdate, 8u);
  EXPECT_EQ(defaults.featureParameters.numFeatures, 3500u);
  EXPECT_EQ(defaults.featureParameters.numFeaturesTolerance, 500u);
  EXPECT_EQ(defaults.featureParameters.maxDownsampledWidth, 1000u);
  EXPECT_EQ(defaults.cameraXml.builtInXml, cameradb::getFullXMLstr());
  EXPECT_EQ(defaults.cameraXml.userXml, "<user/>");

  // Each value differs from the default asserted above, so a key that was ignored would show.
  const PipelineOptions set = read(configOf("[pipeline]\nmax_threads = 15\nbundle_update = 4\n"
                                            "num_features = 2000\n"
                                            "features_maximum_downsized_width = 800\n"
                                            "feature_extraction_update = 3\n"),
                                   6000);
  EXPECT_EQ(set.maxThreads, 15u);
  EXPECT_EQ(set.bundleUpdate, 4u);
  EXPECT_EQ(set.featureParameters.numFeatures, 2000u);
  EXPECT_EQ(set.featureParameters.maxDownsampledWidth, 800u);
  EXPECT_EQ(set.featureExtractionUpdate, 3u);
}

// As under taskset -c 0: the machine's processor count would oversubscribe the one processor.
TEST(PipelineOptions, theDefaultThreadsAreTheProcessorsTheRunMayUse) {
  // The binding is made on a thread of its own, which ends with the lambda, and the options have
  // to be read while `processor` is still in scope.
  auto threads = std::async(std::launch::async, [] {
    const velmora::sys::testing::BoundToOneProcessor processor;
    // No thread count to compare when the binding failed: 0 differs from the expected 1, so the
    // test fails instead of passing without having tried anything.
    if (!processor.bound()) return std::uint64_t{0};
    return read(config::Config(), 6000).maxThreads;
  });
  EXPECT_EQ(quarn::testing::getWithin(threads, "the options on one processor"), 1u);
}

TEST(PipelineOptions, anUnreadableValueWarnsAndKeepsTheDefault) {
  // a stream reads a negative count as the largest unsigned value, a thread count no machine has
  for (const std::string value : {"abc", "-1"}) {
    SCOPED_TRACE(value);
    const LogCapture log;
    const PipelineOptions options = read(configOf("[pipeline]\nmax_threads = " + value), 6000);
    EXPECT_EQ(options.maxThreads, velmora::sys::system::usableProcessors());
    EXPECT_EQ(log.count(LogLevel::WARNING,
                        "Cannot convert section:[pipeline], key:[max_threads], "
                        "value:[" +
                            value + "] into an unsigned integer."),
              1u);
  }
}

// The rows take values that can be read as unsigned integers, so reading keeps them and check()
// has to refuse them. The message repeats the key, the bounds and the value, as in
// "pipeline/max_threads must be 1 to 1024 (got 0)".
TEST(PipelineOptions, checkNamesTheCountOutsideItsBounds) {
  struct Case {
    std::string key;
    std::string value;
    std::string bounds;
  };
  // The largest 64-bit unsigned value, which still converts without overflow and therefore reaches
  // check().
  const std::string largest = "18446744073709551615";
  const Case cases[] = {
      {"max_threads", "0", "1 to 1024"},
      {"max_threads", largest, "1 to 1024"},
      {"bundle_update", "0", "1 to 1000000"},
      {"bundle_update", largest, "1 to 1000000"},
      {"feature_extraction_update", "0", "1 to 1000000"},
      {"feature_extraction_update", "1000001", "1 to 1000000"},
      {"max_mem_mb", largest, "0 to 1073741824"},
      {"num_features", "0", "1 to 1000000"},
      {"num_features", largest, "1 to 1000000"},
      {"features_maximum_downsized_width", "0", "1 to 100000"},
      {"features_maximum_downsized_width", largest, "1 to 100000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + " = " + c.value);
    const PipelineOptions options =
        read(configOf("[pipeline]\n" + c.key + " = " + c.value + "\n"), 6000);
    try {
      options.check();
      // Reached only if check() returned. Without it a missing exception would let the row pass
      // unnoticed.
      ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(std::string(error.what()), "Pipeline options: pipeline/" + c.key + " must be " +
                                               c.bounds + " (got " + c.value + ")");
    }
  }
  EXPECT_NO_THROW(read(config::Config(), 6000).check());
  // Both values lie on a bound, 1024 at the top and 0 at the bottom, which shows that the bounds
  // are inclusive.
  EXPECT_NO_THROW(read(configOf("[pipeline]\nmax_threads = 1024\nmax_mem_mb = 0\n"), 6000).check());
}

TEST(PipelineOptions, aCameraDatabaseFileReplacesBothDocumentsAndIsLoggedInPart) {
  const velmora::sys::file::UniqueTemporaryDir folder;
  const std::string path = folder.path().toStdString() + "/cameras.xml";
  const std::string body(10000, 'x');
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is read below.
  std::ofstream(path) << "<cameraModelDB>" << body << "</cameraModelDB>";

  const LogCapture log;
  const PipelineOptions options =
      read(configOf("[pipeline]\nxml_cameradb_file = " + path + "\n"), 6000);
  // The built-in document is emptied and the user document given to read(), "<user/>", is replaced
  // by the file's text.
  EXPECT_EQ(options.cameraXml.builtInXml, "");
  EXPECT_EQ(options.cameraXml.userXml, "<cameraModelDB>" + body + "</cameraModelDB>");

  const auto notices = log.texts(LogLevel::NOTICE);
  std::string line;
  for (const std::string& text : notices) {
    if (text.find("Using xml camera database from file specified in config: ") !=
        std::string::npos) {
      line = text;
    }
  }
  ASSERT_FALSE(line.empty());
  // The tags take 15 and 16 bytes, so the file has 10000 + 31 = 10031 bytes. The log shows the
  // first 4096 and counts the rest, 10031 - 4096 = 5935. The 400 bytes allowed on top are for the
  // path and the wording.
  EXPECT_NE(line.find(path + " (10031 bytes)"), std::string::npos);
  EXPECT_LT(line.size(), 4096u + 400u);
  EXPECT_NE(line.find("[5935 more bytes]"), std::string::npos);
}

TEST(PipelineOptions, aMissingCameraDatabaseFileThrows) {
  try {
    read(configOf("[pipeline]\nxml_cameradb_file = /nonexistent/cameras.xml\n"), 6000);
    ADD_FAILURE() << "no exception";
  } catch (const CameraDatabaseFileError& error) {
    EXPECT_STREQ(error.what(), "Cannot open xml camera database file /nonexistent/cameras.xml");
  }
}

TEST(SettingsCheck, checkNamesTheUnusableField) {
  struct Case {
    std::function<void(Settings&)> spoil;
    std::string field;
  };
  // Comparisons with NaN are false, so a plain test for a negative value would let it through. It
  // needs a row of its own.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {[](Settings& s) { s.stitching.minGsd = -0.01; }, "Settings::minGsd (stitching/min_gsd)"},
      {[nan](Settings& s) { s.stitching.minGsd = nan; }, "Settings::minGsd (stitching/min_gsd)"},
      {[](Settings& s) { s.stitching.maxSizeMpx = 0.0; },
       "Settings::maxSizeMpx (stitching/max_size_mpx)"},
      {[](Settings& s) {
         s.stitching.blendingAlgorithm = static_cast<StitchingSettings::BlendingAlgorithm>(4);
       },
       "Settings::blendingAlgorithm (stitching/blending_algorithm)"},
      {[](Settings& s) { s.stitching.useGpu = static_cast<StitchingSettings::GpuUse>(3); },
       "Settings::useGpu (stitching/use_gpu)"},
      {[](Settings& s) {
         s.radiometricCorrection.weatherCondition = static_cast<WeatherCondition>(3);
       },
       "Settings: radiometricCorrection.weatherCondition"},
      {[](Settings& s) { s.workflow = static_cast<WorkflowType>(4); }, "Settings: workflow"},
      {[](Settings& s) { s.dsm.pclResolutionScaleFactor = 0.0; },
       "Settings: dsm.pclResolutionScaleFactor"},
  };
  // Default settings pass, so an exception below comes from the one field that the row spoils.
  EXPECT_NO_THROW(Settings().check());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    Settings settings;
    c.spoil(settings);
    try {
      settings.check();
      ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& error) {
      // rfind with position 0 can match only at the start, which makes this a prefix test. The
      // wording after "must be" is left open.
      EXPECT_EQ(std::string(error.what()).rfind(c.field + " must be", 0), 0u) << error.what();
    }
  }
}

TEST(SettingsCheck, weatherConditionsHaveDisplayNames) {
  EXPECT_EQ(weatherConditionToString(WeatherCondition::SUNNY), "Sunny");
  EXPECT_EQ(weatherConditionToString(WeatherCondition::OVERCAST), "Overcast");
  EXPECT_EQ(weatherConditionToString(WeatherCondition::UNKNOWN), "Unknown");
  // A value outside the named conditions throws and does not fall back to "Unknown".
  EXPECT_THROW(weatherConditionToString(static_cast<WeatherCondition>(3)), std::runtime_error);
}

}  // namespace
}  // namespace quarn::pipeline
