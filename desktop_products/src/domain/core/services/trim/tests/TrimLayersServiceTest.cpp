/*
 * Exercises the trimming service over small GeoTIFF layers and boundaries made in temporary
 * folders, with a fake project that records what a run hands back. Layers and boundaries are added
 * first, then the service is created, which fills its list, and then a trim is started. Runs work
 * on the global thread pool and end through the event loop, so tests pump events until the fake
 * project has counted the end and no busy handle is left. Notices, usage events and the files in
 * the Data folder are then compared with what was expected.
 */
#include "domain/core/services/trim/TrimLayersService.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMultiMap>
#include <QSignalSpy>
#include <QThreadPool>

#include <condition_variable>
#include <functional>
#include <mutex>

#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/testing/TestRasters.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/ThreadSanitizer.h"
#include "Velmora/sys/testing/TemporaryFolder.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/entities/AbstractProject.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/helpers/GeometryAttributes.h"
#include "domain/core/models/BoundaryItem.h"
#include "domain/core/models/BoundaryModel.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/models/LayersListFilterModel.h"
#include "domain/core/models/SortedDisplayNamesModel.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "domain/core/services/image/ImageInformation.h"
#include "domain/core/services/indexgenerator/testing/IndexLayersTest.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "domain/storage/Boundary.h"
#include "testing/QtPrinters.h"

namespace core::services {
namespace {

using application::ImageLayerType;
using application::ProjectState;
using quarn::coordinates::LatLng;
using quarn::log::LogLevel;
using Events = QVector<QMultiMap<QString, QVariant>>;

// What the service needs of an open project, over the fixture's layers, boundaries and image
// manager.
class FakeProject : public AbstractProject {
 public:
  // The layer and boundary models are borrowed from the fixture and must outlive the project. The
  // image manager is shared.
  FakeProject(LayersListModel* layers, BoundaryModel* boundaries,
              std::shared_ptr<ImageManager> manager, const application::paths::Folders& folders)
      : m_layers(layers),
        m_boundaries(boundaries),
        m_manager(std::move(manager)),
        m_folders(folders) {}

  QString projectId() const override { return "5d1c2a0e-9a3b-4d0e-8f51-3c8f4a7e2b11"; }
  QString projectName() const override { return "Field"; }
  QString projectDescription() const override { return {}; }
  QString groupValue(application::ProjectGroupType) const override { return {}; }
  std::shared_ptr<ImageManager> imageManager() const override { return m_manager; }
  application::paths::Folders folders() const override { return m_folders; }
  // Called at the end of a run, whether it succeeded, failed or was cancelled. The counter is what
  // runEnded() compares.
  void goToNextProjectState() override { ++nextStates; }
  void setProjectState(ProjectState) override {}
  BoundaryModel* boundaryModel() const override { return m_boundaries; }
  LayersListModel* layersModel() const override { return m_layers; }
  QSet<QString> layerNames() const override { return names; }
  // The project becomes the parent, so inserted layers are destroyed with it. Their names are not
  // added to `names`, so that set stays as the test prepared it.
  void insertLayers(const QVector<ImageLayerItem*>& items) override {
    for (ImageLayerItem* item : items) {
      item->setParent(this);
      inserted.append(item);
    }
  }
  AbstractLayerItem* selectedLayer() const override { return selected; }
  void selectAndCenterLayer(const QUuid&) override {}
  ImageInformation gatherImageInformationForLayer(const QUuid&) const override { return {}; }
  AbstractLayerItem* abstractLayerItem(const QUuid&) const override { return nullptr; }

  QVector<ImageLayerItem*> inserted;
  // The names that count as taken, filled by addLayer() and by tests that want a clash.
  QSet<QString> names;
  // Has to be set before the service is created to decide which layer starts checked.
  AbstractLayerItem* selected = nullptr;
  int nextStates = 0;

 private:
  LayersListModel* m_layers;
  BoundaryModel* m_boundaries;
  std::shared_ptr<ImageManager> m_manager;
  application::paths::Folders m_folders;
};

// Ends of runs arrive as events on this thread, so a plain sleep would never see them. After the
// timeout the condition is evaluated a last time and its answer returned.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 60000) {
  QElapsedTimer waited;
  waited.start();
  while (!done() && waited.elapsed() < timeoutMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return done();
}

// Holds every thread of the global pool until it goes, so that a run queued meanwhile starts
// only then.
class HeldPool {
 public:
  // Starts one blocking task per pool thread and returns only when all of them are waiting. From
  // then on a newly queued task finds no free thread and stays in the queue.
  HeldPool() : m_threads(QThreadPool::globalInstance()->maxThreadCount()) {
    for (int i = 0; i < m_threads; ++i) {
      // The pool's queue is Qt's own lock, which the thread sanitizer cannot see.
      velmora::sys::handOver(this);
      QThreadPool::globalInstance()->start([this] {
        velmora::sys::takeOver(this);
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_waiting;
        m_changed.notify_all();
        // Waiting gives up the mutex, which lets the next task count itself in. The predicate
        // matters because the same condition variable also signals changes of the counter.
        m_changed.wait(lock, [this] { return m_released; });
        --m_waiting;
        // Notified while the lock is still held, so the destructor cannot return and destroy the
        // condition variable before this call is done.
        m_changed.notify_all();
      });
    }
    // The tasks use this object through its address, so it must stay where it was built until the
    // destructor has seen them leave.
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_waiting == m_threads; });
  }
  // Returns once every held thread has let go of this object.
  ~HeldPool() {
    // Tests put the object in an inner block. Leaving the block releases the threads, and the run
    // queued meanwhile can then start.
    std::unique_lock<std::mutex> lock(m_mutex);
    m_released = true;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_waiting == 0; });
  }

 private:
  // Read once at construction, so that the number of tasks started and the number waited for
  // agree.
  const int m_threads;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  int m_waiting = 0;
  bool m_released = false;
};

// Holds what a run needs beyond its service: project, models, progress bar, notices and busy
// state. Tests create the service themselves, since its creation reads the layers, boundaries and
// selection present at that moment.
class TrimLayersServiceTest : public indexTesting::IndexLayersTest {
 protected:
  void SetUp() override {
    IndexLayersTest::SetUp();
    GDALAllRegister();
    CPLSetConfigOption("GDAL_PAM_ENABLED", "NO");
    // Plenty of room by default, 2^50 bytes. Tests of the warning replace this source.
    lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(1) << 50; });
    // Needs the layer model and image manager that the base class has set up.
    m_project = std::make_unique<FakeProject>(m_layers.get(), &m_boundaries, m_manager, folders());
    // Keeps the trim events apart from other usage events. The spelling of the name must match the
    // one the service sends.
    m_events = QObject::connect(
        &m_usageEvents, &application::mixpanel::testing::MixpanelEventRecorder::eventReceived,
        [this](const QString& name, const QMultiMap<QString, QVariant>& p) {
          if (name == "LAYER_TRIMED") m_trimEvents.append(p);
        });
    m_notices =
        std::make_unique<QSignalSpy>(&m_noticeService, &NotificationService::notificationChanged);
  }
  void TearDown() override {
    QObject::disconnect(m_events);
    // Deferred deletions are sent explicitly, since processEvents() does not deliver them without
    // a running event loop. The second pass below takes those that arose from destroying the
    // project and the boundaries.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_project.reset();
    m_boundaryItems.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    lowDiskSpaceChecker::setFreeSpaceSource({});
    IndexLayersTest::TearDown();
  }

  // A 64 x 48 raster layer of that type in the Data folder, registered with the image manager.
  ImageLayerItem* addLayer(const QString& name, ImageLayerType type) {
    // An orthomosaic gets three byte bands. The other types get a single band of 32-bit floats, as
    // elevation and index values need.
    const bool rgb = type == ImageLayerType::ORTHOMOSAIC;
    const QString raster = m_sources.file((name + ".tif").toStdString()).c_str();
    quarn::imageio::testing::writeRaster(
        raster.toStdString(), {64, 48, rgb ? 3 : 1, rgb ? GDT_Byte : GDT_Float32, true, true});
    std::unique_ptr<ImageLayerItem> item =
        type == ImageLayerType::ORTHOMOSAIC
            ? LayerService::createEmptyOrthomosaicLayer(edition::noEdition(), name, m_manager, {})
        : type == ImageLayerType::DSM
            ? LayerService::createEmptyDSMLayer(edition::noEdition(), name, m_manager, {}, {})
            : LayerService::createEmptyIndexLayer(edition::noEdition(), name, m_manager, "NDVI", {},
                                                  {}, {});
    item->setDataFolder(data());
    const QString path = data() + item->fileName();
    // The source stays in its own folder and the layer works on a copy under its own file name.
    // Damaging that copy therefore leaves the source intact.
    EXPECT_TRUE(QFile::copy(raster, path));
    EXPECT_EQ(LayerService::addGeolocatedImageToImageLayer(*item, path, m_manager),
              application::LayerServiceErrorCode::NONE);
    // The model gets a plain pointer while the fixture keeps ownership. Moving the unique pointer
    // afterwards does not change the item's address.
    m_layers->addLayer(item->id(), item.get(), application::ItemState::EXISTING);
    m_items.push_back(std::move(item));
    // Records the name as taken, as the fake project does not derive its names from the layer
    // model.
    m_project->names.insert(name);
    return m_items.back().get();
  }

  // A boundary over the rectangle of source pixels from (row, col), `rows` x `cols`, of that
  // visual type, its data file in the Data folder.
  BoundaryItem* addBoundary(const QString& name, double row, double col, double rows, double cols,
                            geometry::VisualGeometryType type) {
    // Pixel positions are turned into coordinates through the reference raster, so
    // writeReference() has to run before this.
    const quarn::imageio::GeoTiffReader reader(m_sources.file("reference.tif"), false, true);
    const auto transform = reader.getGeoImageTransform();
    quarn::geometry::Geometry<LatLng> polygon;
    polygon.type = quarn::geometry::GeometryType::Polygon;
    std::vector<LatLng> ring;
    // Closed ring with the first corner repeated. For (6, 8, 30, 40) it spans rows 6 to 36 and
    // columns 8 to 48, inside a raster of 48 rows and 64 columns. A start at -5000 lies far
    // outside.
    for (const auto& [r, c] : {std::pair{row, col},
                               {row, col + cols},
                               {row + rows, col + cols},
                               {row + rows, col},
                               {row, col}}) {
      ring.push_back(transform.pixelToLatLng(r, c));
    }
    polygon.polygons.push_back({ring, {}});
    // UNSET is represented by leaving the attribute out.
    if (type != geometry::VisualGeometryType::UNSET)
      geometry::addVisualTypeAttribute(polygon, type);
    // The running number keeps file names distinct, and the prefix is what madeFiles() uses to
    // leave these files out.
    const QString file = "boundary_" + QString::number(m_boundaryItems.size()) + ".geojson";
    data::storage::Boundary record(QUuid::createUuid(), name, file);
    auto item = std::make_unique<BoundaryItem>(record, nullptr);
    item->setDataFolder(data());
    item->setGeometry(GeometryItem::create(polygon, nullptr));
    // Creates an empty file. The geometry was already set on the item.
    QFile(data() + file).open(QIODevice::WriteOnly);
    m_boundaries.addBoundary(item->id(), item.get(), application::ItemState::EXISTING, true);
    m_boundaryItems.push_back(std::move(item));
    return m_boundaryItems.back().get();
  }
  // Same width, height and flags as the layers' rasters, so that the pixel positions given to
  // addBoundary() can be read as positions in a layer.
  void writeReference() {
    quarn::imageio::testing::writeRaster(m_sources.file("reference.tif"),
                                         {64, 48, 1, GDT_Byte, true, true});
  }
  // Call after adding layers and boundaries and after choosing the selected layer. The usage event
  // is sent when the returned service is destroyed, so tests that check it reset the pointer
  // first.
  std::unique_ptr<TrimLayersService> service() {
    return std::make_unique<TrimLayersService>(m_project.get(), folders(), m_progress,
                                               m_noticeService, m_usageEvents, &m_busy, nullptr);
  }
  static QStringList names(const CheckableItemModel& model) {
    QStringList all;
    for (int row = 0; row < model.rowCount(); ++row) {
      all << model.data(model.index(row), CheckableItemModel::Name).toString();
    }
    return all;
  }
  // Sets every row, so layers that are not named become unchecked, including one that the service
  // had checked itself.
  static void checkOnly(CheckableItemModel& model, const QStringList& checked) {
    const QStringList all = names(model);
    for (int row = 0; row < all.size(); ++row)
      model.setItemChecked(row, checked.contains(all[row]));
  }
  // Delivers pending events first. The list holds the notices since the spy was last cleared, not
  // just those since the previous call.
  std::vector<NotificationData> notices() {
    QCoreApplication::processEvents();
    std::vector<NotificationData> shown;
    for (const QList<QVariant>& arguments : *m_notices) {
      shown.push_back(*arguments.at(0).value<NotificationDataPtr>());
    }
    return shown;
  }
  bool busy() const { return m_busy.activeBusyHandleCount() > 0; }
  // `runs` is the total since the test began, so a second run is awaited with 2. The busy state is
  // asked as well, because a new start is refused until the run has ended completely.
  bool runEnded(int runs = 1) {
    return waitUntil([&] { return m_project->nextStates == runs && !busy(); });
  }
  // The files of the Data folder other than the sources' and the boundaries'.
  QStringList madeFiles() const { return producedFiles().filter(QRegExp("^(?!boundary_)")); }

  velmora::sys::testing::TemporaryFolder m_sources;
  BoundaryModel m_boundaries{nullptr};
  std::vector<std::unique_ptr<BoundaryItem>> m_boundaryItems;
  // The application's bar, notices and busy state, which outlive the runs.
  ProgressService m_progress;
  // Referenced by the services under test, and by runs that go on after their service, so these
  // are members and not locals of a test.
  NotificationService m_noticeService;
  BusyStateController m_busy{0, nullptr};
  application::mixpanel::testing::MixpanelEventRecorder
      m_usageEvents;  // the service's, which outlives it
  std::unique_ptr<FakeProject> m_project;
  QMetaObject::Connection m_events;
  Events m_trimEvents;
  // Declared after the notice service that it watches, so it is destroyed before it.
  std::unique_ptr<QSignalSpy> m_notices;
};

// Boundaries of the visual types BOUNDARY and UNSET are offered by name; the first one's
// touched layers are listed with the project's selected layer checked, and counted for the disk
// check whether checked or not. Another selection refills the list.
TEST_F(TrimLayersServiceTest, offersBoundariesAndTheLayersTheSelectedOneTouches) {
  writeReference();
  addLayer("Ortho", ImageLayerType::ORTHOMOSAIC);
  ImageLayerItem* dsm = addLayer("DSM", ImageLayerType::DSM);
  // Selected before the service is created, which is why DSM and not the first layer starts
  // checked.
  m_project->selected = dsm;
  addBoundary("Field B", 5, 5, 20, 20, geometry::VisualGeometryType::BOUNDARY);
  addBoundary("Obstacle", 5, 5, 20, 20, geometry::VisualGeometryType::OBSTACLE);
  addBoundary("Away", -5000, -5000, 20, 20, geometry::VisualGeometryType::UNSET);
  const auto trim = service();

  const QAbstractItemModel& boundaries = *trim->sortedBoundaryModel();
  // Three boundaries were added and the obstacle is left out.
  ASSERT_EQ(boundaries.rowCount(), 2);
  // The offered list is sorted by name, so "Away" comes first. The initial boundary follows the
  // order of adding instead and is "Field B".
  EXPECT_EQ(boundaries.index(0, 0).data(AbstractLayerItemModel::DisplayName), "Away");
  EXPECT_EQ(trim->boundaryId(), m_boundaryItems[0]->id());  // the model's first row

  CheckableItemModel& layers = *trim->layersToTrimModel();
  // The layers keep the order of the layer model, not that of their names.
  EXPECT_EQ(names(layers), (QStringList{"Ortho", "DSM"}));
  EXPECT_EQ(layers.numberOfCheckedItems(), 1);
  EXPECT_EQ(trim->layerId(1), dsm->id());
  // Row 2 is past the end of two layers and gives a null id.
  EXPECT_TRUE(trim->layerId(2).isNull());
  // Sums both rasters although only DSM is checked.
  qint64 bytes = 0;
  for (const auto& item : m_items) bytes += m_manager->getGeoTiffImage(item->id())->fileSizeBytes();
  EXPECT_EQ(trim->totalSizeBytes(), bytes);

  QSignalSpy refilled(trim.get(), &TrimLayersService::layersToTrimModelChanged);
  const quarn::testing::LogCapture quiet(LogLevel::CRITICAL);
  // Index 2 is "Away", the third boundary added. It touches no layer, so list and size become
  // empty.
  trim->extractLayersToTrim(m_boundaryItems[2].get());
  EXPECT_EQ(refilled.count(), 1);
  EXPECT_EQ(layers.rowCount(), 0);
  EXPECT_EQ(trim->totalSizeBytes(), 0);
  // Null neither refills the list nor emits the signal again.
  trim->extractLayersToTrim(nullptr);  // kept as it was
  EXPECT_EQ(refilled.count(), 1);

  LayersListFilterModel all(m_layers.get(), nullptr, LayersListFilterModel::IMAGE_LAYERS, nullptr);
  EXPECT_TRUE(
      TrimLayersService::boundaryIntersectsLayer(m_boundaryItems[0].get(), &all, m_manager));
  EXPECT_FALSE(
      TrimLayersService::boundaryIntersectsLayer(m_boundaryItems[2].get(), &all, m_manager));
}

// The checked layers become new layers named after the layer and the boundary, unique among
// the project's names; the run works from what was checked when it started. The usage event
// counts them when the service goes.
TEST_F(TrimLayersServiceTest, aRunAddsOneNamedLayerPerCheckedLayer) {
  writeReference();
  addLayer("Ortho", ImageLayerType::ORTHOMOSAIC);
  addLayer("DSM", ImageLayerType::DSM);
  addLayer("NDVI", ImageLayerType::INDEX);
  addBoundary("Field A", 6, 8, 30, 40, geometry::VisualGeometryType::BOUNDARY);
  // Taken beforehand, so the trimmed DSM needs a numbered name while the orthomosaic gets the
  // plain one.
  m_project->names.insert("DSM - Field A");
  auto trim = service();
  // NDVI is offered but stays unchecked. It must not appear among the results even though it is
  // checked after the start.
  checkOnly(*trim->layersToTrimModel(), {"Ortho", "DSM"});

  ProgressService* bar = &m_progress;
  // The spies are connected before the start, as the first signals may be emitted during doTrim().
  QSignalSpy started(bar, &ProgressService::requestStartProgress);
  QSignalSpy messages(bar, &ProgressService::requestSetProgressMessage);
  QSignalSpy completed(bar, &ProgressService::requestCompleteProgress);
  trim->doTrim();
  // The busy handle is taken within doTrim() itself, before an event is processed.
  EXPECT_TRUE(busy());
  trim->layersToTrimModel()->checkAll();  // after the start: changes nothing of this run
  ASSERT_TRUE(runEnded());
  // Awaited separately, since the end of the run does not promise that the bar has completed
  // already.
  ASSERT_TRUE(waitUntil([&] { return completed.count() == 1; }));
  ASSERT_EQ(started.count(), 1);
  EXPECT_TRUE(started[0][0].toBool());  // the user can cancel
  EXPECT_TRUE(started[0][1].toBool());  // the bar shows
  ASSERT_EQ(messages.count(), 1);
  EXPECT_EQ(messages[0][0].toString(), "Trimming…");

  ASSERT_EQ(m_project->inserted.size(), 2);
  const ImageLayerItem& ortho = *m_project->inserted[0];
  const ImageLayerItem& dsm = *m_project->inserted[1];
  EXPECT_EQ(ortho.displayName(), "Ortho - Field A");
  // The fake project does not add inserted names to its set, so the same helper still gives the
  // expected variant after the run.
  EXPECT_EQ(dsm.displayName(),
            ::helpers::uniqueDisplayName(m_project->names, "DSM - Field A", true));
  EXPECT_EQ(dsm.imageLayerType(), ImageLayerType::DSM);
  // The layers must belong to the project's thread, although their rasters are written on a pool
  // thread.
  EXPECT_EQ(ortho.thread(), m_project->thread());
  EXPECT_TRUE(m_manager->hasGeoTiffImage(dsm.id()));
  // File names do not follow the order of the layers, so they are sorted before the comparison
  // with the folder's listing.
  QStringList files{ortho.fileName(), dsm.fileName()};
  files.sort();
  EXPECT_EQ(madeFiles(), files);
  EXPECT_TRUE(notices().empty());

  // Measured while both files are there. The event is expected to report the bytes written, not
  // the size of the sources.
  const qint64 written =
      QFileInfo(data() + ortho.fileName()).size() + QFileInfo(data() + dsm.fileName()).size();
  // Destroying the service sends the usage event.
  trim.reset();
  ASSERT_EQ(m_trimEvents.size(), 1);
  const auto& event = m_trimEvents[0];
  EXPECT_EQ(event.value("PROJECT_ID").toString(), m_project->projectId());
  EXPECT_EQ(event.value("TRIMED_LAYER_TYPES").toStringList(), (QStringList{"ORTHOMOSAIC", "DSM"}));
  EXPECT_EQ(event.value("NUMBER_OF_TRIMED_LAYER").toInt(), 2);
  EXPECT_EQ(event.value("NUMBER_OF_TRIMMING_FAILED").toInt(), 0);
  EXPECT_EQ(event.value("NEEDED_DISK_SPACE_TRIMMING").toLongLong(), written);
  EXPECT_FALSE(event.value("LOW_DISK_SPACE_WARNED_TRIMMING").toBool());
}

// A layer that cannot be trimmed fails alone: the others are added, the notice names it, and
// it leaves no file.
TEST_F(TrimLayersServiceTest, anIncompleteRunAddsTheTrimmedLayersAndNamesTheOthers) {
  writeReference();
  addLayer("Ortho", ImageLayerType::ORTHOMOSAIC);
  // The angle brackets show that the notice escapes layer names for rich text.
  ImageLayerItem* dsm = addLayer("DSM <1>", ImageLayerType::DSM);
  addBoundary("Field A", 6, 8, 30, 40, geometry::VisualGeometryType::BOUNDARY);
  const auto trim = service();
  trim->layersToTrimModel()->checkAll();
  // Cut after the service was created, so the layer is still offered and checked. The failure then
  // comes from reading it during the run.
  ASSERT_TRUE(QFile(data() + dsm->fileName()).resize(100));  // unreadable now

  const quarn::testing::LogCapture quiet(LogLevel::CRITICAL);
  QSignalSpy stopped(&m_progress, &ProgressService::requestStopProgress);
  QSignalSpy completed(&m_progress, &ProgressService::requestCompleteProgress);
  trim->doTrim();
  ASSERT_TRUE(runEnded());
  // A run with a failed layer stops the bar even though another layer was added.
  ASSERT_TRUE(waitUntil([&] { return stopped.count() == 1; }));  // stopped, not completed
  EXPECT_EQ(completed.count(), 0);
  ASSERT_EQ(m_project->inserted.size(), 1);
  EXPECT_EQ(m_project->inserted[0]->displayName(), "Ortho - Field A");
  // The one file left belongs to the added layer, so the failed trim has removed its own.
  EXPECT_EQ(madeFiles(), QStringList{m_project->inserted[0]->fileName()});
  const auto shown = notices();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].type, notification::Type::ERROR);
  EXPECT_EQ(shown[0].code, notification::Code::TRIM_LAYERS_FAILED);
  EXPECT_TRUE(shown[0].message.contains("DSM &lt;1&gt;")) << shown[0].message.toStdString();
  EXPECT_FALSE(shown[0].message.contains("Ortho"));
}

// A boundary that touches no layer offers none; trimming then fails with the notice and adds
// nothing.
TEST_F(TrimLayersServiceTest, aBoundaryAwayFromEveryLayerFails) {
  writeReference();
  addLayer("Ortho", ImageLayerType::ORTHOMOSAIC);
  addBoundary("Away", -5000, -5000, 20, 20, geometry::VisualGeometryType::BOUNDARY);
  const auto trim = service();
  // With nothing offered nothing can be checked. doTrim() still makes a run that ends, which is
  // what the wait below relies on.
  EXPECT_EQ(trim->layersToTrimModel()->rowCount(), 0);
  const quarn::testing::LogCapture quiet(LogLevel::CRITICAL);
  trim->doTrim();
  ASSERT_TRUE(runEnded());
  EXPECT_TRUE(m_project->inserted.isEmpty());
  const auto shown = notices();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].code, notification::Code::TRIM_LAYERS_FAILED);
  EXPECT_TRUE(madeFiles().isEmpty());
}

// A cancel from the bar ends the run without layers, files or notice.
TEST_F(TrimLayersServiceTest, aCancelledRunAddsNothingAndShowsNothing) {
  writeReference();
  for (const char* name : {"A", "B", "C"}) addLayer(name, ImageLayerType::ORTHOMOSAIC);
  addBoundary("Field A", 6, 8, 30, 40, geometry::VisualGeometryType::BOUNDARY);
  const auto trim = service();
  trim->layersToTrimModel()->checkAll();
  {
    // With the pool blocked, doTrim() can only queue its work. The cancel therefore arrives before
    // the trimming begins, whatever the speed of the machine.
    HeldPool held;  // the run waits until the user cancelled
    trim->doTrim();
    emit m_progress.progressCancelled();
  }
  // A cancelled run also advances the project and gives back its busy handle.
  ASSERT_TRUE(runEnded());
  EXPECT_TRUE(m_project->inserted.isEmpty());
  EXPECT_TRUE(notices().empty());
  EXPECT_TRUE(madeFiles().isEmpty());
}

// A second start, directly or by the low-space warning's "Yes", while a run
// has not ended is refused; once it has ended, the next start runs.
TEST_F(TrimLayersServiceTest, aTrimAskedForWhileOneRunsIsRefused) {
  writeReference();
  addLayer("Ortho", ImageLayerType::ORTHOMOSAIC);
  addBoundary("Field A", 6, 8, 30, 40, geometry::VisualGeometryType::BOUNDARY);
  auto trim = service();
  trim->layersToTrimModel()->checkAll();
  // No free space makes the first call show the warning and start nothing. That leaves a "Yes"
  // callback to use later.
  lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(0); });
  trim->doTrim();
  const auto warned = notices();
  ASSERT_EQ(warned.size(), 1u);
  // Room again, so the next call starts a run without asking.
  lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(1) << 50; });
  quarn::testing::LogCapture log(quarn::log::LogLevel::WARNING);
  {
    HeldPool held;
    // The first call is queued behind the held threads. The second call and the "Yes" meet a run
    // that has not ended, which gives the two warnings counted below.
    trim->doTrim();
    trim->doTrim();
    warned[0].callbacks.at(notification::YES)();
  }
  EXPECT_EQ(log.count(quarn::log::LogLevel::WARNING, "a trim is running"), 2u);
  ASSERT_TRUE(runEnded());
  // One layer from three requests: the refused ones were not put off until later.
  EXPECT_EQ(m_project->inserted.size(), 1);
  trim->doTrim();
  // Two ends in total, one for the held run and one for this.
  ASSERT_TRUE(runEnded(2));
  EXPECT_EQ(m_project->inserted.size(), 2);
}

// The check counts every offered layer, checked or not, plus the reserve; with less free space
// the warning shows the free space, and only its "Yes" trims.
TEST_F(TrimLayersServiceTest, lowDiskSpaceWarnsWithTheFreeSpaceAndTrimsOnYes) {
  writeReference();
  addLayer("Ortho", ImageLayerType::ORTHOMOSAIC);
  addLayer("DSM", ImageLayerType::DSM);
  addBoundary("Field A", 6, 8, 30, 40, geometry::VisualGeometryType::BOUNDARY);
  auto trim = service();
  checkOnly(*trim->layersToTrimModel(), {"Ortho"});
  // Both offered layers count, though only the orthomosaic is checked, and the reserve is added to
  // them.
  const qint64 need = trim->totalSizeBytes() + lowDiskSpaceChecker::kReserveBytes;
  // Makes sure that the two ways of counting differ, so the limit tested below really includes the
  // unchecked layer.
  ASSERT_GT(trim->totalSizeBytes(), m_manager->getGeoTiffImage(m_items[0]->id())->fileSizeBytes());

  // Free space equal to the need still warns. One byte more, tried further down, does not.
  lowDiskSpaceChecker::setFreeSpaceSource([need](const QString&) { return need; });
  trim->doTrim();
  auto shown = notices();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].type, notification::Type::WARNING);
  EXPECT_EQ(shown[0].code, notification::Code::LOW_DISK_SPACE_FOR_TRIMMING);
  // The free space was set to the needed size, so formatting that number gives the text of the
  // notice.
  EXPECT_TRUE(shown[0].message.contains(::helpers::formatDataSize(need, 1)));
  // Gives a wrongly started run the chance to show itself before the checks that nothing runs.
  QCoreApplication::processEvents();
  EXPECT_FALSE(busy());
  EXPECT_EQ(m_project->nextStates, 0);
  shown[0].callbacks.at(notification::YES)();
  ASSERT_TRUE(runEnded());
  EXPECT_EQ(m_project->inserted.size(), 1);

  lowDiskSpaceChecker::setFreeSpaceSource([need](const QString&) { return need + 1; });
  // Forgets the first warning, so that the check below concerns the second run alone.
  m_notices->clear();
  trim->doTrim();
  ASSERT_TRUE(runEnded(2));
  EXPECT_TRUE(notices().empty());
  trim.reset();
  ASSERT_EQ(m_trimEvents.size(), 1);
  // The service sends one event for both runs. The warning stays recorded in it although the
  // second run had enough space.
  EXPECT_TRUE(m_trimEvents[0].value("LOW_DISK_SPACE_WARNED_TRIMMING").toBool());
}

// The run outlives its service and ends in the project; when the project is gone, its layers
// go with their files.
TEST_F(TrimLayersServiceTest, aRunEndsWithoutItsServiceAndCleansUpWithoutItsProject) {
  writeReference();
  addLayer("Ortho", ImageLayerType::ORTHOMOSAIC);
  // Selecting the layer has the service check it at creation, so doTrim() can follow directly on
  // the temporary.
  m_project->selected = m_items[0].get();
  addBoundary("Field A", 6, 8, 30, 40, geometry::VisualGeometryType::BOUNDARY);

  // The temporary service is destroyed at the end of this statement, while its run goes on or is
  // still queued.
  service()->doTrim();  // the service goes at once
  ASSERT_TRUE(runEnded());
  ASSERT_EQ(m_project->inserted.size(), 1);
  const QString kept = m_project->inserted[0]->fileName();

  // Counted after the first run, so the number includes the layer that is kept.
  const int managed = m_manager->geoTiffImageCount();
  service()->doTrim();
  // No events are processed between the start and this reset, so the end of the run finds the
  // project gone.
  m_project.reset();  // closed before the run ends
  // The order matters: first the worker finishes, then its end is delivered as an event, then the
  // deletions which that end deferred are carried out.
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();  // the end of the run
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Destroying the project removes the first layer's item but not its file. The second run's
  // raster is gone, and its image is no longer registered.
  EXPECT_EQ(madeFiles(), QStringList{kept});
  EXPECT_EQ(m_manager->geoTiffImageCount(), managed);
}

}  // namespace
}  // namespace core::services
