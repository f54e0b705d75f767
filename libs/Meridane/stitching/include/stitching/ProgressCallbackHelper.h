#pragma once

#include <cstdint>

#include "Common/utils/Progress.h"

namespace quarn::stitching {

// The stages of a composition, each with a fixed share of the overall progress: colour-balance
// collection 4.5 %, observation loading 4.5 %, colour-balance solving 1 %, stitching 90 %.
enum class ProgressStep : std::int32_t {
  COLOR_BALANCE_COLLECTION = 0,
  COLOR_BALANCE_LOADING = 1,
  COLOR_BALANCE_SOLVING = 2,
  STITCHING = 3,
};

class ProgressCallbackHelper {
 public:
  // The callback of one stage: a stage-local fraction p (0 to 1) is reported to `callback` as
  // the overall fraction offset + weight x (from + p x (to - from)), and the answer (false asks
  // to cancel) is handed back. `callback` is copied, so the result may outlive it; an empty one
  // never cancels. The result adds no lock: it calls `callback` from whichever thread calls it.
  // Throws std::out_of_range for a step outside the enumeration.
  static utils::Progress getStepCallback(const utils::Progress& callback, ProgressStep step,
                                         double from, double to);
};

}  // namespace quarn::stitching
