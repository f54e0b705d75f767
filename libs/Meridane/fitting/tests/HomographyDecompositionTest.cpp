#include "Meridane/fitting/HomographyDecomposition.h"
#include "Velmora/sys/testing/SharedData.h"

#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>
#include <Eigen/Geometry>
#include <opencv2/calib3d.hpp>
#include <opencv2/core/eigen.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace quarn::fitting {
namespace {

double angleBetween(const Eigen::Matrix3d& a, const Eigen::Matrix3d& b) {
  return Eigen::AngleAxisd(a.transpose() * b).angle();
}

double angleBetween(const Eigen::Vector3d& a, const Eigen::Vector3d& b) {
  return std::atan2(a.cross(b).norm(), a.dot(b));
}

Eigen::Matrix3d intrinsics(double f, double cx, double cy) {
  Eigen::Matrix3d k;
  k << f, 0, cx, 0, f, cy, 0, 0, 1;
  return k;
}

TEST(GetEuclideanHomographyTest, RemovesTheIntrinsics) {
  Eigen::Matrix3d h;
  h << 1.1, 0.2, 3.0, -0.1, 0.9, 4.0, 1e-3, 2e-3, 1.0;
  EXPECT_TRUE(getEuclideanHomography(h, 1.0, 1.0, {0, 0}, {0, 0}).isApprox(h, 1e-15));

  const Eigen::Matrix3d k1 = intrinsics(800.0, 320.0, 240.0);
  const Eigen::Matrix3d k2 = intrinsics(1200.5, 640.0, 480.0);
  const Eigen::Matrix3d changeOfIntrinsics = k2 * k1.inverse();
  EXPECT_TRUE(getEuclideanHomography(changeOfIntrinsics, 800.0, 1200.5, {320, 240}, {640, 480})
                  .isApprox(Eigen::Matrix3d::Identity(), 1e-12));
}

TEST(DecomposeHomographyTest, KeepsOnlySolutionsWithThePlaneInFront) {
  const Eigen::Matrix3d rotation =
      Eigen::AngleAxisd(0.2, Eigen::Vector3d(0.3, -1.0, 0.2).normalized()).toRotationMatrix();
  const Eigen::Vector3d translation(0.3, -0.1, 0.05);
  const Eigen::Vector3d normal = Eigen::Vector3d(0.1, 0.2, 1.0).normalized();
  const Eigen::Matrix3d h = rotation + translation * normal.transpose();

  const std::vector<Decomposition> solutions = decomposeHomography(h);
  ASSERT_FALSE(solutions.empty());
  for (const Decomposition& s : solutions) {
    EXPECT_GT(s.normal.z(), 0.0);
    EXPECT_GT((s.rotation * s.normal).dot(h.col(2)), 0.0);
  }
  const Decomposition chosen = getValidDecomposition(solutions, rotation);
  EXPECT_LT(angleBetween(chosen.rotation, rotation), 1e-9);
  EXPECT_LT(angleBetween(chosen.normal, normal), 1e-9);
  EXPECT_LT((chosen.translation - translation).norm(), 1e-9);
}

TEST(DecomposeHomographyTest, AHomographyWithThePlaneBehindHasNoSolution) {
  // The negated homography maps the first image's centre behind every
  // candidate plane.
  const Eigen::Matrix3d h =
      -(Eigen::Matrix3d::Identity() +
        Eigen::Vector3d(0.2, 0.0, 0.0) * Eigen::Vector3d::UnitZ().transpose());
  EXPECT_TRUE(decomposeHomography(h).empty());
  EXPECT_TRUE(getProjectedImagePositions(h, Eigen::Matrix3d::Identity(),
                                         Eigen::Matrix3d::Identity(), {0, 0, 0}, {1, 0, 0}, {0, 0},
                                         1.0, {{0, 0}})
                  .empty());
}

TEST(GetValidDecompositionTest, PicksTheClosestRotationAndTheEarlierOnTies) {
  const Eigen::Matrix3d reference =
      Eigen::AngleAxisd(0.5, Eigen::Vector3d::UnitZ()).toRotationMatrix();
  const auto solution = [](double angle, double normalX) {
    return Decomposition{Eigen::AngleAxisd(angle, Eigen::Vector3d::UnitZ()).toRotationMatrix(),
                         Eigen::Vector3d::Zero(), Eigen::Vector3d(normalX, 0, 1).normalized()};
  };
  const std::vector<Decomposition> solutions = {solution(0.0, 0.0), solution(0.4, 1.0),
                                                solution(0.6, 2.0), solution(0.5 + M_PI, 3.0)};
  EXPECT_EQ(getValidDecomposition(solutions, reference).normal, solutions[1].normal);
  EXPECT_EQ(getValidDecomposition({solutions[2], solutions[1]}, reference).normal,
            solutions[2].normal);
  EXPECT_THROW(getValidDecomposition({}, reference), std::invalid_argument);
}

TEST(GetProjectedImagePositionsTest, IntersectsRaysWithTheScaledPlane) {
  // Plane z = 10 below a first camera at the origin, second camera 1 to the
  // side: translation over distance is 0.1.
  const Eigen::Matrix3d h = Eigen::Matrix3d::Identity() +
                            Eigen::Vector3d(-0.1, 0, 0) * Eigen::Vector3d::UnitZ().transpose();
  const Eigen::Matrix3d identity = Eigen::Matrix3d::Identity();
  const Eigen::Vector2f centre(100.0f, 50.0f);
  const std::vector<Eigen::Vector2d> pixels = {{100, 50}, {1e9, 50}, {300, 250}};
  const std::vector<Eigen::Vector3d> points = getProjectedImagePositions(
      h, identity, identity, {0, 0, 0}, {1, 0, 0}, centre, 200.0, pixels);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_LT((points[0] - Eigen::Vector3d(0, 0, 10)).norm(), 1e-9);
  EXPECT_LT((points[1] - Eigen::Vector3d(10, 10, 10)).norm(), 1e-9);
}

// A real photograph of an 11 x 8 corner chessboard, nearly face-on: the
// homography from a fronto-parallel virtual camera decomposes into the pose
// that OpenCV's planar PnP finds on the same corners.
TEST(DecomposeHomographyTest, ChessboardPoseAgreesWithPlanarPnp) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const cv::Mat image = cv::imread(QUARN_SHARED_DATA_DIR "/dji-mini3pro-chessboard/DJI_0218.JPG",
                                   cv::IMREAD_GRAYSCALE);
  ASSERT_FALSE(image.empty());
  cv::Mat half;
  cv::resize(image, half, cv::Size(), 0.5, 0.5, cv::INTER_AREA);
  const cv::Size pattern(11, 8);
  std::vector<cv::Point2f> corners;
  ASSERT_TRUE(cv::findChessboardCornersSB(half, pattern, corners));
  std::vector<cv::Point3f> board;
  std::vector<cv::Point2f> boardPlane;
  for (int i = 0; i < pattern.area(); ++i) {
    corners[static_cast<std::size_t>(i)] =
        corners[static_cast<std::size_t>(i)] * 2.0f + cv::Point2f(0.5f, 0.5f);
    board.emplace_back(static_cast<float>(i % pattern.width), static_cast<float>(i / pattern.width),
                       0.0f);
    boardPlane.emplace_back(board.back().x, board.back().y);
  }
  // Refined at full resolution: planar PnP is sensitive to corner noise when
  // the board is nearly face-on.
  cv::cornerSubPix(image, corners, cv::Size(7, 7), cv::Size(-1, -1),
                   cv::TermCriteria(cv::TermCriteria::EPS + cv::TermCriteria::COUNT, 50, 1e-3));

  // 24 mm in 35 mm terms over the 4032 px wide frame.
  const double focal = 2688.0;
  const Eigen::Vector2f centre(image.cols / 2.0f, image.rows / 2.0f);
  cv::Mat k;
  cv::eigen2cv(intrinsics(focal, centre.x(), centre.y()), k);
  cv::Mat rvec;
  cv::Mat tvec;
  ASSERT_TRUE(cv::solvePnP(board, corners, k, cv::noArray(), rvec, tvec, false, cv::SOLVEPNP_IPPE));
  // IPPE reads the rotation off the homography's Jacobian at the board's
  // centre, which lens distortion tilts by about a degree here; refined on
  // the reprojection error it gives the pose of the whole board.
  const cv::Mat ippeRvec = rvec.clone();
  cv::solvePnPRefineLM(board, corners, k, cv::noArray(), rvec, tvec);
  const auto toRotation = [](const cv::Mat& r) {
    cv::Mat rotationCv;
    cv::Rodrigues(r, rotationCv);
    Eigen::Matrix3d rotation;
    cv::cv2eigen(rotationCv, rotation);
    return rotation;
  };
  const Eigen::Matrix3d pnpRotation = toRotation(rvec);

  // The virtual first camera sees the board plane at distance 10 with focal
  // length 10, so board units are its pixels.
  const double distance = 10.0;
  Eigen::Matrix3d pixelHomography;
  cv::cv2eigen(cv::findHomography(boardPlane, corners, 0), pixelHomography);
  const Eigen::Matrix3d euclidean =
      getEuclideanHomography(pixelHomography, distance, focal, {0.0f, 0.0f}, centre);

  const std::vector<Decomposition> solutions = decomposeHomography(euclidean);
  ASSERT_FALSE(solutions.empty());
  // A prior that is 5 degrees off, as a GPS and gimbal pose would be.
  const Eigen::Matrix3d prior =
      pnpRotation * Eigen::AngleAxisd(5.0 * M_PI / 180.0, Eigen::Vector3d(1, 1, 0).normalized())
                        .toRotationMatrix();
  const Decomposition chosen = getValidDecomposition(solutions, prior);
  const double oneDegree = M_PI / 180.0;
  EXPECT_LT(angleBetween(chosen.rotation, pnpRotation), oneDegree);
  EXPECT_LT(angleBetween(chosen.rotation, toRotation(ippeRvec)), 2.0 * oneDegree);
  EXPECT_LT(angleBetween(chosen.normal, Eigen::Vector3d::UnitZ()), oneDegree);
  const Eigen::Vector3d normalInSecond = chosen.rotation * chosen.normal;
  EXPECT_LT(angleBetween(normalInSecond, Eigen::Vector3d(pnpRotation.col(2))), oneDegree);
}

}  // namespace
}  // namespace quarn::fitting
