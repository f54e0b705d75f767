#pragma once

#include <stdexcept>

namespace quarn::coordinates {

// Base of the coordinate library's errors; the message carries the context (the system's text)
// and, where GDAL gave one, GDAL's reason. Thrown as itself when the library cannot build a
// system of its own making (WGS 84, a local Transverse Mercator).
class CoordinatesError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A coordinate system given from outside that cannot be used: a text GDAL cannot import, a
// system without a transformation to or from WGS 84, a geographic system where a projected one
// is needed.
class InvalidCoordinateSystem : public CoordinatesError {
 public:
  using CoordinatesError::CoordinatesError;
};

}  // namespace quarn::coordinates
