#pragma once

// Resident memory of work done in a forked child, so that nothing the
// benchmark process has already touched counts and nothing stays behind.

#include <functional>
#include <optional>

#include "Common/utils/System.h"
#include "ForkedRun.h"

namespace quarn::bench {

struct ChildMemory {
  long retainedKb = -1;  // resident growth still held when the work returns, freed memory released
  long peakKb = -1;      // highest resident growth during the work
};

// Runs `prepare` and then `work` in a forked child and measures `work` alone.
// Threads do not survive a fork, and Qt's thread pool would wait for ever for
// those it started before: whatever the child does with the pool needs a
// parent that has not used it. Each step returns false on failure; then so
// does this.
inline bool measureInChild(const std::function<bool()>& prepare, const std::function<bool()>& work,
                           ChildMemory& memory) {
  struct Outcome {
    bool ok;
    ChildMemory figures;
  };
  const std::optional<Outcome> outcome = runInChild([&] {
    Outcome result{false, {}};
    try {
      result.ok = prepare();
    } catch (...) {
      result.ok = false;
    }
    // Memory the allocator keeps from earlier work would be reused without
    // growing the resident size; hand it back before the peak is reset.
    quarn::system::releaseFreeMemoryToSystem();
    const long before = resetPeakKb();
    try {
      result.ok = result.ok && work();
    } catch (...) {
      result.ok = false;
    }
    result.figures.peakKb = statusKb("VmHWM") - before;
    quarn::system::releaseFreeMemoryToSystem();  // what the work freed is not retained
    result.figures.retainedKb = statusKb("VmRSS") - before;
    return result;
  });
  if (!outcome || !outcome->ok) return false;
  memory = outcome->figures;
  return true;
}

}  // namespace quarn::bench
