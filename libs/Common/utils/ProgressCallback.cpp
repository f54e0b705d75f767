#include "Common/utils/ProgressCallback.h"

namespace quarn::utils {

namespace detail {

void logStepStats(log::LogLevel level, const char* title, std::size_t count,
                  const char* const* names, const float* starts, const double* offsetSeconds,
                  double durationSeconds) {
  // The statistics are a developer's aid, never a user-facing message.
  if (level > log::LogLevel::DEBUG) return;
  QUARN_LOG(level) << "step stats for " << title;
  for (std::size_t i = 0; i < count; ++i) {
    QUARN_LOG(level) << names[i] << ": " << starts[i]
                     << ", actual = " << static_cast<float>(offsetSeconds[i] / durationSeconds);
  }
}

}  // namespace detail

}  // namespace quarn::utils
