/*
 * Runs edits on EditableGeometryItem and checks the polygons, signals, type and validity they
 * leave behind. The table test gives every row a fresh item copied from one shared source and
 * compares the result with the same edit made through Qt's own polygon calls. The other tests lead
 * their items through a sequence, so their steps build on the edits before them and must keep
 * their order. Drawn items start from a single coordinate and gain validity as vertices are added.
 */
#include "domain/core/models/EditableGeometryItem.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <climits>
#include <functional>
#include <memory>

#include "domain/core/models/MeasurementItem.h"
#include "domain/core/models/tests/GeometryFixtures.h"
#include "testing/QtPrinters.h"

namespace {

using application::GeometryType;
using Kind = quarn::geometry::GeometryType;
using namespace geometrytest;

class EditableGeometryItemTest : public ::testing::Test {
 protected:
  // QSignalSpy records signal arguments as variants, so QGeoPolygon must be known to the meta-type
  // system before a spy listens to polygonChanged.
  static void SetUpTestSuite() { qRegisterMetaType<QGeoPolygon>(); }

  // A holed square and a plain one north of it.
  static QVector<QGeoPolygon> twoPolygons() {
    // The hole sits 0.003° inside each edge, (0.01 - 0.004) / 2. The second square starts at kLat
    // + 0.02, 0.01° north of the first one's upper edge, so the two never touch.
    return {squarePolygon(kLat, kLng, 0.01, 0.004), squarePolygon(kLat + 0.02, kLng, 0.01)};
  }
  static std::unique_ptr<GeometryItem> source(const QVector<QGeoPolygon>& polygons) {
    // Any count other than one, zero included, is passed as a multipolygon.
    const Kind kind = polygons.size() == 1 ? Kind::Polygon : Kind::MultiPolygon;
    return std::unique_ptr<GeometryItem>(
        GeometryItem::create(quarnGeometry(kind, polygons), nullptr));
  }
};

TEST_F(EditableGeometryItemTest, editingOperations) {
  // Lies east of both squares, so it equals none of their vertices and a wrongly placed vertex
  // shows in the comparison.
  const QGeoCoordinate c(kLat + 0.005, kLng + 0.02);
  const QVector<QGeoPolygon> start = twoPolygons();
  using Polygons = QVector<QGeoPolygon>;
  // What the operation must leave, made from the start with Qt's own calls.
  const auto changed = [&](const std::function<void(Polygons&)>& change) {
    // Works on a copy, so start stays as it was for the other rows.
    Polygons polygons = start;
    change(polygons);
    return polygons;
  };
  // Replaces one hole by rebuilding the polygon: the outer path is taken over and the holes are
  // added again in their old order, with the given path at index.
  const auto withHole = [](QGeoPolygon polygon, int index, const QList<QGeoCoordinate>& path) {
    QGeoPolygon result(polygon.path());
    for (int hole = 0; hole < polygon.holesCount(); ++hole) {
      result.addHole(hole == index ? path : polygon.holePath(hole));
    }
    return result;
  };
  QList<QGeoCoordinate> movedHole = start[0].holePath(0);
  movedHole[1] = c;
  // A bare path cannot be translated, so the hole is wrapped in a polygon of its own for the
  // shift.
  const QList<QGeoCoordinate> translatedHole =
      QGeoPolygon(start[0].holePath(0)).translated(0.001, -0.002).path();

  struct Case {
    const char* what;
    std::function<void(EditableGeometryItem&)> operation;
    Polygons expected;
    // Also the expected count of pointsChanged, and 1 means that the item must report itself as
    // modified.
    int changes;  // polygonChanged, 0 or 1
    // Both indexes are compared only in rows with a change; the zeros in rejected rows are never
    // read.
    int polygonIndex;
    int holeIndex;
  };
  // A square has vertices 0 to 3. Adding accepts index 4 as an append and refuses 5, while moving
  // and removing already refuse 4. Hole -1 stands for the outer path. Hole -2 is refused by
  // addPoint, but movePoints and removePoints take it as the whole polygon; the signal then
  // carries -1 after the move and -2 after the removal.
  const Case cases[] = {
      {"append to an outer path", [&](auto& i) { i.addPoint(4, c); },
       changed([&](Polygons& p) { p[0].insertCoordinate(4, c); }), 1, 0, -1},
      {"insert into a hole", [&](auto& i) { i.addPoint(2, c, 0, 0); }, changed([&](Polygons& p) {
         QList<QGeoCoordinate> hole = p[0].holePath(0);
         hole.insert(2, c);
         p[0] = withHole(p[0], 0, hole);
       }),
       1, 0, 0},
      {"add past the end", [&](auto& i) { i.addPoint(5, c); }, start, 0, 0, 0},
      {"add at a negative index", [&](auto& i) { i.addPoint(-1, c); }, start, 0, 0, 0},
      {"add with hole -2", [&](auto& i) { i.addPoint(0, c, 0, -2); }, start, 0, 0, 0},
      {"move a vertex of polygon 1", [&](auto& i) { i.movePoint(3, c, 1); },
       changed([&](Polygons& p) { p[1].replaceCoordinate(3, c); }), 1, 1, -1},
      {"move a hole's vertex", [&](auto& i) { i.movePoint(1, c, 0, 0); },
       changed([&](Polygons& p) { p[0] = withHole(p[0], 0, movedHole); }), 1, 0, 0},
      {"move one past the end", [&](auto& i) { i.movePoint(4, c); }, start, 0, 0, 0},
      {"move in a missing hole", [&](auto& i) { i.movePoint(0, c, 0, 1); }, start, 0, 0, 0},
      {"remove a vertex", [&](auto& i) { i.removePoint(0, 1); },
       changed([&](Polygons& p) { p[1].removeCoordinate(0); }), 1, 1, -1},
      {"remove one past the end", [&](auto& i) { i.removePoint(4); }, start, 0, 0, 0},
      {"remove in polygon 2", [&](auto& i) { i.removePoint(0, 2); }, start, 0, 0, 0},
      {"move everything", [&](auto& i) { i.movePoints(0.001, -0.002); }, changed([&](Polygons& p) {
         for (QGeoPolygon& polygon : p) polygon.translate(0.001, -0.002);
       }),
       1, -1, -1},
      {"move polygon 0 with hole -2", [&](auto& i) { i.movePoints(0.001, -0.002, 0, -2); },
       changed([&](Polygons& p) { p[0].translate(0.001, -0.002); }), 1, 0, -1},
      {"move a hole", [&](auto& i) { i.movePoints(0.001, -0.002, 0, 0); },
       changed([&](Polygons& p) { p[0] = withHole(p[0], 0, translatedHole); }), 1, 0, 0},
      {"move a missing polygon", [&](auto& i) { i.movePoints(0.001, 0.001, 2); }, start, 0, 0, 0},
      {"remove a hole", [&](auto& i) { i.removePoints(0, 0); },
       changed([&](Polygons& p) { p[0].removeHole(0); }), 1, 0, 0},
      {"remove polygon 1", [&](auto& i) { i.removePoints(1, -1); },
       changed([&](Polygons& p) { p.removeAt(1); }), 1, 1, -1},
      {"remove polygon 0 with hole -2", [&](auto& i) { i.removePoints(0, -2); },
       changed([&](Polygons& p) { p.removeAt(0); }), 1, 0, -2},
      {"remove everything", [&](auto& i) { i.removePoints(-1, -1); }, Polygons{}, 1, -1, -1},
      {"remove a missing hole", [&](auto& i) { i.removePoints(1, 0); }, start, 0, 0, 0},
  };
  // One source is enough for all rows, because the operations edit copies. An edit that reached
  // back into it would spoil the rows that follow.
  const auto original = source(start);
  // This c hides the coordinate c above. The operations captured the coordinate by reference, so
  // they still use that one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditableGeometryItem item(original.get(), nullptr);
    QSignalSpy polygonChanged(&item, &EditableGeometryItem::polygonChanged);
    QSignalSpy pointsChanged(&item, &GeometryItem::pointsChanged);
    c.operation(item);
    EXPECT_EQ(item.geoPolygons(), c.expected);
    // Must stop the test on a mismatch, because the code below reads the first recorded signal.
    ASSERT_EQ(polygonChanged.count(), c.changes);
    EXPECT_EQ(pointsChanged.count(), c.changes);
    EXPECT_EQ(item.modified(), c.changes == 1);
    // A refused edit sends no signal, so there are no arguments to read.
    if (c.changes == 0) continue;
    // The arguments are the shape before, the shape after, the polygon index and the hole index.
    EXPECT_EQ(polygonChanged[0][2].toInt(), c.polygonIndex);
    EXPECT_EQ(polygonChanged[0][3].toInt(), c.holeIndex);
    // With one polygon left the item becomes a polygon. With none left, after removing everything,
    // it stays a multipolygon.
    EXPECT_EQ(item.type(),
              c.expected.size() == 1 ? GeometryType::POLYGON : GeometryType::MULTIPOLYGON);
  }
}

TEST_F(EditableGeometryItemTest, shapesCarriedByPolygonChanged) {
  const auto original = source(twoPolygons());
  EditableGeometryItem item(original.get(), nullptr);
  QSignalSpy spy(&item, &EditableGeometryItem::polygonChanged);
  item.movePoints(0.5, 0.25);
  // When everything moves, the signal carries no single shape: the first argument is empty and the
  // second holds one vertex whose latitude and longitude are the shift itself.
  EXPECT_EQ(spy[0][0].value<QGeoPolygon>().size(), 0);
  EXPECT_EQ(spy[0][1].value<QGeoPolygon>().path(),
            QList<QGeoCoordinate>{QGeoCoordinate(0.5, 0.25)});

  // Emptying hole 0 of two drops it; the new shape is the hole now at 0.
  const QGeoCoordinate c(kLat + 0.005, kLng + 0.005);
  // The path of the given polygon becomes the new hole, added behind the square one.
  item.addHole(0, QGeoPolygon(QList<QGeoCoordinate>{c}));
  ASSERT_EQ(item.polygon(0).holesCount(), 2);
  item.removePoints(0, 0);  // the square hole; the one-vertex hole is now 0
  const QList<QGeoCoordinate> before = item.polygon(0).path();
  // Drops the signals so far, so that spy[0] is the one sent by the next edit.
  spy.clear();
  item.removePoint(0, 0, 0);
  EXPECT_EQ(item.polygon(0).holesCount(), 0);
  EXPECT_EQ(item.polygon(0).path(), before);
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy[0][0].value<QGeoPolygon>().path(), QList<QGeoCoordinate>{c});
  // No hole is left to take index 0, so the shape after the edit is empty.
  EXPECT_EQ(spy[0][1].value<QGeoPolygon>().size(), 0);

  // A copy from before the edit. For a vertex of an outer path the signal carries the whole
  // polygon before and after, not the path alone.
  QGeoPolygon prev = item.polygon(1);
  spy.clear();
  item.movePoint(0, c, 1);
  EXPECT_EQ(spy[0][0].value<QGeoPolygon>(), prev);
  EXPECT_EQ(spy[0][1].value<QGeoPolygon>(), item.polygon(1));
}

TEST_F(EditableGeometryItemTest, aCopyTurnsWindingAndIsUnmodifiedUntilItChanges) {
  // Both rings run the wrong way here: the outer path counter-clockwise, the hole clockwise.
  QGeoPolygon wrong(reversedPath(square(kLat, kLng, 0.01)));
  wrong.addHole(square(kLat + 0.003, kLng + 0.003, 0.004));  // clockwise hole
  const auto original = source({wrong});
  ASSERT_FALSE(original->hasCorrectWindingOrder());
  // Set before the copy is made, so that the check below shows it being carried over.
  original->setVisualType(geometry::VisualGeometryType::OBSTACLE);
  EditableGeometryItem copy(original.get(), nullptr);
  EXPECT_TRUE(copy.hasCorrectWindingOrder());
  // The wrong path runs south-west, south-east, north-east, north-west. Reading it backwards gives
  // exactly square()'s order, first vertex included.
  EXPECT_EQ(copy.polygon().path(), square(kLat, kLng, 0.01));
  EXPECT_EQ(copy.sizeInMetric(), original->sizeInMetric());
  EXPECT_EQ(copy.visualType(), geometry::VisualGeometryType::OBSTACLE);
  EXPECT_EQ(copy.highestPoint(), original->highestPoint());
  // Turning the rings while copying does not count as an edit.
  EXPECT_FALSE(copy.modified());
  EXPECT_TRUE(copy.completed());
  EXPECT_TRUE(copy.valid());

  // A correctly wound polygon is still announced, and that counts as a change.
  QSignalSpy points(&copy, &GeometryItem::pointsChanged);
  QSignalSpy size(&copy, &GeometryItem::sizeInMetricChanged);
  copy.applyCorrectWindingOrder();
  EXPECT_EQ(points.count(), 1);
  EXPECT_EQ(size.count(), 1);
  EXPECT_TRUE(copy.modified());

  // The finishing steps: the highest point follows a moved vertex.
  const QGeoCoordinate north(kLat + 0.2, kLng + 0.005);
  copy.movePoint(1, north);
  // Moving a vertex leaves the stored highest point stale until it is recalculated on request.
  EXPECT_NE(copy.highestPoint(), north);
  copy.recalculateHighestLowestPoint();
  EXPECT_EQ(copy.highestPoint(), north);
  QSignalSpy completed(&copy, &EditableGeometryItem::completedChanged);
  // The copy was completed from the start, so this call sends nothing and only the next one is
  // counted.
  copy.setCompleted(true);
  copy.setCompleted(false);
  EXPECT_EQ(completed.count(), 1);
}

TEST_F(EditableGeometryItemTest, drawnItemsBecomeValidWithASize) {
  MeasurementItem line(GeometryType::LINE, {kLat, kLng}, nullptr);
  EXPECT_TRUE(line.modified());
  EXPECT_FALSE(line.completed());
  EXPECT_FALSE(line.valid());
  QSignalSpy valid(&line, &EditableGeometryItem::validChanged);
  // Index 1 equals the current vertex count, so the point is appended.
  line.addPoint(1, {kLat + 0.01, kLng});
  EXPECT_TRUE(line.valid());
  EXPECT_EQ(valid.count(), 1);
  // 0.01° of latitude is about 1,112 m, a degree being roughly 111.2 km.
  EXPECT_NEAR(line.sizeInMetric(), 1112, 2);

  EditableGeometryItem point(GeometryType::POINT, {kLat, kLng}, nullptr);
  EXPECT_TRUE(point.valid());
  QSignalSpy pointValid(&point, &EditableGeometryItem::validChanged);
  QSignalSpy pointSize(&point, &GeometryItem::sizeInMetricChanged);
  point.movePoint(0, {kLat + 1, kLng});
  EXPECT_EQ(point.polygon().path(), QList<QGeoCoordinate>{QGeoCoordinate(kLat + 1, kLng)});
  // Counts cannot be negative, so a sum of zero means that neither signal was sent: a moved point
  // keeps its validity and has no size to change.
  EXPECT_EQ(pointValid.count() + pointSize.count(), 0);
  EXPECT_TRUE(point.valid());

  EditableGeometryItem area(GeometryType::POLYGON, {kLat, kLng}, nullptr);
  area.addPoint(1, {kLat + 0.01, kLng});
  EXPECT_FALSE(area.valid());  // two vertices enclose nothing
  area.addPoint(2, {kLat + 0.01, kLng + 0.01});
  EXPECT_TRUE(area.valid());
  QSignalSpy type(&area, &GeometryItem::geometryTypeChanged);
  area.addSubPolygon(squarePolygon(kLat + 0.1, kLng, 0.01));
  EXPECT_EQ(area.type(), GeometryType::MULTIPOLYGON);
  area.removePoints(1, -1);
  EXPECT_EQ(area.type(), GeometryType::POLYGON);
  // One change to multipolygon when the second polygon came, one back when it went.
  EXPECT_EQ(type.count(), 2);
  area.removePoints(-1, -1);
  EXPECT_EQ(area.sizeInMetric(), 0.0);
  EXPECT_FALSE(area.valid());
  EXPECT_EQ(area.toQuarnGeometry(false).type, Kind::Undefined);
}

// Sizes beyond int reach the validator as int's limit: a 3,000 km² field is
// not a small one.
TEST_F(EditableGeometryItemTest, theAreaValidatorSeesLargeAreasAsIntsLimit) {
  EditableGeometryItem area(GeometryType::POLYGON, {kLat, kLng}, nullptr);
  int seen = 0;
  // The limit is 1,000 km², so the verdict depends on the clamped value being large and positive.
  area.setAreaValidator([&](int squareMeters) {
    seen = squareMeters;
    return squareMeters <= 1000 * 1000 * 1000;
  });
  QSignalSpy verdicts(&area, &EditableGeometryItem::areaSizeValidChanged);
  const QList<QGeoCoordinate> big = square(kLat, kLng, 0.6);
  // The constructor has already placed vertex 0 at the south-west corner. It is moved to the
  // north-west one, and the three appended points complete the square.
  area.movePoint(0, big[0]);
  area.addPoint(1, big[1]);
  area.addPoint(2, big[2]);
  area.addPoint(3, big[3]);
  ASSERT_GT(area.sizeInMetric(), 2.5e9);
  EXPECT_EQ(seen, INT_MAX);
  EXPECT_FALSE(area.areaSizeValid());
  EXPECT_FALSE(area.valid());
  // The first three corners make a triangle of about 1.5e9 m², which is already refused. The
  // fourth corner gives the same verdict, and a repeated verdict is not announced.
  ASSERT_EQ(verdicts.count(), 1);
  EXPECT_FALSE(verdicts[0][0].toBool());

  // Shrunk to a field below the limit, it is accepted again.
  area.movePoint(1, {kLat + 0.6, kLng + 0.1});
  // After the first move the shape is a trapezoid of about 1.75e9 m², still refused. This move
  // leaves a strip 0.1° wide, about 0.5e9 m², and the verdict turns for the second time.
  area.movePoint(2, {kLat, kLng + 0.1});
  EXPECT_GT(seen, 0);
  EXPECT_LT(seen, 1000 * 1000 * 1000);
  EXPECT_TRUE(area.valid());
  EXPECT_EQ(verdicts.count(), 2);
}

}  // namespace
