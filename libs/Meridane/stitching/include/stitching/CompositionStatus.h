#pragma once

// How a composition ends, and how its GPU path ends. The numbers are the ones composeImage has
// always returned, so callers and logs that compare them keep working; every message the user
// reads gives the text with the number beside it (describe).

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace quarn::stitching {

// The outcome of composeImage and of each stage of a composition.
enum class CompositionStatus : std::uint32_t {
  COMPOSED = 0,
  CANCELLED = 1,     // stopped through the progress callback, or colour balancing fitted nothing
  WRITE_FAILED = 4,  // an orthomosaic or elevation tile could not be written, or a file flushed
  GPU_FORCED_FAILED = 5,     // GPU use was forced and the GPU path failed
  RADIOMETRY_FAILED = 6,     // the radiometric correction could not be prepared
  COLOR_BALANCE_FAILED = 7,  // colour balancing failed
  STEP_FAILED = 8,           // a step of the CPU tile pipeline threw
};

// The outcome of the GPU path. COMPOSED and CANCELLED count as a GPU run (gpuWasUsed); the others
// send the composition to the CPU path unless GPU use is forced.
enum class GpuStatus : std::int32_t {
  COMPOSED = 0,
  CANCELLED = 1,
  WRITE_FAILED = 4,  // an orthomosaic or elevation tile could not be written, or a file flushed
  FAILED = 5,        // the GPU run could not be made or failed; the message says why
};

// What the status means, in words; "unknown status" for a number outside the enumeration.
std::string_view toText(CompositionStatus status);
std::string_view toText(GpuStatus status);

// The text with the number beside it: "colour balancing failed (status 7)".
std::string describe(CompositionStatus status);
std::string describe(GpuStatus status);

// Whether the GPU did the run: it composed it or was cancelled on the way.
constexpr bool gpuWasUsed(GpuStatus status) {
  return status == GpuStatus::COMPOSED || status == GpuStatus::CANCELLED;
}

// The number of a status, as composeImage's callers compare it.
constexpr std::uint32_t toNumber(CompositionStatus status) {
  return static_cast<std::uint32_t>(status);
}

// Writes describe(status), so that log lines and test failures read as the user does.
std::ostream& operator<<(std::ostream& out, CompositionStatus status);
std::ostream& operator<<(std::ostream& out, GpuStatus status);

}  // namespace quarn::stitching
