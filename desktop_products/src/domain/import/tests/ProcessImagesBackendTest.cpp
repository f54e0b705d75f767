// The processing backend: the run it makes of a scan or a photo feed, the
// layers it creates, the run settings it hands the worker, the low-disk-space
// question, the end of a run with its layers, notices and clean-up, and the
// fresh scan after a run.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QUrl>
#include <QUuid>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <thread>

#include "Common/utils/Config.h"
#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"
#include "Meridane/pipeline/testing/RecordingComponents.h"
#include "Tillmark/agIndex/testing/IndexTestStack.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Velmora/sys/testing/SmallDisk.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "domain/import/ImportAnalyticsEvents.h"
#include "domain/import/ProcessImagesBackend.h"
#include "domain/import/ScanImagesBackend.h"
#include "domain/import/tests/ScanTestSupport.h"
#include "domain/import/tests/WorkerTestSupport.h"
#include "domain/mixpanel/services/MixpanelEnums.h"
#include "testing/QtPrinters.h"

namespace {

using import::testing::installEdition;
using import::testing::onlyReadOnlyStorageNotice;
using import::testing::ProgressRecorder;
using import::testing::ReceivedEvents;
using import::testing::ScriptedPipeline;
using import::testing::ShownNotices;
using import::testing::waitForCount;
using quarn::log::LogLevel;
using quarn::pipeline::PipelineEvent;
using Backend = ProcessImagesBackend;

// A fresh id for each program run, so no folder of an earlier run carries the same name. It is
// written without braces because the tests use it as the project id that projectTempFolder turns
// into a path.
const QString kProject = QUuid::createUuid().toString(QUuid::WithoutBraces);
// Relative to QUARN_SHARED_DATA_DIR; sample() puts that folder in front. It serves as the
// elevation raster of the runs that do not write multispectral output.
const QString kElevationSample = QStringLiteral("geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif");
using velmora::sys::testing::ChildResult;

// The fixture keeps what the backend borrows by reference or pointer (bar, notices, events, busy
// state) as members declared before `backend`, since members are destroyed in reverse order. A new
// collaborator handed to the backend belongs above it too. A test calls makeScan and then
// makeBackendFromScan, or makeStreamingBackend alone, and starts the run itself.
class ProcessImagesBackendTest : public application::testing::CoreFoldersTest {
 protected:
  // The edition the test runs as; its capabilities are handed to the import.
  void installEdition(bool quillon) { capabilities() = import::testing::installEdition(quillon); }
  // The three files hold one byte each and cannot be decoded as images. That is enough because the
  // scan's dataset report comes from the fake builder, and the pipeline gets its own list of image
  // names.
  void SetUp() override {
    CoreFoldersTest::SetUp();
    ASSERT_TRUE(folders().init());
    ASSERT_TRUE(QDir().mkpath(folders().dataFolder()));
    ASSERT_TRUE(images.isValid());
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
      QFile file(images.filePath(name));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("x");
    }
  }
  // The order matters. A run scripted as FAILS spins until `release` is true, so the flag is set
  // before the backend is destroyed; otherwise its worker could stay in the loop. The backend goes
  // before the scan it was made from. The free-space source is not a member of the fixture, so it
  // would stay in force for the next test if it were not put back.
  void TearDown() override {
    lowDiskSpaceChecker::setFreeSpaceSource({});
    release = true;
    backend.reset();
    scan.reset();
    CoreFoldersTest::TearDown();
  }

  // How the scripted run ends.
  enum class Run {
    FAILS,           // after `release`
    FAILS_AFTER_BUNDLE,  // the bundle adjustment runs, then the run fails
    WRITES_OUTPUTS,  // the stitching writes the two sample rasters
    WRITES_NO_TIFF,  // the stitching writes text where the orthomosaic belongs
    WRITES_MULTISPECTRAL,  // a five-band Float32 orthomosaic and a Float32 elevation
  };

  // A scan of the three files over a pipeline scripted by `run`, with
  // `report` installed.
  void makeScan(const quarn::pipeline::DatasetReport& report,
                std::unique_ptr<ProcessingSettings> settings, Run run = Run::FAILS) {
    quarn::config::Config config;
    ASSERT_TRUE(config.addFromString("[pipeline]\nmax_threads = 2\nmax_mem_mb = 512\n"));
    // The components are fakes, so the pipeline's states run without real image work, and a test
    // steers them through `fakes`, for example with `fakes.builder->unmatchedCaptures`.
    auto made = std::make_unique<ScriptedPipeline>(nullptr, quarn::pipeline::Settings(), config,
                                                   std::string(), fakes.components());
    // The script stands in for the execution of each state. With FAILS no state does any work: the
    // first one waits for `release` and then fails, which gives the test a stretch in which the
    // run is surely still going on.
    made->script = [this, run](ScriptedPipeline& self) {
      if (run == Run::FAILS) {
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return PipelineEvent::FAILURE;
      }
      // The state is read before it is executed, so the decisions below concern the state that has
      // just run, whatever the call does to the pipeline's own state.
      const bool stitching = self.state() == quarn::pipeline::PipelineState::STITCH;
      const bool bundle = self.state() == quarn::pipeline::PipelineState::BUNDLE_ADJUSTMENT;
      // The qualified call runs the base class's step. Calling executeState() on `self` without
      // the qualifier would go through the scripted version again.
      const PipelineEvent event = self.Pipeline::executeState();
      // The step has already done its work and left its report when its result is replaced by a
      // failure. This differs from FAILS, where no step leaves anything to tell the user.
      if (bundle && run == Run::FAILS_AFTER_BUNDLE) return PipelineEvent::FAILURE;
      if (stitching) writeOutputs(self.getSettings(), run);
      return event;
    };
    // A borrowed pointer, taken before std::move gives the pipeline to the scan. It lets a test
    // read the settings that the backend applied, and it may be used only while the pipeline's
    // owner lives.
    pipeline = made.get();
    scan = std::make_unique<ScanImagesBackend>(
        capabilities(), edition::noIdentity(), map.service, CoreFoldersTest::settings(), bar,
        noticeService, usageEvents, std::move(made), std::move(settings), nullptr, false);
    scan->scanImagesSummary()->addFilesOrFolder({QUrl::fromLocalFile(images.path())}, {"*.jpg"});
    // The report has to be in the fake builder before updateDatasetReport is called, because that
    // call is what makes the scan pick it up.
    fakes.builder->report = report;
    scan->updateDatasetReport();
  }

  // Puts known rasters at the two paths that the backend wrote into the pipeline settings, so a
  // run that passes wrong paths has no usable output. QFile::copy never overwrites an existing
  // file and merely returns false, so without the two removals the files of the fake stitching
  // would stay in place.
  static void writeOutputs(const quarn::pipeline::Settings& settings, Run run) {
    const QString ortho = QString::fromStdString(settings.stitching.orthomosaicPath);
    const QString dsm = QString::fromStdString(settings.stitching.dsmPath);
    QFile::remove(ortho);  // what the stand-in stitching wrote
    QFile::remove(dsm);
    if (run == Run::WRITES_MULTISPECTRAL) {
      QFile::copy(multispectral().filePath("ortho.tif"), ortho);
      QFile::copy(multispectral().filePath("dsm.tif"), dsm);
      // QFile::copy takes over the source's permissions as well. The outputs are made readable and
      // writable for the owner, so that a sample kept read-only does not give a read-only layer
      // file.
      QFile::setPermissions(ortho, QFile::ReadOwner | QFile::WriteOwner);
      QFile::setPermissions(dsm, QFile::ReadOwner | QFile::WriteOwner);
      return;
    }
    // Only the orthomosaic is spoiled; the elevation raster below is still a valid sample. The
    // failure of such a run is therefore tied to adding the orthomosaic.
    if (run == Run::WRITES_NO_TIFF) {
      QFile text(ortho);
      if (text.open(QIODevice::WriteOnly)) text.write("not a raster");
    } else {
      QFile::copy(sample("rasterio-testdata/tests/data/RGB.byte.tif"), ortho);
    }
    QFile::copy(sample(kElevationSample), dsm);
    QFile::setPermissions(ortho, QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(dsm, QFile::ReadOwner | QFile::WriteOwner);
  }
  // The MicaSense flight capture's five bands as a Float32 orthomosaic with
  // their band descriptions, and its first band as a Float32 elevation on
  // the same grid; made once per program.
  static const QTemporaryDir& multispectral() {
    // Both statics are initialised once, and the language makes that safe when several threads
    // arrive together, which matters because writeOutputs is called from the pipeline's script.
    // The folder is removed when the program ends.
    static const QTemporaryDir folder;
    static const bool made = [] {
      const std::string stack = quarn::agIndex::testing::micaSenseStack();
      return quarn::testing::runProgram({"gdal_translate", "-q", "-ot", "Float32", stack,
                                         folder.filePath("ortho.tif").toStdString()})
                 .succeeded() &&
             quarn::testing::runProgram({"gdal_translate", "-q", "-ot", "Float32", "-b", "1",
                                         stack, folder.filePath("dsm.tif").toStdString()})
                 .succeeded();
    }();
    // Checked on each call and not just inside the initialiser, so each test that needs the
    // rasters fails when gdal_translate did, not only the first one to ask.
    EXPECT_TRUE(made);
    return folder;
  }
  static QString sample(const QString& relative) {
    return QString(QUARN_SHARED_DATA_DIR) + "/" + relative;
  }

  // A photo-streaming backend over a pipeline scripted by `run`, which holds
  // the three files as if they had been streamed.
  void makeStreamingBackend(Run run) {
    // Unlike the script in makeScan, this one neither waits for `release` nor looks for the two
    // failing values of Run. Passing FAILS here would end in the last branch of writeOutputs and
    // copy the RGB sample like WRITES_OUTPUTS.
    quarn::config::Config config;
    ASSERT_TRUE(config.addFromString("[pipeline]\nmax_threads = 2\nmax_mem_mb = 512\n"));
    auto made = std::make_unique<ScriptedPipeline>(nullptr, quarn::pipeline::Settings(), config,
                                                   std::string(), fakes.components());
    made->script = [run](ScriptedPipeline& self) {
      const bool stitching = self.state() == quarn::pipeline::PipelineState::STITCH;
      const PipelineEvent event = self.Pipeline::executeState();
      if (stitching) writeOutputs(self.getSettings(), run);
      return event;
    };
    // No files of these names are created. The position in the list is what counts: capture 2 of
    // the fake builder is the third entry, IMG_2.JPG.
    made->addImagePaths({"IMG_0.JPG", "IMG_1.JPG", "IMG_2.JPG"}, {});
    pipeline = made.get();
    backend.reset(Backend::createForPhotoStreaming(capabilities(), std::move(made), &busy,
                                                   imageManager, settings(), bar, noticeService,
                                                   usageEvents, nullptr));
  }

  // Needs makeScan first. The image names are added to the pipeline after the backend has taken
  // over the scan, and they differ on purpose from a.jpg to c.jpg in the scanned folder: these are
  // the names that turn up in the run's notices.
  void makeBackendFromScan() {
    backend.reset(Backend::createFromImageScan(capabilities(), scan.get(), &busy, imageManager,
                                               settings(), bar, noticeService, usageEvents));
    if (pipeline) pipeline->addImagePaths({"IMG_0.JPG", "IMG_1.JPG", "IMG_2.JPG"}, {});
  }

  // Lists plain files only, so a subfolder of the Data folder does not show up in the comparisons
  // that expect an empty list.
  QStringList dataFiles() const {
    return QDir(folders().dataFolder()).entryList(QDir::Files | QDir::NoDotAndDotDot);
  }

  // Lets the run end and waits for the backend's report.
  std::optional<importRun::Outcome> finishRun(QSignalSpy& finished) {
    // Setting the flag lets a FAILS script return. takeFirst removes the signal from the spy, so
    // its count falls back to zero afterwards. When the wait runs out the result is nullopt, which
    // equals no outcome, and the caller's expectation fails instead of reading an empty list.
    release = true;
    if (!waitForCount(finished, 1)) return std::nullopt;
    return finished.takeFirst().at(0).value<importRun::Outcome>();
  }

  // The bar and notices of what the test runs, which no other test sees.
  ProgressService bar;
  NotificationService noticeService;
  application::mixpanel::testing::MixpanelEventRecorder usageEvents;
  import::testing::LeftMapView map;
  // Shared by all pipelines that one test makes. Values set in the builder or the composition stay
  // for the next run, so a test that loops over cases has to set them anew in each round.
  quarn::pipeline::testing::FakeComponents fakes;
  QTemporaryDir images;
  // Atomic because the test writes it while the pipeline's script polls it from another thread.
  std::atomic<bool> release{false};
  ScriptedPipeline* pipeline = nullptr;
  std::unique_ptr<ScanImagesBackend> scan;
  BusyStateController busy{0, nullptr};
  std::shared_ptr<ImageManager> imageManager = std::make_shared<ImageManager>();
  std::unique_ptr<Backend> backend;
};

// Everything the settings can ask for is allowed here except pan-sharpening. A test can thus tell
// a setting that was passed on from one that the report overruled.
quarn::pipeline::DatasetReport multispectralReport() {
  quarn::pipeline::DatasetReport report;
  report.radiometry.correctionPossible = true;
  report.radiometry.askForWeatherCondition = true;
  report.rigRelativesCorrection = true;
  report.panSharpeningPossible = false;
  report.gpuAllowed = true;
  return report;
}

std::unique_ptr<ProcessingSettings> chosenSettings(const edition::Capabilities& capabilities) {
  auto settings = std::make_unique<ProcessingSettings>(capabilities);
  settings->setWorkFlowType(ProcessingSettings::WorkFlowType::ACCURATE);
  settings->setEnableRadiometry(true);
  settings->setWeatherCondition(ProcessingSettings::WeatherCondition::OVERCAST);
  settings->setEnableAlgorithmicRigRelativesCorrection(true);
  settings->setOrthoMinGsd(0.05);
  settings->setEnableOrthoMinGsd(true);
  settings->setOrthoMaxSizeMPixels(80.0);
  settings->setEnableOrthoMaxSizeMPixels(false);
  settings->setEnableGPU(true);
  settings->setEnablePanSharpening(true);  // the report says it is not possible
  return settings;
}

// The scan uses the default FAILS script, so the run stands still until finishRun. Everything
// expected before that call describes a run in progress, everything after it a run that has ended.
TEST_F(ProcessImagesBackendTest, aRunFromTheScanCreatesUniqueLayersAndBlocksUntilItEnds) {
  makeScan(multispectralReport(), chosenSettings(capabilities()));
  ASSERT_EQ(scan->scanImagesSummary()->addedImages().size(), 3);
  makeBackendFromScan();
  EXPECT_FALSE(scan->datasetReportAvailable());  // taken over
  EXPECT_EQ(scan->processingSettings(), nullptr);

  // The path ends with a separator, which is why "old" can be appended directly. The leftover file
  // in a subfolder stands for an earlier run; startProcessing has to empty the folder before the
  // pipeline writes its tiles there.
  const QString temp = folders().projectTempFolder(kProject);
  ASSERT_TRUE(QDir().mkpath(temp + "old"));
  QFile leftover(temp + "old/tile.png");
  ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
  leftover.close();

  const QString ortho =
      helpers::imageLayerTypeName(application::ImageLayerType::ORTHOMOSAIC, capabilities());
  const QString dsm = helpers::imageLayerTypeName(application::ImageLayerType::DSM, capabilities());
  // Names are counted up for each layer type on its own. The plain orthomosaic name and its " 2"
  // are taken, so the new one gets " 3"; of the elevation names only the plain one is taken, so it
  // gets " 2".
  const QSet<QString> existing{ortho, dsm, ortho + " 2"};
  ProgressRecorder progress(&bar);
  QSignalSpy processingChanged(backend.get(), &Backend::processingChanged);
  QSignalSpy finished(backend.get(), &Backend::processingImagesFinished);

  const std::unique_ptr<ImageLayerItem> layer = backend->startProcessing(kProject, existing);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->displayName(), ortho + " 3");
  EXPECT_TRUE(layer->processing());
  EXPECT_EQ(layer->layerCreationType(), application::LayerCreationType::PROCESSED);
  EXPECT_EQ(layer->processingOptions(), backend->processingSettings()->toJsonObject());
  ASSERT_NE(backend->elevationLayer(), nullptr);
  EXPECT_EQ(backend->elevationLayer()->displayName(), dsm + " 2");
  EXPECT_EQ(backend->elevationLayer()->colorMapData()->mode(), application::ColorMode::GRAYSCALE);
  EXPECT_EQ(backend->orthoLayer(), layer.get());

  EXPECT_TRUE(backend->isProcessing());
  EXPECT_FALSE(backend->isProcessingPhotoStreaming());
  // One signal for the start. The count is checked again after the end, where it must be exactly
  // 2: one change to processing and one back.
  EXPECT_EQ(processingChanged.count(), 1);
  EXPECT_TRUE(QDir(temp).exists());
  EXPECT_TRUE(QDir(temp).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
  EXPECT_EQ(settings().getLastLoadingProject(), kProject);
  // The pending events are handled first, so that the blocking and the progress start are also
  // seen when they arrive through the event loop.
  QCoreApplication::processEvents();
  EXPECT_TRUE(busy.isBlocked());
  EXPECT_EQ(progress.starts, 1);
  EXPECT_TRUE(backend->startTime().isValid());

  // A copy, taken while the script holds the run. The paths are compared with the file names of
  // the layers, since the pipeline writes the files that those layers later open.
  const quarn::pipeline::Settings applied = pipeline->getSettings();
  const QString data = folders().dataFolder();
  EXPECT_EQ(applied.stitching.orthomosaicPath, (data + layer->fileName()).toStdString());
  EXPECT_EQ(applied.stitching.dsmPath,
            (data + backend->elevationLayer()->fileName()).toStdString());
  EXPECT_EQ(applied.stitching.tilesDir, temp.toStdString());
  EXPECT_EQ(applied.stitching.minGsd, 0.05);
  EXPECT_GT(applied.stitching.maxSizeMpx, 1e300);  // the limit is off
  EXPECT_FALSE(applied.stitching.panSharpening);
  EXPECT_TRUE(applied.radiometricCorrection.enabled);
  EXPECT_EQ(applied.radiometricCorrection.weatherCondition,
            backend->processingSettings()->weatherConditionInQuarnFormat());

  // A failed run hands no layer over, frees the interface and says why.
  ShownNotices shown(&noticeService);
  // The run fails only now. The existing layer names passed at the start matter here: with an
  // empty set the backend would first ask about the logs, and this wait would see no signal.
  EXPECT_EQ(finishRun(finished), importRun::Outcome::FAILED_DO_NOTHING);
  EXPECT_EQ(shown.count(notification::Code::PROCESSING_FILES_FAILED), 1);
  // The end undoes what the start set up: the temporary folder is gone and the record of the
  // project being loaded is empty. The elevation item has gone from the backend, while the
  // orthomosaic item still belongs to the test through `layer`.
  EXPECT_FALSE(QDir(temp).exists());
  EXPECT_TRUE(settings().getLastLoadingProject().isEmpty());
  EXPECT_FALSE(backend->isProcessing());
  EXPECT_EQ(backend->elevationLayer(), nullptr);
  EXPECT_EQ(processingChanged.count(), 2);
  QCoreApplication::processEvents();
  EXPECT_FALSE(busy.isBlocked());
  EXPECT_FALSE(busy.isBusy());
  EXPECT_EQ(progress.stops, 1);

  // A fresh scan starts again from the same images with the run's settings.
  ProcessingSettings* settings = backend->processingSettings();
  // The settings object itself moves to the new scan, as the equal pointer shows, and the backend
  // is left with none. A caller must therefore not read the backend's settings after this call.
  const std::unique_ptr<ScanImagesBackend> again = backend->createScanImagesBackend(
      edition::noIdentity(), map.service, quarn::config::Config(), nullptr);
  EXPECT_EQ(again->processingSettings(), settings);
  EXPECT_EQ(backend->processingSettings(), nullptr);
  // The images are expected to arrive while events are handled, so the loop keeps processing them
  // in steps of up to 20 ms. After 20 seconds it gives up, and the expectation below reports how
  // many images had come.
  QElapsedTimer clock;
  clock.start();
  while (again->scanImagesSummary()->numberOfImages() < 3 && clock.elapsed() < 20000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  EXPECT_EQ(again->scanImagesSummary()->numberOfImages(), 3);
}

TEST_F(ProcessImagesBackendTest, theRunSettingsAreRecordedForTheProcessingEvent) {
  ReceivedEvents received(usageEvents);
  // The event has to be set up before the run, because the backend adds its values to it as the
  // run goes on.
  application::mixpanel::initProcessingFinishedMixpanelEvents(usageEvents, 0, {});
  makeScan(multispectralReport(), chosenSettings(capabilities()));
  makeBackendFromScan();
  QSignalSpy finished(backend.get(), &Backend::processingImagesFinished);
  // The earlier layer keeps the failure from asking about the logs, so the run ends without an
  // answer from the user.
  ASSERT_NE(backend->startProcessing(kProject, {"Earlier"}), nullptr);
  ASSERT_TRUE(finishRun(finished).has_value());
  // Other tests here receive this event without making this call, so the end of the run already
  // sends it. Expecting exactly one event below also shows that finishing it once more adds no
  // second one.
  usageEvents.finishMixpanelEvent(application::mixpanel::MixpanelEventType::PROCESSING_FINISHED);

  const auto events = received.named("PROCESSING_FINISHED");
  ASSERT_EQ(events.size(), 1);
  const auto& p = events[0];
  // The event holds what the run used, not what was typed in. The size of 80 was set but switched
  // off, so it is recorded as 0, and pan-sharpening was asked for but ruled out by the report, so
  // it is recorded as false.
  EXPECT_EQ(p.value("WEATHER_CONDITION").toInt(), 1);
  EXPECT_EQ(p.value("RADIOMETRY_SWITCH"), true);
  EXPECT_EQ(p.value("MIN_GSD_ENABLED"), true);
  EXPECT_EQ(p.value("MIN_GSD"), 0.05);
  EXPECT_EQ(p.value("MAX_SIZE_MP"), 0.0);
  EXPECT_EQ(p.value("MAX_SIZE_MP_ENABLED"), false);
  EXPECT_EQ(p.value("GPU_SWITCH"), true);
  EXPECT_EQ(p.value("WORKFLOW_TYPE"), "ACCURATE");
  EXPECT_EQ(p.value("PAN_SHARPENING_USED"), false);
  EXPECT_EQ(p.value("FULL_BLENDING"), false);
  EXPECT_EQ(p.value("PROCESSING_STATUS"), "FAILED_PROCESSING");
  EXPECT_EQ(p.value("FAILURE_REASON"), "FAILED_PROCESSING");
}

TEST_F(ProcessImagesBackendTest, aTemporaryFolderThatCannotBeMadeEndsTheRunBeforeAnyLayer) {
  const QString temp = folders().projectTempFolder(kProject);
  // Dropping the trailing separator gives the path of the folder itself. Its parent is created,
  // and then a plain file takes the folder's place, so that no folder can be made there.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(temp.chopped(1)).path()));
  QFile blocker(temp.chopped(1));  // a file where the folder belongs
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();

  // Also a project id that names no folder: nothing outside the store is
  // touched.
  for (const QString& project : {kProject, QStringLiteral("..")}) {
    SCOPED_TRACE(project.toStdString());
    makeScan(quarn::pipeline::DatasetReport(), nullptr);
    makeBackendFromScan();
    ProgressRecorder progress(&bar);
    QSignalSpy finished(backend.get(), &Backend::processingImagesFinished);
    EXPECT_EQ(backend->startProcessing(project, {"Earlier"}), nullptr);
    // Checked without waiting or handling events: the failure is reported before startProcessing
    // returns. Whoever calls it must be connected to the signal beforehand and be ready for the
    // answer during the call.
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).value<importRun::Outcome>(),
              importRun::Outcome::FAILED_DO_NOTHING);
    EXPECT_EQ(backend->orthoLayer(), nullptr);
    EXPECT_EQ(backend->elevationLayer(), nullptr);
    EXPECT_FALSE(backend->isProcessing());
    EXPECT_EQ(progress.starts, 0);
    EXPECT_FALSE(busy.isBlocked());
    EXPECT_TRUE(settings().getLastLoadingProject().isEmpty());
  }
  // The file in the way is left as it was; the backend does not delete it to make room for its
  // folder.
  EXPECT_TRUE(QFileInfo(temp.chopped(1)).isFile());
  EXPECT_TRUE(QDir(folders().dataFolder()).exists());
}

TEST_F(ProcessImagesBackendTest, aPhotoFeedNeitherBlocksNorShowsTheBar) {
  installEdition(false);
  std::optional<application::Result> answer;
  // A full disk would raise the question for a run from a scan. Here it must change nothing, so
  // the success below cannot come from having enough space.
  lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(0); });
  NotificationService notices;
  ShownNotices shown(&notices);
  Backend::showPreProcessingWarnings(Backend::ProcessMode::PHOTO_STREAMING, nullptr,
                                     folders().dataFolder(), notices, usageEvents,
                                     [&](application::Result r) { answer = r; });
  EXPECT_TRUE(shown.notices.empty());
  EXPECT_EQ(answer, application::Result::SUCCESS);  // the disk is not asked
  lowDiskSpaceChecker::setFreeSpaceSource({});

  // This overload builds its pipeline from the configuration, so no script is involved. The
  // processing settings must exist even though no scan supplied any.
  backend.reset(Backend::createForPhotoStreaming(capabilities(), quarn::config::Config(), QString(),
                                                 &busy, imageManager, settings(), bar,
                                                 noticeService, usageEvents, nullptr));
  ASSERT_NE(backend->processingSettings(), nullptr);
  // Both start as true, so finding them false later proves that the signal came and carried false.
  // `context` is declared after them and is therefore destroyed first, which cuts the connection
  // before the captured variables go.
  bool visible = true;
  bool precalculated = true;
  QObject context;
  QObject::connect(&bar, &ProgressService::requestStartProgress, &context,
                   [&](bool, bool isVisible, bool usesEstimate) {
                     visible = isVisible;
                     precalculated = usesEstimate;
                   });
  QSignalSpy finished(backend.get(), &Backend::processingImagesFinished);

  const std::unique_ptr<ImageLayerItem> layer = backend->startProcessing(kProject, {});
  ASSERT_NE(layer, nullptr);
  EXPECT_TRUE(backend->isProcessingPhotoStreaming());
  // A feed shows its elevation in TURBO, while a run from a scan starts in GRAYSCALE.
  EXPECT_EQ(backend->elevationLayer()->colorMapData()->mode(), application::ColorMode::TURBO);
  QCoreApplication::processEvents();
  EXPECT_FALSE(visible);
  EXPECT_FALSE(precalculated);
  EXPECT_FALSE(busy.isBlocked());
  EXPECT_FALSE(busy.isBusy());

  backend->finishPhotoStreaming();  // no image came: the run cannot make a map
  // The set of existing layers was empty, and still the run ends by itself with FAILED_DO_NOTHING.
  // The question about the logs that a failed scan run puts in a new project does not come up for
  // a feed.
  ASSERT_TRUE(waitForCount(finished, 1));
  EXPECT_EQ(finished.at(0).at(0).value<importRun::Outcome>(),
            importRun::Outcome::FAILED_DO_NOTHING);
  EXPECT_FALSE(backend->isProcessingPhotoStreaming());
}

TEST_F(ProcessImagesBackendTest, lowDiskSpaceWaitsForTheUsersAnswer) {
  makeScan(quarn::pipeline::DatasetReport(), nullptr);
  NotificationService notices;
  struct Case {
    notification::Option button;
    application::Result expected;
  };
  // 48 shifted by 20 bits is 50,331,648 bytes, or 48 MiB. The same number is formatted for the
  // expected text of the notice below.
  const qint64 available = qint64(48) << 20;  // below the reserve alone
  for (const Case& c : {Case{notification::YES, application::Result::SUCCESS},
                        Case{notification::CANCEL, application::Result::CANCELLED}}) {
    SCOPED_TRACE(c.button);
    ReceivedEvents received(usageEvents);
    application::mixpanel::initProcessingFinishedMixpanelEvents(usageEvents, 0, {});
    lowDiskSpaceChecker::setFreeSpaceSource([available](const QString&) { return available; });
    ShownNotices shown(&notices);
    // The counter is kept beside the answer to show the timing: no call while the question is
    // open, and exactly one after the button's callback has run.
    int calls = 0;
    std::optional<application::Result> answer;
    Backend::showPreProcessingWarnings(Backend::ProcessMode::FROM_IMAGE_SCAN, scan.get(),
                                       folders().dataFolder(), notices, usageEvents,
                                       [&](application::Result r) {
                                         ++calls;
                                         answer = r;
                                       });
    // Events are handled before the check, so an answer that had merely been queued would be
    // noticed too.
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(shown.count(notification::Code::LOW_DISK_SPACE_FOR_IMAGE_PROCESSING), 1);
    const NotificationDataPtr notice = shown.notices.back();
    EXPECT_EQ(notice->title, "Low storage space detected");
    EXPECT_TRUE(notice->message.contains("It seems that there is only " +
                                         helpers::formatDataSize(available, 1) +
                                         " of available space left."))
        << notice->message.toStdString();
    // A placeholder left in the text would mean that the message was shown without its values
    // filled in.
    EXPECT_FALSE(notice->message.contains("%1"));
    notice->callbacks.at(c.button)();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(answer, c.expected);
    // No run takes place in this test, so nothing else would send the event. The warning has to be
    // recorded for both answers, also when the user cancels.
    usageEvents.finishMixpanelEvent(application::mixpanel::MixpanelEventType::PROCESSING_FINISHED);
    const auto events = received.named("PROCESSING_FINISHED");
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].value("LOW_DISK_SPACE_WARNED_PROCESSING"), true);
  }

  // Enough space, or no scan to measure, is answered at once.
  lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(1) << 50; });
  std::optional<application::Result> answer;
  Backend::showPreProcessingWarnings(Backend::ProcessMode::FROM_IMAGE_SCAN, scan.get(),
                                     folders().dataFolder(), notices, usageEvents,
                                     [&](application::Result r) { answer = r; });
  EXPECT_EQ(answer, application::Result::SUCCESS);
  answer.reset();
  Backend::showPreProcessingWarnings(Backend::ProcessMode::FROM_IMAGE_SCAN, nullptr,
                                     folders().dataFolder(), notices, usageEvents,
                                     [&](application::Result r) { answer = r; });
  EXPECT_EQ(answer, application::Result::CANCELLED);
}

TEST_F(ProcessImagesBackendTest, aReadOnlyStorageFolderRefusesTheRunAtOnce) {
  makeScan(quarn::pipeline::DatasetReport(), nullptr);
  NotificationService notices;
  // Read-only whatever it holds free: a small mount looks full, a large one roomy.
  for (const qint64 available : {qint64(0), qint64(1) << 50}) {
    SCOPED_TRACE(available);
    lowDiskSpaceChecker::setVolumeSource([available](const QString&) {
      return lowDiskSpaceChecker::VolumeState{available, true};
    });
    ShownNotices shown(&notices);
    // A list and not an optional, so a callback that ran twice would be noticed. It is compared
    // without handling events, as the refusal comes during the call.
    std::vector<application::Result> answers;
    Backend::showPreProcessingWarnings(Backend::ProcessMode::FROM_IMAGE_SCAN, scan.get(),
                                       folders().dataFolder(), notices, usageEvents,
                                       [&](application::Result r) { answers.push_back(r); });
    EXPECT_EQ(answers, std::vector<application::Result>{application::Result::CANCELLED});
    EXPECT_TRUE(onlyReadOnlyStorageNotice(shown, folders().dataFolder()));
    EXPECT_NE(scan->scanImagesSummary(), nullptr);  // the scan stays for another try
  }
  // TearDown puts back only the free-space source, so the test removes its volume source itself.
  lowDiskSpaceChecker::setVolumeSource({});
}

TEST_F(ProcessImagesBackendTest, aFinishedRunHandsOverItsLayersWithOverviews) {
  ReceivedEvents received(usageEvents);
  application::mixpanel::initProcessingFinishedMixpanelEvents(usageEvents, 0, {});
  makeScan(multispectralReport(), nullptr, Run::WRITES_OUTPUTS);
  makeBackendFromScan();
  QSignalSpy finished(backend.get(), &Backend::processingImagesFinished);
  const std::unique_ptr<ImageLayerItem> ortho = backend->startProcessing(kProject, {});
  ASSERT_NE(ortho, nullptr);

  // A later operation records another project meanwhile; the run's end
  // leaves that project's folder and record alone.
  const QString other = QUuid::createUuid().toString(QUuid::WithoutBraces);
  ASSERT_TRUE(QDir().mkpath(folders().projectTempFolder(other)));
  // The record now names another project. At its end the run may clear the record only if it still
  // names the run's own project, and may delete only its own temporary folder.
  settings().setLastLoadingProject(other);

  // This script does not wait for `release`, so the run ends on its own. Two minutes are allowed
  // because real rasters are opened and given overviews.
  ASSERT_TRUE(waitForCount(finished, 1, 120000));
  // The arguments are the outcome, the orthomosaic, the elevation, the index layer and the layer
  // to select. A run from a scan makes no index, so the fourth is null and the orthomosaic is
  // selected.
  const QList<QVariant> args = finished.at(0);
  EXPECT_EQ(args.at(0).value<importRun::Outcome>(), importRun::Outcome::SUCCESS);
  EXPECT_EQ(args.at(1).value<ImageLayerItem*>(), ortho.get());
  // The elevation item passes to the receiver of the signal, so the test has to own it from here
  // on. The orthomosaic item is the one that startProcessing already returned, and wrapping it
  // again would delete it twice.
  const std::unique_ptr<ImageLayerItem> dsm(args.at(2).value<ImageLayerItem*>());
  ASSERT_NE(dsm, nullptr);
  EXPECT_EQ(args.at(3).value<ImageLayerItem*>(), nullptr);
  EXPECT_EQ(args.at(4).value<ImageLayerItem*>(), ortho.get());
  EXPECT_EQ(backend->elevationLayer(), nullptr);  // handed over

  // The elevation is dated one millisecond before the orthomosaic, so the two never share a date
  // and the orthomosaic is the later one.
  EXPECT_EQ(dsm->metaData().creationDate(), ortho->metaData().creationDate().addMSecs(-1));
  EXPECT_EQ(dsm->layerCreationType(), application::LayerCreationType::PROCESSED);
  const std::shared_ptr<GeoTiffImage> orthoImage = imageManager->getGeoTiffImage(ortho->id());
  ASSERT_NE(orthoImage, nullptr);
  EXPECT_TRUE(orthoImage->hasOverviews());
  EXPECT_NE(imageManager->getGeoTiffImage(dsm->id()), nullptr);
  EXPECT_FALSE(backend->isProcessing());
  EXPECT_FALSE(busy.isBlocked());

  EXPECT_FALSE(QDir(folders().projectTempFolder(kProject)).exists());
  EXPECT_TRUE(QDir(folders().projectTempFolder(other)).exists());
  EXPECT_EQ(settings().getLastLoadingProject(), other);

  const auto events = received.named("PROCESSING_FINISHED");
  ASSERT_EQ(events.size(), 1);
  const QString data = folders().dataFolder();
  EXPECT_EQ(events[0].value("PROCESSING_STATUS"), "SUCCESS");
  // The sizes in the event are compared with the files as they are now, after the run has ended,
  // and not with the samples they were copied from.
  EXPECT_EQ(events[0].value("NEEDED_DISK_SPACE_ORTHO").toLongLong(),
            QFileInfo(data + ortho->fileName()).size());
  EXPECT_EQ(events[0].value("NEEDED_DISK_SPACE_ELEVATION_MODEL").toLongLong(),
            QFileInfo(data + dsm->fileName()).size());
  EXPECT_NEAR(events[0].value("MAP_GSD").toDouble(), orthoImage->gsd(), 1e-12);
  EXPECT_GT(orthoImage->gsd(), 0.0);
}

// What the run's report tells that only the log would otherwise say comes as
// a notice with its success: an image that matching joins to none of the
// others, left out though the scan had counted it used, and a composition
// that fell back to the CPU.
TEST_F(ProcessImagesBackendTest, aFinishedRunTellsWhatOnlyTheLogWouldSay) {
  struct Case {
    const char* name;
    std::set<std::uint64_t> unmatched;
    std::optional<std::string> gpuNotUsed;
    notification::Type type;
    const char* title;
    const char* message;
  };
  // The first case leaves out capture 2, which is the third image name given to the pipeline,
  // IMG_2.JPG. The second gives a reason with angle brackets, which must reach the message
  // escaped: "<0>" becomes "&lt;0&gt;".
  const Case cases[] = {
      {"an image left out", {2}, std::nullopt, notification::Type::WARNING, "Images left out",
       "R0160: 1 image(s) not connected by any feature match to the largest group of images "
       "were left out of the map: IMG_2.JPG"},
      {"no GPU", {}, "no Vulkan device <0>", notification::Type::MESSAGE,
       "Composed without the GPU",
       "The GPU could not be used (no Vulkan device &lt;0&gt;), so the map was composed on the "
       "CPU, which takes longer."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    makeScan(multispectralReport(), nullptr, Run::WRITES_OUTPUTS);
    // Both values are set in each round because the fakes outlive it. The empty set of the second
    // case is what clears the capture left out by the first.
    fakes.builder->unmatchedCaptures = c.unmatched;
    fakes.composition->gpuNotUsed = c.gpuNotUsed;
    makeBackendFromScan();
    ShownNotices shown(&noticeService);
    QSignalSpy finished(backend.get(), &Backend::processingImagesFinished);
    const std::unique_ptr<ImageLayerItem> ortho = backend->startProcessing(kProject, {});
    ASSERT_NE(ortho, nullptr);
    ASSERT_TRUE(waitForCount(finished, 1, 120000));
    EXPECT_EQ(finished.at(0).at(0).value<importRun::Outcome>(), importRun::Outcome::SUCCESS);
    // Takes over the item that the signal handed out, so that it is freed at the end of the round.
    const std::unique_ptr<ImageLayerItem> dsm(finished.at(0).at(2).value<ImageLayerItem*>());
    // Exactly one: the notice comes alone, and the success adds none of its own.
    ASSERT_EQ(shown.notices.size(), 1u);
    const NotificationDataPtr& notice = shown.notices.back();
    EXPECT_EQ(notice->type, c.type);
    EXPECT_EQ(notice->title, c.title);
    EXPECT_EQ(notice->message, c.message);
    // The backend has to go before the next round, where makeScan replaces the scan that it was
    // made from.
    backend.reset();
  }
}

// A run whose matching joined no two captures fails with the notice that
// says so in words the user can act on, before the general sentence.
TEST_F(ProcessImagesBackendTest, aRunOfOneJoinedCaptureSaysWhyItMadeNoMap) {
  // The bundle adjustment runs before the failure is returned, so the run has a report from which
  // the notice can take its first sentence.
  makeScan(multispectralReport(), nullptr, Run::FAILS_AFTER_BUNDLE);
  // Leaving out captures 1 and 2 of the three keeps only capture 0, one less than the two that a
  // map needs.
  fakes.builder->unmatchedCaptures = {1, 2};
  makeBackendFromScan();
  ShownNotices shown(&noticeService);
  QSignalSpy finished(backend.get(), &Backend::processingImagesFinished);
  const std::unique_ptr<ImageLayerItem> ortho = backend->startProcessing(kProject, {"Earlier"});
  ASSERT_NE(ortho, nullptr);
  ASSERT_TRUE(waitForCount(finished, 1, 120000));
  EXPECT_EQ(finished.at(0).at(0).value<importRun::Outcome>(),
            importRun::Outcome::FAILED_DO_NOTHING);
  // Both sentences belong to one notice: the particular cause stands at the start and the general
  // sentence at the end.
  ASSERT_EQ(shown.count(notification::Code::PROCESSING_FILES_FAILED), 1);
  const QString message = shown.notices.back()->message;
  EXPECT_TRUE(message.startsWith("R0009: No two captures of these images could be joined"))
      << message.toStdString();
  EXPECT_TRUE(message.contains("A map needs at least two captures that overlap."));
  EXPECT_TRUE(message.endsWith("An error occurred while stitching the images."))
      << message.toStdString();
}

// Each failure that ends a run from a scan: its outcome, its notice, its
// recorded reason and a Data folder without the run's files.
TEST_F(ProcessImagesBackendTest, aFailedRunLeavesNothingAndSaysWhy) {
  struct Case {
    const char* name;
    Run run;
    QSet<QString> earlierLayers;
    const char* reason;
    notification::Code notice;
    std::optional<notification::Option> answer;  // to notice 10
    importRun::Outcome expected;
  };
  // Two things are crossed here: where the run fails and whether the project had layers before.
  // Earlier layers lead to a plain notice and FAILED_DO_NOTHING. Without any, the notice asks
  // about the logs, and both answers delete the project: YES also exports the logs, NO does not.
  const Case cases[] = {
      {"run fails, earlier layers",
       Run::FAILS,
       {"Earlier"},
       "FAILED_PROCESSING",
       notification::Code::PROCESSING_FILES_FAILED,
       std::nullopt,
       importRun::Outcome::FAILED_DO_NOTHING},
      {"no GeoTIFF, earlier layers",
       Run::WRITES_NO_TIFF,
       {"Earlier"},
       "FAILED_ADDING_ORTHO_IMAGE_TO_LAYER",
       notification::Code::PROCESSING_FILES_FAILED,
       std::nullopt,
       importRun::Outcome::FAILED_DO_NOTHING},
      {"new project, logs wanted",
       Run::FAILS,
       {},
       "FAILED_PROCESSING",
       notification::Code::PROCESSING_FILES_FAILED_EXPORT_LOGS,
       notification::YES,
       importRun::Outcome::FAILED_DELETE_PROJECT_AND_EXPORT_LOGS},
      {"new project, no logs",
       Run::WRITES_NO_TIFF,
       {},
       "FAILED_ADDING_ORTHO_IMAGE_TO_LAYER",
       notification::Code::PROCESSING_FILES_FAILED_EXPORT_LOGS,
       notification::NO,
       importRun::Outcome::FAILED_DELETE_PROJECT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The round before left the flag true. Without this line a FAILS run would no longer be held
    // until startProcessing has returned.
    release = false;
    ReceivedEvents received(usageEvents);
    application::mixpanel::initProcessingFinishedMixpanelEvents(usageEvents, 0, {});
    makeScan(multispectralReport(), nullptr, c.run);
    makeBackendFromScan();
    ShownNotices shown(&noticeService);
    QSignalSpy processingChanged(backend.get(), &Backend::processingChanged);
    QSignalSpy finished(backend.get(), &Backend::processingImagesFinished);
    // The project holds the orthomosaic item while the run goes on.
    const std::unique_ptr<ImageLayerItem> ortho =
        backend->startProcessing(kProject, c.earlierLayers);
    ASSERT_NE(ortho, nullptr);
    release = true;
    // Only the cases of a new project ask a question. The loop handles events until the notice is
    // there, for at most a minute, and the assertion after it stops the test before a callback is
    // taken from an empty list.
    if (c.answer) {
      QElapsedTimer clock;
      clock.start();
      while (shown.count(c.notice) == 0 && clock.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      }
      ASSERT_EQ(shown.count(c.notice), 1);
      // While the question is open the run no longer counts as processing, but its outcome has not
      // been reported yet. Code that waits for the outcome must not take isProcessing() for it.
      EXPECT_EQ(finished.count(), 0);  // the answer ends the run
      EXPECT_FALSE(backend->isProcessing());
      shown.notices.back()->callbacks.at (*c.answer)();
    }
    ASSERT_TRUE(waitForCount(finished, 1, 60000));
    EXPECT_EQ(finished.at(0).at(0).value<importRun::Outcome>(), c.expected);
    EXPECT_EQ(finished.at(0).at(1).value<ImageLayerItem*>(), nullptr);
    EXPECT_EQ(shown.count(c.notice), 1);
    EXPECT_EQ(shown.notices.size(), 1u);
    // Also in the cases where the stitching had already written both outputs, no file may remain
    // and the image manager may hold no image. The orthomosaic item itself is still alive in
    // `ortho` at this point.
    EXPECT_EQ(dataFiles(), QStringList());
    EXPECT_EQ(imageManager->geoTiffImageCount(), 0);
    EXPECT_EQ(processingChanged.count(), 2);
    const auto events = received.named("PROCESSING_FINISHED");
    ASSERT_EQ(events.size(), 1);
    // For a failure the status and the reason carry the same text, unlike a success, whose status
    // is "SUCCESS".
    EXPECT_EQ(events[0].value("PROCESSING_STATUS"), c.reason);
    EXPECT_EQ(events[0].value("FAILURE_REASON"), c.reason);
    backend.reset();
  }
}

TEST_F(ProcessImagesBackendTest, closingTheProjectMidRunReportsTheCancelBeforeTheBackendIsGone) {
  makeScan(multispectralReport(), nullptr);
  makeBackendFromScan();
  // The outcomes are collected in a local list that outlives the backend, because the signal is
  // expected during its destruction.
  std::vector<importRun::Outcome> results;
  QObject::connect(backend.get(), &Backend::processingImagesFinished,
                   [&](importRun::Outcome result) { results.push_back(result); });
  ShownNotices shown(&noticeService);
  const std::unique_ptr<ImageLayerItem> ortho = backend->startProcessing(kProject, {});
  ASSERT_NE(ortho, nullptr);
  // The scripted state ends a little later, as a real one stops at its next
  // progress report after the cancel.
  std::thread stateEnds([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    release = true;
  });
  backend.reset();
  // Joined before anything is checked: a std::thread that is destroyed while still joinable ends
  // the program.
  stateEnds.join();
  EXPECT_EQ(results, std::vector<importRun::Outcome>{importRun::Outcome::CANCELLED});
  QCoreApplication::processEvents();
  // A cancelled run stays silent. The project had no earlier layers, so a failure would have asked
  // about the logs here, but closing the project must not raise that question.
  EXPECT_TRUE(shown.notices.empty());
  EXPECT_FALSE(busy.isBlocked());
  EXPECT_EQ(dataFiles(), QStringList());
  EXPECT_FALSE(QDir(folders().projectTempFolder(kProject)).exists());
}

// A live feed of multispectral images ends with the NDVI of its orthomosaic,
// selected, as gdal_calc.py computes it from the same file.
TEST_F(ProcessImagesBackendTest, aPhotoFeedEndsWithTheNdviOfItsOrthomosaic) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  ReceivedEvents received(usageEvents);
  application::mixpanel::initProcessingFinishedMixpanelEvents(usageEvents, 0, {});
  makeStreamingBackend(Run::WRITES_MULTISPECTRAL);
  ShownNotices shown(&noticeService);
  QSignalSpy finished(backend.get(), &Backend::processingImagesFinished);
  // With a direct connection the lambda runs in the thread that emits the signal, so it records
  // whether that was the main thread. A single true in the list also shows that the signal came
  // exactly once.
  std::vector<bool> endedHere;
  QObject::connect(
      backend.get(), &Backend::processingImagesFinished, backend.get(),
      [&endedHere] {
        endedHere.push_back(QThread::currentThread() == QCoreApplication::instance()->thread());
      },
      Qt::DirectConnection);
  const std::unique_ptr<ImageLayerItem> ortho = backend->startProcessing(kProject, {"NDVI"});
  ASSERT_NE(ortho, nullptr);
  // A feed does not end by itself; this call says that no more images will come and lets the run
  // go on to its outputs.
  backend->finishPhotoStreaming();
  ASSERT_TRUE(waitForCount(finished, 1, 120000));
  EXPECT_EQ(endedHere, std::vector<bool>{true});
  const QList<QVariant> args = finished.at(0);
  ASSERT_EQ(args.at(0).value<importRun::Outcome>(), importRun::Outcome::SUCCESS);
  EXPECT_EQ(args.at(1).value<ImageLayerItem*>(), ortho.get());
  // Elevation and index are both handed over with the signal, so the test takes ownership of the
  // two. The orthomosaic is already held by `ortho`.
  const std::unique_ptr<ImageLayerItem> dsm(args.at(2).value<ImageLayerItem*>());
  const std::unique_ptr<ImageLayerItem> ndvi(args.at(3).value<ImageLayerItem*>());
  ASSERT_NE(ndvi, nullptr);
  // With an index present it is the index that gets selected, where a run from a scan selects the
  // orthomosaic.
  EXPECT_EQ(args.at(4).value<ImageLayerItem*>(), ndvi.get());
  EXPECT_EQ(ndvi->displayName(), "NDVI 2");  // the project already had an "NDVI"
  EXPECT_EQ(ndvi->metaData().creationDate(), ortho->metaData().creationDate().addMSecs(-1));
  EXPECT_EQ(ndvi->layerCreationType(), application::LayerCreationType::PROCESSED);
  // The index layer, the one shown, gets the overviews.
  const std::shared_ptr<GeoTiffImage> index = imageManager->getGeoTiffImage(ndvi->id());
  ASSERT_NE(index, nullptr);
  EXPECT_TRUE(index->hasOverviews());
  EXPECT_TRUE(shown.notices.empty());

  // Red is band 3 and near infrared band 4 of the MicaSense stack.
  const QString data = folders().dataFolder();
  const QString peer = images.filePath("peer-ndvi.tif");
  const QString difference = images.filePath("difference.tif");
  const std::string orthoPath = (data + ortho->fileName()).toStdString();
  // Computes (A-B)/(A+B) with A the near infrared and B the red band. A pixel with 0.5 and 0.1,
  // for instance, gives 0.4 / 0.6, about 0.667.
  ASSERT_TRUE(quarn::testing::runProgram({"gdal_calc.py", "--quiet", "-A", orthoPath,
                                          "--A_band=4", "-B", orthoPath, "--B_band=3",
                                          "--type=Float32", "--outfile=" + peer.toStdString(),
                                          "--calc=(A-B)/(A+B)"})
                  .succeeded());
  // Where both bands are zero the peer's quotient is not a finite number. Such pixels count as a
  // difference of 0, so that they do not decide the maximum checked below.
  ASSERT_TRUE(quarn::testing::runProgram(
                  {"gdal_calc.py", "--quiet", "-A", (data + ndvi->fileName()).toStdString(), "-B",
                   peer.toStdString(), "--type=Float32",
                   "--outfile=" + difference.toStdString(),
                   "--calc=numpy.where(numpy.isfinite(B), abs(A-B), 0)"})
                  .succeeded());
  // Reads the statistics of the first band from gdalinfo's JSON. With PAM switched off GDAL does
  // not store them in an .aux.xml file beside the raster.
  const auto statistics = [](const QString& path) {
    const quarn::testing::ProgramResult stats = quarn::testing::runProgram(
        {"gdalinfo", "-json", "-stats", "--config", "GDAL_PAM_ENABLED", "NO",
         path.toStdString()},
        true);
    EXPECT_TRUE(stats.succeeded());
    return QJsonDocument::fromJson(QByteArray::fromStdString(stats.output))["bands"][0].toObject();
  };
  const QJsonObject vegetation = statistics(peer);
  ASSERT_TRUE(vegetation.contains("mean"));
  EXPECT_GT(vegetation["maximum"].toDouble(), 0.3);  // a field: the comparison means something
  const QJsonObject deviation = statistics(difference);
  // The key is checked first because a missing one would read as 0 and pass the comparison below
  // without anything having been compared.
  ASSERT_TRUE(deviation.contains("maximum"));
  EXPECT_LE(deviation["maximum"].toDouble(), 1e-6);

  const auto events = received.named("PROCESSING_FINISHED");
  ASSERT_EQ(events.size(), 1);
  EXPECT_EQ(events[0].value("PROCESSING_STATUS"), "SUCCESS");
}

// The backend goes while the index of a photo feed is computed: the index
// layer made after it went goes with its file, and nothing reaches the
// backend.
TEST_F(ProcessImagesBackendTest, anIndexMadeAfterTheBackendWentGoesWithItsFile) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  makeStreamingBackend(Run::WRITES_MULTISPECTRAL);
  // The log is what the test synchronises on: its first message marks the moment when the index
  // has been started, and a later one would tell that its result had reached the backend.
  quarn::testing::LogCapture log(LogLevel::NOTICE);
  const std::unique_ptr<ImageLayerItem> ortho = backend->startProcessing(kProject, {"NDVI"});
  ASSERT_NE(ortho, nullptr);
  backend->finishPhotoStreaming();
  ASSERT_TRUE(QTest::qWaitFor(
      [&log] { return log.count(LogLevel::NOTICE, "Generating index layer") > 0; }, 120000));
  // Taken when the index has begun, so the list holds the files of the finished stitching. Any
  // name that appears later and stays would be an index file left behind.
  const QStringList before = dataFiles();
  backend.reset();
  // The computation is not stopped by the backend's end, so the test first waits for the pool and
  // then delivers what was posted from there. Checking earlier could miss a file or a call that
  // was still to come.
  QThreadPool::globalInstance()->waitForDone(60000);
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents();
  for (const QString& file : dataFiles()) EXPECT_TRUE(before.contains(file)) << file.toStdString();
  EXPECT_EQ(log.count(LogLevel::NOTICE, "Index generation finished"), 0U);
}

// Overviews that do not fit on the disk: the finished map is kept with its
// layers, the user is told, and the analytics name the failed step.
TEST_F(ProcessImagesBackendTest, overviewsOnAFullDiskKeepTheMapAndSaySo) {
  // The two samples are what the scripted stitching writes, so their sizes plus 200 KiB (204,800
  // bytes) leave room for the run's rasters but not for their overviews.
  const qint64 outputs = QFileInfo(sample("rasterio-testdata/tests/data/RGB.byte.tif")).size() +
                         QFileInfo(sample(kElevationSample)).size();
  // The body returns a bool, so the ASSERT macros, which return without a value, cannot be used in
  // it. It uses EXPECT throughout, guards what could be missing and leaves with false when the run
  // does not end.
  const ChildResult result = velmora::sys::testing::runOnSmallDisk(
      std::size_t(outputs) + 200 * 1024, [&](const std::string& disk) {
        // The storage folder moves to the small disk, so the folders have to be initialised again
        // and the Data folder made there; those from SetUp lie elsewhere.
        settings().setStorageFolder(QString::fromStdString(disk));
        EXPECT_TRUE(folders().init());
        EXPECT_TRUE(QDir().mkpath(folders().dataFolder()));
        ReceivedEvents received(usageEvents);
        application::mixpanel::initProcessingFinishedMixpanelEvents(usageEvents, 0, {});
        makeScan(multispectralReport(), nullptr, Run::WRITES_OUTPUTS);
        makeBackendFromScan();
        ShownNotices shown(&noticeService);
        QSignalSpy finished(backend.get(), &Backend::processingImagesFinished);
        const std::unique_ptr<ImageLayerItem> ortho = backend->startProcessing(kProject, {});
        EXPECT_NE(ortho, nullptr);
        if (!waitForCount(finished, 1, 120000)) return false;
        // The outcome is still a success and both layers are handed over. The failed step shows
        // only in the notice and in the event's status.
        EXPECT_EQ(finished.at(0).at(0).value<importRun::Outcome>(), importRun::Outcome::SUCCESS);
        EXPECT_EQ(finished.at(0).at(1).value<ImageLayerItem*>(), ortho.get());
        const std::unique_ptr<ImageLayerItem> dsm(finished.at(0).at(2).value<ImageLayerItem*>());
        EXPECT_NE(dsm, nullptr);
        EXPECT_EQ(shown.count(notification::Code::OVERVIEWS_GENERATION_FOR_IMPORTING_IMAGES_FAILED),
                  1);
        EXPECT_EQ(shown.notices.size(), 1u);
        // Both rasters stay in the Data folder and readable.
        const QString data = folders().dataFolder();
        for (const ImageLayerItem* layer : {ortho.get(), dsm.get()}) {
          // The expectation above does not stop the body, so a missing elevation layer has to be
          // skipped here.
          if (!layer) continue;
          EXPECT_TRUE(dataFiles().contains(layer->fileName())) << layer->fileName().toStdString();
          // The checksum makes gdalinfo read all pixels, so a raster cut short by the full disk
          // would fail even if its header were intact.
          EXPECT_TRUE(quarn::testing::runProgram(
                          {"gdalinfo", "-checksum", (data + layer->fileName()).toStdString()})
                          .succeeded());
          EXPECT_NE(imageManager->getGeoTiffImage(layer->id()), nullptr);
        }
        const auto events = received.named("PROCESSING_FINISHED");
        EXPECT_EQ(events.size(), 1);
        if (!events.empty()) {
          EXPECT_EQ(events[0].value("PROCESSING_STATUS"), "FAILED_OVERVIEWS_GENERATION");
          EXPECT_EQ(events[0].value("FAILURE_REASON"), "FAILED_OVERVIEWS_GENERATION");
        }
        // Turns failed expectations of the body into its result, so that they reach the comparison
        // with PASSED at the end.
        return !::testing::Test::HasFailure();
      });
  if (result == ChildResult::SKIPPED) GTEST_SKIP() << "no small disk here";
  EXPECT_EQ(result, ChildResult::PASSED);
}

}  // namespace
