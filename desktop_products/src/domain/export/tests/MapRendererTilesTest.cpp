// The basemap step against the loopback tile server.

#include "domain/export/MapRenderer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gdal.h>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/project/tests/ProjectFixture.h"
#include "domain/core/services/tilerelay/BasemapSettings.h"
#include "domain/core/testing/RefusingPort.h"
#include "domain/core/testing/TileTestServer.h"
#include "domain/export/TileHelpers.h"
#include "domain/export/tests/OverlayMask.h"

namespace {

using desktop::testing::RefusingPort;
using desktop::testing::TileTestServer;
using quarn::log::LogLevel;

const QString kToken = "pk.render-test-token-0123456789";

// Zurich, about 1 km: 800 x 600 pixels at zoom 15.6 take a few tiles.
const QGeoRectangle kRegion(QGeoCoordinate(47.380, 8.530), QGeoCoordinate(47.372, 8.545));

// A tile a render covers, with its place on the output.
struct Tile {
  int z, x, y;
  QRectF onOutput;
};

// Renders here share one picture setup: basemapOnly() gives the settings, useTilesFrom() points
// the satellite map at a server, and tilesOf() works out from the renderer's own viewport which
// tiles must show up.
class MapRendererTiles : public core::testing::ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    GDALAllRegister();
  }
  void TearDown() override {
    settings().setSatelliteBasemapUrl(QString());
    settings().setStreetBasemapUrl(QString());
    tilerelay::setAccessToken(settings(), QString());
    ProjectFixture::TearDown();
  }
  // The satellite basemap from `host`, its template holding the token.
  void useTilesFrom(const QString& host) {
    settings().setSatelliteBasemapUrl(host + "/sat/{z}/{x}/{y}.png?access_token={token}");
    tilerelay::setAccessToken(settings(), kToken);
    m_map.setMapType(application::MapType::SATELLITE);
  }
  static MapRenderer::Settings basemapOnly(int timeoutMs = 20000) {
    MapRenderer::Settings settings;
    settings.imageSize = QSize(800, 600);
    settings.region = kRegion;
    settings.tileTimeoutMs = timeoutMs;
    return settings;
  }
  // The tiles a render of `settings` covers.
  QVector<Tile> tilesOf(MapRenderer& renderer, MapRenderer::Settings settings) {
    MapRenderData data;
    // Works on the by-value copy of settings, since the call overwrites their zoom and region.
    renderer.initializeViewport(data, settings);
    const MapViewport& view = data.projection;
    // Tile rows count southwards, so the top left corner gives the lowest row and, away from the
    // antimeridian, the lowest column; the bottom right gives the highest.
    const QPoint first =
        tileHelpers::findTile(view.itemPositionToCoordinate({0, 0}), data.tileZoomLevel);
    const QPoint last =
        tileHelpers::findTile(view.itemPositionToCoordinate(
                                  QPointF(settings.imageSize.width(), settings.imageSize.height())),
                              data.tileZoomLevel);
    QVector<Tile> tiles;
    // Both ends are included. If last.x() is below first.x(), as across the antimeridian, the list
    // stays empty.
    for (int x = first.x(); x <= last.x(); ++x) {
      for (int y = first.y(); y <= last.y(); ++y) {
        const QGeoRectangle bounds = tileHelpers::findTileBounds({x, y}, data.tileZoomLevel);
        // The scale lies in the projected corners: a tile one zoom step above the view's zoom
        // takes 128 output pixels instead of 256.
        tiles.append({data.tileZoomLevel, x, y,
                      QRectF(view.coordinateToItemPosition(bounds.topLeft()),
                             view.coordinateToItemPosition(bounds.bottomRight()))});
      }
    }
    return tiles;
  }
  static bool isTileRequest(const QString& line) { return line.startsWith("/sat/"); }
  static int tileRequests(const TileTestServer& server) {
    const QStringList lines = server.requests();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), isTileRequest));
  }
};

// Each output pixel well inside a tile has that tile's colour, or none for
// the tiles in `absent`.
void expectTilesDrawn(const QImage& picture, const QVector<Tile>& tiles,
                      const exportTesting::OverlayMask& overlays,
                      const QSet<QString>& absent = {}) {
  const QImage output = picture.convertToFormat(QImage::Format_RGBA8888);
  int checked = 0;
  for (const auto& tile : tiles) {
    const QString name = QStringLiteral("sat/%1/%2/%3").arg(tile.z).arg(tile.x).arg(tile.y);
    // Three pixels on each side are left out, where scaling can mix neighbouring tiles and
    // rounding can shift the edge. A tile off the picture gives an empty rectangle and no samples.
    const QRect inner = tile.onOutput.toRect().adjusted(3, 3, -3, -3) & output.rect();
    // A missing tile leaves transparent pixels because basemapOnly() sets neither background
    // colour nor layer; a caller that sets one cannot use `absent`.
    const QColor expected = absent.contains(name)
                                ? QColor(Qt::transparent)
                                : TileTestServer::tileColour("sat", tile.z, tile.x, tile.y);
    for (int y = inner.top(); y <= inner.bottom(); y += 7) {
      for (int x = inner.left(); x <= inner.right(); x += 7) {
        if (overlays.covers(x, y)) continue;
        // ASSERT_EQ returns from this function only; the calling test carries on after a failure.
        ASSERT_EQ(output.pixelColor(x, y).rgba(), expected.rgba())
            << name.toStdString() << " at " << x << "," << y;
        ++checked;
      }
    }
  }
  // The 800 × 600 picture offers about 9800 samples, so 1000 still holds with one tile absent, yet
  // an empty tile list fails.
  EXPECT_GT(checked, 1000);
}

TEST_F(MapRendererTiles, MosaicShowsEachTileWhereItLies) {
  TileTestServer server;
  ASSERT_NE(server.port(), 0);
  useTilesFrom(server.url());
  MapRenderer renderer(nullptr, m_map);
  const QImage picture = renderer.render(basemapOnly(), {});
  ASSERT_EQ(picture.size(), QSize(800, 600));
  const QVector<Tile> tiles = tilesOf(renderer, basemapOnly());
  EXPECT_GE(tiles.size(), 4);
  expectTilesDrawn(picture, tiles, exportTesting::OverlayMask(renderer, basemapOnly()));
  // One request for each tile, so no tile is fetched twice. Counted before the debug render below.
  EXPECT_EQ(tileRequests(server), tiles.size());
  // The token went to the server.
  EXPECT_TRUE(server.requests().first().endsWith("access_token=" + kToken));

  // Debug images: the cropped and scaled basemap, and the output.
  QTemporaryDir folder;
  MapRenderer::Settings debug = basemapOnly();
  debug.debugImagePath = folder.filePath("render");
  const QImage again = renderer.render(debug, {});
  // QImage compares unequal when the formats differ, so the file read back is converted first.
  EXPECT_EQ(QImage(folder.filePath("render_viewport.png")).convertToFormat(again.format()), again);
  const QImage basemap(folder.filePath("render_tiles.png"));
  EXPECT_GE(basemap.width(), 800);
  EXPECT_GE(basemap.height(), 600);
  // The basemap may be larger than the output by up to one 256-pixel tile on each side, so at most
  // 1312 wide.
  EXPECT_LE(basemap.width(), 800 + 2 * 256);
}

TEST_F(MapRendererTiles, CachedTilesAreDrawnWithoutARequest) {
  TileTestServer server;
  useTilesFrom(server.url());
  {
    // This scope ends the first renderer and the tiles it holds in memory, which leaves only the
    // disk to the next one.
    MapRenderer renderer(nullptr, m_map);
    renderer.render(basemapOnly(), {});
    const int requests = tileRequests(server);
    // With tiles already cached, both counts would be 0 and the comparison below would prove
    // nothing.
    ASSERT_GT(requests, 0);
    // Again from memory.
    const QImage again = renderer.render(basemapOnly(), {});
    EXPECT_EQ(tileRequests(server), requests);
    expectTilesDrawn(again, tilesOf(renderer, basemapOnly()),
                     exportTesting::OverlayMask(renderer, basemapOnly()));
  }
  // A new renderer finds them on disk.
  const int requests = tileRequests(server);
  MapRenderer renderer(nullptr, m_map);
  QElapsedTimer clock;
  clock.start();
  const QImage fromDisk = renderer.render(basemapOnly(), {});
  EXPECT_EQ(tileRequests(server), requests);
  expectTilesDrawn(fromDisk, tilesOf(renderer, basemapOnly()),
                   exportTesting::OverlayMask(renderer, basemapOnly()));
}

TEST_F(MapRendererTiles, AFailingTileIsLoggedAndTheOthersAppear) {
  TileTestServer probe;  // only to work out the tiles
  useTilesFrom(probe.url());
  MapRenderer probing(nullptr, m_map);
  // The server takes its faults as start arguments, so the tile has to be known before that server
  // exists.
  const QVector<Tile> tiles = tilesOf(probing, basemapOnly());
  ASSERT_GE(tiles.size(), 2);
  const Tile& failing = tiles[1];
  const QString name = QStringLiteral("sat/%1/%2/%3").arg(failing.z).arg(failing.x).arg(failing.y);

  TileTestServer server({"--error", name + ":500"});
  useTilesFrom(server.url());
  MapRenderer renderer(nullptr, m_map);
  quarn::testing::LogCapture log(LogLevel::ERROR);
  const QImage picture = renderer.render(basemapOnly(), {});
  expectTilesDrawn(picture, tiles, exportTesting::OverlayMask(renderer, basemapOnly()), {name});
  const std::string prefix = tileHelpers::tileLogPrefix({0, failing.z, failing.x, failing.y});
  EXPECT_EQ(log.count(LogLevel::ERROR, prefix + "HTTP status 500"), 1U);
  // One failed tile leaves two error lines, the HTTP status and the missing tile, each once.
  EXPECT_EQ(log.count(LogLevel::ERROR, prefix + "Tile could not be found"), 1U);
  for (const std::string& line : log.texts(LogLevel::ERROR)) {
    EXPECT_EQ(line.find(kToken.toStdString()), std::string::npos) << line;
    // find() is case-sensitive: an address would be found by its "http", while the expected "HTTP
    // status 500" is not.
    EXPECT_EQ(line.find("http"), std::string::npos) << line;
  }
}

TEST_F(MapRendererTiles, ASilentServerEndsTheWaitAtTheTimeout) {
  TileTestServer probe;
  useTilesFrom(probe.url());
  MapRenderer probing(nullptr, m_map);
  const QVector<Tile> tiles = tilesOf(probing, basemapOnly());
  const Tile& silent = tiles[0];
  const QString name = QStringLiteral("sat/%1/%2/%3").arg(silent.z).arg(silent.x).arg(silent.y);

  TileTestServer server({"--hang", name});
  useTilesFrom(server.url());
  MapRenderer renderer(nullptr, m_map);
  quarn::testing::LogCapture log(LogLevel::WARNING);
  QElapsedTimer clock;
  clock.start();
  const QImage picture = renderer.render(basemapOnly(1000), {});
  const qint64 elapsedMs = clock.elapsed();
  // The 50 ms below the timeout equal the 5 % by which Qt's coarse timers may fire early.
  EXPECT_GE(elapsedMs, 950);
  EXPECT_LT(elapsedMs, 3000);
  EXPECT_EQ(
      log.count(LogLevel::WARNING, "Tile request timed out. Some basemap tiles may not appear"),
      1U);
  expectTilesDrawn(picture, tiles, exportTesting::OverlayMask(renderer, basemapOnly()), {name});
}

TEST_F(MapRendererTiles, CancelEndsTheWaitForTiles) {
  TileTestServer probe;
  useTilesFrom(probe.url());
  MapRenderer probing(nullptr, m_map);
  const Tile silent = tilesOf(probing, basemapOnly())[0];
  TileTestServer server(
      {"--hang", QStringLiteral("sat/%1/%2/%3").arg(silent.z).arg(silent.x).arg(silent.y)});
  useTilesFrom(server.url());
  MapRenderer renderer(nullptr, m_map);
  QElapsedTimer clock;
  clock.start();
  // The callback turns false after 300 ms, when only the silent tile may still be awaited, so it
  // must also be asked during the wait and not just when a tile arrives. The default timeout of 20
  // s cannot explain an end within 3 s.
  const QImage picture =
      renderer.render(basemapOnly(), [&clock](float) { return clock.elapsed() <= 300; });
  EXPECT_TRUE(picture.isNull());
  EXPECT_LT(clock.elapsed(), 3000);
}

// Without network the picture keeps background, layer and overlays, at once.
TEST_F(MapRendererTiles, OfflineRendersDoNotWait) {
  const RefusingPort offline;
  ASSERT_NE(offline.port(), 0);
  useTilesFrom(offline.url());
  Project& project = open();
  ASSERT_TRUE(QDir().mkpath(folders().dataFolder()));
  const QString copy = folders().dataFolder() + QStringLiteral("cogeo.tif");
  ASSERT_TRUE(QFile::copy(
      QStringLiteral(QUARN_SHARED_DATA_DIR "/rasterio-testdata/tests/data/cogeo.tif"), copy));
  ImageLayerItem* layer = addImageLayer(project, copy, 1);
  MapRenderer renderer(project.imageManager(), m_map);
  // Five minutes, so a render that waited for tiles would break the 3 s limit by far.
  MapRenderer::Settings settings = basemapOnly(300000);
  settings.backgroundColor = QColor(1, 2, 3);
  settings.layer = layer;
  // The layer in the middle third of the picture.
  const QGeoRectangle box = layer->boundingBox();
  // One box width and height are added on each side, which makes the region three boxes wide and
  // tall.
  settings.region = QGeoRectangle(QGeoCoordinate(box.topLeft().latitude() + box.height(),
                                                 box.topLeft().longitude() - box.width()),
                                  QGeoCoordinate(box.bottomRight().latitude() - box.height(),
                                                 box.bottomRight().longitude() + box.width()));
  QElapsedTimer clock;
  clock.start();
  const QImage picture = renderer.render(settings, {});
  EXPECT_LT(clock.elapsed(), 3000);
  ASSERT_FALSE(picture.isNull());
  const exportTesting::OverlayMask overlays(renderer, settings);
  int background = 0, layerPixels = 0, overlayPixels = 0;
  for (int y = 0; y < picture.height(); y += 4) {
    for (int x = 0; x < picture.width(); x += 4) {
      const QColor colour = picture.pixelColor(x, y);
      if (overlays.covers(x, y)) {
        // The comparison counts as 0 or 1, so overlay pixels that show bare background are left
        // out.
        overlayPixels += colour != QColor(1, 2, 3);
      } else if (colour == QColor(1, 2, 3)) {
        ++background;
      } else {
        ++layerPixels;
      }
    }
  }
  // Steps of 4 give 200 × 150 = 30000 samples. The layer's ninth of the region is at most about
  // 3333 of them, hence 1500 as its floor.
  EXPECT_GT(background, 10000);
  EXPECT_GT(layerPixels, 1500);
  EXPECT_GT(overlayPixels, 100);
  EXPECT_EQ(picture.pixelColor(400, 300).alpha(), 255);
  EXPECT_NE(picture.pixelColor(400, 300), QColor(1, 2, 3));
}

// A picture without a single basemap tile credits no basemap: it is the
// picture of a map without one, attribution included.
TEST_F(MapRendererTiles, WithoutTilesTheCreditsNameNoBasemap) {
  // The reference is drawn first, since useTilesFrom() below sets the same m_map back to
  // SATELLITE.
  m_map.setMapType(application::MapType::NONE);
  const QImage withoutBasemap = MapRenderer(nullptr, m_map).render(basemapOnly(), {});
  ASSERT_FALSE(withoutBasemap.isNull());
  const RefusingPort offline;
  ASSERT_NE(offline.port(), 0);
  struct Case {
    const char* what;
    QString host;
    bool showBasemap;
  };
  TileTestServer server;
  // Two ways to end up without tiles: the address refuses connections, or the server answers but
  // the settings ask for no basemap.
  for (const Case& c :
       {Case{"offline", offline.url(), true}, Case{"basemap switched off", server.url(), false}}) {
    SCOPED_TRACE(c.what);
    useTilesFrom(c.host);
    MapRenderer renderer(nullptr, m_map);
    MapRenderer::Settings settings = basemapOnly();
    settings.showBasemap = c.showBasemap;
    // Compares whole pictures, so a basemap credit in the attribution would fail it as much as a
    // stray tile.
    EXPECT_EQ(renderer.render(settings, {}), withoutBasemap);
  }
}

// No template, no basemap type or no basemap asked for: nothing is fetched.
TEST_F(MapRendererTiles, WithoutTileHostNothingIsRequested) {
  TileTestServer server;
  useTilesFrom(server.url());
  settings().setStreetBasemapUrl(QString());
  // Each type has its own reason: STREET lost its template above, NONE has no basemap, and
  // SATELLITE keeps its template but showBasemap is false.
  for (const auto type : {application::MapType::STREET, application::MapType::NONE,
                          application::MapType::SATELLITE}) {
    m_map.setMapType(type);
    MapRenderer renderer(nullptr, m_map);
    MapRenderer::Settings settings = basemapOnly(300000);
    settings.showBasemap = type != application::MapType::SATELLITE;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(renderer.render(settings, {}).isNull());
    EXPECT_LT(clock.elapsed(), 3000);
  }
  EXPECT_EQ(tileRequests(server), 0);
}

// A viewport across the antimeridian ends in a tile column west of where it
// starts: no tile is requested or drawn, and the render still ends at once.
TEST_F(MapRendererTiles, AcrossTheAntimeridianNoTileIsFetched) {
  TileTestServer server;
  useTilesFrom(server.url());
  MapRenderer renderer(nullptr, m_map);
  MapRenderer::Settings settings = basemapOnly();
  // QGeoRectangle reads a left edge east of the right one as crossing 180°, so this is 0.2° wide.
  // The first column lies near the end of the grid and the last near its start.
  settings.region = QGeoRectangle(QGeoCoordinate(-16.0, 179.9), QGeoCoordinate(-16.1, -179.9));
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(renderer.render(settings, {}).isNull());
  EXPECT_LT(clock.elapsed(), 3000);
  EXPECT_EQ(tileRequests(server), 0);
}

// Near the poles the tile rows stay on the grid and the mosaic small.
TEST_F(MapRendererTiles, PolarViewportsStayOnTheGrid) {
  TileTestServer server;
  useTilesFrom(server.url());
  MapRenderer renderer(nullptr, m_map);
  MapRenderer::Settings settings = basemapOnly();
  settings.imageSize = QSize(256, 256);
  // The top edge lies beyond the 85.05° or so where the projection ends, so an unclamped row would
  // fall off the grid.
  settings.region = QGeoRectangle(QGeoCoordinate(89.9, -10.0), QGeoCoordinate(84.0, 10.0));
  const QImage picture = renderer.render(settings, {});
  ASSERT_EQ(picture.size(), QSize(256, 256));
  for (const QString& line : server.requests()) {
    const QStringList parts = line.split('?').first().split('/');
    ASSERT_EQ(parts.size(), 5);
    // A zoom level has 2^z columns and rows, numbered from 0 to n - 1.
    const int n = 1 << parts[2].toInt();
    EXPECT_LT(parts[3].toInt(), n);
    EXPECT_LT(parts[4].section('.', 0, 0).toInt(), n);
  }
  // The tile zoom is rounded up, so a tile covers more than 128 output pixels and 256 pixels touch
  // at most three per direction; 16 allows four by four.
  EXPECT_LE(tileRequests(server), 16);
}

}  // namespace
