#pragma once

#include <stdexcept>

namespace quarn::stitching {

// A stitching input that no composition can use: a setting out of range, an empty mosaic box, a
// GSD of 0, camera ids the per-image tables cannot index. The message names the value. Raised
// before anything is written. An invalid_argument, as every options check() throws.
class InvalidInputError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

}  // namespace quarn::stitching
