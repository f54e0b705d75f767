// The import page's controller: which imports it starts, the scan it hands
// images and folders to, and the GeoTIFF imports that become layers, are
// cancelled, refused while another runs, or refused as no map layer; one float
// band becomes an elevation layer.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <gdal_priv.h>

#include <memory>

#include "Common/utils/Config.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/SharedData.h"
#include "application/desktop_common/qml/FileExtensionHelper.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/entities/Project.h"
#include "domain/core/entities/ProjectFactory.h"
#include "domain/core/entities/tests/ProjectTestSupport.h"
#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/import/ProcessingService.h"
#include "domain/import/ScanImagesBackend.h"
#include "domain/import/ScanImagesSummary.h"
#include "domain/import/tests/ProcessingTestSupport.h"
#include "domain/import/tests/ScanTestSupport.h"
#include "presentation/VelmoraQuillon/controllers/ImportImagesController.h"
#include "presentation/VelmoraQuillon/controllers/ProcessingOptionsController.h"
#include "testing/QtPrinters.h"

namespace {

using application::ImportImagesMode;
using application::ProjectState;
using import::testing::waitForCount;
using quarn::log::LogLevel;
using quillon::controllers::ImportImagesController;
using quillon::controllers::ProcessingOptionsController;

// Runs the controller against a real project in a temporary store and reads the outcome from the
// project's state, its layers, the notices and the captured log. SetUp ties controller, project
// and processing service together and puts the project in the IMPORT state, from which most
// outcomes are judged. A test then calls import() and either settles pending work or waits for the
// state change that ends the import. The state wait sees only changes made after it begins, so the
// starting state and the order of calls matter. GeoTIFF inputs are copies of samples or files
// written here with GDAL.
const QString kData = QStringLiteral(QUARN_SHARED_DATA_DIR);
const QString kBrighton = kData + "/brighton-beach-dji/images";

// Sorted by name, so the order is the same on each run. A missing folder gives an empty list, not
// an error.
QList<QUrl> brightonImages() {
  QList<QUrl> urls;
  for (const QFileInfo& file : QDir(kBrighton).entryInfoList({"*.JPG"}, QDir::Files, QDir::Name)) {
    urls << QUrl::fromLocalFile(file.absoluteFilePath());
  }
  return urls;
}

// The project owns the service, while the controller is handed plain pointers to both. TearDown
// therefore has to detach the controller before it deletes the project.
class ImportImagesControllerTest : public core::testing::ProjectStoreFixture {
 protected:
  void SetUp() override {
    ProjectStoreFixture::SetUp();
    // Keeps GDAL from writing .aux.xml files beside the images it opens, which would add stray
    // files to the folders the tests look into.
    CPLSetConfigOption("GDAL_PAM_ENABLED", "NO");
    // Drivers have to be registered before GetDriverByName("GTiff") can find one; the helpers
    // below use its result at once.
    GDALAllRegister();
    ASSERT_TRUE(QDir().mkpath(data()));
    ASSERT_TRUE(sources.isValid());
    // Has to come before the processing services are built from this config.
    ASSERT_TRUE(config.addFromString("[pipeline]\nmax_threads = 2\nmax_mem_mb = 512\n"));
    project.reset(ProjectFactory::generate(QUuid::createUuid(), "Harbour", dependencies));
    service = new ProcessingService(project.get(),
                                    import::testing::processingServices(dependencies, config));
    controller.setProject(project.get());
    controller.setProcessingService(service);
    controller.setNotificationService(dependencies.notices);
    // Set last, once the controller is fully connected. Tests that expect nothing to happen check
    // that this state is still in place.
    project->setProjectState(ProjectState::IMPORT);
  }
  void TearDown() override {
    // The source is set through a free function and not on an object of the fixture, so one
    // installed by a test would carry over into the next.
    lowDiskSpaceChecker::setFreeSpaceSource({});
    // Both pointers are cleared while their objects still exist; deleting the project also deletes
    // the service.
    controller.setProject(nullptr);
    controller.setProcessingService(nullptr);
    project.reset();
    // Lets pending events and deletions run while the base fixture's services are still there.
    settle();
    ProjectStoreFixture::TearDown();
  }

  // A writable copy of a shared sample, beside the other sources of the test.
  QUrl sample(const QString& relative, const QString& name) {
    const QString copy = sources.filePath(name);
    // QFile::copy refuses to overwrite, so a given name can be used only once per test.
    EXPECT_TRUE(QFile::copy(kData + "/" + relative, copy));
    // The copy inherits the permissions of the original, which may be read-only.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return QUrl::fromLocalFile(copy);
  }
  QUrl rgb() { return sample("rasterio-testdata/tests/data/RGB.byte.tif", "RGB.byte.tif"); }

  // A three-band GeoTIFF whose tiles are left out: a readable header over a
  // file large enough that its copy is still running when looked at.
  QUrl bigSparseGeoTiff() {
    const QString path = sources.filePath("big.tif");
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    // Without SPARSE_OK the blocks would be written out: 12000 x 12000 pixels in 3 bands of one
    // byte make 432 million bytes. Each CSLSetNameValue call may return a new list, so its result
    // has to be kept.
    char** options = CSLSetNameValue(nullptr, "SPARSE_OK", "TRUE");
    options = CSLSetNameValue(options, "TILED", "YES");
    GDALDataset* dataset =
        driver->Create(path.toUtf8().constData(), 12000, 12000, 3, GDT_Byte, options);
    CSLDestroy(options);
    EXPECT_NE(dataset, nullptr);
    if (dataset) {
      // Origin at the top left, 0.1 m per pixel, and a negative row step because rows run south.
      // 12000 pixels span 1200 m: eastings 500000 to 501200 and northings 5700000 down to 5698800.
      double transform[6] = {500000.0, 0.1, 0.0, 5700000.0, 0.0, -0.1};
      dataset->SetGeoTransform(transform);
      OGRSpatialReference utm;
      // UTM zone 32 north, in metres, which is the unit the transform above counts in.
      utm.importFromEPSG(32632);
      dataset->SetSpatialRef(&utm);
      // Closing flushes the header to disk; until then the file cannot be relied on to be
      // readable.
      GDALClose(dataset);
    }
    return QUrl::fromLocalFile(path);
  }

  // Waits for the project to enter `state` from another one.
  bool waitForState(ProjectState state) {
    // The spy starts here, so a change made before the call is missed and the wait runs out. Call
    // it right after starting work that ends through the event loop, from a state other than the
    // awaited one. If the first change leads elsewhere, the result is false.
    QSignalSpy changed(project.get(), &Project::projectStateChanged);
    return waitForCount(changed, 1) && project->projectState() == state;
  }

  // A one-band GeoTIFF of `type` with a no-data value, as elevation models
  // are when the type is a float.
  QUrl oneBand(const QString& name, GDALDataType type) {
    const QString path = sources.filePath(name);
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    GDALDataset* dataset = driver->Create(path.toUtf8().constData(), 64, 64, 1, type, nullptr);
    EXPECT_NE(dataset, nullptr);
    if (dataset) {
      double transform[6] = {500000.0, 1.0, 0.0, 5700000.0, 0.0, -1.0};
      dataset->SetGeoTransform(transform);
      OGRSpatialReference utm;
      utm.importFromEPSG(32632);
      dataset->SetSpatialRef(&utm);
      // A byte band cannot hold -9999, so it gets 0 instead.
      dataset->GetRasterBand(1)->SetNoDataValue(type == GDT_Byte ? 0.0 : -9999.0);
      // Differs from either no-data value, so all 64 x 64 pixels count as valid data.
      dataset->GetRasterBand(1)->Fill(12.5);
      GDALClose(dataset);
    }
    return QUrl::fromLocalFile(path);
  }

  // Answers the map service's viewport requests as the left map would.
  void answerViewports() {
    MapService* map = dependencies.mapService;
    // The map service is also the context object, so the connection ends with it. Each call adds
    // one more answerer, so call this once per test. The reply goes out inside the request and
    // echoes its map position, with the same centre whatever was asked.
    QObject::connect(map, &MapService::requestViewport, map, [map](application::MapPosition m) {
      const QGeoCoordinate centre(43.0, -77.0);
      emit map->sendViewport(m, QGeoRectangle(centre, 1.0, 1.0), QSize(800, 600), centre, 8.0);
    });
  }

  // Deletes its files when destroyed. Being declared first it goes last, after the project and the
  // controller that may have read from it.
  QTemporaryDir sources;
  quarn::config::Config config;
  std::unique_ptr<Project> project;
  ProcessingService* service = nullptr;  // a child of the project
  ImportImagesController controller;
};

// The image dialog and the buttons' captions name what a scan of the
// edition takes: JPEG images, and TIFF ones too in the agriculture edition.
TEST_F(ImportImagesControllerTest, nameFiltersAndCaptionsOfferWhatTheEditionScans) {
  struct Case {
    bool quillon;
    const char* imageFilter;
    const char* imageCaption;
  };
  const Case cases[] = {
      {true, "JPEG images (*.jpg *.jpeg)", ".jpg .jpeg"},
      {false, "Allowed images (*.tif *.tiff *.jpg *.jpeg)", ".tif .tiff .jpg .jpeg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quillon ? "emergency-response edition" : "agriculture edition");
    // Replaced under a controller that already exists, so the filters have to be worked out on
    // each request and not once at construction.
    capabilities() = application::testing::capabilitiesOf(
        c.quillon ? application::ProductId::VELMORAQUILLON : application::ProductId::VELMORAOSTREL);
    EXPECT_EQ(controller.getNameFilters(ImportImagesMode::GEO_TIFF),
              QStringList{"TIFF image (*.tif *.tiff)"});
    EXPECT_EQ(controller.getNameFilters(ImportImagesMode::IMAGES), QStringList{c.imageFilter});
    EXPECT_TRUE(controller.getNameFilters(ImportImagesMode::FOLDER).isEmpty());
    EXPECT_TRUE(controller.getNameFilters(ImportImagesMode::INVALID).isEmpty());
    EXPECT_EQ(controller.getExtensionsCaption(ImportImagesMode::IMAGES), c.imageCaption);
    EXPECT_EQ(controller.getExtensionsCaption(ImportImagesMode::FOLDER), c.imageCaption);
    EXPECT_EQ(controller.getExtensionsCaption(ImportImagesMode::GEO_TIFF), ".tif .tiff");
    EXPECT_TRUE(controller.getExtensionsCaption(ImportImagesMode::INVALID).isEmpty());
  }
}

TEST_F(ImportImagesControllerTest, anInvalidModeOrNoUrlsDoNothing) {
  struct Case {
    ImportImagesMode mode;
    QList<QUrl> urls;
  };
  // Each case spoils one thing only: the mode with usable URLs, or the URLs with a valid mode.
  const Case cases[] = {{ImportImagesMode::INVALID, brightonImages()},
                        {ImportImagesMode::INVALID, {rgb()}},
                        {ImportImagesMode::IMAGES, {}},
                        {ImportImagesMode::FOLDER, {}},
                        {ImportImagesMode::GEO_TIFF, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    controller.import(c.mode, c.urls);
    settle();
    EXPECT_EQ(project->projectState(), ProjectState::IMPORT);
    EXPECT_EQ(service->scanImagesBackend(), nullptr);
    EXPECT_EQ(project->numLayers(), 0);
    EXPECT_TRUE(notices.empty());
  }
}

TEST_F(ImportImagesControllerTest, imagesAndFoldersGoToAFreshScanOfTheProject) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  struct Case {
    ImportImagesMode mode;
    QList<QUrl> urls;
    std::string scanned;
  };
  const QList<QUrl> images = brightonImages();
  // Fixes the number that both the log text and the summary below are compared with.
  ASSERT_EQ(images.size(), 18);
  const Case cases[] = {{ImportImagesMode::IMAGES, images, "Scanning 18 files or folder..."},
                        {ImportImagesMode::FOLDER,
                         {QUrl::fromLocalFile(kBrighton)},
                         "Scanning 1 files or folder..."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // The first case leaves the project in the summary state, so the second needs this to start
    // from the import page again.
    project->setProjectState(ProjectState::IMPORT);
    quarn::testing::LogCapture log;
    controller.import(c.mode, c.urls);
    EXPECT_EQ(project->projectState(), ProjectState::SCAN_IMAGES_SUMMARY);
    // Fetched after import(), since each import is to bring its own scan; a pointer from the
    // previous round must not be reused.
    ScanImagesBackend* scan = service->scanImagesBackend();
    ASSERT_NE(scan, nullptr);
    // The log counts the URLs handed over, not the images: the folder case logs 1 and still ends
    // with 18 images in the summary.
    EXPECT_EQ(log.count(LogLevel::NOTICE, c.scanned), 1u);
    QSignalSpy completed(scan, &ScanImagesBackend::scanningImagesCompleted);
    ASSERT_TRUE(waitForCount(completed, 1));
    EXPECT_EQ(scan->scanImagesSummary()->numberOfImages(), 18);
  }
}

TEST_F(ImportImagesControllerTest, aColourGeoTiffBecomesTheSelectedCentredLayer) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  // Has to be connected before the import, or a viewport request made on the way would get no
  // answer.
  answerViewports();
  QSignalSpy moved(dependencies.mapService, &MapService::requestMoveMap);
  controller.import(ImportImagesMode::GEO_TIFF, {rgb()});
  ASSERT_TRUE(waitForState(ProjectState::DEFAULT));
  ASSERT_EQ(project->numLayers(), 1);
  const AbstractLayerItem* layer = project->layersModel()->getLayer(0);
  ASSERT_NE(layer, nullptr);
  // The name stops at the first dot: "RGB.byte.tif" gives "RGB", not "RGB.byte".
  EXPECT_EQ(layer->displayName(), "RGB");
  EXPECT_TRUE(layer->dataItemAvailable());
  ASSERT_NE(project->selectedLayer(), nullptr);
  EXPECT_EQ(project->selectedLayer()->id(), layer->id());
  ASSERT_GE(moved.count(), 1);
  // The second argument of the move request is the target rectangle. Only the layer's centre has
  // to lie in it, so the map may show more than the layer itself.
  const auto bounds = moved.last().at(1).value<QGeoRectangle>();
  EXPECT_TRUE(bounds.contains(layer->boundingBox().center()));
  settle();  // the finished importer goes
}

TEST_F(ImportImagesControllerTest, aCancelledImportReturnsToTheImportPage) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  // Too little space: the user is asked, and cancels.
  lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(1024); });
  // Starting outside IMPORT makes the return to it a real change and not the state left by SetUp.
  project->setProjectState(ProjectState::DEFAULT);
  controller.import(ImportImagesMode::GEO_TIFF, {rgb()});
  settle();
  // Guards the front() below, which needs at least one notice.
  ASSERT_EQ(noticesOf(notification::Code::LOW_DISK_SPACE_FOR_GEOTIFF_IMPORT).size(), 1u);
  noticesOf(notification::Code::LOW_DISK_SPACE_FOR_GEOTIFF_IMPORT)
      .front()
      .callbacks.at(notification::CANCEL)();
  EXPECT_EQ(project->projectState(), ProjectState::IMPORT);
  EXPECT_EQ(project->numLayers(), 0);
}

TEST_F(ImportImagesControllerTest, aSecondGeoTiffImportWaitsForTheRunningOne) {
  const QUrl big = bigSparseGeoTiff();
  project->setProjectState(ProjectState::DEFAULT);
  quarn::testing::LogCapture log(LogLevel::WARNING);
  controller.import(ImportImagesMode::GEO_TIFF, {big});
  // Follows at once, with no turn of the event loop in which the first import could report its
  // end. This call is refused and not queued: no layer appears after the cancel either.
  controller.import(ImportImagesMode::GEO_TIFF, {big});
  EXPECT_EQ(log.count(LogLevel::WARNING, "A GeoTIFF import still runs"), 1u);
  // The first one still runs and can be cancelled from the bar.
  emit progressService.progressCancelled();
  ASSERT_TRUE(waitForState(ProjectState::IMPORT));
  settle();
  EXPECT_EQ(project->numLayers(), 0);
  // A cancelled copy has to take its partly written file with it.
  EXPECT_TRUE(QDir(data()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(ImportImagesControllerTest, aControllerGoingAwayDuringACopyLeavesNoFile) {
  // A controller of its own, so that it can be destroyed in the middle of the copy while the
  // project and the service live on.
  auto page = std::make_unique<ImportImagesController>();
  page->setProject(project.get());
  page->setProcessingService(service);
  page->import(ImportImagesMode::GEO_TIFF, {bigSparseGeoTiff()});
  page.reset();
  // Whatever the copy still had queued runs now, without its controller, and must neither add a
  // layer nor leave a file.
  settle();
  EXPECT_EQ(project->numLayers(), 0);
  EXPECT_TRUE(QDir(data()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(ImportImagesControllerTest, imagesThatNameNothingEndTheScanOnTheImportPage) {
  // Has to listen before import(), which makes the first of the two changes itself.
  QSignalSpy changed(project.get(), &Project::projectStateChanged);
  controller.import(ImportImagesMode::IMAGES,
                    {QUrl(), QUrl::fromLocalFile(sources.filePath("missing.JPG"))});
  // Two URLs are not an empty list, so a scan does start; it ends by itself because neither of
  // them leads to an image.
  ASSERT_NE(service->scanImagesBackend(), nullptr);
  ASSERT_TRUE(waitForCount(changed, 2));  // into the summary, and back
  EXPECT_EQ(project->projectState(), ProjectState::IMPORT);
  EXPECT_EQ(project->numLayers(), 0);
}

TEST_F(ImportImagesControllerTest, oneFloatBandBecomesAnElevationLayer) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  answerViewports();
  const struct {
    const char* name;
    QUrl url;
    const char* layerName;
  } cases[] = {
      {"a surveyed DSM", sample("geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif", "dom1.tif"),
       "dom1"},
      {"floats with no-data", oneBand("elevation.tif", GDT_Float32), "elevation"}};
  // Both cases import into the same project, so the expected count runs on: 1 after the first, 2
  // after the second.
  int layers = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    notices.clear();
    // The previous case ended in DEFAULT; without this step the wait below might see no change.
    project->setProjectState(ProjectState::IMPORT);
    controller.import(ImportImagesMode::GEO_TIFF, {c.url});
    ASSERT_TRUE(waitForState(ProjectState::DEFAULT));
    ASSERT_EQ(project->numLayers(), ++layers);
    // The new layer is found through the selection, which does not depend on where the list puts
    // it.
    const AbstractLayerItem* layer = project->selectedLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->displayName(), c.layerName);
    const auto* image = dynamic_cast<const ImageLayerItem*>(layer);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->imageLayerType(), application::ImageLayerType::DSM);
    EXPECT_TRUE(noticesOf(notification::Code::FAILED_IMPORTING_ONE_BAND_IMAGE).empty());
    settle();  // the finished importer goes
  }
}

TEST_F(ImportImagesControllerTest, filesThatAreNoMapLayerGiveTheOneBandAlert) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  struct Case {
    const char* name;
    QUrl url;
    // True where the metadata cannot be read, which also logs an error. The byte band reads well
    // and is turned down for its type, so it gives the same alert with no error in the log.
    bool unreadable;
  };
  // The JPEG case takes the first entry of the image folder and so relies on the skip above when
  // the samples are absent. The .tif name does not help it: the content decides.
  const Case cases[] = {
      {"one band of bytes", oneBand("grey.tif", GDT_Byte), false},
      {"JPEG named .tif",
       sample("brighton-beach-dji/images/" + QDir(kBrighton).entryList({"*.JPG"}).first(),
              "photo.tif"),
       true},
      {"missing file", QUrl::fromLocalFile(sources.filePath("missing.tif")), true},
      {"no local file", QUrl("https://example.com/ortho.tif"), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    notices.clear();
    quarn::testing::LogCapture log(LogLevel::ERROR);
    controller.import(ImportImagesMode::GEO_TIFF, {c.url});
    settle();
    EXPECT_EQ(noticesOf(notification::Code::FAILED_IMPORTING_ONE_BAND_IMAGE).size(), 1u);
    EXPECT_EQ(noticesOf(notification::Code::FAILED_IMPORTING_ONE_BAND_IMAGE).front().type,
              notification::Type::ALERT);
    EXPECT_EQ(log.count(LogLevel::ERROR, "Failure while reading file's metadata.: "),
              c.unreadable ? 1u : 0u);
    EXPECT_EQ(project->projectState(), ProjectState::IMPORT);
    EXPECT_EQ(project->numLayers(), 0);
  }
}

TEST_F(ImportImagesControllerTest, cancellingTheOptionsOfANewScanReturnsToTheImportPage) {
  project->setProjectState(ProjectState::SCAN_IMAGES_SUMMARY);
  // The backend has to exist before the options controller can be given it.
  service->initScanImagesBackend();
  ProcessingOptionsController options;
  options.setScanImagesBackend(service->scanImagesBackend());
  // An edited value is pending when the options are left, so the way back is checked with a change
  // that is not saved.
  options.setOrthoMinGsd(2.0);
  options.saveProcessingOptions(false);
  EXPECT_EQ(project->projectState(), ProjectState::IMPORT);
}

TEST_F(ImportImagesControllerTest, withoutAProjectOrAProcessingServiceNothingStarts) {
  // Made once outside the loop, because a second copy under the same name would fail.
  const QUrl colour = rgb();
  for (const bool withProject : {false, true}) {
    SCOPED_TRACE(withProject ? "without a processing service" : "without a project");
    quarn::testing::LogCapture log(LogLevel::NOTICE);
    // Each round takes away exactly one of the two: first the project, then the service with the
    // project put back.
    controller.setProject(withProject ? project.get() : nullptr);
    controller.setProcessingService(withProject ? nullptr : service);
    controller.import(ImportImagesMode::IMAGES, brightonImages());
    controller.import(ImportImagesMode::GEO_TIFF, {colour});
    // Called directly as well, so the check holds for this entry point and not only for the choice
    // by mode in import().
    controller.importGeoTiff(colour);
    settle();
    EXPECT_EQ(service->scanImagesBackend(), nullptr);
    EXPECT_EQ(project->numLayers(), 0);
    EXPECT_EQ(project->projectState(), ProjectState::IMPORT);
    // The import must stop before it announces itself, not fail somewhere later on.
    EXPECT_EQ(log.count(LogLevel::NOTICE, "Importing GeoTIFF image"), 0u);
  }
}

}  // namespace
