/*
 * Runs the CSV statistics export on real rasters and folders, and checks the files it leaves, the
 * notices it raises, the usage event it reports and the busy handle it holds. A typical test adds
 * layers and annotations to the fixture's project, selects a layer, ticks the list and starts the
 * export. The end arrives as a signal, so the tests turn the event loop until the event is
 * recorded. The written files are then read back by Python's csv module, a reader independent of
 * the export, and compared with the figures held by the layers' and annotations' statistics
 * objects.
 */
#include "domain/export/controllers/CsvController.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QTextCodec>
#include <QThreadPool>

#include <sys/stat.h>

#include <functional>
#include <iostream>
#include <memory>
#include <vector>

#include "Velmora/sys/ThreadSanitizer.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Velmora/sys/testing/SmallDisk.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "domain/core/entities/image/ColorMapData.h"
#include "domain/core/entities/image/HistogramLegendData.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/helpers/statistics/AbstractAsyncStatistics.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"
#include "domain/core/helpers/statistics/testing/PoolBlocker.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/models/tests/LayerModelFixtures.h"
#include "domain/core/services/annotation/AnnotationController.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/export/controllers/tests/VectorExportPeers.h"
#include "domain/export/utils/tests/ExportEndingNotices.h"
#include "domain/localization/services/LocalizationService.h"
#include "domain/mixpanel/testing/MixpanelEventRecorder.h"

namespace {

using application::ImageLayerType;
using application::MeasurementSystem;
using application::exports::CsvController;
using LatLngGeometry = quarn::geometry::Geometry<quarn::coordinates::LatLng>;
using Properties = QMultiMap<QString, QVariant>;
using Table = std::vector<QStringList>;

// The position of a column matters: the tests build and read rows by index. Counted from 0,
// columns 4-7, 12, 13, 16 and 17 belong to index maps and 8-11, 14, 15, 18 and 19 to DSMs, and a
// layer leaves the other kind's cells empty. The placeholders %L and %A stand for the length and
// area units that withUnits fills in.
const QStringList kLayerHeader = {"Name",
                                  "Type",
                                  "Area [%A]",
                                  "Area (visible) [%A]",
                                  "Min index value",
                                  "Max index value",
                                  "Min index value (visible)",
                                  "Max index value (visible)",
                                  "Min height [%L]",
                                  "Max height [%L]",
                                  "Min height (visible) [%L]",
                                  "Max height (visible) [%L]",
                                  "Mean index value",
                                  "Index value SD",
                                  "Mean height [%L]",
                                  "Height SD [%L]",
                                  "Mean index value (visible)",
                                  "Index value (visible) SD",
                                  "Mean height (visible) [%L]",
                                  "Height (visible) SD [%L]"};
// Annotation files have one kind of figure each, so unlike the layer file they need no columns
// that stay empty for the other kind. Only the area cell at the end is empty for a point.
const QStringList kDsmAnnotationHeader = {"Name",
                                          "Type",
                                          "Mean height [%L]",
                                          "Height SD [%L]",
                                          "Mean height (visible) [%L]",
                                          "Height (visible) SD [%L]",
                                          "Area [%A]"};
const QStringList kIndexAnnotationHeader = {"Name",
                                            "Type",
                                            "Mean index value",
                                            "Index value SD",
                                            "Mean index value (visible)",
                                            "Index value (visible) SD",
                                            "Area [%A]"};

// The header is taken by value, so the shared constants keep their placeholders for the next
// measurement system. With "m" and "ha", "Area [%A]" becomes "Area [ha]" and "Height SD [%L]"
// becomes "Height SD [m]".
QStringList withUnits(QStringList header, const QString& length, const QString& area) {
  for (QString& cell : header) cell.replace("%L", length).replace("%A", area);
  return header;
}

// Polls the condition and handles this thread's events between two looks, because results from
// pool threads reach the test through its event loop; a plain sleep would hold them back. The
// condition is tested before the clock, so one that already holds returns true without any event
// being handled.
bool waitUntil(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    // The limit is 60 seconds, stretched by the sanitizer's factor. Running out of time is
    // reported as false and not as a test failure, so callers have to check the result.
    if (timer.elapsed() > 60000 * velmora::sys::kThreadSanitizerSlowdown) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// The rows of a CSV file as Python's csv module reads it in UTF-8.
Table readWithPython(const QString& path) {
  QProcess python;
  // The newline='' argument leaves line ends to the csv module, which needs that to read quoted
  // line breaks correctly. json.dumps escapes non-ASCII characters by default, so names such as
  // "Höhe" pass through standard output whatever encoding the child process uses there.
  python.start("python3", {"-c",
                           "import csv, json, sys\n"
                           "with open(sys.argv[1], encoding='utf-8', newline='') as f:\n"
                           "    print(json.dumps(list(csv.reader(f))))",
                           path});
  // A process that does not start, runs longer than 30 seconds or ends with an error, for instance
  // because the file does not exist, records a failure and gives an empty table. Check the number
  // of rows before indexing into the result.
  if (!python.waitForFinished(30000) || python.exitCode() != 0) {
    ADD_FAILURE() << "python3 could not read " << path.toStdString() << ": "
                  << python.readAllStandardError().toStdString();
    return {};
  }
  Table rows;
  for (const QJsonValue& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
    QStringList cells;
    // csv.reader yields text for each cell, so toString loses nothing here: figures arrive exactly
    // as written, with their decimals and separator.
    for (const QJsonValue& cell : row.toArray()) cells << cell.toString();
    rows.push_back(cells);
  }
  return rows;
}

// Works on its own copy of the geometry. The attribute set here is the name that the tests later
// find in the first column of the annotation file.
LatLngGeometry named(LatLngGeometry geometry, const std::string& name) {
  geometry.setAttribute("name", name);
  return geometry;
}

// Notices and events pile up in m_notices and m_events for the whole test, so a test that exports
// more than once either clears them or counts from a remembered size. The project and the services
// used here but not declared here come from ProjectFixture.
class CsvControllerTest : public core::testing::ProjectFixture {
 protected:
  static void SetUpTestSuite() { velmora::gdal::init(); }
  void SetUp() override {
    ProjectFixture::SetUp();
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    // The helper is reached through instance() and outlives the test, so the measurement system is
    // state shared between tests. It is set to metric here and again in TearDown, because one test
    // switches to imperial.
    MeasurementSystemHelper::instance()->connectLocalizationService(&m_localization);
    m_localization.setMeasurementSystem(MeasurementSystem::METRIC);
    QObject::connect(&m_noticeService, &NotificationService::notificationChanged, &m_receiver,
                     [this](const NotificationDataPtr& notice) {
                       // The signal can carry a null notice, which is skipped. Others are copied,
                       // so the record stays usable when the notice object is gone.
                       if (notice) m_notices.push_back(*notice);
                     });
    QObject::connect(&m_usageEvents,
                     &application::mixpanel::testing::MixpanelEventRecorder::eventReceived,
                     &m_receiver, [this](const QString& name, const Properties& properties) {
                       // Other usage events are dropped, so the size of m_events is the number of
                       // exports reported as ended. The waiting in the tests rests on that.
                       if (name == "ITEMS_EXPORTED") m_events.push_back(properties);
                     });
    open();
    // Renaming or copying a file does not create missing parent folders, so the data folder has to
    // exist before addLayer moves a raster into it.
    ASSERT_TRUE(QDir().mkpath(folders().dataFolder()));
    ASSERT_TRUE(QDir().mkpath(out()));
  }
  void TearDown() override {
    // GoogleTest calls TearDown even when SetUp stopped early through a skip or a failed ASSERT.
    // Each step here therefore has to work without connections and without a controller.
    QObject::disconnect(&m_noticeService, nullptr, &m_receiver, nullptr);
    QObject::disconnect(&m_usageEvents, nullptr, &m_receiver, nullptr);
    // The controller goes first so that it starts no more work, then the pool is drained, and only
    // after that does the base class take down the project that running jobs may still read.
    m_controller.reset();
    QThreadPool::globalInstance()->waitForDone();
    m_localization.setMeasurementSystem(MeasurementSystem::METRIC);
    ProjectFixture::TearDown();
  }

  QString out() const { return root() + "/out"; }
  // The folder the export makes inside its destination. The two are kept apart because several
  // tests check that an export that was refused or cancelled leaves out() empty, without even this
  // folder.
  QString folder() const { return out() + "/Modes"; }
  QUrl destination() const { return QUrl::fromLocalFile(out()); }

  // A layer over a raster made in the Data folder.
  ImageLayerItem* addLayer(ImageLayerType type, const QString& name) {
    const std::string data = folders().dataFolder().toStdString();
    // Every type other than DSM gets the NDVI raster, so ask here only for DSM or INDEX.
    const std::string made =
        type == ImageLayerType::DSM ? core::testing::dsmCopy(data) : core::testing::ndviLayer(data);
    // each layer its own file, as in a project
    const QString file =
        folders().dataFolder() + "img_" + QUuid::createUuid().toString(QUuid::Id128) + ".tif";
    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns a pointer. A failed rename is reported, but the layer is still added.
    EXPECT_TRUE(QFile::rename(QString::fromStdString(made), file));
    ImageLayerItem* layer = addImageLayer(*m_project, file, 0, type);
    layer->setDisplayName(name);
    return layer;
  }
  // Gives the layer annotations of its own.
  static void annotate(ImageLayerItem* layer, const std::vector<LatLngGeometry>& annotations) {
    // The order matters: the layer first gets a controller of its own, that controller then gets
    // its model, and only then is there a model to add the items to.
    layer->createAnnotationController(QString(), application::AnnotationDisplayState::VISIBLE,
                                      edition::noEdition());
    AnnotationController* controller = layer->ownAnnotationController();
    controller->createAnnotationModel();
    std::vector<std::unique_ptr<AnnotationItem>> items;
    for (const LatLngGeometry& geometry : annotations) {
      items.emplace_back(AnnotationItem::create(geometry, layer, edition::noEdition(), nullptr));
    }
    // Ownership of the items passes to the model, which is why they are collected as unique
    // pointers. The tests fetch them again through annotations().
    controller->annotationModel()->addAnnotations(std::move(items));
  }
  // A square of `sizeDeg` inside the layer, a point at its centre and a line.
  static std::vector<LatLngGeometry> shapesOn(const ImageLayerItem& layer, double sizeDeg) {
    const QGeoCoordinate centre = layer.boundingBox().center();
    LatLngGeometry area = geometrytest::quarnGeometry(
        quarn::geometry::GeometryType::Polygon,
        {geometrytest::squarePolygon(centre.latitude(), centre.longitude(), sizeDeg)});
    LatLngGeometry point;
    point.type = quarn::geometry::GeometryType::Point;
    // Latitude comes first, then longitude, here and in the line below.
    point.point = {centre.latitude(), centre.longitude()};
    LatLngGeometry line;
    line.type = quarn::geometry::GeometryType::LineString;
    line.polygons.push_back({{{centre.latitude(), centre.longitude()},
                              {centre.latitude() + sizeDeg, centre.longitude() + sizeDeg}},
                             {}});
    // The tests rely on this order: item 0 is the polygon and item 1 the point, matching rows 1
    // and 2 of the file. The line gets no row, and being last it shifts no other item. The comma
    // in the first name makes the export quote that cell.
    return {named(area, "Field, north"), named(point, "Well"), named(line, "Fence")};
  }
  // Built at first use, so a test can add its layers and select one before the controller is given
  // the project. After m_controller.reset() the next call builds a new one with the same services.
  CsvController& controller() {
    if (!m_controller) {
      m_controller = std::make_unique<CsvController>();
      m_controller->setProject(m_project.get());
      m_controller->setBusyStateController(&m_busy);
      m_controller->setProgressService(&m_progressService);
      m_controller->setNotificationService(&m_noticeService);
      m_controller->setUsageEvents(&m_usageEvents);
    }
    return *m_controller;
  }
  // A layer must be selected before this call: without one layersModel() is null, as the first
  // test shows, and would be dereferenced here.
  void checkAll() { controller().layersModel()->checkAll(); }
  // Exports and waits for its end: its usage event.
  bool exportAndWait(const QString& separator = ".") {
    // Waits for the count to grow and not for a non-empty list, so events of earlier exports do
    // not end the wait too soon. False means that no event came within the time limit.
    const size_t before = m_events.size();
    controller().doExport(destination(), separator);
    return waitUntil([&] { return m_events.size() > before; });
  }
  // Picks out one kind of notice, for tests in which an export may raise others as well.
  std::vector<NotificationData> noticesOf(notification::Code code) const {
    std::vector<NotificationData> found;
    for (const NotificationData& notice : m_notices) {
      if (notice.code == code) found.push_back(notice);
    }
    return found;
  }
  // A figure as the file holds it.
  static QString figure(bool valid, double value, const QString& separator) {
    // Mirrors the format of the file: four decimals, no thousands separator, and an empty cell for
    // a figure that is not valid. For example, 1234.56789 with "," gives "1234,5679".
    // QString::number writes a full stop in any locale, so the replacement finds it.
    return valid ? QString::number(value, 'f', 4).replace(".", separator) : QString();
  }

  LocalizationService m_localization{application::testing::testEditionName()};
  std::unique_ptr<CsvController> m_controller;
  std::vector<NotificationData> m_notices;
  std::vector<Properties> m_events;
  vectorexporttest::OpenedUrls m_opened;
  // Context object of both connections made in SetUp, and the handle by which TearDown cuts them.
  QObject m_receiver;
};

// The orthomosaic is added first but has no row, so the list's rows are not the project's layer
// positions: Surface is row 0 and NDVI is row 1. Were the orthomosaic counted, they would be 1 and
// 2.
TEST_F(CsvControllerTest, listsDsmAndIndexLayersWithTheSelectedRow) {
  ASSERT_TRUE(QFile::copy(QUARN_SHARED_DATA_DIR "/rasterio-testdata/tests/data/cogeo.tif",
                          folders().dataFolder() + "img_ortho.tif"));
  addImageLayer(*m_project, folders().dataFolder() + "img_ortho.tif", 0,
                ImageLayerType::ORTHOMOSAIC);
  ImageLayerItem* dsm = addLayer(ImageLayerType::DSM, "Surface");
  ImageLayerItem* ndvi = addLayer(ImageLayerType::INDEX, "NDVI");

  // No selected layer: no list yet.
  m_project->setSelectedLayer(QUuid());
  EXPECT_EQ(controller().layersModel(), nullptr);
  EXPECT_EQ(controller().selectedLayerIndex(), -1);

  // Starts over with a controller that finds a selected layer when it gets the project, the
  // opposite of the case just checked.
  m_controller.reset();
  m_project->setSelectedLayer(ndvi->id());
  QSignalSpy index(&controller(), &CsvController::selectedLayerIndexChanged);
  ASSERT_NE(controller().layersModel(), nullptr);
  const CheckableItemModel& list = *controller().layersModel();
  QStringList names;
  for (int row = 0; row < list.rowCount(); ++row) {
    names << list.data(list.index(row), int(CheckableItemModel::ModelRole::Name)).toString();
    EXPECT_FALSE(list.data(list.index(row), int(CheckableItemModel::ModelRole::Checked)).toBool());
  }
  EXPECT_EQ(names, (QStringList{"Surface", "NDVI"}));
  EXPECT_EQ(controller().selectedLayerIndex(), 1);

  // The row counts within the filtered list, so 0 has to select the surface and not the
  // orthomosaic that was added before it.
  controller().setSelectedLayer(0);
  EXPECT_EQ(m_project->selectedLayer(), dsm);
  controller().setSelectedLayer(7);  // no such row
  EXPECT_EQ(m_project->selectedLayer(), dsm);
}

// What Python reads equals what the statistics computed, in the measurement
// system and with the decimal separator chosen.
TEST_F(CsvControllerTest, pythonReadsTheColumnsAndFiguresOfEveryFile) {
  struct Case {
    MeasurementSystem system;
    QString separator;
    QString length;
    QString area;
    double metresPerUnit;
    double squareMetresPerUnit;
  };
  // The comma case is the harder one for the file, since the comma also separates cells and such a
  // figure must be quoted. A height of 100 m is expected as "100.0000" in the first case and
  // "328,0840" in the second; an area of 1,000,000 m² as "100.0000" and "247,1054".
  const Case cases[] = {
      {MeasurementSystem::METRIC, ".", "m", "ha", 1.0, 10000.0},
      {MeasurementSystem::IMPERIAL, ",", "ft", "ac", 0.3048, 4046.8564224},
  };
  ImageLayerItem* dsm = addLayer(ImageLayerType::DSM, "Surface");
  // A side of 0.002 degrees is about 222 m along the meridian and fits the surface, which is 1000
  // m wide. The NDVI layer below gets a much smaller square, 0.00005 degrees or about 5.6 m.
  annotate(dsm, shapesOn(*dsm, 0.002));
  // The quotation marks test two things at once: they must be escaped inside the CSV cells, and
  // they appear unchanged in the name of the annotation file.
  ImageLayerItem* ndvi = addLayer(ImageLayerType::INDEX, "NDVI \"B\"");
  annotate(ndvi, shapesOn(*ndvi, 0.00005));
  m_project->setSelectedLayer(dsm->id());

  for (const Case& c : cases) {
    SCOPED_TRACE(c.length.toStdString());
    m_localization.setMeasurementSystem(c.system);
    // The records are emptied in each round because the checks at the end expect exactly one event
    // and one opened folder. The files are not removed, so the second round also shows that an
    // export replaces those of the first.
    m_events.clear();
    m_opened.opened.clear();
    m_notices.clear();
    checkAll();
    ASSERT_TRUE(exportAndWait(c.separator));

    const QString sep = c.separator;
    // Spelled as std::function because length and plain are chosen between with ?: further down.
    // Two lambdas have two unrelated types, and that expression would not compile. The area lambda
    // is not chosen that way and can stay auto.
    const std::function<QString(bool, double)> length = [&](bool valid, double metres) {
      return figure(valid, metres / c.metresPerUnit, sep);
    };
    const std::function<QString(bool, double)> plain = [&](bool valid, double value) {
      return figure(valid, value, sep);
    };
    const auto area = [&](bool valid, double squareMetres) {
      return figure(valid, squareMetres / c.squareMetresPerUnit, sep);
    };
    const auto layerLine = [&](const ImageLayerItem& layer, const QString& type, bool isDsm) {
      // Read after the export has ended, so these are the results the export itself waited for and
      // no second computation is started by the comparison.
      const application::Measurement all = layer.layerAsyncStatistics()->measurement();
      const application::Measurement visible = layer.layerAsyncStatisticsVisible()->measurement();
      const QStringList none{QString(), QString()};
      QStringList row{layer.displayName(), type, area(all.areaValid, all.area),
                      area(visible.areaValid, visible.area)};
      // A DSM's bounds are heights, in the unit of its height columns; an
      // index map's are plain numbers, in columns of their own.
      const auto& render = isDsm ? length : plain;
      // The first pair is the range of the whole histogram. The pair for the "(visible)" columns
      // is the range set on the colour map, not something taken from the visible statistics.
      const QStringList bounds{render(true, layer.histogramLegendData()->histogram().min),
                               render(true, layer.histogramLegendData()->histogram().max),
                               render(true, layer.colorMapData()->userSetMinValue()),
                               render(true, layer.colorMapData()->userSetMaxValue())};
      const QStringList noBounds{QString(), QString(), QString(), QString()};
      // The four index cells come before the four height cells. For a DSM this leaves 4-7 empty
      // and fills 8-11; for an index map it is the other way round.
      row << (isDsm ? noBounds : bounds) << (isDsm ? bounds : noBounds);
      const QStringList indexAll{plain(all.meanValid, all.mean),
                                 plain(all.stddevValid, all.stddev)};
      const QStringList indexVisible{plain(visible.meanValid, visible.mean),
                                     plain(visible.stddevValid, visible.stddev)};
      const QStringList heightAll{length(all.meanValid, all.mean),
                                  length(all.stddevValid, all.stddev)};
      const QStringList heightVisible{length(visible.meanValid, visible.mean),
                                      length(visible.stddevValid, visible.stddev)};
      row << (isDsm ? none : indexAll) << (isDsm ? heightAll : none)
          << (isDsm ? none : indexVisible) << (isDsm ? heightVisible : none);
      // Without this check, figures that were never computed would give empty cells on both sides,
      // and the comparison would pass without proving anything.
      EXPECT_TRUE(all.meanValid && visible.meanValid && all.areaValid);
      return row;
    };

    const Table layers = readWithPython(folder() + "/layer-statistics.csv");
    // A header and one row per layer, in the order in which the layers were added.
    ASSERT_EQ(layers.size(), 3U);
    EXPECT_EQ(layers[0], withUnits(kLayerHeader, c.length, c.area));
    EXPECT_EQ(layers[1], layerLine(*dsm, "DSM", true));
    EXPECT_EQ(layers[2], layerLine(*ndvi, "Index", false));
    // 1000 x 1000 pixels of 1 m
    EXPECT_NEAR(QString(layers[1][2]).replace(",", ".").toDouble() * c.squareMetresPerUnit, 1.0e6,
                1.0e4);

    struct File {
      ImageLayerItem* layer;
      QString name;
      QStringList header;
      bool isDsm;
    };
    for (const File& file : {File{dsm, "Surface", kDsmAnnotationHeader, true},
                             File{ndvi, "NDVI \"B\"", kIndexAnnotationHeader, false}}) {
      SCOPED_TRACE(file.name.toStdString());
      const Table rows = readWithPython(folder() + "/" + file.name + "-annotation-statistics.csv");
      const QVector<AnnotationItem*> items =
          file.layer->annotationController()->annotationModel()->annotations();
      ASSERT_EQ(rows.size(), 3U);  // the line is left out
      EXPECT_EQ(rows[0], withUnits(file.header, c.length, c.area));
      // Row 0 is the header, so item i is found in row i + 1. The loop stops before item 2, the
      // line.
      for (int i = 0; i < 2; ++i) {
        const AnnotationItem& item = *items[i];
        const application::Measurement all = item.annotationAsyncStatistics()->measurement();
        const application::Measurement visible =
            item.annotationAsyncStatisticsVisible()->measurement();
        const auto value = file.isDsm ? length : plain;
        // Only the mean is required of both shapes. The other flags decide which cells are
        // expected to be empty, through figure().
        EXPECT_TRUE(all.meanValid);
        // The area comes from the geometry and not from the raster statistics, so it is there for
        // the polygon in any case. The point has none and leaves its last cell empty.
        EXPECT_EQ(rows[i + 1],
                  (QStringList{item.displayName(), QString(i == 0 ? "Area" : "Point"),
                               value(all.meanValid, all.mean), value(all.stddevValid, all.stddev),
                               value(visible.meanValid, visible.mean),
                               value(visible.stddevValid, visible.stddev),
                               i == 0 ? area(true, item.geometry()->sizeInMetric()) : QString()}));
      }
    }
    // The whole listing is compared, so an extra file would fail the test too. Names are in
    // character-code order, which puts the capitals N and S before the small l.
    EXPECT_EQ(vectorexporttest::folderEntries(folder()),
              (QStringList{"NDVI \"B\"-annotation-statistics.csv",
                           "Surface-annotation-statistics.csv", "layer-statistics.csv"}));

    ASSERT_EQ(m_events.size(), 1U);
    EXPECT_EQ(m_events[0].value("EXPORT_TYPE").toString(), "STATISTICS");
    EXPECT_EQ(m_events[0].value("EXPORT_RESULT").toString(), "SUCCESS");
    // Three annotations on each of two layers. The lines are counted although they have no row in
    // the files.
    EXPECT_EQ(m_events[0].value("EXPORT_ANNOTATION_COUNT").toInt(), 6);
    QStringList types = m_events[0].value("EXPORTED_LAYER_TYPES").toStringList();
    // Sorted so that the test does not depend on the order in which the layer types are reported.
    types.sort();
    EXPECT_EQ(types, (QStringList{"DSM", "INDEX"}));
    EXPECT_EQ(exportnoticetest::openTheExportedFolders(m_notices), 1);
    ASSERT_EQ(m_opened.opened.size(), 1);
    EXPECT_EQ(QDir::cleanPath(m_opened.opened.front().toLocalFile()), folder());
    EXPECT_TRUE(exportnoticetest::otherNotices(m_notices).empty());
  }
}

// With no layer ticked there is nothing to write: refused with the reason,
// before any folder is made.
TEST_F(CsvControllerTest, withoutCheckedLayersTheExportIsRefused) {
  // The layer is selected and annotated but checkAll() is left out, so the missing tick is the
  // only thing that stands in the way.
  ImageLayerItem* dsm = addLayer(ImageLayerType::DSM, "Surface");
  annotate(dsm, shapesOn(*dsm, 0.002));
  m_project->setSelectedLayer(dsm->id());
  ASSERT_TRUE(waitUntil([&] { return m_busy.activeBusyHandleCount() == 0; }));  // overviews

  controller().doExport(destination(), ".");
  // Gives anything the refused export might have queued a chance to run, so that a second notice
  // or a late folder would show in the checks below.
  QCoreApplication::processEvents();

  ASSERT_EQ(m_notices.size(), 1U);
  EXPECT_EQ(m_notices[0].code, notification::Code::EXPORT_FAILED_WITH_MESSAGE);
  EXPECT_TRUE(m_notices[0].message.contains("No layer is ticked")) << m_notices[0].message.toStdString();
  EXPECT_TRUE(vectorexporttest::folderEntries(out()).isEmpty());
  EXPECT_TRUE(m_opened.opened.isEmpty());
  EXPECT_EQ(m_busy.activeBusyHandleCount(), 0);
}

// Names are the user's: each one file in the export folder, never two
// layers in one file.
TEST_F(CsvControllerTest, layerNamesBecomeOneFileEach) {
  // The name tries to climb out of the folder, contains separators and is not ASCII. In the file
  // name each slash becomes an underscore, giving ".._Höhe_ß", and the second layer with the same
  // name gets " (2)" added.
  ImageLayerItem* first = addLayer(ImageLayerType::DSM, "../Höhe/ß");
  annotate(first, shapesOn(*first, 0.002));
  ImageLayerItem* second = addLayer(ImageLayerType::DSM, "../Höhe/ß");
  annotate(second, shapesOn(*second, 0.002));
  m_project->setSelectedLayer(first->id());
  checkAll();

  ASSERT_TRUE(exportAndWait());

  EXPECT_EQ(vectorexporttest::folderEntries(out()), QStringList{"Modes"});
  EXPECT_EQ(vectorexporttest::folderEntries(folder()),
            (QStringList{".._Höhe_ß (2)-annotation-statistics.csv",
                         ".._Höhe_ß-annotation-statistics.csv", "layer-statistics.csv"}));
  const Table rows = readWithPython(folder() + "/.._Höhe_ß (2)-annotation-statistics.csv");
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_EQ(rows[1][0], "Field, north");
  // Only file names are changed. Inside the layer file both rows keep the name as the user wrote
  // it, slashes included.
  EXPECT_EQ(readWithPython(folder() + "/layer-statistics.csv")[2][0], "../Höhe/ß");
  EXPECT_EQ(m_events.back().value("EXPORT_RESULT").toString(), "SUCCESS");
}

// The files are UTF-8 also when the locale's codec is another.
TEST_F(CsvControllerTest, filesAreUtf8WhateverTheLocale) {
  QTextCodec* const localeCodec = QTextCodec::codecForLocale();
  QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
  // The euro sign does not exist in ISO-8859-1, so text written through the locale's codec would
  // lose it. The other two letters do exist there but as single bytes, which are not valid UTF-8.
  ImageLayerItem* dsm = addLayer(ImageLayerType::DSM, "Höhe ß €");
  m_project->setSelectedLayer(dsm->id());
  checkAll();
  const bool ended = exportAndWait();
  // The codec is global to the process and is put back before the first ASSERT, which would
  // otherwise leave the function early and pass the changed codec on to later tests.
  QTextCodec::setCodecForLocale(localeCodec);
  ASSERT_TRUE(ended);

  QFile layers(folder() + "/layer-statistics.csv");
  ASSERT_TRUE(layers.open(QIODevice::ReadOnly));
  // Compares raw bytes, so no decoder can hide a wrong encoding: ö is C3 B6, ß is C3 9F and € is
  // E2 82 AC. It also fixes that text cells are quoted.
  EXPECT_TRUE(layers.readAll().contains("\n\"H\xc3\xb6he \xc3\x9f \xe2\x82\xac\",\"DSM\","));
  EXPECT_EQ(readWithPython(folder() + "/layer-statistics.csv")[1][0], "Höhe ß €");
}

// Nothing is written for input the export cannot take, and the notice says why.
TEST_F(CsvControllerTest, refusedInputWritesNothing) {
  ImageLayerItem* dsm = addLayer(ImageLayerType::DSM, "Surface");
  m_project->setSelectedLayer(dsm->id());
  checkAll();
  struct Case {
    QUrl destination;
    QString separator;
    QString says;
  };
  // A separator has to be a single accepted character, so the empty one and ". " are refused as
  // well. The last destination spells the data folder by way of "sub/..", so the check has to
  // resolve the path before comparing it.
  const Case cases[] = {
      {destination(), ";", "\";\" cannot separate decimals"},
      {destination(), "", "\"\" cannot separate decimals"},
      {destination(), ". ", "cannot separate decimals"},
      {QUrl::fromLocalFile(folders().dataFolder()), ".", "lies in the map storage folder"},
      {QUrl::fromLocalFile(folders().dataFolder() + "sub/../"), ".",
       "lies in the map storage folder"},
  };
  ASSERT_TRUE(waitUntil([&] { return m_busy.activeBusyHandleCount() == 0; }));  // overviews
  // Listed only after the background work on the layer has ended, so that files this work may add
  // are not taken for something the export wrote.
  const QStringList dataBefore = vectorexporttest::folderEntries(folders().dataFolder());
  for (const Case& c : cases) {
    SCOPED_TRACE((c.destination.toLocalFile() + " " + c.separator).toStdString());
    m_notices.clear();
    controller().doExport(c.destination, c.separator);
    QCoreApplication::processEvents();
    ASSERT_EQ(m_notices.size(), 1U);
    EXPECT_EQ(m_notices[0].code, notification::Code::EXPORT_FAILED_WITH_MESSAGE);
    EXPECT_TRUE(m_notices[0].message.contains(c.says)) << m_notices[0].message.toStdString();
  }
  EXPECT_TRUE(vectorexporttest::folderEntries(out()).isEmpty());
  EXPECT_EQ(vectorexporttest::folderEntries(folders().dataFolder()), dataBefore);
  EXPECT_TRUE(m_opened.opened.isEmpty());
  EXPECT_EQ(m_busy.activeBusyHandleCount(), 0);

  // A folder that cannot be made: the export's own notice.
  m_notices.clear();
  // The proc file system lets nobody create folders, not even root, so the failure does not depend
  // on the user who runs the test. The notice is expected before doExport returns, with no events
  // handled in between.
  controller().doExport(QUrl::fromLocalFile("/proc/none"), ".");
  ASSERT_EQ(m_notices.size(), 1U);
  EXPECT_EQ(m_notices[0].code, notification::Code::EXPORT_FAILED);
}

// The two exports differ in their decimal separator, so the file itself shows which of them wrote
// it.
TEST_F(CsvControllerTest, aSecondExportWhileOneRunsIsRefused) {
  ImageLayerItem* dsm = addLayer(ImageLayerType::DSM, "Surface");
  m_project->setSelectedLayer(dsm->id());
  checkAll();
  // The layer's overviews are made in the background, marked busy too.
  ASSERT_TRUE(waitUntil([&] { return m_busy.activeBusyHandleCount() == 0; }));
  controller().doExport(destination(), ".");
  // The busy handle is taken inside doExport, before it returns. That makes the count exactly 1
  // here, provided the layer's own handles were waited for first.
  EXPECT_EQ(m_busy.activeBusyHandleCount(), 1);
  controller().doExport(destination(), ",");
  ASSERT_EQ(noticesOf(notification::Code::EXPORT_FAILED_WITH_MESSAGE).size(), 1U);
  EXPECT_TRUE(noticesOf(notification::Code::EXPORT_FAILED_WITH_MESSAGE)[0].message.contains(
      "An export is running"));
  ASSERT_TRUE(waitUntil([&] { return !m_events.empty(); }));
  EXPECT_EQ(m_events.size(), 1U);
  // The event and the release of the handle are not assumed to happen in the same step, so the
  // release gets a wait of its own.
  EXPECT_TRUE(waitUntil([&] { return m_busy.activeBusyHandleCount() == 0; }));
  // The first one's figures, with its full stop.
  const Table rows = readWithPython(folder() + "/layer-statistics.csv");
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_TRUE(rows[1][2].contains('.'));
}

// A cancel while the statistics are computed: nothing renamed, the folder
// the export made removed, a folder that was there kept as it was.
TEST_F(CsvControllerTest, aCancelLeavesNoFileAndEarlierFilesAsTheyWere) {
  ImageLayerItem* dsm = addLayer(ImageLayerType::DSM, "Surface");
  annotate(dsm, shapesOn(*dsm, 0.002));
  m_project->setSelectedLayer(dsm->id());
  checkAll();
  ASSERT_TRUE(waitUntil([&] { return m_busy.activeBusyHandleCount() == 0; }));  // overviews
  // The first round has no export folder and must leave none. The second finds one with a file
  // from before, which must survive byte for byte, with no temporary beside it.
  for (const bool folderThere : {false, true}) {
    SCOPED_TRACE(folderThere);
    if (folderThere) {
      ASSERT_TRUE(QDir().mkpath(folder()));
      QFile earlier(folder() + "/layer-statistics.csv");
      ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
      earlier.write("earlier\n");
    }
    m_events.clear();
    controller().doExport(destination(), ".");
    // The test handles no events between the start and the cancel, so results queued for this
    // thread cannot complete the export first.
    emit m_progressService.progressCancelled();
    ASSERT_TRUE(waitUntil([&] { return !m_events.empty(); }));

    EXPECT_EQ(m_events[0].value("EXPORT_RESULT").toString(), "CANCELLED");
    EXPECT_TRUE(m_opened.opened.isEmpty());
    // A cancel is the user's own wish and raises no notice. It is reported through the usage event
    // alone.
    EXPECT_TRUE(m_notices.empty());
    EXPECT_EQ(m_busy.activeBusyHandleCount(), 0);
    if (folderThere) {
      EXPECT_EQ(vectorexporttest::folderEntries(folder()), QStringList{"layer-statistics.csv"});
      QFile earlier(folder() + "/layer-statistics.csv");
      ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
      EXPECT_EQ(earlier.readAll(), "earlier\n");
    } else {
      EXPECT_TRUE(vectorexporttest::folderEntries(out()).isEmpty());
    }
  }
  // A cancel of another task later is not this export's.
  m_events.clear();
  emit m_progressService.progressCancelled();
  QCoreApplication::processEvents();
  EXPECT_TRUE(m_events.empty());
}

// The computations a cancel stopped leave nothing behind: the next export
// computes the figures again and writes them.
TEST_F(CsvControllerTest, anExportAfterACancelWritesTheRealFigures) {
  ImageLayerItem* dsm = addLayer(ImageLayerType::DSM, "Surface");
  annotate(dsm, shapesOn(*dsm, 0.002));
  m_project->setSelectedLayer(dsm->id());
  checkAll();
  ASSERT_TRUE(waitUntil([&] { return m_busy.activeBusyHandleCount() == 0; }));  // overviews
  {
    // Every computation is stopped before it can start.
    core::testing::PoolBlocker blocker;
    controller().doExport(destination(), ".");
    // The cancel is sent while the pool is still held. The wait for the event comes after the
    // block, when the pool is free again for whatever the export left in it.
    emit m_progressService.progressCancelled();
  }
  ASSERT_TRUE(waitUntil([&] { return !m_events.empty(); }));
  EXPECT_EQ(m_events[0].value("EXPORT_RESULT").toString(), "CANCELLED");
  // First the pool runs empty, then results it queued for this thread are delivered. Only after
  // both steps would a stopped computation wrongly marked as ready show up in the loop below.
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  const AnnotationItem& polygon = *dsm->annotationController()->annotationModel()->annotations()[0];
  for (const AbstractAsyncStatistics* statistics :
       {dsm->layerAsyncStatistics(), dsm->layerAsyncStatisticsVisible(),
        polygon.annotationAsyncStatistics(), polygon.annotationAsyncStatisticsVisible()}) {
    EXPECT_FALSE(statistics->ready());
  }

  m_events.clear();
  ASSERT_TRUE(exportAndWait());
  EXPECT_EQ(m_events[0].value("EXPORT_RESULT").toString(), "SUCCESS");
  const Table layers = readWithPython(folder() + "/layer-statistics.csv");
  ASSERT_EQ(layers.size(), 2U);
  // area, area (visible), mean height, its deviation, and the same visible
  for (const int column : {2, 3, 14, 15, 18, 19}) {
    SCOPED_TRACE(column);
    EXPECT_FALSE(layers[1][column].isEmpty());
  }
  // A cell that is filled could still hold a wrong number, so the mean height is also compared
  // with the statistics as recomputed.
  EXPECT_EQ(layers[1][14], figure(true, dsm->layerAsyncStatistics()->mean(), "."));
  const Table annotations = readWithPython(folder() + "/Surface-annotation-statistics.csv");
  ASSERT_EQ(annotations.size(), 3U);
  // Mean and deviation, first for all pixels and then for the visible ones. The area in column 6
  // is not a result of the statistics and is left out.
  for (const int column : {2, 3, 4, 5}) {
    SCOPED_TRACE(column);
    EXPECT_FALSE(annotations[1][column].isEmpty());  // the polygon's
  }
  EXPECT_FALSE(annotations[2][2].isEmpty());  // the point's height
}

// A cancel once the files are being written: none is renamed, so the files
// of an earlier export stay as they were.
TEST_F(CsvControllerTest, aCancelWhileTheFilesAreWrittenKeepsTheEarlierOnes) {
  ImageLayerItem* dsm = addLayer(ImageLayerType::DSM, "Surface");
  annotate(dsm, shapesOn(*dsm, 0.002));
  m_project->setSelectedLayer(dsm->id());
  checkAll();
  ASSERT_TRUE(exportAndWait());  // the figures are computed, and kept
  // Gives an empty array when the file cannot be opened. The assertion on the first reading keeps
  // two failed readings from counting as equal.
  const auto contents = [this] {
    QFile file(folder() + "/layer-statistics.csv");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  const QByteArray earlier = contents();
  ASSERT_FALSE(earlier.isEmpty());

  m_events.clear();
  {
    // The figures are there at once; the writer waits for a pool thread.
    core::testing::PoolBlocker blocker;
    // The comma makes this export's file differ from the earlier one, which has full stops. Had
    // the cancelled export replaced the file, the comparison of contents would notice.
    controller().doExport(destination(), ",");
    emit m_progressService.progressCancelled();
  }
  ASSERT_TRUE(waitUntil([&] { return !m_events.empty(); }));
  EXPECT_EQ(m_events[0].value("EXPORT_RESULT").toString(), "CANCELLED");
  EXPECT_EQ(contents(), earlier);
  // The same two names as after the first export, so the stopped writer left no temporary behind.
  EXPECT_EQ(vectorexporttest::folderEntries(folder()),
            (QStringList{"Surface-annotation-statistics.csv", "layer-statistics.csv"}));
  EXPECT_TRUE(waitUntil([&] { return m_busy.activeBusyHandleCount() == 0; }));
}

// A file that cannot be written is named in a notice; the others are
// written, and the folder is not opened as after a success.
TEST_F(CsvControllerTest, aFileThatCannotBeWrittenIsNamed) {
  ImageLayerItem* dsm = addLayer(ImageLayerType::DSM, "Surface");
  annotate(dsm, shapesOn(*dsm, 0.002));
  m_project->setSelectedLayer(dsm->id());
  checkAll();
  // A folder in the way of the layer file.
  ASSERT_TRUE(QDir().mkpath(folder() + "/layer-statistics.csv"));

  ASSERT_TRUE(exportAndWait());

  // Each file is judged by itself: one notice for the layer file, while the annotation file is
  // complete with its header, polygon and point.
  const auto failures = noticesOf(notification::Code::EXPORT_FAILED_WITH_MESSAGE);
  ASSERT_EQ(failures.size(), 1U);
  EXPECT_TRUE(failures[0].message.contains(folder() + "/layer-statistics.csv"));
  EXPECT_EQ(m_events.back().value("EXPORT_RESULT").toString(), "FAILED");
  EXPECT_TRUE(m_opened.opened.isEmpty());
  EXPECT_EQ(readWithPython(folder() + "/Surface-annotation-statistics.csv").size(), 3U);
  // The event reports what was really written. The layer types go with the layer file, which
  // failed, and the count of 3 goes with the annotation file, which did not, including the line
  // without a row.
  EXPECT_TRUE(m_events.back().value("EXPORTED_LAYER_TYPES").toStringList().isEmpty());
  EXPECT_EQ(m_events.back().value("EXPORT_ANNOTATION_COUNT").toInt(), 3);
  EXPECT_EQ(vectorexporttest::folderEntries(folder()),
            (QStringList{"Surface-annotation-statistics.csv", "layer-statistics.csv"}));
}

// A full disk: the file that does not fit is named and leaves no temporary.
TEST_F(CsvControllerTest, aFullDiskNamesTheFileThatDidNotFit) {
  ImageLayerItem* dsm = addLayer(ImageLayerType::DSM, "Surface");
  std::vector<LatLngGeometry> points;
  const QGeoCoordinate centre = dsm->boundingBox().center();
  // Enough rows to exceed the small disk by far, about 35 bytes each. The points lie 0.000001
  // degrees apart, so the last is 0.001999 degrees from the centre, at most about 222 m, and still
  // on the surface.
  for (int i = 0; i < 2000; ++i) {
    LatLngGeometry point;
    point.type = quarn::geometry::GeometryType::Point;
    point.point = {centre.latitude(), centre.longitude() + 1e-6 * i};
    points.push_back(named(point, "Point number " + std::to_string(i)));
  }
  annotate(dsm, points);
  m_project->setSelectedLayer(dsm->id());
  checkAll();
  // Below the size of the annotation file but ample for the layer file with its two lines, so one
  // particular file is the one that fails.
  constexpr std::size_t kLimit = 16 * 1024;  // the annotation file is about 70 kB

  // The outcome comes back as a ChildResult: the body runs in a child process, whose failed
  // expectations would not count in this one. It therefore returns a bool and prints the details
  // itself, and nothing it changes in m_events or m_notices is to be read afterwards.
  const auto result = velmora::sys::testing::runOnSmallDisk(kLimit, [&](const std::string& disk) {
    // Pool threads started before the small disk (the layer's overviews)
    // would not see it.
    QThreadPool::globalInstance()->waitForDone();
    const size_t before = m_events.size();
    controller().doExport(QUrl::fromLocalFile(QString::fromStdString(disk)), ".");
    if (!waitUntil([&] { return m_events.size() > before; })) return false;
    const QString target =
        QString::fromStdString(disk) + "/Modes/Surface-annotation-statistics.csv";
    const auto failures = noticesOf(notification::Code::EXPORT_FAILED_WITH_MESSAGE);
    const QStringList left =
        vectorexporttest::folderEntries(QString::fromStdString(disk) + "/Modes");
    // All parts must hold: one notice naming the file, a failed result, neither the file nor a
    // name containing ".Surface" left in the folder, and nothing opened.
    bool ok = failures.size() == 1U && failures[0].message.contains(target) &&
              m_events.back().value("EXPORT_RESULT").toString() == "FAILED" &&
              !left.contains("Surface-annotation-statistics.csv") &&
              left.filter(".Surface").isEmpty() && m_opened.opened.isEmpty();
    // None of the 2000 annotations counts as exported, since their only file was not completed.
    ok = ok && m_events.back().value("EXPORT_ANNOTATION_COUNT").toInt() == 0;
    if (!ok) {
      std::cerr << "left: " << left.join(", ").toStdString() << "; result "
                << m_events.back().value("EXPORT_RESULT").toString().toStdString() << std::endl;
      for (const NotificationData& failure : failures) {
        std::cerr << failure.message.toStdString() << std::endl;
      }
    }
    return ok;
  });
  if (result == velmora::sys::testing::ChildResult::SKIPPED) GTEST_SKIP() << "no small disk";
  EXPECT_EQ(result, velmora::sys::testing::ChildResult::PASSED);
}

// A panel closed while its export runs: nothing is written, and the busy
// state ends with it.
TEST_F(CsvControllerTest, aControllerGoneWhileExportingWritesNothing) {
  ImageLayerItem* dsm = addLayer(ImageLayerType::DSM, "Surface");
  annotate(dsm, shapesOn(*dsm, 0.002));
  m_project->setSelectedLayer(dsm->id());
  checkAll();
  ASSERT_TRUE(waitUntil([&] { return m_busy.activeBusyHandleCount() == 0; }));  // overviews
  controller().doExport(destination(), ".");
  // Destroys the controller with its export still under way. The pool is then drained before the
  // folder is looked at, so a job that wrote its file late would be caught.
  m_controller.reset();
  QThreadPool::globalInstance()->waitForDone();

  // The handle may be released through an event on this thread, so the count is waited for and not
  // read at once.
  EXPECT_TRUE(waitUntil([&] { return m_busy.activeBusyHandleCount() == 0; }));
  EXPECT_TRUE(vectorexporttest::folderEntries(out()).isEmpty());
  EXPECT_TRUE(m_opened.opened.isEmpty());
}

}  // namespace
