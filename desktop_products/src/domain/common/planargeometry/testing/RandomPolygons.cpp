/*
 * Builds random rings and polygons from the caller's generator and turns rings into text. A
 * polygon starts with its outer ring at index 0, and hole rings follow, made by the same star-ring
 * helper at a smaller scale. The text form has one writer, for QPointF rings; earcut rings are
 * converted first and then passed to it. The same generator state and arguments give the same
 * shapes, because the draws are the sole source of randomness.
 */
#include "domain/common/planargeometry/testing/RandomPolygons.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace planargeometry::testing {
namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<helpers::geometry::EarcutPoint> starRing(std::mt19937& rng, int points, double cx,
                                                     double cy, double minRadius,
                                                     double maxRadius) {
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<double> angles(static_cast<std::size_t>(points));
  // one angle per equal sector keeps the ring star-shaped and its points apart
  for (int i = 0; i < points; ++i) {
    // The offset stays within 0.1 to 0.9 of the sector, so neighbouring angles differ by at least
    // 0.2 sector: with 6 points a sector is 60 degrees and the gap is 12 degrees or more.
    angles[static_cast<std::size_t>(i)] = 2.0 * kPi * (i + 0.1 + 0.8 * unit(rng)) / points;
  }
  std::vector<helpers::geometry::EarcutPoint> ring;
  ring.reserve(angles.size());
  for (const double angle : angles) {
    const double r = minRadius + (maxRadius - minRadius) * unit(rng);
    ring.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
  }
  if (unit(rng) < 0.5) std::reverse(ring.begin(), ring.end());
  return ring;
}

}  // namespace

helpers::geometry::EarcutRings randomPolygonWithHoles(std::mt19937& rng, int outerPoints, int holes,
                                                      double cx, double cy, double radius) {
  helpers::geometry::EarcutRings rings;
  rings.push_back(starRing(rng, outerPoints, cx, cy, 0.8 * radius, radius));
  std::vector<int> cells{0, 1, 2, 3, 4, 5, 6, 7, 8};
  // Taking the first cells of a shuffled list gives distinct cells, so no two holes share one.
  std::shuffle(cells.begin(), cells.end(), rng);
  std::uniform_int_distribution<int> holePoints(3, 12);
  // the grid spans +-0.3 radius; with six or more outer points no outer edge
  // comes nearer the centre than 0.52 radius, beyond the grid's corners
  const double cell = 0.6 * radius / 3.0;
  for (int h = 0; h < std::min(holes, 9); ++h) {
    const int c = cells[static_cast<std::size_t>(h)];
    // Column is c % 3 and row is c / 3. With centre 0, radius 100 and c = 5, cell is 20 and the
    // hole's centre is (-30 + 20 * 2.5, -30 + 20 * 1.5) = (20, 0).
    const double hx = cx - 0.3 * radius + cell * (c % 3 + 0.5);
    const double hy = cy - 0.3 * radius + cell * (c / 3 + 0.5);
    // A largest radius of 0.45 cell, below half a cell, keeps holes in neighbouring cells apart.
    rings.push_back(starRing(rng, holePoints(rng), hx, hy, 0.15 * cell, 0.45 * cell));
  }
  return rings;
}

std::string toPeerLine(const helpers::geometry::EarcutRings& rings) {
  return toPeerLine(toQPointRings(rings));
}

std::vector<std::vector<QPointF>> toQPointRings(const helpers::geometry::EarcutRings& rings) {
  std::vector<std::vector<QPointF>> out;
  for (const auto& ring : rings) {
    out.emplace_back();
    for (const auto& point : ring) out.back().emplace_back(point[0], point[1]);
  }
  return out;
}

std::vector<QPointF> randomRing(std::mt19937& rng, int points, double side) {
  std::uniform_real_distribution<double> coordinate(0.0, side);
  std::vector<QPointF> ring;
  for (int i = 0; i < points; ++i) ring.emplace_back(coordinate(rng), coordinate(rng));
  return ring;
}

std::string toPeerLine(const std::vector<std::vector<QPointF>>& rings) {
  std::ostringstream line;
  // 17 significant digits let a double be read back unchanged.
  line.precision(17);
  line << rings.size();
  for (const auto& ring : rings) {
    line << ' ' << ring.size();
    for (const auto& point : ring) line << ' ' << point.x() << ' ' << point.y();
  }
  return line.str();
}

}  // namespace planargeometry::testing
