/*
 * Answers yes-or-no questions about closed rings by combining a plane sweep over their edges with
 * Qt's point-in-polygon and path operations. The two checkers plug into the sweep by overriding
 * checkIntersection, which discards pairs that do not count before handing the others to the base
 * test. The free functions load a fresh checker, run it once and, where borders alone cannot
 * decide, add a vertex or area test.
 */
#include "domain/common/planargeometry/PolygonRelations.h"

#include <QPainterPath>
#include <QTransform>

#include <algorithm>

namespace services::polygon {

void PolygonSelfIntersectionChecker::setPolygon(const std::vector<QPointF>& ring) {
  m_queue.setPolygon(ring);
  m_edgeCount = static_cast<int>(ring.size());
}

bool PolygonSelfIntersectionChecker::checkIntersection(SegmentPtr a, SegmentPtr b) {
  if (!a || !b || m_edgeCount == 0) return false;
  const auto n = static_cast<std::uint64_t>(m_edgeCount);
  // Indices wrap at n: in a ring of 4, edges 3 and 0 are neighbours because (3 + 1) % 4 is 0. In a
  // triangle each pair is neighbouring, so none is ever reported.
  if ((a->edge + 1) % n == b->edge || a->edge == (b->edge + 1) % n) return false;
  return SegmentsIntersectionChecker::checkIntersection(a, b);
}

void PolygonsBorderIntersectionChecker::setPolygons(
    const std::vector<std::vector<QPointF>>& rings) {
  m_queue.setPolygons(rings);
}

bool PolygonsBorderIntersectionChecker::checkIntersection(SegmentPtr a, SegmentPtr b) {
  // Set before the same-ring exit and overwritten by each tested pair. As the sweep stops at its
  // first hit, the flag describes that hit only after intersects() has returned true.
  m_sharedPointFlag = oneSharedPoint(a, b);
  if (samePolygon(a, b, m_queue.mapEdgeToPolygon())) return false;
  return SegmentsIntersectionChecker::checkIntersection(a, b);
}

bool PolygonsBorderIntersectionChecker::oneSharedPoint(const SegmentPtr& a,
                                                       const SegmentPtr& b) const {
  if (!a || !b) return false;
  // Edges with the same two endpoints fail all four cases, so when such a pair ends the sweep,
  // pathIntersects returns true without the area test.
  return (a->left == b->left && a->right != b->right) ||
         (a->left == b->right && a->right != b->left) ||
         (a->right == b->left && a->left != b->right) ||
         (a->right == b->right && a->left != b->left);
}

bool PolygonsBorderIntersectionChecker::samePolygon(
    const SegmentPtr& a, const SegmentPtr& b,
    const QHash<unsigned long, unsigned long>& edgeToRing) const {
  if (!a || !b) return true;
  return edgeToRing.value(a->edge) == edgeToRing.value(b->edge);
}

bool intersectsSelf(const std::vector<QPointF>& ring) {
  if (ring.size() < 3) return false;
  PolygonSelfIntersectionChecker checker;
  checker.setPolygon(ring);
  return checker.intersects();
}

bool intersectsEachOther(const std::vector<std::vector<QPointF>>& rings) {
  PolygonsBorderIntersectionChecker checker;
  checker.setPolygons(rings);
  return checker.intersects();
}

bool pathIntersects(const std::vector<QPointF>& a, const std::vector<QPointF>& b) {
  PolygonsBorderIntersectionChecker checker;
  checker.setPolygons({a, b});
  if (!checker.intersects()) return false;
  if (!checker.interSectionOnSharedPoint()) return true;
  // the rings touch at a common vertex: only overlapping areas count
  return hasIntersectedAreas(a, b);
}

bool hasIntersectedAreas(const std::vector<QPointF>& a, const std::vector<QPointF>& b) {
  QPainterPath pathA;
  pathA.addPolygon(QPolygonF(QVector<QPointF>(a.begin(), a.end())));
  QPainterPath pathB;
  pathB.addPolygon(QPolygonF(QVector<QPointF>(b.begin(), b.end())));
  return !pathA.intersected(pathB).toFillPolygons(QTransform()).isEmpty();
}

bool polygonContainsPolygon(const std::vector<QPointF>& outer, const std::vector<QPointF>& inner) {
  if (!polygonContainsVertices(QPolygonF(QVector<QPointF>(outer.begin(), outer.end())), inner)) {
    return false;
  }
  // Vertices inside are not enough: with a U-shaped outer ring, an edge between points in its two
  // arms can leave through the gap, which only the border test finds. An empty inner ring passes
  // both tests.
  return !intersectsEachOther({outer, inner});
}

bool polygonContainsVertices(const QPolygonF& polygon, const std::vector<QPointF>& points) {
  return std::all_of(points.begin(), points.end(), [&polygon](const QPointF& p) {
    return polygon.containsPoint(p, Qt::OddEvenFill);
  });
}

bool polygonContainsAnyVertices(const QPolygonF& polygon, const std::vector<QPointF>& points) {
  return std::any_of(points.begin(), points.end(), [&polygon](const QPointF& p) {
    return polygon.containsPoint(p, Qt::OddEvenFill);
  });
}

}  // namespace services::polygon
