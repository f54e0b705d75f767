// The map images of an open project on screen (xvfb, maps without basemap):
// two maps side by side drive the map service with their views, and the
// update service keeps the left map's orthomosaic and the right map's DSM
// read for them. Over scripted pans and zooms from 14 to 21 the edges of a
// checker marked into the orthomosaic land where the map draws their
// positions, and the DSM shows in the colours of its colour map. The
// screenshots are kept in the build's "screenshots" folder.

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QtQml>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/utils/testing/RunProgram.h"
#include "UiToolkit/appwidgets/QmlRegistrator.h"
#include "Velmora/sys/testing/SharedData.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/LowDiskSpaceChecker.h"
#include "domain/core/entities/image/ColorMapData.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/entities/image/MapImageData.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"
#include "domain/core/services/image/ImageProvider.h"
#include "domain/core/services/mapimage/MapImageUpdateService.h"
#include "testing/WindowTesting.h"

namespace {

using application::MapPosition;
using quarn::testing::runProgram;

// This is the upper limit for one step, not a fixed delay: the wait ends as soon as both maps have
// settled.
constexpr int kWaitMs = 30000;
// With four squares per side the checker covers 384 x 384 raster pixels.
constexpr int kSquarePx = 96;  // raster pixels per checker square
constexpr int kSquares = 4;    // per side
// Measured in screen pixels. An edge is found at a whole pixel while its expected position is
// fractional, so rounding alone can take up part of this.
constexpr double kTolerancePx = 2.0;
// The two colours are 510 apart by difference(), so no pixel can lie within the limit of 90 of
// both.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// Marks a kSquares x kSquares checker of red and blue squares, opaque, into
// the middle of the RGBA raster; answers its top-left (row, column).
std::pair<int, int> markChecker(const QString& path) {
  // The drivers have to be registered before the open, which otherwise finds none for the file.
  GDALAllRegister();
  // Opened for update, so the squares are written in place. The dataset closes when the function
  // returns, which flushes the pixels to disk before gdaladdo reads the file as a separate
  // process.
  std::unique_ptr<GDALDataset> dataset(
      GDALDataset::Open(path.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_UPDATE));
  // An EXPECT does not leave the function, hence the null check that follows it.
  EXPECT_TRUE(dataset && dataset->GetRasterCount() == 4);
  if (!dataset) return {0, 0};
  const int side = kSquares * kSquarePx;
  // A raster 1000 rows high, for example, gives 500 - 192 = 308, so the checker takes rows 308 to
  // 691.
  const int top = dataset->GetRasterYSize() / 2 - side / 2;
  const int left = dataset->GetRasterXSize() / 2 - side / 2;
  std::vector<unsigned char> pixels(std::size_t(side) * side);
  // One buffer is refilled for each band, in the order red, green, blue, alpha. Green stays 0 and
  // alpha is 255 throughout.
  for (int band = 1; band <= 4; ++band) {
    for (int row = 0; row < side; ++row) {
      for (int col = 0; col < side; ++col) {
        // The parity of square row plus square column decides: (0,0) is red, (0,1) blue, (1,1)
        // red. The edge check below repeats this rule and has to change with it.
        const bool red = ((row / kSquarePx) + (col / kSquarePx)) % 2 == 0;
        const unsigned char value = band == 4                                   ? 255
                                    : (band == 1 && red) || (band == 3 && !red) ? 255
                                                                                : 0;
        pixels[std::size_t(row) * side + col] = value;
      }
    }
    // RasterIO takes the column offset before the row offset, the reverse of the pair this
    // function returns.
    EXPECT_EQ(dataset->GetRasterBand(band)->RasterIO(GF_Write, left, top, side, side, pixels.data(),
                                                     side, side, GDT_Byte, 0, 0, nullptr),
              CE_None);
  }
  return {top, left};
}

// The sum of the channel distances, from 0 for equal colours to 765 for black against white. Alpha
// is not compared.
int difference(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
         std::abs(a.blue() - b.blue());
}

// Adds to the project fixture what the layers' QML needs: registered types, a Data folder to move
// rasters into and a scratch folder. The free space source is set outside the fixture object, so
// TearDown has to put it back for later tests.
class MapImageWindow : public core::testing::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    // Reports 2^50 bytes free for every path, so the result does not depend on the disk of the
    // machine running the test.
    lowDiskSpaceChecker::setFreeSpaceSource([](const QString&) { return qint64(1) << 50; });
    // Renaming a raster into the folder does not create it, so it has to exist first.
    QDir().mkpath(folders().dataFolder());
    ASSERT_TRUE(m_scratch.isValid());
    // The registrations have to come before the engine loads its QML, which imports
    // com.velmora.Backend and uses these types.
    core::services::MapImageUpdateService::registerQmlType();
    // What the application registers for the layer items' QML.
    qRegisterMetaType<MapImageData*>();
    qmlRegisterUncreatableType<ColorMapData>("com.velmora.Backend", 1, 0, "ColorMapData", QString());
    quick::app_widgets::QmlRegistrator().registerTypes();
  }
  void TearDown() override {
    lowDiskSpaceChecker::setFreeSpaceSource({});
    ProjectFixture::TearDown();
  }
  // The raster moved into the Data folder with overviews of its own.
  QString intoData(const std::string& made, const QString& name) const {
    // The name is appended without a separator, so the folder path has to end in one.
    const QString path = folders().dataFolder() + name;
    EXPECT_TRUE(QFile::rename(QString::fromStdString(made), path));
    EXPECT_TRUE(
        runProgram({"gdaladdo", "-q", "-r", "nearest", path.toStdString(), "2", "4", "8", "16"})
            .succeeded());
    return path;
  }
  // Receives the generated rasters before they move to the Data folder, and the QML component
  // files. It is deleted with the fixture, after the engine local to the test has gone.
  QTemporaryDir m_scratch;
};

TEST_F(MapImageWindow, checkerEdgesLandOnTheirPositionsAndTheDsmIsColoured) {
  Project& project = open();
  const std::string folder = m_scratch.path().toStdString();
  // The orthomosaic does not go through intoData(), because the checker has to be painted before
  // the overviews are built. Overviews made earlier would still show the unpainted ground when the
  // map is zoomed out.
  const QString orthoPath = folders().dataFolder() + "ortho.tif";
  ASSERT_TRUE(
      QFile::rename(QString::fromStdString(core::testing::brightonOrthomosaic(folder)), orthoPath));
  const auto [checkerTop, checkerLeft] = markChecker(orthoPath);
  // Nearest resampling keeps the squares pure red and blue in each overview, where averaging would
  // mix them along the edges. At the factor 16 a square is still 6 pixels wide.
  ASSERT_TRUE(
      runProgram({"gdaladdo", "-q", "-r", "nearest", orthoPath.toStdString(), "2", "4", "8", "16"})
          .succeeded());
  ImageLayerItem* ortho =
      addImageLayer(project, orthoPath, 1, application::ImageLayerType::ORTHOMOSAIC);
  ImageLayerItem* dsm = addImageLayer(project, intoData(core::testing::dsmCopy(folder), "dsm.tif"),
                                      1, application::ImageLayerType::DSM);
  // A DSM starts in grey; the user's colour mode shows the shader at work.
  dsm->colorMapData()->setMode(application::ColorMode::TURBO);
  project.setSelectedLayer(ortho->id(), MapPosition::LEFT);
  project.setRightMapSelectedLayer(dsm->id());

  // As a local the engine is destroyed before the fixture's services, which its QML reaches
  // through plain pointers.
  QQmlApplicationEngine engine;
  auto* provider = new ImageProvider;  // the engine owns it
  // The manager is set before any QML exists that could ask the provider for an image.
  provider->setCurrentImageManager(project.imageManager());
  engine.addImageProvider(ImageProvider::imageProviderId(), provider);
  // Context properties are set before loadData(), since the bindings look these names up as the
  // objects are created. The engine does not take ownership of them.
  engine.rootContext()->setContextProperty("theProject", &project);
  engine.rootContext()->setContextProperty("theMapService", &m_map);
  engine.rootContext()->setContextProperty("theBusyState", &m_busy);
  engine.rootContext()->setContextProperty("theBar", &m_progressService);
  engine.rootContext()->setContextProperty("theNotices", &m_noticeService);
  engine.rootContext()->setContextProperty("orthoLayer", ortho);
  engine.rootContext()->setContextProperty("dsmLayer", dsm);
  // The component files lie in the folder that loadData() is given as its base URL below, which is
  // how the QML engine finds LayerItem and LayerMap by name. The main document itself is never
  // written to disk.
  QFile item(m_scratch.filePath("LayerItem.qml"));
  ASSERT_TRUE(item.open(QIODevice::WriteOnly));
  // The image and the shader are never visible together: while the shader colours, the image
  // serves only as its source. The test finds the image by its objectName to follow its loading.
  item.write(R"(
      import QtQuick 2.15
      import QtLocation 5.15
      import "qrc:/appwidgets"
      MapQuickItem {
        property QtObject shownLayer
        readonly property QtObject mapImage: shownLayer.mapImageData
        coordinate: mapImage.coordinate
        zoomLevel: mapImage.zoomLevel
        sourceItem: Item {
          width: image.width; height: image.height
          transform: Matrix4x4 { matrix: mapImage.transform }
          Image {
            id: image
            objectName: "image"
            source: mapImage.imageSource
            smooth: false
            cache: false  // the source alternates between two texts
            visible: !shader.colouring
          }
          ColorMapShader {
            id: shader
            anchors.fill: image
            source: image
            colorMap: shownLayer.colorMapData
            visible: colouring
          }
        }
      })");
  // Closing flushes the text, so the engine reads a complete file.
  item.close();
  QFile view(m_scratch.filePath("LayerMap.qml"));
  ASSERT_TRUE(view.open(QIODevice::WriteOnly));
  // Each change of centre, zoom or size reports the whole view to the map service. A viewport
  // request reaches both maps, so each answers only for its own position. The overlay plugin draws
  // no tiles, and the magenta background is 255 away from both red and blue, so a gap in the image
  // cannot pass for a square.
  view.write(R"(
      import QtQuick 2.15
      import QtLocation 5.15
      Map {
        id: map
        property int position
        property QtObject shownLayer
        function report(name) {
          theMapService[name](position, map.visibleRegion, map.center, map.zoomLevel)
        }
        width: 480; height: 360
        color: "#ff00ff"
        copyrightsVisible: false
        plugin: Plugin { name: "itemsoverlay" }
        onCenterChanged: report("mapCenterChanged")
        onZoomLevelChanged: report("mapZoomLevelChanged")
        onWidthChanged: report("mapWidthChanged")
        onHeightChanged: report("mapHeightChanged")
        Connections {
          target: theMapService
          function onRequestViewport(position) {
            if (position === map.position)
              theMapService.sendViewport(map.position, map.visibleRegion,
                                         Qt.size(map.width, map.height), map.center,
                                         map.zoomLevel)
          }
        }
        LayerItem { shownLayer: map.shownLayer }
      })");
  view.close();
  // The window is 970 wide for two maps of 480 and the spacing of 10. The left map therefore
  // starts at the window's origin and the right one at x = 490.
  engine.loadData(R"(
      import QtQuick 2.15
      import QtQuick.Window 2.15
      import com.velmora.Backend 1.0
      Window {
        width: 970; height: 360; visible: true; color: "#202020"
        MapImageUpdateService {
          objectName: "updates"
          project: theProject
          mapService: theMapService
          busyStateController: theBusyState
          progressService: theBar
          notificationService: theNotices
        }
        Row {
          spacing: 10
          LayerMap { objectName: "left"; position: 0; shownLayer: orthoLayer }
          LayerMap { objectName: "right"; position: 1; shownLayer: dsmLayer }
        }
      })",
                  QUrl::fromLocalFile(m_scratch.filePath("main.qml")));
  // An error in the QML shows up here, as an engine without root objects.
  ASSERT_FALSE(engine.rootObjects().isEmpty());
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().last());
  ASSERT_TRUE(window != nullptr && QTest::qWaitForWindowExposed(window));
  auto* updates = window->findChild<core::services::MapImageUpdateService*>("updates");
  ASSERT_NE(updates, nullptr);
  QQuickItem* left = desktop::testing::findItem(window->contentItem(), "left");
  QQuickItem* right = desktop::testing::findItem(window->contentItem(), "right");
  ASSERT_TRUE(left && right);

  // Raster positions are given row first and may be fractional. The raster's own transform turns
  // them into coordinates, from which the map later computes the expected screen positions.
  const auto& transform = ortho->getGeoTiffImage()->geoImageTransform();
  const auto position = [&](double row, double col) {
    const auto latLng = transform.pixelToLatLng(row, col);
    return QGeoCoordinate(latLng.lat, latLng.lng);
  };
  const QGeoCoordinate checkerCentre =
      position(checkerTop + kSquares * kSquarePx / 2.0, checkerLeft + kSquares * kSquarePx / 2.0);
  const QGeoCoordinate dsmCentre = dsm->getGeoTiffImage()->boundingBoxLatLng().center();
  // The image shown is the one last installed and has been drawn.
  const auto settled = [&](DynamicMapImageRequester* requester, const ImageLayerItem* layer,
                           QQuickItem* map) {
    QQuickItem* image = desktop::testing::findItem(map, "image");
    // A finished request alone is not enough, as the item may still be loading or showing the
    // previous source. The status 1 is Image.Ready, and the source has to match what the layer
    // names now.
    return requester->requestStatus() == readImage::RequestStatus::DONE && image &&
           image->property("status").toInt() == 1 &&
           image->property("source").toUrl() == QUrl(layer->mapImageData()->imageSource());
  };

  // Used for the message when the wait times out: it names the condition of settled() that was not
  // met.
  const auto describe = [&](DynamicMapImageRequester* requester, const ImageLayerItem* layer,
                            QQuickItem* map) {
    QQuickItem* image = desktop::testing::findItem(map, "image");
    return requester->requestStatusText().toStdString() + " " +
           (image ? image->property("source").toUrl().toString().toStdString() + " status " +
                        std::to_string(image->property("status").toInt())
                  : std::string("no image")) +
           " wanted " + layer->mapImageData()->imageSource().toStdString();
  };
  // Both run over all steps, so worstPx is the largest error of the whole test and not of one
  // step.
  int edgesChecked = 0;
  double worstPx = 0.0;
  for (int step = 0; step < 20; ++step) {
    SCOPED_TRACE(step);
    // Step 0 gives 14, step 10 about 17.7 and step 19 gives 21, so most steps fall between whole
    // zoom levels.
    const double zoom = 14.0 + 7.0 * step / 19.0;
    // A pan around the checker of up to a third of its side.
    const double panRows = kSquarePx * std::sin(step * 1.3);
    // Rows and columns swing at different rates, so the pans do not follow one line. Step 0 moves
    // 0 rows and 96 columns.
    const double panCols = kSquarePx * std::cos(step * 0.7);
    const QGeoCoordinate leftCentre = position(checkerTop + kSquares * kSquarePx / 2.0 + panRows,
                                               checkerLeft + kSquares * kSquarePx / 2.0 + panCols);
    left->setProperty("zoomLevel", zoom);
    left->setProperty("center", QVariant::fromValue(leftCentre));
    // The DSM is viewed four levels further out, from 10 to 17, and keeps its centre.
    right->setProperty("zoomLevel", zoom - 4.0);
    right->setProperty("center", QVariant::fromValue(dsmCentre));
    // The wait runs the event loop, which the requests, the image loading and the bindings need to
    // make progress.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          return settled(updates->leftDynamicMapImageRequester(), ortho, left) &&
                 settled(updates->rightDynamicMapImageRequester(), dsm, right);
        },
        kWaitMs))
        << describe(updates->leftDynamicMapImageRequester(), ortho, left) << " / "
        << describe(updates->rightDynamicMapImageRequester(), dsm, right);
    // Ready means loaded, not painted, so the window gets a little more time to render.
    QTest::qWait(50);
    const QImage shot = desktop::testing::grab(*window);
    desktop::testing::saveScreenshot(QString("MapImages-%1").arg(step, 2, 10, QChar('0')), shot);

    // Each vertical edge between two squares, along the middle row of a row
    // of squares: the first pixel of the square to the right.
    for (int square = 0; square < kSquares; ++square) {
      // Only the three inner edges are looked at, because beyond the outer ones lies the survey's
      // own imagery in unknown colours. That makes at most 12 edges a step.
      for (int edge = 1; edge < kSquares; ++edge) {
        // Half a square down keeps the sampled line as far as possible from the horizontal edges:
        // square 1 is read 144 rows below the top.
        const double row = checkerTop + (square + 0.5) * kSquarePx;
        const double col = checkerLeft + edge * kSquarePx;
        QPointF expected;
        // The last argument turns clipping to the viewport off, so a point outside the map still
        // gets a position and can be judged below. As the left map sits at the window's origin,
        // its coordinates index the screenshot directly.
        QMetaObject::invokeMethod(left, "fromCoordinate", Q_RETURN_ARG(QPointF, expected),
                                  Q_ARG(QGeoCoordinate, position(row, col)), Q_ARG(bool, false));
        QPointF next;
        QMetaObject::invokeMethod(left, "fromCoordinate", Q_RETURN_ARG(QPointF, next),
                                  Q_ARG(QGeoCoordinate, position(row, col + kSquarePx)),
                                  Q_ARG(bool, false));
        const double squarePx = next.x() - expected.x();
        const int y = int(std::lround(expected.y()));
        // The search reads up to 9 pixels left and 8 right of the edge, which the margin of 20
        // keeps inside the map. With squares of at least 12 pixels the next edge of the same
        // colour order is 24 or more away, out of reach.
        if (squarePx < 12.0 || expected.x() < 20 || expected.x() > left->width() - 20 || y < 2 ||
            y > left->height() - 2)
          continue;
        // The square left of the edge has the column edge - 1. For square 0 and edge 1 the sum is
        // 0, so red lies on the left and blue on the right.
        const bool redOnTheLeft = (square + edge - 1) % 2 == 0;
        const QColor before = redOnTheLeft ? kRed : kBlue;
        const QColor after = redOnTheLeft ? kBlue : kRed;
        std::optional<int> found;
        // An expected 100.6 searches x from 92 to 108. If several pixels match, the last one
        // counts.
        for (int x = int(expected.x()) - 8; x <= int(expected.x()) + 8; ++x) {
          const QColor colour = shot.pixelColor(x, y);
          const QColor previous = shot.pixelColor(x - 1, y);
          // Both neighbours have to fit, so a plain area of either colour is no match. The limit
          // of 90 leaves room for slight blending.
          if (difference(colour, after) < 90 && difference(previous, before) < 90) found = x;
        }
        ASSERT_TRUE(found) << "edge " << edge << " of row " << square;
        // The left side of the first pixel of the next square.
        worstPx = std::max(worstPx, std::abs(*found - expected.x()));
        ++edgesChecked;
      }
    }
    EXPECT_LE(worstPx, kTolerancePx);

    // The DSM in the middle of the right map: coloured, not grey.
    const QColor shown =
        shot.pixelColor(int(right->x() + right->width() / 2), int(right->height() / 2));
    // The sample is taken at (730, 180) in the window. In any grey the three channels are equal
    // and these differences are 0.
    EXPECT_GT(
        std::max({std::abs(shown.red() - shown.green()), std::abs(shown.green() - shown.blue()),
                  std::abs(shown.red() - shown.blue())}),
        30)
        << shown.name().toStdString();
  }
  // Edges that are too small or off the map are skipped, so this makes sure that enough of the
  // possible 240 were really measured.
  EXPECT_GE(edgesChecked, 60);
  RecordProperty("worstEdgePx", std::to_string(worstPx));
}

}  // namespace
