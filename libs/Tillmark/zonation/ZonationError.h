#pragma once

#include <stdexcept>

namespace quarn::zonation {

// Every failure the zonation library raises itself: bad arguments, inputs it cannot work on,
// GDAL calls that fail. Errors of OpenCV pass through as cv::Exception.
class ZonationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A parameter outside its range: from the check() of a parameter set, or from a function
// given a bad value (a GSD that is not positive, an even kernel size).
class InvalidParametersError : public ZonationError {
 public:
  using ZonationError::ZonationError;
};

}  // namespace quarn::zonation
