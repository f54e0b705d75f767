/*
 * Runs the label simulation in steps. The constructor gives the parts of each box a number and
 * enters them in the tree under it; updatePosition then asks the tree for near parts, turns them
 * into forces and moves the boxes. The anchor and forbidden area parts stay where they were
 * entered, so a step refreshes just the two parts that contain the label rectangle. Both finish
 * tests read the step count and the largest displacement that updatePosition leaves behind. The
 * allowed area starts as an empty rectangle at the origin, so set it before the first step.
 */
#include "domain/common/planargeometry/BBoxesPositionOptimizer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace helpers::optimizer {
namespace {

using data::optimizer::BoundingBox;
using Part = BBoxesPositionOptimizer::BBoxPartSpecifier;

constexpr double kTreeMargin = 2.0;

double length(const QPointF& v) { return std::sqrt(v.x() * v.x() + v.y() * v.y()); }

// The zero vector stays zero instead of becoming NaN.
QPointF unit(const QPointF& v) { return v / std::max(length(v), DBL_MIN); }

// Zero gives 0 rather than a direction, so an axis without offset gets no push.
double sign(double g) { return g / std::max(std::abs(g), DBL_MIN); }

// The extent matters for the union with the label box: Qt's | ignores a null rectangle, so a bare
// point would be lost. An anchor at (10, 20) gives x 9 to 11 and y 19 to 21.
QRectF anchorSquare(const BoundingBox& box) {
  const QPointF anchor = box.anchorPoint();
  return QRectF(anchor.x() - 1.0, anchor.y() - 1.0, 2.0, 2.0);
}

bool hasArea(const QRectF& rect) { return rect.width() > 0.0 && rect.height() > 0.0; }

// Each axis on its own, growing with the two sizes on that axis. Rectangles
// on the same centre have no direction between them: `tie` (-1 or 1) says
// which way along y this one goes, so that two such labels still part.
QPointF rectangleRepulsion(const QRectF& r, const QRectF& s, double tie = 0.0) {
  // Points from s to r, so the result pushes r away. Two boxes 100 wide give sx = 10, hence 100 /
  // 50 = 2 along x when their centres are 50 apart on that axis.
  QPointF e = r.center() - s.center();
  if (std::abs(e.x()) < 1e-9 && std::abs(e.y()) < 1e-9) e = QPointF(0.0, tie * 1e-9);
  const double sx = (r.width() + s.width()) / 20.0;
  const double sy = (r.height() + s.height()) / 20.0;
  return QPointF(sign(e.x()) * sx * sx / std::max(std::abs(e.x()), 1.0),
                 sign(e.y()) * sy * sy / std::max(std::abs(e.y()), 1.0));
}

// Pushes the centre c across the leader line of `other` (anchor to centre)
// toward the side it is on. A leader line of zero length has no normal and
// pushes nothing.
QPointF leaderLinePush(const QPointF& c, const BoundingBox& other) {
  const QPointF anchor = other.anchorPoint();
  const QPointF v = other.center() - anchor;
  const QPointF normal = unit(QPointF(v.y(), -v.x()));
  const QPointF middle = (other.center() + anchor) / 2.0;
  // The sign tells which side of the line c is on. With the anchor at (0, 0), the other centre at
  // (0, -10) and c at (5, -5), the normal is (-1, 0), side is 50 and the push is (1, 0), further
  // right.
  const double side = (c.y() - anchor.y()) * v.x() - (c.x() - anchor.x()) * v.y();
  const double s = std::signbit(side) ? -1.0 : 1.0;
  const QPointF fromMiddle = c - middle;
  const double d2 = QPointF::dotProduct(fromMiddle, fromMiddle);
  // About 1 except within a thousandth of a pixel of the middle, where the push fades to zero.
  const double k = d2 / std::max(d2, 1e-6);
  return -k * s * normal;
}

// A gap of 10 gives 0.25 and a gap of 5 gives 1; below about 3.5 the cap of 2 holds. The push has
// the sign of the gap, and a gap of exactly 0 gives none.
double edgePush(double gap) { return sign(gap) * std::min(25.0 / std::max(gap * gap, 1e-5), 2.0); }

}  // namespace

BBoxesPositionOptimizer::BBoxesPositionOptimizer(const BoxList& boxes)
    : m_boxes(boxes), m_tree(kTreeMargin, static_cast<unsigned int>(4 * boxes.size())) {
  m_partIds.reserve(4 * boxes.size());
  m_boxParts.reserve(static_cast<std::size_t>(boxes.size()));
  unsigned int next = 0;
  // Hands out consecutive numbers and files the part under the same number in the tree and in
  // m_partIds, which is how interObjectForce turns query results back into parts.
  const auto add = [&](int boxIndex, int part) {
    const Part specifier{boxIndex, part};
    m_tree.insertObject(next, getBoundingBox(specifier));
    m_partIds.insert(next, specifier);
    return next++;
  };
  for (int i = 0; i < boxes.size(); ++i) {
    const unsigned int rectWithAnchor = add(i, Part::RECT_WITH_ANCHOR);
    const unsigned int rect = add(i, Part::RECT);
    add(i, Part::ANCHOR);
    // Boxes without a pin take three numbers instead of four, so numbers cannot be computed from
    // the box index and m_boxParts has to keep them. A forbidden area set after construction does
    // not enter the tree.
    if (hasArea(boxes[i].get().forbiddenArea())) add(i, Part::FORBIDDEN_AREA);
    m_boxParts.push_back({rectWithAnchor, rect});
  }
  if (next > 0) m_tree.rebuild();
}

// The box index must be valid for m_boxes; the -1 of a default specifier is not. An unknown part
// value gives a null rectangle.
QRectF BBoxesPositionOptimizer::getBoundingBox(const BBoxPartSpecifier& part) const {
  const BoundingBox& box = m_boxes[part.boxIndex].get();
  switch (part.part) {
    case Part::RECT:
      return box.rect();
    case Part::ANCHOR:
      return anchorSquare(box);
    case Part::RECT_WITH_ANCHOR:
      return box.rect() | anchorSquare(box);
    case Part::FORBIDDEN_AREA:
      return box.forbiddenArea();
  }
  return QRectF();
}

std::vector<unsigned int> BBoxesPositionOptimizer::neighbours(int boxIndex) const {
  return m_tree.query(m_boxParts[static_cast<std::size_t>(boxIndex)].rect);
}

void BBoxesPositionOptimizer::updatePosition() {
  ++m_iteration;
  // Starting from zero lets an empty list count as finished after one step.
  m_maxDisplacement = 0.0;
  if (m_boxes.isEmpty()) return;

  std::vector<QPointF> displacements(static_cast<std::size_t>(m_boxes.size()));
  for (int i = 0; i < m_boxes.size(); ++i) {
    const BoundingBox& box = m_boxes[i].get();
    // the anchor force divides by half the width and height
    if (!hasArea(box.rect())) continue;
    // The anchor force is cut to unit length, so it adds at most 0.2. A label with no neighbours
    // and far from the edges thus moves about 0.2, below the default epsilon of 0.35, and does not
    // keep the simulation running.
    const QPointF d = 0.1 * allowedAreaForce(box) + 0.7 * interObjectForce(i, neighbours(i)) +
                      0.2 * unit(anchorForce(box));
    displacements[static_cast<std::size_t>(i)] = d;
    m_maxDisplacement = std::max(m_maxDisplacement, length(d));
  }
  for (int i = 0; i < m_boxes.size(); ++i) {
    BoundingBox& box = m_boxes[i].get();
    if (!hasArea(box.rect())) continue;
    box.translate(displacements[static_cast<std::size_t>(i)]);
    // Must come before the tree updates, which store the final rectangle. The displacement
    // recorded above is the one before this correction.
    moveIntoArea(box);
    const BoxParts& parts = m_boxParts[static_cast<std::size_t>(i)];
    m_tree.updateObject(parts.rect, box.rect(), false);
    m_tree.updateObject(parts.rectWithAnchor, box.rect() | anchorSquare(box), false);
  }
}

bool BBoxesPositionOptimizer::isFinished() const {
  return m_iteration >= m_maxIterations || std::isnan(m_maxDisplacement) ||
         m_maxDisplacement <= m_epsilon;
}

bool BBoxesPositionOptimizer::isFinishedWithAdaptivTresh() const {
  const double iteration = m_iteration;
  const double maxIterations = m_maxIterations;
  // With 1000 steps allowed, f is 0 up to step 500 and 0.375 at step 750, where an epsilon of 0.35
  // gives a threshold of about 0.48.
  const double f = iteration > maxIterations / 2.0 ? iteration / (2.0 * maxIterations) : 0.0;
  return m_iteration >= m_maxIterations || std::isnan(m_maxDisplacement) ||
         m_maxDisplacement <= f * m_epsilon + m_epsilon;
}

QPointF BBoxesPositionOptimizer::allowedAreaForce(const BoundingBox& box) const {
  const QRectF r = box.rect();
  const QRectF& a = m_allowedArea;
  return QPointF(edgePush(r.left() - a.left()) + edgePush(r.right() - a.right()),
                 edgePush(r.top() - a.top()) + edgePush(r.bottom() - a.bottom()));
}

QPointF BBoxesPositionOptimizer::interObjectForce(int boxIndex,
                                                  const std::vector<unsigned int>& neighbours) const {
  const QRectF r = m_boxes[boxIndex].get().rect();
  QPointF sum;
  int count = 0;
  for (const unsigned int id : neighbours) {
    const auto found = m_partIds.constFind(id);
    if (found == m_partIds.constEnd()) continue;
    const BoundingBox& other = m_boxes[found->boxIndex].get();
    // Its own pin pushes a label; its own box and leader line do not.
    const bool own = found->boxIndex == boxIndex;
    switch (found->part) {
      case Part::FORBIDDEN_AREA:
        sum += rectangleRepulsion(r, other.forbiddenArea());
        ++count;
        break;
      case Part::RECT:
        if (own) break;
        sum += rectangleRepulsion(r, other.rect(), boxIndex < found->boxIndex ? -1.0 : 1.0);
        ++count;
        break;
      case Part::RECT_WITH_ANCHOR:
        if (own) break;
        sum += leaderLinePush(r.center(), other);
        ++count;
        break;
      default:
        break;
    }
  }
  // The mean keeps a crowded label from being thrown further than one with a single neighbour; the
  // lower bound of 1 gives zero when nothing pushed.
  return sum / std::max(count, 1);
}

QPointF BBoxesPositionOptimizer::anchorForce(const BoundingBox& box) const {
  const QRectF r = box.rect();
  const QPointF u = r.center() - box.anchorPoint();
  const double ax = std::abs(u.x());
  const double ay = std::abs(u.y());
  const double hw = r.width() / 2.0;
  const double hh = r.height() / 2.0;
  if (hw <= 0.0 || hh <= 0.0) return QPointF();
  const double pull = 0.1 * 0.1;
  // Along y the two terms cancel when the centre is half a height from the anchor. With hh = 10, a
  // distance of 5 gives 20 - 2.5 = 17.5 away from it, and 20 gives 5 - 40 = -35 back toward it.
  return QPointF(sign(u.x()) * (pull / std::max(ax, 1.0) - ax * ax / hw),
                 sign(u.y()) * (hh * hh / std::max(ay, 1.0) - ay * ay / hh));
}

void BBoxesPositionOptimizer::moveIntoArea(BoundingBox& box) const {
  const QRectF& a = m_allowedArea;
  box.translate(QPointF(std::max(a.left() - box.rect().left(), 0.0),
                        std::max(a.top() - box.rect().top(), 0.0)));
  // Reads the rectangle again after the first shift, so the right and bottom edges win when the
  // box is larger than the area: 120 wide in an area from 0 to 100 ends at -20 to 100.
  box.translate(QPointF(std::min(a.right() - box.rect().right(), 0.0),
                        std::min(a.bottom() - box.rect().bottom(), 0.0)));
}

}  // namespace helpers::optimizer
