/*
 * Checks PlaneModel and fitPlaneTo3DPoints, with a plane held as four numbers (n, d) such that n .
 * p = d. The model tests run from the starting parameters through the geometric checks and both
 * fits to the scoring, on points whose results can be worked out by hand. The last three tests
 * pass whole point sets to fitPlaneTo3DPoints and look at the direction of the normal, the effect
 * of outliers, repeatability and what a failed fit leaves behind.
 */
#include "Meridane/fitting/ransac/PlaneModel.h"

#include <random>

#include <gtest/gtest.h>

namespace quarn::fitting {
namespace {

std::vector<Eigen::Vector3d> gridOnPlaneZ(double z, int side) {
  std::vector<Eigen::Vector3d> points;
  for (int i = 0; i < side; ++i) {
    // j runs fastest, so point k has x = k / side and y = k % side. The alternating noise in the
    // centroid test relies on this order.
    for (int j = 0; j < side; ++j) points.emplace_back(i, j, z);
  }
  return points;
}

TEST(PlaneModelTest, StartsFarAwayWithNoInliers) {
  const PlaneModel model;
  // With d = 1e10 the plane is z = 1e10, so a point near the origin is never within a usual
  // threshold.
  EXPECT_EQ(model.getParameters(), Eigen::Vector4d(0, 0, 1, 1e10));
  EXPECT_TRUE(model.getInliersIndices(gridOnPlaneZ(0.0, 3), 1.0).empty());
}

TEST(PlaneModelTest, CollinearityIsAnAbsoluteBoundOnTheCrossProduct) {
  const Eigen::Vector3d a(0, 0, 0);
  const Eigen::Vector3d b(1, 0, 0);
  EXPECT_TRUE(PlaneModel::arePointsCollinear(a, b, {2, 0, 0}));
  // From a, the cross product of (1, 0, 0) and (2, 5e-4, 0) has length 5e-4, and with (2, 2e-3, 0)
  // it has length 2e-3. The bound lies between the two.
  EXPECT_TRUE(PlaneModel::arePointsCollinear(a, b, {2, 5e-4, 0}));
  EXPECT_FALSE(PlaneModel::arePointsCollinear(a, b, {2, 2e-3, 0}));
}

TEST(PlaneModelTest, SvdValidityNeedsSpreadAndFlatness) {
  struct Case {
    double s1, s2;
    bool valid;
  };
  // A first value of 0.1 is just enough spread and 0.09 is not. With a first value of 1, a second
  // of 0.49 still counts as flat and 0.5 no longer does.
  for (const Case& c : {Case{0.1, 0.0, true}, Case{0.09, 0.0, false}, Case{1.0, 0.5, false},
                        Case{1.0, 0.49, true}}) {
    EXPECT_EQ(PlaneModel::isSvdValid(c.s1, c.s2), c.valid) << c.s1 << " " << c.s2;
  }
}

TEST(PlaneModelTest, MinimalSampleRejectsACandidateCollinearWithTwoMembers) {
  const std::vector<Eigen::Vector3d> points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}};
  const PlaneModel model;
  // With no member or one member there is no line yet, so the candidate (2, 0, 0) passes; it fails
  // only when points 0 and 1 span the x axis.
  EXPECT_TRUE(model.isMinimalSampleValid(points, {}, 2));
  EXPECT_TRUE(model.isMinimalSampleValid(points, {0}, 2));
  EXPECT_FALSE(model.isMinimalSampleValid(points, {0, 1}, 2));
  EXPECT_TRUE(model.isMinimalSampleValid(points, {0, 1}, 3));
}

TEST(PlaneModelTest, MinimalFitGivesAnUpwardUnitNormal) {
  // The points lie on z = x + 1, so the unit normal is (-1, 0, 1) / sqrt(2) and d is 1 / sqrt(2).
  const std::vector<Eigen::Vector3d> points = {{0, 0, 1}, {1, 0, 2}, {0, 1, 1}};
  PlaneModel model;
  ASSERT_TRUE(model.fitMinimalSample(points, {0, 1, 2}));
  const Eigen::Vector4d p = model.getParameters();
  EXPECT_NEAR(p.head<3>().norm(), 1.0, 1e-12);
  EXPECT_GE(p(2), 0.0);
  for (const Eigen::Vector3d& point : points) EXPECT_NEAR(model.getSampleError(point), 0.0, 1e-12);
}

TEST(PlaneModelTest, RejectedFitsLeaveTheParametersUnchanged) {
  const std::vector<Eigen::Vector3d> collinear = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
  PlaneModel model;
  // Three different refusals: a collinear triple, a collinear set with enough indices, and a set
  // of only two indices.
  EXPECT_FALSE(model.fitMinimalSample(collinear, {0, 1, 2}));
  EXPECT_FALSE(model.fitLeastSquares(collinear, {0, 1, 2, 3}));
  EXPECT_FALSE(model.fitLeastSquares(collinear, {0, 1}));
  EXPECT_EQ(model.getParameters(), Eigen::Vector4d(0, 0, 1, 1e10));
}

TEST(PlaneModelTest, LeastSquaresPlanePassesThroughTheCentroid) {
  // Noise of +-0.1 alternating over a grid on z = 5: the best plane is z = 5,
  // whichever point comes first.
  std::vector<Eigen::Vector3d> points = gridOnPlaneZ(5.0, 4);
  // i / 4 is the grid row, so the signs form a checkerboard: + - + - in row 0, - + - + in row 1.
  // Each row and column sums to zero, so the noise neither lifts nor tilts the best plane.
  for (std::size_t i = 0; i < points.size(); ++i) points[i].z() += ((i + i / 4) % 2 ? -0.1 : 0.1);
  std::vector<std::uint64_t> all(points.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  PlaneModel model;
  ASSERT_TRUE(model.fitLeastSquares(points, all));
  const Eigen::Vector4d p = model.getParameters();
  EXPECT_NEAR(p(2), 1.0, 1e-9);
  EXPECT_NEAR(p(3), 5.0, 1e-9);
}

TEST(PlaneModelTest, ScoreCountsInliersAndWritesTheMaskOnlyWhenLargeEnough) {
  const std::vector<Eigen::Vector3d> points = {{0, 0, 0}, {1, 0, 0.5}, {0, 1, 3}};
  PlaneModel model;
  ASSERT_TRUE(model.fitMinimalSample({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}));
  std::uint64_t count = 0;
  double error = 0.0;
  std::vector<bool> mask(3);
  // The distances to z = 0 are 0, 0.5 and 3, so a threshold of 1 admits the first two points.
  model.computeError(points, 1.0, count, error, mask);
  EXPECT_EQ(count, 2u);
  EXPECT_DOUBLE_EQ(error, 0.5);
  EXPECT_EQ(mask, (std::vector<bool>{true, true, false}));
  std::vector<bool> shortMask(2, true);
  model.computeError(points, 1.0, count, error, shortMask);
  EXPECT_EQ(shortMask, (std::vector<bool>{true, true}));
  EXPECT_EQ(model.getInliersIndices(points, 1.0), (std::vector<std::uint64_t>{0, 1}));
}

TEST(FitPlaneTo3DPointsTest, HorizontalPlanesPointUp) {
  // The plane z = -2 could also be written (0, 0, -1, 2). The expected form keeps the normal
  // upwards and lets d become negative.
  for (const double z : {2.0, -2.0}) {
    Eigen::Vector4d plane;
    ASSERT_TRUE(fitPlaneTo3DPoints(gridOnPlaneZ(z, 5), 0.01, plane)) << z;
    EXPECT_NEAR((plane - Eigen::Vector4d(0, 0, 1, z)).norm(), 0.0, 1e-9) << z;
  }
}

TEST(FitPlaneTo3DPointsTest, IgnoresOutliersAndIsReproducible) {
  std::mt19937 engine(7);
  std::uniform_real_distribution<double> coordinate(-50.0, 50.0);
  std::normal_distribution<double> noise(0.0, 0.02);
  const Eigen::Vector3d normal = Eigen::Vector3d(0.1, -0.2, 1.0).normalized();
  std::vector<Eigen::Vector3d> points;
  for (int i = 0; i < 300; ++i) {
    const double x = coordinate(engine);
    const double y = coordinate(engine);
    // normal . p = 10
    const double z = (10.0 - normal.x() * x - normal.y() * y) / normal.z();
    points.emplace_back(x, y, z + noise(engine));
    // Adds 100 outliers to the 300 noisy plane points, shifted vertically by -45 to 55, so they
    // lie on both sides of the plane.
    if (i % 3 == 0) points.emplace_back(x, y, z + 5.0 + coordinate(engine));
  }
  Eigen::Vector4d first;
  Eigen::Vector4d second;
  ASSERT_TRUE(fitPlaneTo3DPoints(points, 0.1, first));
  ASSERT_TRUE(fitPlaneTo3DPoints(points, 0.1, second));
  // Compared exactly, so random state carried over from the first call could show up as a
  // difference.
  EXPECT_EQ(first, second);
  // The dot product of two unit vectors can round to slightly above 1, where acos gives NaN and
  // the comparison would fail.
  EXPECT_LT(std::acos(std::min(1.0, first.head<3>().dot(normal))), 0.01);
  EXPECT_NEAR(first(3), 10.0, 0.05);
}

TEST(FitPlaneTo3DPointsTest, FailureLeavesThePlaneUntouched) {
  const std::vector<Eigen::Vector3d> collinear = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  Eigen::Vector4d plane(9, 9, 9, 9);
  EXPECT_FALSE(fitPlaneTo3DPoints(collinear, 0.1, plane));
  EXPECT_FALSE(fitPlaneTo3DPoints({}, 0.1, plane));
  EXPECT_EQ(plane, Eigen::Vector4d(9, 9, 9, 9));
}

}  // namespace
}  // namespace quarn::fitting
