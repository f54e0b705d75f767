/*
 * Estimates ground planes from camera graphs whose true plane is known, and compares the results
 * with it. The helpers send pixels of one camera down to the plane and up into a second camera,
 * which gives exact matches and an exact homography for every edge. On such graphs the tests check
 * the fitted plane, the rules for rejecting or clamping it, and the simpler median height. Planes
 * are written as normal . X = d, and a rejected or failed estimate must leave the caller's plane
 * as it was. The clamping of a normal is also tested by itself.
 */
#include "Meridane/pipeline/graphBuilding/planeEstimation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include <Eigen/Geometry>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/fitting/HomographyDecomposition.h"

namespace quarn::pipeline {
namespace {

using log::LogLevel;
using quarn::testing::LogCapture;

constexpr double kDegree = M_PI / 180.0;
constexpr float kFocal = 1000.0f;
const Eigen::Vector2f kPrincipalPoint(500.0f, 400.0f);

// A half turn about x: the camera's viewing axis +z points to the world's -z, its y axis is
// reversed and its x axis stays.
Eigen::Quaterniond lookingDown() {
  return Eigen::Quaterniond(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX()));
}

// A unit normal tilted `tilt` from vertical towards +x.
Eigen::Vector3d tilted(double tilt) { return {std::sin(tilt), 0.0, std::cos(tilt)}; }

// Where pixel `pixel` of a camera sees the plane normal . X = d.
Eigen::Vector3d groundPoint(const graph::NodePayload& camera, const Eigen::Vector2d& pixel,
                            const Eigen::Vector3d& normal, double d) {
  // The pixel's offset from the principal point over the focal length gives a direction with depth
  // 1 in the camera's frame, which the orientation turns into the world.
  const Eigen::Vector3d ray =
      camera.orientation * Eigen::Vector3d((pixel.x() - kPrincipalPoint.x()) / kFocal,
                                           (pixel.y() - kPrincipalPoint.y()) / kFocal, 1.0);
  // Solves normal . (position + s * ray) = d for s. From 100 m up over the plane z = 5, the
  // principal point has the ray (0, 0, -1) and s = (5 - 100) / -1 = 95. A ray parallel to the
  // plane would divide by zero, so the plane must be in view.
  const double s = (d - normal.dot(camera.position)) / normal.dot(ray);
  return camera.position + s * ray;
}

// The way back from `groundPoint()`: into the camera's frame, then divided by depth. The point 95
// m below the first camera lies at x = -10 for a second one 10 m further on, so it appears at 500
// - 1000 * 10 / 95, about 394.7. The depth must not be zero.
Eigen::Vector2d pixelOf(const graph::NodePayload& camera, const Eigen::Vector3d& point) {
  const Eigen::Vector3d x = camera.orientation.inverse() * (point - camera.position);
  return {kFocal * x.x() / x.z() + kPrincipalPoint.x(),
          kFocal * x.y() / x.z() + kPrincipalPoint.y()};
}

// Two nadir cameras 100 m up at (x, y) and (x + 10, y) over the plane
// normal . X = d, joined by the edge of their calibrated homography with a
// dozen inlier matches.
void addPairOverPlane(graph::CameraGraph& graph, double x, double y, const Eigen::Vector3d& normal,
                      double d, bool withInliers = true) {
  graph::NodePayload a;
  a.position = {x, y, 100.0};
  a.orientation = lookingDown();
  a.focalLength = kFocal;
  a.principalPoint = kPrincipalPoint;
  // Copied while `a` has no features yet, so both lists start empty and feature i of one camera
  // matches feature i of the other.
  graph::NodePayload b = a;
  b.position.x() += 10.0;
  graph::EdgePayload edge;
  for (int i = 0; i < 12; ++i) {
    // Columns run from 200 to 750, and i % 5 spreads the points over five rows, so they do not all
    // lie on one line.
    const Eigen::Vector2d pixel(200.0 + 50.0 * i, 150.0 + 40.0 * (i % 5));
    const Eigen::Vector3d point = groundPoint(a, pixel, normal, d);
    const Eigen::Vector2d seen = pixelOf(b, point);
    features::Feature fa;
    fa.x = static_cast<float>(pixel.x());
    fa.y = static_cast<float>(pixel.y());
    features::Feature fb;
    fb.x = static_cast<float>(seen.x());
    fb.y = static_cast<float>(seen.y());
    a.features.push_back(fa);
    b.features.push_back(fb);
    // Without inliers the features and the homography are still there; just the edge's match list
    // stays empty.
    if (withInliers) edge.inlierMatches.emplace_back(i, i);
  }
  // x_b = (R + t n^T / d) x_a in the cameras' frames
  const Eigen::Matrix3d ra = a.orientation.toRotationMatrix();
  const Eigen::Matrix3d rb = b.orientation.toRotationMatrix();
  // The plane's normal in the first camera's frame, negated so that it points away from the
  // camera. For a level plane it becomes (0, 0, 1).
  const Eigen::Vector3d nA = ra.transpose() * -normal;
  // Height of the first camera over the plane, measured along the normal; this needs a normal of
  // length 1. For a level plane at d = 5 it is 100 - 5 = 95.
  const double dA = normal.dot(a.position) - d;
  // No focal length enters, so the homography works on normalised coordinates. For the level plane
  // at 5 it is the identity with -10 / 95 in its upper right corner, the same shift of about 105
  // px that the matches show.
  edge.homography =
      rb.transpose() * ra + rb.transpose() * (a.position - b.position) * nA.transpose() / dA;
  const std::uint64_t ia = graph.addNode(a);
  const std::uint64_t ib = graph.addNode(b);
  graph.addEdge(ia, ib, edge);
}

// Six pairs, whose first cameras span 60 m by 25 m. That box has the diagonal 65, and 2 % of it is
// the 1.3 expected in the log.
graph::CameraGraph graphOverPlane(const Eigen::Vector3d& normal, double d) {
  graph::CameraGraph graph;
  for (const double x : {0.0, 30.0, 60.0}) {
    for (const double y : {0.0, 25.0}) addPairOverPlane(graph, x, y, normal, d);
  }
  return graph;
}

TEST(PlaneEstimation, theSyntheticGraphSeesItsPlane) {
  const graph::CameraGraph graph = graphOverPlane(tilted(10 * kDegree), 4.0);
  surface::Plane plane;
  const LogCapture log(LogLevel::INFO);
  ASSERT_TRUE(estimateGroundPlane(graph, graph.edges().size(), plane));
  EXPECT_LT((plane.normal() - tilted(10 * kDegree)).norm(), 1e-6);
  EXPECT_NEAR(plane.d, 4.0, 1e-6);
  // 2 % of the diagonal of the box of the edges' first cameras: (60, 25)
  EXPECT_EQ(log.count(LogLevel::INFO,
                      "Setting inlier threshold for ground plane estimation to 1.3"
                      ". with bounding box: "),
            1u);
  EXPECT_EQ(log.count(LogLevel::INFO, "Estimated ground plane has normal "), 1u);
}

// Two separate limits are at work. The distance from the current plane decides on acceptance: 25
// degrees passes, 35 does not. The tilt from vertical decides on clamping: a fit at 40 degrees is
// only 20 away from a plane at 20, so it is accepted and then reduced to 0.523599 rad, which is 30
// degrees. The same fit against a level plane is rejected, not clamped.
TEST(PlaneEstimation, fitsFarFromTheCurrentPlaneAreRejectedAndSteepOnesClamped) {
  struct Case {
    const char* what;
    Eigen::Vector3d current;  // normal of the given plane, distance 0
    double fittedTilt;
    bool accepted;
    Eigen::Vector3d expected;  // normal afterwards
  };
  const Case cases[] = {
      {"35 degrees away", Eigen::Vector3d::UnitZ(), 35 * kDegree, false, Eigen::Vector3d::UnitZ()},
      {"25 degrees away", Eigen::Vector3d::UnitZ(), 25 * kDegree, true, tilted(25 * kDegree)},
      {"40 degrees from a plane at 20", tilted(20 * kDegree), 40 * kDegree, true, tilted(0.523599)},
      {"40 degrees from vertical", Eigen::Vector3d::UnitZ(), 40 * kDegree, false,
       Eigen::Vector3d::UnitZ()},
      {"a normal of length 2 is reset first", Eigen::Vector3d(0, 0, 2), 5 * kDegree, true,
       tilted(5 * kDegree)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const graph::CameraGraph graph = graphOverPlane(tilted(c.fittedTilt), 3.0);
    // The given distance is 0 and the fitted one 3, so the distance alone tells whether the plane
    // was replaced.
    surface::Plane plane{c.current.x(), c.current.y(), c.current.z(), 0.0};
    const LogCapture log(LogLevel::NOTICE);
    EXPECT_EQ(estimateGroundPlane(graph, graph.edges().size(), plane), c.accepted);
    EXPECT_LT((plane.normal() - c.expected).norm(), 1e-6) << plane.normal().transpose();
    // The distance is 3 for the clamped case too: clamping turns the normal and leaves d alone.
    EXPECT_NEAR(plane.d, c.accepted ? 3.0 : 0.0, 1e-6);
    EXPECT_EQ(log.count(LogLevel::NOTICE, "Ignoring estimated ground plane with normal "),
              c.accepted ? 0u : 1u);
  }
}

TEST(PlaneEstimation, edgesWithoutInliersGiveNoPositionsAndTheMedianPlaneZero) {
  graph::CameraGraph graph;
  addPairOverPlane(graph, 0.0, 0.0, Eigen::Vector3d::UnitZ(), 5.0, false);
  addPairOverPlane(graph, 20.0, 0.0, Eigen::Vector3d::UnitZ(), 5.0, false);
  surface::Plane plane{0.0, 0.0, 1.0, 7.0};
  const LogCapture log(LogLevel::NOTICE);
  EXPECT_FALSE(estimateGroundPlane(graph, 2, plane));
  EXPECT_EQ(log.count(LogLevel::NOTICE,
                      "Ground plane could not be estimated. Number of image positions: 0\n"),
            1u);
  // The failed estimate has not touched the caller's plane, whose distance is still the 7 given
  // above.
  EXPECT_EQ(plane.d, 7.0);
  // With no points to take a median from, the result is the level plane at 0 and not an error.
  // Asking for zero edges does the same, even on a graph that has data.
  const surface::Plane median = computeMedianGroundPlaneApproximation(graph, 2);
  EXPECT_EQ(median.normal(), Eigen::Vector3d::UnitZ());
  EXPECT_EQ(median.d, 0.0);
  EXPECT_EQ(computeMedianGroundPlaneApproximation(graphOverPlane(Eigen::Vector3d::UnitZ(), 1), 0).d,
            0.0);
  // The count may not exceed the number of edges, which is 2 here.
  EXPECT_THROW(computeMedianGroundPlaneApproximation(graph, 3), std::invalid_argument);
}

// Heights 5, 1, 3 and 2 (twenty points each): the element at position 40 of
// 80 in ascending order is at 3.
TEST(PlaneEstimation, theMedianPlaneStandsAtTheUpperMiddleHeight) {
  graph::CameraGraph graph;
  for (const double height : {5.0, 1.0, 3.0, 2.0}) {
    addPairOverPlane(graph, 10.0 * height, 0.0, Eigen::Vector3d::UnitZ(), height);
  }
  // Sorted, the heights are 1, 2, 3 and 5. The lower middle would give 2 and the mean of both
  // middles 2.5, so 3 identifies the upper one. They are added out of order, which makes a missing
  // sort visible.
  const surface::Plane median = computeMedianGroundPlaneApproximation(graph, 4);
  EXPECT_EQ(median.normal(), Eigen::Vector3d::UnitZ());
  EXPECT_NEAR(median.d, 3.0, 1e-9);
  // the first edge alone
  EXPECT_NEAR(computeMedianGroundPlaneApproximation(graph, 1).d, 5.0, 1e-9);
}

TEST(PlaneEstimation, clampingKeepsTheHeadingAndTurnsADownwardNormalUp) {
  struct Case {
    Eigen::Vector3d normal;
    double maxAngle;
    Eigen::Vector3d expected;
  };
  // A horizontal vector of length 1, as 0.36 + 0.64 = 1, so its mix with the vertical by sine and
  // cosine is a unit normal too.
  const Eigen::Vector3d heading = Eigen::Vector3d(0.6, 0.8, 0.0);
  // The vertical normals have no heading to keep, and must not lead to a division by their
  // horizontal length of 0. A tilt of 0.4 is within the limit and stays; 1.0 comes down to 0.5
  // along the same heading; a horizontal normal is brought to the limit as well.
  const Case cases[] = {
      {Eigen::Vector3d(0, 0, -1), 0.5, Eigen::Vector3d::UnitZ()},
      {Eigen::Vector3d::UnitZ(), 0.5, Eigen::Vector3d::UnitZ()},
      {tilted(0.4), 0.5, tilted(0.4)},
      {std::sin(1.0) * heading + std::cos(1.0) * Eigen::Vector3d::UnitZ(), 0.5,
       std::sin(0.5) * heading + std::cos(0.5) * Eigen::Vector3d::UnitZ()},
      {Eigen::Vector3d(1, 0, 0), 0.523599, tilted(0.523599)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.normal.transpose());
    EXPECT_LT((clampGroundNormal(c.normal, c.maxAngle) - c.expected).norm(), 1e-12);
  }
}

}  // namespace
}  // namespace quarn::pipeline
