#include "domain/core/helpers/PolygonHelpers.h"

// The library's default rescaling of overlay input to an integer grid moves
// computed vertices by up to about 1e-7 of the operands' extent (the union of
// two overlapping unit squares gets a corner at 0.499999925) and overflows
// for operands far apart (even in the validity check); the plain
// floating-point overlay keeps them to rounding error.
#define BOOST_GEOMETRY_NO_ROBUSTNESS
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/geometry/geometries/register/point.hpp>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "Common/utils/Log.h"
#include "domain/common/helpers/CoordinatesHelpers/MapQueries.h"
#include "domain/core/helpers/detail/GuardedGeometryCall.h"

namespace core::helpers {
namespace {

// A cartesian point of doubles (x latitude, y longitude). A type of this file
// alone, so that the library's templates instantiated here without rescaling
// never meet those instantiated elsewhere with it.
struct BoostPoint {
  BoostPoint() = default;
  BoostPoint(double xValue, double yValue) : xCoordinate(xValue), yCoordinate(yValue) {}
  double x() const { return xCoordinate; }
  double y() const { return yCoordinate; }
  double xCoordinate = 0.0;
  double yCoordinate = 0.0;
};

}  // namespace
}  // namespace core::helpers

BOOST_GEOMETRY_REGISTER_POINT_2D(::core::helpers::BoostPoint, double,
                                 boost::geometry::cs::cartesian, xCoordinate, yCoordinate)

namespace core::helpers {
namespace {

namespace bg = boost::geometry;
using detail::runGuardedGeometryCall;

// The library's default polygon model: clockwise, closed rings.
using BoostPolygon = bg::model::polygon<BoostPoint>;
using BoostMultiPolygon = bg::model::multi_polygon<BoostPolygon>;
using BoostRing = BoostPolygon::ring_type;
using LatLng = quarn::coordinates::LatLng;

void logWarning(const std::string& message) {
  QUARN_LOG(quarn::log::LogLevel::WARNING) << "PolygonHelper: " << message;
}

BoostRing toBoostRing(const std::vector<LatLng>& points) {
  BoostRing ring;
  ring.reserve(points.size() + 1);
  for (const LatLng& point : points) ring.emplace_back(point.lat, point.lng);
  return ring;
}

// One polygon per entry of the polygon list, whatever the kind (a point has
// none), closed and oriented for the library. True when the set is valid; a
// check that throws counts as failed.
bool toBoostMultiPolygon(const LatLngGeometry& geometry, BoostMultiPolygon& out) {
  out.clear();
  out.reserve(geometry.polygons.size());
  for (const auto& polygon : geometry.polygons) {
    BoostPolygon converted;
    converted.outer() = toBoostRing(polygon.outer);
    for (const auto& hole : polygon.inners) converted.inners().push_back(toBoostRing(hole));
    bg::correct(converted);
    out.push_back(std::move(converted));
  }
  bool valid = false;
  runGuardedGeometryCall("validity check", [&] { valid = bg::is_valid(out); });
  return valid;
}

std::vector<LatLng> toLatLngRing(const BoostRing& ring) {
  std::vector<LatLng> points;
  points.reserve(ring.size());
  for (const BoostPoint& point : ring) points.push_back({point.x(), point.y()});
  return points;
}

// Half the sum of (x_prev + x) * (y_prev - y): positive for rings clockwise
// in the (x, y) plane.
double signedArea(const BoostRing& ring) {
  double sum = 0.0;
  for (std::size_t i = 1; i < ring.size(); ++i) {
    sum += (ring[i - 1].x() + ring[i].x()) * (ring[i - 1].y() - ring[i].y());
  }
  return sum / 2.0;
}

// Outer ring clockwise on the map, holes closed and counter-clockwise there.
quarn::geometry::Polygon<LatLng> fromBoostPolygon(BoostPolygon& polygon) {
  quarn::geometry::Polygon<LatLng> result;
  result.outer = toLatLngRing(polygon.outer());
  if (!::helpers::coordinates::isClockwiseWindingOrder(result.outer)) {
    std::reverse(result.outer.begin(), result.outer.end());
  }
  result.inners.reserve(polygon.inners().size());
  for (BoostRing& hole : polygon.inners()) {
    if (!hole.empty() && !bg::equals(hole.front(), hole.back())) hole.push_back(hole.front());
    if (hole.size() >= 4 && signedArea(hole) < 0.0) std::reverse(hole.begin(), hole.end());
    result.inners.push_back(toLatLngRing(hole));
  }
  return result;
}

LatLngGeometry fromBoostMultiPolygon(BoostMultiPolygon& polygons) {
  LatLngGeometry result;
  result.polygons.reserve(polygons.size());
  for (BoostPolygon& polygon : polygons) result.polygons.push_back(fromBoostPolygon(polygon));
  if (result.polygons.size() == 1) {
    result.type = quarn::geometry::GeometryType::Polygon;
  } else if (result.polygons.size() > 1) {
    result.type = quarn::geometry::GeometryType::MultiPolygon;
  }
  return result;
}

}  // namespace

LatLngGeometry clipGeometry(const LatLngGeometry& geometry, const LatLngGeometry& boundary) {
  BoostMultiPolygon subject;
  if (!toBoostMultiPolygon(geometry, subject)) {
    logWarning("cannot convert geometry into boost polygon!");
    return {};
  }
  BoostMultiPolygon clip;
  if (!toBoostMultiPolygon(boundary, clip)) {
    logWarning("cannot convert boundary into boost polygon!");
    return {};
  }
  BoostMultiPolygon result;
  if (!runGuardedGeometryCall("intersection", [&] { bg::intersection(subject, clip, result); }))
    return {};
  for (BoostPolygon& polygon : result) bg::correct(polygon);
  return fromBoostMultiPolygon(result);
}

LatLngGeometry difference(const LatLngGeometry& geometry,
                          const std::vector<LatLngGeometry>& subtracting) {
  BoostMultiPolygon running;
  if (!toBoostMultiPolygon(geometry, running)) {
    logWarning("cannot convert geometry into boost polygon!");
    return {};
  }
  BoostMultiPolygon operand;
  for (const LatLngGeometry& other : subtracting) {
    if (!toBoostMultiPolygon(other, operand)) {
      logWarning("cannot convert subtracting geometry into boost polygon!");
      return {};
    }
    BoostMultiPolygon result;
    if (!runGuardedGeometryCall("difference", [&] { bg::difference(running, operand, result); }))
      return {};
    running = std::move(result);
  }
  return fromBoostMultiPolygon(running);
}

void unionGeometry(LatLngGeometry& geometry, const std::vector<LatLngGeometry>& others) {
  std::vector<BoostMultiPolygon> operands(1);
  operands.reserve(others.size() + 1);
  if (!toBoostMultiPolygon(geometry, operands.front())) {
    logWarning("cannot convert geometry into boost polygon!");
    return;
  }
  for (const LatLngGeometry& other : others) {
    operands.emplace_back();
    if (!toBoostMultiPolygon(other, operands.back())) {
      logWarning("cannot convert union geometry into boost polygon!");
      return;
    }
  }
  // Neighbours are united in rounds, so that each vertex goes through about
  // log2(n) overlays rather than through one per operand after it.
  while (operands.size() > 1) {
    std::vector<BoostMultiPolygon> united;
    united.reserve((operands.size() + 1) / 2);
    for (std::size_t i = 0; i + 1 < operands.size(); i += 2) {
      united.emplace_back();
      if (!runGuardedGeometryCall(
              "union", [&] { bg::union_(operands[i], operands[i + 1], united.back()); })) {
        return;
      }
    }
    if (operands.size() % 2 == 1) united.push_back(std::move(operands.back()));
    operands = std::move(united);
  }
  geometry = fromBoostMultiPolygon(operands.front());
}

}  // namespace core::helpers
