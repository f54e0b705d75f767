/*
 * Pins the text and number that describe gives for CompositionStatus and GpuStatus, and which GPU
 * outcomes count as GPU use. Both tests walk a table of values, each including a number outside
 * the described ones.
 */
#include "Meridane/stitching/include/stitching/CompositionStatus.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using quarn::stitching::CompositionStatus;
using quarn::stitching::GpuStatus;

// The number stays what callers compare; the text says what happened.
TEST(CompositionStatus, everyStatusSaysInWordsWhatHappenedWithItsNumber) {
  struct Case {
    CompositionStatus status;
    std::string described;
  };
  // The cast row covers a number that has no description: it must still yield a text that shows
  // the number.
  const std::vector<Case> cases = {
      {CompositionStatus::COMPOSED, "composed (status 0)"},
      {CompositionStatus::CANCELLED, "cancelled (status 1)"},
      {CompositionStatus::WRITE_FAILED,
       "an orthomosaic or elevation tile could not be written (status 4)"},
      {CompositionStatus::GPU_FORCED_FAILED, "the GPU run failed and GPU use is forced (status 5)"},
      {CompositionStatus::RADIOMETRY_FAILED,
       "the radiometric correction could not be prepared (status 6)"},
      {CompositionStatus::COLOR_BALANCE_FAILED, "colour balancing failed (status 7)"},
      {CompositionStatus::STEP_FAILED, "a step of the CPU tile pipeline failed (status 8)"},
      {static_cast<CompositionStatus>(3), "unknown status (status 3)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.described);
    // describe is found through the namespace of its argument, so it needs no using declaration.
    EXPECT_EQ(describe(c.status), c.described);
    std::ostringstream logged;
    // Streaming a status into a log line must give the same words as describe, not the bare
    // number.
    logged << c.status;
    EXPECT_EQ(logged.str(), c.described);
  }
}

TEST(CompositionStatus, everyGpuStatusSaysWhatHappenedAndWhetherTheGpuDidTheRun) {
  struct Case {
    GpuStatus status;
    std::string described;
    bool used;
  };
  // Cancelled counts as used, since the GPU had the run when it stopped; a failed write does not,
  // as the CPU may then do the run again. Status 5 reads differently here than in
  // CompositionStatus, where it also says that GPU use was forced.
  const std::vector<Case> cases = {
      {GpuStatus::COMPOSED, "composed on the GPU (status 0)", true},
      {GpuStatus::CANCELLED, "cancelled (status 1)", true},
      {GpuStatus::WRITE_FAILED, "an orthomosaic or elevation tile could not be written (status 4)",
       false},
      {GpuStatus::FAILED, "the GPU run could not be made or failed (status 5)", false},
      {static_cast<GpuStatus>(2), "unknown status (status 2)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.described);
    EXPECT_EQ(describe(c.status), c.described);
    EXPECT_EQ(quarn::stitching::gpuWasUsed(c.status), c.used);
  }
}

}  // namespace
