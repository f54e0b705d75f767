#pragma once

#include <stdexcept>

namespace quarn {
namespace utils {

/// Thrown by processing code at its check points to abandon a computation the
/// user cancelled. Whoever started the work catches it; inside a pipeline step
/// the executor treats it like any other task exception (the run stops and is
/// marked failed).
class CanceledException : public std::runtime_error {
 public:
  CanceledException() : std::runtime_error("cancelled by user") {}
};

}  // namespace utils
}  // namespace quarn
