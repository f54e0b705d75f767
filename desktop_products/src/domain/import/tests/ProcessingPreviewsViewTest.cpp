// The live previews of a Brighton run on screen (xvfb): the map's default
// overlay finds the run through the current project's processing service,
// shows a map image per preview row on its footprint while the run goes on,
// and takes them all off the map when the run has ended. Screenshots go to
// the build's "screenshots" folder.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <QElapsedTimer>
#include <QPointer>
#include <QPolygonF>

#include <cmath>
#include <memory>

#include "Common/utils/Config.h"
#include "UiToolkit/appwidgets/QmlRegistrator.h"
#include "Velmora/sys/testing/SharedData.h"
#include "domain/core/entities/Project.h"
#include "domain/core/entities/ProjectFactory.h"
#include "domain/core/entities/tests/ProjectTestSupport.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "domain/core/qml/QmlRegistrator.h"
#include "domain/core/services/image/ImageProvider.h"
#include "domain/import/ProcessingService.h"
#include "domain/import/QmlRegistrator.h"
#include "domain/import/ScanImagesBackend.h"
#include "domain/import/tests/ProcessingTestSupport.h"
#include "testing/WindowTesting.h"

namespace {

using desktop::testing::findItem;

const QString kImages = QStringLiteral(QUARN_SHARED_DATA_DIR "/brighton-beach-dji/images");
const bool kCoreProfile = desktop::testing::useApplicationSurfaceFormat();
const QColor kBackground("#ff00ff");
constexpr int kRunWithinMs = 600000;

// Stands in for the application facade of the start-up code, whose open
// project the map overlay host hands the overlay.
class AppManagerStandIn : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject* currentProject READ currentProject NOTIFY currentProjectChanged)
 public:
  QObject* currentProject() const { return m_project; }
  void setCurrentProject(QObject* project) {
    m_project = project;
    emit currentProjectChanged();
  }
 signals:
  void currentProjectChanged();

 private:
  QObject* m_project = nullptr;
};

bool waitFor(const std::function<bool()>& done, int withinMs) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < withinMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return done();
}

bool isBackground(QRgb pixel) {
  return std::abs(qRed(pixel) - kBackground.red()) + std::abs(qGreen(pixel) - kBackground.green()) +
             std::abs(qBlue(pixel) - kBackground.blue()) <=
         6;
}

class ProcessingPreviewsView : public core::testing::ProjectStoreFixture {
 protected:
  static void SetUpTestSuite() {
    core::QmlRegistrator().registerTypes();  // the project, as the overlays declare it
    application::imports::QmlRegistrator().registerTypes();
    quick::app_widgets::QmlRegistrator().registerTypes();  // the colour shader
  }
  void SetUp() override {
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    ProjectStoreFixture::SetUp();
    // Mosaic tiles reach the previews only with debug_tiles set.
    ASSERT_TRUE(config.addFromString(
        "[pipeline]\nmax_threads = 8\nmax_mem_mb = 4096\n[blender]\ndebug_tiles = 1\n"));
    project.reset(ProjectFactory::generate(QUuid::createUuid(), "Brighton", dependencies));
    service = new ProcessingService(project.get(),
                                    import::testing::processingServices(dependencies, config));
  }
  void TearDown() override {
    engine.reset();
    project.reset();
    settle();
    ProjectStoreFixture::TearDown();
  }

  // The map over the survey with the default overlay, once drawn.
  QQuickWindow* show() {
    engine = std::make_unique<QQmlApplicationEngine>();
    auto* provider = new ImageProvider;  // the engine owns it
    provider->setCurrentImageManager(project->imageManager());
    engine->addImageProvider(ImageProvider::imageProviderId(), provider);
    engine->rootContext()->setContextProperty("AppManager", &appManager);
    engine->loadData(QByteArray(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        import QtLocation 5.15
        import QtPositioning 5.15
        import "qrc:/import"
        Window { width: 800; height: 600; visible: true
          Map { id: map; objectName: "map"; anchors.fill: parent
                plugin: Plugin { name: "itemsoverlay" }
                color: "#ff00ff"; copyrightsVisible: false
                zoomLevel: 18.3
                DefaultMapOverlay { map: map; project: AppManager.currentProject } }
        })"));
    if (engine->rootObjects().isEmpty()) return nullptr;
    auto* window = qobject_cast<QQuickWindow*>(engine->rootObjects().last());
    if (window == nullptr || !QTest::qWaitForWindowExposed(window)) return nullptr;
    QTest::qWait(100);
    return window;
  }
  static QObject* map(QQuickWindow* window) { return findItem(window->contentItem(), "map"); }
  static int itemsOnMap(QQuickWindow* window) {
    return qvariant_cast<QList<QObject*>>(map(window)->property("mapItems")).size();
  }

  // A scan of the survey held by the service, as the import page makes it.
  bool scanSurvey() {
    project->setProjectState(application::ProjectState::SCAN_IMAGES_SUMMARY);
    service->initScanImagesBackend();
    ScanImagesBackend* scan = service->scanImagesBackend();
    QSignalSpy scanned(scan, &ScanImagesBackend::scanningImagesCompleted);
    scan->importFilesOrFolder({QUrl::fromLocalFile(kImages)}, 0, {});
    return waitFor([&] { return !scanned.isEmpty(); }, kRunWithinMs) &&
           scanned.at(0).at(0).value<application::Result>() == application::Result::SUCCESS;
  }
  // The mean GPS position of the scanned captures.
  static QGeoCoordinate surveyCentre(const ScanImagesBackend& scan) {
    double latitude = 0.0;
    double longitude = 0.0;
    const auto& captures = scan.datasetReport()->captures;
    for (const auto& capture : captures) {
      latitude += capture.latitude;
      longitude += capture.longitude;
    }
    return QGeoCoordinate(latitude / double(captures.size()), longitude / double(captures.size()));
  }

  quarn::config::Config config;
  std::unique_ptr<Project> project;
  ProcessingService* service = nullptr;  // a child of the project
  AppManagerStandIn appManager;
  std::unique_ptr<QQmlApplicationEngine> engine;
};

// Where the map draws a preview's image: its corners through the warp, scaled
// from the preview's zoom to the map's, around the anchor's place.
QPolygonF drawnFootprint(const MapImageData& preview, QObject& map, const QSize& imageSize) {
  QPointF anchor;
  QMetaObject::invokeMethod(&map, "fromCoordinate", Q_RETURN_ARG(QPointF, anchor),
                            Q_ARG(QGeoCoordinate, preview.coordinate()), Q_ARG(bool, false));
  const double scale = std::pow(2.0, map.property("zoomLevel").toDouble() - preview.zoomLevel());
  QPolygonF corners;
  for (const QPointF& corner :
       {QPointF(0, 0), QPointF(imageSize.width(), 0),
        QPointF(imageSize.width(), imageSize.height()), QPointF(0, imageSize.height())}) {
    corners << anchor + preview.transform().map(corner) * scale;
  }
  return corners;
}

// The preview drawing set up on the project's map, as the project page places it, is shown and
// drawn there and leaves every pixel of the map as it was.
TEST(PreviewDrawingSetUp, isDrawnOnTheMapAndChangesNoPixel) {
  core::QmlRegistrator().registerTypes();  // the colour map, as the shader declares it
  application::imports::QmlRegistrator().registerTypes();
  quick::app_widgets::QmlRegistrator().registerTypes();
  QQmlApplicationEngine engine;
  engine.loadData(QByteArray(R"(
      import QtQuick 2.15
      import QtQuick.Window 2.15
      import QtLocation 5.15
      import "qrc:/import"
      Window { width: 200; height: 150; visible: true
        Map { id: map; objectName: "map"; anchors.fill: parent
              plugin: Plugin { name: "itemsoverlay" }
              color: "#ff00ff"; copyrightsVisible: false }
        PreviewDrawingSetUp { parent: map } })"));
  ASSERT_FALSE(engine.rootObjects().isEmpty());
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().last());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  QQuickItem* setUp = findItem(window->contentItem(), "previewDrawingSetUp");
  ASSERT_NE(setUp, nullptr);
  QTest::qWait(100);
  EXPECT_TRUE(setUp->isVisible());
  EXPECT_EQ(setUp->parentItem(), findItem(window->contentItem(), "map"));
  EXPECT_GT(setUp->width(), 0.0);
  EXPECT_GT(setUp->height(), 0.0);
  const QImage shot = desktop::testing::grab(*window);
  ASSERT_FALSE(shot.isNull());
  int drawn = 0;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) drawn += isBackground(shot.pixel(x, y)) ? 0 : 1;
  }
  EXPECT_EQ(drawn, 0);
}

TEST_F(ProcessingPreviewsView, theSurveysPreviewsLieOnTheirFootprintsUntilTheRunEnds) {
  QQuickWindow* window = show();
  ASSERT_NE(window, nullptr);
  QObject* shownMap = map(window);
  ASSERT_NE(shownMap, nullptr);
  ASSERT_NE(findItem(window->contentItem(), "processImagesImageRepeater"), nullptr);
  // A project without a processing service, then one without a run: no previews.
  appManager.setCurrentProject(project.get());
  QTest::qWait(20);
  EXPECT_EQ(itemsOnMap(window), 0);
  project->setCustomProperty("processing", QVariant::fromValue<QObject*>(service));
  ASSERT_TRUE(scanSurvey());
  shownMap->setProperty("center", QVariant::fromValue(surveyCentre(*service->scanImagesBackend())));
  EXPECT_EQ(itemsOnMap(window), 0);

  QSignalSpy completed(service, &ProcessingService::processingCompleted);
  service->startProcessing(false);
  ProcessImagesBackend* backend = service->processImagesBackend();
  ASSERT_NE(backend, nullptr);
  ASSERT_NE(backend->processImagesModel(), nullptr);
  const QPointer<ProcessImagesBackend> running(backend);
  const QPointer<ProcessImagesModel> model = backend->processImagesModel();
  const auto visibleRows = [&model] {
    int visible = 0;
    if (!model) return visible;
    for (int row = 0; row < model->rowCount(); ++row) {
      const auto* preview =
          model->data(model->index(row), ProcessImagesModel::MapImageData).value<MapImageData*>();
      if (preview->visible()) ++visible;
    }
    return visible;
  };
  // Mid-run: every image on its footprint and the first tiles of the mosaic.
  ASSERT_TRUE(waitFor(
      [&] { return visibleRows() > 18 || !running || !running->isProcessing(); },
      kRunWithinMs));
  ASSERT_TRUE(running && running->isProcessing()) << "the run ended before its tiles were seen";
  QTest::qWait(300);  // the images load
  const QImage midRun = desktop::testing::grab(*window);
  EXPECT_FALSE(desktop::testing::saveScreenshot("processing-previews-brighton", midRun).isEmpty());
  const int rows = model->rowCount();
  EXPECT_GT(rows, 18);
  EXPECT_EQ(itemsOnMap(window), rows);

  // The drawn pixels are those of the footprints: each visible preview
  // covers its centre, and nothing is drawn outside all of them.
  const QList<QObject*> items = qvariant_cast<QList<QObject*>>(shownMap->property("mapItems"));
  QPolygonF union_;
  int checked = 0;
  for (QObject* item : items) {
    auto* preview = item->property("mapImage").value<MapImageData*>();
    ASSERT_NE(preview, nullptr);
    if (!preview->visible()) continue;
    auto* image = findItem(qobject_cast<QQuickItem*>(item), "processingPreviewImage");
    ASSERT_NE(image, nullptr);
    const QSize size(int(image->width()), int(image->height()));
    ASSERT_FALSE(size.isEmpty()) << preview->imageSource().toStdString();
    const QPolygonF footprint = drawnFootprint(*preview, *shownMap, size);
    union_ = union_.united(footprint);
    const QPoint centre = footprint.boundingRect().center().toPoint();
    if (!QRect(QPoint(0, 0), midRun.size()).contains(centre)) continue;
    ++checked;
    // The centre of an image drawn; a tile may be transparent there.
    if (size.width() != size.height()) {
      EXPECT_FALSE(isBackground(midRun.pixel(centre))) << preview->imageSource().toStdString();
    }
  }
  EXPECT_GE(checked, 10);
  int stray = 0;
  int drawn = 0;
  for (int y = 0; y < midRun.height(); y += 2) {
    for (int x = 0; x < midRun.width(); x += 2) {
      if (isBackground(midRun.pixel(x, y))) continue;
      ++drawn;
      const QPointF at(x + 0.5, y + 0.5);
      bool near = union_.containsPoint(at, Qt::OddEvenFill);
      for (int dy = -2; dy <= 2 && !near; dy += 2) {
        for (int dx = -2; dx <= 2 && !near; dx += 2) {
          near = union_.containsPoint(at + QPointF(dx, dy), Qt::OddEvenFill);
        }
      }
      if (!near) ++stray;
    }
  }
  EXPECT_GT(drawn, 5000);
  EXPECT_LE(stray, drawn / 1000) << stray << " of " << drawn << " drawn pixels off the footprints";

  // The run's end takes every preview off the map; the orthomosaic stays,
  // selected, with the elevation model beside it.
  ASSERT_TRUE(waitFor([&] { return !completed.isEmpty(); }, kRunWithinMs));
  QTest::qWait(100);
  EXPECT_EQ(service->processImagesBackend(), nullptr);
  EXPECT_EQ(itemsOnMap(window), 0);
  EXPECT_FALSE(project->isProcessing());
  EXPECT_EQ(project->layersModel()->rowCount(), 2);
  auto* ortho = qobject_cast<ImageLayerItem*>(project->selectedLayer());
  ASSERT_NE(ortho, nullptr);
  EXPECT_FALSE(ortho->processing());
  EXPECT_EQ(ortho->imageLayerType(), application::ImageLayerType::ORTHOMOSAIC);
  desktop::testing::saveScreenshot("processing-previews-after-run",
                                   desktop::testing::grab(*window));
}

}  // namespace

#include "ProcessingPreviewsViewTest.moc"
