/*
 * Exports a project's zone layers as shapefile, GeoJSON and KML, and checks the files on disk, the
 * notices shown and the result reported in the usage event. The fixture collects notices and
 * ITEMS_EXPORTED events through signal connections. A test checks layers in the controller's
 * model, calls doExport and then turns the event loop until another event arrives, which marks the
 * end of that export. Questions about overwriting arrive as notices too, and the test answers them
 * by calling their callbacks. Cancelled exports must leave the folder just as it was before.
 */
#include "domain/export/controllers/ExportZonationController.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QThreadPool>

#include <memory>
#include <vector>

#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/export/controllers/tests/VectorExportPeers.h"
#include "domain/export/utils/tests/ExportEndingNotices.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"
#include "domain/storage/Layer.h"
#include "domain/zonation/entities/ZonationLayerItem.h"
#include "domain/zonation/testing/ZoneGeometries.h"

namespace {

using application::exports::ExportZonationController;
using application::exports::GeometryFormat;
using Properties = QMultiMap<QString, QVariant>;

// The controller is created on first use, so a test can add its layers beforehand. Everything the
// tests observe comes through m_notices, m_events, m_opened and the files below out().
class ExportZonationControllerTest : public core::testing::ProjectFixture {
 protected:
  static void SetUpTestSuite() { velmora::gdal::init(); }
  void SetUp() override {
    ProjectFixture::SetUp();
    ASSERT_TRUE(QDir().mkpath(folders().dataFolder()));
    // Only the parent folder is made here. The project's own folder inside it is left to the
    // export, unless writeEarlierExport() has created it.
    ASSERT_TRUE(QDir().mkpath(out()));
    open();
    // Notices are stored by value, which keeps their callbacks at hand for the test to call later.
    // The signal can carry a null pointer, and that is not recorded.
    QObject::connect(&m_noticeService, &NotificationService::notificationChanged, &m_receiver,
                     [this](const NotificationDataPtr& notice) {
                       if (notice) m_notices.push_back(*notice);
                     });
    // Other usage events are dropped, because exportfilesDone() takes growth of m_events to mean
    // that an export has ended.
    QObject::connect(&m_usageEvents,
                     &application::mixpanel::testing::MixpanelEventRecorder::eventReceived,
                     &m_receiver, [this](const QString& name, const Properties& properties) {
                       if (name == "ITEMS_EXPORTED") m_events.push_back(properties);
                     });
  }
  // The controller holds plain pointers to the project and the services, so it goes before the
  // base class takes those down. The disconnects keep anything emitted during that teardown out of
  // the recorded lists.
  void TearDown() override {
    m_controller.reset();
    QObject::disconnect(&m_noticeService, nullptr, &m_receiver, nullptr);
    QObject::disconnect(&m_usageEvents, nullptr, &m_receiver, nullptr);
    ProjectFixture::TearDown();
  }

  QString out() const { return root() + "/out"; }
  // The project's export folder.
  QString folder() const { return out() + "/Modes"; }
  // The file an earlier export left for "Zones 1", which an overwrite replaces.
  QString writeEarlierExport() const {
    // The name is the one a GeoJSON export gives to this layer, so only that format runs into it.
    // The content "earlier" serves as a marker: as long as it can be read back, the file was not
    // replaced. An empty result means that the file could not be prepared.
    const QString path = folder() + "/Modes_Zones 1.geojson";
    QFile earlier(path);
    if (!QDir().mkpath(folder()) || !earlier.open(QIODevice::WriteOnly)) return QString();
    earlier.write("earlier");
    return path;
  }

  // Each layer gets its own id, so several may share a name. The layer has no parent when it is
  // made and is handed to the project; the returned pointer serves for comparison and selection.
  // Its geometry consists of two zones, a ring and an island.
  ZonationLayerItem* addZones(const QString& name) {
    data::storage::Layer record;
    record.setId(QUuid::createUuid());
    record.setName(name);
    record.setType(application::LayerType::ZONATION);
    auto* layer =
        new ZonationLayerItem(record, zonationTesting::ringAndIsland(), m_project->imageManager(),
                              m_project->capabilities(), nullptr);
    m_project->insertLayerIntoModel(layer);
    return layer;
  }
  // Later calls return the same instance, so the format and the checked layers persist between
  // exports of one test.
  ExportZonationController& controller() {
    if (!m_controller) {
      m_controller = std::make_unique<ExportZonationController>();
      m_controller->setProject(m_project.get());
      m_controller->setBusyStateController(&m_busy);
      m_controller->setProgressService(&m_progressService);
      m_controller->setNotificationService(&m_noticeService);
      m_controller->setUsageEvents(&m_usageEvents);
    }
    return *m_controller;
  }
  // Exports the checked layers and waits for the analytics event that ends it.
  bool exportAll(GeometryFormat format, bool zipped = true) {
    // Counted before doExport, because some exports end inside that call; counting afterwards
    // would miss their event and wait until the timeout.
    const std::size_t before = m_events.size();
    controller().setExportGeometryFormat(format);
    controller().setZipped(zipped);
    controller().doExport(QUrl::fromLocalFile(out()));
    return exportfilesDone(before);
  }
  // Takes the number of events seen before the export and returns false if no further one arrives
  // within 30 seconds. Turning the event loop is what delivers the results that worker threads
  // have queued for this thread.
  bool exportfilesDone(std::size_t before) {
    QElapsedTimer timer;
    timer.start();
    while (m_events.size() == before && timer.elapsed() < 30000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // processEvents leaves deleteLater() requests alone when no event loop is running, as in a
    // test body, so they are carried out here and do not pile up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return m_events.size() > before;
  }
  // Returns copies, so the callbacks stay usable after m_notices has been cleared or has grown.
  std::vector<NotificationData> noticesOf(notification::Code code) const {
    std::vector<NotificationData> found;
    for (const NotificationData& notice : m_notices) {
      if (notice.code == code) found.push_back(notice);
    }
    return found;
  }

  std::unique_ptr<ExportZonationController> m_controller;
  std::vector<NotificationData> m_notices;
  // Never cleared during a test, unlike m_notices, so counts such as exportfilesDone(2) refer to
  // all events since the test began.
  std::vector<Properties> m_events;
  vectorexporttest::OpenedUrls m_opened;
  // The context object of both connections; its destruction would end them as well.
  QObject m_receiver;
};

TEST_F(ExportZonationControllerTest, checklistListsZoneLayersAndFindsTheSelectedOne) {
  // -1 stands for no selected zone layer, here because the project has none yet.
  EXPECT_EQ(controller().initialSelectedLayerIndex(), -1);
  EXPECT_EQ(controller().layersToExportModel()->rowCount(), 0);

  addZones("Zones 1");
  ZonationLayerItem* second = addZones("Zones 2");
  addZones("Zones 3");
  m_project->setSelectedLayer(second->id());
  // A separate controller that receives the project only once the three layers and the selection
  // exist, so its initial index has something to find.
  ExportZonationController listed;
  listed.setProject(m_project.get());
  listed.setBusyStateController(&m_busy);
  listed.setProgressService(&m_progressService);
  listed.setNotificationService(&m_noticeService);
  listed.setUsageEvents(&m_usageEvents);
  EXPECT_EQ(listed.layersToExportModel()->rowCount(), 3);
  // A selected layer is not checked on its own account; checking is left to the user.
  EXPECT_EQ(listed.layersToExportModel()->numberOfCheckedItems(), 0);
  // The rows follow the project's layer list.
  EXPECT_EQ(listed.layersToExportModel()->getItem(listed.initialSelectedLayerIndex()), second);

  // The row order is not assumed to be the order of adding, so the assertion makes sure that row 2
  // is not the layer selected above. Otherwise the selection checks below would show nothing.
  QObject* last = listed.layersToExportModel()->getItem(2);
  ASSERT_NE(last, second);
  // Clears the selection first, so that the next check can pass only if the index really selects
  // the layer.
  m_project->setSelectedLayer(QUuid());
  listed.setExportSelectedLayerIndex(2);
  EXPECT_EQ(m_project->selectedLayer(), last);
  // With three rows the valid indexes are 0 to 2; 7 is ignored and the selection stays where it
  // was.
  listed.setExportSelectedLayerIndex(7);  // beyond the list
  EXPECT_EQ(m_project->selectedLayer(), last);
}

TEST_F(ExportZonationControllerTest, everyFormatWritesOneFilePerLayerWithItsZones) {
  addZones("Zones 1");
  // Taking the project away and giving it back must leave a controller that can still export. The
  // layers are checked only after that.
  controller().setProject(nullptr);
  controller().setProject(m_project.get());
  controller().setBusyStateController(&m_busy);
  controller().setProgressService(&m_progressService);
  controller().setNotificationService(&m_noticeService);
  controller().setUsageEvents(&m_usageEvents);
  controller().layersToExportModel()->checkAll();
  // Ring of 200 m with a 100 m hole, and the island that fills it.
  const double ringM2 = 200.0 * 200.0 - 100.0 * 100.0;
  // The ring comes to 40000 - 10000 = 30000 square metres and the island to 10000. The tolerance
  // of 0.001 below allows 30 and 10 square metres of difference from storing and measuring the
  // shapes.
  const double islandM2 = 100.0 * 100.0;

  // The expected entry in the export folder for one format; `layer` is null where the name of the
  // layer inside the file is not checked.
  struct Case {
    GeometryFormat format;
    bool zipped;
    const char* written;
    const char* layer;
  };
  // The zip option changes the shapefile result: an archive with it, an entry without a suffix
  // otherwise. GeoJSON is requested with the option on and still gives a plain file.
  const Case cases[] = {{GeometryFormat::SHAPEFILE, true, "Modes_Zones 1.zip", "Modes_Zones 1"},
                        {GeometryFormat::SHAPEFILE, false, "Modes_Zones 1", "Modes_Zones 1"},
                        {GeometryFormat::GEOJSON, true, "Modes_Zones 1.geojson", nullptr},
                        {GeometryFormat::KML, false, "Modes_Zones 1.kml", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    ASSERT_TRUE(exportAll(c.format, c.zipped));
    const QString path = folder() + "/" + c.written;
    ASSERT_TRUE(QFileInfo::exists(path));
    if (c.layer != nullptr) {
      EXPECT_EQ(vectorexporttest::layerNames(path), QStringList{c.layer});
    }
    const std::vector<double> areas = vectorexporttest::featureAreasM2(path, root());
    ASSERT_EQ(areas.size(), 2U);
    EXPECT_NEAR(areas[0], ringM2, ringM2 * 0.001);
    EXPECT_NEAR(areas[1], islandM2, islandM2 * 0.001);
    EXPECT_EQ(m_events.back().value("EXPORT_RESULT").toString(), "SUCCESS");
  }
  // The parts of the shapefile lie at the top level of the archive, named after the layer, with no
  // folder around them.
  for (const QString& entry : vectorexporttest::zipEntries(folder() + "/Modes_Zones 1.zip")) {
    EXPECT_TRUE(entry.startsWith("Modes_Zones 1.")) << entry.toStdString();
    EXPECT_FALSE(entry.contains('/')) << entry.toStdString();
  }
  // The four exports went to one folder under different names, so no overwrite question came up.
  // The exact list also shows that no temporary files stay behind.
  EXPECT_EQ(vectorexporttest::folderEntries(folder()),
            (QStringList{"Modes_Zones 1", "Modes_Zones 1.geojson", "Modes_Zones 1.kml",
                         "Modes_Zones 1.zip"}));
  // One notice for each of the four exports, and one opened folder for each notice.
  EXPECT_EQ(exportnoticetest::openTheExportedFolders(m_notices), 4);
  EXPECT_EQ(m_opened.opened.size(), 4);
  EXPECT_TRUE(exportnoticetest::otherNotices(m_notices).empty());
}

// The first file keeps the plain name and the following ones are numbered from 2.
TEST_F(ExportZonationControllerTest, layersOfOneNameGetNumberedFiles) {
  addZones("Zones");
  addZones("Zones");
  addZones("zones");
  controller().layersToExportModel()->checkAll();
  ASSERT_TRUE(exportAll(GeometryFormat::GEOJSON));
  // Names that differ in case only collide on case-insensitive disks too.
  QSet<QString> written;
  // Which spelling gets which number depends on the order of the layers, so the names are compared
  // in lower case and as a set. Three different entries are still required, so a file written over
  // another would show.
  for (const QString& name : vectorexporttest::folderEntries(folder())) written << name.toLower();
  EXPECT_EQ(written, (QSet<QString>{"modes_zones.geojson", "modes_zones (2).geojson",
                                    "modes_zones (3).geojson"}));
}

// Three rounds against the same earlier file: answered no, answered yes and then cancelled, and
// answered yes and left to finish. Each round adds one event.
TEST_F(ExportZonationControllerTest, overwritesAreAskedAndDeclinedOnesWriteNothing) {
  addZones("Zones 1");
  controller().layersToExportModel()->checkAll();
  const QString earlier = writeEarlierExport();
  ASSERT_FALSE(earlier.isEmpty());

  controller().setExportGeometryFormat(GeometryFormat::GEOJSON);
  controller().doExport(QUrl::fromLocalFile(out()));
  const auto asked = noticesOf(notification::Code::CONFIRM_TO_OVERWRITE_FILES);
  ASSERT_EQ(asked.size(), 1U);
  // Stands for the user pressing No. The event is sent within this call, so the checks below need
  // no waiting.
  asked.front().callbacks.at(notification::NO)();
  // The event of the declined export ends as cancelled.
  ASSERT_EQ(m_events.size(), 1U);
  EXPECT_EQ(m_events.back().value("EXPORT_RESULT").toString(), "CANCELLED");
  EXPECT_EQ(vectorexporttest::folderEntries(folder()), QStringList{"Modes_Zones 1.geojson"});
  EXPECT_EQ(boundarytest::readBytes(earlier), "earlier");

  // A cancel while the process runs keeps the earlier file too.
  m_notices.clear();
  controller().doExport(QUrl::fromLocalFile(out()));
  noticesOf(notification::Code::CONFIRM_TO_OVERWRITE_FILES)
      .front()
      .callbacks.at(notification::YES)();
  // Emitted before the event loop has turned since the answer, so the controller has not yet
  // handled any result from the worker.
  emit m_progressService.progressCancelled();
  // One event came from the declined round, so this waits for the second.
  ASSERT_TRUE(exportfilesDone(1));
  EXPECT_EQ(m_events.back().value("EXPORT_RESULT").toString(), "CANCELLED");
  EXPECT_EQ(vectorexporttest::folderEntries(folder()), QStringList{"Modes_Zones 1.geojson"});
  EXPECT_EQ(boundarytest::readBytes(earlier), "earlier");
  EXPECT_TRUE(m_opened.opened.isEmpty());

  // Yes, uncancelled: the file is replaced.
  m_notices.clear();
  controller().doExport(QUrl::fromLocalFile(out()));
  noticesOf(notification::Code::CONFIRM_TO_OVERWRITE_FILES)
      .front()
      .callbacks.at(notification::YES)();
  ASSERT_TRUE(exportfilesDone(2));
  EXPECT_EQ(m_events.back().value("EXPORT_RESULT").toString(), "SUCCESS");
  // A missing file would pass this check as well; the folder listing that follows shows that the
  // file is there.
  EXPECT_NE(boundarytest::readBytes(earlier), "earlier");
  EXPECT_EQ(vectorexporttest::folderEntries(folder()), QStringList{"Modes_Zones 1.geojson"});
}

// A cancel that comes after every layer was written, but before the process
// has reported back, still ends the export as cancelled with the earlier file.
TEST_F(ExportZonationControllerTest, aCancelAfterTheLastLayerIsWrittenStillCancels) {
  // Only "Zones 1" has an earlier file. As the folder must end up with that file alone, the cancel
  // also has to get rid of the finished output of "Zones 2".
  addZones("Zones 1");
  addZones("Zones 2");
  controller().layersToExportModel()->checkAll();
  const QString earlier = writeEarlierExport();
  ASSERT_FALSE(earlier.isEmpty());

  controller().setExportGeometryFormat(GeometryFormat::GEOJSON);
  controller().doExport(QUrl::fromLocalFile(out()));
  const auto asked = noticesOf(notification::Code::CONFIRM_TO_OVERWRITE_FILES);
  ASSERT_EQ(asked.size(), 1U);
  asked.front().callbacks.at(notification::YES)();
  // Without turning the event loop, the report of the finished tasks stays
  // queued while the pool runs them to their end.
  ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(60000));
  // Confirms the moment this test is about: the pool is idle, yet the controller has not reported
  // an end.
  ASSERT_TRUE(m_events.empty());
  emit m_progressService.progressCancelled();
  ASSERT_TRUE(exportfilesDone(0));
  EXPECT_EQ(m_events.back().value("EXPORT_RESULT").toString(), "CANCELLED");
  EXPECT_EQ(vectorexporttest::folderEntries(folder()), QStringList{"Modes_Zones 1.geojson"});
  EXPECT_EQ(boundarytest::readBytes(earlier), "earlier");
  EXPECT_TRUE(m_opened.opened.isEmpty());
  // A cancel is the user's own decision, so it must not be announced as a failed or incomplete
  // export.
  EXPECT_TRUE(noticesOf(notification::Code::EXPORT_FAILED).empty());
  EXPECT_TRUE(noticesOf(notification::Code::EXPORT_INCOMPLETE).empty());
}

TEST_F(ExportZonationControllerTest, aLayerThatFailsLeavesTheOthersInPlace) {
  addZones("Zones 1");
  // A file name longer than the file system takes.
  addZones(QString(300, 'z'));
  controller().layersToExportModel()->checkAll();

  // With "Modes_" and ".geojson" the second name reaches 6 + 300 + 8 = 314 characters, beyond the
  // 255 that common file systems accept. One of the two layers is therefore written and the other
  // fails, which gives INCOMPLETE.
  ASSERT_TRUE(exportAll(GeometryFormat::GEOJSON));
  EXPECT_EQ(m_events.back().value("EXPORT_RESULT").toString(), "INCOMPLETE");
  EXPECT_EQ(noticesOf(notification::Code::EXPORT_INCOMPLETE).size(), 1U);
  EXPECT_EQ(vectorexporttest::folderEntries(folder()), QStringList{"Modes_Zones 1.geojson"});
  EXPECT_TRUE(m_opened.opened.isEmpty());

  // Only the failing layer: nothing is written, and the writer's message is shown.
  ASSERT_TRUE(QFile::remove(folder() + "/Modes_Zones 1.geojson"));
  CheckableItemModel* list = controller().layersToExportModel();
  // Looks the layer up by its name, as its row is not assumed, and leaves only the failing one
  // checked.
  for (int row = 0; row < list->rowCount(); ++row) {
    const auto* layer = qobject_cast<AbstractLayerItem*>(list->getItem(row));
    if (layer->displayName() == "Zones 1") list->setItemChecked(row, false);
  }
  m_notices.clear();
  ASSERT_TRUE(exportAll(GeometryFormat::GEOJSON));
  EXPECT_EQ(m_events.back().value("EXPORT_RESULT").toString(), "FAILED");
  const auto failures = noticesOf(notification::Code::EXPORT_FAILED_WITH_MESSAGE);
  ASSERT_FALSE(failures.empty());
  // A "%1" left in the text would mean that the message's placeholder was never filled in.
  EXPECT_FALSE(failures.front().message.contains("%1"));
  EXPECT_TRUE(vectorexporttest::folderEntries(folder()).isEmpty());
}

// An export without checked layers is not an error: it ends as SUCCESS, with one notice and one
// opened folder, but writes no files.
TEST_F(ExportZonationControllerTest, nothingCheckedSucceedsAtOnce) {
  addZones("Zones 1");
  ASSERT_TRUE(exportAll(GeometryFormat::KML));
  EXPECT_EQ(m_events.back().value("EXPORT_RESULT").toString(), "SUCCESS");
  EXPECT_EQ(exportnoticetest::openTheExportedFolders(m_notices), 1);
  ASSERT_EQ(m_opened.opened.size(), 1);
  EXPECT_TRUE(vectorexporttest::folderEntries(folder()).isEmpty());
}

TEST_F(ExportZonationControllerTest, refusedFoldersAndASecondExportWriteNothing) {
  addZones("Zones 1");
  controller().layersToExportModel()->checkAll();
  controller().setExportGeometryFormat(GeometryFormat::GEOJSON);
  // The application's own data folder is refused as a destination. The notice and the FAILED event
  // come within the call, so nothing is awaited.
  controller().doExport(QUrl::fromLocalFile(folders().dataFolder()));
  ASSERT_EQ(m_notices.size(), 1U);
  EXPECT_EQ(m_notices.front().code, notification::Code::EXPORT_FAILED_WITH_MESSAGE);
  EXPECT_EQ(m_events.back().value("EXPORT_RESULT").toString(), "FAILED");
  EXPECT_TRUE(vectorexporttest::folderEntries(folders().dataFolder() + "Modes").isEmpty());

  m_notices.clear();
  const std::size_t before = m_events.size();
  controller().doExport(QUrl::fromLocalFile(out()));
  controller().doExport(QUrl::fromLocalFile(out()));  // while the first runs
  // The refusal of the second request is announced at once, while the first export carries on and
  // writes its file.
  ASSERT_EQ(noticesOf(notification::Code::EXPORT_FAILED_WITH_MESSAGE).size(), 1U);
  ASSERT_TRUE(exportfilesDone(before));
  EXPECT_EQ(vectorexporttest::folderEntries(folder()), QStringList{"Modes_Zones 1.geojson"});
}

// Two overwrite questions open at once (the second request ends the first
// one's event): the first answer starts its export, the second finds it
// running; an answer after the controller has gone does nothing.
TEST_F(ExportZonationControllerTest, anOverwriteAnsweredWhileAnExportRunsIsRefused) {
  addZones("Zones 1");
  controller().layersToExportModel()->checkAll();
  ASSERT_FALSE(writeEarlierExport().isEmpty());
  controller().setExportGeometryFormat(GeometryFormat::GEOJSON);
  const std::size_t before = m_events.size();
  controller().doExport(QUrl::fromLocalFile(out()));
  controller().doExport(QUrl::fromLocalFile(out()));
  const auto asked = noticesOf(notification::Code::CONFIRM_TO_OVERWRITE_FILES);
  ASSERT_EQ(asked.size(), 2U);
  // Answered in reverse order, so the later question starts the export and the earlier one meets
  // it running.
  asked[1].callbacks.at(notification::YES)();
  asked[0].callbacks.at(notification::YES)();
  EXPECT_EQ(noticesOf(notification::Code::EXPORT_FAILED_WITH_MESSAGE).size(), 1U);
  // One event was already sent when the second request replaced the first, so the count to get
  // past is before + 1.
  ASSERT_TRUE(exportfilesDone(before + 1));
  EXPECT_EQ(m_events.back().value("EXPORT_RESULT").toString(), "SUCCESS");
  EXPECT_EQ(vectorexporttest::folderEntries(folder()), QStringList{"Modes_Zones 1.geojson"});

  m_notices.clear();
  controller().doExport(QUrl::fromLocalFile(out()));
  const auto late = noticesOf(notification::Code::CONFIRM_TO_OVERWRITE_FILES);
  ASSERT_EQ(late.size(), 1U);
  // The question is still open when the controller goes; `late` keeps copies of the callbacks, so
  // both answers can still be called. Neither may reach the destroyed controller or change the
  // folder.
  m_controller.reset();
  late.front().callbacks.at(notification::YES)();
  late.front().callbacks.at(notification::NO)();
  EXPECT_EQ(vectorexporttest::folderEntries(folder()), QStringList{"Modes_Zones 1.geojson"});
}

}  // namespace
