/*
 * Checks how a map line turns its path into segments to draw. Path points are offsets from the
 * centre of the item, and drawingPath returns them shifted by half the item's size into item
 * pixels, with long segments cut to the view on request. The remaining tests cover the default
 * pen, the item's position and which setter calls emit a change signal.
 */
#include "UiToolkit/quickwidgets/OstMapLine.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <vector>

namespace {

QVariantList pathOf(const std::vector<QPointF>& points) {
  QVariantList path;
  for (const QPointF& p : points) path << p;
  return path;
}

void expectNear(const QLineF& actual, const QLineF& expected) {
  EXPECT_NEAR(actual.x1(), expected.x1(), 1e-9);
  EXPECT_NEAR(actual.y1(), expected.y1(), 1e-9);
  EXPECT_NEAR(actual.x2(), expected.x2(), 1e-9);
  EXPECT_NEAR(actual.y2(), expected.y2(), 1e-9);
}

TEST(OstMapLine, centresItselfOnItsParentsOrigin) {
  OstMapLine line;
  EXPECT_EQ(line.lineWidth(), 2);
  EXPECT_EQ(line.capStyle(), Qt::SquareCap);
  EXPECT_EQ(line.lineStyle(), Qt::SolidLine);
  line.setSize(QSizeF(640, 480));
  // Half of 640 x 480, negated: the item's centre then lies on the parent's origin, which is where
  // path offset (0, 0) is drawn.
  EXPECT_EQ(line.position(), QPointF(-320, -240));
}

TEST(OstMapLine, segmentsOfThePath) {
  struct Case {
    const char* name;
    std::vector<QPointF> points;
    bool closed;
    int segments;
  };
  // An open path of n points gives n - 1 segments and a closed one adds the segment back to the
  // start: three points give 2 or 3. Empty paths must give none even when closed.
  const Case cases[] = {
      {"one point", {{0, 0}}, false, 0},
      {"two points", {{0, 0}, {10, 0}}, false, 1},
      {"three points", {{0, 0}, {10, 0}, {10, 10}}, false, 2},
      {"three points closed", {{0, 0}, {10, 0}, {10, 10}}, true, 3},
      {"empty closed", {}, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OstMapLine line;
    line.setSize(QSizeF(100, 80));
    line.setPath(pathOf(c.points));
    line.setClosed(c.closed);
    const QVector<QLineF> lines = line.drawingPath(true);
    ASSERT_EQ(lines.size(), c.segments);
    // first() and last() need a non-empty vector, so the cases without segments stop here.
    if (c.segments == 0) continue;
    // Half of the 100 x 80 item is (50, 40), the shift from path offsets to item pixels.
    EXPECT_EQ(lines.first().p1(), c.points.front() + QPointF(50, 40));
    EXPECT_EQ(lines.last().p2(), c.closed ? lines.first().p1() : c.points.back() + QPointF(50, 40));
  }
}

TEST(OstMapLine, longSegmentsAreCutToTheView) {
  // a 640 x 480 view: path points are offsets from (320, 240)
  struct Case {
    const char* name;
    QPointF from, to;  // offsets
    QLineF clipped;    // in item pixels
  };
  // For the diagonal, y runs from -4760 to 5240 in item pixels, so it meets the top at 4760/10000
  // of its length, x = 220 + 95.2 = 315.2, and the bottom at 5240/10000, x = 324.8. From the
  // centre towards (8000, 3000) the right edge is 320 away, so y = 240 + 320 * 3000/8000 = 360. A
  // cut segment may come back with its ends swapped, as the second and fifth cases show. One that
  // misses the view is returned uncut.
  const Case cases[] = {
      {"across the view", {-5000, 10}, {5000, 10}, {0, 250, 640, 250}},
      {"across, the other way", {5000, -40}, {-5000, -40}, {0, 200, 640, 200}},  // edge order
      {"diagonal through top and bottom",
       {-100, -5000},
       {100, 5000},
       {320 - 100 + 200 * (4760.0 / 10000), 0, 320 - 100 + 200 * (5240.0 / 10000), 480}},
      {"from inside to the right", {0, 0}, {8000, 3000}, {320, 240, 640, 360}},
      {"from outside to inside", {-8000, 0}, {100, 0}, {420, 240, 0, 240}},
      {"beside the view", {-5000, -1000}, {5000, -1000}, {-4680, -760, 5320, -760}},
      {"short segments stay", {-2000, 0}, {2000, 0}, {-1680, 240, 2320, 240}},
      {"long, inside a larger view", {-10, 0}, {10, 0}, {310, 240, 330, 240}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OstMapLine line;
    line.setSize(QSizeF(640, 480));
    line.setPath(pathOf({c.from, c.to}));
    const QVector<QLineF> lines = line.drawingPath(true);
    ASSERT_EQ(lines.size(), 1);
    expectNear(lines.first(), c.clipped);
    // Without clipping the same segment is only shifted by half the view, whatever its length.
    expectNear(line.drawingPath(false).first(),
               QLineF(c.from + QPointF(320, 240), c.to + QPointF(320, 240)));
  }
}

TEST(OstMapLine, settersNotifyOnChangeOnly) {
  OstMapLine line;
  QSignalSpy path(&line, &OstMapLine::pathChanged);
  // Setting an empty path on an empty one is the only repeat that stays silent here; clearing a
  // filled path notifies.
  line.setPath({});
  EXPECT_EQ(path.count(), 0);
  const QVariantList points = pathOf({{0, 0}, {5, 5}});
  line.setPath(points);
  line.setPath(points);  // not compared: notified again
  EXPECT_EQ(path.count(), 2);
  EXPECT_EQ(line.path(), points);
  line.setPath({});
  EXPECT_EQ(path.count(), 3);

  QSignalSpy dashes(&line, &OstMapLine::dashPatternChanged);
  line.setDashPattern({4, 2});
  // Integers and doubles of equal value count as the same pattern, so the second call emits
  // nothing. Setting a pattern also switches the style to CustomDashLine.
  line.setDashPattern({4.0, 2.0});
  EXPECT_EQ(dashes.count(), 1);
  EXPECT_EQ(line.lineStyle(), Qt::CustomDashLine);
  EXPECT_EQ(line.dashPattern(), (QVariantList{4.0, 2.0}));

  QSignalSpy colour(&line, &OstMapLine::lineColorChanged);
  QSignalSpy width(&line, &OstMapLine::lineWidthChanged);
  QSignalSpy cap(&line, &OstMapLine::capStyleChanged);
  QSignalSpy closed(&line, &OstMapLine::closedChanged);
  for (int i = 0; i < 2; ++i) {
    line.setLineColor(Qt::red);
    line.setLineWidth(5);
    line.setCapStyle(Qt::FlatCap);
    line.setClosed(true);
  }
  // Four setters run twice with the same values, so one signal each makes 4.
  EXPECT_EQ(colour.count() + width.count() + cap.count() + closed.count(), 4);
  EXPECT_EQ(line.pen().color(), QColor(Qt::red));
  EXPECT_EQ(line.pen().width(), 5);
}

}  // namespace
