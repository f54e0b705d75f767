/*
 * Runs the annotation export over projects made in a temporary folder and checks which annotations
 * it offers, what it writes and what it reports. A test first opens a project and adds annotated
 * image layers over one copied raster, then hands the project and the services to a controller,
 * whose lists are filled from the layers present at that moment. Exports run to their end inside
 * doExport(), so the tests read the files back straight afterwards. Notices and usage events are
 * gathered through signal connections into the fixture's vectors, where the tests count and
 * inspect them.
 */
#include "domain/export/controllers/ExportAnnotationsController.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>

#include <sys/stat.h>

#include <memory>
#include <vector>

#include "Velmora/sys/testing/SharedData.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/models/tests/LayerModelFixtures.h"
#include "domain/core/services/VectorFiles.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/export/controllers/tests/VectorExportPeers.h"
#include "domain/export/utils/tests/ExportEndingNotices.h"
#include "domain/mixpanel/services/MixpanelEnums.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"

namespace {

using application::ImageLayerType;
using application::Result;
using application::exports::ExportAnnotationsController;
using application::exports::GeometryFormat;
using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;
using LatLngGeometry = quarn::geometry::Geometry<quarn::coordinates::LatLng>;
using Properties = QMultiMap<QString, QVariant>;

// offsetDeg moves the square along the longitude, so that several annotations of one layer lie
// apart. The title is the text the tests later look for in the lists and in the written files.
LatLngGeometry square(const std::string& title, double offsetDeg, double sizeDeg = 0.001) {
  LatLngGeometry area = geometrytest::quarnGeometry(
      quarn::geometry::GeometryType::Polygon,
      {geometrytest::squarePolygon(geometrytest::kLat, geometrytest::kLng + offsetDeg, sizeDeg)});
  area.setAttribute("title", title);
  return area;
}

class ExportAnnotationsControllerTest : public core::testing::ProjectFixture {
 protected:
  // Once for the suite, before a test has GDAL read or write a file.
  static void SetUpTestSuite() { velmora::gdal::init(); }
  void SetUp() override {
    ProjectFixture::SetUp();
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    ASSERT_TRUE(QDir().mkpath(out()));
    QObject::connect(&m_noticeService, &NotificationService::notificationChanged, &m_receiver,
                     [this](const NotificationDataPtr& notice) {
                       // The signal can carry a null pointer, which is skipped. The notice is
                       // copied, so it can be inspected after the service has let go of it.
                       if (notice) m_notices.push_back(*notice);
                     });
    QObject::connect(&m_usageEvents,
                     &application::mixpanel::testing::MixpanelEventRecorder::eventReceived,
                     &m_receiver, [this](const QString& name, const Properties& properties) {
                       // Other events of the recorder are left out, so the size of m_events is the
                       // number of finished export events.
                       if (name == "ITEMS_EXPORTED") m_events.push_back(properties);
                     });
  }
  void TearDown() override {
    // Disconnected before the base class takes the project down, so that nothing raised on the way
    // out is gathered any more.
    QObject::disconnect(&m_noticeService, nullptr, &m_receiver, nullptr);
    QObject::disconnect(&m_usageEvents, nullptr, &m_receiver, nullptr);
    // The shared controller is static and would otherwise be carried over into the next test.
    AbstractLayerItem::removeSharedAnnotationController();
    ProjectFixture::TearDown();
  }

  QString out() const { return root() + "/out"; }

  // A project of the edition, and a raster for its layers in its Data folder
  // (the editions keep their settings, and so their storage folders, apart).
  void openWithRaster(application::ProductId edition = application::ProductId::VELMORAQUILLON) {
    open(edition);
    ASSERT_TRUE(QDir().mkpath(folders().dataFolder()));
    // The name is joined directly to dataFolder(), so that path has to end with a slash.
    m_raster = folders().dataFolder() + "img_ortho.tif";
    // A test may open a second project over the same folder. QFile::copy() does not overwrite and
    // returns false when the target exists, so the assertion below would fail on the second call.
    if (QFileInfo::exists(m_raster)) return;
    ASSERT_TRUE(
        QFile::copy(QUARN_SHARED_DATA_DIR "/rasterio-testdata/tests/data/cogeo.tif", m_raster));
    // QFile::copy() takes over the permissions of the source, and shared test data may be
    // read-only; the copy has to be writable by its owner.
    QFile(m_raster).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  }
  // Names are given without an ending, since the export adds it by format: "markers" becomes
  // markers.geojson, and "pins" becomes pins.zip for a shapefile or pins.kml.
  QUrl target(const QString& name) const { return QUrl::fromLocalFile(out() + "/" + name); }

  // An image layer of `type` over the copied raster, with annotations made
  // from `geometries` (an empty model when there are none).
  ImageLayerItem* addLayer(ImageLayerType type, const std::vector<LatLngGeometry>& geometries) {
    ImageLayerItem* layer = addImageLayer(*m_project, m_raster, 0, type);
    // The order counts: the layer needs its annotation controller before ownAnnotationController()
    // is asked for it, and the controller needs its model before annotations can be added.
    layer->createAnnotationController(QString(), application::AnnotationDisplayState::VISIBLE,
                                      edition::noEdition());
    AnnotationController* controller = layer->ownAnnotationController();
    controller->createAnnotationModel();
    std::vector<std::unique_ptr<AnnotationItem>> items;
    for (const LatLngGeometry& geometry : geometries) {
      items.emplace_back(AnnotationItem::create(geometry, layer, edition::noEdition(), nullptr));
    }
    // Ownership of the items moves to the model here.
    controller->annotationModel()->addAnnotations(std::move(items));
    return layer;
  }
  // Reads the names by row, so the result also shows the order in which the list is sorted.
  static QStringList names(const CheckableItemModel& list) {
    QStringList shown;
    for (int row = 0; row < list.rowCount(); ++row) {
      shown << list.data(list.index(row), int(CheckableItemModel::ModelRole::Name)).toString();
    }
    return shown;
  }
  // The titles of a written file, in file order.
  static QStringList titles(const QString& path) {
    quarn::geometry::GeometryGroup<quarn::coordinates::LatLng> read;
    EXPECT_EQ(fileService::parseVectorFile(path, read, true), Result::SUCCESS);
    QStringList found;
    for (const auto& geometry : read.geometries) {
      const auto title = geometry.attributes.find("title");
      // A feature without a title gives an empty string and is not skipped, so the length of the
      // result equals the number of features read.
      found << (title != geometry.attributes.end()
                    ? QString::fromStdString(title->second.stringValue)
                    : QString());
    }
    return found;
  }

  QString m_raster;
  std::vector<NotificationData> m_notices;
  std::vector<Properties> m_events;
  // Its list holds the URLs that were opened: one folder after the user follows a success notice,
  // none after failed exports.
  vectorexporttest::OpenedUrls m_opened;
  // Context object of both connections, which lets TearDown() cut them by naming it as the
  // receiver.
  QObject m_receiver;
};

TEST_F(ExportAnnotationsControllerTest, listsTheFirstOrthomosaicsAnnotationsAllChecked) {
  openWithRaster();
  addLayer(ImageLayerType::DSM, {square("height", 0)});
  addLayer(ImageLayerType::INDEX, {square("index", 0)});
  // Titles chosen to tell sort orders apart. Comparing plain characters would put "B 9" before
  // "a", and ignoring case alone would put "b 10" before "B 9", as 1 comes before 9. The expected
  // order ignores case and compares 9 and 10 as numbers.
  addLayer(ImageLayerType::ORTHOMOSAIC,
           {square("b 10", 0), square("B 9", 0.002), square("a", 0.004)});
  addLayer(ImageLayerType::ORTHOMOSAIC, {square("second", 0)});
  ExportAnnotationsController controller;
  // The spy is made before the project is set, so that it sees the first filling of the list.
  QSignalSpy refilled(&controller, &ExportAnnotationsController::annotationsModelChanged);

  controller.setProject(m_project.get());
  controller.setBusyStateController(&m_busy);
  controller.setNotificationService(&m_noticeService);
  controller.setUsageEvents(&m_usageEvents);

  // Four setters are called, yet the list is filled once.
  EXPECT_EQ(refilled.count(), 1);
  EXPECT_EQ(names(*controller.annotationsModel()), (QStringList{"a", "B 9", "b 10"}));
  EXPECT_EQ(controller.annotationsModel()->numberOfCheckedItems(), 3);
  // In this edition the layer is picked by the controller and no choice of layers is offered.
  EXPECT_EQ(controller.layers()->rowCount(), 0);
}

TEST_F(ExportAnnotationsControllerTest, aProjectWithoutOrthomosaicKeepsTheList) {
  openWithRaster();
  addLayer(ImageLayerType::ORTHOMOSAIC, {square("kept", 0)});
  ExportAnnotationsController controller;
  controller.setProject(m_project.get());
  controller.setBusyStateController(&m_busy);
  controller.setNotificationService(&m_noticeService);
  controller.setUsageEvents(&m_usageEvents);
  ASSERT_EQ(names(*controller.annotationsModel()), QStringList{"kept"});

  // The first project is kept alive in a local variable, because the controller still shows
  // annotations that belong to it after m_project is replaced.
  auto first = std::move(m_project);
  openWithRaster();
  addLayer(ImageLayerType::DSM, {square("height", 0)});
  controller.setProject(m_project.get());
  controller.setBusyStateController(&m_busy);
  controller.setNotificationService(&m_noticeService);
  controller.setUsageEvents(&m_usageEvents);
  // The new project has just a surface model, which is no source for this list, so the earlier
  // entries remain. A null project leaves them too.
  EXPECT_EQ(names(*controller.annotationsModel()), QStringList{"kept"});
  controller.setProject(nullptr);
  EXPECT_EQ(names(*controller.annotationsModel()), QStringList{"kept"});
}

TEST_F(ExportAnnotationsControllerTest, checkedAnnotationsAreWrittenInModelOrder) {
  openWithRaster();
  // Added as e, c, a, d, b but listed as a to e, so the order of the list and the order of the
  // model differ and the test can tell which one the file follows.
  addLayer(ImageLayerType::ORTHOMOSAIC, {square("e", 0), square("c", 0.002), square("a", 0.004),
                                         square("d", 0.006), square("b", 0.008)});
  ExportAnnotationsController controller;
  controller.setProject(m_project.get());
  controller.setBusyStateController(&m_busy);
  controller.setNotificationService(&m_noticeService);
  controller.setUsageEvents(&m_usageEvents);
  // Listed a to e: uncheck b and d.
  controller.annotationsModel()->setItemChecked(1, false);
  // Rows count from 0 in the sorted list: row 1 is b and row 3 is d. Taking them out of e, c, a,
  // d, b leaves e, c, a for the file.
  controller.annotationsModel()->setItemChecked(3, false);

  controller.doExport(target("markers"), GeometryFormat::GEOJSON);

  EXPECT_EQ(titles(out() + "/markers.geojson"), (QStringList{"e", "c", "a"}));
  ASSERT_EQ(m_events.size(), 1U);
  EXPECT_EQ(m_events[0].value("EXPORT_ANNOTATION_COUNT").toInt(), 3);
  EXPECT_EQ(m_events[0].value("EXPORT_RESULT").toString(), "SUCCESS");
  EXPECT_EQ(m_events[0].value("EXPORT_TYPE").toString(), "ANNOTATIONS");
  EXPECT_EQ(m_events[0].value("EXPORTED_FORMATS").toStringList(), QStringList{"GEOJSON"});
  EXPECT_TRUE(exportnoticetest::otherNotices(m_notices).empty());
  EXPECT_EQ(exportnoticetest::openTheExportedFolders(m_notices), 1);
  ASSERT_EQ(m_opened.opened.size(), 1);
  // Canonical paths are compared, since a temporary folder may be reached through a symbolic link
  // and be spelled in two ways.
  EXPECT_EQ(QDir(m_opened.opened.front().toLocalFile()).canonicalPath(),
            QDir(out()).canonicalPath());
}

TEST_F(ExportAnnotationsControllerTest, shapefileAndKmlKeepLayerNameAndAreas) {
  openWithRaster();
  ImageLayerItem* ortho =
      addLayer(ImageLayerType::ORTHOMOSAIC, {square("big", 0, 0.002), square("small", 0.004)});
  ExportAnnotationsController controller;
  controller.setProject(m_project.get());
  controller.setBusyStateController(&m_busy);
  controller.setNotificationService(&m_noticeService);
  controller.setUsageEvents(&m_usageEvents);
  // Areas are taken in the order of the model and compared by index with those of the files. The
  // two squares differ in size, so swapped features would show.
  std::vector<double> sourceAreas;
  for (const AnnotationItem* annotation :
       ortho->annotationController()->annotationModel()->annotations()) {
    sourceAreas.push_back(annotation->geometry()->sizeInMetric());
  }

  // Both exports use the same target name and do not collide, as each format has its own ending.
  controller.doExport(target("pins"), GeometryFormat::SHAPEFILE);
  controller.doExport(target("pins"), GeometryFormat::KML);

  const QString archive = out() + "/pins.zip";
  EXPECT_EQ(vectorexporttest::layerNames(archive), QStringList{"areas"});
  const QStringList entries = vectorexporttest::zipEntries(archive);
  EXPECT_TRUE(entries.contains("areas.shp")) << entries.join(' ').toStdString();
  // The polygons form one layer named "areas", so an archive entry with another stem would mean a
  // second layer or a stray file.
  for (const QString& entry : entries)
    EXPECT_TRUE(entry.startsWith("areas.")) << entry.toStdString();
  for (const QString& file : {archive, out() + "/pins.kml"}) {
    SCOPED_TRACE(file.toStdString());
    const std::vector<double> areas = vectorexporttest::featureAreasM2(file, root());
    ASSERT_EQ(areas.size(), sourceAreas.size());
    for (std::size_t i = 0; i < areas.size(); ++i) {
      // The tolerance is a thousandth of the area: 10 square metres for one of 10,000.
      EXPECT_NEAR(areas[i], sourceAreas[i], sourceAreas[i] * 0.001);
    }
  }
}

TEST_F(ExportAnnotationsControllerTest, missingSourcesAndBadTargetsWriteNothingAndSayWhy) {
  openWithRaster();
  // A surface model is annotated, but there is no orthomosaic, so this controller has nothing to
  // export.
  addLayer(ImageLayerType::DSM, {square("height", 0)});
  ExportAnnotationsController noSource;
  noSource.setProject(m_project.get());
  noSource.setBusyStateController(&m_busy);
  noSource.setNotificationService(&m_noticeService);
  noSource.setUsageEvents(&m_usageEvents);
  noSource.doExport(target("none"), GeometryFormat::GEOJSON);
  ASSERT_EQ(m_notices.size(), 1U);
  EXPECT_EQ(m_notices.front().code, notification::Code::EXPORT_FAILED_WITH_MESSAGE);
  EXPECT_TRUE(m_notices.front().message.contains("no markers"))
      << m_notices.front().message.toStdString();

  // Added after the first controller was given the project; a second controller is made so that it
  // finds the pin when its project is set.
  addLayer(ImageLayerType::ORTHOMOSAIC, {square("pin", 0)});
  ExportAnnotationsController controller;
  controller.setProject(m_project.get());
  controller.setBusyStateController(&m_busy);
  controller.setNotificationService(&m_noticeService);
  controller.setUsageEvents(&m_usageEvents);
  const QString readOnly = out() + "/locked";
  ASSERT_TRUE(QDir().mkpath(readOnly));
  ::chmod(QFile::encodeName(readOnly).constData(), 0555);
  // Taken after the layers are in place, so that a difference at the end can only come from the
  // exports.
  const QStringList dataBefore = vectorexporttest::folderEntries(folders().dataFolder());
  struct Case {
    const char* what;
    bool checked;
    QUrl url;
    const char* says;
  };
  // Each row has a single reason to fail, and says holds a piece of the text that must name this
  // reason.
  const Case cases[] = {
      {"nothing checked", false, target("none"), "No marker"},
      {"into the Data folder", true, QUrl::fromLocalFile(folders().dataFolder() + "ann_new"),
       "storage folder"},
      {"a read-only folder", true, QUrl::fromLocalFile(readOnly + "/pins"), "locked"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Root may write into a folder whatever its permission bits say, so the read-only case would
    // not fail there.
    if (::geteuid() == 0 && QString(c.says) == "locked") continue;
    m_notices.clear();
    // Set for every case, as the first one unchecks the pin and the later ones need it checked
    // again.
    controller.annotationsModel()->setItemChecked(0, c.checked);
    controller.doExport(c.url, GeometryFormat::GEOJSON);
    ASSERT_EQ(m_notices.size(), 1U);
    EXPECT_EQ(m_notices.front().code, notification::Code::EXPORT_FAILED_WITH_MESSAGE);
    EXPECT_TRUE(m_notices.front().message.contains("An error occurred while exporting."));
    EXPECT_TRUE(m_notices.front().message.contains(c.says))
        << m_notices.front().message.toStdString();
  }
  // The locked folder was made by the test itself; nothing else may appear beside it.
  EXPECT_EQ(vectorexporttest::folderEntries(out()), QStringList{"locked"});
  EXPECT_TRUE(vectorexporttest::folderEntries(readOnly).isEmpty());
  EXPECT_EQ(vectorexporttest::folderEntries(folders().dataFolder()), dataBefore);
  EXPECT_TRUE(m_opened.opened.isEmpty());
  ::chmod(QFile::encodeName(readOnly).constData(), 0755);
}

TEST_F(ExportAnnotationsControllerTest, anEventLeftPendingIsFinishedAsCancelledFirst) {
  openWithRaster();
  addLayer(ImageLayerType::ORTHOMOSAIC, {square("pin", 0)});
  ExportAnnotationsController controller;
  controller.setProject(m_project.get());
  controller.setBusyStateController(&m_busy);
  controller.setNotificationService(&m_noticeService);
  controller.setUsageEvents(&m_usageEvents);
  // Stands for an export event that was begun and not finished. It already carries SUCCESS, so the
  // test shows that this result is replaced by CANCELLED before the event is sent.
  m_usageEvents.initMixpanelEvent(
      MixpanelEventType::ITEMS_EXPORTED,
      {{MixpanelProperty::EXPORT_TYPE, "LAYERS"}, {MixpanelProperty::EXPORT_RESULT, "SUCCESS"}});

  controller.doExport(target("pins"), GeometryFormat::KML);

  // The old event comes first and the new export's own event second.
  ASSERT_EQ(m_events.size(), 2U);
  EXPECT_EQ(m_events[0].value("EXPORT_TYPE").toString(), "LAYERS");
  EXPECT_EQ(m_events[0].value("EXPORT_RESULT").toString(), "CANCELLED");
  EXPECT_EQ(m_events[1].value("EXPORT_TYPE").toString(), "ANNOTATIONS");
  EXPECT_EQ(m_events[1].value("EXPORT_ANNOTATION_COUNT").toInt(), 1);
}

TEST_F(ExportAnnotationsControllerTest, agricultureEditionPicksTheAnnotatedLayer) {
  openWithRaster(application::ProductId::VELMORAOSTREL);
  addLayer(ImageLayerType::ORTHOMOSAIC, {});  // no annotations: not offered
  addLayer(ImageLayerType::INDEX, {square("index pin", 0)});
  addLayer(ImageLayerType::ORTHOMOSAIC, {square("ortho pin", 0)});
  auto* operation = new modelstest::TestLayer("Operation", modelstest::day(0), true,
                                              application::LayerType::TARGETED_OPERATION);
  m_project->insertLayerIntoModel(operation);
  // The operation is selected before the controller gets the project, as the lists are filled from
  // the project's state at that time.
  m_project->setSelectedLayer(operation->id());
  ExportAnnotationsController controller;

  controller.setProject(m_project.get());
  controller.setBusyStateController(&m_busy);
  controller.setNotificationService(&m_noticeService);
  controller.setUsageEvents(&m_usageEvents);

  // Both entries take their name from the one raster that the layers share. Three image layers
  // were added and two are listed, without the one that has no annotations.
  EXPECT_EQ(names(*controller.layers()), (QStringList{"img_ortho", "img_ortho"}));
  EXPECT_EQ(controller.layers()->indexOfFirstCheckedItem(), 0);
  EXPECT_EQ(names(*controller.annotationsModel()), QStringList{"index pin"});
  // Choosing the other layer refills the annotations, and the export then follows the new choice.
  controller.layers()->setItemExclusivelyChecked(1);
  EXPECT_EQ(names(*controller.annotationsModel()), QStringList{"ortho pin"});
  controller.doExport(target("ortho"), GeometryFormat::GEOJSON);
  EXPECT_EQ(titles(out() + "/ortho.geojson"), QStringList{"ortho pin"});
}

}  // namespace
