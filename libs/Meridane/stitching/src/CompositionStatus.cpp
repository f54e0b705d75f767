/*
 * Turns the outcome of a composition, or of its GPU run, into text for messages and logs. toText
 * gives the bare wording, describe adds the numeric value to it, and the stream operators print
 * what describe returns. Both status types go through the same template, so their messages keep
 * one form.
 */
#include "Meridane/stitching/include/stitching/CompositionStatus.h"

#include <ostream>

namespace quarn::stitching {

namespace {

constexpr std::string_view kUnknown = "unknown status";
constexpr std::string_view kWriteFailed = "an orthomosaic or elevation tile could not be written";

// The number keeps an unnamed value traceable: a status of 42 without a case reads "unknown status
// (status 42)".
template <typename Status>
std::string describeNumbered(Status status) {
  return std::string(toText(status)) + " (status " +
         std::to_string(static_cast<long long>(status)) + ")";
}

}  // namespace

std::string_view toText(CompositionStatus status) {
  switch (status) {
    case CompositionStatus::COMPOSED:
      return "composed";
    case CompositionStatus::CANCELLED:
      return "cancelled";
    case CompositionStatus::WRITE_FAILED:
      return kWriteFailed;
    case CompositionStatus::GPU_FORCED_FAILED:
      return "the GPU run failed and GPU use is forced";
    case CompositionStatus::RADIOMETRY_FAILED:
      return "the radiometric correction could not be prepared";
    case CompositionStatus::COLOR_BALANCE_FAILED:
      return "colour balancing failed";
    case CompositionStatus::STEP_FAILED:
      return "a step of the CPU tile pipeline failed";
  }
  // Reached only by a value that none of the cases names. With no default label in the switch,
  // compilers can warn when a new enumerator lacks its text.
  return kUnknown;
}

std::string_view toText(GpuStatus status) {
  switch (status) {
    case GpuStatus::COMPOSED:
      return "composed on the GPU";
    case GpuStatus::CANCELLED:
      return "cancelled";
    case GpuStatus::WRITE_FAILED:
      return kWriteFailed;
    case GpuStatus::FAILED:
      return "the GPU run could not be made or failed";
  }
  return kUnknown;
}

std::string describe(CompositionStatus status) { return describeNumbered(status); }
std::string describe(GpuStatus status) { return describeNumbered(status); }

std::ostream& operator<<(std::ostream& out, CompositionStatus status) {
  return out << describe(status);
}
std::ostream& operator<<(std::ostream& out, GpuStatus status) { return out << describe(status); }

}  // namespace quarn::stitching
