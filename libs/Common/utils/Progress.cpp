/*
 * Rescales fractions through a wrapping callback that hands the cancel answer back unchanged.
 */
#include "Common/utils/Progress.h"

namespace quarn::utils {

Progress nestedProgress(const Progress& progress, float start, float width) {
  if (!progress) return {};
  // With start 0.5 and width 0.25, p = 0.5 reports 0.625.
  return [progress, start, width](float p) { return progress(p * width + start); };
}

}  // namespace quarn::utils
