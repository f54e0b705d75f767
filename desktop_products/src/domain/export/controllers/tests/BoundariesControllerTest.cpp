/*
 * Runs BoundariesController against real files and a real project. The fixture opens the project,
 * binds the controller to it and records the notices and ITEMS_EXPORTED events that follow. The
 * export tests add boundaries, rebuild the checklists, tick entries, export and then look at what
 * is on disk. Since the controller is bound before a test adds its boundaries, relist() has to run
 * before entries can be ticked. The last two tests export nothing: they follow the lists and the
 * map highlight as projects, controllers and the map service come and go.
 */
#include "domain/export/controllers/BoundariesController.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>

#include <sys/stat.h>

#include <memory>
#include <vector>

#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/models/BoundaryModel.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/services/VectorFiles.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/overlay/MapOverlayController.h"
#include "domain/export/controllers/tests/VectorExportPeers.h"
#include "domain/export/utils/tests/ExportEndingNotices.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"

namespace {

using application::Result;
using application::exports::AttributesFormat;
using application::exports::BoundariesController;
using application::exports::GeometryFormat;
using geometry::VisualGeometryType;
using Properties = QMultiMap<QString, QVariant>;

class BoundariesControllerTest : public core::testing::ProjectFixture {
 protected:
  static void SetUpTestSuite() { velmora::gdal::init(); }
  void SetUp() override {
    ProjectFixture::SetUp();
    ASSERT_TRUE(QDir().mkpath(folders().dataFolder()));
    ASSERT_TRUE(QDir().mkpath(out()));
    open();
    QObject::connect(&m_noticeService, &NotificationService::notificationChanged, &m_receiver,
                     [this](const NotificationDataPtr& notice) {
                       // A null notification is passed over. The data is copied, so the checks can
                       // read it after the service has moved on to another notice.
                       if (notice) m_notices.push_back(*notice);
                     });
    QObject::connect(&m_usageEvents,
                     &application::mixpanel::testing::MixpanelEventRecorder::eventReceived,
                     &m_receiver, [this](const QString& name, const Properties& properties) {
                       if (name == "ITEMS_EXPORTED") m_events.push_back(properties);
                     });
    // With the map service already set, setProject can build the checklists at once. They are
    // still empty here, because no boundary has been added yet.
    m_controller.setMapService(&m_map);
    m_controller.setProject(m_project.get());
    m_controller.setNotificationService(&m_noticeService);
    m_controller.setUsageEvents(&m_usageEvents);
  }
  // Both recorders are cut off before the base fixture tears down, so nothing emitted from then on
  // is added to m_notices or m_events.
  void TearDown() override {
    QObject::disconnect(&m_noticeService, nullptr, &m_receiver, nullptr);
    QObject::disconnect(&m_usageEvents, nullptr, &m_receiver, nullptr);
    ProjectFixture::TearDown();
  }

  QString out() const { return root() + "/out"; }
  QUrl target(const QString& name) const { return QUrl::fromLocalFile(out() + "/" + name); }

  // A boundary of the project: a square of 0.001° at `offsetDeg` east of the
  // corner, with a hole of half its size when `holed`.
  BoundaryItem* add(const QString& name, VisualGeometryType type, double offsetDeg = 0,
                    bool holed = false) {
    auto area = geometrytest::quarnGeometry(
        quarn::geometry::GeometryType::Polygon,
        {geometrytest::squarePolygon(geometrytest::kLat, geometrytest::kLng + offsetDeg, 0.001,
                                     holed ? 0.0005 : 0)});
    // UNSET leaves the attribute off the geometry altogether, which is how a test gets a boundary
    // without a visual type.
    if (type != VisualGeometryType::UNSET) geometry::addVisualTypeAttribute(area, type);
    // A new UUID in each file name keeps two boundaries from sharing a data file, even when their
    // display names are equal.
    m_items.push_back(boundarytest::boundary(
        name, "bdr_" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".geojson", area, true,
        folders().dataFolder()));
    // m_items owns the boundary and the model is handed the raw pointer. The pointer stays valid
    // when the vector grows, because the item itself lives on the heap and just its unique_ptr is
    // moved.
    BoundaryItem* item = m_items.back().get();
    m_project->boundaryModel()->addBoundary(item->id(), item, application::ItemState::EXISTING,
                                            true);
    return item;
  }
  // Rebuilds the checklists after boundaries were added.
  void relist() {
    // Setting the project that is already bound changes nothing, so it has to be taken off first.
    // The null call leaves the old lists in place; the second call replaces them.
    m_controller.setProject(nullptr);
    m_controller.setProject(m_project.get());
    m_controller.setNotificationService(&m_noticeService);
    m_controller.setUsageEvents(&m_usageEvents);
  }
  std::vector<NotificationData> noticesOf(notification::Code code) const {
    std::vector<NotificationData> found;
    for (const NotificationData& notice : m_notices) {
      if (notice.code == code) found.push_back(notice);
    }
    return found;
  }

  BoundariesController m_controller;
  std::vector<std::unique_ptr<BoundaryItem>> m_items;
  std::vector<NotificationData> m_notices;
  std::vector<Properties> m_events;
  vectorexporttest::OpenedUrls m_opened;
  // Context object of both recording lambdas. Declared last and therefore destroyed first, it ends
  // their connections before the vectors they write to are gone.
  QObject m_receiver;
};

// The boundaries are added in the order Pond, North, South and must come out as North, South,
// Pond: the boundary list first, sorted by name, then the obstacles. South has no visual type and
// still counts as a boundary.
TEST_F(BoundariesControllerTest, shapefileArchiveHoldsBoundariesThenObstaclesByName) {
  add("Pond", VisualGeometryType::OBSTACLE, 0.01);
  add("North", VisualGeometryType::BOUNDARY, 0.0);
  add("South", VisualGeometryType::UNSET, 0.002);
  relist();
  // Row 0 is Pond, the one obstacle. It is ticked before the boundaries, so the order in the file
  // cannot come from the order of ticking.
  m_controller.obstaclesModel()->setItemChecked(0, true);
  m_controller.boundariesModel()->checkAll();

  m_controller.doExport(target("fields"), GeometryFormat::SHAPEFILE);

  const QString archive = out() + "/fields.zip";
  ASSERT_TRUE(QFileInfo::exists(archive));
  EXPECT_EQ(vectorexporttest::layerNames(archive), QStringList{"fields"});
  EXPECT_EQ(vectorexporttest::attributeValues(archive, "name"),
            (QStringList{"North", "South", "Pond"}));
  QStringList entries = vectorexporttest::zipEntries(archive);
  // The archive is flat, and its members share the base name of the chosen file: "fields" gives
  // fields.shp, fields.dbf and so on, limited to the suffixes listed below.
  for (const QString& entry : entries) {
    EXPECT_FALSE(entry.contains('/')) << entry.toStdString();
    EXPECT_TRUE(entry.startsWith("fields.")) << entry.toStdString();
    const QString suffix = QFileInfo(entry).suffix();
    EXPECT_TRUE(QStringList({"shp", "shx", "dbf", "prj", "cpg"}).contains(suffix))
        << entry.toStdString();
  }
  EXPECT_TRUE(entries.contains("fields.shp"));
  EXPECT_TRUE(exportnoticetest::otherNotices(m_notices).empty());
  // The notice that ends the export opens the folder.
  EXPECT_TRUE(m_opened.opened.isEmpty());
  EXPECT_EQ(exportnoticetest::openTheExportedFolders(m_notices), 1);
  ASSERT_EQ(m_opened.opened.size(), 1);
  // Canonical paths are compared, so a symbolic link on the way to the output folder makes no
  // difference.
  EXPECT_EQ(QDir(m_opened.opened.front().toLocalFile()).canonicalPath(),
            QDir(out()).canonicalPath());
}

TEST_F(BoundariesControllerTest, everyFormatKeepsTheAreasAndGetsItsSuffixOnce) {
  // The squares are 0.001° wide and start 0.003° apart, so they do not overlap and each keeps its
  // own area.
  const BoundaryItem* plain = add("Plain", VisualGeometryType::BOUNDARY, 0.0);
  const BoundaryItem* holed = add("Holed", VisualGeometryType::BOUNDARY, 0.003, true);
  relist();
  m_controller.boundariesModel()->checkAll();
  // Measured on the geometries in memory, these are the figures each written file is held against.
  const std::map<QString, double> sourceAreas = {{"Holed", holed->geometry()->sizeInMetric()},
                                                 {"Plain", plain->geometry()->sizeInMetric()}};
  ASSERT_GT(sourceAreas.at("Holed"), 0);
  ASSERT_LT(sourceAreas.at("Holed"), sourceAreas.at("Plain"));  // the hole is cut out

  struct Case {
    GeometryFormat format;
    const char* chosen;
    const char* written;
  };
  // A suffix that is there is recognised whatever its case, so areas.GeoJSON stays as typed. A
  // missing one is added: "areas" becomes areas.kml. In "field.v2" the ".v2" belongs to the name,
  // so .zip goes after it.
  const Case cases[] = {{GeometryFormat::SHAPEFILE, "areas", "areas.zip"},
                        {GeometryFormat::GEOJSON, "areas.geojson", "areas.geojson"},
                        {GeometryFormat::GEOJSON, "areas.GeoJSON", "areas.GeoJSON"},
                        {GeometryFormat::KML, "areas", "areas.kml"},
                        {GeometryFormat::SHAPEFILE, "field.v2", "field.v2.zip"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    m_controller.doExport(target(c.chosen), c.format);
    const QString path = out() + "/" + c.written;
    ASSERT_TRUE(QFileInfo::exists(path));
    const std::vector<double> areas = vectorexporttest::featureAreasM2(path, root());
    // This must stop the test on failure, since areas[0] and areas[1] are read next. Each area may
    // differ by 0.1 percent: 10,000 m² may come back as 9,990 to 10,010.
    ASSERT_EQ(areas.size(), 2U);
    // Holed sorts before Plain in the checklist.
    EXPECT_NEAR(areas[0], sourceAreas.at("Holed"), sourceAreas.at("Holed") * 0.001);
    EXPECT_NEAR(areas[1], sourceAreas.at("Plain"), sourceAreas.at("Plain") * 0.001);
  }
  // The layer takes just the part before the dot, "field", while the archive keeps "field.v2" in
  // its name.
  EXPECT_EQ(vectorexporttest::layerNames(out() + "/field.v2.zip"), QStringList{"field"});
  // The folder holds one file per case and no leftovers. areas.GeoJSON and areas.geojson count as
  // two, which needs a file system that tells upper and lower case apart.
  EXPECT_EQ(
      vectorexporttest::folderEntries(out()),
      (QStringList{"areas.GeoJSON", "areas.geojson", "areas.kml", "areas.zip", "field.v2.zip"}));
  EXPECT_TRUE(exportnoticetest::otherNotices(m_notices).empty());
}

// One boundary and one obstacle make two features, so each column below holds two values.
// FIELD_NAME is "Modes" in both, not North or Pond, and the obstacle gets the same POLYGONTYP as
// the boundary.
TEST_F(BoundariesControllerTest, farmSoftwareColumnsReplaceTheName) {
  add("North", VisualGeometryType::BOUNDARY);
  add("Pond", VisualGeometryType::OBSTACLE, 0.01);
  relist();
  m_controller.boundariesModel()->checkAll();
  m_controller.obstaclesModel()->checkAll();

  m_controller.doExport(target("farm"), GeometryFormat::SHAPEFILE, AttributesFormat::MJDCOMPATIBLE);

  const QString archive = out() + "/farm.zip";
  const QString listing = vectorexporttest::ogrinfo(archive);
  // ogrinfo prints an attribute as its name followed by its type, so this text would show up if
  // the name column had been written.
  EXPECT_FALSE(listing.contains("  name (String)")) << listing.toStdString();
  EXPECT_EQ(vectorexporttest::attributeValues(archive, "CLIENT_NAM"), (QStringList{"", ""}));
  EXPECT_EQ(vectorexporttest::attributeValues(archive, "FARM_NAME"), (QStringList{"", ""}));
  EXPECT_EQ(vectorexporttest::attributeValues(archive, "FIELD_NAME"),
            (QStringList{"Modes", "Modes"}));
  EXPECT_EQ(vectorexporttest::attributeValues(archive, "POLYGONTYP"), (QStringList{"0", "0"}));
}

TEST_F(BoundariesControllerTest, badSelectionsAndTargetsWriteNothingAndSayWhy) {
  add("North", VisualGeometryType::BOUNDARY);
  relist();
  const QString readOnly = out() + "/locked";
  ASSERT_TRUE(QDir().mkpath(readOnly));
  ::chmod(QFile::encodeName(readOnly).constData(), 0555);
  // Together with the bytes read below, this is the state of the Data folder before any export;
  // both are compared again after the last case.
  const QStringList dataBefore = vectorexporttest::folderEntries(folders().dataFolder());
  // A link whose target is a boundary's own data file.
  const QString dataFile = folders().dataFolder() + m_items.front()->fileName();
  ASSERT_TRUE(QFile::link(dataFile, out() + "/linked.geojson"));
  const QByteArray dataBytes = boundarytest::readBytes(dataFile);

  struct Case {
    const char* what;
    bool checkNorth;
    QUrl url;
    notification::Code notice;
  };
  // The detour climbs out of the output folder and down into store/Data, so its text does not
  // begin with the Data folder's path. A read-only folder is none of the reasons
  // refusedTargetReason knows, and that case expects the code without a message.
  const Case cases[] = {
      {"nothing checked", false, target("none"), notification::Code::EXPORT_FAILED_WITH_MESSAGE},
      {"into the Data folder", true, QUrl::fromLocalFile(folders().dataFolder() + "bdr_new"),
       notification::Code::EXPORT_FAILED_WITH_MESSAGE},
      {"into the Data folder by a detour", true,
       QUrl::fromLocalFile(out() + "/../store/Data/bdr_new"),
       notification::Code::EXPORT_FAILED_WITH_MESSAGE},
      {"onto a layer's data file through a link", true, target("linked.geojson"),
       notification::Code::EXPORT_FAILED_WITH_MESSAGE},
      {"a NUL in the name", true, QUrl::fromLocalFile(out() + QString("/a") + QChar(0) + "b"),
       notification::Code::EXPORT_FAILED_WITH_MESSAGE},
      {"a read-only folder", true, QUrl::fromLocalFile(readOnly + "/north"),
       notification::Code::EXPORT_FAILED}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Root can write into a folder of mode 0555, so the export would succeed there and the case is
    // skipped.
    if (::geteuid() == 0 && c.notice == notification::Code::EXPORT_FAILED) continue;
    // Emptied for each case, so that the count of one below covers this export alone.
    m_notices.clear();
    m_controller.boundariesModel()->setItemChecked(0, c.checkNorth);
    // GEOJSON leaves linked.geojson as it is, so the export really aims at the link. As a
    // SHAPEFILE the name would get .zip added, and the link would not be the target.
    m_controller.doExport(c.url, c.url.toLocalFile().endsWith(".geojson")
                                     ? GeometryFormat::GEOJSON
                                     : GeometryFormat::SHAPEFILE);
    ASSERT_EQ(m_notices.size(), 1U);
    EXPECT_EQ(m_notices.front().code, c.notice);
    EXPECT_EQ(m_notices.front().type, notification::Type::ERROR);
    // A remaining "%1" would mean that the path was never put into the message.
    EXPECT_FALSE(m_notices.front().message.contains("%1"));
  }
  // Just the link and the locked folder made by the test itself may be there; a partly written
  // archive would show up as a further entry.
  EXPECT_EQ(vectorexporttest::folderEntries(out()), (QStringList{"linked.geojson", "locked"}));
  EXPECT_TRUE(vectorexporttest::folderEntries(readOnly).isEmpty());
  EXPECT_EQ(vectorexporttest::folderEntries(folders().dataFolder()), dataBefore);
  EXPECT_EQ(boundarytest::readBytes(dataFile), dataBytes);
  EXPECT_TRUE(m_opened.opened.isEmpty());
  ::chmod(QFile::encodeName(readOnly).constData(), 0755);
}

TEST_F(BoundariesControllerTest, analyticsCountTheCheckedEntriesOfEachList) {
  add("North", VisualGeometryType::BOUNDARY);
  BoundaryItem* south = add("South", VisualGeometryType::BOUNDARY, 0.002);
  add("Pond", VisualGeometryType::OBSTACLE, 0.01);
  relist();
  m_controller.boundariesModel()->checkAll();
  south->setGeometry(nullptr);  // after it was listed
  // Drops whatever was recorded during the set-up, so the indexes below refer to this export's
  // events.
  m_events.clear();

  m_controller.doExport(target("counted"), GeometryFormat::GEOJSON);

  // One export reports two events, first BORDERS and then OBSTACLES. Two boundaries are ticked, so
  // the first counts 2; Pond is listed but not ticked, so the second is sent with 0 rather than
  // left out.
  ASSERT_EQ(m_events.size(), 2U);
  EXPECT_EQ(m_events[0].value("EXPORT_TYPE").toString(), "BORDERS");
  EXPECT_EQ(m_events[0].value("EXPORT_BOUNDARIES_COUNT").toInt(), 2);
  EXPECT_EQ(m_events[0].value("EXPORTED_FORMATS").toString(), "GEOJSON");
  EXPECT_EQ(m_events[0].value("EXPORT_RESULT").toString(), "SUCCESS");
  EXPECT_EQ(m_events[1].value("EXPORT_TYPE").toString(), "OBSTACLES");
  EXPECT_EQ(m_events[1].value("EXPORT_OBSTACLES_COUNT").toInt(), 0);
  // The boundary without a shape is counted but not written.
  quarn::geometry::GeometryGroup<quarn::coordinates::LatLng> read;
  ASSERT_EQ(fileService::parseVectorFile(out() + "/counted.geojson", read, true), Result::SUCCESS);
  EXPECT_EQ(read.geometries.size(), 1U);
}

TEST_F(BoundariesControllerTest, projectChangesRebuildTheListsAndSwitchTheHighlight) {
  add("North", VisualGeometryType::BOUNDARY);
  MapOverlayController* overlay = m_project->mapOverlayController();
  // On already, since the fixture has bound m_controller to this project.
  EXPECT_TRUE(overlay->highlightSelectedBoundary());
  QSignalSpy projectChanged(&m_controller, &BoundariesController::projectChanged);
  QSignalSpy modelsChanged(&m_controller, &BoundariesController::modelsChanged);
  CheckableItemModel* before = m_controller.boundariesModel();
  EXPECT_EQ(before->rowCount(), 0);  // listed before North was added

  // Binding the same project again must do nothing: no projectChanged signal and the very same
  // list object, even though North has been added in the meantime.
  m_controller.setProject(m_project.get());
  m_controller.setNotificationService(&m_noticeService);
  m_controller.setUsageEvents(&m_usageEvents);
  EXPECT_EQ(projectChanged.count(), 0);
  EXPECT_EQ(m_controller.boundariesModel(), before);

  m_controller.setProject(nullptr);  // the lists stay
  EXPECT_EQ(modelsChanged.count(), 0);
  EXPECT_EQ(m_controller.boundariesModel(), before);
  // Coming back from null does rebuild the lists, with a single modelsChanged, and North now
  // appears.
  m_controller.setProject(m_project.get());
  m_controller.setNotificationService(&m_noticeService);
  m_controller.setUsageEvents(&m_usageEvents);
  EXPECT_EQ(modelsChanged.count(), 1);
  EXPECT_EQ(m_controller.boundariesModel()->rowCount(), 1);

  {
    // The highlight is one switch on the overlay, not a count of controllers. When this second
    // controller is destroyed the switch goes off, although m_controller is still bound to the
    // project.
    BoundariesController second;
    second.setProject(m_project.get());
    second.setNotificationService(&m_noticeService);
    second.setUsageEvents(&m_usageEvents);
    EXPECT_TRUE(overlay->highlightSelectedBoundary());
  }
  EXPECT_FALSE(overlay->highlightSelectedBoundary());

  // A controller outliving its project calls nothing at its end.
  auto late = std::make_unique<BoundariesController>();
  late->setProject(m_project.get());
  late->setNotificationService(&m_noticeService);
  late->setUsageEvents(&m_usageEvents);
  // m_controller lets go first, so `late` is the one controller still bound when the project is
  // destroyed. No expectation follows: the test passes if late.reset() gets through without using
  // the dead project.
  m_controller.setProject(nullptr);
  m_project.reset();
  late.reset();
}

TEST_F(BoundariesControllerTest, theListsAreMadeOnceTheMapServiceArrivesAfterTheProject) {
  add("North", VisualGeometryType::BOUNDARY);
  // A separate controller is needed, because the fixture's own was given its map service in SetUp.
  BoundariesController controller;
  QSignalSpy modelsChanged(&controller, &BoundariesController::modelsChanged);
  controller.setProject(m_project.get());
  controller.setNotificationService(&m_noticeService);
  controller.setUsageEvents(&m_usageEvents);
  // Without a map service the list is null, not an empty model, so callers have to check for that
  // before using it.
  EXPECT_EQ(controller.boundariesModel(), nullptr);
  EXPECT_EQ(modelsChanged.count(), 0);

  // The order of the two setters is free: whichever comes second triggers the build. Here that
  // gives one modelsChanged and a list that already holds North.
  controller.setMapService(&m_map);
  ASSERT_NE(controller.boundariesModel(), nullptr);
  EXPECT_EQ(controller.boundariesModel()->rowCount(), 1);
  EXPECT_EQ(modelsChanged.count(), 1);
}

}  // namespace
