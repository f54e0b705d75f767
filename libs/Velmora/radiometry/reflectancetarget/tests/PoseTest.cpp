/*
 * Tests the pose chain on noise-free synthetic data: pixels become bearings, a minimal solver
 * gives a first pose, and robust optimisation refines it. A separate pinhole formula supplies the
 * expected pixels, and OpenCV's solvePnP gives a second opinion on the pose. The remaining cases
 * cover the error scale used by the optimiser, the projected reflectance contour and the
 * metres-per-pixel scale, including inputs for which no result is returned.
 */
#include "Velmora/radiometry/reflectancetarget/Pose.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <opencv2/calib3d.hpp>
#include <opencv2/core/eigen.hpp>
#include <stdexcept>

#include "Velmora/camera/calib/CameraProjection.h"
#include "Velmora/radiometry/reflectancetarget/detail/PoseOptimiser.h"
#include "Velmora/radiometry/reflectancetarget/tests/SyntheticPanel.h"

namespace velmora::reflectancetarget {
namespace {

using testing::downwardPose;
using testing::pinholeSensor;

const ShutterParameters kGlobal = camera::GlobalShutterParameters{};

Points3D panelGrid() {
  // the minimal pose reads the first four, so they must not be collinear
  Points3D points = {{0, 0, 0}, {0.15, 0, 0}, {0.15, -0.08, 0}, {0, -0.08, 0}};
  // Six further points bring the total to ten, all in the plane z = 0, so the refinement has more
  // data than the minimal solver.
  for (double x : {0.05, 0.1}) {
    for (double y : {0.0, -0.04, -0.08}) points.emplace_back(x, y, 0.0);
  }
  return points;
}

Eigen::Vector2d pinholeProjection(const Pose& pose, const Eigen::Vector3d& p) {
  // The rotation turns camera axes into target axes and the position is the camera centre, so the
  // transpose takes a target point into the camera frame. The point must have a positive c.z to be
  // in view.
  const Eigen::Vector3d c = pose.rotation.toRotationMatrix().transpose() * (p - pose.position);
  return {testing::kFocalPx * c.x() / c.z() + testing::kWidth / 2.0,
          testing::kFocalPx * c.y() / c.z() + testing::kHeight / 2.0};
}

// angularDistance returns radians and ignores the sign of a quaternion, so q and -q count as the
// same rotation.
double angleDeg(const Eigen::Quaterniond& a, const Eigen::Quaterniond& b) {
  return a.angularDistance(b) * 180.0 / M_PI;
}

TEST(Pose, cameraParametersProjectLikeThePose) {
  const Pose pose = downwardPose({0.08, -0.05, 0.6}, 0.2);
  const camera::CameraParameters parameters =
      cameraParametersFromPose(pinholeSensor(), kGlobal, pose);
  for (const Eigen::Vector3d& p : panelGrid()) {
    const auto pixel = camera::project(parameters, p);
    // The result must be tested before it is dereferenced, since a projection can come back empty.
    ASSERT_TRUE(pixel);
    EXPECT_LT((*pixel - pinholeProjection(pose, p)).norm(), 1e-6);
  }
}

TEST(Pose, minimalAndRefinedPoseRecoverTheTruthAndAgreeWithSolvePnP) {
  const Pose truth = downwardPose({0.07, -0.03, 0.8}, 0.3);
  const Points3D points3D = panelGrid();
  Points2D points2D;
  for (const Eigen::Vector3d& p : points3D) points2D.push_back(pinholeProjection(truth, p));

  const Points3D bearings = computeHomogeneousPoints(points2D, pinholeSensor(), kGlobal);
  ASSERT_EQ(bearings.size(), points2D.size());
  const Pose minimal = estimatePoseMinimal(bearings, points3D);
  // The refinement starts from the minimal pose, so a poor first estimate would show in both
  // checks below.
  const Pose refined = optimisePose(points2D, points3D, pinholeSensor(), kGlobal, minimal);
  for (const Pose& pose : {minimal, refined}) {
    EXPECT_LT((pose.position - truth.position).norm(), 1e-3);
    EXPECT_LT(angleDeg(pose.rotation, truth.rotation), 0.1);
  }

  std::vector<cv::Point3d> object;
  std::vector<cv::Point2d> image;
  for (std::size_t i = 0; i < points3D.size(); ++i) {
    object.emplace_back(points3D[i].x(), points3D[i].y(), points3D[i].z());
    image.emplace_back(points2D[i].x(), points2D[i].y());
  }
  const cv::Matx33d k(testing::kFocalPx, 0, testing::kWidth / 2.0, 0, testing::kFocalPx,
                      testing::kHeight / 2.0, 0, 0, 1);
  cv::Mat rvec, tvec, rmat;
  ASSERT_TRUE(cv::solvePnP(object, image, k, cv::noArray(), rvec, tvec));
  cv::Rodrigues(rvec, rmat);
  Eigen::Matrix3d cameraFromTarget;
  Eigen::Vector3d t;
  cv::cv2eigen(rmat, cameraFromTarget);
  cv::cv2eigen(tvec, t);
  // OpenCV returns the transform from target to camera, x' = R x + t, whereas Pose holds the
  // inverse: the camera centre is -R^T t and the rotation is R^T.
  EXPECT_LT((refined.position - (-cameraFromTarget.transpose() * t)).norm(), 1e-3);
  EXPECT_LT(angleDeg(refined.rotation, Eigen::Quaterniond(cameraFromTarget.transpose())), 0.1);
}

TEST(Pose, minimalPoseRejectsBadCounts) {
  struct Case {
    std::size_t bearings, points;
    const char* text;
  };
  // Three pairs are equal in number but too few; four against five is enough but unequal, so each
  // row reaches a different message.
  const Case cases[] = {{3, 3, "Not enough correspondences to obtain a pose."},
                        {4, 5, "Point count does not match"}};
  for (const Case& c : cases) {
    try {
      estimatePoseMinimal(Points3D(c.bearings, Eigen::Vector3d::UnitZ()),
                          Points3D(c.points, Eigen::Vector3d::Zero()));
      ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), c.text);
    }
  }
}

TEST(Pose, costFunctorRejectsUnequalLists) {
  // The points get no coordinates; only the list sizes matter, as the constructor must throw
  // before any evaluation. The message names the 3D count first.
  const Points2D points2D(4);
  const Points3D points3D(5);
  const camera::CameraParameters parameters =
      cameraParametersFromPose(pinholeSensor(), kGlobal, downwardPose({0, 0, 1}, 0));
  try {
    PoseCostFunctor(points2D, points3D, std::make_shared<CalibCamera>(parameters), 1.0, 0.01);
    ADD_FAILURE();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "3D and 2D points must have the same size. Actual sizes: 5 vs. 4");
  }
}

TEST(Pose, robustScaleOfTheReprojectionErrors) {
  const Pose pose = downwardPose({0.05, -0.05, 1.0}, 0.0);
  struct Case {
    std::vector<double> errors;
    double sigma;
  };
  std::vector<double> twenty(20);
  for (int i = 0; i < 20; ++i) twenty[i] = 1.0 + i;  // m = 2, t = 3: s = 6
  // The third row is a tenth of the second. In squared pixels that would shrink 0.16 to 0.0016, so
  // the lower limit of 0.1 applies.
  const Case cases[] = {{{1, 2, 3, 4}, 9.0},
                        {{0.1, 0.1, 0.1, 0.1}, 0.16},
                        {{0.01, 0.01, 0.01, 0.01}, 0.1},
                        {twenty, 9.0}};
  for (const Case& c : cases) {
    Points3D points3D;
    Points2D points2D;
    for (std::size_t i = 0; i < c.errors.size(); ++i) {
      points3D.emplace_back(0.01 * i, -0.01 * i, 0.0);
      // The offset is along x only, so the reprojection error at the true pose has exactly the
      // listed length.
      points2D.push_back(pinholeProjection(pose, points3D.back()) +
                         Eigen::Vector2d(c.errors[i], 0));
    }
    // The optimiser keeps references to both lists, so they are declared before it and outlive it.
    // It is given the true pose and no solve is run, which leaves the inserted errors unchanged.
    PoseOptimiser optimiser(points2D, points3D,
                            cameraParametersFromPose(pinholeSensor(), kGlobal, pose));
    optimiser.computeCovariance();
    EXPECT_NEAR(optimiser.sigma(), c.sigma, 1e-6);
  }
}

TEST(Pose, contourRoundsHalvesAwayFromZeroAndIsAllOrNothing) {
  const Pose pose = downwardPose({0.0, 0.0, 1.0}, 0.0);
  // pixel = 640 + 1000 x, 480 - 1000 y
  const Points3D outline = {{0.0105, 0.0, 0}, {0.010499, 0, 0}, {-0.0105, 0.0, 0}};
  const auto contour = getReflectanceContour(pinholeSensor(), kGlobal, outline, pose);
  ASSERT_EQ(contour.size(), 3u);
  EXPECT_EQ(contour[0], Eigen::Vector2i(651, 480));
  EXPECT_EQ(contour[1], Eigen::Vector2i(650, 480));
  EXPECT_EQ(contour[2], Eigen::Vector2i(630, 480));
  // A point 5 m to the side projects to x = 5640, far outside the image, and takes the valid point
  // with it.
  EXPECT_TRUE(
      getReflectanceContour(pinholeSensor(), kGlobal, {{0, 0, 0}, {5.0, 0, 0}}, pose).empty());
  // The camera is at height 1 looking down, so a point at height 2 lies behind it.
  EXPECT_TRUE(getReflectanceContour(pinholeSensor(), kGlobal, {{0, 0, 2.0}}, pose).empty());
}

TEST(Pose, scaleIsThePerimeterRatio) {
  const Points2D square2D = {{0, 0}, {50, 0}, {50, 50}, {0, 50}};
  const Points3D square3D = {{0, 0, 0}, {0.1, 0, 0}, {0.1, 0.1, 0}, {0, 0.1, 0}};
  // The perimeters are 0.4 m and 200 px, so one pixel covers 0.002 m.
  EXPECT_FLOAT_EQ(*estimateScale({square2D, square3D}), 0.002f);
  // No scale exists for a single point, whose perimeter is zero, for lists of different length, or
  // for empty lists.
  EXPECT_FALSE(estimateScale({{{1, 1}}, {{0, 0, 0}}}));
  EXPECT_FALSE(estimateScale({square2D, Points3D(5)}));
  EXPECT_FALSE(estimateScale({}));
  // rays parallel to the image plane give non-finite pixels: no scale, not a NaN one
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Points2D broken = square2D;
  broken[2] = {nan, nan};
  EXPECT_FALSE(estimateScale({broken, square3D}));
  // The first two rays have z = 0, so dividing by depth gives infinite or undefined pixels, which
  // must not reach the caller as a scale.
  const Points3D sideways = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const Points3D triangle = {{0, 0, 0}, {0.1, 0, 0}, {0, 0.1, 0}};
  const Points2D undistorted = undistortedFromHomogeneousPoints(sideways, pinholeSensor(), kGlobal);
  EXPECT_FALSE(estimateScale({undistorted, triangle}));
}

TEST(Pose, undistortedPixelsOfRays) {
  const Points2D pixels = undistortedFromHomogeneousPoints({{0.1, -0.2, 1.0}, {0.2, 0.1, 2.0}},
                                                           pinholeSensor(), kGlobal);
  // 640 + 1000 * 0.1 = 740 and 480 - 1000 * 0.2 = 280. The second ray is divided by its depth of 2
  // first, giving 740 and 480 + 50 = 530.
  EXPECT_LT((pixels[0] - Eigen::Vector2d(740, 280)).norm(), 1e-9);
  EXPECT_LT((pixels[1] - Eigen::Vector2d(740, 530)).norm(), 1e-9);
}

}  // namespace
}  // namespace velmora::reflectancetarget
