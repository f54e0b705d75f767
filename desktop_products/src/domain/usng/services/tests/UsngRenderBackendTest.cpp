/*
 * Checks how UsngRenderBackend turns map views into a precision, a list of cell codes and the
 * pixel corners of those cells. Views reach it through a MapService: the fixture's LeftMap shows
 * or moves a view, or a test emits a service signal itself with values of its choice. Some tests
 * build the backend before the map, so the view arrives as a change; others build it afterwards,
 * so it starts from the view the service already has. expectGridOf then recomputes the cells with
 * the coordinate functions and compares, while signal spies tell which parts were recalculated.
 */
#include "domain/usng/services/UsngRenderBackend.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "domain/core/services/map/MapService.h"
#include "domain/usng/services/tests/MapViews.h"

namespace {

using application::MapPosition;
using quarn::coordinates::LatLng;
using quarn::log::LogLevel;

using usngtest::LeftMap;
using usngtest::pixelOf;
using usngtest::View;

// A pixel covers cos(40.44) x 40075016.686 / 2^20, about 29 m, which lies between the limits of 9
// and 90 m and so gives precision 2.
const View kPittsburgh{QGeoCoordinate(40.4406, -79.9959), 12.0};  // 10 km cells

class UsngRenderBackendTest : public ::testing::Test {
 protected:
  void showLeftMap(const View& view) { m_map = std::make_unique<LeftMap>(service, view); }
  void moveTo(const View& view) { m_map->moveTo(view); }

  // Every sampled point of the view lies in a listed cell, and every pixel
  // cell is its geographic cell projected about the view's centre.
  void expectGridOf(const UsngRenderBackend& backend, const View& view) {
    SCOPED_TRACE(view.zoom);
    quarn::coordinates::UsngCache cache;
    const std::vector<std::string>& codes = backend.usngCodes();
    const QGeoRectangle region = view.region();
    for (int i = 0; i <= 8; ++i) {
      for (int j = 0; j <= 8; ++j) {
        const LatLng p{region.bottomLeft().latitude() + region.height() * i / 8.0,
                       region.bottomLeft().longitude() + region.width() * j / 8.0};
        // Codes are compared as text, so the point is written with the backend's own precision.
        // Before the first view that precision is -1 and would turn into 255 here; call this
        // helper only once a view has arrived.
        const std::string code = quarn::coordinates::usngString(
            p, static_cast<std::uint8_t>(backend.gridPrecision()), cache);
        EXPECT_NE(std::find(codes.begin(), codes.end(), code), codes.end()) << code;
      }
    }
    // Codes and pixel cells are parallel lists; the loop reads both with one index.
    ASSERT_EQ(backend.usngCellsInPixel().size(), codes.size());
    for (std::size_t c = 0; c < codes.size(); ++c) {
      EXPECT_EQ(quarn::coordinates::usngCheckString(codes[c], cache), 0) << codes[c];
      const std::vector<LatLng> corners = quarn::coordinates::usngCorners(codes[c], cache);
      const auto& pixels = backend.usngCellsInPixel()[c].corners;
      ASSERT_EQ(pixels.size(), corners.size()) << codes[c];
      for (std::size_t k = 0; k < corners.size(); ++k) {
        const QPointF expected = pixelOf(view.center, view.zoom, corners[k]);
        // Half a pixel admits corners rounded to whole pixels; the rest covers floating-point
        // error.
        EXPECT_LE(std::abs(pixels[k].x - expected.x()), 0.5 + 1e-6) << codes[c];
        EXPECT_LE(std::abs(pixels[k].y - expected.y()), 0.5 + 1e-6) << codes[c];
      }
    }
  }

  application::testing::MemorySettings settings;

  MapService service{settings};
  std::unique_ptr<LeftMap> m_map;
};

TEST(UsngRenderBackendPrecision, tableOfMetresPerPixelWithEachBoundToTheFinerLevel) {
  // Each limit is paired with a value just above it: 0.85 still gives 4, 0.8501 gives 3.
  const std::pair<double, int> table[] = {
      {0.001, 6}, {0.007, 6}, {0.00701, 5}, {0.08, 5},  {0.0801, 4}, {0.85, 4},  {0.8501, 3},
      {9.0, 3},   {9.001, 2}, {90.0, 2},    {90.01, 1}, {900.0, 1},  {900.1, 0}, {1e7, 0},
  };
  for (const auto& [metres, precision] : table) {
    EXPECT_EQ(UsngRenderBackend::gridPrecisionForMetresPerPixel(metres), precision) << metres;
  }
  // The map's resolution: cos(latitude) x 40075016.686 / 2^(zoom + 8).
  const struct {
    // Latitude is in degrees. For 60 and 9.0: 0.5 x 40075016.686 / 2^17 is about 153 m, between 90
    // and 900, so precision 1.
    double latitude, zoom;
    int precision;
  } zooms[] = {
      {0.0, 20.0, 4},   // 0.149 m
      {0.0, 23.0, 5},   // 0.0187 m
      {0.0, 10.0, 1},   // 153 m
      {0.0, 3.0, 0},    // 19568 m
      {0.0, 27.0, 6},   // 0.0012 m
      {60.0, 19.0, 4},  // 0.149 m, half the equator's at zoom 19
      {60.0, 9.0, 1},   // 153 m
  };
  for (const auto& z : zooms) {
    EXPECT_EQ(UsngRenderBackend::computeGridPrecision(z.latitude, z.zoom), z.precision)
        << z.latitude << " " << z.zoom;
  }
}

TEST_F(UsngRenderBackendTest, beforeTheFirstViewportThereIsNoGrid) {
  // No map has been shown, so the service has no view to offer; -1 then stands for both no
  // precision and no highlighted cell.
  UsngRenderBackend backend(service);
  EXPECT_EQ(backend.gridPrecision(), -1);
  EXPECT_TRUE(backend.usngCodes().empty());
  EXPECT_TRUE(backend.usngCellsInPixel().empty());
  EXPECT_EQ(backend.highlightedCodeIndex(), -1);

  // A highlight before any cell is known only answers its rectangle.
  quarn::testing::LogCapture log(LogLevel::DEBUG);
  QSignalSpy highlighted(&backend, &UsngRenderBackend::highlightedCodeChanged);
  // The rectangle comes from the text and needs no grid; with no cells to search, no change is
  // signalled either.
  EXPECT_TRUE(backend.highlightCell("17T NE 8 7").isValid());
  EXPECT_EQ(highlighted.count(), 0);
  EXPECT_EQ(
      log.count(LogLevel::DEBUG,
                "US national grid: m_usngCodes is empty. Can not set m_highlightedCode.index."),
      1u);
}

TEST_F(UsngRenderBackendTest, theFirstViewportGivesThePrecisionThenTheCellsCoveringTheView) {
  UsngRenderBackend backend(service);
  // Both handlers append to one list, which records the order between the two signals; separate
  // spies would give only counts.
  std::vector<std::string> order;
  QObject::connect(&backend, &UsngRenderBackend::gridPrecisionChanged,
                   [&] { order.push_back("precision"); });
  QObject::connect(&backend, &UsngRenderBackend::gridChanged, [&] { order.push_back("grid"); });

  showLeftMap(kPittsburgh);
  EXPECT_EQ(order, (std::vector<std::string>{"precision", "grid"}));
  EXPECT_EQ(backend.gridPrecision(), 2);
  EXPECT_FALSE(backend.usngCodes().empty());
  expectGridOf(backend, kPittsburgh);
}

TEST_F(UsngRenderBackendTest, pansInsideTheCoveredRegionMoveThePixelsAndQueryNothing) {
  showLeftMap(kPittsburgh);
  // Built after the map, so it takes over the view the service already has, and the spies below
  // see only the moves.
  UsngRenderBackend backend(service);
  const std::vector<std::string> codes = backend.usngCodes();
  // A highlight that is not visible: every rebuild of the cell list looks it
  // up again and says so, so its signal tells whether the grid was queried.
  backend.highlightCell("17T NE 12345 67890");
  QSignalSpy precision(&backend, &UsngRenderBackend::gridPrecisionChanged);
  QSignalSpy grid(&backend, &UsngRenderBackend::gridChanged);
  QSignalSpy lookedUp(&backend, &UsngRenderBackend::highlightedCodeChanged);

  const auto before = backend.usngCellsInPixel();
  const View panned = kPittsburgh.pannedBy(7, -3);
  moveTo(panned);
  EXPECT_EQ(grid.count(), 1);
  EXPECT_EQ(precision.count(), 0);
  EXPECT_EQ(lookedUp.count(), 0);
  EXPECT_EQ(backend.usngCodes(), codes);
  for (std::size_t c = 0; c < before.size(); ++c) {
    for (std::size_t k = 0; k < before[c].corners.size(); ++k) {
      // Moving the view 7 right and 3 up shifts the cells 7 left and 3 down. The tolerance is 1
      // because both positions may be rounded, by up to half a pixel each.
      EXPECT_NEAR(backend.usngCellsInPixel()[c].corners[k].x, before[c].corners[k].x - 7, 1);
      EXPECT_NEAR(backend.usngCellsInPixel()[c].corners[k].y, before[c].corners[k].y + 3, 1);
    }
  }
  expectGridOf(backend, panned);

  // Up to the edge of the covered region (a tenth of the view each side)...
  const View nearEdge = kPittsburgh.pannedBy(75, 55);
  moveTo(nearEdge);
  EXPECT_EQ(lookedUp.count(), 0);
  expectGridOf(backend, nearEdge);
  // ...and beyond it, which lists the cells anew.
  const View beyond = kPittsburgh.pannedBy(1200, 0);
  moveTo(beyond);
  EXPECT_EQ(lookedUp.count(), 1);
  EXPECT_EQ(precision.count(), 0);
  // 1200 pixels at 29 m are about 35 km, more than three cell widths, so the list must differ.
  EXPECT_NE(backend.usngCodes(), codes);
  expectGridOf(backend, beyond);
}

TEST_F(UsngRenderBackendTest, zoomStepsWithAndWithoutAChangeOfPrecision) {
  showLeftMap(kPittsburgh);
  UsngRenderBackend backend(service);
  std::vector<std::string> order;
  QObject::connect(&backend, &UsngRenderBackend::gridPrecisionChanged,
                   [&] { order.push_back("precision"); });
  QObject::connect(&backend, &UsngRenderBackend::gridChanged, [&] { order.push_back("grid"); });

  // Half a zoom level in, about the same centre: still 10 km cells, drawn
  // larger.
  const View closer = kPittsburgh.zoomedTo(12.5);
  // Emitted on the service directly, so the backend gets this one signal with values the test
  // picks. At zoom 12.5 a pixel covers about 20.6 m, still above 9, so only gridChanged is
  // expected.
  emit service.mapZoomLevelChanged(MapPosition::LEFT, closer.region(), closer.center, closer.zoom);
  EXPECT_EQ(order, (std::vector<std::string>{"grid"}));
  EXPECT_EQ(backend.gridPrecision(), 2);
  expectGridOf(backend, closer);

  order.clear();
  const View finer = kPittsburgh.zoomedTo(14.0);  // 7.3 m per pixel: 1 km cells
  emit service.mapZoomLevelChanged(MapPosition::LEFT, finer.region(), finer.center, finer.zoom);
  EXPECT_EQ(order, (std::vector<std::string>{"precision", "grid"}));
  EXPECT_EQ(backend.gridPrecision(), 3);
  expectGridOf(backend, finer);

  // A resized map is followed too.
  View wider = finer;
  wider.size = QSize(1400, 600);
  emit service.mapWidthChanged(MapPosition::LEFT, wider.region(), wider.center, wider.zoom);
  expectGridOf(backend, wider);
}

TEST_F(UsngRenderBackendTest, anInvalidCentreIsLoggedAndChangesNothing) {
  showLeftMap(kPittsburgh);
  UsngRenderBackend backend(service);
  const std::vector<std::string> codes = backend.usngCodes();
  const auto cells = backend.usngCellsInPixel();
  QSignalSpy grid(&backend, &UsngRenderBackend::gridChanged);
  QSignalSpy precision(&backend, &UsngRenderBackend::gridPrecisionChanged);

  quarn::testing::LogCapture log;
  // Only the centre is invalid. Zoom 20 would mean precision 4, so the unchanged 2 below shows
  // that the whole report is dropped, not just its position.
  emit service.mapZoomLevelChanged(MapPosition::LEFT, kPittsburgh.region(), QGeoCoordinate(), 20.0);
  EXPECT_EQ(log.count(LogLevel::ERROR, "US national grid: map center is invalid."), 1u);
  EXPECT_EQ(grid.count() + precision.count(), 0);
  EXPECT_EQ(backend.gridPrecision(), 2);
  EXPECT_EQ(backend.usngCodes(), codes);
  ASSERT_EQ(backend.usngCellsInPixel().size(), cells.size());
  for (std::size_t c = 0; c < cells.size(); ++c) {
    EXPECT_EQ(backend.usngCellsInPixel()[c].corners, cells[c].corners);
  }
}

TEST_F(UsngRenderBackendTest, theHighlightIsFoundWheneverItsCellIsVisible) {
  const View view = kPittsburgh.zoomedTo(14.0);  // 1 km cells
  showLeftMap(view);
  UsngRenderBackend backend(service);
  quarn::coordinates::UsngCache cache;
  // Precision 3 is the one the backend uses at this zoom; a code of another precision is not in
  // its list, as the 1 m case below shows.
  const std::string code =
      quarn::coordinates::usngString({view.center.latitude(), view.center.longitude()}, 3, cache);
  QSignalSpy highlighted(&backend, &UsngRenderBackend::highlightedCodeChanged);

  const QGeoRectangle bounds = backend.highlightCell(code);
  EXPECT_EQ(highlighted.count(), 1);
  ASSERT_GE(backend.highlightedCodeIndex(), 0);
  EXPECT_EQ(backend.usngCodes()[backend.highlightedCodeIndex()], code);
  for (const LatLng& corner : quarn::coordinates::usngCorners(code, cache)) {
    EXPECT_TRUE(bounds.contains(QGeoCoordinate(corner.lat, corner.lng)));
  }
  // About 0.009 degrees x 111 km per degree is 1 km; the slack covers the cell's slight tilt
  // against the meridians, which makes its bounding rectangle a bit taller.
  EXPECT_NEAR(bounds.height() * 111.0, 1.0, 0.05);  // about 1 km, in degrees
  EXPECT_TRUE(bounds.contains(view.center));

  // Away and back: lost while not visible, found again.
  moveTo(view.pannedBy(3000, 0));
  // 3000 pixels at 7.3 m are about 22 km, so the 1 km cell has left the list. The code itself is
  // remembered, and returning finds its index without a new highlightCell.
  EXPECT_EQ(backend.highlightedCodeIndex(), -1);
  moveTo(view);
  ASSERT_GE(backend.highlightedCodeIndex(), 0);
  EXPECT_EQ(backend.usngCodes()[backend.highlightedCodeIndex()], code);

  // A 1 m cell is never among the 1 km cells, but its rectangle is answered.
  const std::string metre =
      quarn::coordinates::usngString({view.center.latitude(), view.center.longitude()}, 6, cache);
  const QGeoRectangle small = backend.highlightCell(metre);
  EXPECT_EQ(backend.highlightedCodeIndex(), -1);
  EXPECT_TRUE(small.contains(view.center));
  // 1 m is about 9e-6 degrees of latitude, inside the two limits.
  EXPECT_LT(small.height(), 2e-5);
  EXPECT_GT(small.height(), 5e-6);

  // Text that names no cell answers no rectangle.
  EXPECT_FALSE(backend.highlightCell("18I UJ 2 0").isValid());
  EXPECT_FALSE(backend.highlightCell("").isValid());
  EXPECT_EQ(backend.highlightedCodeIndex(), -1);
}

TEST_F(UsngRenderBackendTest, viewsOffTheGridListNoCells) {
  showLeftMap(kPittsburgh);
  UsngRenderBackend backend(service);
  ASSERT_FALSE(backend.usngCodes().empty());
  // North of 84 N there is no grid; a view without a region covers nothing.
  moveTo(View{QGeoCoordinate(86.0, 10.0), 12.0});
  EXPECT_TRUE(backend.usngCodes().empty());
  EXPECT_TRUE(backend.usngCellsInPixel().empty());
  moveTo(kPittsburgh);
  EXPECT_FALSE(backend.usngCodes().empty());
  emit service.mapCenterChanged(MapPosition::LEFT, QGeoShape(), kPittsburgh.center, 20.0);
  EXPECT_TRUE(backend.usngCodes().empty());
  // The precision follows centre and zoom even when the region is empty: about 0.11 m per pixel
  // gives 4. An invalid centre, by contrast, changes nothing.
  EXPECT_EQ(backend.gridPrecision(), 4);
}

}  // namespace
