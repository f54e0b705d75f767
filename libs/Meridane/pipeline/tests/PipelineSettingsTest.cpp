// Construction, settings and the SETUP state.

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/pipeline/tests/PipelineFixture.h"

namespace quarn::pipeline {
namespace {

using log::LogLevel;
using quarn::testing::LogCapture;
using S = PipelineState;
using E = PipelineEvent;
using Blending = StitchingSettings::BlendingAlgorithm;

// Adds nothing to the fixture: `fakes`, `settings()`, `make()` and `runUntil()` are inherited, and
// the derived name gives these tests a suite of their own.
class PipelineSettings : public PipelineFixture {};

TEST_F(PipelineSettings, theBuilderGetsTheConfiguredSizesAndCameraDocuments) {
  fakes.availableMemoryMb = 6000;
  config::Config config;
  ASSERT_TRUE(config.addFromString("[pipeline]\nmax_threads = 3\nfeature_extraction_update = 5\n"));
  // Constructed directly rather than through `make()`, because the test passes its own `Config`
  // and a user camera document along with the fake components.
  Pipeline run(settings(), config, "<user/>", fakes.components());
  const GraphBuilderOptions& options = fakes.builder->options;
  // The builder takes its limit in kilobytes and the process report keeps megabytes, so the same
  // 1904 shows up here as 1904 * 1024 = 1949696.
  EXPECT_EQ(options.maxMemoryKb, 1904u * 1024u);
  EXPECT_EQ(options.numThreads, 3u);
  EXPECT_EQ(options.featureExtractionUpdate, 5u);
  EXPECT_EQ(options.cameraXml.userXml, "<user/>");
  EXPECT_EQ(run.getProcessReport().maxMemoryMb, 1904u);
  EXPECT_EQ(run.getProcessReport().maxThreads, 3u);
  // Builder options and process report both carry the limit, yet the system is asked for its free
  // memory a single time.
  EXPECT_EQ(fakes.memoryQueries, 1u);
}

// The count is read straight after construction, so it covers the constructor's work and not a
// later state.
TEST_F(PipelineSettings, calibrationOnlyNeverAsksForTheAvailableMemory) {
  make(settings(WorkflowType::CALIBRATION_ONLY));
  EXPECT_EQ(fakes.memoryQueries, 0u);
}

// The workflow comes from the settings unless the `workflow` key holds a word that parses. The
// table and the log line must both follow the resolved value, not the one handed in.
TEST_F(PipelineSettings, theConfiguredWorkflowOverridesOnlyWhenItIsAWorkflow) {
  struct Case {
    std::string text;
    WorkflowType given;
    WorkflowType expected;
  };
  // "Standard" with a capital does not parse, and its row starts from DETAILED_DSM so that a
  // parser ignoring case would be noticed: it would give STANDARD instead. The empty text stands
  // for a configuration without the key.
  const Case cases[] = {
      {"accurate", WorkflowType::STANDARD, WorkflowType::ACCURATE},
      {"calibration_only", WorkflowType::STANDARD, WorkflowType::CALIBRATION_ONLY},
      {"Standard", WorkflowType::DETAILED_DSM, WorkflowType::DETAILED_DSM},
      {"", WorkflowType::CALIBRATION_ONLY, WorkflowType::CALIBRATION_ONLY}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Opened before `make()` because the workflow is logged during construction, and inside the
    // loop so that the count of 1 belongs to this case alone.
    const LogCapture log(LogLevel::INFO);
    Pipeline& run = make(settings(c.given), c.text.empty() ? "" : "workflow = " + c.text + "\n");
    EXPECT_EQ(run.getSettings().workflow, c.expected);
    // Ties the table to the resolved workflow: for "accurate" given as STANDARD, leaving SETUP
    // must lead to ACCURATE_CALIBRATION and not to BUILD_GRAPH.
    EXPECT_EQ(run.transitions().at({S::SETUP, E::CONTINUE}), stateAfterSetup(c.expected));
    EXPECT_EQ(log.count(LogLevel::INFO, "Workflow type: " + workflowToStr(c.expected)), 1u);
  }
}

// The table is built once for the standard workflow and then patched. A table built for ACCURATE
// would send BUILD_GRAPH with SKIP to ERROR, whereas the patched one still says STITCH, so a
// changed workflow does not give the same table as a new pipeline.
TEST_F(PipelineSettings, setSettingsRewritesTheWorkflowRowsAndKeepsTheSkipRow) {
  Pipeline& run = make(settings());
  Settings accurate = settings(WorkflowType::ACCURATE);
  run.setSettings(accurate);
  EXPECT_EQ(run.transitions().at({S::SETUP, E::CONTINUE}), S::ACCURATE_CALIBRATION);
  EXPECT_EQ(run.transitions().at({S::BUNDLE_ADJUSTMENT, E::CONTINUE}), S::ERROR);
  EXPECT_EQ(run.transitions().at({S::BUILD_GRAPH, E::SKIP}), S::STITCH);
  // Rows are overwritten in place: the count stays at the thirty rows of a fresh table.
  EXPECT_EQ(run.transitions().size(), 30u);
  EXPECT_EQ(fakes.builder->referenceCameraFromDatabase, true);

  // A second change on the same pipeline shows that the flag in the builder is also cleared again,
  // not merely set.
  run.setSettings(settings(WorkflowType::CALIBRATION_ONLY));
  EXPECT_EQ(run.transitions().at({S::BUNDLE_ADJUSTMENT, E::CONTINUE}), S::END);
  EXPECT_EQ(fakes.builder->referenceCameraFromDatabase, false);
}

// Both ways in, the constructor and `setSettings()`, reject a negative size with the same
// exception type. For `setSettings()` the check has to come before anything is stored, since the
// pipeline goes on living with its old settings.
TEST_F(PipelineSettings, unusableSettingsAreRefusedWithNothingChanged) {
  Settings bad = settings();
  bad.stitching.maxSizeMpx = -1.0;
  EXPECT_THROW(make(bad), std::invalid_argument);

  Pipeline& run = make(settings());
  // The workflow itself is valid and differs from the current one. If it were applied before the
  // size is checked, the SETUP row below would read ACCURATE_CALIBRATION instead of BUILD_GRAPH.
  bad.workflow = WorkflowType::ACCURATE;
  EXPECT_THROW(run.setSettings(bad), std::invalid_argument);
  EXPECT_EQ(run.getSettings().stitching.maxSizeMpx, 50.0);
  EXPECT_EQ(run.transitions().at({S::SETUP, E::CONTINUE}), S::BUILD_GRAPH);
}

// The limit of 2048 applies to full blending, and to deghosting unless the GPU is turned off. It
// is a ceiling, not a fixed size: 1024 passes through unchanged and without a message, while 4096
// becomes 2048 and is logged.
TEST_F(PipelineSettings, tileSizeIsLimitedForFullBlendingAndGpuDeghosting) {
  struct Case {
    Blending blending;
    StitchingSettings::GpuUse gpu;
    std::uint64_t given;
    std::uint64_t expected;
    std::string message;  // empty: none
  };
  using Gpu = StitchingSettings::GpuUse;
  const Case cases[] = {
      {Blending::FULL, Gpu::AUTOMATIC, 4096, 2048, "tile size limited to 2048 for full blending"},
      {Blending::FULL, Gpu::AUTOMATIC, 1024, 1024, ""},
      {Blending::DEGHOST, Gpu::AUTOMATIC, 4096, 2048,
       "tile size limited to 2048 for GPU deghosting"},
      {Blending::DEGHOST, Gpu::NO, 4096, 4096, ""},
      {Blending::FAST, Gpu::AUTOMATIC, 4096, 4096, ""},
  };
  // One pipeline serves all cases. Each case starts from fresh `settings()`, so a size limited in
  // one case does not leak into the next.
  Pipeline& run = make(settings());
  for (const Case& c : cases) {
    // Packs both enum values into one number for the failure trace: blending times 100 plus GPU
    // use.
    SCOPED_TRACE(static_cast<int>(c.blending) * 100 + static_cast<int>(c.gpu));
    Settings given = settings();
    given.stitching.blendingAlgorithm = c.blending;
    given.stitching.useGpu = c.gpu;
    given.stitching.tileSize = c.given;
    const LogCapture log(LogLevel::INFO);
    run.setSettings(given);
    EXPECT_EQ(run.getSettings().stitching.tileSize, c.expected);
    // Counts by the common start of the messages, which catches a second or wrong message; the
    // check below then pins the full text.
    EXPECT_EQ(log.count(LogLevel::INFO, "tile size limited"), c.message.empty() ? 0u : 1u);
    if (!c.message.empty()) {
      EXPECT_EQ(log.count(LogLevel::INFO, c.message), 1u);
    }
  }
}

// An `enable` of 1 is taken but `true` is not, and a weather number outside the known ones is
// refused. A refused key leaves the setting as it was and is reported as a warning; it does not
// stop the construction.
TEST_F(PipelineSettings, radiometryKeysOverrideTheSettingsWhenTheyParse) {
  {
    // The block ends this capture before the next one starts, which keeps the counts of the two
    // pipelines apart.
    const LogCapture log(LogLevel::INFO);
    Pipeline& run = make(settings(), "[radiometry]\nenable = 1\nweather_condition = 0\n");
    EXPECT_TRUE(run.getSettings().radiometricCorrection.enabled);
    EXPECT_EQ(run.getSettings().radiometricCorrection.weatherCondition, WeatherCondition::SUNNY);
    EXPECT_EQ(log.count(LogLevel::INFO, "radiomety.enabled overridden to 1 from config"), 1u);
    EXPECT_EQ(log.count(LogLevel::INFO, "radiomety.weatherCondition overridden to Sunny"), 1u);
  }
  {
    const LogCapture log;
    Pipeline& run = make(settings(), "[radiometry]\nenable = true\nweather_condition = 3\n");
    EXPECT_FALSE(run.getSettings().radiometricCorrection.enabled);
    EXPECT_EQ(run.getSettings().radiometricCorrection.weatherCondition, WeatherCondition::UNKNOWN);
    EXPECT_EQ(log.count(LogLevel::WARNING, "key:[enable], value:[true]"), 1u);
    EXPECT_EQ(log.count(LogLevel::WARNING, "radiometry.weather_condition 3 is not a weather"), 1u);
  }
}

// The `compute_rig_relatives` key wins over the setting in both directions: 0 turns alignment off
// although the settings ask for it, and 1 turns it on although they do not. Without the key the
// setting decides.
TEST_F(PipelineSettings, rigAlignmentFollowsTheConfigurationAndTheDataset) {
  EXPECT_EQ(make(settings()).rigAlignmentType(), RigAlignmentType::ALIGN_RIGS);
  EXPECT_EQ(make(settings(), "compute_rig_relatives = 0\n").rigAlignmentType(),
            RigAlignmentType::NO_RIG_ALIGNMENT);
  Settings without = settings();
  without.computeRigRelatives = false;
  EXPECT_EQ(make(without).rigAlignmentType(), RigAlignmentType::NO_RIG_ALIGNMENT);
  EXPECT_EQ(make(without, "compute_rig_relatives = 1\n").rigAlignmentType(),
            RigAlignmentType::ALIGN_RIGS);

  // A dataset that needs independent alignment switches the type in SETUP.
  fakes.setUpBuilder = [](testing::FakeGraphBuilder& builder) {
    builder.report.independentRigAlignmentNeeded = true;
  };
  Pipeline& run = make(settings());
  // The builder's report is looked at while SETUP runs, so the pipeline is driven through that
  // state before the type is read again.
  runUntil(S::BUILD_GRAPH);
  EXPECT_EQ(run.rigAlignmentType(), RigAlignmentType::ALIGN_RIGS_INDEPENDENTLY);
  // The progress shares are checked after the switch as well; the upper bound is 0.05 / 8.81,
  // about 0.0057, compared as floats with a tolerance of a few units in the last place.
  EXPECT_FLOAT_EQ(run.getProgressBounds(BundleProgressSteps::STEP_PLANE_BUNDLE).second,
                  0.05f / 8.81f);
}

TEST_F(PipelineSettings, dsmKeysOverrideTheDsmSettings) {
  Pipeline& run = make(settings(),
                       "[dsm]\npcl_resolution_scale_factor = 0.5\n"
                       "smoothing_median_radius = 4\n"
                       "interpolation_measurement_count = 9\n");
  const Settings::DsmSettings dsm = run.getSettings().dsm;
  // An exact comparison is fine here because 0.5 has an exact binary form.
  EXPECT_EQ(dsm.pclResolutionScaleFactor, 0.5);
  EXPECT_EQ(dsm.smoothingMedianRadius, 4u);
  EXPECT_EQ(dsm.interpolationMeasurementCount, 9u);
}

TEST_F(PipelineSettings, setupHandsTheCoordinateSystemAndLogsTheReport) {
  fakes.setUpBuilder = [](testing::FakeGraphBuilder& builder) {
    builder.report.processedFiles = 18;
  };
  Settings given = settings();
  given.projectedCoordinateSystem = "EPSG:32616";
  {
    make(given);
    // Starts after `make()`, so the counts hold what SETUP logs and nothing from the constructor.
    const LogCapture log;
    runUntil(S::BUILD_GRAPH);
    EXPECT_EQ(fakes.builder->projectedCoordinateSystemText, "EPSG:32616");
    EXPECT_EQ(log.count(LogLevel::NOTICE, "Dataset report:\n Number of processed files: 18\n"), 1u);
    EXPECT_EQ(fakes.stitching->parseConfigCalls, 1u);
    // With no correction type configured, SETUP lets the builder work the types out itself, once,
    // and overrides none.
    EXPECT_EQ(fakes.builder->recomputedCorrectionTypes, 1u);
    EXPECT_TRUE(fakes.builder->overriddenCorrectionTypes.empty());
  }
  // Same settings as before, but the `cs` key now names another system, and the builder must
  // receive the key's value rather than 32616.
  make(given, "cs = EPSG:32615\n");
  runUntil(S::BUILD_GRAPH);
  EXPECT_EQ(fakes.builder->projectedCoordinateSystemText, "EPSG:32615");
}

// The switch comes from the camera's description name, since the test leaves the report's own
// alignment flag alone. The matching camera is the second of two, so a check of the first camera
// alone would miss it.
TEST_F(PipelineSettings, theM3MForcesIndependentRigAlignment) {
  fakes.setUpBuilder = [](testing::FakeGraphBuilder& builder) {
    builder.report.cameras.resize(2);
    builder.report.cameras[0].description.name = "FC300S_3.6_4000x2250";
    builder.report.cameras[1].description.name = "M3M_4.3_2592x1944";
  };
  Pipeline& run = make(settings());
  const LogCapture log;
  runUntil(S::BUILD_GRAPH);
  EXPECT_EQ(log.count(LogLevel::NOTICE, "forcing independent rig alignment for M3M"), 1u);
  EXPECT_EQ(run.rigAlignmentType(), RigAlignmentType::ALIGN_RIGS_INDEPENDENTLY);
}

// A configured type replaces the builder's own computation even when it is rejected: after "Bogus"
// the recomputation count stays 0. The rejection ends in a warning, and SETUP still moves on to
// BUILD_GRAPH.
TEST_F(PipelineSettings, aCorrectionTypeTheDatasetRejectsOnlyWarns) {
  {
    make(settings(), "[radiometry]\ntype = Bogus\n");
    const LogCapture log;
    runUntil(S::BUILD_GRAPH);
    EXPECT_EQ(log.count(LogLevel::WARNING,
                        "Unable to override correction type to Bogus: unknown correction type"),
              1u);
    EXPECT_EQ(fakes.builder->recomputedCorrectionTypes, 0u);
  }
  make(settings(), "[radiometry]\ntype = Camera\n");
  runUntil(S::BUILD_GRAPH);
  EXPECT_EQ(fakes.builder->overriddenCorrectionTypes, (std::vector<std::string>{"Camera"}));
}

TEST_F(PipelineSettings, theDefaultBuildRefusesUnknownCorrectionTypesAsWarnings) {
  config::Config config;
  ASSERT_TRUE(config.addFromString("[pipeline]\nmax_mem_mb = 64\n[radiometry]\ntype = Bogus\n"));
  // No components are passed, so the pipeline uses its default ones instead of the fakes.
  Pipeline run(settings(), config, "");
  // The first `executeState()` runs START, and applying its event moves the pipeline to SETUP. The
  // capture opens after that, so it sees just the SETUP step executed below.
  run.applyTransition(run.executeState());
  const LogCapture log;
  EXPECT_EQ(run.executeState(), E::CONTINUE);
  // The text stops at the colon: the reason after it comes from the default components and is left
  // open.
  EXPECT_EQ(log.count(LogLevel::WARNING, "Unable to override correction type to Bogus: "), 1u);
}

}  // namespace
}  // namespace quarn::pipeline
