#pragma once

#include <stdexcept>

namespace quarn::stitching {

// A stitching input that no composition can use: a setting out of range, an empty mosaic box, a
// GSD of 0, camera ids the per-image tables cannot index. The message names the value. Raised
// before anything is written.
class InvalidInputError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace quarn::stitching
