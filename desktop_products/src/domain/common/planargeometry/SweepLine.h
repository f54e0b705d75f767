#pragma once

#include "domain/common/planargeometry/AVLTree.h"
#include "domain/common/planargeometry/SweepEvents.h"

#include <QHash>
#include <QPointF>

#include <memory>
#include <vector>

namespace helpers::geometry {

// The endpoints of all edges of closed rings, sorted left to right. Ring i of
// n >= 2 points has n edges (the last joins the last point to the first);
// edge indices run over all rings in order. Rings under two points add
// nothing.
class EventQueue {
 public:
  // Replaces the events and rewinds.
  void setPolygons(const std::vector<std::vector<QPointF>>& rings);
  void setPolygon(const std::vector<QPointF>& ring);

  // The next event, null once all were handed out.
  const data::geometry::Event* next();
  // Edge index -> index of its ring.
  const QHash<unsigned long, unsigned long>& mapEdgeToPolygon() const { return m_edgeToRing; }

 private:
  void addRing(const std::vector<QPointF>& ring, unsigned long ringIndex);

  std::vector<data::geometry::Event> m_events;
  std::size_t m_position = 0;
  QHash<unsigned long, unsigned long> m_edgeToRing;
};

// The edges the sweep line crosses, bottom to top, each linked to its
// neighbours. Segments still on the line when it is destroyed are unlinked,
// so that their mutual links do not keep them alive.
class SweepLine {
 public:
  using SegmentPtr = std::shared_ptr<data::geometry::Segment>;

  SweepLine() = default;
  SweepLine(const SweepLine&) = delete;
  SweepLine& operator=(const SweepLine&) = delete;
  ~SweepLine();

  // Puts the event's edge on the line and links it with its neighbours. When
  // an equal segment is there already, the new one is returned unlinked and
  // not inserted. Empty for a null event.
  SegmentPtr add(const data::geometry::Event* e);
  // The segment on the line for the event's edge, or empty.
  SegmentPtr find(const data::geometry::Event* e);
  // Takes s off the line and links its neighbours with each other; s keeps
  // its own links.
  void remove(const SegmentPtr& s);
  SegmentPtr createSegment(const data::geometry::Event* e) const;
  // Whether the two segments touch, cross or lie on one line, with the
  // orientation values rounded to single precision. False for an empty one.
  bool intersect(const SegmentPtr& a, const SegmentPtr& b) const;

 private:
  trees::AVLTree<SegmentPtr> m_tree;
};

}  // namespace helpers::geometry

namespace services::geometry {

// Whether two edges of the rings that a subclass sets intersect: a plane sweep
// that tests only neighbours on the sweep line and stops at the first pair
// for which checkIntersection is true. O(n log n) for n edges. Used once:
// intersects() runs the sweep a single time.
class SegmentsIntersectionChecker {
 public:
  using SegmentPtr = std::shared_ptr<data::geometry::Segment>;

  SegmentsIntersectionChecker() = default;
  SegmentsIntersectionChecker(const SegmentsIntersectionChecker&) = delete;
  SegmentsIntersectionChecker& operator=(const SegmentsIntersectionChecker&) = delete;
  virtual ~SegmentsIntersectionChecker() = default;

  // Which pairs count: the plain geometric test, false for an empty handle.
  virtual bool checkIntersection(SegmentPtr a, SegmentPtr b);
  bool intersects();

 protected:
  helpers::geometry::EventQueue m_queue;
  helpers::geometry::SweepLine m_sweepLine;
};

}  // namespace services::geometry
