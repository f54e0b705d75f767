#pragma once

#include "domain/common/planargeometry/SweepLine.h"

#include <QHash>
#include <QPointF>
#include <QPolygonF>

#include <memory>
#include <vector>

// Predicates on closed rings of planar points (the last point joins the
// first). Stateless and reentrant: each call uses checkers of its own.
namespace services::polygon {

// Edges of one ring, leaving out the pairs of neighbouring edges that meet at
// their shared vertex by construction.
class PolygonSelfIntersectionChecker : public services::geometry::SegmentsIntersectionChecker {
 public:
  void setPolygon(const std::vector<QPointF>& ring);
  bool checkIntersection(SegmentPtr a, SegmentPtr b) override;

 private:
  int m_edgeCount = 0;
};

// Edges of several rings, leaving out pairs of one ring. Remembers whether the
// pair tested last shares exactly one endpoint.
class PolygonsBorderIntersectionChecker : public services::geometry::SegmentsIntersectionChecker {
 public:
  void setPolygons(const std::vector<std::vector<QPointF>>& rings);
  bool checkIntersection(SegmentPtr a, SegmentPtr b) override;
  bool interSectionOnSharedPoint() const { return m_sharedPointFlag; }
  // Exactly one endpoint of a equals one of b (QPointF's fuzzy equality).
  bool oneSharedPoint(const SegmentPtr& a, const SegmentPtr& b) const;
  // True for an empty handle, else whether both edges are of one ring.
  bool samePolygon(const SegmentPtr& a, const SegmentPtr& b,
                   const QHash<unsigned long, unsigned long>& edgeToRing) const;

 private:
  bool m_sharedPointFlag = false;
};

// Two non-neighbouring edges touch, cross or lie on one line; false under
// three points.
bool intersectsSelf(const std::vector<QPointF>& ring);
// Edges of two different rings intersect.
bool intersectsEachOther(const std::vector<std::vector<QPointF>>& rings);
// The borders of a and b cross; rings that only touch at a shared vertex
// count when their areas overlap.
bool pathIntersects(const std::vector<QPointF>& a, const std::vector<QPointF>& b);
// The areas of a and b have a common part (Qt's path intersection).
bool hasIntersectedAreas(const std::vector<QPointF>& a, const std::vector<QPointF>& b);
// Every point of inner lies inside outer and their borders do not meet.
bool polygonContainsPolygon(const std::vector<QPointF>& outer, const std::vector<QPointF>& inner);
// Point-in-polygon by the even-odd rule; true for no points.
bool polygonContainsVertices(const QPolygonF& polygon, const std::vector<QPointF>& points);
// At least one point inside (even-odd rule); false for no points.
bool polygonContainsAnyVertices(const QPolygonF& polygon, const std::vector<QPointF>& points);

}  // namespace services::polygon
