#pragma once

#include <QPointF>
#include <QString>

#include <cstdint>
#include <memory>

namespace data::geometry {

// One endpoint of an edge in the sweep's event queue.
struct Event {
  enum Type : std::int32_t { LEFT = 0, RIGHT = 1 };

  std::uint64_t edge = 0;    // global edge index over all rings
  std::int32_t type = LEFT;  // LEFT where the edge starts in sweep order, RIGHT where it ends
  QPointF point;             // this endpoint
  QPointF other;             // the edge's other endpoint

  // Sweep order: by point (helpers::utils::xyorder); at one point a LEFT
  // event of another edge comes first, events of one type or of one edge are
  // equal.
  int cmp(const Event& e) const;
  bool operator<(const Event& e) const { return cmp(e) < 0; }
  bool operator>(const Event& e) const { return cmp(e) > 0; }
  bool operator<=(const Event& e) const { return cmp(e) <= 0; }
  bool operator>=(const Event& e) const { return cmp(e) >= 0; }
  bool operator==(const Event& e) const { return cmp(e) == 0; }
  bool operator!=(const Event& e) const { return cmp(e) != 0; }
};

// An edge while the sweep line crosses it, with its neighbours in the
// bottom-to-top order of the sweep line.
struct Segment {
  std::uint64_t edge = 0;
  QPointF left;  // not greater than right in xyorder
  QPointF right;
  std::shared_ptr<Segment> above;  // the next greater segment, if any
  std::shared_ptr<Segment> below;  // the next smaller segment, if any

  // Bottom-to-top order at the sweep line: 0 for the same edge; edges with
  // the same endpoints (QPointF's fuzzy equality) by edge index; otherwise by
  // exact orientation tests. A NaN coordinate orders as greater.
  int cmp(const Segment& s) const;
  bool operator<(const Segment& s) const { return cmp(s) < 0; }
  bool operator>(const Segment& s) const { return cmp(s) > 0; }
  bool operator<=(const Segment& s) const { return cmp(s) <= 0; }
  bool operator>=(const Segment& s) const { return cmp(s) >= 0; }
  // The same edge.
  bool operator==(const Segment& s) const { return edge == s.edge; }
  bool operator!=(const Segment& s) const { return edge != s.edge; }
  // The orientation rule of cmp alone.
  bool isBelow(const Segment& s) const;
  // For debug output: edge index and endpoints.
  QString toQString() const;
};

// (q - p) x (r - p): positive when r lies left of the directed line p->q.
inline double orient(const QPointF& p, const QPointF& q, const QPointF& r) {
  return (q.x() - p.x()) * (r.y() - p.y()) - (q.y() - p.y()) * (r.x() - p.x());
}

}  // namespace data::geometry
