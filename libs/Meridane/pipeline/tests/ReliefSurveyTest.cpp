// The standard run over a survey over relief, scored against the survey's truth: 24 frames of a
// 12 MP DJI camera of the built-in database 60 m over ground of ±10 m relief, rendered with the
// camera's lens distortion and tagged as the camera tags them. The frames are 800 x 600, what
// the feature detector sees of the camera's 4000 x 3000 frames, so the geometry is the full
// survey's at a fifth of its resolution (10 cm instead of 2 cm). One run has GPS positions off
// by 1.5 m horizontally and 2 m vertically, scored against the truth as the GPS places it (a
// map cannot know better than its GPS where it lies and how large it is); one run has exact
// GPS, scored against the truth itself.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Meridane/pipeline/testing/SurveyMapping.h"
#include "Velmora/sys/UniqueTemporaryDir.h"

namespace quarn::pipeline {
namespace {

namespace truth = quarn::stitching::testing;

struct SurveyRun {
  std::string name;
  truth::ReliefSurvey survey;
  testing::SurveyMapping mapping;
};

SurveyRun runSurvey(const std::string& name, const std::string& folder, double gpsScale) {
  truth::ReliefSurveySetup setup;
  setup.folder = folder;
  setup.frameScale = 0.2;
  setup.lines = 3;
  setup.imagesPerLine = 8;
  setup.gpsSigmaHorizontalM *= gpsScale;
  setup.gpsSigmaVerticalM *= gpsScale;
  SurveyRun run;
  run.name = name;
  run.survey = truth::makeReliefSurvey(setup);
  run.mapping = testing::mapSurvey(run.survey, folder, 4);
  return run;
}

std::string bandName(const truth::BandScore& band) {
  if (band.toM == 0.0) return "flown area";
  return std::to_string(static_cast<int>(band.fromM)) + "-" +
         std::to_string(static_cast<int>(band.toM)) + " m out";
}

// The scores on standard output, for the record.
void report(const SurveyRun& run) {
  if (run.mapping.outcome.finalState != PipelineState::END) return;
  const truth::MapScores& s = run.mapping.scores;
  std::cout << run.name << ": GSD " << s.gsdM << " m, scale error " << s.scaleError * 100.0
            << " %, rotation " << s.rotationDeg << " deg, height bias " << s.heightBiasM << " m\n";
  for (const truth::BandScore& b : s.bands) {
    std::cout << "  " << bandName(b) << ": " << b.tiles << " tiles, RMS " << b.rmsPx << " GSD, p90 "
              << b.p90Px << " GSD, max " << b.maxPx << " GSD, height median abs error "
              << b.heightMedianAbsErrorM << " m\n";
  }
}

class ReliefSurveyRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_folder = std::make_unique<velmora::sys::file::UniqueTemporaryDir>();
    const std::string root = s_folder->path().toStdString();
    s_runs = std::make_unique<std::vector<SurveyRun>>();
    for (const auto& [name, gps] : {std::pair<std::string, double>{"GPS noise", 1.0},
                                    std::pair<std::string, double>{"exact GPS", 0.0}}) {
      const std::string folder = root + "/" + (gps > 0.0 ? "noise" : "exact");
      std::filesystem::create_directories(folder);
      s_runs->push_back(runSurvey(name, folder, gps));
      report(s_runs->back());
    }
  }
  static void TearDownTestSuite() {
    s_runs.reset();
    s_folder.reset();
  }

  static std::unique_ptr<velmora::sys::file::UniqueTemporaryDir> s_folder;
  static std::unique_ptr<std::vector<SurveyRun>> s_runs;
};

std::unique_ptr<velmora::sys::file::UniqueTemporaryDir> ReliefSurveyRun::s_folder;
std::unique_ptr<std::vector<SurveyRun>> ReliefSurveyRun::s_runs;

TEST_F(ReliefSurveyRun, theMapHoldsTogetherInsideTheFlownArea) {
  for (const SurveyRun& run : *s_runs) {
    SCOPED_TRACE(run.name);
    ASSERT_EQ(run.mapping.outcome.finalState, PipelineState::END) << run.mapping.outcome.error;
    EXPECT_GT(run.mapping.scores.flown().tiles, 20u);
    EXPECT_LE(run.mapping.scores.flown().rmsPx, 1.0);
    EXPECT_LE(run.mapping.scores.flown().p90Px, 2.0);
  }
}

// The survey is too small to tell rotations much below 0.01 degrees apart: a shift of 0.2 GSD
// across its tiles is 0.006 degrees.
TEST_F(ReliefSurveyRun, theMapHasItsTrueScaleAndRotation) {
  for (const SurveyRun& run : *s_runs) {
    SCOPED_TRACE(run.name);
    ASSERT_EQ(run.mapping.outcome.finalState, PipelineState::END) << run.mapping.outcome.error;
    EXPECT_NEAR(run.mapping.scores.scaleError, 0.0, 2e-3);
    EXPECT_NEAR(run.mapping.scores.rotationDeg, 0.0, 0.03);
  }
}

TEST_F(ReliefSurveyRun, theElevationLiesOnTheGround) {
  for (const SurveyRun& run : *s_runs) {
    SCOPED_TRACE(run.name);
    ASSERT_EQ(run.mapping.outcome.finalState, PipelineState::END) << run.mapping.outcome.error;
    EXPECT_NEAR(run.mapping.scores.heightBiasM, 0.0, 1.0);
    EXPECT_LE(run.mapping.scores.flown().heightMedianAbsErrorM, 0.5);
  }
}

// Beyond the flown lines the ground is seen from one side only and the mesh reaches past its
// measurements; up to 20 m out it goes on in the plane of its measured neighbours closely
// enough to hold the flown area's figures.
TEST_F(ReliefSurveyRun, theMapHoldsItsAccuracyUpTo20mBeyondTheFlownLines) {
  for (const SurveyRun& run : *s_runs) {
    SCOPED_TRACE(run.name);
    ASSERT_EQ(run.mapping.outcome.finalState, PipelineState::END) << run.mapping.outcome.error;
    for (const truth::BandScore& band : run.mapping.scores.bands) {
      SCOPED_TRACE(bandName(band));
      if (band.toM > 20.0) continue;
      EXPECT_LE(band.p90Px, 2.0);
      EXPECT_LE(band.heightMedianAbsErrorM, 0.5);
    }
  }
}

// From 20 to 40 m out only the outer line's frames see the ground, near their edges; the mesh
// there is cut as fine as over the flown area and follows its few measurements, so that content
// stays within a few GSD of its place instead of folding or waving.
TEST_F(ReliefSurveyRun, theMapStaysInPlaceUpTo40mBeyondTheFlownLines) {
  for (const SurveyRun& run : *s_runs) {
    SCOPED_TRACE(run.name);
    ASSERT_EQ(run.mapping.outcome.finalState, PipelineState::END) << run.mapping.outcome.error;
    for (const truth::BandScore& band : run.mapping.scores.bands) {
      SCOPED_TRACE(bandName(band));
      if (band.toM <= 20.0) continue;
      EXPECT_LE(band.p90Px, 2.5);
      EXPECT_LE(band.heightMedianAbsErrorM, 0.6);
    }
  }
}

}  // namespace
}  // namespace quarn::pipeline
