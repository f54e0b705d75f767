#pragma once

#include "Common/coordinates/Coordinates.h"

namespace quarn::coordinates {

// A projected coordinate system, converting between WGS 84 and metres as well
// as its own linear unit. Thread safety as for Coordinates.
class ProjectedCoordinates : public Coordinates {
 public:
  // WGS 84 / UTM zone 32N.
  ProjectedCoordinates();
  // Accepts projected systems only: any other logs an ERROR line with the WKT
  // and throws InvalidCoordinateSystem "Only projected CS are valid for
  // ProjectedCoordinates"; the import failures of Coordinates throw as there.
  explicit ProjectedCoordinates(const std::string& text);
  // Throws std::out_of_range "Coordinates: Latitude must be in range [-84, 84]".
  ProjectedCoordinates(const LatLng& point, TransverseMercatorType type);
  // A Transverse Mercator on WGS 84 in metres (degrees, unitless, metres, metres).
  ProjectedCoordinates(double centralMeridian, double scaleFactor, double falseNorthing,
                       double falseEasting);

  // Coordinates::isSupportedStr(text, true).
  static bool isSupportedStr(const std::string& text);

  // Positions in metres along the system's axes (unit factor applied).
  // latLngToMeters throws std::out_of_range "Latitude must be in range [-90, 90]".
  Eigen::Vector2d latLngToMeters(const LatLng& point) const;
  LatLng metersToLatLng(const Eigen::Vector2d& meters) const;
  Eigen::Vector2d toFlat(const LatLng& point) const { return latLngToMeters(point); }
  LatLng toGPS(const Eigen::Vector2d& meters) const { return metersToLatLng(meters); }

  // Transverse Mercator parameters (degrees, unitless, system units); a quiet
  // NaN for every other projection.
  double centralMeridian() const;
  double scaleFactor() const;
  double falseNorthing() const;
  double falseEasting() const;

  // Metres per linear unit of the system (0.3048006... for US survey feet).
  double unitFactor() const { return m_unitFactor; }

  // Planar distances in metres in this system.
  double distance(const LatLng& a, const LatLng& b) const;
  double distance(const Eigen::Vector2d& metersA, const Eigen::Vector2d& metersB) const;

 private:
  double transverseMercatorParameter(const char* name, double defaultValue) const;

  double m_unitFactor = 1.0;
};

// Metres between two points on the WGS 84 ellipsoid, measured in a local
// Transverse Mercator centred on `a` (accurate for distances of a few tens of
// kilometres). Builds a projection on every call: for many distances around
// one point, build one ProjectedCoordinates(a, LOCAL) and use its distance.
// Throws std::out_of_range when |a.lat| > 84 or |b.lat| > 90.
double distance(const LatLng& a, const LatLng& b);

}  // namespace quarn::coordinates
