#pragma once

#include "Common/coordinates/CoordinatesError.h"
#include "Common/coordinates/LatLng.h"

#include <Eigen/Core>

#include <memory>
#include <mutex>
#include <string>

namespace quarn::coordinates {

namespace detail {
class TransformationHelper;
}

// How a projection is built around a point.
enum class TransverseMercatorType : int {
  // The WGS 84 / UTM zone containing the point; north or south by the sign of
  // the latitude (the equator is north).
  UTM = 0,
  // A Transverse Mercator whose central meridian passes through the point, with
  // scale 1 and the point itself at (0, 0). Any value other than UTM acts as this.
  LOCAL = 1,
};

// A coordinate reference system with ready transformations to and from WGS 84
// latitude/longitude.
//
// Positions in system units are given in the axis order the system declares:
// easting first for UTM, latitude first for EPSG:4326, northing first for the
// systems whose isLeftHanded() is true.
//
// Thread safety: one object may convert and be queried from several threads at
// once (a mutex of its own serialises every library call on its system).
// Assigning to an object must not run concurrently with other uses of it.
//
// A moved-from object holds no system; only destruction or assignment may
// follow (conversions and queries throw std::logic_error).
class Coordinates {
 public:
  // WGS 84 / UTM zone 32N (EPSG:32632).
  Coordinates();
  // Any text GDAL's user-input parser accepts (WKT, "EPSG:<code>", PROJ
  // strings, ...) except file names and URLs, which are not opened.
  // Throws InvalidCoordinateSystem (see initTransformations).
  explicit Coordinates(const std::string& text);
  // Throws std::out_of_range "Coordinates: Latitude must be in range [-84, 84]".
  Coordinates(const LatLng& point, TransverseMercatorType type);

  // A copy re-imports the other's exported WKT, so the two never share a
  // transformation.
  Coordinates(const Coordinates& other);
  Coordinates& operator=(const Coordinates& other);
  // Moving locks the other object's mutex for the transfer.
  Coordinates(Coordinates&& other) noexcept;
  Coordinates& operator=(Coordinates&& other) noexcept;
  virtual ~Coordinates();

  // Replaces the system by the imported text. Throws InvalidCoordinateSystem
  // "Cannot import this string: ", "Cannot convert from WGS84 to this: " or
  // "Cannot convert to WGS84 to this: " followed by the text and GDAL's
  // reason; on failure the object keeps its previous system. Safe against
  // concurrent conversions.
  void initTransformations(const std::string& text);
  // Replaces the system by a Transverse Mercator on WGS 84 with latitude of
  // origin 0 and these parameters (degrees, unitless, metres, metres), easting
  // first. Throws CoordinatesError; on failure the object keeps its previous
  // system. Safe against concurrent conversions.
  void initTransformations(double centralMeridian, double scaleFactor, double falseNorthing,
                           double falseEasting);

  // Throws std::out_of_range "Latitude must be in range [-90, 90]". Points
  // outside the projection's domain are not detected: the values the library
  // leaves are returned.
  Eigen::Vector2d latLngToUnits(const LatLng& point) const;
  LatLng unitsToLatLng(const Eigen::Vector2d& units) const;

  // WKT 1; `pretty` gives the indented multi-line form.
  std::string getWkt(bool pretty) const;
  // True when `text` imports and converts both ways; with `projectedOnly` the
  // system must also be projected.
  static bool isSupportedStr(const std::string& text, bool projectedOnly);
  bool isProjected() const;
  // The PROJCS or GEOGCS name; empty when the system has none.
  std::string getName() const;
  // The EPSG code of the system, or -1 when it has none.
  int guessEPSG() const;
  // True when the first axis points north or south.
  bool isLeftHanded() const;

 protected:
  // The system of this object; throws std::logic_error on a moved-from object.
  // The caller holds m_mutex while it uses the result.
  const detail::TransformationHelper& transformations() const;

  mutable std::mutex m_mutex;

 private:
  void install(std::unique_ptr<detail::TransformationHelper> transformations);

  std::unique_ptr<detail::TransformationHelper> m_transformations;
  bool m_leftHanded = false;
};

}  // namespace quarn::coordinates
