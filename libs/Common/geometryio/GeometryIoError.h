#pragma once

#include <stdexcept>

namespace quarn::geometryio {

// Base of the vector-file errors; the message carries the path or the reference system and,
// where GDAL gave one, GDAL's reason after the text.
class GeometryIoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A vector file or folder that cannot be opened, created or cleared, or a driver GDAL lacks.
class FileAccessError : public GeometryIoError {
 public:
  using GeometryIoError::GeometryIoError;
};

// Geometries or reference systems that cannot be placed on WGS 84: a geometry without a
// reference system, a system without a transformation, a point outside its system's domain,
// an unreadable output system.
class InvalidInputError : public GeometryIoError {
 public:
  using GeometryIoError::GeometryIoError;
};

}  // namespace quarn::geometryio
