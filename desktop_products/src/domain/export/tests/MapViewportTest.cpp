/*
 * Pins down the arithmetic between coordinates and viewport pixels, with no window or map plug-in.
 * A viewport gets its size and then a camera of centre and zoom; the tests project points through
 * it and compare them with numbers worked out by hand or with the way back. For the fits, the
 * viewport first computes a camera for a region and margins, the test sets that camera, and the
 * region's corners are projected to see where they land. The world is 256 × 2^zoom pixels wide
 * throughout.
 */
#include "domain/export/MapViewport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

MapViewport viewport(const QSize& size, const QGeoCoordinate& center, double zoom) {
  MapViewport result;
  result.setViewportSize(size);
  result.setCamera(center, zoom);
  return result;
}

TEST(MapViewport, CentreLandsInTheMiddleAndAZoomStepDoublesDistances) {
  const QGeoCoordinate center(47.37, 8.54);
  const QGeoCoordinate east(47.37, 8.55);
  const MapViewport at15 = viewport({800, 600}, center, 15.0);
  const MapViewport at16 = viewport({800, 600}, center, 16.0);
  EXPECT_NEAR(at15.coordinateToItemPosition(center).x(), 400.0, 1e-9);
  EXPECT_NEAR(at15.coordinateToItemPosition(center).y(), 300.0, 1e-9);
  // 0.01° of 360° over a world of 256 × 2^15 pixels.
  EXPECT_NEAR(at15.coordinateToItemPosition(east).x() - 400.0, 0.01 / 360.0 * 256 * 32768, 1e-6);
  // At zoom 15 the hundredth of a degree spans 233.0 pixels, at zoom 16 466.0.
  EXPECT_NEAR(at16.coordinateToItemPosition(east).x() - 400.0,
              2.0 * (at15.coordinateToItemPosition(east).x() - 400.0), 1e-6);
}

TEST(MapViewport, ItemPositionsAndCoordinatesRoundTrip) {
  const MapViewport view = viewport({1024, 768}, QGeoCoordinate(-33.9, 151.2), 12.3);
  // The last point lies outside the viewport: positions there must be neither clamped nor refused.
  for (const QPointF& pixel : {QPointF(0, 0), QPointF(1024, 0), QPointF(512.5, 100.25),
                               QPointF(1024, 768), QPointF(-300, 900)}) {
    const QPointF back = view.coordinateToItemPosition(view.itemPositionToCoordinate(pixel));
    EXPECT_NEAR(back.x(), pixel.x(), 1e-6);
    EXPECT_NEAR(back.y(), pixel.y(), 1e-6);
  }
}

TEST(MapViewport, PointsAcrossTheAntimeridianLandOnTheNearCopy) {
  const MapViewport view = viewport({512, 512}, QGeoCoordinate(0.0, 179.0), 5.0);
  // In this world of 8192 pixels 2° are 45.5 pixels, so x is 301.5; without the wrap the point
  // would land 358° to the west, at about -7890.
  const double worldPx = 256.0 * 32;
  // 2° east of the centre, across 180°: to the right, not a world away.
  EXPECT_NEAR(view.coordinateToItemPosition(QGeoCoordinate(0.0, -179.0)).x(),
              256.0 + 2.0 / 360.0 * worldPx, 1e-6);
  EXPECT_NEAR(
      view.itemPositionToCoordinate(QPointF(256.0 + 2.0 / 360.0 * worldPx, 256.0)).longitude(),
      -179.0, 1e-9);
}

TEST(MapViewport, PolesAreClampedToTheProjectionsLimit) {
  // At zoom 0 the world is exactly as large as this viewport, so its edges are the picture's
  // edges.
  const MapViewport view = viewport({256, 256}, QGeoCoordinate(0.0, 0.0), 0.0);
  EXPECT_NEAR(view.coordinateToItemPosition(QGeoCoordinate(90.0, 0.0)).y(), 0.0, 1e-6);
  EXPECT_NEAR(view.coordinateToItemPosition(QGeoCoordinate(-90.0, 0.0)).y(), 256.0, 1e-6);
  // The two directions are not symmetric: a pole is drawn on the edge, but a position past the
  // edge reads as the pole itself, exactly ±90, rather than the projection's limit.
  EXPECT_DOUBLE_EQ(view.itemPositionToCoordinate(QPointF(0, -10)).latitude(), 90.0);
  EXPECT_DOUBLE_EQ(view.itemPositionToCoordinate(QPointF(0, 300)).latitude(), -90.0);
}

struct FitCase {
  QGeoRectangle region;
  QSize size;
  // In Qt's order left, top, right, bottom. {300, 10, 0, 40} in 1200 × 800 leaves 900 × 750 free,
  // and the region's middle then lies at x = 750 instead of 600.
  QMargins margins;
};

class Fits : public ::testing::TestWithParam<FitCase> {};

// The fitted camera puts the region inside the area the margins leave free,
// touching it on two opposite sides.
TEST_P(Fits, KeepTheMarginsFree) {
  const FitCase& c = GetParam();
  MapViewport view;
  view.setViewportSize(c.size);
  const MapViewport::Fit fit = view.fitViewportToGeoRectangle(c.region, c.margins);
  ASSERT_TRUE(std::isfinite(fit.zoomLevel));
  view.setCamera(fit.center, fit.zoomLevel);
  const QPointF topLeft = view.coordinateToItemPosition(c.region.topLeft());
  const QPointF bottomRight = view.coordinateToItemPosition(c.region.bottomRight());
  const double tolerance = 1e-6;
  EXPECT_GE(topLeft.x(), c.margins.left() - tolerance);
  EXPECT_GE(topLeft.y(), c.margins.top() - tolerance);
  EXPECT_LE(bottomRight.x(), c.size.width() - c.margins.right() + tolerance);
  EXPECT_LE(bottomRight.y(), c.size.height() - c.margins.bottom() + tolerance);
  // The tighter side sets the zoom, so usually only one side fills. In the first case the width
  // allows 800 / 0.1 = 8000 pixels per degree of longitude and the height about 8126, so the width
  // fills and the region is about 591 of 600 pixels tall.
  const bool fillsWidth =
      std::abs(bottomRight.x() - topLeft.x() -
               (c.size.width() - c.margins.left() - c.margins.right())) < tolerance;
  const bool fillsHeight =
      std::abs(bottomRight.y() - topLeft.y() -
               (c.size.height() - c.margins.top() - c.margins.bottom())) < tolerance;
  EXPECT_TRUE(fillsWidth || fillsHeight);
  // Centred in the free area.
  EXPECT_NEAR(topLeft.x() - c.margins.left(), c.size.width() - c.margins.right() - bottomRight.x(),
              tolerance);
  // Equal gaps above and below hold in projected pixels; the camera's latitude is therefore not
  // quite the mean of the two edges.
  EXPECT_NEAR(topLeft.y() - c.margins.top(), c.size.height() - c.margins.bottom() - bottomRight.y(),
              tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    RegionsSizesMargins, Fits,
    ::testing::Values(
        FitCase{QGeoRectangle(QGeoCoordinate(47.40, 8.50), QGeoCoordinate(47.35, 8.60)),
                {800, 600},
                {}},
        FitCase{QGeoRectangle(QGeoCoordinate(47.40, 8.50), QGeoCoordinate(47.35, 8.60)),
                {800, 600},
                {20, 20, 20, 20}},
        FitCase{QGeoRectangle(QGeoCoordinate(-12.0, -77.2), QGeoCoordinate(-12.1, -77.1)),
                {1200, 800},
                {300, 10, 0, 40}},
        FitCase{QGeoRectangle(QGeoCoordinate(60.0, 5.0), QGeoCoordinate(59.99, 5.5)),
                {400, 900},
                {5, 100, 50, 0}},
        // Across the antimeridian.
        FitCase{QGeoRectangle(QGeoCoordinate(-16.0, 179.5), QGeoCoordinate(-17.0, -179.5)),
                {640, 480},
                {10, 10, 30, 30}}));

TEST(MapViewport, FitWithoutRoomOrSizeHasNoZoom) {
  MapViewport view;
  view.setViewportSize({100, 100});
  const QGeoRectangle region(QGeoCoordinate(1.0, 1.0), QGeoCoordinate(0.0, 2.0));
  // 50 + 50 take the whole width of 100, and with no room left there is no zoom to give.
  EXPECT_TRUE(std::isnan(view.fitViewportToGeoRectangle(region, {50, 0, 50, 0}).zoomLevel));
  // A single point would fit at any zoom, so the zoom is NaN, but the centre is still usable.
  const MapViewport::Fit point = view.fitViewportToGeoRectangle(
      QGeoRectangle(QGeoCoordinate(1.0, 1.0), QGeoCoordinate(1.0, 1.0)), {});
  EXPECT_TRUE(std::isnan(point.zoomLevel));
  EXPECT_NEAR(point.center.latitude(), 1.0, 1e-9);
  EXPECT_NEAR(point.center.longitude(), 1.0, 1e-9);
}

TEST(MapViewport, VisibleRegionIsTheViewportsBoundsWithinTheWorld) {
  const MapViewport view = viewport({800, 600}, QGeoCoordinate(47.37, 8.54), 14.0);
  const QGeoRectangle region = view.visibleRegion();
  const QGeoCoordinate topLeft = view.itemPositionToCoordinate(QPointF(0, 0));
  const QGeoCoordinate bottomRight = view.itemPositionToCoordinate(QPointF(800, 600));
  EXPECT_NEAR(region.topLeft().latitude(), topLeft.latitude(), 1e-9);
  EXPECT_NEAR(region.topLeft().longitude(), topLeft.longitude(), 1e-9);
  EXPECT_NEAR(region.bottomRight().latitude(), bottomRight.latitude(), 1e-9);
  EXPECT_NEAR(region.bottomRight().longitude(), bottomRight.longitude(), 1e-9);

  // At zoom 3 the world is 2048 pixels wide and tall: a wider view sees all
  // longitudes, and no latitude beyond the projection's limit.
  const QGeoRectangle world = viewport({4096, 4096}, QGeoCoordinate(0.0, 0.0), 3.0).visibleRegion();
  // The view reaches 2048 pixels, or 360°, to each side of longitude 0, so both corners would wrap
  // to 0 and give an empty span; the full range has to be given as -180 to 180.
  EXPECT_DOUBLE_EQ(world.topLeft().longitude(), -180.0);
  EXPECT_DOUBLE_EQ(world.bottomRight().longitude(), 180.0);
  EXPECT_NEAR(world.topLeft().latitude(), MapViewport::kMaxLatitude, 1e-9);
  EXPECT_NEAR(world.bottomRight().latitude(), -MapViewport::kMaxLatitude, 1e-9);
}

}  // namespace
