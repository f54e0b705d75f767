/*
 * Checks the tile arithmetic of the map render and the two steps that place map images on the
 * output. Coordinates go to tiles and back to bounds, cropImage cuts a mosaic down to the part the
 * target needs, and renderMapImageTiled repeats an image along its row and column. Expected values
 * are exact, so a shift by a single pixel or tile fails.
 */
#include "domain/export/TileHelpers.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "domain/export/MapRenderer.h"

namespace {

TEST(FindTile, GivesTheTileOfACoordinateWithinTheGrid) {
  struct Case {
    QGeoCoordinate coordinate;
    int zoom;
    QPoint tile;
  };
  // Zoom z has 2^z tiles per side. At zoom 1 the point 0, 0 is the corner shared by all four tiles
  // and belongs to the lower right one, 1|1. At zoom 12 longitude 0 gives 4096 / 2 = 2048, and the
  // south pole is held at the last row, 4095. An invalid coordinate gives 0|0.
  for (const Case& c : {
           Case{QGeoCoordinate(47.3769, 8.5417), 15, QPoint(17161, 11474)},
           Case{QGeoCoordinate(0.0, 0.0), 1, QPoint(1, 1)},
           Case{QGeoCoordinate(-33.8688, 151.2093), 10, QPoint(942, 614)},
           // The poles and the antimeridian stay on the grid.
           Case{QGeoCoordinate(90.0, 0.0), 12, QPoint(2048, 0)},
           Case{QGeoCoordinate(-90.0, -180.0), 12, QPoint(0, 4095)},
           Case{QGeoCoordinate(89.9, 180.0), 22, QPoint((1 << 22) - 1, 0)},
           Case{QGeoCoordinate(), 5, QPoint(0, 0)},
       }) {
    EXPECT_EQ(tileHelpers::findTile(c.coordinate, c.zoom), c.tile)
        << c.coordinate.toString().toStdString() << " at " << c.zoom;
  }
}

TEST(FindTileBounds, HoldTheTileAndMeetTheirNeighbours) {
  const QPoint tile(17161, 11474);
  const QGeoRectangle bounds = tileHelpers::findTileBounds(tile, 15);
  EXPECT_TRUE(bounds.contains(QGeoCoordinate(47.3769, 8.5417)));
  const QGeoRectangle east = tileHelpers::findTileBounds(tile + QPoint(1, 0), 15);
  const QGeoRectangle south = tileHelpers::findTileBounds(tile + QPoint(0, 1), 15);
  // Neighbours must share the edge value itself, or gaps and overlaps would appear between tiles.
  EXPECT_DOUBLE_EQ(bounds.bottomRight().longitude(), east.topLeft().longitude());
  EXPECT_DOUBLE_EQ(bounds.bottomRight().latitude(), south.topLeft().latitude());
  // Its middle lies in it.
  EXPECT_EQ(tileHelpers::findTile(bounds.center(), 15), tile);
  const QGeoRectangle world = tileHelpers::findTileBounds(QPoint(0, 0), 0);
  EXPECT_NEAR(world.topLeft().latitude(), MapViewport::kMaxLatitude, 1e-9);
  EXPECT_DOUBLE_EQ(world.topLeft().longitude(), -180.0);
  EXPECT_DOUBLE_EQ(world.bottomRight().longitude(), 180.0);
}

TEST(TileLogPrefix, NamesColumnRowZoomAndMap) {
  // The text runs column, row, zoom, map, while the initializer gives map, zoom, column, row.
  EXPECT_EQ(tileHelpers::tileLogPrefix({1, 15, 17161, 11474}),
            "Map Renderer Tile 17161|11474|15|1: ");
}

TEST(CropImage, KeepsWhatCoversTheTargetAndAPixelMore) {
  const QImage mosaic(512, 256, QImage::Format_RGBA8888);
  struct Case {
    QSize onScreen;
    QPointF topLeft;
    QSize target;
    QRect part;  // of the mosaic
    QPointF newTopLeft;
    QSize newOnScreen;
  };
  // In the second case the scale is 2, so the target starts at mosaic column 10.5 / 2 = 5.25. Cut
  // to 5 and widened by one this gives 4, and the new left edge is -10.5 + 4 * 2 = -2.5. The right
  // end, 110.5 / 2 = 55.25, becomes 56, hence 52 columns shown 104 wide. The top row is already 0
  // and cannot be widened.
  for (const Case& c : {
           // Shown at its size, 100 px left of and 20 px above the target.
           Case{{512, 256},
                {-100.0, -20.0},
                {200, 100},
                {99, 19, 202, 102},
                {-1.0, -1.0},
                {202, 102}},
           // Shown at twice its size: a mosaic pixel covers two target pixels.
           Case{{1024, 512}, {-10.5, 0.0}, {100, 100}, {4, 0, 52, 51}, {-2.5, 0.0}, {104, 102}},
           // All of it inside the target.
           Case{{512, 256}, {10.0, 10.0}, {600, 300}, {0, 0, 512, 256}, {10.0, 10.0}, {512, 256}},
       }) {
    // cropImage updates size and position in place, so it works on copies of the case.
    QSize onScreen = c.onScreen;
    QPointF topLeft = c.topLeft;
    const QImage part = mapRender::cropImage(mosaic, c.target, onScreen, topLeft, QPointF());
    EXPECT_EQ(part.size(), c.part.size()) << c.onScreen.width();
    EXPECT_EQ(topLeft, c.newTopLeft) << c.onScreen.width();
    EXPECT_EQ(onScreen, c.newOnScreen) << c.onScreen.width();
  }
}

// Copies go along the image's row and column until the output is covered,
// never diagonally.
TEST(RenderMapImageTiled, RepeatsAlongRowAndColumn) {
  MapRenderer::Settings settings;
  settings.imageSize = QSize(100, 100);
  QImage output(settings.imageSize, QImage::Format_RGBA8888);
  output.fill(Qt::transparent);
  QImage tile(30, 30, QImage::Format_RGBA8888);
  tile.fill(Qt::red);
  {
    // The inner scope ends the painter before the pixels are read.
    QPainter painter(&output);
    MapRenderer::renderMapImageTiled(painter, {tile, QPointF(40.7, 40.2)}, settings);
  }
  const auto red = [&output](int x, int y) { return output.pixelColor(x, y) == QColor(Qt::red); };
  // 9, 10 and 69, 70 lie where copies 30 pixels apart meet (40 - 30 and 40 + 30), so a gap or a
  // blended column would show.
  for (int x : {0, 9, 10, 45, 69, 70, 99}) EXPECT_TRUE(red(x, 50)) << x;
  for (int y : {0, 9, 45, 99}) EXPECT_TRUE(red(50, y)) << y;
  EXPECT_FALSE(red(5, 5));
  EXPECT_FALSE(red(95, 95));
  EXPECT_FALSE(red(5, 95));

  // QImage shares its data until written to, so painting on output leaves this copy as it was. A
  // null image must draw nothing.
  QImage untouched = output;
  QPainter painter(&output);
  MapRenderer::renderMapImageTiled(painter, {QImage(), QPointF()}, settings);
  painter.end();
  EXPECT_EQ(output, untouched);
}

}  // namespace
