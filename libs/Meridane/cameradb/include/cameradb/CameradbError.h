#pragma once

#include <stdexcept>

namespace quarn::cameradb {

// Base of the camera database's errors; the message is the whole context.
class CameradbError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A camera document that is not well-formed XML, holds no element, or passes the size or
// nesting limits (the text may come from a user file).
class DocumentFormatError : public CameradbError {
 public:
  using CameradbError::CameradbError;
};

// A query given what it cannot work on: the null camera cursor.
class InvalidInputError : public CameradbError {
 public:
  using CameradbError::CameradbError;
};

}  // namespace quarn::cameradb
