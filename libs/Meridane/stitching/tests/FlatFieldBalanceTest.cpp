// The colour balance over one bare field flown by a fixed-wing camera whose exposure changes
// from frame to frame, whose lens darkens the frame corners and which rolls, pitches and crabs
// by several degrees: balanced, the field shows no step where frames meet, whether the balance
// measures image positions from the image centre or from the camera's vertical.

#include <gtest/gtest.h>

#include <string>

#include "Meridane/stitching/testing/FlatFieldSurvey.h"
#include "Meridane/stitching/testing/MeshRun.h"
#include "Velmora/sys/UniqueTemporaryDir.h"

namespace {

namespace testing = quarn::stitching::testing;

TEST(FlatFieldBalance, theBalancedFieldShowsNoStepWhereTiltedFramesMeet) {
  const velmora::sys::file::UniqueTemporaryDir folder;
  testing::FlatFieldSetup setup;
  setup.folder = folder.path().toStdString();
  setup.attitudeDeg = 6.0;
  setup.crabDeg = 12.0;
  setup.forwardOverlap = 0.6;
  struct Case {
    const char* name;
    bool balance;
    bool verticalCenter;
  };
  const Case cases[] = {
      {"unbalanced", false, false}, {"image centres", true, false}, {"verticals", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::FlatFieldSurvey survey = testing::makeFlatFieldSurvey(setup);
    quarn::stitching::Tiler tiler = testing::flatFieldTiler(survey, 0.0, 256);
    testing::MeshRun run(std::move(survey.cameras), std::move(tiler));
    run.colorBalance.enable = c.balance;
    run.colorBalance.verticalCenter = c.verticalCenter;
    run.threads = 4;
    ASSERT_EQ(run.composeOnMesh<unsigned char>(setup.folder), 0u);
    const testing::Flatness flatness =
        testing::flatnessOf(setup.folder + "/" + run.mosaicName, setup, 16);
    ::testing::Test::RecordProperty(std::string(c.name) + "_step", std::to_string(flatness.step));
    ASSERT_GT(flatness.blocks, 5000u);
    if (!c.balance) {
      // the frames meet with steps of up to a fifth
      EXPECT_GT(flatness.step, 0.15);
      continue;
    }
    EXPECT_LT(flatness.step, 0.04);
    EXPECT_LT(flatness.p99Step, 0.02);
  }
}

}  // namespace
