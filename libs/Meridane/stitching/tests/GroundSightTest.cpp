// Which true frames see a ground point: a frame 100 m over the origin looking straight down,
// 400 x 300 pixels of focal length 200, so that its image reaches 100 m east and west and 75 m
// north and south on the level of the origin.

#include "Meridane/stitching/testing/GroundSight.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace testing = quarn::stitching::testing;

testing::TrueFrame downwardFrame(const Eigen::Vector3d& centre) {
  testing::TrueFrame frame;
  frame.centre = centre;
  // x east, y south, z down
  frame.worldFromCamera = Eigen::Vector3d(1.0, -1.0, -1.0).asDiagonal();
  frame.cols = 400;
  frame.rows = 300;
  frame.focalPx = 200.0;
  frame.principalPx = Eigen::Vector2d(200.0, 150.0);
  return frame;
}

TEST(GroundSight, aFrameSeesWhatItsImageHoldsAfterItsDistortion) {
  struct Case {
    std::string name;
    Eigen::Vector3d point;
    double k1;
    double p1;
    bool seen;
  };
  const std::vector<Case> cases = {
      {"under the centre", {0.0, 0.0, 0.0}, 0.0, 0.0, true},
      {"inside the east edge", {99.0, 0.0, 0.0}, 0.0, 0.0, true},
      {"beyond the east edge", {101.0, 0.0, 0.0}, 0.0, 0.0, false},
      {"beyond the north edge", {0.0, 76.0, 0.0}, 0.0, 0.0, false},
      {"inside the south-west corner", {-99.0, -74.0, 0.0}, 0.0, 0.0, true},
      // 50 m down the footprint is half as wide
      {"beyond the east edge on higher ground", {51.0, 0.0, 50.0}, 0.0, 0.0, false},
      {"above the camera", {0.0, 0.0, 150.0}, 0.0, 0.0, false},
      // barrel distortion draws the ray 1.05 out to 1.05 * (1 - 0.1 * 1.05²) = 0.934
      {"beyond the edge, drawn in by barrel distortion", {105.0, 0.0, 0.0}, -0.1, 0.0, true},
      // pincushion pushes the ray 0.95 out to 0.95 * (1 + 0.1 * 0.95²) = 1.036
      {"inside the edge, pushed out by pincushion", {95.0, 0.0, 0.0}, 0.1, 0.0, false},
      // p1 moves the row by p1 (r² + 2 y²) towards the south: 0.74 by 0.082 past the edge at
      // 0.75, -0.77 by 0.089 back inside
      {"inside the south edge, pushed out by decentring", {0.0, -74.0, 0.0}, 0.0, 0.05, false},
      {"beyond the north edge, drawn in by decentring", {0.0, 77.0, 0.0}, 0.0, 0.05, true},
      // a fold of the polynomial would bring this far ray back into the image
      {"far beyond the image with a strong barrel", {250.0, 0.0, 0.0}, -0.2, 0.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TrueFrame frame = downwardFrame(Eigen::Vector3d(0.0, 0.0, 100.0));
    frame.brown[0] = c.k1;
    frame.brown[2] = c.p1;
    EXPECT_EQ(testing::frameSees(frame, c.point), c.seen);
  }
}

TEST(GroundSight, framesSeeingCountsTheFramesWhoseImagesHoldThePoint) {
  // footprints of x in [-100, 100] and [50, 250]
  const std::vector<testing::TrueFrame> frames = {downwardFrame({0.0, 0.0, 100.0}),
                                                  downwardFrame({150.0, 0.0, 100.0})};
  EXPECT_EQ(testing::framesSeeing(frames, {-50.0, 0.0, 0.0}), 1u);
  EXPECT_EQ(testing::framesSeeing(frames, {75.0, 0.0, 0.0}), 2u);
  EXPECT_EQ(testing::framesSeeing(frames, {200.0, 0.0, 0.0}), 1u);
  EXPECT_EQ(testing::framesSeeing(frames, {300.0, 0.0, 0.0}), 0u);
}

}  // namespace
