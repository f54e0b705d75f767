/*
 * Restricts coordinate systems to projected ones and adds metres to them. The base class converts
 * between WGS 84 and the system's own unit, and m_unitFactor scales the result: latLngToMeters
 * multiplies by it, metersToLatLng divides. Planar distances and the Transverse Mercator
 * parameters build on the same base.
 */
#include "Common/coordinates/ProjectedCoordinates.h"

#include "Common/coordinates/detail/TransformationHelper.h"
#include "Common/utils/Log.h"
#include "Common/utils/StringUtils.h"

#include <limits>
#include <stdexcept>

namespace quarn::coordinates {

ProjectedCoordinates::ProjectedCoordinates() = default;

ProjectedCoordinates::ProjectedCoordinates(const std::string& text) : Coordinates(text) {
  if (!isProjected()) {
    QUARN_LOG(log::LogLevel::ERROR) << "Only projected CS are valid for ProjectedCoordinates \n"
                                    << getWkt(false);
    throw InvalidCoordinateSystem("Only projected CS are valid for ProjectedCoordinates");
  }
  // Taken only now because isProjected and getWkt lock the same non-recursive mutex themselves;
  // locking earlier would deadlock.
  std::lock_guard<std::mutex> lock(m_mutex);
  m_unitFactor = transformations().getSrs()->GetLinearUnits(nullptr);
}

ProjectedCoordinates::ProjectedCoordinates(const LatLng& point, TransverseMercatorType type)
    : Coordinates(point, type) {}

ProjectedCoordinates::ProjectedCoordinates(double centralMeridian, double scaleFactor,
                                           double falseNorthing, double falseEasting) {
  // The base has already built the default UTM 32N system, which this call replaces. Both are in
  // metres, so m_unitFactor stays 1.
  initTransformations(centralMeridian, scaleFactor, falseNorthing, falseEasting);
}

bool ProjectedCoordinates::isSupportedStr(const std::string& text) {
  return Coordinates::isSupportedStr(text, true);
}

Eigen::Vector2d ProjectedCoordinates::latLngToMeters(const LatLng& point) const {
  // In US survey feet, 1000 units times 0.3048006 is 304.8006 m.
  return latLngToUnits(point) * m_unitFactor;
}

LatLng ProjectedCoordinates::metersToLatLng(const Eigen::Vector2d& meters) const {
  return unitsToLatLng(meters / m_unitFactor);
}

double ProjectedCoordinates::transverseMercatorParameter(const char* name,
                                                         double defaultValue) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  const OGRSpatialReference& system = *transformations().getSrs();
  if (!utils::ignoreCaseEqual(system.GetAttrValue("PROJECTION", 0), "Transverse_Mercator")) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  // The default applies when the projection does not state the parameter.
  return system.GetProjParm(name, defaultValue);
}

double ProjectedCoordinates::centralMeridian() const {
  return transverseMercatorParameter(SRS_PP_CENTRAL_MERIDIAN, 0.0);
}

double ProjectedCoordinates::scaleFactor() const {
  return transverseMercatorParameter(SRS_PP_SCALE_FACTOR, 0.9996);
}

double ProjectedCoordinates::falseNorthing() const {
  return transverseMercatorParameter(SRS_PP_FALSE_NORTHING, 0.0);
}

double ProjectedCoordinates::falseEasting() const {
  return transverseMercatorParameter(SRS_PP_FALSE_EASTING, 500000.0);
}

double ProjectedCoordinates::distance(const LatLng& a, const LatLng& b) const {
  return distance(latLngToMeters(a), latLngToMeters(b));
}

double ProjectedCoordinates::distance(const Eigen::Vector2d& metersA,
                                      const Eigen::Vector2d& metersB) const {
  return (metersA - metersB).norm();
}

double distance(const LatLng& a, const LatLng& b) {
  // The projection puts `a` at (0, 0), so the result is the length of b's position vector in
  // metres, up to rounding.
  return ProjectedCoordinates(a, TransverseMercatorType::LOCAL).distance(a, b);
}

}  // namespace quarn::coordinates
