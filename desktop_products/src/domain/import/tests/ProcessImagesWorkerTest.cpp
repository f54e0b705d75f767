// The processing worker over the pipeline's fake graph builder and recording
// stand-ins: the settings it hands the pipeline, the run loop's ends, the
// progress it reports, cancellation and photo streaming.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Common/utils/Config.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/pipeline/testing/RecordingComponents.h"
#include "Velmora/sys/testing/SharedData.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressBackend.h"
#include "domain/import/ProcessImagesWorker.h"
#include "domain/import/helpers/CommandLineOptionsHelper.h"
#include "domain/import/tests/WorkerTestSupport.h"
#include "testing/QtPrinters.h"

namespace {

using import::testing::ProgressRecorder;
using import::testing::ScriptedPipeline;
using import::testing::wholeBar;
using import::testing::workerLines;
using quarn::log::LogLevel;
using quarn::pipeline::PipelineEvent;
using quarn::pipeline::PipelineState;
using quarn::pipeline::WorkflowType;
using S = PipelineState;
using Blending = quarn::stitching::Settings::BlendingAlgorithm;
using GpuUse = quarn::stitching::Settings::GpuUse;

// Upper bound in milliseconds for waiting on a run. The waits return as soon as their condition
// holds, so a larger bound costs time only when a run hangs.
constexpr int kRunWithinMs = 10000;

// GoogleTest builds a new fixture for each test, so the bar, folder and fakes start fresh. The
// tests' local workers are destroyed before these members, which matters because the pipeline's
// onDestroyed callback captures the fixture and writes to it.
class ProcessImagesWorkerTest : public ::testing::Test {
 protected:
  // A pipeline over the fakes, two threads, owned by the worker; `pipeline`
  // stays valid until the worker's run has ended.
  ScriptedPipeline& makePipeline(ProcessImagesWorker& worker) {
    quarn::config::Config config;
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function returning
    // a reference cannot do.
    EXPECT_TRUE(config.addFromString("[pipeline]\nmax_threads = 2\nmax_mem_mb = 512\n"));
    auto made = std::make_unique<ScriptedPipeline>(destroyed, quarn::pipeline::Settings(), config,
                                                   std::string(), fakes.components());
    // Called as the pipeline goes away, the last moment at which its image count can be read. The
    // count and the thread are copied into the fixture, because tests cannot ask a freed pipeline
    // for them.
    made->onDestroyed = [this](ScriptedPipeline& run) {
      imagesProcessed = run.numImagesProcessed();
      freedOnTheMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    };
    // The address is taken before the move; afterwards `made` is null and the worker is the owner.
    pipeline = made.get();
    worker.setPipeline(std::move(made));
    return *pipeline;
  }

  // Sets the three output paths and leaves all else at its default. The paths depend only on the
  // test's folder, so repeated calls give equal values and a test can compare against a fresh
  // call.
  ProcessImagesWorker::Settings runSettings() const {
    ProcessImagesWorker::Settings settings;
    settings.orthoImagePath = folder.filePath("ortho.tif");
    settings.elevationImagePath = folder.filePath("dsm.tif");
    settings.tilesFolderPath = folder.filePath("tiles");
    return settings;
  }

  // images(2) gives IMG_0.JPG and IMG_1.JPG. These are names only, no files are created, so they
  // suit runs over the fakes. Use a different prefix for each batch to keep names distinct.
  static std::vector<std::string> images(int count, const std::string& prefix = "IMG_") {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i) + ".JPG");
    return names;
  }

  // Streaming takes URLs, so the names become file URLs under the test's folder. Here too no files
  // are created.
  QList<QUrl> urls(int count, const std::string& prefix) const {
    QList<QUrl> made;
    for (const std::string& name : images(count, prefix)) {
      made.append(QUrl::fromLocalFile(folder.filePath(QString::fromStdString(name))));
    }
    return made;
  }

  // The ended run's pipeline is freed on a pool thread, soon after the end is reported.
  bool pipelineFreed() const {
    // qWaitFor processes events while it polls, so deliveries to the main thread go on during the
    // wait. Wait for this before reading `imagesProcessed` or `freedOnTheMainThread`: both are
    // plain fields written on another thread, and the atomic flag is what orders that write before
    // the read.
    return QTest::qWaitFor([this] { return destroyed->load(); }, kRunWithinMs);
  }

  ProgressService bar;  // the runs' own, which no other test sees
  QTemporaryDir folder;
  quarn::pipeline::testing::FakeComponents fakes;
  // Shared between the test and the pipeline, so the flag can outlive whichever of the two goes
  // first.
  std::shared_ptr<std::atomic<bool>> destroyed = std::make_shared<std::atomic<bool>>(false);
  // Not owned, and dangling once the run's pipeline has been freed. After a run, read the fields
  // below instead.
  ScriptedPipeline* pipeline = nullptr;
  // Written before `destroyed` is set.
  std::uint64_t imagesProcessed = 0;
  // Starts as true so that EXPECT_FALSE passes only if onDestroyed really ran and saw another
  // thread.
  bool freedOnTheMainThread = true;
};

// Hands settings to the worker and reads them back from the pipeline, so it checks what a run
// would use and not what the worker remembers. No run is started.
TEST_F(ProcessImagesWorkerTest, settingsReachThePipelineWithTheDefaultHiddenValues) {
  struct Case {
    bool gpu, fullBlending, panSharpening;
    WorkflowType workflow;
    GpuUse gpuUse;
    Blending blending;
  };
  // The two rows give each flag both of its values, so a field stuck at one value fails in one of
  // them. enableGPU does not force the GPU: true becomes AUTOMATIC, false becomes NO.
  const Case cases[] = {
      {true, false, false, WorkflowType::STANDARD, GpuUse::AUTOMATIC, Blending::FAST},
      {false, true, true, WorkflowType::ACCURATE, GpuUse::NO, Blending::FULL}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gpu);
    ProcessImagesWorker worker;
    ScriptedPipeline& run = makePipeline(worker);
    ProcessImagesWorker::Settings settings = runSettings();
    settings.orthoMinGsd = 0.03;
    settings.orthoMaxSizeMPixels = 120.0;
    settings.enableGPU = c.gpu;
    settings.enableFullBlending = c.fullBlending;
    settings.enablePanSharpening = c.panSharpening;
    settings.workflowType = c.workflow;
    worker.setSettings(settings);

    const quarn::pipeline::Settings applied = run.getSettings();
    EXPECT_EQ(applied.stitching.orthomosaicPath, settings.orthoImagePath.toStdString());
    EXPECT_EQ(applied.stitching.dsmPath, settings.elevationImagePath.toStdString());
    EXPECT_EQ(applied.stitching.tilesDir, settings.tilesFolderPath.toStdString());
    // Exact comparison of doubles works because the value is passed on unchanged. A detour through
    // float would already make 0.03 differ.
    EXPECT_EQ(applied.stitching.minGsd, 0.03);
    EXPECT_EQ(applied.stitching.maxSizeMpx, 120.0);
    EXPECT_EQ(applied.stitching.useGpu, c.gpuUse);
    EXPECT_EQ(applied.stitching.blendingAlgorithm, c.blending);
    EXPECT_EQ(applied.stitching.panSharpening, c.panSharpening);
    EXPECT_TRUE(applied.stitching.precreateOvr1);
    EXPECT_EQ(applied.workflow, c.workflow);
    // The hidden values as no option changed them.
    EXPECT_EQ(applied.densification.pointDensity, 2);
    EXPECT_FALSE(applied.densification.imageScale.has_value());
    EXPECT_EQ(applied.dsm.pclResolutionScaleFactor, 1.0);
    EXPECT_EQ(applied.dsm.smoothingMedianRadius, 2u);
    EXPECT_EQ(applied.dsm.interpolationMeasurementCount, 7u);
    EXPECT_FALSE(applied.stitching.enableOcclusion);
    EXPECT_TRUE(applied.stitching.fillOcclusionHoles);
    // Neither applicable: both keep the pipeline's values.
    EXPECT_FALSE(applied.radiometricCorrection.enabled);
    EXPECT_TRUE(applied.computeRigRelatives);

    // No size limit is a size no mosaic reaches, which the stitching settings accept.
    settings.orthoMaxSizeMPixels = 0.0;
    worker.setSettings(settings);
    // The bound leaves open which huge value the worker picks. It also shows that a second
    // setSettings replaces the first, as the limit was 120 a moment ago.
    EXPECT_GT(run.getSettings().stitching.maxSizeMpx, 1e300);
  }
}

// Asks for the same choices in each case, radiometry on with weather 1 and rig alignment off, and
// varies only whether they are applicable. A choice that is not applicable must leave the
// pipeline's value and the log untouched.
TEST_F(ProcessImagesWorkerTest, theNoticeBlockAndTheRadiometryAndRigLinesWhenApplicable) {
  struct Case {
    bool radiometryApplicable, rigApplicable;
    bool radiometryEnabled, weatherSet, rigEnabled;
  };
  // The last three columns are the expected result. Radiometry and weather follow
  // radiometryApplicable. Rig alignment is the opposite of rigApplicable, because the request is
  // false: in the first row the request is ignored and the value stays true, in the third it goes
  // in and gives false.
  const Case cases[] = {{false, false, false, false, true},
                        {true, false, true, true, true},
                        {false, true, false, false, false},
                        {true, true, true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.radiometryApplicable << c.rigApplicable);
    ProcessImagesWorker worker;
    ScriptedPipeline& run = makePipeline(worker);
    ProcessImagesWorker::Settings settings = runSettings();
    settings.radiometryApplicable = c.radiometryApplicable;
    settings.rigAlignmentApplicable = c.rigApplicable;
    settings.enableRadiometry = true;
    // The weather arrives as a number: 1 becomes OVERCAST here, and the MicaSense test below shows
    // 0 becoming SUNNY.
    settings.weatherCondition = 1;
    settings.enableAlgorithmicRigRelativesCorrection = false;
    settings.orthoMinGsd = 0.02;
    settings.orthoMaxSizeMPixels = 80.0;
    // Created after the pipeline and right before setSettings, so the lines counted below come
    // from that call.
    quarn::testing::LogCapture log(LogLevel::INFO);
    worker.setSettings(settings);

    const quarn::pipeline::Settings applied = run.getSettings();
    EXPECT_EQ(applied.radiometricCorrection.enabled, c.radiometryEnabled);
    EXPECT_EQ(applied.radiometricCorrection.weatherCondition,
              c.weatherSet ? quarn::stitching::WeatherCondition::OVERCAST
                           : quarn::stitching::WeatherCondition::UNKNOWN);
    EXPECT_EQ(applied.computeRigRelatives, c.rigEnabled);
    // The change line is expected only with an applicable choice. For an ignored one it would
    // announce a change that did not take place.
    EXPECT_EQ(workerLines(log, LogLevel::INFO, "Radiometry Correction changed from 0 to 1").size(),
              c.radiometryApplicable ? 1u : 0u);
    EXPECT_EQ(workerLines(log, LogLevel::INFO, "Rig Alignment changed from 1 to 0").size(),
              c.rigApplicable ? 1u : 0u);
    const std::vector<std::string> notice =
        workerLines(log, LogLevel::NOTICE, "Pipeline settings set: ");
    ASSERT_EQ(notice.size(), 1u);
    // The block is a single log message, so one string pins down its order, indentation and number
    // format: 0.02 and 80 appear without trailing zeros. It shows the values that were applied,
    // not those asked for: the first row prints radiometric correction as false although the
    // request was true.
    const std::string expected =
        std::string("Pipeline settings set: \n  Workflow type: standard") +
        "\n  Radiometric Correction: " + (c.radiometryEnabled ? "true" : "false") +
        "\n  Weather Condition: " + (c.weatherSet ? "overcast" : "unknown") +
        "\n  Rig Alignment: " + (c.rigEnabled ? "true" : "false") +
        "\n  Min GSD: 0.02\n  Max Size Mpx: 80\n  Enable GPU: false\n  Pan Sharpening: false"
        "\n  Blending algorithm: Fast";
    EXPECT_EQ(notice.front(), expected);
  }
}

// One invalid field comes together with several valid ones. All must be checked before the first
// is applied; a worker that wrote them one by one could leave the new path or workflow behind when
// it throws.
TEST_F(ProcessImagesWorkerTest, settingsNoRunCanUseAreRefusedWithNothingChangedOrLogged) {
  ProcessImagesWorker worker;
  ScriptedPipeline& run = makePipeline(worker);
  ProcessImagesWorker::Settings settings = runSettings();
  // Applicable and enabled, so that the weather value is one the run would use and cannot be
  // passed over as irrelevant.
  settings.radiometryApplicable = true;
  settings.enableRadiometry = true;
  settings.weatherCondition = 7;  // no quarn::stitching::WeatherCondition
  // A valid change with a visible effect on the weights: a finished BUILD_GRAPH counts 0.45 in the
  // standard workflow and 0 in the accurate one. The last check would therefore notice if the
  // worker had switched before throwing.
  settings.workflowType = WorkflowType::ACCURATE;
  quarn::testing::LogCapture log(LogLevel::INFO);
  EXPECT_THROW(worker.setSettings(settings), std::invalid_argument);

  const quarn::pipeline::Settings kept = run.getSettings();
  EXPECT_FALSE(kept.radiometricCorrection.enabled);
  EXPECT_EQ(kept.workflow, WorkflowType::STANDARD);
  EXPECT_TRUE(kept.stitching.orthomosaicPath.empty());
  EXPECT_TRUE(workerLines(log, LogLevel::INFO, "").empty());
  // The progress keeps the weights of the workflow the pipeline holds.
  EXPECT_FLOAT_EQ(worker.globalProgress(S::BUILD_GRAPH, 1.0F), 0.45F);
}

TEST_F(ProcessImagesWorkerTest, aPipelineGivenDuringARunIsRefused) {
  ProcessImagesWorker worker;
  ScriptedPipeline& run = makePipeline(worker);
  run.addImagePaths(images(2), {});
  worker.setSettings(runSettings());
  // Keeps the run going while the two calls below are made. Otherwise this two-image run might
  // already be over, and a new pipeline would no longer come during a run.
  worker.setWaitForImages(true);
  QSignalSpy finished(&worker, &ProcessImagesWorker::processingImagesFinished);
  worker.start(wholeBar(bar));

  auto otherDestroyed = std::make_shared<std::atomic<bool>>(false);
  quarn::config::Config config;
  ASSERT_TRUE(config.addFromString("[pipeline]\nmax_threads = 1\nmax_mem_mb = 256\n"));
  quarn::testing::LogCapture log(LogLevel::ERROR);
  worker.setPipeline(std::make_unique<ScriptedPipeline>(otherDestroyed, quarn::pipeline::Settings(),
                                                        config, std::string(), fakes.components()));
  worker.createPipeline(config, QString());
  // Ownership passed to setPipeline with the unique_ptr, so refusing the pipeline means destroying
  // it. The flag is read without waiting: the newcomer must be gone when the call returns, while
  // the run's own pipeline lives on.
  EXPECT_TRUE(*otherDestroyed);
  EXPECT_FALSE(*destroyed);
  EXPECT_EQ(workerLines(log, LogLevel::ERROR, "setPipeline while a run is going on").size(), 1u);
  EXPECT_EQ(workerLines(log, LogLevel::ERROR, "createPipeline while a run is going on").size(), 1u);

  worker.setWaitForImages(false);
  ASSERT_TRUE(finished.wait(kRunWithinMs));
  QCoreApplication::processEvents();  // the bar's completion, before the next test
  EXPECT_EQ(finished.at(0).at(0).value<application::Result>(), application::Result::SUCCESS);
  ASSERT_TRUE(pipelineFreed());
  // Both images went through the first pipeline, so the two refused calls did not disturb the run.
  EXPECT_EQ(imagesProcessed, 2u);
}

// A bad camera text must neither throw nor pass silently: createPipeline goes on and logs exactly
// one warning. One text is plain words, the other has control characters before a tag that breaks
// off.
TEST_F(ProcessImagesWorkerTest, anInvalidCameraFileGivesTheBuiltInDatabaseWithAWarning) {
  const QString texts[] = {"not a camera database", QString::fromLatin1("\x01\x02<cameras")};
  for (const QString& text : texts) {
    SCOPED_TRACE(text.toStdString());
    ProcessImagesWorker worker;
    quarn::testing::LogCapture log(LogLevel::WARNING);
    quarn::config::Config config;
    ASSERT_TRUE(config.addFromString("[pipeline]\nmax_threads = 1\nmax_mem_mb = 256\n"));
    EXPECT_NO_THROW(worker.createPipeline(config, text));
    EXPECT_EQ(workerLines(log, LogLevel::WARNING, "the camera parameters file").size(), 1u);
  }
}

TEST_F(ProcessImagesWorkerTest, globalProgressWeighsEachStateByWorkflow) {
  // NaN needs a case of its own because every ordered comparison with it is false, so an ordinary
  // clamp to 0..1 would let it through to the bar.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    WorkflowType workflow;
    S state;
    float fraction, expected;
  };
  // The expected value is the sum of the weights of the earlier states plus this state's weight
  // times the fraction. In the standard workflow BUILD_GRAPH weighs 0.45, BUNDLE_ADJUSTMENT 0.15
  // and STITCH 0.4: half of graph building is 0.5 * 0.45 = 0.225, and a finished adjustment 0.45 +
  // 0.15 = 0.6. Fractions are held to 0..1, so STITCH at 1.5 gives 1.0 and at -0.5 gives 0.6, and
  // NaN counts as 0. END and ERROR give 0 whatever the fraction.
  const Case cases[] = {
      {WorkflowType::STANDARD, S::BUILD_GRAPH, 0.5F, 0.225F},
      {WorkflowType::STANDARD, S::WAIT_FOR_IMAGES, 1.0F, 0.45F},
      {WorkflowType::STANDARD, S::BUNDLE_ADJUSTMENT, 0.0F, 0.45F},
      {WorkflowType::STANDARD, S::BUNDLE_ADJUSTMENT, 1.0F, 0.6F},
      {WorkflowType::STANDARD, S::STITCH, 0.0F, 0.6F},
      {WorkflowType::STANDARD, S::DSM, 0.0F, 0.6F},
      {WorkflowType::STANDARD, S::STITCH, 1.5F, 1.0F},
      {WorkflowType::STANDARD, S::STITCH, -0.5F, 0.6F},
      {WorkflowType::STANDARD, S::STITCH, nan, 0.6F},
      {WorkflowType::STANDARD, S::BUILD_GRAPH, nan, 0.0F},
      {WorkflowType::STANDARD, S::END, 1.0F, 0.0F},
      {WorkflowType::STANDARD, S::ERROR, 0.5F, 0.0F},
      {WorkflowType::ACCURATE, S::BUILD_GRAPH, 1.0F, 0.0F},
      {WorkflowType::ACCURATE, S::ACCURATE_CALIBRATION, 1.0F, 0.59F},
      {WorkflowType::ACCURATE, S::DSM, 0.0F, 0.59F},
      {WorkflowType::ACCURATE, S::STITCH, 1.0F, 1.0F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << quarn::pipeline::workflowToStr(c.workflow) << " "
                 << quarn::pipeline::pipelineStateToString(c.state) << " " << c.fraction);
    // A new worker for each row, so that the weights of one row's workflow cannot carry over to
    // the next.
    ProcessImagesWorker worker;
    makePipeline(worker);  // in the standard workflow
    ProcessImagesWorker::Settings settings = runSettings();
    settings.workflowType = c.workflow;
    // The pipeline starts in the standard workflow, so the ACCURATE rows also show that
    // setSettings switches the weights: finished calibration then stands at 0.59.
    worker.setSettings(settings);
    EXPECT_FLOAT_EQ(worker.globalProgress(c.state, c.fraction), c.expected);
  }
}

// The worker has no pipeline here, so the text must depend on the state alone.
TEST_F(ProcessImagesWorkerTest, progressMessagesFollowTheStates) {
  ProcessImagesWorker worker;
  // States that share a text keep the bar's message steady while the run moves between them, as
  // from START to WAIT_FOR_IMAGES. The two end states have no message.
  const std::pair<S, const char*> cases[] = {{S::START, "Importing images…"},
                                             {S::SETUP, "Importing images…"},
                                             {S::BUILD_GRAPH, "Importing images…"},
                                             {S::WAIT_FOR_IMAGES, "Importing images…"},
                                             {S::BUNDLE_ADJUSTMENT, "Bundle adjustment…"},
                                             {S::ACCURATE_CALIBRATION, "Accurate calibration…"},
                                             {S::DENSIFICATION, "Creating DSM…"},
                                             {S::DSM, "Creating DSM…"},
                                             {S::STITCH, "Stitching images…"},
                                             {S::END, ""},
                                             {S::ERROR, ""}};
  for (const auto& [state, text] : cases) {
    SCOPED_TRACE(quarn::pipeline::pipelineStateToString(state));
    // The ellipsis is not ASCII: it takes three bytes in UTF-8, which a Latin-1 conversion would
    // turn into three wrong characters.
    EXPECT_EQ(worker.progressMessage(state), QString::fromUtf8(text));
  }
}

TEST_F(ProcessImagesWorkerTest, aRunEndsWithItsReportThenSuccess) {
  ProgressRecorder progress(&bar);
  ProcessImagesWorker worker;
  ScriptedPipeline& run = makePipeline(worker);
  run.addImagePaths(images(4), {});
  worker.setSettings(runSettings());
  // The spies and connections are made before start(), so that no signal of the run is missed.
  QSignalSpy finished(&worker, &ProcessImagesWorker::processingImagesFinished);
  QSignalSpy previews(&worker, &ProcessImagesWorker::imageProcessed);
  // One list filled by both signals keeps their relative order, which two separate spies could not
  // show.
  std::vector<std::string> order;
  QObject::connect(&worker, &ProcessImagesWorker::processReportAvailable,
                   [&] { order.push_back("report"); });
  QObject::connect(&worker, &ProcessImagesWorker::processingImagesFinished,
                   [&] { order.push_back("finished"); });
  quarn::testing::LogCapture log(LogLevel::DEBUG);
  worker.start(wholeBar(bar));
  EXPECT_TRUE(worker.isProcessing());
  ASSERT_TRUE(finished.wait(kRunWithinMs));
  // wait() returns once the finished signal has come. Events for the bar may still be queued then,
  // so they are delivered before its starts and completions are counted.
  QCoreApplication::processEvents();

  EXPECT_EQ(finished.at(0).at(0).value<application::Result>(), application::Result::SUCCESS);
  EXPECT_EQ(order, (std::vector<std::string>{"report", "finished"}));
  EXPECT_EQ(worker.orthoImagePath(), runSettings().orthoImagePath);
  EXPECT_EQ(worker.elevationModelImagePath(), runSettings().elevationImagePath);
  EXPECT_FALSE(worker.isProcessing());
  ASSERT_TRUE(pipelineFreed());
  EXPECT_FALSE(freedOnTheMainThread);
  EXPECT_EQ(previews.count(), 0);  // the fake builder's previews have no raster
  const std::vector<std::string> changes =
      workerLines(log, LogLevel::DEBUG, "Pipeline state changed to ");
  // Each line names the state entered, so START, in which a run begins, does not appear.
  const std::vector<std::string> expected = {
      "Pipeline state changed to SETUP",           "Pipeline state changed to BUILD_GRAPH",
      "Pipeline state changed to WAIT_FOR_IMAGES", "Pipeline state changed to BUNDLE_ADJUSTMENT",
      "Pipeline state changed to STITCH",          "Pipeline state changed to END"};
  EXPECT_EQ(changes, expected);
  EXPECT_EQ(workerLines(log, LogLevel::DEBUG, "Pipeline thread finished, result is SUCCESS").size(),
            1u);

  EXPECT_EQ(progress.starts, 1);
  EXPECT_EQ(progress.completions, 1);
  EXPECT_EQ(progress.stops, 0);
  // The small tolerance covers rounding when float weights are added up.
  for (const ProgressRecorder::Step& step : progress.steps) EXPECT_LE(step.value, 1.0F + 1e-6F);
}

// An exception from a state must end inside the run: one error line with its text, the state
// ERROR, the result FAILED and no report.
TEST_F(ProcessImagesWorkerTest, aFirstStateThatThrowsFailsWithOneLine) {
  ProgressRecorder progress(&bar);
  ProcessImagesWorker worker;
  ScriptedPipeline& run = makePipeline(worker);
  // The script takes the place of state execution from the first state on, so the run throws in
  // START, before any image is processed.
  run.script = [](ScriptedPipeline&) -> PipelineEvent { throw std::runtime_error("disk gone"); };
  worker.setSettings(runSettings());
  QSignalSpy finished(&worker, &ProcessImagesWorker::processingImagesFinished);
  QSignalSpy reports(&worker, &ProcessImagesWorker::processReportAvailable);
  quarn::testing::LogCapture log(LogLevel::DEBUG);
  worker.start(wholeBar(bar));
  ASSERT_TRUE(finished.wait(kRunWithinMs));
  QCoreApplication::processEvents();

  EXPECT_EQ(finished.at(0).at(0).value<application::Result>(), application::Result::FAILED);
  EXPECT_EQ(reports.count(), 0);
  EXPECT_EQ(workerLines(log, LogLevel::ERROR, "Pipeline execute failed: "),
            std::vector<std::string>{"Pipeline execute failed: disk gone"});
  EXPECT_EQ(workerLines(log, LogLevel::DEBUG, "Pipeline state changed to "),
            std::vector<std::string>{"Pipeline state changed to ERROR"});
  // The settings did name an orthomosaic path. The worker's own path stays empty, so a receiver is
  // not pointed to a result that a failed run never produced.
  EXPECT_TRUE(worker.orthoImagePath().isEmpty());
  // A failed run has to stop the bar itself. After a user's cancel the count is 0 instead, since
  // the bar has already cleared itself.
  EXPECT_EQ(progress.stops, 1);
  EXPECT_TRUE(pipelineFreed());
}

// Executing a state again that failed without a way on would fail for ever.
TEST_F(ProcessImagesWorkerTest, aFailureWithoutTransitionEndsTheRunInError) {
  ProcessImagesWorker worker;
  ScriptedPipeline& run = makePipeline(worker);
  // Counted on the run's thread and read on the main thread, hence atomic.
  std::atomic<int> executions{0};
  run.script = [&](ScriptedPipeline&) {
    ++executions;
    return PipelineEvent::FAILURE;  // START has no row for it
  };
  worker.setSettings(runSettings());
  QSignalSpy finished(&worker, &ProcessImagesWorker::processingImagesFinished);
  quarn::testing::LogCapture log(LogLevel::DEBUG);
  worker.start(wholeBar(bar));
  ASSERT_TRUE(finished.wait(kRunWithinMs));

  EXPECT_EQ(finished.at(0).at(0).value<application::Result>(), application::Result::FAILED);
  // One execution proves that the loop left after the failure. Trying again would raise the count
  // and never reach the finished signal.
  EXPECT_EQ(executions, 1);
  EXPECT_EQ(workerLines(log, LogLevel::ERROR, "state START ended with the event FAILURE").size(),
            1u);
  EXPECT_EQ(workerLines(log, LogLevel::DEBUG, "Pipeline state changed to "),
            std::vector<std::string>{"Pipeline state changed to ERROR"});
}

// Graph building calls back from threads of its own; only the run loop's
// thread may release the lock the loop took (the thread sanitizer build
// checks that nobody else does).
TEST_F(ProcessImagesWorkerTest, callbacksFromAnotherThreadLeaveThePipelineLockAlone) {
  ProcessImagesWorker worker;
  ScriptedPipeline& run = makePipeline(worker);
  run.addImagePaths(images(4), {});
  std::atomic<int> graphBuildingThreads{0};
  run.script = [&](ScriptedPipeline& self) {
    // The qualified call goes straight to the base class. A plain executeState() would be
    // dispatched to ScriptedPipeline and run this script again, without end.
    if (self.state() != S::BUILD_GRAPH) return self.Pipeline::executeState();
    // The builder thread overwrites this value. It needs no atomic, because join() orders that
    // write before the read in the return.
    PipelineEvent event = PipelineEvent::FAILURE;
    // The run loop's thread blocks in join() while the state's callbacks arrive on the builder
    // thread. A callback that released the lock there would unlock a mutex its thread does not
    // own, which is undefined behaviour.
    std::thread builder([&] {
      ++graphBuildingThreads;
      event = self.Pipeline::executeState();
    });
    builder.join();
    return event;
  };
  worker.setSettings(runSettings());
  QSignalSpy finished(&worker, &ProcessImagesWorker::processingImagesFinished);
  worker.start(wholeBar(bar));
  ASSERT_TRUE(finished.wait(kRunWithinMs));
  EXPECT_EQ(finished.at(0).at(0).value<application::Result>(), application::Result::SUCCESS);
  // Shows that the branch with the extra thread was taken. The count may exceed 1, as the state
  // can be executed more than once.
  EXPECT_GE(graphBuildingThreads, 1);
  ASSERT_TRUE(pipelineFreed());
  EXPECT_EQ(imagesProcessed, 4u);
}

// The run loop's thread releases the pipeline lock while it reports
// progress, so that a main-thread call need not wait for the whole state.
TEST_F(ProcessImagesWorkerTest, settingsGivenDuringAStateGoInAtItsNextProgressReport) {
  ProgressRecorder progress(&bar);
  ProcessImagesWorker worker;
  ScriptedPipeline& run = makePipeline(worker);
  run.addImagePaths(images(2), {});
  worker.setSettings(runSettings());
  worker.setWaitForImages(true);
  // The main thread sets this flag and the run's thread sets the next one; each is read on the
  // other side, hence atomics.
  std::atomic<bool> settingsIn{false};
  std::atomic<bool> stateGaveUp{false};
  // One long WAIT_FOR_IMAGES state: it reports progress every 100 ms until
  // the settings are in, or gives up after a minute. Both waits are generous
  // because the states before it are slow under a sanitizer on a busy machine.
  run.script = [&](ScriptedPipeline& self) {
    // Once the settings are in, states execute as usual again, so that the run can reach its end.
    if (self.state() != S::WAIT_FOR_IMAGES || settingsIn) return self.Pipeline::executeState();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // REPEAT covers the moment in which the settings go in between the check above and the loop:
    // the body is then skipped, and the state is simply executed once more.
    PipelineEvent event = PipelineEvent::REPEAT;
    // Repeats inside one call of the script, so the run loop gets no gap between two executions in
    // which to release the lock. Only the progress reports within the state can let setSettings
    // through.
    while (!settingsIn && std::chrono::steady_clock::now() < giveUp) {
      event = self.Pipeline::executeState();
    }
    // Tells success from a timeout. A worker that kept the lock would hold up setSettings until
    // this loop gave up, and the run might still end with SUCCESS; only this flag would show it.
    stateGaveUp = !settingsIn;
    return event;
  };
  QSignalSpy finished(&worker, &ProcessImagesWorker::processingImagesFinished);
  worker.start(wholeBar(bar));
  const auto waiting = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // 0.45 is where graph building ends in the standard workflow, so reaching it means the run is
  // waiting for images. Events are processed so that progress sent to the main thread can arrive.
  while (progress.value < 0.45F - 1e-4F && std::chrono::steady_clock::now() < waiting) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  ASSERT_NEAR(progress.value, 0.45F, 1e-4F);

  ProcessImagesWorker::Settings settings = runSettings();
  settings.orthoMinGsd = 0.07;
  // The run's thread is inside the long state at this point, so this call has to get the pipeline
  // lock during one of its progress reports.
  worker.setSettings(settings);
  settingsIn = true;
  EXPECT_EQ(run.getSettings().stitching.minGsd, 0.07);
  // The settings alone do not end the run; it goes on waiting for images until this is switched
  // off.
  worker.setWaitForImages(false);
  // Three times the usual bound, because the rest of the run, stitching included, still lies
  // ahead.
  ASSERT_TRUE(finished.wait(kRunWithinMs * 3));
  QCoreApplication::processEvents();
  EXPECT_FALSE(stateGaveUp);
  EXPECT_EQ(finished.at(0).at(0).value<application::Result>(), application::Result::SUCCESS);
}

TEST_F(ProcessImagesWorkerTest, aUserCancelEndsAWaitingRunCancelledWithoutReport) {
  ProgressRecorder progress(&bar);
  ProcessImagesWorker worker;
  ScriptedPipeline& run = makePipeline(worker);
  run.addImagePaths(images(3), {});
  worker.setSettings(runSettings());
  // With waiting left on, the run has no end of its own, so only the cancel below can finish it.
  worker.setWaitForImages(true);
  QSignalSpy finished(&worker, &ProcessImagesWorker::processingImagesFinished);
  QSignalSpy reports(&worker, &ProcessImagesWorker::processReportAvailable);
  worker.start(wholeBar(bar));
  const auto waiting = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (progress.value < 0.45F - 1e-4F && std::chrono::steady_clock::now() < waiting) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  ASSERT_NEAR(progress.value, 0.45F, 1e-4F);  // all three in, waiting for more

  // Emits the bar's signal directly, so no question is put to the user. The next test covers the
  // way through the question.
  emit bar.progressCancelled();
  // Much shorter than kRunWithinMs: a waiting run has to notice the cancel soon, not at some later
  // state change.
  ASSERT_TRUE(finished.wait(1000));
  QCoreApplication::processEvents();
  EXPECT_EQ(finished.at(0).at(0).value<application::Result>(), application::Result::CANCELLED);
  EXPECT_EQ(reports.count(), 0);
  EXPECT_TRUE(pipelineFreed());
  EXPECT_EQ(progress.stops, 0);  // the bar's cancel cleared it; nothing stops it again
  EXPECT_FALSE(QFileInfo::exists(runSettings().orthoImagePath));
}

// The user asks to cancel while a state runs: the run waits at its next
// check point for the answer instead of ending under the question, then goes
// on to its end or stops.
TEST_F(ProcessImagesWorkerTest, aRunWaitsForTheAnswerToTheCancelQuestion) {
  struct Case {
    notification::Option answer;
    application::Result result;
  };
  for (const Case& c : {Case{notification::NO, application::Result::SUCCESS},
                        Case{notification::YES, application::Result::CANCELLED}}) {
    SCOPED_TRACE(static_cast<int>(c.result));
    // Each case builds its own chain: the question goes from the bar's ProgressBackend to the
    // notification service, where the spy picks it up. Keep the order of declaration, since
    // destruction runs in reverse and the worker must go before the bar and backend it reports to.
    NotificationService notices;
    ProgressBackend shown(notices);
    ProgressService runBar;
    runBar.initialize(&shown);
    QSignalSpy asked(&notices, &NotificationService::notificationChanged);
    ProcessImagesWorker worker;
    ScriptedPipeline& run = makePipeline(worker);
    run.addImagePaths(images(3), {});
    worker.setSettings(runSettings());
    std::atomic<bool> inSetUp{false};
    std::atomic<bool> goOn{false};
    // Holds SETUP open until the test lets go. Without this the run could pass its check points,
    // or end, before the question is asked.
    run.script = [&](ScriptedPipeline& pipeline) {
      if (pipeline.state() == S::SETUP) {
        inSetUp = true;
        while (!goOn) std::this_thread::yield();
      }
      return pipeline.Pipeline::executeState();
    };
    QSignalSpy finished(&worker, &ProcessImagesWorker::processingImagesFinished);
    worker.start(wholeBar(runBar));
    // Both parts are needed: the run must be held in SETUP, and the backend must already offer a
    // cancel, or the question could come too early.
    ASSERT_TRUE(QTest::qWaitFor([&] { return inSetUp && shown.canCancelProgress(); }, kRunWithinMs));
    shown.askCancelProgress();
    ASSERT_EQ(asked.count(), 1);
    // Released only after the question is open, so the run is sure to meet it at its next check
    // point.
    goOn = true;
    // A held work count of 1 shows that the run has stopped for the answer. Only then does a
    // finished count of 0 mean anything, as a run still under way would give 0 as well.
    ASSERT_TRUE(QTest::qWaitFor([&] { return runBar.heldWork() == 1; }, kRunWithinMs));
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(worker.isProcessing());

    // Answers by calling the callback that the notification carries for the chosen option.
    asked.last().at(0).value<NotificationDataPtr>()->callbacks.at(c.answer)();
    ASSERT_TRUE(finished.wait(kRunWithinMs * 3));
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.at(0).at(0).value<application::Result>(), c.result);
    // The flag may be reset only after this run's pipeline is gone. A late release would otherwise
    // set it during the second case, and pipelineFreed() would return too early there.
    ASSERT_TRUE(pipelineFreed());
    *destroyed = false;
  }
}

// The destructor has to end a run that is still waiting and report it, exactly once, before the
// worker is gone.
TEST_F(ProcessImagesWorkerTest, destroyingARunningWorkerReportsCancelledOnce) {
  // Declared outside the block because the result arrives while the worker is being destroyed at
  // the block's end.
  std::vector<application::Result> results;
  {
    ProcessImagesWorker worker;
    ScriptedPipeline& run = makePipeline(worker);
    run.addImagePaths(images(2), {});
    worker.setSettings(runSettings());
    // Keeps the two-image run from ending by itself with SUCCESS before the block closes.
    worker.setWaitForImages(true);
    QObject::connect(&worker, &ProcessImagesWorker::processingImagesFinished,
                     [&](application::Result result) { results.push_back(result); });
    worker.start(wholeBar(bar));
    EXPECT_TRUE(worker.isProcessing());
  }
  // A second report might still be queued. Processing events brings it out before the list is
  // compared with a single entry.
  QCoreApplication::processEvents();
  EXPECT_EQ(results, std::vector<application::Result>{application::Result::CANCELLED});
  EXPECT_TRUE(pipelineFreed());
}

TEST_F(ProcessImagesWorkerTest, aReceiverMayDestroyTheWorkerWhenTheRunEnds) {
  // On the heap, because the receiver deletes it during the run's last signal.
  auto* worker = new ProcessImagesWorker;
  ScriptedPipeline& run = makePipeline(*worker);
  run.addImagePaths(images(2), {});
  worker->setSettings(runSettings());
  std::vector<application::Result> results;
  bool freedBeforeTheWorkerWent = false;
  bool endedOnTheMainThread = false;
  // The lambda deletes the sender in the middle of its own emission. This works only if the worker
  // touches none of its members once the signal returns, so keep the emission the last thing it
  // does. `worker` is captured by reference, so setting it to null also ends the loop below.
  QObject::connect(
      worker, &ProcessImagesWorker::processingImagesFinished, [&](application::Result result) {
        results.push_back(result);
        endedOnTheMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        delete worker;
        worker = nullptr;
        // The destruction waited for the release of the run's pipeline.
        freedBeforeTheWorkerWent = destroyed->load();
      });
  worker->start(wholeBar(bar));
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Waits on the pointer and not with a QSignalSpy, since the object a spy would watch is deleted
  // during the signal.
  while (worker != nullptr && std::chrono::steady_clock::now() < end) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  // Gives events left in the queue a chance to run after the deletion, so that a second report
  // would show up in the results.
  QCoreApplication::processEvents();
  EXPECT_EQ(results, std::vector<application::Result>{application::Result::SUCCESS});
  EXPECT_TRUE(freedBeforeTheWorkerWent);
  EXPECT_TRUE(endedOnTheMainThread);
  EXPECT_FALSE(freedOnTheMainThread);
}

// Each batch holds three file URLs and one web address. The run must process 3 * 3 = 9 images and
// log one warning per batch for the address it skips, 3 in all.
TEST_F(ProcessImagesWorkerTest, streamedBatchesAllReachTheRunBeforeWaitingEnds) {
  ProcessImagesWorker worker;
  makePipeline(worker);
  worker.setSettings(runSettings());
  worker.setWaitForImages(true);
  QSignalSpy finished(&worker, &ProcessImagesWorker::processingImagesFinished);
  quarn::testing::LogCapture log(LogLevel::WARNING);
  // The run starts without a single image; only the waiting set above keeps it open until the
  // batches arrive.
  worker.start(wholeBar(bar));
  for (int batch = 1; batch <= 3; ++batch) {
    QList<QUrl> given = urls(3, "B" + std::to_string(batch) + "_");
    // Not a local file. It must be skipped with a warning without holding back the three files in
    // the same batch.
    given.append(QUrl("https://example.org/IMG_9.JPG"));
    worker.processPhotoStreamingImages(given);
  }
  worker.setWaitForImages(false);  // given at once: it still comes after the batches
  ASSERT_TRUE(finished.wait(kRunWithinMs));

  EXPECT_EQ(finished.at(0).at(0).value<application::Result>(), application::Result::SUCCESS);
  ASSERT_TRUE(pipelineFreed());
  EXPECT_EQ(imagesProcessed, 9u);
  EXPECT_EQ(workerLines(log, LogLevel::WARNING, "skipping https://example.org/IMG_9.JPG").size(),
            3u);
}

}  // namespace

namespace {

// The panel and the flight capture of the MicaSense rig, as a scan leaves
// them in the pipeline: the radiometry and rig choices apply only when the
// backend says they are applicable.
TEST(ProcessImagesWorkerMicaSense, radiometryAndRigChoicesApplyWhenApplicable) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const QString folder = QStringLiteral(QUARN_SHARED_DATA_DIR "/micasense-rededge-3/0000SET/000");
  std::vector<std::string> captures;
  for (const QString& name : QDir(folder).entryList({"*.tif"}, QDir::Files, QDir::Name)) {
    captures.push_back((folder + "/" + name).toStdString());
  }
  // Five files for each of the two captures. The test stops here if the data is incomplete, before
  // a missing file can look like a wrong setting.
  ASSERT_EQ(captures.size(), 10u);
  struct Case {
    bool radiometryApplicable, rigApplicable;
    bool radiometry;
    quarn::stitching::WeatherCondition weather;
  };
  // Each case asks for radiometry with weather 0 and for rig alignment. The third makes only the
  // rig choice applicable, which shows that one flag does not let the other choice through.
  const Case cases[] = {{true, false, true, quarn::stitching::WeatherCondition::SUNNY},
                        {false, false, false, quarn::stitching::WeatherCondition::UNKNOWN},
                        {false, true, false, quarn::stitching::WeatherCondition::UNKNOWN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.radiometryApplicable << c.rigApplicable);
    quarn::config::Config config;
    ASSERT_TRUE(config.addFromString("[pipeline]\nmax_threads = 2\nmax_mem_mb = 512\n"));
    // A plain Pipeline without the fakes, so the captures are read from their files. They are
    // added before the worker takes over, as after a scan.
    auto made = std::make_unique<quarn::pipeline::Pipeline>(quarn::pipeline::Settings(), config,
                                                            std::string());
    made->addImagePaths(captures, [](float) { return true; });
    // Taken before the move. It stays valid to the end of the case, because no run is started and
    // the worker keeps the pipeline.
    quarn::pipeline::Pipeline& run = *made;
    ProcessImagesWorker worker;
    worker.setPipeline(std::move(made));
    ProcessImagesWorker::Settings settings;
    settings.radiometryApplicable = c.radiometryApplicable;
    settings.rigAlignmentApplicable = c.rigApplicable;
    settings.enableRadiometry = true;
    settings.weatherCondition = 0;
    settings.enableAlgorithmicRigRelativesCorrection = true;
    quarn::testing::LogCapture log(LogLevel::INFO);
    worker.setSettings(settings);

    EXPECT_EQ(run.getSettings().radiometricCorrection.enabled, c.radiometry);
    EXPECT_EQ(run.getSettings().radiometricCorrection.weatherCondition, c.weather);
    EXPECT_EQ(workerLines(log, LogLevel::INFO, "Radiometry Correction changed from 0 to 1").size(),
              c.radiometryApplicable ? 1u : 0u);
    // Matches only the start of the line and leaves the values open: the rig choice asked for is
    // true here, not false as in the test with the fakes.
    EXPECT_EQ(workerLines(log, LogLevel::INFO, "Rig Alignment changed from").size(),
              c.rigApplicable ? 1u : 0u);
  }
}

// Streamed files that are no images, or gone, leave a run with nothing to
// map, which ends FAILED; nothing escapes the streaming thread.
TEST(ProcessImagesWorkerStreaming, unreadableStreamedFilesEndTheRunFailed) {
  QTemporaryDir folder;
  QFile garbage(folder.filePath("IMG_0001.JPG"));
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
  // Begins with the two bytes that open a JPEG file and goes on as text, so the file looks like an
  // image by name and start but cannot be decoded.
  garbage.write("\xff\xd8 not a picture");
  garbage.close();
  // A folder with an image's name: the path exists, but there is no file to read behind it.
  ASSERT_TRUE(QDir(folder.path()).mkdir("IMG_0002.JPG"));
  quarn::config::Config config;
  ASSERT_TRUE(config.addFromString("[pipeline]\nmax_threads = 2\nmax_mem_mb = 512\n"));
  ProcessImagesWorker worker;
  // Lets the worker build its own pipeline without the fakes, so that the actual reading code
  // meets the bad files.
  worker.createPipeline(config, QString());
  ProcessImagesWorker::Settings settings;
  settings.orthoImagePath = folder.filePath("ortho.tif");
  settings.elevationImagePath = folder.filePath("dsm.tif");
  settings.tilesFolderPath = folder.filePath("tiles");
  worker.setSettings(settings);
  worker.setWaitForImages(true);
  QSignalSpy finished(&worker, &ProcessImagesWorker::processingImagesFinished);
  QSignalSpy reports(&worker, &ProcessImagesWorker::processReportAvailable);
  // No progress is handed over: a run must also work without a bar to report to.
  worker.start({});
  // Three different ways to fail: content that is no image, a folder, and IMG_0003.JPG, which does
  // not exist.
  worker.processPhotoStreamingImages({QUrl::fromLocalFile(garbage.fileName()),
                                      QUrl::fromLocalFile(folder.filePath("IMG_0002.JPG")),
                                      QUrl::fromLocalFile(folder.filePath("IMG_0003.JPG"))});
  // Ends the wait, so the run goes on with no usable image and has to fail instead of waiting for
  // more.
  worker.setWaitForImages(false);
  ASSERT_TRUE(finished.wait(kRunWithinMs));
  QCoreApplication::processEvents();
  EXPECT_EQ(finished.at(0).at(0).value<application::Result>(), application::Result::FAILED);
  EXPECT_EQ(reports.count(), 0);
  EXPECT_FALSE(QFileInfo::exists(settings.orthoImagePath));
}

}  // namespace
