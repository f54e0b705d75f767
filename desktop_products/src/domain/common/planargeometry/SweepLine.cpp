/*
 * Finds whether two edges intersect by sweeping a line from left to right over their sorted
 * endpoints. EventQueue turns rings into one LEFT and one RIGHT event per edge, SweepLine keeps
 * the crossed edges in a balanced tree and links them with their neighbours, and
 * SegmentsIntersectionChecker::intersects feeds one into the other, testing pairs as they become
 * adjacent. The queue has to be filled before intersects() runs, because an empty one yields
 * false.
 */
#include "domain/common/planargeometry/SweepLine.h"

#include "domain/common/planargeometry/GeometryUtils.h"

#include <algorithm>

namespace helpers::geometry {

using data::geometry::Event;
using data::geometry::Segment;

void EventQueue::setPolygons(const std::vector<std::vector<QPointF>>& rings) {
  m_events.clear();
  m_edgeToRing.clear();
  std::size_t edges = 0;
  for (const auto& ring : rings) edges += ring.size() >= 2 ? ring.size() : 0;
  m_events.reserve(2 * edges);
  for (std::size_t i = 0; i < rings.size(); ++i) addRing(rings[i], i);
  // Event::cmp calls the two events of a zero-length edge equal although
  // they differ from a third event at that point, which is no strict weak
  // order; sorting by (point, type) refines it into one.
  std::sort(m_events.begin(), m_events.end(), [](const Event& a, const Event& b) {
    const int c = utils::xyorder(a.point, b.point);
    return c != 0 ? c < 0 : a.type < b.type;
  });
  m_position = 0;
}

void EventQueue::setPolygon(const std::vector<QPointF>& ring) { setPolygons({ring}); }

void EventQueue::addRing(const std::vector<QPointF>& ring, unsigned long ringIndex) {
  const unsigned long n = ring.size();
  if (n < 2) return;
  for (unsigned long i = 0; i < n; ++i) {
    const QPointF& p = ring[i];
    const QPointF& q = ring[utils::toRingIndex(i + 1, n)];
    // Each edge pushes two events, so half the count numbers the edges on across rings: after a
    // first ring of 4 points, 8 events give the next ring's first edge the index 4.
    const auto edge = static_cast<unsigned long>(m_events.size() / 2);
    const int c = utils::xyorder(p, q);
    // The >= here and the < below give a zero-length edge, where c is 0, one RIGHT and one LEFT
    // event like any other edge.
    m_events.push_back({edge, c >= 0 ? Event::RIGHT : Event::LEFT, p, q});
    m_events.push_back({edge, c < 0 ? Event::RIGHT : Event::LEFT, q, p});
    m_edgeToRing.insert(edge, ringIndex);
  }
}

const Event* EventQueue::next() {
  return m_position < m_events.size() ? &m_events[m_position++] : nullptr;
}

SweepLine::~SweepLine() {
  for (auto node = m_tree.minimum(m_tree.root()); node; node = m_tree.next(node)) {
    node->key->above.reset();
    node->key->below.reset();
  }
}

SweepLine::SegmentPtr SweepLine::createSegment(const Event* e) const {
  if (!e) return {};
  auto s = std::make_shared<Segment>();
  s->edge = e->edge;
  // Orders the endpoints again, so that an edge's LEFT and RIGHT events build equal segments and
  // find() can locate with one what add() stored from the other.
  if (utils::xyorder(e->point, e->other) < 0) {
    s->left = e->point;
    s->right = e->other;
  } else {
    s->left = e->other;
    s->right = e->point;
  }
  return s;
}

SweepLine::SegmentPtr SweepLine::add(const Event* e) {
  SegmentPtr s = createSegment(e);
  if (!s) return s;
  const auto node = m_tree.insert(s);
  if (!node) return s;
  if (const auto above = m_tree.next(node)) {
    s->above = above->key;
    above->key->below = s;
  }
  if (const auto below = m_tree.prev(node)) {
    s->below = below->key;
    below->key->above = s;
  }
  return s;
}

SweepLine::SegmentPtr SweepLine::find(const Event* e) {
  const SegmentPtr probe = createSegment(e);
  if (!probe) return probe;
  const auto node = m_tree.find(probe);
  return node ? node->key : SegmentPtr();
}

void SweepLine::remove(const SegmentPtr& s) {
  if (!s) return;
  const auto node = m_tree.find(s);
  if (!node) return;
  if (const auto above = m_tree.next(node)) above->key->below = s->below;
  if (const auto below = m_tree.prev(node)) below->key->above = s->above;
  m_tree.remove(s);
}

bool SweepLine::intersect(const SegmentPtr& a, const SegmentPtr& b) const {
  if (!a || !b) return false;
  using data::geometry::orient;
  // single precision: nearly touching segments count as touching
  const auto d1 = static_cast<float>(orient(a->left, a->right, b->left));
  const auto d2 = static_cast<float>(orient(a->left, a->right, b->right));
  // A positive product means both ends of b lie strictly on one side of a; zero counts as a touch.
  // For (0,0)-(4,4) and (0,4)-(4,0) the products are 16 * -16 and -16 * 16, so the segments cross.
  if (d1 * d2 > 0.0f) return false;
  const auto d3 = static_cast<float>(orient(b->left, b->right, a->left));
  const auto d4 = static_cast<float>(orient(b->left, b->right, a->right));
  return !(d3 * d4 > 0.0f);
}

}  // namespace helpers::geometry

namespace services::geometry {

bool SegmentsIntersectionChecker::checkIntersection(SegmentPtr a, SegmentPtr b) {
  if (!a || !b) return false;
  return m_sweepLine.intersect(a, b);
}

bool SegmentsIntersectionChecker::intersects() {
  while (const data::geometry::Event* e = m_queue.next()) {
    if (e->type == data::geometry::Event::LEFT) {
      const SegmentPtr s = m_sweepLine.add(e);
      if (!s) continue;
      // The virtual call lets a subclass drop pairs. A missing neighbour arrives as an empty
      // handle, so overrides must accept one and return false.
      if (checkIntersection(s, s->above)) return true;
      if (checkIntersection(s, s->below)) return true;
    } else {
      const SegmentPtr s = m_sweepLine.find(e);
      if (!s) continue;
      // Removing s makes its neighbours adjacent, a pair that adding edges may not have tested.
      if (checkIntersection(s->above, s->below)) return true;
      m_sweepLine.remove(s);
    }
  }
  return false;
}

}  // namespace services::geometry
