#include "Tillmark/zonation/Simplification.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "Common/utils/Log.h"
#include "Common/utils/Stopwatch.h"
#include "Tillmark/zonation/ZonationError.h"
#include "Tillmark/zonation/detail/ParameterChecks.h"

namespace quarn::zonation {

namespace {

using Ring = std::vector<ZonePoint>;
using VertexRing = std::vector<VertexId>;

constexpr long kCoordinateLimit = 1L << 31;

// Distance of p from the line through a and c; NaN when a and c coincide, so that every
// comparison with it is false.
double distanceFromLine(const ZonePoint& p, const ZonePoint& a, const ZonePoint& c) {
  const long dx = c[0] - a[0];
  const long dy = c[1] - a[1];
  const long cross = std::labs(dx * (p[1] - a[1]) - dy * (p[0] - a[0]));
  return static_cast<double>(cross) / std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

std::uint64_t countVertices(const std::vector<ZonePolygon>& polygons) {
  std::uint64_t count = 0;
  for (const ZonePolygon& polygon : polygons) {
    count += polygon.outer.size();
    for (const Ring& ring : polygon.inners) count += ring.size();
  }
  return count;
}

// Calls visit(ring index, ring) for the outer ring (index 0) and then each inner ring.
template <typename PolygonT, typename Visit>
void forEachRing(PolygonT& polygon, Visit&& visit) {
  visit(std::size_t{0}, polygon.outer);
  for (std::size_t i = 0; i < polygon.inners.size(); ++i) visit(i + 1, polygon.inners[i]);
}

// Every point of the ring, and the points at unit steps strictly between the two ends of each
// horizontal or vertical edge, so that two rings along one border hold the same vertices.
Ring densifyRing(const Ring& ring) {
  Ring result;
  for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
    const ZonePoint& from = ring[i];
    const ZonePoint& to = ring[i + 1];
    result.push_back(from);
    const bool horizontal = from[1] == to[1] && from[0] != to[0];
    const bool vertical = from[0] == to[0] && from[1] != to[1];
    if (!horizontal && !vertical) continue;
    const int axis = horizontal ? 0 : 1;
    const long step = to[axis] > from[axis] ? 1 : -1;
    ZonePoint point = from;
    for (point[axis] += step; point[axis] != to[axis]; point[axis] += step) result.push_back(point);
  }
  if (!ring.empty()) result.push_back(ring.back());
  return result;
}

VertexId vertexIdOf(const ZonePoint& point) {
  if (point[0] < 0 || point[0] >= kCoordinateLimit || point[1] < 0 ||
      point[1] >= kCoordinateLimit) {
    throw ZonationError("Polygon point (" + std::to_string(point[0]) + ", " +
                        std::to_string(point[1]) + ") lies outside [0, 2^31)");
  }
  return (static_cast<VertexId>(point[0]) << 32) | static_cast<VertexId>(point[1]);
}

VertexRing toVertexIds(const Ring& ring) {
  VertexRing result;
  result.reserve(ring.size());
  for (const ZonePoint& point : ring) result.push_back(vertexIdOf(point));
  return result;
}

void registerVertices(const Ring& ring, const VertexRing& ids, VertexMap& vertices) {
  for (std::size_t i = 0; i < ring.size(); ++i) {
    VertexInfo& info = vertices[ids[i]];
    info.position = ring[i];
    ++info.occurrences;
  }
}

void keepAllVertices(const VertexRing& ring, VertexMap& vertices) {
  for (const VertexId id : ring) {
    VertexInfo& info = vertices[id];
    info.fixed = true;
    info.keep = true;
  }
}

// The corridor pass: from the anchor, the corridor grows one position at a time while every
// vertex inside it may go and stays nearer than distanceThreshold to the line from the
// anchor to the candidate end; otherwise the position before the candidate is fixed and
// becomes the anchor.
void simplifyRing(const VertexRing& ring, const SimplificationParameters& parameters,
                  VertexMap& vertices) {
  const std::size_t n = ring.size();
  if (n < 3) return;
  // Map nodes stay where they are, so each position is looked up once.
  std::vector<VertexInfo*> info(n);
  for (std::size_t i = 0; i < n; ++i) info[i] = &vertices.at(ring[i]);
  std::size_t anchor = 0;
  for (std::size_t candidate = 2; candidate < n; ++candidate) {
    bool cut = candidate - anchor >= parameters.maxVerticesCheck;
    for (std::size_t k = anchor + 1; !cut && k < candidate; ++k) {
      VertexInfo& vertex = *info[k];
      cut = vertex.occurrences > 2 || vertex.fixed ||
            distanceFromLine(vertex.position, info[anchor]->position, info[candidate]->position) >=
                parameters.distanceThreshold;
      if (!cut) vertex.keep = false;
    }
    if (cut) {
      info[candidate - 1]->keep = true;
      info[candidate - 1]->fixed = true;
      anchor = candidate - 1;
    }
  }
}

Ring toKeptPoints(const VertexRing& ring, const VertexMap& vertices) {
  Ring result;
  for (const VertexId id : ring) {
    const VertexInfo& info = vertices.at(id);
    if (info.keep) result.push_back(info.position);
  }
  return result;
}

Ring refineRing(const Ring& ring, double refineThreshold) {
  if (ring.size() <= 2) return ring;
  Ring result{ring.front()};
  for (std::size_t i = 2; i < ring.size(); ++i) {
    // The neighbours in the ring as it was, not the last point kept.
    if (distanceFromLine(ring[i - 1], ring[i - 2], ring[i]) >= refineThreshold) {
      result.push_back(ring[i - 1]);
    }
  }
  result.push_back(ring.back());
  return result;
}

// Twice the signed area of a closed ring.
long doubleSignedArea(const Ring& ring) {
  long sum = 0;
  for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
    sum += ring[i][0] * ring[i + 1][1] - ring[i + 1][0] * ring[i][1];
  }
  return sum;
}

int orientation(const ZonePoint& a, const ZonePoint& b, const ZonePoint& c) {
  const long cross = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
  return (cross > 0) - (cross < 0);
}

// Whether p, collinear with segment ab, lies on it.
bool onSegment(const ZonePoint& p, const ZonePoint& a, const ZonePoint& b) {
  return std::min(a[0], b[0]) <= p[0] && p[0] <= std::max(a[0], b[0]) &&
         std::min(a[1], b[1]) <= p[1] && p[1] <= std::max(a[1], b[1]);
}

// Whether the closed segments ab and cd share any point.
bool segmentsMeet(const ZonePoint& a, const ZonePoint& b, const ZonePoint& c, const ZonePoint& d) {
  const int o1 = orientation(a, b, c);
  const int o2 = orientation(a, b, d);
  const int o3 = orientation(c, d, a);
  const int o4 = orientation(c, d, b);
  if (o1 != o2 && o3 != o4) return true;
  return (o1 == 0 && onSegment(c, a, b)) || (o2 == 0 && onSegment(d, a, b)) ||
         (o3 == 0 && onSegment(a, c, d)) || (o4 == 0 && onSegment(b, c, d));
}

// Whether a closed ring is a simple polygon boundary with the orientation of the given
// signed area: at least three distinct corners, no two non-adjacent edges meeting, no edge
// doubling back over the previous one, and a non-zero area of the same sign. Repeated
// consecutive points count once.
bool isSimpleRing(const Ring& ring, long expectedDoubleArea) {
  Ring points;
  for (const ZonePoint& point : ring) {
    if (points.empty() || point != points.back()) points.push_back(point);
  }
  if (points.size() < 4 || points.front() != points.back()) return false;
  const long area = doubleSignedArea(points);
  if (area == 0 || (area > 0) != (expectedDoubleArea > 0)) return false;

  const std::size_t edges = points.size() - 1;
  for (std::size_t i = 0; i < edges; ++i) {
    const ZonePoint& a = points[i];
    const ZonePoint& b = points[i + 1];
    const ZonePoint& c = points[(i + 2) % edges];
    const bool doublesBack = orientation(a, b, c) == 0 &&
                             (b[0] - a[0]) * (c[0] - b[0]) + (b[1] - a[1]) * (c[1] - b[1]) < 0;
    if (doublesBack) return false;
  }
  // Sweep over the edges ordered by their smallest x: only edges whose x ranges overlap
  // can meet.
  std::vector<std::size_t> order(edges);
  std::iota(order.begin(), order.end(), 0);
  const auto minX = [&](std::size_t e) { return std::min(points[e][0], points[e + 1][0]); };
  const auto maxX = [&](std::size_t e) { return std::max(points[e][0], points[e + 1][0]); };
  std::sort(order.begin(), order.end(),
            [&](std::size_t l, std::size_t r) { return minX(l) < minX(r); });
  for (std::size_t u = 0; u < edges; ++u) {
    const std::size_t e = order[u];
    for (std::size_t v = u + 1; v < edges && minX(order[v]) <= maxX(e); ++v) {
      const std::size_t f = order[v];
      const std::size_t gap = e > f ? e - f : f - e;
      if (gap == 1 || gap == edges - 1) continue;  // adjacent edges share their corner
      if (segmentsMeet(points[e], points[e + 1], points[f], points[f + 1])) return false;
    }
  }
  return true;
}

// Gives back all their vertices to the rings whose simplified form is not simple, in the
// vertex map, so that the rings sharing those vertices get them back too; true when some
// vertex came back.
bool restoreBrokenRings(const std::vector<ZonePolygon>& original,
                        const std::vector<VertexPolygon>& vertexPolygons,
                        const std::vector<ZonePolygon>& simplified, VertexMap& vertices,
                        std::size_t& restoredRings) {
  bool restored = false;
  for (std::size_t p = 0; p < simplified.size(); ++p) {
    forEachRing(simplified[p], [&](std::size_t r, const Ring& ring) {
      const Ring& before = r == 0 ? original[p].outer : original[p].inners[r - 1];
      if (isSimpleRing(ring, doubleSignedArea(before))) return;
      const VertexRing& ids = r == 0 ? vertexPolygons[p].outer : vertexPolygons[p].inners[r - 1];
      bool ringRestored = false;
      for (const VertexId id : ids) {
        VertexInfo& info = vertices.at(id);
        ringRestored = ringRestored || !info.keep;
        info.keep = true;
      }
      restoredRings += ringRestored ? 1 : 0;
      restored = restored || ringRestored;
    });
  }
  return restored;
}

}  // namespace

void SimplificationParameters::check() const {
  detail::throwIf(detail::simplificationThresholdProblem("distanceThreshold", distanceThreshold));
  detail::throwIf(detail::simplificationThresholdProblem("refineThreshold", refineThreshold));
}

void generateVertexRepresentation(const std::vector<ZonePolygon>& polygons,
                                  std::vector<VertexPolygon>& vertexPolygons, VertexMap& vertices) {
  vertexPolygons.clear();
  vertexPolygons.reserve(polygons.size());
  for (const ZonePolygon& polygon : polygons) {
    VertexPolygon& vertexPolygon = vertexPolygons.emplace_back();
    vertexPolygon.inners.resize(polygon.inners.size());
    forEachRing(polygon, [&](std::size_t r, const Ring& ring) {
      const Ring dense = densifyRing(ring);
      VertexRing& ids = r == 0 ? vertexPolygon.outer : vertexPolygon.inners[r - 1];
      ids = toVertexIds(dense);
      registerVertices(dense, ids, vertices);
    });
  }
}

void markVerticesToKeep(const std::vector<VertexPolygon>& vertexPolygons,
                        const SimplificationParameters& parameters, VertexMap& vertices) {
  for (const VertexPolygon& polygon : vertexPolygons) {
    forEachRing(polygon, [&](std::size_t, const VertexRing& ring) {
      if (ring.size() < parameters.minRingVertices) {
        keepAllVertices(ring, vertices);
      } else {
        simplifyRing(ring, parameters, vertices);
      }
    });
  }
}

std::vector<ZonePolygon> getSimplifiedPolygons(const std::vector<VertexPolygon>& vertexPolygons,
                                               const VertexMap& vertices) {
  std::vector<ZonePolygon> result;
  result.reserve(vertexPolygons.size());
  for (const VertexPolygon& polygon : vertexPolygons) {
    ZonePolygon& simplified = result.emplace_back();
    simplified.outer = toKeptPoints(polygon.outer, vertices);
    for (const VertexRing& ring : polygon.inners) {
      simplified.inners.push_back(toKeptPoints(ring, vertices));
    }
  }
  return result;
}

std::vector<ZonePolygon> refinePolygons(const std::vector<ZonePolygon>& polygons,
                                        double refineThreshold) {
  std::vector<ZonePolygon> result;
  result.reserve(polygons.size());
  for (const ZonePolygon& polygon : polygons) {
    ZonePolygon& refined = result.emplace_back();
    refined.outer = refineRing(polygon.outer, refineThreshold);
    for (const Ring& ring : polygon.inners)
      refined.inners.push_back(refineRing(ring, refineThreshold));
  }
  return result;
}

std::vector<ZonePolygon> simplify(const std::vector<ZonePolygon>& polygons,
                                  const SimplificationParameters& parameters) {
  parameters.check();
  const utils::StopwatchLogger stopwatch("Simplification");
  const std::uint64_t before = countVertices(polygons);
  if (before < parameters.minTotalVertices) {
    QUARN_LOG(log::LogLevel::INFO) << "Simplification will be skipped since initial vertex count "
                                   << before << " is less than " << parameters.minTotalVertices;
    return polygons;
  }
  std::vector<VertexPolygon> vertexPolygons;
  VertexMap vertices;
  generateVertexRepresentation(polygons, vertexPolygons, vertices);
  markVerticesToKeep(vertexPolygons, parameters, vertices);
  std::vector<ZonePolygon> result =
      refinePolygons(getSimplifiedPolygons(vertexPolygons, vertices), parameters.refineThreshold);
  // Restoring vertices only ever adds vertices, so this ends at the latest with every ring
  // as it was.
  std::size_t restoredRings = 0;
  while (restoreBrokenRings(polygons, vertexPolygons, result, vertices, restoredRings)) {
    result =
        refinePolygons(getSimplifiedPolygons(vertexPolygons, vertices), parameters.refineThreshold);
  }
  if (restoredRings > 0) {
    QUARN_LOG(log::LogLevel::INFO) << restoredRings
                                   << " rings keep their vertices: simplified, they would not "
                                      "have been simple";
  }
  QUARN_LOG(log::LogLevel::INFO) << "Original polygons having " << before
                                 << " vertices were simplified to have " << countVertices(result)
                                 << " vertices";
  return result;
}

}  // namespace quarn::zonation
