// The standard run over surveys over relief, scored against their truth: frames of a 12 MP DJI
// camera 60 m over rolling ground, rendered with the camera's lens distortion and tagged as the
// camera tags them. The frames are 800 x 600, what the feature detector sees of the camera's
// 4000 x 3000 frames, so the geometry is the full survey's at a fifth of its resolution (10 cm
// instead of 2 cm). Two runs fly 24 frames of the built-in database's camera over ±10 m: one
// has GPS positions off by 1.5 m horizontally and 2 m vertically, scored against the truth as
// the GPS places it (a map cannot know better than its GPS where it lies and how large it is);
// one has exact GPS, scored against the truth itself. A third flies as a DJI flight plan does:
// 56 frames at 75 % forward and 70 % side overlap, 60 m over the take-off point with the
// altitude wandering by 0.3 m over ground 7 m up and down, a lens whose focal length and
// distortion differ from the database's, gimbal angles in the tags off the true ones by 0.5,
// 0.5 and 1 degrees and the aircraft's own roll and pitch within 2 degrees.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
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

truth::ReliefSurveySetup smallSurvey(double gpsScale) {
  truth::ReliefSurveySetup setup;
  setup.frameScale = 0.2;
  setup.lines = 3;
  setup.imagesPerLine = 8;
  setup.gpsSigmaHorizontalM *= gpsScale;
  setup.gpsSigmaVerticalM *= gpsScale;
  return setup;
}

truth::ReliefSurveySetup djiFlight() {
  truth::ReliefSurveySetup setup = truth::djiFlightPlan();
  setup.frameScale = 0.2;
  return setup;
}

SurveyRun runSurvey(const std::string& name, const std::string& folder,
                    truth::ReliefSurveySetup setup) {
  setup.folder = folder;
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
    const std::vector<std::pair<std::string, truth::ReliefSurveySetup>> surveys = {
        {"GPS noise", smallSurvey(1.0)},
        {"exact GPS", smallSurvey(0.0)},
        {"DJI flight", djiFlight()}};
    for (std::size_t i = 0; i < surveys.size(); ++i) {
      const std::string folder = root + "/" + std::to_string(i);
      std::filesystem::create_directories(folder);
      s_runs->push_back(runSurvey(surveys[i].first, folder, surveys[i].second));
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

// From 20 to 30 m out only the outer line's frames see the ground, near their edges; the mesh
// there is cut as fine as over the flown area and follows its few measurements, so that content
// stays within a few GSD of its place instead of folding or waving.
TEST_F(ReliefSurveyRun, theMapStaysInPlaceUpTo30mBeyondTheFlownLines) {
  for (const SurveyRun& run : *s_runs) {
    SCOPED_TRACE(run.name);
    ASSERT_EQ(run.mapping.outcome.finalState, PipelineState::END) << run.mapping.outcome.error;
    for (const truth::BandScore& band : run.mapping.scores.bands) {
      SCOPED_TRACE(bandName(band));
      if (band.toM <= 20.0 || band.toM > 30.0) continue;
      EXPECT_LE(band.p90Px, 2.5);
      EXPECT_LE(band.heightMedianAbsErrorM, 0.6);
    }
  }
}

// Further out, at the map's corners beyond the ends of the outer lines, one frame alone sees the
// ground and the mesh goes on past its last measurements. On the small surveys those lie within
// a few metres of the corner tiles, and the mesh, bending with them, keeps the tiles in place
// (held by the neighbours' planes as hard as inside, it stayed in the plane of the measured
// faces further in and put tiles 6 to 17 GSD off). The DJI flight's worst corner tile lies 17 m
// beyond its last measurements, where the slope carried on is 0.1 off the ground's and puts it
// 8 GSD off; that flight's corners are not held.
TEST_F(ReliefSurveyRun, theSmallSurveysStayInPlaceUpTo40mBeyondTheFlownLines) {
  for (const SurveyRun& run : *s_runs) {
    if (run.name == "DJI flight") continue;
    SCOPED_TRACE(run.name);
    ASSERT_EQ(run.mapping.outcome.finalState, PipelineState::END) << run.mapping.outcome.error;
    for (const truth::BandScore& band : run.mapping.scores.bands) {
      SCOPED_TRACE(bandName(band));
      if (band.toM <= 30.0) continue;
      EXPECT_LE(band.p90Px, 2.5);
      EXPECT_LE(band.heightMedianAbsErrorM, 0.6);
    }
  }
}

// The goals of a survey whose camera is known, on the DJI flight: what its GPS knows of place
// and size within 0.1 %, the heights within 0.3 m.
TEST_F(ReliefSurveyRun, theDjiFlightHoldsTheGoalsOfAKnownCamera) {
  const SurveyRun& run = s_runs->back();
  ASSERT_EQ(run.name, "DJI flight");
  ASSERT_EQ(run.mapping.outcome.finalState, PipelineState::END) << run.mapping.outcome.error;
  const truth::MapScores& scores = run.mapping.scores;
  EXPECT_LE(scores.flown().rmsPx, 1.0);
  EXPECT_NEAR(scores.scaleError, 0.0, 1e-3);
  EXPECT_NEAR(scores.heightBiasM, 0.0, 0.3);
  EXPECT_LE(scores.flown().heightMedianAbsErrorM, 0.3);
}

// The built-in camera database describes its cameras without lens distortion. A DJI flight whose
// frames carry no lens calibration is processed through that lens of the right focal length but
// without the barrel distortion of this one (k1 -0.012, k2 0.008) or its principal point 17 px
// off the frame's centre. Given the true k1 and k2, the rest of the run meets the goals (0.19 GSD,
// -0.02 %, 0.02 m). The mesh adjustment hardly sees the radial terms: every lens tried leaves the
// same pixel cost, the faces' planes and the cameras' heights taking the error up, while the map's
// scale moves by about -2 dk1 - dk2; the terms it finds (k1 -0.0092, k2 0.0051) are those its
// priors set, and leave the map 0.29 % small, 0.2 m high and 1.39 GSD RMS.
//
// Tie points chained over three frames or more, each a point of its own, with the focal length,
// the principal point and the radial and decentring terms free, find k1 -0.0116, -0.0121 and
// -0.0121, k2 0.0080 to 0.0081, the focal length within 0.14 % and the principal point within
// 0.1 px on this draw of the flight's noise and seeds 10 and 12, once the observations more than
// three times the median distance off are dropped (at six times, seed 12 found k1 -0.0127 and a
// focal length 0.2 % short, 0.13 % large); the maps come out -0.09 %, -0.00 % and -0.02 % (0.45,
// 0.14 and 0.14 GSD), within 0.09 m of the heights. Seed 7's lens adds 0.07 % to the spread of its
// scale: the 0.1 % wanted is met without much room. The pull to the GPS positions, 0.1 px per
// metre, is about what pixels of 0.25 px and GPS of 2 m weigh; a pull twenty times harder gave
// seed 7 of the independent survey generator a better lens and its seeds 8 and 9 worse ones.
//
// The tracks chain every match whose two rays meet within 3.6 px of both features, the block as
// the mesh adjustment left it. Chained from the homography's inliers alone they lose a fifth of
// the matches (55000 of 292000), those that the relief and the lens carry farthest from one
// plane, and the rest lean k1 towards none.
//
// On Brighton's 1036 tracks over flat ground the same adjustment finds k1 0.037, k2 0.033 and a
// focal length 15 % long, and its lens would add 0.47 % to the spread of the map's scale; so its
// lens stays as described.
class UncalibratedLensSurvey : public ::testing::TestWithParam<unsigned> {};

TEST_P(UncalibratedLensSurvey, theMapHoldsTheGoalsOfAKnownCamera) {
  const velmora::sys::file::UniqueTemporaryDir folder;
  truth::ReliefSurveySetup setup = djiFlight();
  setup.focalMm = 4.7;
  setup.sensorWidthMm = 6.256;
  setup.calibratedCamera = false;
  setup.seed = GetParam();
  const SurveyRun run = runSurvey("uncalibrated lens", folder.path().toStdString(), setup);
  report(run);
  ASSERT_EQ(run.mapping.outcome.finalState, PipelineState::END) << run.mapping.outcome.error;
  EXPECT_LE(run.mapping.scores.flown().rmsPx, 1.0);
  EXPECT_NEAR(run.mapping.scores.scaleError, 0.0, 1e-3);
  EXPECT_NEAR(run.mapping.scores.heightBiasM, 0.0, 0.3);
  EXPECT_LE(run.mapping.scores.flown().heightMedianAbsErrorM, 0.3);
}

// The flight's own draw and two others.
INSTANTIATE_TEST_SUITE_P(NoiseDraws, UncalibratedLensSurvey,
                         ::testing::Values(truth::ReliefSurveySetup{}.seed, 10u, 12u),
                         [](const ::testing::TestParamInfo<unsigned>& draw) {
                           return "seed" + std::to_string(draw.param);
                         });

}  // namespace
}  // namespace quarn::pipeline
