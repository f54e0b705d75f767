/*
 * Defines the two orders the sweep rests on: Event::cmp ranks endpoints along the sweep, and
 * Segment::cmp ranks edges from bottom to top, with orientationOrder deciding by the side of one
 * edge on which the other lies.
 */
#include "domain/common/planargeometry/SweepEvents.h"

#include "domain/common/planargeometry/GeometryUtils.h"

namespace data::geometry {
namespace {

// -1 when a lies below b by orientation, else 1 (NaN included).
int orientationOrder(const Segment& a, const Segment& b) {
  // The edge starting further left serves as the line: for a from (0,0) to (4,0) and b starting at
  // (1,2), orient gives 8, so a is below.
  if (b.left.x() >= a.left.x()) {
    const double v = orient(a.left, a.right, b.left);
    if (v > 0.0) return -1;
    if (v < 0.0) return 1;
    if (v != 0.0) return 1;
    if (a.left.x() == a.right.x()) return b.left.y() > a.left.y() ? -1 : 1;
    return orient(a.left, a.right, b.right) > 0.0 ? -1 : 1;
  }
  // Roles are swapped here, so a negative value now means that a lies below.
  double v = orient(b.left, b.right, a.left);
  if (v == 0.0) v = orient(b.left, b.right, a.right);
  return v < 0.0 ? -1 : 1;
}

}  // namespace

int Event::cmp(const Event& e) const {
  const int c = helpers::utils::xyorder(point, e.point);
  if (c != 0) return c;
  if (type == e.type || edge == e.edge) return 0;
  return type == LEFT ? -1 : 1;
}

int Segment::cmp(const Segment& s) const {
  if (edge == s.edge) return 0;
  if (left == s.left && right == s.right) return edge < s.edge ? -1 : 1;
  return orientationOrder(*this, s);
}

bool Segment::isBelow(const Segment& s) const { return orientationOrder(*this, s) == -1; }

QString Segment::toQString() const {
  return QStringLiteral("edge: %1 leftMost: (%2|%3) leftRight: (%4|%5)")
      .arg(edge)
      .arg(left.x(), 0, 'g', 6)
      .arg(left.y(), 0, 'g', 6)
      .arg(right.x(), 0, 'g', 6)
      .arg(right.y(), 0, 'g', 6);
}

}  // namespace data::geometry
