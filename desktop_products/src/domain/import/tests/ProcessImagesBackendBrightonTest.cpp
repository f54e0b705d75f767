// The Brighton Beach survey from a scan into layers with the pipeline of this
// build on 8 threads: the layers handed over, their rasters as gdalinfo reads
// them, the recorded figures and a store without the run's leftovers.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QUrl>
#include <QUuid>

#include <memory>
#include <optional>
#include <nlohmann/json.hpp>

#include "Common/utils/Config.h"
#include "Common/utils/testing/RunProgram.h"
#include "Velmora/sys/testing/SharedData.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/core/ApplicationPaths.h"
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
#include "domain/mixpanel/services/MixpanelEnums.h"

namespace {

using import::testing::ReceivedEvents;
using import::testing::ShownNotices;
using import::testing::waitForCount;
using Backend = ProcessImagesBackend;

// Drives the import backends from image files to finished layers, pumping the Qt event loop while
// the work runs. Two tests scan a folder first and build the backend from that scan; the third
// hands images to a streaming backend that has already started. In each, startProcessing returns
// the orthomosaic layer at once, and processingImagesFinished later brings the outcome. The tests
// then compare the data folder, the image manager, the busy state and the usage event with that
// outcome.
const QString kImages = QStringLiteral(QUARN_SHARED_DATA_DIR "/brighton-beach-dji/images");
// Fifteen minutes, as a ceiling for each single wait and not for a whole test: one that waits for
// a scan and then a run may take up to twice that.
constexpr int kRunWithinMs = 900000;

// A failed call is recorded without ending the test, and a null value comes back. Callers must
// check for null before they use at(), which throws on it.
nlohmann::json gdalInfo(const QString& path) {
  const quarn::testing::ProgramResult result =
      quarn::testing::runProgram({"gdalinfo", "-json", path.toStdString()}, true);
  EXPECT_TRUE(result.succeeded()) << path.toStdString();
  return result.succeeded() ? nlohmann::json::parse(result.output) : nlohmann::json();
}

std::string epsgOf(const nlohmann::json& info) {
  const std::string wkt = info.at("coordinateSystem").at("wkt").get<std::string>();
  // Nested parts of the WKT can carry EPSG ids of their own, and the id of the whole system closes
  // the text, hence the search from the end. With ID["EPSG",9001]] earlier and ID["EPSG",32615]]
  // last, the result is "32615".
  const auto at = wkt.rfind("ID[\"EPSG\",");
  if (at == std::string::npos) return std::string();
  const auto start = at + std::string("ID[\"EPSG\",").size();
  return wkt.substr(start, wkt.find(']', start) - start);
}

class ProcessImagesBackendBrighton : public application::testing::CoreFoldersTest {
 protected:
  void SetUp() override {
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    CoreFoldersTest::SetUp();
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can rely
    // on the folders being there.
    ASSERT_TRUE(folders().init());
  }

  // The bar and notices of what the test runs, which no other test sees.
  ProgressService bar;
  // As fixture members these outlive the locals of a test body, so a backend made there is gone
  // before the services it was given.
  NotificationService noticeService;
  application::mixpanel::testing::MixpanelEventRecorder usageEvents;
};

TEST_F(ProcessImagesBackendBrighton, aScanOfTheSurveyBecomesAnOrthomosaicAndAnElevationLayer) {
  ReceivedEvents received(usageEvents);
  import::testing::LeftMapView map;
  // Declared ahead of the scan and the backend, which both receive its address, so that it is
  // destroyed after them.
  BusyStateController busy(0, nullptr);
  const auto imageManager = std::make_shared<ImageManager>();
  quarn::config::Config config;
  ASSERT_TRUE(config.addFromString("[pipeline]\nmax_threads = 8\nmax_mem_mb = 4096\n"));
  ScanImagesBackend scan(capabilities(), edition::noIdentity(), map.service, settings(), bar,
                         noticeService, usageEvents, config, QString(), nullptr, &busy, false);
  // The spy is connected before the import starts, so the completion can't slip past it.
  QSignalSpy scanned(&scan, &ScanImagesBackend::scanningImagesCompleted);
  scan.importFilesOrFolder({QUrl::fromLocalFile(kImages)}, 0, {});
  ASSERT_TRUE(waitForCount(scanned, 1, kRunWithinMs));
  ASSERT_EQ(scanned.at(0).at(0).value<application::Result>(), application::Result::SUCCESS);

  // Made only once the scan has reported success. The backend is given a pointer to the scan,
  // which is declared earlier and so outlives it.
  std::unique_ptr<Backend> backend(Backend::createFromImageScan(
      capabilities(), &scan, &busy, imageManager, settings(), bar, noticeService, usageEvents));
  QSignalSpy finished(backend.get(), &Backend::processingImagesFinished);
  const QString project = QUuid::createUuid().toString(QUuid::WithoutBraces);
  // The caller owns the returned layer while the run is still filling it. The empty set means that
  // the project has no earlier layers.
  const std::unique_ptr<ImageLayerItem> ortho = backend->startProcessing(project, {});
  ASSERT_NE(ortho, nullptr);
  EXPECT_TRUE(ortho->processing());
  // One pass of the event loop delivers what the start has queued before the busy state is read.
  QCoreApplication::processEvents();
  EXPECT_TRUE(busy.isBlocked());

  ASSERT_NE(backend->processImagesModel(), nullptr);
  ASSERT_TRUE(waitForCount(finished, 1, kRunWithinMs));
  ASSERT_EQ(finished.at(0).at(0).value<importRun::Outcome>(), importRun::Outcome::SUCCESS);
  // A preview of every image, on the map until the backend goes.
  ASSERT_NE(backend->processImagesModel(), nullptr);
  // Read while the backend still exists, because the count is needed after the reset to work out
  // how many images should have gone.
  const int previews = backend->processImagesModel()->rowCount();
  EXPECT_GE(previews, 18);
  EXPECT_TRUE(ortho->boundingBox().isValid());
  // The signal hands over the elevation layer as a bare pointer, and the test takes ownership of
  // it. Argument 4 is the orthomosaic that the test already owns, so it is only compared; a second
  // owner would delete it twice.
  const std::unique_ptr<ImageLayerItem> dsm(finished.at(0).at(2).value<ImageLayerItem*>());
  ASSERT_NE(dsm, nullptr);
  EXPECT_EQ(finished.at(0).at(4).value<ImageLayerItem*>(), ortho.get());
  // The elevation layer is dated one millisecond earlier, which gives the pair a fixed order by
  // date: an orthomosaic at 12:00:00.500 goes with an elevation layer at 12:00:00.499.
  EXPECT_EQ(dsm->metaData().creationDate(), ortho->metaData().creationDate().addMSecs(-1));
  EXPECT_EQ(dsm->colorMapData()->mode(), application::ColorMode::GRAYSCALE);
  EXPECT_EQ(ortho->processingOptions().value("workFlowType").toString(), "FAST");
  EXPECT_EQ(ortho->processingOptions().value("enableOrthoMaxSizeMPixels").toBool(), false);
  EXPECT_FALSE(busy.isBlocked());

  const QString data = folders().dataFolder();
  // Folder and file name are joined without a separator, so one of the two has to bring the slash.
  const nlohmann::json orthoInfo = gdalInfo(data + ortho->fileName());
  const nlohmann::json dsmInfo = gdalInfo(data + dsm->fileName());
  ASSERT_FALSE(orthoInfo.is_null());
  ASSERT_FALSE(dsmInfo.is_null());
  EXPECT_EQ(orthoInfo.at("bands").size(), 4u);
  EXPECT_EQ(orthoInfo.at("bands").at(0).at("type"), "Byte");
  // The default array makes a band without overviews fail the check instead of throwing on the
  // missing key.
  EXPECT_FALSE(orthoInfo.at("bands").at(0).value("overviews", nlohmann::json::array()).empty());
  EXPECT_EQ(dsmInfo.at("bands").size(), 1u);
  EXPECT_EQ(dsmInfo.at("bands").at(0).at("type"), "Float32");
  EXPECT_EQ(epsgOf(orthoInfo), "32615");
  EXPECT_EQ(epsgOf(dsmInfo), "32615");

  // One stored image per preview row, none piled up by repeated arrivals;
  // all go with the backend, the layers' own images stay.
  const int stored = imageManager->qImageCount();
  backend.reset();
  // With 20 images stored and 18 preview rows, 2 must remain. A preview stored twice, or one not
  // removed, would break the sum.
  EXPECT_EQ(imageManager->qImageCount(), stored - previews);
  EXPECT_NE(imageManager->getGeoTiffImage(ortho->id()), nullptr);  // the layers stay
  EXPECT_FALSE(QDir(folders().projectTempFolder(project)).exists());
  EXPECT_TRUE(settings().getLastLoadingProject().isEmpty());
  const auto events = received.named("PROCESSING_FINISHED");
  // Fatal, since the checks below index the first event.
  ASSERT_EQ(events.size(), 1);
  EXPECT_EQ(events[0].value("PROCESSING_STATUS"), "SUCCESS");
  // The tolerance is five percent, so values from about 0.01644 to 0.01817 pass.
  EXPECT_NEAR(events[0].value("MAP_GSD").toDouble(), 0.0173, 0.0173 * 0.05);
  // Recorded as written, before the overviews were added.
  const qint64 orthoBytes = events[0].value("NEEDED_DISK_SPACE_ORTHO").toLongLong();
  EXPECT_GT(orthoBytes, 0);
  EXPECT_LE(orthoBytes, QFileInfo(data + ortho->fileName()).size());
  // Here the sizes must match to the byte, unlike the orthomosaic's: the elevation file may not
  // change once its size is recorded.
  EXPECT_EQ(events[0].value("NEEDED_DISK_SPACE_ELEVATION_MODEL").toLongLong(),
            QFileInfo(data + dsm->fileName()).size());
  // The run's own figures: RGB images without RTK, no correction, no size limit.
  const nlohmann::json size = orthoInfo.at("size");
  // Width times height in millions of pixels: a raster of 5000 by 4000 gives 20. The tolerance of
  // 0.01 equals 10,000 pixels.
  EXPECT_NEAR(events[0].value("ORTHO_SIZE_WITH_LIMITATION").toDouble(),
              size[0].get<double>() * size[1].get<double>() / 1e6, 0.01);
  // No limit was set: the requested size is the written one.
  EXPECT_NEAR(events[0].value("ORTHO_SIZE_WITHOUT_LIMITATION").toDouble(),
              events[0].value("ORTHO_SIZE_WITH_LIMITATION").toDouble(), 0.01);
  EXPECT_EQ(events[0].value("RTK_USED"), false);
  EXPECT_EQ(events[0].value("RTK_AVAILABLE"), false);
  EXPECT_EQ(events[0].value("NUMBER_OF_DISCARDED_IMAGES"), 0);
  EXPECT_EQ(events[0].value("IS_REFLECTANCE_TARGET_USED"), false);
  EXPECT_EQ(events[0].value("RIG_RELATIVE_CALIBRATION_USED"), false);
  EXPECT_EQ(events[0].value("SIZE_OF_LIMITATION"), 0.0);
  EXPECT_TRUE(events[0].contains("CORRECTION_TYPE"));
  EXPECT_TRUE(events[0].contains("GPS_ACCURACY"));
  // A GPU was asked for and none was found on this machine: the reason is kept.
  EXPECT_EQ(events[0].value("GPU_USED"), false);
  EXPECT_FALSE(events[0].value("GPU_FAILURE_REASON").toString().isEmpty());
}

// Images that are all cut short after the scan: the run can read none of them
// and ends as a failure that leaves nothing behind, with the notice that fits
// the project (a new project is offered for deletion, one with layers is told).
// One image cut so is only left out, which the pipeline's tests show.
TEST_F(ProcessImagesBackendBrighton, imagesAllTruncatedAfterTheScanFailTheRun) {
  // The images are cut on copies, so the shared survey stays whole for the other tests.
  QTemporaryDir copies;
  ASSERT_TRUE(copies.isValid());
  const QStringList names = QDir(kImages).entryList({"*.JPG"}, QDir::Files);
  // One way for the failed run to end. Without an answer the run finishes by itself; with one it
  // holds its outcome back until the notice is answered.
  struct Case {
    QSet<QString> earlierLayers;
    notification::Code notice;
    std::optional<notification::Option> answer;  // to notice 10
    importRun::Outcome expected;
  };
  // The first case has an earlier layer and so gets the plain notice. The other two start alike
  // from an empty project and differ only in the answer: NO deletes the project, YES also exports
  // the logs.
  const Case cases[] = {
      {{"Earlier"},
       notification::Code::PROCESSING_FILES_FAILED,
       std::nullopt,
       importRun::Outcome::FAILED_DO_NOTHING},
      {{},
       notification::Code::PROCESSING_FILES_FAILED_EXPORT_LOGS,
       notification::NO,
       importRun::Outcome::FAILED_DELETE_PROJECT},
      {{},
       notification::Code::PROCESSING_FILES_FAILED_EXPORT_LOGS,
       notification::YES,
       importRun::Outcome::FAILED_DELETE_PROJECT_AND_EXPORT_LOGS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.expected));
    for (const QString& name : names) {
      // QFile::copy doesn't overwrite, so the cut copy from the previous case has to go first. In
      // the first case there is nothing to remove, and the result is ignored.
      QFile::remove(copies.filePath(name));
      ASSERT_TRUE(QFile::copy(kImages + "/" + name, copies.filePath(name)));
      // A copy takes over the permissions of its source; if that is read-only, the later resize
      // would fail without this.
      QFile::setPermissions(copies.filePath(name), QFile::ReadOwner | QFile::WriteOwner);
    }
    // Made anew for each case, because the recorder belongs to the fixture and is shared by all of
    // them.
    ReceivedEvents received(usageEvents);
    application::mixpanel::initProcessingFinishedMixpanelEvents(usageEvents, 0, {});
    import::testing::LeftMapView map;
    BusyStateController busy(0, nullptr);
    const auto imageManager = std::make_shared<ImageManager>();
    quarn::config::Config config;
    ASSERT_TRUE(config.addFromString("[pipeline]\nmax_threads = 8\nmax_mem_mb = 4096\n"));
    ScanImagesBackend scan(capabilities(), edition::noIdentity(), map.service, settings(), bar,
                           noticeService, usageEvents, config, QString(), nullptr, &busy, false);
    QSignalSpy scanned(&scan, &ScanImagesBackend::scanningImagesCompleted);
    scan.importFilesOrFolder({QUrl::fromLocalFile(copies.path())}, 0, {});
    ASSERT_TRUE(waitForCount(scanned, 1, kRunWithinMs));
    // Shows that the scan took in all 18 captures while the files were whole, so the failure that
    // follows belongs to the run and not to the scan.
    ASSERT_EQ(scan.datasetReport()->captures.size(), 18u);
    // Only their first kilobyte is left: not even their metadata can be read.
    for (const QString& name : names) ASSERT_TRUE(QFile::resize(copies.filePath(name), 1000));

    // Created after the scan, so that the total of one notice checked below concerns the run
    // alone.
    ShownNotices shown(&noticeService);
    std::unique_ptr<Backend> backend(Backend::createFromImageScan(
        capabilities(), &scan, &busy, imageManager, settings(), bar, noticeService, usageEvents));
    QSignalSpy finished(backend.get(), &Backend::processingImagesFinished);
    const std::unique_ptr<ImageLayerItem> ortho = backend->startProcessing(
        QUuid::createUuid().toString(QUuid::WithoutBraces), c.earlierLayers);
    ASSERT_NE(ortho, nullptr);
    if (c.answer) {
      QElapsedTimer clock;
      clock.start();
      // The run can't finish before the notice is answered, so waiting for the finished signal
      // here would only time out. Events are pumped in slices of up to 20 ms until the notice
      // appears.
      while (shown.count(c.notice) == 0 && clock.elapsed() < kRunWithinMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      }
      ASSERT_EQ(shown.count(c.notice), 1);
      // No outcome may be sent while the question is still open.
      EXPECT_TRUE(finished.isEmpty());
      // Calls the callback stored for the chosen option, which stands in for the user's click and
      // lets the run end.
      shown.notices.back()->callbacks.at(*c.answer)();
    }
    ASSERT_TRUE(waitForCount(finished, 1, kRunWithinMs));
    EXPECT_EQ(finished.at(0).at(0).value<importRun::Outcome>(), c.expected);
    // Counted again after the end, since answering must not bring the notice up a second time.
    EXPECT_EQ(shown.count(c.notice), 1);
    EXPECT_EQ(shown.notices.size(), 1u);
    // Only plain files are listed, so subfolders don't count as leftovers here.
    EXPECT_EQ(QDir(folders().dataFolder()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(imageManager->geoTiffImageCount(), 0);
    EXPECT_FALSE(busy.isBlocked());
    const auto events = received.named("PROCESSING_FINISHED");
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].value("FAILURE_REASON"), "FAILED_PROCESSING");
  }
}

// The survey streamed live: its RGB orthomosaic has no band for NDVI, so the
// run fails at the index without a notice and leaves no layer behind.
TEST_F(ProcessImagesBackendBrighton, aStreamedRgbSurveyHasNoIndexAndLeavesNothing) {
  ReceivedEvents received(usageEvents);
  application::mixpanel::initProcessingFinishedMixpanelEvents(usageEvents, 0, {});
  BusyStateController busy(0, nullptr);
  const auto imageManager = std::make_shared<ImageManager>();
  quarn::config::Config config;
  ASSERT_TRUE(config.addFromString("[pipeline]\nmax_threads = 8\nmax_mem_mb = 4096\n"));
  std::unique_ptr<Backend> backend(
      Backend::createForPhotoStreaming(capabilities(), config, QString(), &busy, imageManager,
                                       settings(), bar, noticeService, usageEvents, nullptr));
  // Attached before the run starts, so a notice at any stage would be seen by the check for none
  // at the end.
  ShownNotices shown(&noticeService);
  QSignalSpy finished(backend.get(), &Backend::processingImagesFinished);
  // A streamed run starts before it has any image. The layer exists from here on, the images
  // follow, and finishPhotoStreaming closes the input.
  const std::unique_ptr<ImageLayerItem> ortho =
      backend->startProcessing(QUuid::createUuid().toString(QUuid::WithoutBraces), {});
  ASSERT_NE(ortho, nullptr);
  QList<QUrl> urls;
  for (const QString& name : QDir(kImages).entryList({"*.JPG"}, QDir::Files)) {
    urls.append(QUrl::fromLocalFile(kImages + "/" + name));
  }
  backend->processPhotoStreamingImages(urls);
  // Every image is in the run once its preview is shown.
  QElapsedTimer clock;
  clock.start();
  // Pumps events because the preview rows arrive while the loop runs. On a timeout the loop just
  // ends, and the assertion below reports how many rows there were.
  while (backend->processImagesModel()->rowCount() < 18 && clock.elapsed() < kRunWithinMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  ASSERT_EQ(backend->processImagesModel()->rowCount(), 18);
  // Called only when all 18 rows are there, so the end of the stream can't overtake an image still
  // on its way.
  backend->finishPhotoStreaming();
  ASSERT_TRUE(waitForCount(finished, 1, kRunWithinMs));
  // The project had no earlier layers either, yet the outcome is to do nothing: unlike the
  // unreadable images above, a failed index doesn't offer the project for deletion.
  EXPECT_EQ(finished.at(0).at(0).value<importRun::Outcome>(),
            importRun::Outcome::FAILED_DO_NOTHING);
  EXPECT_TRUE(shown.notices.empty());
  EXPECT_EQ(QDir(folders().dataFolder()).entryList(QDir::Files), QStringList());
  EXPECT_EQ(imageManager->geoTiffImageCount(), 0);
  const auto events = received.named("PROCESSING_FINISHED");
  ASSERT_EQ(events.size(), 1);
  // The status names the step that failed, which sets this run apart from one whose images could
  // not be processed.
  EXPECT_EQ(events[0].value("PROCESSING_STATUS"), "FAILED_INDEX_GENERATION");
}

}  // namespace
