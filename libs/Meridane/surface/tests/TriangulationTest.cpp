/*
 * Checks the projection matrix and the linear triangulation against separate references: the View
 * struct's own arithmetic, a matrix worked out by hand, and OpenCV. Most cases pose cameras,
 * project known ground points to pixels and triangulate them back. Noise is added only where two
 * solvers are compared, because noisy pixels no longer lead back to the true point. The multi-view
 * cases share four cameras set up by a fixture.
 */
#include "Meridane/surface/Triangulation.h"

#include <random>
#include <stdexcept>

#include <gtest/gtest.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/core/eigen.hpp>

namespace quarn::bundle {
namespace {

// Pinhole camera given by its pose and intrinsics, projecting through its own
// camera-frame arithmetic so that the projection matrix is checked, not reused.
struct View {
  // Expected to be of unit length: project() uses the conjugate as the inverse.
  Eigen::Quaterniond worldFromCamera;
  Eigen::Vector3d centre;
  Eigen::Vector2d principalPointPx;
  double focalPx;

  // Moves the point into the camera frame, divides by depth, then scales and shifts to pixels. The
  // depth is not checked, so a point behind the camera still gives a pixel; the scenes here keep
  // their points in front.
  Eigen::Vector2d project(const Eigen::Vector3d& world) const {
    const Eigen::Vector3d camera = worldFromCamera.conjugate() * (world - centre);
    return focalPx * camera.head<2>() / camera.z() + principalPointPx;
  }
  ProjectionMatrix projection() const {
    return getProjectionMatrix(worldFromCamera, centre, principalPointPx, focalPx);
  }
};

// Camera z (forward) towards `target`.
View lookAt(const Eigen::Vector3d& centre, const Eigen::Vector3d& target, double focalPx = 1200.0,
            const Eigen::Vector2d& principalPointPx = {960.0, 640.0}) {
  const Eigen::Vector3d z = (target - centre).normalized();
  // Crossing with world y fixes the roll about the viewing axis. Looking along y itself would make
  // this product zero and leave no usable x axis; looking straight down gives z = (0, 0, -1) and x
  // = (-1, 0, 0).
  const Eigen::Vector3d x = Eigen::Vector3d::UnitY().cross(z).normalized();
  Eigen::Matrix3d worldFromCamera;
  // The columns are the camera axes in world coordinates, which makes the matrix camera to world.
  // z cross x, in this order, keeps the frame right-handed; the reverse would give a reflection,
  // which no quaternion can express.
  worldFromCamera << x, z.cross(x), z;
  return {Eigen::Quaterniond(worldFromCamera), centre, principalPointPx, focalPx};
}

// Rotation by pi about x: camera z looks down, camera y points south.
const Eigen::Quaterniond kNadir(0.0, 1.0, 0.0, 0.0);

TEST(Triangulation, projectionMatrixMapsCameraFrameToPixels) {
  const View view = lookAt({3.0, -4.0, 50.0}, {10.0, 5.0, 0.0}, 800.0, {320.0, 240.0});
  const ProjectionMatrix p = view.projection();
  const Eigen::Vector3d points[] = {{10.0, 5.0, 0.0}, {-2.0, 7.5, 3.0}, {20.0, -1.0, -4.0}};
  for (const Eigen::Vector3d& point : points) {
    SCOPED_TRACE(point.transpose());
    // Left undivided, so that the third component can be checked as the depth before hnormalized()
    // divides by it.
    const Eigen::Vector3d image = p * point.homogeneous();
    EXPECT_GT(image.z(), 0.0);  // in front of the camera
    EXPECT_TRUE(image.hnormalized().isApprox(view.project(point), 1e-12));
  }
  // The camera looks straight at this point, so it must land on the principal point.
  EXPECT_TRUE(view.project({10.0, 5.0, 0.0}).isApprox(Eigen::Vector2d(320.0, 240.0), 1e-12));
}

TEST(Triangulation, projectionMatrixUsesQuaternionAsGiven) {
  // Doubling the identity leaves x = y = z = 0, so the formula still gives I.
  const ProjectionMatrix p = getProjectionMatrix(Eigen::Quaterniond(2.0, 0.0, 0.0, 0.0),
                                                 {1.0, 2.0, 3.0}, {10.0, 20.0}, 100.0);
  ProjectionMatrix expected;
  expected << 100.0, 0.0, 10.0, -130.0,  //
      0.0, 100.0, 20.0, -260.0,          //
      0.0, 0.0, 1.0, -3.0;
  EXPECT_TRUE(p.isApprox(expected, 1e-15));
}

TEST(Triangulation, nadirPairRecoversPointBelowMidpointInEitherOrder) {
  // From (-5, 0, 100) the origin is (5, 0, 100) in the camera frame, so its pixel x is 1200 * 5 /
  // 100 + 960 = 1020. The second camera sees it at 900, and both have y = 640.
  const View first{kNadir, {-5.0, 0.0, 100.0}, {960.0, 640.0}, 1200.0};
  const View second{kNadir, {5.0, 0.0, 100.0}, {960.0, 640.0}, 1200.0};
  const Eigen::Vector3d point(0.0, 0.0, 0.0);
  const Eigen::Vector3d forward =
      triangulatePoint(first.worldFromCamera, first.centre, first.principalPointPx, first.focalPx,
                       first.project(point), second.worldFromCamera, second.centre,
                       second.principalPointPx, second.focalPx, second.project(point));
  // Swapping the cameras reorders the rows of the system but must not move the solution.
  const Eigen::Vector3d backward =
      triangulatePoint(second.worldFromCamera, second.centre, second.principalPointPx,
                       second.focalPx, second.project(point), first.worldFromCamera, first.centre,
                       first.principalPointPx, first.focalPx, first.project(point));
  EXPECT_LT((forward - point).norm(), 1e-9);
  EXPECT_LT((backward - forward).norm(), 1e-9);
}

TEST(Triangulation, parallelRaysGiveNonFinitePoint) {
  const Eigen::Vector2d principalPoint(960.0, 640.0);
  // Both pixels are principal points, so both rays point straight down, 10 m apart. They meet only
  // at infinity: the null vector is along (0, 0, 1, 0), and dividing by its w of 0 gives the
  // non-finite result.
  const Eigen::Vector3d point =
      triangulatePoint(kNadir, {0.0, 0.0, 100.0}, principalPoint, 1200.0, principalPoint, kNadir,
                       {10.0, 0.0, 100.0}, principalPoint, 1200.0, principalPoint);
  EXPECT_FALSE(point.allFinite());
}

// With noisy image points the DLT solution is no longer the true point, so
// this compares the algebraic least-squares answers themselves.
TEST(Triangulation, twoViewsAgreeWithOpenCvOnNoisyPoints) {
  const View first = lookAt({-30.0, -10.0, 120.0}, {0.0, 0.0, 0.0});
  // Focal length and principal point differ from those of the first camera, so intrinsics swapped
  // between the views would show up.
  const View second = lookAt({25.0, 15.0, 110.0}, {5.0, 5.0, 2.0}, 1100.0, {1000.0, 700.0});
  // The fixed seed makes runs repeatable with a given standard library.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> ground(-40.0, 40.0);
  std::normal_distribution<double> noisePx(0.0, 1.5);

  std::vector<Eigen::Vector2d> points1;
  std::vector<Eigen::Vector2d> points2;
  for (int i = 0; i < 50; ++i) {
    // The order in which constructor arguments are evaluated is unspecified, so compilers may hand
    // the draws to the coordinates differently. That does no harm, since both solvers receive the
    // same pixels. Heights stay within 4 of zero, far below both cameras.
    const Eigen::Vector3d world(ground(random), ground(random), 0.1 * ground(random));
    const Eigen::Vector2d noise1(noisePx(random), noisePx(random));
    const Eigen::Vector2d noise2(noisePx(random), noisePx(random));
    points1.push_back(first.project(world) + noise1);
    points2.push_back(second.project(world) + noise2);
  }
  const std::vector<Eigen::Vector3d> ours = triangulatePoints(
      first.worldFromCamera, first.centre, first.principalPointPx, first.focalPx, points1,
      second.worldFromCamera, second.centre, second.principalPointPx, second.focalPx, points2);

  cv::Mat p1;
  cv::Mat p2;
  cv::eigen2cv(Eigen::Matrix<double, 3, 4>(first.projection()), p1);
  cv::eigen2cv(Eigen::Matrix<double, 3, 4>(second.projection()), p2);
  // OpenCV takes the points as 2xN matrices, one column per point, with x in row 0 and y in row 1.
  cv::Mat image1(2, static_cast<int>(points1.size()), CV_64F);
  cv::Mat image2(2, static_cast<int>(points2.size()), CV_64F);
  for (int i = 0; i < image1.cols; ++i) {
    for (int r = 0; r < 2; ++r) {
      image1.at<double>(r, i) = points1[i][r];
      image2.at<double>(r, i) = points2[i][r];
    }
  }
  cv::Mat homogeneous;
  // The result is 4xN and homogeneous, so each column must be divided by its fourth entry before
  // the comparison.
  cv::triangulatePoints(p1, p2, image1, image2, homogeneous);

  // An assertion that stops the test, because the loop below indexes `ours` by the column count of
  // the OpenCV result.
  ASSERT_EQ(ours.size(), points1.size());
  for (int i = 0; i < homogeneous.cols; ++i) {
    SCOPED_TRACE(i);
    const Eigen::Vector3d reference(homogeneous.at<double>(0, i) / homogeneous.at<double>(3, i),
                                    homogeneous.at<double>(1, i) / homogeneous.at<double>(3, i),
                                    homogeneous.at<double>(2, i) / homogeneous.at<double>(3, i));
    // Both sides are shifted by the noise in the same way, so the limit can be far tighter than
    // the distance to the true point.
    EXPECT_LT((ours[i] - reference).norm(), 1e-6);
  }
}

TEST(Triangulation, pointListsArePairedInOrder) {
  const View first = lookAt({0.0, 0.0, 80.0}, {0.0, 0.0, 0.0});
  const View second = lookAt({20.0, 0.0, 80.0}, {0.0, 0.0, 0.0});
  // The points are well apart, so pairing a pixel with the wrong partner would miss by far more
  // than the tolerance.
  const std::vector<Eigen::Vector3d> world = {{1.0, 2.0, 0.0}, {-8.0, 3.0, 1.0}, {4.0, -6.0, 0.5}};
  std::vector<Eigen::Vector2d> points1;
  std::vector<Eigen::Vector2d> points2;
  for (const Eigen::Vector3d& point : world) {
    points1.push_back(first.project(point));
    points2.push_back(second.project(point));
  }
  points2.push_back({0.0, 0.0});  // unused: the first list drives the loop

  const std::vector<Eigen::Vector3d> points = triangulatePoints(
      first.worldFromCamera, first.centre, first.principalPointPx, first.focalPx, points1,
      second.worldFromCamera, second.centre, second.principalPointPx, second.focalPx, points2);
  // Three points from a second list of four: the extra entry adds no result.
  ASSERT_EQ(points.size(), world.size());
  for (std::size_t i = 0; i < world.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_LT((points[i] - world[i]).norm(), 1e-8);
  }
  // An empty first list passes the length check, even with four entries in the second, and gives
  // an empty result.
  EXPECT_TRUE(triangulatePoints(first.worldFromCamera, first.centre, first.principalPointPx,
                                first.focalPx, {}, second.worldFromCamera, second.centre,
                                second.principalPointPx, second.focalPx, points2)
                  .empty());
}

TEST(Triangulation, shorterSecondListIsRefused) {
  const Eigen::Vector2d pp(960.0, 640.0);
  // Two points against one: the call must throw as a whole and not return a result for the pair
  // that does match.
  EXPECT_THROW(triangulatePoints(kNadir, {0.0, 0.0, 100.0}, pp, 1200.0, {pp, pp}, kNadir,
                                 {10.0, 0.0, 100.0}, pp, 1200.0, {pp}),
               std::invalid_argument);
}

class MultiViewTriangulation : public ::testing::Test {
 protected:
  // Four cameras stand around the scene at different heights, all aimed at the origin. The lists
  // are filled in step, so index i means the same view in each of them; the tests rely on this
  // when they pass the lists on or cut them short.
  void SetUp() override {
    const Eigen::Vector3d centres[] = {
        {-20.0, -20.0, 90.0}, {20.0, -15.0, 100.0}, {18.0, 22.0, 95.0}, {-25.0, 18.0, 105.0}};
    for (const Eigen::Vector3d& centre : centres) {
      const View view = lookAt(centre, {0.0, 0.0, 0.0});
      m_orientations.push_back(view.worldFromCamera);
      m_centres.push_back(view.centre);
      m_principalPoints.push_back(view.principalPointPx);
      m_focals.push_back(view.focalPx);
      m_points.push_back(view.project(kPoint));
      // Kept beside the poses so that triangulateBase can be called directly.
      m_projections.push_back(view.projection());
    }
  }

  // Initialised with the fixture object, before SetUp() projects it.
  const Eigen::Vector3d kPoint{3.0, -2.0, 1.5};
  std::vector<Eigen::Quaterniond> m_orientations;
  std::vector<Eigen::Vector3d> m_centres;
  std::vector<Eigen::Vector2d> m_principalPoints;
  std::vector<double> m_focals;
  std::vector<Eigen::Vector2d> m_points;
  std::vector<ProjectionMatrix> m_projections;
};

TEST_F(MultiViewTriangulation, exactProjectionsRecoverPoint) {
  // Four views give an 8x4 system. The pixels are exact, so all eight equations meet in one point
  // and the remaining error is rounding.
  const Eigen::Vector3d point =
      triangulatePoint(m_orientations, m_centres, m_principalPoints, m_focals, m_points);
  EXPECT_LT((point - kPoint).norm(), 1e-9);
}

TEST_F(MultiViewTriangulation, twoViewsMatchFixedSizeForm) {
  // The shifts differ per view, so the two rays no longer meet and the solvers have a real
  // least-squares problem to agree on.
  const std::vector<Eigen::Vector2d> noisy = {m_points[0] + Eigen::Vector2d(2.0, -1.0),
                                              m_points[1] + Eigen::Vector2d(-1.5, 3.0)};
  // Both calls fill the same four rows in the same order; one matrix is sized at run time, the
  // other at compile time. Their answers may differ by rounding only.
  const Eigen::Vector3d dynamic = triangulateBase({m_projections[0], m_projections[1]}, noisy);
  const Eigen::Vector3d fixed =
      triangulateBase(m_projections[0], noisy[0], m_projections[1], noisy[1]);
  EXPECT_LT((dynamic - fixed).norm(), 1e-9);
  EXPECT_GT((fixed - kPoint).norm(), 1e-3);  // the noise did move it
}

TEST_F(MultiViewTriangulation, noViewsGiveNaN) {
  EXPECT_TRUE(triangulateBase({}, {}).array().isNaN().all());
  // Empty lists pass every length check of the pose-based overload, so it ends at the same NaN
  // return as the call above.
  EXPECT_TRUE(triangulatePoint({}, {}, {}, {}, {}).array().isNaN().all());
}

TEST_F(MultiViewTriangulation, listsShorterThanPointsAreRefused) {
  // Five image points against four cameras; the repeated first point only adds length.
  const std::vector<Eigen::Vector2d> extra = {m_points[0], m_points[1], m_points[2], m_points[3],
                                              m_points[0]};
  EXPECT_THROW(triangulatePoint(m_orientations, m_centres, m_principalPoints, m_focals, extra),
               std::invalid_argument);
  // This overload demands equal lengths, so extra matrices would be refused as well, unlike extra
  // poses in the call above.
  EXPECT_THROW(triangulateBase(m_projections, extra), std::invalid_argument);
  // Extra pose entries are ignored.
  const std::vector<Eigen::Vector2d> three(m_points.begin(), m_points.begin() + 3);
  // Three points use the first three cameras, which are still enough to fix the point.
  EXPECT_LT(
      (triangulatePoint(m_orientations, m_centres, m_principalPoints, m_focals, three) - kPoint)
          .norm(),
      1e-9);
}

}  // namespace
}  // namespace quarn::bundle
