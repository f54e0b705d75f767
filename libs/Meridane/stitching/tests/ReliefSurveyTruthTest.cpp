// The survey over relief composed on the ground mesh from its own files, through the camera the
// capture loader makes of their tags, at the true poses over the true ground: the map that
// mapping the survey should give, which scores as the truth does. So the renderer, the tags, the
// lens and the score agree with the processing library, and what a processing run loses it
// loses in finding the poses and the ground.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Meridane/geocamera/RigManager.h"
#include "Meridane/geocamera/testing/CaptureTestSupport.h"
#include "Meridane/stitching/testing/DatasetCaptures.h"
#include "Meridane/stitching/testing/MapScore.h"
#include "Meridane/stitching/testing/MeshRun.h"
#include "Meridane/stitching/testing/ReliefSurvey.h"
#include "Velmora/sys/UniqueTemporaryDir.h"

namespace {

namespace stitching = quarn::stitching;
namespace testing = quarn::stitching::testing;
namespace geocamera = quarn::geocamera;

TEST(ReliefSurveyTruth, theCapturesAtTheirTruePosesOnTheTrueGroundComposeIntoTheTruth) {
  const velmora::sys::file::UniqueTemporaryDir folder;
  testing::ReliefSurveySetup setup;
  setup.folder = folder.path().toStdString();
  setup.frameScale = 0.2;
  setup.lines = 2;
  setup.imagesPerLine = 4;
  const testing::ReliefSurvey survey = testing::makeReliefSurvey(setup);

  geocamera::RigManager manager(geocamera::testing::builtInDatabase(survey.cameraXml));
  const auto rig = geocamera::testing::registerRig(manager, {survey.poses.front().path});
  ASSERT_TRUE(rig.has_value());
  const std::vector<quarn::image::Band> bands = manager.getRig(*rig).getBands();
  stitching::CameraMap cameras;
  for (const testing::SurveyPose& pose : survey.poses) {
    auto camera =
        manager.processCapture({pose.path}, bands, quarn::image::StorageType::UINT8, *rig, {});
    ASSERT_NE(camera, nullptr) << pose.path;
    camera->setAdjustedValues(true, pose.position, pose.orientation);
    cameras[cameras.size()] = std::move(camera);
  }

  stitching::Tiler tiler = testing::tilerOver(cameras, survey.gsdM, 30.0, 256, survey.projection);
  testing::MeshRun run(std::move(cameras), std::move(tiler));

  const Eigen::AlignedBox2d ground(survey.flownArea.min().array() - 60.0,
                                   survey.flownArea.max().array() + 60.0);
  run.mesh = testing::trueGroundMesh(survey, ground, 2.0);
  run.colorBalance.enable = false;
  run.threads = 4;
  ASSERT_EQ(run.composeOnMesh<unsigned char>(setup.folder), 0u);

  testing::MapScoreSetup score;
  score.orthomosaicPath = setup.folder + "/" + run.mosaicName;
  score.elevationPath = setup.folder + "/" + run.elevationName;
  score.truthOrthomosaicPath = survey.orthomosaicPath;
  score.truthElevationPath = survey.elevationPath;
  score.flownArea = survey.flownArea;
  const testing::MapScores scores = testing::scoreMap(score);
  const testing::BandScore& flown = scores.flown();
  EXPECT_GT(flown.tiles, 10u);
  EXPECT_LT(scores.offsetPx.norm(), 0.2);
  EXPECT_LT(flown.rmsPx, 0.2);
  EXPECT_LT(flown.p90Px, 0.3);
  EXPECT_NEAR(scores.scaleError, 0.0, 2e-4);
  EXPECT_NEAR(scores.rotationDeg, 0.0, 0.01);
  EXPECT_NEAR(scores.heightBiasM, 0.0, 0.02);
  EXPECT_LT(flown.heightMedianAbsErrorM, 0.02);
}

}  // namespace
