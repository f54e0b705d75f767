// The CPU side of the map polygon item's buffers: offsets and index shifts
// of the fill geometries, the border copies and their layout, and the dashed
// box's corners.

#include <gtest/gtest.h>

#include <QGeoRectangle>

#include <vector>

#include "UiToolkit/mapwidgets/DashedBoundingBox.h"
#include "UiToolkit/mapwidgets/MapPolygonBorder.h"
#include "UiToolkit/mapwidgets/RenderGeometry.h"

namespace mapwidgets {
namespace {

using Vertex = QSGGeometry::TexturedPoint2D;

// Uses each vertex position unchanged as its texture coordinate, so the tests can read expected
// coordinates straight from the input points.
QPointF identity(const QPointF& p) { return p; }

// The fourth argument is the position in the output buffer and the fifth is the amount added to
// each index. Writing at 3 with a shift of 10 turns 0, 1, 2 into 10, 11, 12 in slots 3 to 5. The
// 99 filler shows that the slots before the offset stay untouched, and the returned 6 is where the
// next geometry would start.
TEST(RenderGeometry, fillWithIndicesShiftsByTheVertexOffset) {
  std::vector<std::uint32_t> out(6, 99);
  const auto next =
      MapPolygonFillingGeometry::fillWithIndices(out.data(), out.size(), {0, 1, 2}, 3, 10);
  EXPECT_EQ(next, 6u);
  EXPECT_EQ(out, (std::vector<std::uint32_t>{99, 99, 99, 10, 11, 12}));
}

// Geometries that share one buffer pair are chained by passing the returned pair (index offset,
// vertex offset) on to the next fill. The first fill ends at 6 indices and 4 vertices, so the
// second one's 0, 1, 2 become 4, 5, 6. Without that shift its triangle would point at the first
// geometry's vertices.
TEST(RenderGeometry, twoFillsInOneBufferKeepTheirIndicesConsistent) {
  MapPolygonFillingGeometry first;
  MapPolygonFillingGeometry second;
  first.vertices() = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  first.indices() = {0, 1, 2, 2, 1, 3};
  second.vertices() = {{5, 5}, {6, 5}, {5, 6}};
  second.indices() = {0, 1, 2};
  first.setTexCoordFunc(identity);
  second.setTexCoordFunc([](const QPointF& p) { return p - QPointF(5, 5); });

  std::vector<std::uint32_t> indices(9);
  std::vector<Vertex> vertices(7);
  auto offsets = first.fillWithIndicesAndVertices(indices.data(), 9, vertices.data(), 7, 0, 0);
  offsets = second.fillWithIndicesAndVertices(indices.data(), 9, vertices.data(), 7, offsets.first,
                                              offsets.second);
  EXPECT_EQ(offsets.first, 9u);
  EXPECT_EQ(offsets.second, 7u);
  EXPECT_EQ(indices, (std::vector<std::uint32_t>{0, 1, 2, 2, 1, 3, 4, 5, 6}));
  // Slot 5 is the second geometry's vertex 1, at 4 + 1. Its position (6, 5) is stored as it is,
  // while its own texture function subtracts (5, 5) and gives (1, 0), so each geometry keeps its
  // own mapping.
  EXPECT_FLOAT_EQ(vertices[5].x, 6.0f);
  EXPECT_FLOAT_EQ(vertices[5].tx, 1.0f);
  EXPECT_FLOAT_EQ(vertices[5].ty, 0.0f);
}

// Emptiness depends on the indices, not the vertices: with no triangle to draw the fill is empty,
// yet its three vertices still count towards the buffer size.
TEST(RenderGeometry, fillWithVerticesButNoIndicesIsEmptyAndStillCounts) {
  MapPolygonFillingGeometry fill;
  fill.vertices() = {{0, 0}, {1, 0}, {0, 1}};
  EXPECT_TRUE(fill.isEmpty());
  EXPECT_EQ(fill.numberOfVertices(), 3u);
}

TEST(RenderGeometry, holesGeometryShrinksFromTheEnd) {
  MapPolygonHolesFillingGeometry holes;
  holes.initialize(0);
  EXPECT_TRUE(holes.isEmpty());
  EXPECT_EQ(holes.numberOfVertices(), 0u);
  // Growing from 0 to 2 and then shrinking to 1 must keep hole 0 with its data and drop hole 1.
  // The totals of 3 vertices and 3 indices would be 4 and 3 if the dropped hole were still
  // counted.
  holes.initialize(2);
  holes.holeVertices(0) = {{0, 0}, {1, 0}, {0, 1}};
  holes.holeIndices(0) = {0, 1, 2};
  holes.holeVertices(1) = {{3, 3}};
  holes.initialize(1);
  EXPECT_EQ(holes.size(), 1u);
  EXPECT_EQ(holes.numberOfVertices(), 3u);
  EXPECT_EQ(holes.numberOfIndices(), 3u);
}

// The flags form a bit mask: passing true adds the given bits, and passing false removes just
// those. Clearing the index bit therefore leaves the vertex bit set, and the geometry stays dirty
// until resetDirty.
TEST(RenderGeometry, dirtyStateFlags) {
  MapPolygonFillingGeometry fill;
  EXPECT_FALSE(fill.isDirty());
  fill.setDirtyState(states::IndicesDirty | states::VerticesDirty, true);
  fill.setDirtyState(states::IndicesDirty, false);
  EXPECT_EQ(fill.dirtyState(), states::VerticesDirty);
  EXPECT_TRUE(fill.isDirty());
  fill.resetDirty();
  EXPECT_FALSE(fill.isDirty());
}

// The stride is the number of bytes from one vertex to the next, so it has to match the vertex
// struct that the fill functions write. A change to either struct's layout needs the matching
// change in its attribute set.
TEST(RenderGeometry, attributeSetsHaveTheVertexStrides) {
  EXPECT_EQ(shader::defaultAttributes_MapPolygonBorderVertex2D().count, 3);
  EXPECT_EQ(shader::defaultAttributes_MapPolygonBorderVertex2D().stride, 24);
  EXPECT_EQ(shader::defaultAttributes_BoundingBoxVertex2D().count, 2);
  EXPECT_EQ(shader::defaultAttributes_BoundingBoxVertex2D().stride, 16);
}

// A square clockwise on the map (y pointing south).
const std::vector<QPointF> kClosedSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};

// Builds a border in the order the other border tests rely on: reserve sees the whole ring before
// any point is pushed, because the storage is sized from its points, and the winding and the
// indices are worked out once all points are in.
MapPolygonBorderGeometry borderOf(const std::vector<QPointF>& ring, bool isHole) {
  MapPolygonBorderGeometry border;
  border.setIsHole(isHole);
  border.vertices().reserve(ring);
  for (const QPointF& p : ring) border.vertices().push_back(p);
  border.updateIsClockwiseWindingOrder();
  border.updateIndices();
  return border;
}

// Reduces the filled buffer to one position per ring point. Each point is stored as 8 consecutive
// copies, so a step of 8 visits the first copy of each, and 32 vertices give 4 points in the order
// they are emitted.
std::vector<QPointF> emittedPoints(MapPolygonBorderGeometry& border) {
  std::vector<shader::MapPolygonBorderVertex2D> vertices(border.numberOfVertices());
  border.fillWithVertices(vertices.data(), vertices.size(), 0);
  std::vector<QPointF> points;
  for (std::size_t i = 0; i < vertices.size(); i += 8)
    points.emplace_back(vertices[i].x, vertices[i].y);
  return points;
}

// The closing point repeats the first and is dropped, which leaves 4 points. Each takes 8 vertices
// and 12 indices (two quads of two triangles), hence 32 and 48.
TEST(BorderGeometry, closedRingOfFivePointsGivesFourPoints) {
  EXPECT_EQ(BorderVertices::optimalSize(kClosedSquare), 32u);
  MapPolygonBorderGeometry border = borderOf(kClosedSquare, false);
  EXPECT_EQ(border.numberOfVertices(), 32u);
  EXPECT_EQ(border.numberOfIndices(), 48u);
  std::vector<std::uint32_t> indices(48);
  std::vector<shader::MapPolygonBorderVertex2D> vertices(32);
  border.fillWithIndicesAndVertices(indices.data(), 48, vertices.data(), 32, 0, 0);
  // The last point's line quad wraps to the first point.
  EXPECT_EQ(std::vector<std::uint32_t>(indices.end() - 6, indices.end()),
            (std::vector<std::uint32_t>{30, 31, 0, 1, 0, 31}));
  // Point 0 owns vertices 0 to 7. Its first quad uses its own copies 2 to 5, and its second joins
  // its copies 6 and 7 to copies 0 and 1 of the next point, which are vertices 8 and 9.
  EXPECT_EQ(std::vector<std::uint32_t>(indices.begin(), indices.begin() + 12),
            (std::vector<std::uint32_t>{2, 3, 4, 5, 4, 3, 6, 7, 8, 9, 8, 7}));
  // Each copy knows the previous and the next point.
  EXPECT_FLOAT_EQ(vertices[8].prevX, 0.0f);
  // Vertex 8 is the first copy of point 1 at (1, 0), whose neighbours are (0, 0) and (1, 1).
  EXPECT_FLOAT_EQ(vertices[8].nextX, 1.0f);
  EXPECT_FLOAT_EQ(vertices[8].nextY, 1.0f);
}

// The stored winding is only detected, and the order is settled when the vertices are written.
// These rings have no closing point, so all four points count.
TEST(BorderGeometry, outerRingsAreEmittedClockwiseAndHolesCounterClockwise) {
  const std::vector<QPointF> clockwise(kClosedSquare.begin(), kClosedSquare.end() - 1);
  const std::vector<QPointF> counterClockwise(clockwise.rbegin(), clockwise.rend());
  MapPolygonBorderGeometry a = borderOf(clockwise, false);
  MapPolygonBorderGeometry b = borderOf(counterClockwise, false);
  MapPolygonBorderGeometry hole = borderOf(clockwise, true);
  EXPECT_TRUE(a.isClockwiseWindingOrder());
  EXPECT_FALSE(b.isClockwiseWindingOrder());

  // The same cyclic sequence, whatever the stored winding.
  const std::vector<QPointF> fromA = emittedPoints(a);
  // Reversing a ring may also move its starting point, so the sequence is rotated to begin at the
  // same point as the first before the two are compared.
  std::vector<QPointF> fromB = emittedPoints(b);
  const auto start = std::find(fromB.begin(), fromB.end(), fromA.front());
  ASSERT_NE(start, fromB.end());
  std::rotate(fromB.begin(), start, fromB.end());
  EXPECT_EQ(fromA, fromB);
  // A hole goes the other way.
  std::vector<QPointF> fromHole = emittedPoints(hole);
  std::reverse(fromHole.begin(), fromHole.end());
  const auto holeStart = std::find(fromHole.begin(), fromHole.end(), fromA.front());
  std::rotate(fromHole.begin(), holeStart, fromHole.end());
  EXPECT_EQ(fromA, fromHole);
}

// The reserved size is a hard limit. The closed square yields 32 vertices from its four distinct
// points, and pushing (7, 7) afterwards leaves that at 32. A border without points reports that it
// is not clockwise.
TEST(BorderGeometry, extraPointsAfterTheReservedOnesAreIgnored) {
  BorderVertices vertices;
  vertices.reserve(kClosedSquare);
  for (const QPointF& p : kClosedSquare) vertices.push_back(p);
  vertices.push_back({7, 7});
  EXPECT_EQ(vertices.size(), 32);
  EXPECT_FALSE(BorderVertices().isClockwiseWindingOrder());
}

// The outer ring comes first and the hole follows in the same buffers. The open triangle takes 3 *
// 8 = 24 vertices and 3 * 12 = 36 indices, so the hole begins at vertex 24 and index 36. A ring's
// first local index is 2, which becomes 26 here.
TEST(BorderGeometry, bordersOfOnePolygonStartAtMultiplesOfEight) {
  MapPolygonBordersGeometry borders;
  borders.initialize(2);
  const std::vector<QPointF> triangle = {{0, 0}, {4, 0}, {4, 4}};
  borders.outerBorderVertices().reserve(triangle);
  for (const QPointF& p : triangle) borders.outerBorderVertices().push_back(p);
  borders.holeBorderVertices(0).reserve(kClosedSquare);
  for (const QPointF& p : kClosedSquare) borders.holeBorderVertices(0).push_back(p);
  borders.updateIsClockwiseWindingOrders();
  borders.updateIndices();
  EXPECT_FALSE(borders.outerBorderGeometry().isHole());
  EXPECT_TRUE(borders.holeBorderGeometry(0).isHole());
  EXPECT_EQ(borders.numberOfVertices(), 24u + 32u);
  EXPECT_EQ(borders.numberOfIndices(), 36u + 48u);
  std::vector<std::uint32_t> indices(borders.numberOfIndices());
  std::vector<shader::MapPolygonBorderVertex2D> vertices(borders.numberOfVertices());
  const auto offsets = borders.fillWithIndicesAndVertices(indices.data(), indices.size(),
                                                          vertices.data(), vertices.size(), 0, 0);
  EXPECT_EQ(offsets.second, 56u);
  EXPECT_EQ(indices[36], 24u + 2u);  // the hole's first index, shifted by the outer ring's 24
}

// Setting the width to 2.0 and the colour to black emits nothing because those are the defaults.
// Afterwards one new width and one new colour count as two changes, and repeating red adds none.
TEST(BorderProperties, settersEmitOnlyOnChange) {
  MapBorderProperties properties;
  int changes = 0;
  QObject::connect(&properties, &MapBorderProperties::widthChanged, [&] { ++changes; });
  QObject::connect(&properties, &MapBorderProperties::colorChanged, [&] { ++changes; });
  properties.setWidth(2.0);
  properties.setColor(Qt::black);
  EXPECT_EQ(changes, 0);
  properties.setWidth(3.0);
  properties.setColor(Qt::red);
  properties.setColor(Qt::red);
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(properties.highlightEnabled());
  EXPECT_EQ(properties.highlightColor(), QColor(Qt::white));
}

// Stands in for the map projection: longitude becomes x, and latitude is negated so that y grows
// southwards as on the map.
QPointF plainDegrees(const QGeoCoordinate& c) { return {c.longitude(), -c.latitude()}; }

// The first update creates vertices and indices, so both are dirty. Moving the box keeps the same
// 16 vertices and their triangles, so only the vertices need uploading again.
TEST(DashedBoundingBoxGeometry, indicesAreMadeOnceAndLaterUpdatesMoveVertices) {
  DashedBoundingBoxGeometry box;
  box.setBoundingBox(QGeoRectangle(QGeoCoordinate(2, 1), QGeoCoordinate(0, 4)));
  box.updateVisibility(true);
  box.update(plainDegrees);
  EXPECT_EQ(box.numberOfVertices(), 16u);
  EXPECT_EQ(box.numberOfIndices(), 48u);
  EXPECT_EQ(box.dirtyState(), states::IndicesDirty | states::VerticesDirty);
  box.resetDirty();
  box.setBoundingBox(QGeoRectangle(QGeoCoordinate(3, 1), QGeoCoordinate(0, 4)));
  box.update(plainDegrees);
  EXPECT_EQ(box.dirtyState(), states::VerticesDirty);

  // The second box spans longitude 1 to 4 and latitude 0 to 3, so its corners lie at x = 1 and x =
  // 4 and both its width and height are 3.
  std::vector<shader::BoundingBoxVertex2D> vertices(16);
  box.fillWithVertices(vertices.data(), 16, 0);
  EXPECT_FLOAT_EQ(vertices[0].x, 1.0f);
  EXPECT_FLOAT_EQ(vertices[8].x, 4.0f);
  EXPECT_FLOAT_EQ(vertices[15].width, 3.0f);
  EXPECT_FLOAT_EQ(vertices[15].height, 3.0f);
  // The returned offset advances by all 16 vertices even when the given buffer size is 0.
  EXPECT_EQ(box.fillWithVertices(vertices.data(), 0, 0), 16u);
}

// An invalid rectangle and a hidden box end the same way: no vertices remain, and both flags are
// set so that the emptied buffers are picked up as a change.
TEST(DashedBoundingBoxGeometry, emptyRectangleOrHiddenClears) {
  struct Case {
    QGeoRectangle box;
    bool visible;
  };
  const Case cases[] = {{QGeoRectangle(), true},
                        {QGeoRectangle(QGeoCoordinate(2, 1), QGeoCoordinate(0, 4)), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.visible);
    DashedBoundingBoxGeometry box;
    box.setBoundingBox(c.box);
    box.updateVisibility(c.visible);
    box.update(plainDegrees);
    EXPECT_TRUE(box.isEmpty());
    EXPECT_EQ(box.numberOfVertices(), 0u);
    EXPECT_EQ(box.dirtyState(), states::IndicesDirty | states::VerticesDirty);
  }
}

TEST(DashedBoundingBoxProperties, defaultsAreTheFiveAndAHalfPixelDashes) {
  DashedBoundingBoxProperties properties;
  EXPECT_DOUBLE_EQ(properties.dashSize(), 5.2);
  EXPECT_DOUBLE_EQ(properties.gapSize(), 5.2);
  EXPECT_DOUBLE_EQ(properties.width(), 3.0);
  EXPECT_FALSE(properties.visible());
  EXPECT_EQ(properties.color(), QColor("#FFFFFF"));
}

// update reports whether anything differs from the other setter, and here only the origin can. The
// case starting at 0.0 matters because a purely relative comparison such as qFuzzyCompare treats 0
// and 1e-13 as different.
TEST(MapGeoTransformationSetter, originUsesTheFuzzyComparison) {
  struct Case {
    QPointF from, to;
    bool changed;
  };
  const Case cases[] = {{{0.5, 0.5}, {0.5 + 1e-13, 0.5}, false},
                        {{0.5, 0.5}, {0.5 + 1e-6, 0.5}, true},
                        {{0.0, 0.5}, {1e-13, 0.5}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to.x());
    MapGeoTransformationSetter a;
    MapGeoTransformationSetter b;
    a.setOrigin(c.from);
    b.setOrigin(c.to);
    EXPECT_EQ(a.update(&b), c.changed);
  }
  MapGeoTransformationSetter a;
  MapGeoTransformationSetter nan;
  // NaN is unequal even to itself, so a repeated update with the same source still reports a
  // change.
  nan.setZoomLevel(std::numeric_limits<double>::quiet_NaN());
  EXPECT_TRUE(a.update(&nan));
  EXPECT_TRUE(a.update(&nan));  // a NaN zoom always differs
}

}  // namespace
}  // namespace mapwidgets
