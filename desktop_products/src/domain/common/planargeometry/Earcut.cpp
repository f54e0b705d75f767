/*
 * Triangulates a polygon with holes by ear clipping and returns vertex indexes, three per
 * triangle. Each ring becomes a circular linked list, holes are joined to the outer ring by
 * bridges, and earcutLinked then cuts triangles off the single ring that results. Large inputs get
 * a second list through the same nodes, sorted along a z-order curve, to speed up the ear test.
 * The Triangulator owns the nodes for its whole life, so removing one just unlinks it. A stop
 * request seen on the way empties the result.
 */
#include "domain/common/planargeometry/Earcut.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

namespace helpers::geometry {
namespace {

// Polygons with more vertices than this look for points inside an ear along a
// z-order curve instead of walking the whole ring.
constexpr std::size_t kHashingThreshold = 80;

// One vertex in a ring. Bridges and splits copy nodes, so several can share the index i, and tests
// for the same vertex compare i rather than addresses. prevZ and nextZ form the sorted list, which
// has open ends, unlike the ring.
struct Node {
  Node(std::uint32_t index, double px, double py) : i(index), x(px), y(py) {}
  std::uint32_t i;
  double x;
  double y;
  Node* prev = nullptr;
  Node* next = nullptr;
  std::int32_t z = 0;
  Node* prevZ = nullptr;
  Node* nextZ = nullptr;
  bool steiner = false;  // a one-point hole: never filtered away
};

// Works once: the constructor does the whole triangulation and take moves the result out.
class Triangulator {
 public:
  Triangulator(const EarcutRings& rings, const std::atomic<bool>* stop) : m_stop(stop) {
    std::size_t total = 0;
    for (const auto& ring : rings) total += ring.size();
    // A polygon with n vertices and h holes gives at most n + 2h - 2 triangles, so this avoids
    // regrowth. A square with a square hole needs 8 triangles, or 24 indexes, and reserves 36.
    m_indices.reserve(3 * (total + 2 * rings.size()));
    run(rings, total);
    if (m_stopped) m_indices.clear();
  }

  std::vector<std::uint32_t> take() { return std::move(m_indices); }

 private:
  void run(const EarcutRings& rings, std::size_t total) {
    if (rings.empty()) return;
    Node* outer = linkedList(rings[0], true);
    // True for one or two nodes, which enclose no area.
    if (!outer || outer->prev == outer->next) return;
    if (rings.size() > 1) outer = eliminateHoles(rings, outer);

    if (total > kHashingThreshold) {
      Node* p = outer->next;
      m_minX = p->x;
      m_minY = p->y;
      double maxX = p->x;
      double maxY = p->y;
      do {
        m_minX = std::min(m_minX, p->x);
        m_minY = std::min(m_minY, p->y);
        maxX = std::max(maxX, p->x);
        maxY = std::max(maxY, p->y);
        p = p->next;
      } while (p != outer);
      // the z-order keys are 15-bit integers over the bounding square
      const double size = std::max(maxX - m_minX, maxY - m_minY);
      m_invSize = size != 0.0 ? 32767.0 / size : 0.0;
      m_hashing = m_invSize != 0.0;
    }
    earcutLinked(outer, 0);
  }

  bool stopRequested() {
    // Latches the request, so a flag lowered again later does not bring back a partial result.
    if (!m_stopped && m_stop && m_stop->load(std::memory_order_relaxed)) m_stopped = true;
    return m_stopped;
  }

  Node* createNode(std::uint32_t i, double x, double y) { return &m_nodes.emplace_back(i, x, y); }

  Node* insertNode(std::uint32_t i, const EarcutPoint& point, Node* last) {
    Node* p = createNode(i, point[0], point[1]);
    if (!last) {
      p->prev = p;
      p->next = p;
    } else {
      p->next = last->next;
      p->prev = last;
      last->next->prev = p;
      last->next = p;
    }
    return p;
  }

  // Leaves the node's own links as they were; callers go on to read p->prev or p->next after the
  // removal.
  static void removeNode(Node* p) {
    p->next->prev = p->prev;
    p->prev->next = p->next;
    if (p->prevZ) p->prevZ->nextZ = p->nextZ;
    if (p->nextZ) p->nextZ->prevZ = p->prevZ;
  }

  // A circular list of the ring with the given winding (the outer ring one
  // way, holes the other), its indexes continuing those of earlier rings.
  Node* linkedList(const std::vector<EarcutPoint>& ring, bool clockwise) {
    const std::size_t n = ring.size();
    const auto first = m_vertices;
    m_vertices += static_cast<std::uint32_t>(n);
    if (n == 0) return nullptr;
    // Twice the signed area, whose sign gives the winding. The ring (0,0), (1,0), (1,1), (0,1)
    // sums to 2, so as an outer ring it keeps its order. Rings walked backwards still carry their
    // input indexes.
    double sum = 0.0;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
      sum += (ring[j][0] - ring[i][0]) * (ring[i][1] + ring[j][1]);
    }
    Node* last = nullptr;
    if (clockwise == (sum > 0.0)) {
      for (std::size_t i = 0; i < n; ++i) last = insertNode(first + i, ring[i], last);
    } else {
      for (std::size_t i = n; i-- > 0;) last = insertNode(first + i, ring[i], last);
    }
    // Drops a closing point that repeats the first one. In a one-point ring the node is its own
    // neighbour and survives this.
    if (last && equals(last, last->next)) {
      removeNode(last);
      last = last->next;
    }
    return last;
  }

  // Twice the signed area of the triangle; a convex corner of a ring built here is negative. For
  // (0,0), (1,0), (1,1) it is -1, and for points on one line it is 0.
  static double area(const Node* p, const Node* q, const Node* r) {
    return (q->y - p->y) * (r->x - q->x) - (q->x - p->x) * (r->y - q->y);
  }

  static bool equals(const Node* a, const Node* b) { return a->x == b->x && a->y == b->y; }

  // Points on an edge count as inside. The corners must come in the winding of a convex ring
  // corner; the opposite order would reject inner points.
  static bool pointInTriangle(double ax, double ay, double bx, double by, double cx, double cy,
                              double px, double py) {
    return (cx - px) * (ay - py) >= (ax - px) * (cy - py) &&
           (ax - px) * (by - py) >= (bx - px) * (ay - py) &&
           (bx - px) * (cy - py) >= (cx - px) * (by - py);
  }

  static int sign(double value) { return (value > 0.0) - (value < 0.0); }

  // Only meaningful when the three points are on one line, as it just checks q against the box of
  // p and r.
  static bool onSegment(const Node* p, const Node* q, const Node* r) {
    return q->x <= std::max(p->x, r->x) && q->x >= std::min(p->x, r->x) &&
           q->y <= std::max(p->y, r->y) && q->y >= std::min(p->y, r->y);
  }

  // Different orientations on both segments mean a proper crossing; the zero cases catch segments
  // that touch or overlap on one line.
  static bool intersects(const Node* p1, const Node* q1, const Node* p2, const Node* q2) {
    const int o1 = sign(area(p1, q1, p2));
    const int o2 = sign(area(p1, q1, q2));
    const int o3 = sign(area(p2, q2, p1));
    const int o4 = sign(area(p2, q2, q1));
    if (o1 != o2 && o3 != o4) return true;
    if (o1 == 0 && onSegment(p1, p2, q1)) return true;
    if (o2 == 0 && onSegment(p1, q2, q1)) return true;
    if (o3 == 0 && onSegment(p2, p1, q2)) return true;
    if (o4 == 0 && onSegment(p2, q1, q2)) return true;
    return false;
  }

  // Edges with an end at a or b are skipped, since they meet the diagonal there anyway.
  static bool intersectsPolygon(const Node* a, const Node* b) {
    const Node* p = a;
    do {
      if (p->i != a->i && p->next->i != a->i && p->i != b->i && p->next->i != b->i &&
          intersects(p, p->next, a, b)) {
        return true;
      }
      p = p->next;
    } while (p != a);
    return false;
  }

  // Tells whether the line from a toward b starts out inside the polygon. At a convex corner b
  // must be within both sides; at a reflex one, being within either is enough.
  static bool locallyInside(const Node* a, const Node* b) {
    return area(a->prev, a, a->next) < 0.0
               ? area(a, b, a->next) >= 0.0 && area(a, a->prev, b) >= 0.0
               : area(a, b, a->prev) < 0.0 || area(a, a->next, b) < 0.0;
  }

  // Even-odd test on the midpoint of the diagonal. It catches diagonals that cross no edge but run
  // outside the polygon.
  static bool middleInside(const Node* a, const Node* b) {
    const Node* p = a;
    bool inside = false;
    const double px = (a->x + b->x) / 2.0;
    const double py = (a->y + b->y) / 2.0;
    do {
      if (((p->y > py) != (p->next->y > py)) && p->next->y != p->y &&
          (px < (p->next->x - p->x) * (py - p->y) / (p->next->y - p->y) + p->x)) {
        inside = !inside;
      }
      p = p->next;
    } while (p != a);
    return inside;
  }

  // The last alternative accepts a diagonal of zero length between two coinciding reflex vertices,
  // where the ring touches itself and can be parted.
  static bool isValidDiagonal(const Node* a, const Node* b) {
    return a->next->i != b->i && a->prev->i != b->i && !intersectsPolygon(a, b) &&
           ((locallyInside(a, b) && locallyInside(b, a) && middleInside(a, b) &&
             (area(a->prev, a, b->prev) != 0.0 || area(a, b->prev, b) != 0.0)) ||
            (equals(a, b) && area(a->prev, a, a->next) > 0.0 && area(b->prev, b, b->next) > 0.0));
  }

  // Removes repeated points and points on a line with their neighbours.
  Node* filterPoints(Node* start, Node* end = nullptr) {
    if (!start) return start;
    if (!end) end = start;
    Node* p = start;
    bool again = false;
    do {
      again = false;
      if (!p->steiner && (equals(p, p->next) || area(p->prev, p, p->next) == 0.0)) {
        removeNode(p);
        // Steps back because the previous node has a new neighbour and may now be flat itself.
        // Moving end there as well makes the walk cover the changed part again.
        p = end = p->prev;
        if (p == p->next) break;
        again = true;
      } else {
        p = p->next;
      }
    } while (again || p != end);
    return end;
  }

  // Links a into b with a two-way bridge; returns the copy of b.
  Node* splitPolygon(Node* a, Node* b) {
    // Afterwards a leads to b, and the copy of b leads to the copy of a. If a and b were in
    // separate rings this merges them into one; if they were in the same ring it cuts that ring in
    // two.
    Node* a2 = createNode(a->i, a->x, a->y);
    Node* b2 = createNode(b->i, b->x, b->y);
    Node* an = a->next;
    Node* bp = b->prev;
    a->next = b;
    b->prev = a;
    a2->next = an;
    an->prev = a2;
    b2->next = a2;
    a2->prev = b2;
    bp->next = b2;
    b2->prev = bp;
    return b2;
  }

  Node* eliminateHoles(const EarcutRings& rings, Node* outer) {
    std::vector<Node*> queue;
    queue.reserve(rings.size() - 1);
    for (std::size_t i = 1; i < rings.size(); ++i) {
      Node* list = linkedList(rings[i], false);
      if (!list) continue;
      if (list == list->next) list->steiner = true;
      queue.push_back(leftmost(list));
    }
    std::sort(queue.begin(), queue.end(), [](const Node* a, const Node* b) { return a->x < b->x; });
    // left to right, so that each bridge can reach the holes bridged before
    for (Node* hole : queue) outer = eliminateHole(hole, outer);
    return outer;
  }

  Node* eliminateHole(Node* hole, Node* outer) {
    Node* bridge = findHoleBridge(hole, outer);
    // Without an edge to its left the hole is left out and the outer ring stays as it was.
    if (!bridge) return outer;
    Node* bridgeReverse = splitPolygon(bridge, hole);
    filterPoints(bridgeReverse, bridgeReverse->next);
    // Filtering may unlink the bridge node, so the caller has to go on with the returned node as
    // its handle on the ring.
    return filterPoints(bridge, bridge->next);
  }

  static Node* leftmost(Node* start) {
    Node* p = start;
    Node* best = start;
    do {
      if (p->x < best->x || (p->x == best->x && p->y < best->y)) best = p;
      p = p->next;
    } while (p != start);
    return best;
  }

  // Breaks ties in findHoleBridge between two vertices at the same point, by checking whether the
  // corner at m encloses the one at p.
  static bool sectorContainsSector(const Node* m, const Node* p) {
    return area(m->prev, m, p->prev) < 0.0 && area(p->next, m, m->next) < 0.0;
  }

  // The outer vertex that the hole's leftmost point can see: the nearer end of
  // the first edge hit by a ray to the left, or the visible reflex vertex of
  // smallest angle with that ray.
  static Node* findHoleBridge(const Node* hole, Node* outer) {
    Node* p = outer;
    const double hx = hole->x;
    const double hy = hole->y;
    double qx = -std::numeric_limits<double>::infinity();
    Node* m = nullptr;
    do {
      // Considers edges whose y falls from p to its successor; with the outer winding these have
      // the interior on their right, where the hole is.
      if (hy <= p->y && hy >= p->next->y && p->next->y != p->y) {
        // For the edge (2,10) to (0,0) and a hole point at (5,5), x is 1. The candidate is then
        // the end with the smaller x, here (0,0).
        const double x = p->x + (hy - p->y) * (p->next->x - p->x) / (p->next->y - p->y);
        if (x <= hx && x > qx) {
          qx = x;
          m = p->x < p->next->x ? p : p->next;
          if (x == hx) return m;  // the hole touches the edge
        }
      }
      p = p->next;
    } while (p != outer);
    if (!m) return nullptr;

    // The candidate may be hidden by vertices in the triangle between the hole point, the hit
    // point and m. Among those the one closest in angle to the ray takes over; mx and my keep the
    // original triangle while m changes.
    const Node* stop = m;
    const double mx = m->x;
    const double my = m->y;
    double tanMin = std::numeric_limits<double>::infinity();
    p = m;
    do {
      if (hx >= p->x && p->x >= mx && hx != p->x &&
          pointInTriangle(hy < my ? hx : qx, hy, mx, my, hy < my ? qx : hx, hy, p->x, p->y)) {
        const double tan = std::abs(hy - p->y) / (hx - p->x);
        if (locallyInside(p, hole) &&
            (tan < tanMin ||
             (tan == tanMin && (p->x > m->x || (p->x == m->x && sectorContainsSector(m, p)))))) {
          m = p;
          tanMin = tan;
        }
      }
      p = p->next;
    } while (p != stop);
    return m;
  }

  // Interleaves the bits of the grid cell, x in the even places and y in the odd ones, so near
  // points tend to get near keys. Cell (3, 1) gives binary 101 for x and 10 for y, together 7.
  std::int32_t zOrder(double px, double py) const {
    auto x = static_cast<std::uint32_t>(static_cast<std::int32_t>((px - m_minX) * m_invSize));
    auto y = static_cast<std::uint32_t>(static_cast<std::int32_t>((py - m_minY) * m_invSize));
    x = (x | (x << 8)) & 0x00FF00FFu;
    x = (x | (x << 4)) & 0x0F0F0F0Fu;
    x = (x | (x << 2)) & 0x33333333u;
    x = (x | (x << 1)) & 0x55555555u;
    y = (y | (y << 8)) & 0x00FF00FFu;
    y = (y | (y << 4)) & 0x0F0F0F0Fu;
    y = (y | (y << 2)) & 0x33333333u;
    y = (y | (y << 1)) & 0x55555555u;
    return static_cast<std::int32_t>(x | (y << 1));
  }

  void indexCurve(Node* start) {
    Node* p = start;
    do {
      // Zero doubles as not yet computed; a real key of zero is just worked out again.
      if (p->z == 0) p->z = zOrder(p->x, p->y);
      p->prevZ = p->prev;
      p->nextZ = p->next;
      p = p->next;
    } while (p != start);
    // Opens the copied circle into a plain list, as sortLinked stops at a null link.
    p->prevZ->nextZ = nullptr;
    p->prevZ = nullptr;
    sortLinked(p);
  }

  // Merge sort of the z list (stable, no allocation).
  static void sortLinked(Node* list) {
    // Merges runs of 1, 2, 4 and so on until one merge covers the list. Keys 3, 1, 2 become 1, 3,
    // 2 and then 1, 2, 3. The head is not returned because the ear test starts from the ear's own
    // links.
    std::size_t inSize = 1;
    std::size_t merges = 0;
    do {
      Node* p = list;
      list = nullptr;
      Node* tail = nullptr;
      merges = 0;
      while (p) {
        ++merges;
        Node* q = p;
        std::size_t pSize = 0;
        for (std::size_t i = 0; i < inSize; ++i) {
          ++pSize;
          q = q->nextZ;
          if (!q) break;
        }
        std::size_t qSize = inSize;
        while (pSize > 0 || (qSize > 0 && q)) {
          Node* e = nullptr;
          if (pSize != 0 && (qSize == 0 || !q || p->z <= q->z)) {
            e = p;
            p = p->nextZ;
            --pSize;
          } else {
            e = q;
            q = q->nextZ;
            --qSize;
          }
          if (tail) {
            tail->nextZ = e;
          } else {
            list = e;
          }
          e->prevZ = tail;
          tail = e;
        }
        p = q;
      }
      tail->nextZ = nullptr;
      inSize *= 2;
    } while (merges > 1);
  }

  // The corner prev-ear-next with its bounding box.
  struct Corner {
    explicit Corner(const Node* ear)
        : a(ear->prev),
          b(ear),
          c(ear->next),
          x0(std::min({a->x, b->x, c->x})),
          y0(std::min({a->y, b->y, c->y})),
          x1(std::max({a->x, b->x, c->x})),
          y1(std::max({a->y, b->y, c->y})) {}

    bool reflexOrFlat() const { return area(a, b, c) >= 0.0; }
    // A reflex vertex inside the corner's triangle keeps it from being an ear.
    bool blockedBy(const Node* p) const {
      return p->x >= x0 && p->x <= x1 && p->y >= y0 && p->y <= y1 &&
             pointInTriangle(a->x, a->y, b->x, b->y, c->x, c->y, p->x, p->y) &&
             area(p->prev, p, p->next) >= 0.0;
    }

    const Node* a;
    const Node* b;
    const Node* c;
    double x0, y0, x1, y1;
  };

  // No other vertex lies in the convex corner prev-ear-next.
  static bool isEar(const Node* ear) {
    const Corner corner(ear);
    if (corner.reflexOrFlat()) return false;
    for (const Node* p = corner.c->next; p != corner.a; p = p->next) {
      if (corner.blockedBy(p)) return false;
    }
    return true;
  }

  bool isEarHashed(const Node* ear) const {
    const Corner corner(ear);
    if (corner.reflexOrFlat()) return false;
    // Interleaving keeps the order along each axis, so on the grid a point in the corner's
    // bounding box has a key between those of its lowest and highest corner. Keys outside that
    // range need no look.
    const std::int32_t minZ = zOrder(corner.x0, corner.y0);
    const std::int32_t maxZ = zOrder(corner.x1, corner.y1);
    const auto blocks = [&corner](const Node* p) {
      return p != corner.a && p != corner.c && corner.blockedBy(p);
    };
    const Node* p = ear->prevZ;
    const Node* n = ear->nextZ;
    // Walks both ways from the ear at once, since a blocking vertex is likely to be close to it on
    // the curve.
    while (p && p->z >= minZ && n && n->z <= maxZ) {
      if (blocks(p)) return false;
      p = p->prevZ;
      if (blocks(n)) return false;
      n = n->nextZ;
    }
    for (; p && p->z >= minZ; p = p->prevZ) {
      if (blocks(p)) return false;
    }
    for (; n && n->z <= maxZ; n = n->nextZ) {
      if (blocks(n)) return false;
    }
    return true;
  }

  void emit(const Node* a, const Node* b, const Node* c) {
    m_indices.push_back(a->i);
    m_indices.push_back(b->i);
    m_indices.push_back(c->i);
  }

  // Cuts off ears one by one; when a walk round the ring finds none, retries
  // after filtering (pass 1), after curing local self-intersections (pass 2)
  // and finally by splitting the ring in two.
  void earcutLinked(Node* ear, int pass) {
    // The stop flag is polled here, once per call, so a walk already under way goes on until it
    // ends or recurses.
    if (!ear || stopRequested()) return;
    // Later passes reuse the sorted list, which removeNode keeps up to date. Splits add nodes that
    // are not in it, so they start over at pass 0.
    if (pass == 0 && m_hashing) indexCurve(ear);
    Node* stop = ear;
    while (ear->prev != ear->next) {
      Node* prev = ear->prev;
      Node* next = ear->next;
      if (m_hashing ? isEarHashed(ear) : isEar(ear)) {
        emit(prev, ear, next);
        removeNode(ear);
        // skipping the next vertex leaves fewer sliver triangles
        ear = next->next;
        // Moves the end of the lap along, so giving up takes a full round without an ear since the
        // last cut.
        stop = next->next;
        continue;
      }
      ear = next;
      if (ear == stop) {
        if (pass == 0) {
          earcutLinked(filterPoints(ear), 1);
        } else if (pass == 1) {
          earcutLinked(cureLocalIntersections(filterPoints(ear)), 2);
        } else {
          splitEarcut(ear);
        }
        // The call above has taken over the rest of the ring, so this loop must not touch it
        // again.
        break;
      }
    }
  }

  Node* cureLocalIntersections(Node* start) {
    Node* p = start;
    do {
      Node* a = p->prev;
      Node* b = p->next->next;
      // The edges into p and out of its successor cross. The triangle a, p, b covers the near side
      // of the crossing, and dropping both middle nodes links a straight to b.
      if (!equals(a, b) && intersects(a, p, p->next, b) && locallyInside(a, b) &&
          locallyInside(b, a)) {
        emit(a, p, b);
        removeNode(p);
        removeNode(p->next);
        p = start = b;
      }
      p = p->next;
    } while (p != start);
    return filterPoints(p);
  }

  // Tries vertex pairs until a valid diagonal turns up and triangulates both halves from pass 0.
  // Neighbours are left out because they already share an edge. If no pair fits, the rest of the
  // ring adds no triangles.
  void splitEarcut(Node* start) {
    Node* a = start;
    do {
      for (Node* b = a->next->next; b != a->prev; b = b->next) {
        if (a->i != b->i && isValidDiagonal(a, b)) {
          Node* c = splitPolygon(a, b);
          a = filterPoints(a, a->next);
          c = filterPoints(c, c->next);
          earcutLinked(a, 0);
          earcutLinked(c, 0);
          return;
        }
      }
      a = a->next;
    } while (a != start);
  }

  // May be null, in which case the work cannot be interrupted.
  const std::atomic<bool>* m_stop;
  bool m_stopped = false;
  std::deque<Node> m_nodes;  // stable addresses while bridges and splits add nodes
  std::vector<std::uint32_t> m_indices;
  // Points read so far over all rings, which makes the indexes run on from ring to ring: after an
  // outer ring of 4, the first hole starts at 4.
  std::uint32_t m_vertices = 0;
  bool m_hashing = false;
  double m_minX = 0.0;
  double m_minY = 0.0;
  double m_invSize = 0.0;
};

}  // namespace

// The result is empty after a stop request, without rings, or when the outer ring has fewer than
// three points.
std::vector<std::uint32_t> earcut(const EarcutRings& rings, const std::atomic<bool>* stop) {
  return Triangulator(rings, stop).take();
}

}  // namespace helpers::geometry
