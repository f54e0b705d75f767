/*
 * Feeds TerminalProgress a run's stages and fractions through its feedback and compares the text
 * on two string streams, one for stage lines and one for the percentage.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "map_from_images/TerminalProgress.h"

namespace quarn::apps {
namespace {

// The stages and the composition's fractions of a run, as the feedback receives them.
void feedRun(const MapFromImagesFeedback& feedback) {
  feedback.stageStarted("scan");
  feedback.stageStarted("STITCH");
  // Percentages are cut, not rounded, and repeats print nothing: 0.004 stays at 0 and 0.129 gives
  // 12. Off a terminal 0.129 gives the 10% line, and the jump from 0.31 to 1.0 goes from 30%
  // straight to 100%.
  for (const float fraction : {0.0f, 0.004f, 0.05f, 0.05f, 0.129f, 0.2f, 0.2f, 0.31f, 1.0f}) {
    feedback.stitchProgress(fraction);
  }
  feedback.stageStarted("END");
}

TEST(TerminalProgress, stageLinesGoOutAndTheStitchPercentageIsRewrittenOnATerminalOnly) {
  struct Case {
    bool terminal;
    std::string progress;
  };
  const Case cases[] = {
      {true, "\rSTITCH 0%\rSTITCH 5%\rSTITCH 12%\rSTITCH 20%\rSTITCH 31%\rSTITCH 100%\n"},
      // elsewhere a line for every tenth
      {false, "STITCH 0%\nSTITCH 10%\nSTITCH 20%\nSTITCH 30%\nSTITCH 100%\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.terminal);
    std::ostringstream stages;
    std::ostringstream progress;
    {
      TerminalProgress shown(stages, progress, c.terminal);
      feedRun(shown.feedback());
    }
    EXPECT_EQ(stages.str(), "state scan\nstate STITCH\nstate END\n");
    EXPECT_EQ(progress.str(), c.progress);
  }
}

TEST(TerminalProgress, aRunStoppedDuringStitchEndsTheRewrittenLine) {
  std::ostringstream stages;
  std::ostringstream progress;
  {
    TerminalProgress terminal(stages, progress, true);
    terminal.feedback().stageStarted("STITCH");
    terminal.feedback().stitchProgress(0.42f);
  }
  // No later stage or 100% ends the line here, so the newline must be there once the object is
  // gone.
  EXPECT_EQ(progress.str(), "\rSTITCH 42%\n");
}

}  // namespace
}  // namespace quarn::apps
