#pragma once

#include <stdexcept>

namespace velmora::radiometry {

// Base of the radiometry library's own errors; the message is the whole context.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An input value that cannot be used: unknown enumeration text, inconsistent sizes.
class InvalidData : public Error {
 public:
  using Error::Error;
};

// A required input is absent.
class MissingData : public Error {
 public:
  using Error::Error;
};

}  // namespace velmora::radiometry
