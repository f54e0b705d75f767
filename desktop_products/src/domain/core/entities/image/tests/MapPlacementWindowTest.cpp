// Layer images on a QtLocation map (xvfb, the "osm" plugin offline): the DSM
// and an orthomosaic are read by their workers, served by the image provider
// and placed through MapQuickItem with their MapImageData; at zooms 15 to 19
// the corners of each raster land where the map draws the corner's position.
// The screenshots are kept in the build's "screenshots" folder.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>
#include <optional>

#include "Velmora/sys/testing/SharedData.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/entities/image/MapImageData.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/image/ImageProvider.h"
#include "testing/WindowTesting.h"

namespace {

using quarn::coordinates::LatLng;

constexpr int kWaitMs = 20000;
constexpr double kReferenceZoom = 19.0;
constexpr double kTolerancePx = 1.5;
const QColor kBackground("#ff00ff");  // in neither layer

struct Layer {
  const char* name;
  std::unique_ptr<GeoTiffImage> image;
  std::unique_ptr<MapImageData> data;
};

bool isBackground(const QColor& colour) {
  return std::abs(colour.red() - kBackground.red()) +
             std::abs(colour.green() - kBackground.green()) +
             std::abs(colour.blue() - kBackground.blue()) <
         60;
}

// Along a row (or column) of the screenshot from `from` towards `to`, the
// first pixel of the layer; empty when there is none.
std::optional<int> firstLayerPixel(const QImage& shot, bool alongRow, int line, int from, int to) {
  const int step = to > from ? 1 : -1;
  for (int i = from; i != to; i += step) {
    const QColor colour = alongRow ? shot.pixelColor(i, line) : shot.pixelColor(line, i);
    if (!isBackground(colour)) return i;
  }
  return std::nullopt;
}

class MapPlacementWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    ASSERT_TRUE(m_folder.isValid());
    auto* provider = new ImageProvider;  // the engine owns it
    provider->setCurrentImageManager(m_manager);
    m_engine.addImageProvider(ImageProvider::imageProviderId(), provider);
  }

  QString dsmCopy() {
    return QString::fromStdString(core::testing::dsmCopy(m_folder.path().toStdString()));
  }
  QString brightonLayer() {
    return QString::fromStdString(
        core::testing::brightonOrthomosaic(m_folder.path().toStdString()));
  }

  // The layer's road to the map: loaded, read whole by its worker, stored in
  // the manager and placed at the reference zoom.
  Layer makeLayer(const char* name, const QString& path) {
    Layer layer{name, std::make_unique<GeoTiffImage>(), std::make_unique<MapImageData>()};
    EXPECT_TRUE(layer.image->loadImageMetadata(path));
    const application::Uuid id = QUuid::createUuid();
    readImage::Request request;
    request.readInfo = layer.image->createReadInfoFromMaxMPx(4.0);
    request.imageId = id;
    request.minValue = layer.image->minValue();
    request.maxValue = layer.image->maxValue();
    QSignalSpy done(layer.image.get(), &GeoTiffImage::readImageDone);
    layer.image->setNextReadImageRequest(request);
    EXPECT_TRUE(QTest::qWaitFor([&] { return done.count() == 1; }, kWaitMs));
    if (done.isEmpty()) return layer;
    const auto result = done[0][0].value<readImage::Result>();
    EXPECT_EQ(result.error, readImage::Error::NONE);
    m_manager->addQImage(id, result.image);
    layer.data->setZoomLevel(kReferenceZoom);
    EXPECT_TRUE(layer.data->updateHomography(result.geoImageTransform));
    layer.data->updateImageSource(id);
    return layer;
  }

  QTemporaryDir m_folder;
  std::shared_ptr<ImageManager> m_manager = std::make_shared<ImageManager>();
  QQmlApplicationEngine m_engine;
};

TEST_F(MapPlacementWindow, cornersLandOnTheirMapPositionsAtEveryZoom) {
  Layer layers[] = {makeLayer("dsm", dsmCopy()), makeLayer("brighton", brightonLayer())};
  m_engine.rootContext()->setContextProperty("dsmData", layers[0].data.get());
  m_engine.rootContext()->setContextProperty("brightonData", layers[1].data.get());
  m_engine.rootContext()->setContextProperty("offlineFolder", m_folder.path());
  // What the map layer draws of one layer.
  QFile item(m_folder.filePath("LayerItem.qml"));
  ASSERT_TRUE(item.open(QIODevice::WriteOnly));
  item.write(R"(
      import QtQuick 2.15
      import QtLocation 5.15
      MapQuickItem {
        property QtObject mapImage
        property string imageName
        coordinate: mapImage.coordinate
        zoomLevel: mapImage.zoomLevel
        visible: mapImage.visible
        sourceItem: Image {
          objectName: imageName
          source: mapImage.imageSource
          smooth: false
          transform: Matrix4x4 { matrix: mapImage.transform }
        }
      })");
  item.close();
  m_engine.loadData(R"(
      import QtQuick 2.15
      import QtQuick.Window 2.15
      import QtLocation 5.15
      import QtPositioning 5.15
      Window {
        width: 400; height: 300; visible: true
        Map {
          objectName: "map"
          anchors.fill: parent
          color: "#ff00ff"
          copyrightsVisible: false
          plugin: Plugin {
            name: "osm"
            PluginParameter { name: "osm.mapping.providersrepository.disabled"; value: true }
            PluginParameter { name: "osm.mapping.offline.directory"; value: offlineFolder }
            PluginParameter { name: "osm.mapping.cache.directory"; value: offlineFolder }
          }
          LayerItem { mapImage: dsmData; imageName: "layer0" }
          LayerItem { mapImage: brightonData; imageName: "layer1" }
        }
      })",
                    QUrl::fromLocalFile(m_folder.filePath("main.qml")));
  ASSERT_FALSE(m_engine.rootObjects().isEmpty());
  auto* window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().last());
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  QObject* map = window->findChild<QObject*>("map");
  ASSERT_NE(map, nullptr);
  for (int i = 0; i < 2; ++i) {
    QQuickItem* image =
        desktop::testing::findItem(window->contentItem(), QString("layer%1").arg(i));
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return image->property("status").toInt() == 1; }, kWaitMs));
  }

  for (const Layer& layer : layers) {
    const auto& transform = layer.image->geoImageTransform();
    const double rows = double(layer.image->rows());
    const double cols = double(layer.image->cols());
    const struct {
      const char* name;
      LatLng position;
      int inward;  // +1: the raster lies to the south-east of the corner
    } corners[] = {{"north-west", transform.pixelToLatLng(0, 0), 1},
                   {"south-east", transform.pixelToLatLng(rows, cols), -1}};
    for (double zoom = 15; zoom <= 19; ++zoom) {
      for (const auto& corner : corners) {
        SCOPED_TRACE(std::string(layer.name) + " " + corner.name + " zoom " + std::to_string(zoom));
        const QGeoCoordinate position(corner.position.lat, corner.position.lng);
        map->setProperty("zoomLevel", zoom);
        map->setProperty("center", QVariant::fromValue(position));
        QTest::qWait(20);
        const QImage shot = desktop::testing::grab(*window);
        QPointF expected;
        QMetaObject::invokeMethod(map, "fromCoordinate", Q_RETURN_ARG(QPointF, expected),
                                  Q_ARG(QGeoCoordinate, position), Q_ARG(bool, false));
        const int x = int(std::lround(expected.x()));
        const int y = int(std::lround(expected.y()));
        const int outside = -corner.inward * 20;
        // The first layer pixel met coming from outside, 4 pixels in from the corner.
        const auto column =
            firstLayerPixel(shot, true, y + 4 * corner.inward, x + outside, x - outside);
        const auto row =
            firstLayerPixel(shot, false, x + 4 * corner.inward, y + outside, y - outside);
        ASSERT_TRUE(column && row);
        // A pixel's edge: the left or top side of the first pixel coming from
        // the west or north, the right or bottom side coming from the east or south.
        const double edgeX = corner.inward > 0 ? *column : *column + 1;
        const double edgeY = corner.inward > 0 ? *row : *row + 1;
        EXPECT_LE(std::abs(edgeX - expected.x()), kTolerancePx) << edgeX << " vs " << expected.x();
        EXPECT_LE(std::abs(edgeY - expected.y()), kTolerancePx) << edgeY << " vs " << expected.y();
        if (zoom == 17 && corner.inward > 0) {
          desktop::testing::saveScreenshot(QString("map_placement_%1").arg(layer.name), shot);
        }
      }
    }
  }
}

}  // namespace
