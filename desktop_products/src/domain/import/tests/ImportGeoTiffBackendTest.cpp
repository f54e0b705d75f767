// The GeoTIFF import: files that become layers with a copy equal to the
// source, the type question for a single band, refused files, the low-disk
// question, the destruction during a copy and the import without progress.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gdal_alg.h>
#include <gdal_priv.h>
#include <sys/stat.h>

#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/entities/image/ColorMapData.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "domain/import/ImportGeoTiffBackend.h"
#include "domain/import/tests/ScanTestSupport.h"
#include "domain/import/tests/WorkerTestSupport.h"
#include "domain/mixpanel/services/MixpanelEnums.h"
#include "Velmora/sys/testing/SmallDisk.h"
#include "testing/QtPrinters.h"

namespace {

using application::ImageLayerType;
using import::testing::installEdition;
using import::testing::onlyReadOnlyStorageNotice;
using import::testing::ProgressRecorder;
using import::testing::ReceivedEvents;
using import::testing::ShownNotices;
using import::testing::waitForCount;
using Backend = ImportGeoTiffBackend;
using Code = importRun::Outcome;

// Handed to every backend here and expected back as the PROJECT_ID of the usage event.
const QString kProject = QStringLiteral("3f0c5a52-2b1e-4d55-9a43-7c1e1d2f0a11");

// Gives one checksum for each band over its full extent, so that a copy can be compared with its
// source by pixels and band count. A file GDAL cannot open gives an empty list.
std::vector<int> bandChecksums(const QString& path) {
  std::vector<int> sums;
  std::unique_ptr<GDALDataset> dataset(
      GDALDataset::Open(path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  if (!dataset) return sums;
  // GDAL counts bands from 1.
  for (int band = 1; band <= dataset->GetRasterCount(); ++band) {
    GDALRasterBand* raster = dataset->GetRasterBand(band);
    sums.push_back(GDALChecksumImage(raster, 0, 0, raster->GetXSize(), raster->GetYSize()));
  }
  return sums;
}

class ImportGeoTiffBackendTest : public application::testing::CoreFoldersTest {
 protected:
  // The edition the test runs as; its capabilities are handed to the import.
  void installEdition(bool quillon) { capabilities() = import::testing::installEdition(quillon); }
  void SetUp() override {
    CoreFoldersTest::SetUp();
    // Keeps GDAL from writing .aux.xml files of its own. The tests check when such a file exists
    // and what it holds, and they count what is left in the data folder.
    CPLSetConfigOption("GDAL_PAM_ENABLED", "NO");
    GDALAllRegister();
    installEdition(false);
    ASSERT_TRUE(folders().init());
    // Starts from an empty data folder, so that whatever dataEntries() lists later was put there
    // by the test itself.
    ASSERT_TRUE(QDir(folders().dataFolder()).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(folders().dataFolder()));
    ASSERT_TRUE(sources.isValid());
    // A roomy volume, whatever the machine's disk holds: only the low-disk case asks for less.
    lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(1) << 50; });
  }
  void TearDown() override {
    // The source of the free space is shared by the process; the empty function takes the roomy
    // volume away again.
    lowDiskSpaceChecker::setFreeSpaceSource({});
    // Destroying the backend ends work still under way, so it happens while the services and
    // folders it uses are in place.
    backend.reset();
    installEdition(false);
    CoreFoldersTest::TearDown();
  }

  // A writable copy of a shared sample in the sources folder.
  QString sample(const QString& relative, const QString& name) {
    const QString copy = sources.filePath(name);
    EXPECT_TRUE(QFile::copy(QString(QUARN_SHARED_DATA_DIR) + "/" + relative, copy));
    // QFile::copy carries over the permissions of the sample, which may be read-only.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
  }
  // To be called once in a test: QFile::copy does not overwrite, so a second call would fail its
  // expectation. Later uses in the same test take the path from the sources folder.
  QString rgb() { return sample("rasterio-testdata/tests/data/RGB.byte.tif", "RGB.byte.tif"); }
  QString dom1() {
    return sample("geotiff-test-data/files/dom1_32_356_5699_1_nw_2020.tif", "dom1.tif");
  }

  QStringList dataEntries() const {
    // Hidden and system entries are included so that a leftover temporary file, a broken link or a
    // FIFO shows up as well.
    return QDir(folders().dataFolder())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }

  void makeBackend(bool suppressProgress = false) {
    // The new backend is built before the assignment destroys the one held so far. Tests that must
    // not have two alive at once reset the pointer first.
    backend = std::make_unique<Backend>(capabilities(), imageManager, &busy, settings(), bar,
                                        noticeService, usageEvents, kProject, suppressProgress);
  }

  // Runs an import to its report.
  Backend::ImportGeoTiffResult run(const QString& path, ImageLayerType type,
                                   const QSet<QString>& names = {},
                                   const QString& aux = QString()) {
    // Keeps a backend the test has already made, for instance one with suppressed progress.
    if (!backend) makeBackend();
    // Listens before the import starts, because a refusal can be reported within the call itself.
    QSignalSpy finished(backend.get(), &Backend::finished);
    backend->importGeoTiff(path, names, type, aux);
    // A report that never comes is returned as cancelled without a layer, which none of the
    // callers expects, so their checks fail.
    if (!waitForCount(finished, 1)) return {nullptr, Code::CANCELLED};
    const auto result = finished.takeFirst().at(0).value<Backend::ImportGeoTiffResult>();
    // The result carries a bare pointer. The fixture takes ownership here, and result.layer stays
    // usable until this member is reset or gets the next layer.
    layer.reset(result.layer);
    return result;
  }

  // The bar and notices of what the test runs, which no other test sees.
  ProgressService bar;
  NotificationService noticeService;
  application::mixpanel::testing::MixpanelEventRecorder usageEvents;
  QTemporaryDir sources;
  BusyStateController busy{0, nullptr};
  std::shared_ptr<ImageManager> imageManager = std::make_shared<ImageManager>();
  // Declared after the services it is given, so it is destroyed before them even if TearDown did
  // not run.
  std::unique_ptr<Backend> backend;
  std::unique_ptr<ImageLayerItem> layer;
};

TEST_F(ImportGeoTiffBackendTest, colourGeoTiffsBecomeOrthomosaicsWithAnExactCopy) {
  struct Case {
    const char* relative;
    const char* name;
    QSet<QString> existing;
    QString expectedName;
  };
  // The second row already has a layer named like the file, so the import has to find another
  // name.
  const Case cases[] = {
      {"rasterio-testdata/tests/data/RGB.byte.tif", "RGB.byte.tif", {}, "RGB"},
      {"rasterio-testdata/tests/data/cogeo.tif", "cogeo.tif", {"cogeo"}, "cogeo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReceivedEvents received(usageEvents);
    const QString source = sample(c.relative, c.name);
    // Makes run() build a new backend for each row.
    backend.reset();
    // INVALID leaves it to the import to find the type. The text passed last must end up unchanged
    // in the .aux.xml file beside the copy.
    const auto result = run(source, ImageLayerType::INVALID, c.existing, "<PAMDataset/>\n");
    ASSERT_EQ(result.result, Code::SUCCESS);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->imageLayerType(), ImageLayerType::ORTHOMOSAIC);
    EXPECT_FALSE(c.existing.contains(layer->displayName()));
    // With the name taken, the test asks for a different one but does not fix its form.
    if (c.existing.isEmpty()) {
      EXPECT_EQ(layer->displayName(), c.expectedName);
    }
    EXPECT_TRUE(imageManager->hasGeoTiffImage(layer->id()));
    const QString copy = folders().dataFolder() + layer->fileName();
    EXPECT_EQ(bandChecksums(copy), bandChecksums(source));
    QFile aux(copy + ".aux.xml");
    ASSERT_TRUE(aux.open(QIODevice::ReadOnly));
    EXPECT_EQ(aux.readAll(), QByteArray("<PAMDataset/>\n"));
    // A finished import must have undone its own marks: the processing flag, the busy state and
    // the note of the project being loaded.
    EXPECT_FALSE(backend->isProcessing());
    EXPECT_FALSE(busy.isBusy());
    EXPECT_TRUE(settings().getLastLoadingProject().isEmpty());

    const auto events = received.named("IMPORT_GEOTIFF");
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].value("ACTION"), "continue");
    EXPECT_EQ(events[0].value("IMPORTED_LAYER_TYPE"), "ORTHOMOSAIC");
    EXPECT_EQ(events[0].value("PROJECT_ID"), kProject);
    // Takes the image out of the manager while the layer can still give its id.
    imageManager->removeImageCompletely(layer->id());
    layer.reset();
  }
}

TEST_F(ImportGeoTiffBackendTest, aSingleFloatBandAsksForTheTypeAndImportsAsElevation) {
  const QString source = dom1();
  makeBackend();
  ReceivedEvents received(usageEvents);
  QSignalSpy asked(backend.get(), &Backend::cannotDetermineLayerType);
  QSignalSpy finished(backend.get(), &Backend::finished);
  backend->importGeoTiff(source, {}, ImageLayerType::INVALID, QString());
  // Counted right after the call, without turning the event loop: the question is asked before
  // importGeoTiff returns.
  EXPECT_EQ(asked.count(), 1);
  // Gives a queued report the chance to arrive, so that the zero below means that the import
  // really waits for the type.
  QCoreApplication::processEvents();
  EXPECT_EQ(finished.count(), 0);
  EXPECT_TRUE(dataEntries().isEmpty());
  // The usage event is still open after the question. Finishing it here shows the action it
  // carries if no answer follows.
  usageEvents.finishMixpanelEvent(application::mixpanel::MixpanelEventType::IMPORT_GEOTIFF);
  const auto events = received.named("IMPORT_GEOTIFF");
  ASSERT_EQ(events.size(), 1);
  EXPECT_EQ(events[0].value("ACTION"), "cancel");

  // Told its type, each edition makes it an elevation layer.
  for (const bool quillon : {false, true}) {
    SCOPED_TRACE(quillon ? "emergency edition" : "agriculture edition");
    installEdition(quillon);
    ASSERT_TRUE(folders().init());  // each edition keeps its own folders
    ASSERT_TRUE(QDir().mkpath(folders().dataFolder()));
    // The first round reuses the backend that asked the question, so it also shows that a second
    // call with the type goes through. The reset at the end of the round lets the next one be
    // built with the other edition's capabilities.
    const auto result = run(source, ImageLayerType::DSM);
    ASSERT_EQ(result.result, Code::SUCCESS);
    EXPECT_EQ(layer->imageLayerType(), ImageLayerType::DSM);
    EXPECT_EQ(layer->colorMapData()->mode(), application::ColorMode::TURBO);
    EXPECT_EQ(bandChecksums(folders().dataFolder() + layer->fileName()),
              bandChecksums(source));
    // No side file without a text.
    EXPECT_FALSE(QFile::exists(folders().dataFolder() + layer->fileName() + ".aux.xml"));
    imageManager->removeImageCompletely(layer->id());
    layer.reset();
    backend.reset();
  }
}

TEST_F(ImportGeoTiffBackendTest, backendsWithServicesOfTheirOwnNeverSeeEachOthersBarsOrNotices) {
  QFile text(sources.filePath("notes.tif"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not a raster\n");
  text.close();
  struct Case {
    const char* name;
    QString path;
    Code expected;
    int starts;    // of the backend's own bar
    int refusals;  // FAILED_IMPORT_GEOTIFF on its own notices
  };
  const Case cases[] = {
      {"imported", rgb(), Code::SUCCESS, 1, 0},
      {"refused", sources.filePath("notes.tif"), Code::FAILED_DO_NOTHING, 0, 1},
  };
  // Listens to the application-wide bar, which must stay untouched although two imports run.
  const ProgressRecorder applicationBar(ProgressService::instance());
  // The bars and notices are declared before the recorders and backends that refer to them, so
  // they outlive both.
  ProgressService bars[2];
  NotificationService notices[2];
  std::vector<std::unique_ptr<ProgressRecorder>> recorded;
  std::vector<std::unique_ptr<ShownNotices>> shown;
  std::unique_ptr<Backend> backends[2];
  std::vector<std::unique_ptr<QSignalSpy>> finished;
  for (int i = 0; i < 2; ++i) {
    recorded.push_back(std::make_unique<ProgressRecorder>(&bars[i]));
    shown.push_back(std::make_unique<ShownNotices>(&notices[i]));
    backends[i] = std::make_unique<Backend>(capabilities(), imageManager, &busy, settings(),
                                            bars[i], notices[i], usageEvents, kProject, false);
    finished.push_back(std::make_unique<QSignalSpy>(backends[i].get(), &Backend::finished));
  }
  // Both under way at once.
  for (int i = 0; i < 2; ++i) {
    // All spies are in place by now; the refused import may report before the other has finished
    // its copy.
    backends[i]->importGeoTiff(cases[i].path, {}, ImageLayerType::INVALID, QString());
  }
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(cases[i].name);
    // The imports may end in either order, as each has its own spy and an earlier report is still
    // counted there.
    ASSERT_TRUE(waitForCount(*finished[i], 1));
    const auto result = finished[i]->takeFirst().at(0).value<Backend::ImportGeoTiffResult>();
    // The refused import has no layer, so the pointer may be null.
    std::unique_ptr<ImageLayerItem> made(result.layer);
    EXPECT_EQ(result.result, cases[i].expected);
    if (made) imageManager->removeImageCompletely(made->id());
  }
  // The bars' last requests reach their signals from this thread's queue.
  QCoreApplication::processEvents();
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(cases[i].name);
    const ProgressRecorder& bar = *recorded[i];
    EXPECT_EQ(bar.starts, cases[i].starts);
    // Each start must be matched by one completion: one for the imported file and none for the
    // refused one, whose bar shows no step at all.
    EXPECT_EQ(bar.completions, cases[i].starts);
    EXPECT_EQ(bar.steps.empty(), cases[i].starts == 0);
    if (cases[i].starts > 0) {
      EXPECT_NEAR(bar.value, 1.0F, 1e-4F);
    }
    EXPECT_EQ(shown[i]->count(notification::Code::FAILED_IMPORT_GEOTIFF), cases[i].refusals);
    // The total equals the count of refusals, so no notice of another kind appeared either.
    EXPECT_EQ(shown[i]->notices.size(), std::size_t(cases[i].refusals));
  }
  EXPECT_EQ(applicationBar.starts, 0);
  EXPECT_TRUE(applicationBar.steps.empty());
}

TEST_F(ImportGeoTiffBackendTest, refusedFilesFailAndLeaveNothingInTheDataFolder) {
  QFile truncated(sources.filePath("truncated.tif"));
  ASSERT_TRUE(truncated.open(QIODevice::WriteOnly));
  {
    // The first 4000 bytes begin like a real TIFF while most of the pixel data is missing, unlike
    // the text file, which fails at its first bytes.
    QFile whole(rgb());
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    truncated.write(whole.read(4000));
  }
  // Closing writes the buffered bytes out before the import reads the file.
  truncated.close();
  QFile text(sources.filePath("notes.tif"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not a raster\n");
  text.close();
  const QString folder = sources.filePath("folder.tif");
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString fifo = sources.filePath("fifo.tif");
  // Opening a FIFO for reading normally blocks until a writer comes, and there is none here, so an
  // import that simply opened it would hang.
  ASSERT_EQ(mkfifo(fifo.toUtf8().constData(), 0600), 0);
  const QString dangling = sources.filePath("dangling.tif");
  ASSERT_TRUE(QFile::link(sources.filePath("gone.tif"), dangling));

  struct Case {
    QString path;
    ImageLayerType type;
  };
  // The truncated file and the text run twice, with the type left to the import and with the type
  // given, because both ways have to end in a refusal.
  const Case cases[] = {
      {sample("rasterio-testdata/tests/data/rotated.tif", "rotated.tif"),
       ImageLayerType::ORTHOMOSAIC},  // no CRS
      {sources.filePath("truncated.tif"), ImageLayerType::INVALID},
      {sources.filePath("truncated.tif"), ImageLayerType::ORTHOMOSAIC},
      {sources.filePath("notes.tif"), ImageLayerType::INVALID},
      {sources.filePath("notes.tif"), ImageLayerType::DSM},
      {folder, ImageLayerType::ORTHOMOSAIC},
      {fifo, ImageLayerType::ORTHOMOSAIC},
      {dangling, ImageLayerType::ORTHOMOSAIC},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString() + " " + std::to_string(int(c.type)));
    ShownNotices shown(&noticeService);
    backend.reset();
    // The project already has a layer here; the next test covers what a project without one is
    // offered.
    const auto result = run(c.path, c.type, {"Earlier"});
    EXPECT_EQ(result.result, Code::FAILED_DO_NOTHING);
    EXPECT_EQ(result.layer, nullptr);
    ASSERT_EQ(shown.count(notification::Code::FAILED_IMPORT_GEOTIFF), 1);
    // The user has to learn which file was refused, so the notice must name its path.
    EXPECT_TRUE(shown.notices.back()->message.contains(c.path));
    EXPECT_TRUE(dataEntries().isEmpty()) << dataEntries().join(", ").toStdString();
    EXPECT_FALSE(busy.isBusy());
  }
}

TEST_F(ImportGeoTiffBackendTest, deletionIsOfferedOnlyForAProjectWithoutEarlierLayers) {
  installEdition(true);
  struct Case {
    QSet<QString> existing;
    std::optional<notification::Option> answer;
    Code expected;
  };
  // With no earlier layer the notice asks whether to export the logs, and both answers delete the
  // project. With an earlier layer there is no question, and the project is kept.
  const Case cases[] = {
      {{}, notification::YES, Code::FAILED_DELETE_PROJECT_AND_EXPORT_LOGS},
      {{}, notification::NO, Code::FAILED_DELETE_PROJECT},
      {{"Earlier"}, std::nullopt, Code::FAILED_DO_NOTHING},
  };
  for (const Case& c : cases) {
    ShownNotices shown(&noticeService);
    makeBackend();
    QSignalSpy finished(backend.get(), &Backend::finished);
    // This file is never created, so the import fails before the call returns and the notice can
    // be checked at once.
    backend->importGeoTiff(sources.filePath("missing.tif"), c.existing, ImageLayerType::ORTHOMOSAIC,
                           QString());
    if (c.answer) {
      ASSERT_EQ(shown.count(notification::Code::FAILED_IMPORT_GEOTIFF_EXPORT_LOGS), 1);
      // The outcome depends on the answer, so no report may come before it.
      EXPECT_EQ(finished.count(), 0);
      // Answers as the user would. Looking up an answer that the notice does not offer fails the
      // test.
      shown.notices.back()->callbacks.at (*c.answer)();
    } else {
      EXPECT_EQ(shown.count(notification::Code::FAILED_IMPORT_GEOTIFF), 1);
    }
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).value<Backend::ImportGeoTiffResult>().result, c.expected);
  }
}

TEST_F(ImportGeoTiffBackendTest, cancellingTheLowDiskSpaceWarningCreatesNothing) {
  // 1024 bytes free against a file of about 1.7 MB brings up the warning.
  lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(1024); });
  ShownNotices shown(&noticeService);
  makeBackend();
  QSignalSpy finished(backend.get(), &Backend::finished);
  backend->importGeoTiff(rgb(), {}, ImageLayerType::INVALID, QString());
  ASSERT_EQ(shown.count(notification::Code::LOW_DISK_SPACE_FOR_GEOTIFF_IMPORT), 1);
  EXPECT_EQ(finished.count(), 0);
  // While the question is open nothing runs yet, and the import does not count as processing.
  EXPECT_FALSE(backend->isProcessing());
  shown.notices.back()->callbacks.at(notification::CANCEL)();
  ASSERT_EQ(finished.count(), 1);
  EXPECT_EQ(finished.at(0).at(0).value<Backend::ImportGeoTiffResult>().result, Code::CANCELLED);
  EXPECT_TRUE(dataEntries().isEmpty());

  // Going on despite the warning imports the file.
  backend.reset();
  makeBackend();
  QSignalSpy again(backend.get(), &Backend::finished);
  // The small free space is still set, so the warning comes a second time. The copy made by rgb()
  // above is used again.
  backend->importGeoTiff(sources.filePath("RGB.byte.tif"), {}, ImageLayerType::INVALID, QString());
  // The last notice is the one of the second import.
  shown.notices.back()->callbacks.at(notification::YES)();
  ASSERT_TRUE(waitForCount(again, 1));
  const auto result = again.at(0).at(0).value<Backend::ImportGeoTiffResult>();
  layer.reset(result.layer);
  EXPECT_EQ(result.result, Code::SUCCESS);
}

TEST_F(ImportGeoTiffBackendTest, aReadOnlyStorageFolderIsRefusedBeforeTheCopy) {
  struct Case {
    qint64 available;
    bool madeByImport;
  };
  const QString source = rgb();
  // Little space and plenty of space lead to the same refusal, so the read-only folder is noticed
  // before the low-space question could be asked. The third row repeats it for the other edition.
  for (const Case& c : {Case{1024, false}, Case{qint64(1) << 50, false}, Case{1024, true}}) {
    SCOPED_TRACE(std::to_string(c.available) + (c.madeByImport ? " made by import" : ""));
    installEdition(c.madeByImport);
    // The function stays installed after this round, so it holds its own copy of the number and no
    // reference to the row.
    lowDiskSpaceChecker::setVolumeSource([available = c.available](const QString&) {
      return lowDiskSpaceChecker::VolumeState{available, true};
    });
    ShownNotices shown(&noticeService);
    backend.reset();
    makeBackend();
    QSignalSpy finished(backend.get(), &Backend::finished);
    backend->importGeoTiff(source, {}, ImageLayerType::ORTHOMOSAIC, QString());
    EXPECT_TRUE(onlyReadOnlyStorageNotice(shown, folders().dataFolder()));
    // Nothing began, and the map the import was to fill is kept.
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).value<Backend::ImportGeoTiffResult>().result, Code::CANCELLED);
    EXPECT_FALSE(backend->isProcessing());
    EXPECT_TRUE(dataEntries().isEmpty());
    // The refusal must not cost the user the source file.
    EXPECT_TRUE(QFileInfo(source).isFile());
  }
}

TEST_F(ImportGeoTiffBackendTest, aFullDiskIsNamedAndNotTheFile) {
  using Notice = notification::Code;
  const QString source = rgb();  // 1.7 MB, on the disk of the sources
  // The disk of 1 MiB is smaller than the source. The body's verdict is the bool it returns, so it
  // writes what went wrong to stderr instead of using expectations.
  const auto result = velmora::sys::testing::runOnSmallDisk(1 << 20, [&](const std::string& disk) {
    velmora::sys::testing::skipChildUnlessOnSmallVolume(disk);
    // Pool threads started before the small disk would not see it.
    QThreadPool::globalInstance()->waitForDone();
    const QString storage = QString::fromStdString(disk);
    bool ok = true;
    for (const bool madeByImport : {false, true}) {
      installEdition(madeByImport);
      // The storage folder is set after the edition and before init(), which sets up the folders
      // from both.
      settings().setStorageFolder(storage);
      if (!folders().init()) return false;
      ShownNotices shown(&noticeService);
      backend.reset();
      makeBackend();
      QSignalSpy finished(backend.get(), &Backend::finished);
      // Waits for the notice and not for the report, because one edition holds its report back
      // until the notice is answered.
      QSignalSpy noticed(&noticeService, &NotificationService::notificationChanged);
      // SetUp's free-space source still claims 2^50 bytes, so no low-space question comes first
      // and the copy itself runs into the full disk.
      backend->importGeoTiff(source, {}, ImageLayerType::ORTHOMOSAIC, QString());
      if (!waitForCount(noticed, 1) || shown.notices.empty()) {
        std::cerr << "no notice\n";
        return false;
      }
      const QString message = shown.notices.back()->message;
      // The map made for the import goes once the user has read why.
      if (madeByImport && finished.isEmpty()) {
        shown.notices.back()->callbacks.at(notification::OK)();
      }
      const Code expected = madeByImport ? Code::FAILED_DELETE_PROJECT : Code::FAILED_DO_NOTHING;
      // Exactly one notice may appear. It names the storage folder and not the source file, as the
      // disk is at fault; the partial copy must be gone as well.
      const bool right = shown.count(Notice::NOT_ENOUGH_EMPTY_SPACE_ON_DISK_FOR_IMPORT_OR_MIGRATION) ==
                             1 &&
                         shown.notices.size() == 1 &&
                         message.contains(storage) && !message.contains(source) &&
                         finished.count() == 1 &&
                         finished.at(0).at(0).value<Backend::ImportGeoTiffResult>().result ==
                             expected &&
                         dataEntries().isEmpty();
      if (!right) {
        std::cerr << "edition " << madeByImport << ": " << message.toStdString() << "; left "
                  << dataEntries().join(", ").toStdString() << "\n";
      }
      // Keeps going after a failure, so that one run tells about both editions.
      ok = ok && right;
    }
    return ok;
  });
  if (result == velmora::sys::testing::ChildResult::SKIPPED) GTEST_SKIP() << "no small disk";
  EXPECT_EQ(result, velmora::sys::testing::ChildResult::PASSED);
}

TEST_F(ImportGeoTiffBackendTest, destroyingTheBackendDuringTheCopyWaitsAndLeavesNoFile) {
  QFile big(sources.filePath("big.tif"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  ASSERT_TRUE(big.resize(qint64(512) << 20));  // sparse: quick to make, slow to copy
  big.close();
  ProgressRecorder progress(&bar);
  makeBackend();
  // The type is given because a file of zeros offers none to find; so the import gets as far as
  // the copy.
  backend->importGeoTiff(big.fileName(), {}, ImageLayerType::ORTHOMOSAIC, QString());
  // No events were processed since the start, so the end of the copy cannot have been reported
  // yet, however fast it was.
  ASSERT_TRUE(backend->isProcessing());
  backend.reset();
  // Delivers the bar's queued signals, on which the counts below depend.
  QCoreApplication::processEvents();
  EXPECT_EQ(progress.starts, 1);
  // An import cut short stops its bar once; otherwise the bar would stay on the screen with nobody
  // left to end it.
  EXPECT_EQ(progress.stops, 1);
  EXPECT_FALSE(busy.isBusy());
  EXPECT_TRUE(settings().getLastLoadingProject().isEmpty());
  // That the destructor waited shows in the files: a copy still running would leave its
  // partial file. The pool thread counts itself active a moment longer, until it has left
  // the finished job, so the pool is only asked to empty.
  EXPECT_TRUE(dataEntries().isEmpty()) << dataEntries().join(", ").toStdString();
  // No image may be registered for a copy that never became whole.
  EXPECT_TRUE(imageManager->geoTiffImageCount() == 0);
  EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));
}

TEST_F(ImportGeoTiffBackendTest, aCancelFromTheBarStopsTheCopyAndLeavesNoFile) {
  QFile big(sources.filePath("big.tif"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  ASSERT_TRUE(big.resize(qint64(512) << 20));  // sparse: quick to make, slow to copy
  big.close();
  makeBackend();
  QSignalSpy finished(backend.get(), &Backend::finished);
  backend->importGeoTiff(big.fileName(), {}, ImageLayerType::ORTHOMOSAIC, QString());
  ASSERT_TRUE(backend->isProcessing());
  // Emitting the bar's own signal stands in for the user, so the backend is reached by the way it
  // listens on.
  emit bar.progressCancelled();  // the user confirmed the cancel
  ASSERT_TRUE(waitForCount(finished, 1));
  EXPECT_EQ(finished.at(0).at(0).value<Backend::ImportGeoTiffResult>().result, Code::CANCELLED);
  EXPECT_FALSE(backend->isProcessing());
  // Checked as soon as the report is in: the partial file must be gone by the time the import
  // calls itself cancelled.
  EXPECT_TRUE(dataEntries().isEmpty()) << dataEntries().join(", ").toStdString();
  EXPECT_EQ(imageManager->geoTiffImageCount(), 0);
}

// A cancel that arrives once the copy is whole, before its report or while
// the copy is being loaded, still ends the import as cancelled with nothing
// left behind.
TEST_F(ImportGeoTiffBackendTest, aCancelAfterTheCopyStillEndsTheImportAsCancelled) {
  // Copied once outside the loop, since both rounds import the same file.
  const QString source = rgb();
  // How many reports of finished pool work are let through before the cancel.
  for (const int reportsBeforeCancel : {0, 1}) {
    SCOPED_TRACE(reportsBeforeCancel);
    ReceivedEvents received(usageEvents);
    makeBackend();
    QSignalSpy finished(backend.get(), &Backend::finished);
    backend->importGeoTiff(source, {}, ImageLayerType::INVALID, QString());
    ASSERT_TRUE(backend->isProcessing());
    // Without turning the event loop the pool ends its work while its
    // report waits: first the copy's, then the loading's.
    for (int report = 0;; ++report) {
      ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(60000));
      if (report == reportsBeforeCancel) break;
      // Delivers the waiting report so that the next piece of pool work is started; the loop then
      // waits for that work to end.
      QCoreApplication::sendPostedEvents();
    }
    // Makes sure that the cancel really comes before the end of the import; otherwise the round
    // would test nothing.
    ASSERT_EQ(finished.count(), 0);
    emit bar.progressCancelled();
    ASSERT_TRUE(waitForCount(finished, 1));
    EXPECT_EQ(finished.at(0).at(0).value<Backend::ImportGeoTiffResult>().result, Code::CANCELLED);
    // The layer must be null, as the test takes no ownership of one here.
    EXPECT_EQ(finished.at(0).at(0).value<Backend::ImportGeoTiffResult>().layer, nullptr);
    EXPECT_FALSE(backend->isProcessing());
    EXPECT_FALSE(busy.isBusy());
    EXPECT_TRUE(dataEntries().isEmpty()) << dataEntries().join(", ").toStdString();
    // In the second round the image was already loaded, so the cancel has to take it out again.
    EXPECT_EQ(imageManager->geoTiffImageCount(), 0);
    const auto events = received.named("IMPORT_GEOTIFF");
    ASSERT_EQ(events.size(), 1);
    // A cancel by the user is recorded as cancelled, while an import left at the type question
    // carries cancel.
    EXPECT_EQ(events[0].value("ACTION"), "cancelled");
    backend.reset();
  }
}

TEST_F(ImportGeoTiffBackendTest, suppressedProgressTouchesNoBarAndNoBusyState) {
  ProgressRecorder progress(&bar);
  int busyChanges = 0;
  QObject::connect(&busy, &BusyStateController::isBusyChanged, [&busyChanges] { ++busyChanges; });
  // Made before run(), which would otherwise build a backend with progress.
  makeBackend(true);
  const auto result = run(rgb(), ImageLayerType::INVALID);
  ASSERT_EQ(result.result, Code::SUCCESS);
  EXPECT_EQ(progress.starts, 0);
  EXPECT_EQ(progress.stops, 0);
  EXPECT_EQ(progress.completions, 0);
  EXPECT_EQ(busyChanges, 0);

  // With progress the bar runs from start to completion.
  ProgressRecorder shown(&bar);
  backend.reset();
  makeBackend();
  // Removes the first import's image while its layer still has the id; run() then stores the new
  // layer.
  imageManager->removeImageCompletely(layer->id());
  layer.reset();
  ASSERT_EQ(run(sources.filePath("RGB.byte.tif"), ImageLayerType::INVALID).result, Code::SUCCESS);
  EXPECT_EQ(shown.starts, 1);
  EXPECT_EQ(shown.completions, 1);
  // The same counter stayed at zero above, so this shows that its connection works and the earlier
  // zero has meaning.
  EXPECT_GT(busyChanges, 0);
}

}  // namespace
