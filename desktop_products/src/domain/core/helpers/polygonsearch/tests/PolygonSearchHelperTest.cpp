#include "domain/core/helpers/polygonsearch/PolygonSearchHelper.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "domain/common/helpers/CoordinatesHelpers/MapProjection.h"
#include "domain/common/helpers/CoordinatesHelpers/MapQueries.h"
#include "domain/common/helpers/CoordinatesHelpers/RingsAndBoxes.h"
#include "domain/common/planargeometry/testing/RandomPolygons.h"
#include "domain/core/models/EditableGeometryItem.h"
#include "testing/QtPrinters.h"

namespace core::helpers {
namespace {

using quarn::coordinates::LatLng;
using Selection = std::pair<int, int>;

constexpr double kLat = 47.37;
constexpr double kLng = 8.54;
constexpr int kZoom = 18;

// North-west, north-east, south-east, south-west.
QList<QGeoCoordinate> square(double lat, double lng, double sizeDeg) {
  return {{lat + sizeDeg, lng}, {lat + sizeDeg, lng + sizeDeg}, {lat, lng + sizeDeg}, {lat, lng}};
}

std::vector<LatLng> ring(const QList<QGeoCoordinate>& path) {
  std::vector<LatLng> points;
  for (const QGeoCoordinate& c : path) points.push_back({c.latitude(), c.longitude()});
  points.push_back(points.front());
  return points;
}

// The editable copy of a multipolygon with the given outer paths and holes.
struct EditedGeometry {
  explicit EditedGeometry(const QVector<QGeoPolygon>& polygons) {
    quarn::geometry::Geometry<LatLng> geometry;
    geometry.type = quarn::geometry::GeometryType::MultiPolygon;
    for (const QGeoPolygon& polygon : polygons) {
      quarn::geometry::Polygon<LatLng> part{ring(polygon.path()), {}};
      for (int h = 0; h < polygon.holesCount(); ++h)
        part.inners.push_back(ring(polygon.holePath(h)));
      geometry.polygons.push_back(std::move(part));
    }
    source.reset(GeometryItem::create(geometry, nullptr));
    item = std::make_unique<EditableGeometryItem>(source.get(), nullptr);
  }
  std::unique_ptr<GeometryItem> source;
  std::unique_ptr<EditableGeometryItem> item;
};

bool waitUntilUpToDate(const PolygonSearchHelper& helper) {
  const QDeadlineTimer deadline(10000);
  while (!helper.isUpToDate()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents();
    QThread::msleep(1);
  }
  return true;
}

// The coordinate `pixels` map pixels at kZoom north of `at` (south when
// negative), found on the map's pixel grid.
QGeoCoordinate northByPixels(const QGeoCoordinate& at, double pixels) {
  const double stepDeg = 1e-6;
  const QGeoCoordinate above(at.latitude() + stepDeg, at.longitude());
  const double pixelsPerDeg =
      -::helpers::coordinates::geoCoordinateToMapPixelPoint(kZoom, at, above).y() / stepDeg;
  return QGeoCoordinate(at.latitude() + pixels / pixelsPerDeg, at.longitude());
}

class PolygonSearchHelperTest : public ::testing::Test {
 protected:
  // Polygon 0: a square of 0.002° with a hole of 0.001° in its middle.
  // Polygon 1: an island in that hole whose north edge lies 4 pixels south
  // of the hole's north edge.
  void SetUp() override {
    QGeoPolygon outer(square(kLat, kLng, 0.002));
    outer.addHole(square(kLat + 0.0005, kLng + 0.0005, 0.001));
    m_holeNorth = QGeoCoordinate(kLat + 0.0015, kLng + 0.001);
    m_outerNorth = QGeoCoordinate(kLat + 0.002, kLng + 0.001);
    const double islandTop = northByPixels(m_holeNorth, -4).latitude();
    QGeoPolygon island(QList<QGeoCoordinate>{{islandTop, kLng + 0.0009},
                                             {islandTop, kLng + 0.0011},
                                             {kLat + 0.0009, kLng + 0.0011},
                                             {kLat + 0.0009, kLng + 0.0009}});
    m_geometry = std::make_unique<EditedGeometry>(QVector<QGeoPolygon>{outer, island});
  }

  std::unique_ptr<PolygonSearchHelper> startedHelper(const QGeoRectangle& bounds) {
    auto helper = std::make_unique<PolygonSearchHelper>(bounds, m_geometry->item.get());
    helper->init();
    EXPECT_TRUE(waitUntilUpToDate(*helper));
    return helper;
  }

  QGeoRectangle layerBounds() const {
    return QGeoRectangle(QGeoCoordinate(kLat + 0.003, kLng - 0.001),
                         QGeoCoordinate(kLat - 0.001, kLng + 0.003));
  }

  std::unique_ptr<EditedGeometry> m_geometry;
  QGeoCoordinate m_outerNorth;
  QGeoCoordinate m_holeNorth;
};

TEST_F(PolygonSearchHelperTest, picksTheFirstOutlineWithinSixPixelsOuterRingsFirst) {
  const auto helper = startedHelper(layerBounds());
  struct Case {
    const char* name;
    QGeoCoordinate click;
    Selection expected;
  };
  const Case cases[] = {
      {"5 px outside the outer ring", northByPixels(m_outerNorth, 5), {0, -1}},
      {"5 px inside the outer ring", northByPixels(m_outerNorth, -5), {0, -1}},
      {"7 px outside the outer ring", northByPixels(m_outerNorth, 7), {-1, -1}},
      {"near the hole only", northByPixels(m_holeNorth, 5), {0, 0}},
      {"near the hole and the island", northByPixels(m_holeNorth, -2), {1, -1}},
      {"inside, far from every outline", QGeoCoordinate(kLat + 0.0002, kLng + 0.0002), {-1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(helper->findSelected(c.click, kZoom), c.expected);
  }
}

TEST_F(PolygonSearchHelperTest, rootCoversTheLayerAndTheGeometry) {
  // A layer of 100 m by 50 m is widened by 1000 m on every side.
  QGeoRectangle layer(QGeoCoordinate(kLat, kLng), QGeoCoordinate(kLat, kLng));
  ::helpers::coordinates::extendBoundingBox(layer, QMarginsF(0, 0, 100, 50));
  const auto [layerWidthM, layerHeightM] = ::helpers::coordinates::areaDimensionInMeters(layer);
  ASSERT_NEAR(layerWidthM, 100.0, 0.5);
  ASSERT_NEAR(layerHeightM, 50.0, 0.5);
  EditedGeometry small({QGeoPolygon(square(kLat - 0.0002, kLng + 0.0002, 0.0001))});
  const PolygonSearchHelper helper(layer, small.item.get());
  const auto [widthM, heightM] = ::helpers::coordinates::areaDimensionInMeters(helper.rootRect());
  EXPECT_NEAR(widthM, 2100.0, 2.0);
  EXPECT_NEAR(heightM, 2050.0, 2.0);

  // Without a layer box, or with one far away, the geometry still gets picked.
  const QGeoRectangle remote(QGeoCoordinate(kLat + 1.0, kLng + 1.0),
                             QGeoCoordinate(kLat + 0.999, kLng + 1.001));
  for (const QGeoRectangle& bounds : {QGeoRectangle(), remote}) {
    SCOPED_TRACE(bounds.isValid() ? "remote layer" : "no layer");
    const auto picking = startedHelper(bounds);
    EXPECT_EQ(picking->findSelected(northByPixels(m_outerNorth, 3), kZoom), Selection(0, -1));
    EXPECT_EQ(picking->findSelected(northByPixels(m_holeNorth, 3), kZoom), Selection(0, 0));
  }
}

TEST_F(PolygonSearchHelperTest, followsEditsAndWholeMoves) {
  const auto helper = startedHelper(layerBounds());
  EditableGeometryItem& item = *m_geometry->item;

  // A whole move only shifts the offset: answered at once, nothing queued.
  item.movePoints(0.001, 0.002);
  EXPECT_TRUE(helper->isUpToDate());
  const QGeoCoordinate movedNorth(m_outerNorth.latitude() + 0.001,
                                  m_outerNorth.longitude() + 0.002);
  EXPECT_EQ(helper->findSelected(northByPixels(movedNorth, 3), kZoom), Selection(0, -1));
  EXPECT_EQ(helper->findSelected(northByPixels(m_outerNorth, 3), kZoom), Selection(-1, -1));
  const QGeoCoordinate movedHole(m_holeNorth.latitude() + 0.001, m_holeNorth.longitude() + 0.002);
  EXPECT_EQ(helper->findSelected(northByPixels(movedHole, 5), kZoom), Selection(0, 0));

  // Moving polygon 0 alone goes through the queue, holes included.
  item.movePoints(0.0003, 0.0, 0, -1);
  ASSERT_TRUE(waitUntilUpToDate(*helper));
  const QGeoCoordinate shiftedNorth(movedNorth.latitude() + 0.0003, movedNorth.longitude());
  EXPECT_EQ(helper->findSelected(northByPixels(shiftedNorth, 3), kZoom), Selection(0, -1));
  EXPECT_EQ(helper->findSelected(northByPixels(movedNorth, 3), kZoom), Selection(-1, -1));
  const QGeoCoordinate shiftedHole(movedHole.latitude() + 0.0003, movedHole.longitude());
  EXPECT_EQ(helper->findSelected(northByPixels(shiftedHole, 5), kZoom), Selection(0, 0));

  // Removing polygon 1 takes its outline out; the last polygon, so no index
  // of another one moves.
  item.removePoints(1, -1);
  ASSERT_TRUE(waitUntilUpToDate(*helper));
  EXPECT_EQ(helper->findSelected(northByPixels(movedHole, -4), kZoom), Selection(-1, -1));
}

// Random parts with holes scattered over 2 km: wherever exactly one outline
// is within 6 pixels the tree finds it, and where none is it finds nothing.
TEST(PolygonSearchHelper, answersLikeABruteForceSearch) {
  std::mt19937 rng(110);
  std::uniform_real_distribution<double> place(0.0, 2000.0);
  std::uniform_int_distribution<int> points(6, 16);
  std::uniform_int_distribution<int> holes(0, 2);
  std::uniform_real_distribution<double> radius(5.0, 40.0);
  QVector<QGeoPolygon> parts;
  // Planar units of about a metre.
  const auto toCoordinate = [](const std::array<double, 2>& p) {
    return QGeoCoordinate(kLat + p[1] * 9e-6, kLng + p[0] * 1.3e-5);
  };
  for (int i = 0; i < 2000; ++i) {
    const auto rings = planargeometry::testing::randomPolygonWithHoles(
        rng, points(rng), holes(rng), place(rng), place(rng), radius(rng));
    QList<QGeoCoordinate> outer;
    for (const auto& p : rings[0]) outer.append(toCoordinate(p));
    QGeoPolygon part(outer);
    for (std::size_t h = 1; h < rings.size(); ++h) {
      QList<QGeoCoordinate> hole;
      for (const auto& p : rings[h]) hole.append(toCoordinate(p));
      part.addHole(hole);
    }
    parts.append(part);
  }
  EditedGeometry geometry(parts);
  PolygonSearchHelper helper(QGeoRectangle(), geometry.item.get());
  helper.init();
  ASSERT_TRUE(waitUntilUpToDate(helper));

  // Every outline of the edited copy, as the brute force sees it.
  // Its boxes, 10 m wider than any outline, only skip the far ones quickly.
  struct Outline {
    Selection selection;
    QList<QGeoCoordinate> path;
    QGeoRectangle reach;
  };
  std::vector<Outline> outlines;
  const auto addOutline = [&](Selection selection, const QList<QGeoCoordinate>& path) {
    QGeoRectangle reach = QGeoPolygon(path).boundingGeoRectangle();
    ::helpers::coordinates::extendBoundingBox(reach, 10.0);
    outlines.push_back({selection, path, reach});
  };
  const QVector<QGeoPolygon>& edited = geometry.item->geoPolygons();
  for (int p = 0; p < edited.size(); ++p) {
    addOutline({p, -1}, edited[p].path());
    for (int h = 0; h < edited[p].holesCount(); ++h) addOutline({p, h}, edited[p].holePath(h));
  }
  std::uniform_int_distribution<std::size_t> anyOutline(0, outlines.size() - 1);
  std::uniform_real_distribution<double> pixels(-10.0, 10.0);
  int single = 0;
  int none = 0;
  for (int i = 0; i < 2000; ++i) {
    const Outline& target = outlines[anyOutline(rng)];
    const QGeoCoordinate& vertex = target.path[static_cast<int>(rng() % target.path.size())];
    QGeoCoordinate click = northByPixels(vertex, pixels(rng));
    click.setLongitude(click.longitude() + pixels(rng) * 2e-6);
    std::vector<Selection> inReach;
    for (const Outline& outline : outlines) {
      if (outline.reach.contains(click) &&
          ::helpers::coordinates::calculateClosestSquaredDistanceFromPointToPath(
              click, outline.path, kZoom, true) < 36.0) {
        inReach.push_back(outline.selection);
      }
    }
    if (inReach.size() > 1) continue;
    SCOPED_TRACE(i);
    const Selection expected = inReach.empty() ? Selection(-1, -1) : inReach.front();
    EXPECT_EQ(helper.findSelected(click, kZoom), expected);
    (inReach.empty() ? none : single) += 1;
  }
  EXPECT_GT(single, 500);
  EXPECT_GT(none, 200);
}

// Edits made while the first build still runs are applied after it, so the
// build never puts back an outline that was already changed.
TEST(PolygonSearchHelper, editsDuringTheFirstBuildAreNotUndone) {
  QVector<QGeoPolygon> parts;
  for (int i = 0; i < 3000; ++i) {
    parts.append(QGeoPolygon(square(kLat + 0.0005 * (i / 60), kLng + 0.0005 * (i % 60), 0.0002)));
  }
  // The last part, which the build reaches last, lies apart from the others.
  parts.append(QGeoPolygon(square(kLat, kLng + 0.05, 0.0002)));
  EditedGeometry geometry(parts);
  for (int attempt = 0; attempt < 5; ++attempt) {
    SCOPED_TRACE(attempt);
    PolygonSearchHelper helper(QGeoRectangle(), geometry.item.get());
    helper.init();
    // It is moved 0.001° north, clear of where it was.
    const int last = parts.size() - 1;
    const QGeoRectangle box = geometry.item->geoPolygons()[last].boundingGeoRectangle();
    const double middle = box.center().longitude();
    geometry.item->movePoints(0.001, 0.0, last, -1);
    ASSERT_TRUE(waitUntilUpToDate(helper));
    const QGeoCoordinate newNorthEdge(box.topLeft().latitude() + 0.001, middle);
    const QGeoCoordinate oldSouthEdge(box.bottomRight().latitude(), middle);
    EXPECT_EQ(helper.findSelected(newNorthEdge, kZoom), Selection(last, -1));
    EXPECT_EQ(helper.findSelected(oldSouthEdge, kZoom), Selection(-1, -1));
    geometry.item->movePoints(-0.001, 0.0, last, -1);
  }
}

// Destroyed while the first build and the updates still run: waits for them.
TEST(PolygonSearchHelper, destructionStopsTheBackgroundWork) {
  QVector<QGeoPolygon> parts;
  for (int i = 0; i < 3000; ++i) parts.append(QGeoPolygon(square(kLat, kLng + 0.0005 * i, 0.0002)));
  EditedGeometry geometry(parts);
  {
    PolygonSearchHelper helper(QGeoRectangle(), geometry.item.get());
    helper.init();
    for (int i = 0; i < 50; ++i) geometry.item->movePoints(0.00001, 0.0, i, -1);
  }
  // Further edits reach no helper.
  geometry.item->movePoints(0.00001, 0.0, 0, -1);
}

}  // namespace
}  // namespace core::helpers
