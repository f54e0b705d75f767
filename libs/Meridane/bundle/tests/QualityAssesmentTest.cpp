/*
 * Checks two plane-based match errors, and the camera report built from matches, against values
 * worked out by hand or by another route. The plane tests hand poses, a plane and two rays
 * straight to the error functions, and random set-ups compare the pixel error with an OpenCV
 * homography transfer. The report tests fill a small camera graph and mesh with matches of known
 * pixel offset, so that counts and means follow by arithmetic, and one test compares reports
 * across thread counts. The last tests give made-up reports to disableBadCameras and look at the
 * graph, the report and the log afterwards.
 */
#include "Meridane/bundle/include/bundle/qualityAssesment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/core/eigen.hpp>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/bundle/testing/SyntheticScene.h"

namespace quarn::bundle {
namespace {

using scene::makeCamera;
using scene::nadir;
using scene::project;

// Marks a measurement without a ground point, and serves as the bad threshold and the bad angle in
// the failure cases.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Input of the two plane error functions. The quaternions turn camera axes into world axes, and
// the centres and the plane are given in world coordinates.
struct PlaneTest {
  Eigen::Quaterniond q1, q2;
  Eigen::Vector3d c1, c2, n;
  // The plane is the set of points x with n·x = d, so n = (0, 0, 1) and d = 200 give the level z =
  // 200.
  double d;
  // Unit directions in each camera's own frame, not in world axes.
  Eigen::Vector3d r1, r2;
};

// A valid starting case for the tests to change: ray 1 meets the plane z = 0 at (5, 0, 0) and ray
// 2 at (5, 0.5, 0), so the two plane points differ by a known half unit.
PlaneTest twoNadirCamerasOverGround() {
  PlaneTest t;
  t.q1 = t.q2 = nadir();
  t.c1 = {0.0, 0.0, 100.0};
  t.c2 = {10.0, 0.0, 100.0};
  t.n = {0.0, 0.0, 1.0};
  t.d = 0.0;
  // The inverse rotation brings the world direction from the centre to the ground point into the
  // camera's frame, where the error functions expect it.
  t.r1 = (t.q1.inverse() * (Eigen::Vector3d(5.0, 0.0, 0.0) - t.c1)).normalized();
  t.r2 = (t.q2.inverse() * (Eigen::Vector3d(5.0, 0.5, 0.0) - t.c2)).normalized();
  return t;
}

// The function under test takes raw pointers. coeffs() lays a quaternion out as x, y, z, w, so the
// scalar part comes last.
bool intersectionError(const PlaneTest& t, Eigen::Vector3d& out) {
  return computePlaneIntersectionError(t.q1.coeffs().data(), t.c1.data(), t.q2.coeffs().data(),
                                       t.c2.data(), t.n.data(), t.d, t.r1.data(), t.r2.data(),
                                       out.data());
}

// The default focal lengths suit the cases that must fail, where no pixel value is compared.
bool transferError(const PlaneTest& t, Eigen::Vector4d& out, double f1 = 1000.0,
                   double f2 = 1000.0) {
  return computePlaneTransferPixelError(t.q1.coeffs().data(), t.c1.data(), t.q2.coeffs().data(),
                                        t.c2.data(), t.n.data(), t.d, t.r1.data(), t.r2.data(),
                                        out.data(), f1, f2);
}

TEST(PlaneIntersectionError, isTheGapBetweenTheTwoPlanePoints) {
  PlaneTest t = twoNadirCamerasOverGround();
  // With d = 0 the longer normal still describes z = 0. With a nonzero d, scaling n alone would
  // describe another plane.
  t.n *= 3.0;  // any length
  Eigen::Vector3d out;
  ASSERT_TRUE(intersectionError(t, out));
  // The gap is the first plane point minus the second: (5, 0, 0) - (5, 0.5, 0) = (0, -0.5, 0). The
  // opposite order would flip the sign.
  EXPECT_NEAR((out - Eigen::Vector3d(0.0, -0.5, 0.0)).norm(), 0.0, 1e-12);
}

TEST(PlaneErrors, failForParallelRaysPlanesBehindAndPointsBehindTheOtherCamera) {
  struct Case {
    const char* what;
    std::function<void(PlaneTest&)> change;
    // Expected result of the intersection error alone. The transfer error has to fail in every
    // row, because it also needs each plane point in front of the other camera.
    bool intersects;
  };
  // The second row's ray (1, 0, 0.003) has a squared cosine to the normal of about 9e-6, just
  // under 1e-5, so it is refused although it is not exactly parallel. In the third row the plane z
  // = 200 lies behind cameras that look down from z = 100.
  const Case cases[] = {
      {"ray parallel to the plane",
       [](PlaneTest& t) {
         t.r1 = {1.0, 0.0, 0.0};
       },
       false},
      {"ray at a squared cosine below 1e-5",
       [](PlaneTest& t) { t.r2 = Eigen::Vector3d(1.0, 0.0, 0.003).normalized(); }, false},
      {"plane above both cameras", [](PlaneTest& t) { t.d = 200.0; }, false},
      // The second camera looks east and down at the ground ahead of it:
      // both rays reach the plane, but camera 1's plane point lies behind
      // camera 2, where its projection would be mirrored.
      {"plane point behind the other camera",
       [](PlaneTest& t) {
         t.c2 = {50.0, 0.0, 100.0};
         // The quarter turn about y carries the viewing axis z to world x. Camera 1's plane point
         // (5, 0, 0) then has depth 5 - 50 = -45 in camera 2, while camera 2's own ray lands at
         // (150, 0, 0).
         t.q2 = Eigen::AngleAxisd(M_PI / 2.0, Eigen::Vector3d::UnitY());
         t.r2 = t.q2.inverse() * Eigen::Vector3d(1.0, 0.0, -1.0).normalized();
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlaneTest t = twoNadirCamerasOverGround();
    c.change(t);
    Eigen::Vector3d gap(7.0, 7.0, 7.0);
    // The sevens are values the function would not produce here, so a partial write before a
    // failure shows up below.
    Eigen::Vector4d transfer(7.0, 7.0, 7.0, 7.0);
    EXPECT_EQ(intersectionError(t, gap), c.intersects);
    EXPECT_FALSE(transferError(t, transfer));
    EXPECT_EQ(transfer, Eigen::Vector4d(7.0, 7.0, 7.0, 7.0)) << "unwritten on failure";
  }
}

Eigen::Matrix3d intrinsics(double focal, const Eigen::Vector2d& principalPoint) {
  Eigen::Matrix3d k;
  k << focal, 0.0, principalPoint.x(), 0.0, focal, principalPoint.y(), 0.0, 0.0, 1.0;
  return k;
}

cv::Point2d transfer(const Eigen::Matrix3d& homography, const Eigen::Vector2d& pixel) {
  cv::Mat h;
  cv::eigen2cv(homography, h);
  std::vector<cv::Point2d> out;
  // Divides by the third homogeneous coordinate, so the result is a pixel and the scale of the
  // homography does not matter.
  cv::perspectiveTransform(std::vector<cv::Point2d>{{pixel.x(), pixel.y()}}, out, h);
  return out[0];
}

// The expected values come from the closed-form homography of the plane, which shares no code with
// the ray intersection under test.
TEST(PlaneTransferPixelError, equalsTheTransferThroughThePlaneHomography) {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> offset(-30.0, 30.0);
  std::uniform_real_distribution<double> height(80.0, 130.0);
  std::uniform_real_distribution<double> angle(-0.15, 0.15);
  // Even at the shortest focal length, 700, a corner pixel lies only about 44 degrees off the
  // axis, so with small tilts the rays still run down to the plane.
  std::uniform_real_distribution<double> focal(700.0, 1800.0);
  std::uniform_real_distribution<double> column(0.0, 1000.0);
  for (int pair = 0; pair < 50; ++pair) {
    SCOPED_TRACE(pair);
    const Eigen::Vector3d c1(offset(random), offset(random), height(random));
    const Eigen::Vector3d c2(offset(random), offset(random), height(random));
    const Eigen::Quaterniond q1 =
        scene::tilted(nadir(3.0 * angle(random)), {angle(random), angle(random), 0.0});
    const Eigen::Quaterniond q2 =
        scene::tilted(nadir(3.0 * angle(random)), {angle(random), angle(random), 0.0});
    const Eigen::Vector3d n =
        Eigen::Vector3d(0.3 * angle(random), 0.3 * angle(random), 1.0).normalized();
    const double d = offset(random) / 6.0;
    const double f1 = focal(random);
    const double f2 = focal(random);
    const Eigen::Vector2d pp1(500.0, 400.0);
    const Eigen::Vector2d pp2(480.0, 420.0);
    const Eigen::Vector2d p1(column(random), 0.8 * column(random));
    const Eigen::Vector2d p2(column(random), 0.8 * column(random));

    const Eigen::Matrix3d r1 = q1.toRotationMatrix();
    const Eigen::Matrix3d r2 = q2.toRotationMatrix();
    // A point x1 in camera 1 becomes relative * x1 + t in camera 2. On the plane n1·x1 / d1 equals
    // 1, so t can be multiplied by it, which gives the single matrix relative + t * n1^T / d1.
    const Eigen::Matrix3d relative = r2.transpose() * r1;
    const Eigen::Vector3d t = r2.transpose() * (c1 - c2);
    const Eigen::Vector3d n1 = r1.transpose() * n;
    // Plane offset seen from camera 1. The camera stands at least 80 up and the plane passes near
    // z = 0, so d1 stays well below zero and the division by it is sound.
    const double d1 = d - n.dot(c1);
    const Eigen::Matrix3d homography =
        intrinsics(f2, pp2) * (relative + t * n1.transpose() / d1) * intrinsics(f1, pp1).inverse();

    // The principal point is taken off here and is not passed to the function: it cancels in the
    // difference of two pixels of one image.
    const Eigen::Vector3d ray1 = ((p1 - pp1) / f1).homogeneous().normalized();
    const Eigen::Vector3d ray2 = ((p2 - pp2) / f2).homogeneous().normalized();
    Eigen::Vector4d out;
    ASSERT_TRUE(computePlaneTransferPixelError(q1.coeffs().data(), c1.data(), q2.coeffs().data(),
                                               c2.data(), n.data(), d, ray1.data(), ray2.data(),
                                               out.data(), f1, f2));
    const cv::Point2d into2 = transfer(homography, p1);
    const cv::Point2d into1 = transfer(homography.inverse(), p2);
    // The first two entries belong to image 1, feature 1 minus feature 2 carried over by the
    // inverse homography. The last two are the same in image 2 with the forward one.
    EXPECT_NEAR(out[0], p1.x() - into1.x, 1e-9);
    EXPECT_NEAR(out[1], p1.y() - into1.y, 1e-9);
    EXPECT_NEAR(out[2], p2.x() - into2.x, 1e-9);
    EXPECT_NEAR(out[3], p2.y() - into2.y, 1e-9);
  }
}

// Three nadir cameras 100 m over flat ground (A at the origin, B 10 m east,
// C 10 m north) and one face under them all.
class BundleReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const Eigen::Vector3d& position :
         {Eigen::Vector3d(0, 0, 100), Eigen::Vector3d(10, 0, 100), Eigen::Vector3d(0, 10, 100)}) {
      m_graph.addNode(makeCamera(position));
    }
    m_ab = m_graph.addEdge(0, 1, {});
    m_ac = m_graph.addEdge(0, 2, {});
    m_bc = m_graph.addEdge(1, 2, {});
    for (const Eigen::Vector3d& corner :
         {Eigen::Vector3d(-500, -500, 0), Eigen::Vector3d(500, -500, 0),
          Eigen::Vector3d(0, 500, 0)}) {
      m_mesh.addVertex({corner, 0});
    }
    surface::FacePayload face;
    face.enabled = true;
    m_face = m_mesh.addFace(0, 1, 2, face);
  }

  // Matches of ground points whose second feature lies `offsetPx` to the
  // right of the point's image, carrying the point or NaN.
  void addMeasurements(std::uint64_t edgeId, int count, double offsetPx, bool withPoint) {
    const auto& edge = m_graph.edges()[edgeId];
    auto& first = m_graph.nodes()[edge.from].payload;
    auto& second = m_graph.nodes()[edge.to].payload;
    for (int i = 0; i < count; ++i) {
      // The points step along a line so that they stay distinct; thirty of them end at (10.7,
      // 8.8), still in view of the cameras.
      const Eigen::Vector3d ground(2.0 + 0.3 * i, 3.0 + 0.2 * i, 0.0);
      // The first feature is the exact image of the ground point, so the edge's first camera gets
      // no reprojection error and its second camera gets the whole offset.
      const auto f1 = scene::addFeature(first, *project(first, ground));
      const auto f2 =
          scene::addFeature(second, *project(second, ground) + Eigen::Vector2d(offsetPx, 0));
      const Eigen::Vector3d point = withPoint ? ground : Eigen::Vector3d::Constant(kNaN);
      m_mesh.faces().at(m_face).payload.measurements.push_back({edgeId, {f1, f2}, point});
    }
  }

  graph::CameraGraph m_graph;
  surface::GroundMesh m_mesh;
  std::uint64_t m_ab = 0, m_ac = 0, m_bc = 0, m_face = 0;
};

TEST_F(BundleReportTest, countsInliersOfViableEdgesAndWeighsTheirMeans) {
  addMeasurements(m_ab, 10, 1.0, true);
  addMeasurements(m_ab, 3, 50.0, true);  // beyond the gap and transfer limits
  addMeasurements(m_ac, 30, 3.0, true);
  addMeasurements(m_bc, 9, 1.0, true);  // one short of a viable edge
  const BundleReport report = generateReport(m_graph, m_mesh, QualityParameters());
  ASSERT_EQ(report.cameras.size(), 3u);
  const CameraReport& a = report.cameras[0];
  const CameraReport& b = report.cameras[1];
  const CameraReport& c = report.cameras[2];
  // Ten inliers from AB and thirty from AC; the three matches 50 px off are left out.
  EXPECT_EQ(a.inliersCount, 40u);
  EXPECT_EQ(a.viableEdgesCount, 2u);
  // Each edge mean is weighted by its inliers: (10 * 1 + 30 * 3) / 40 = 2.5. An unweighted mean of
  // the two edges would give 2.
  EXPECT_NEAR(a.meanError, 2.5, 1e-3);
  EXPECT_NEAR(a.meanReprojError, 0.0, 1e-3);
  // The nine BC matches are good but their edge is not viable, so they add nothing here; otherwise
  // B would have 19.
  EXPECT_EQ(b.inliersCount, 10u);
  EXPECT_EQ(b.viableEdgesCount, 1u);
  EXPECT_NEAR(b.meanError, 1.0, 1e-3);
  EXPECT_NEAR(b.meanReprojError, 1.0, 1e-3);
  EXPECT_EQ(c.inliersCount, 30u);
  EXPECT_NEAR(c.meanReprojError, 3.0, 1e-3);
  EXPECT_TRUE(a.enabled);
  // Straight down still gives about 0.0008 degrees and not 0, the angle whose cosine is
  // 0.9999999999.
  EXPECT_NEAR(a.angleWithNadirDegrees, std::acos(0.9999999999) * 180.0 / M_PI, 1e-12);
}

TEST_F(BundleReportTest, measurementsWithoutPointsStayOutOfTheReprojectionMean) {
  addMeasurements(m_ac, 10, 3.0, true);
  addMeasurements(m_ac, 5, 3.0, false);
  const BundleReport report = generateReport(m_graph, m_mesh, QualityParameters());
  EXPECT_EQ(report.cameras[2].inliersCount, 15u);
  EXPECT_NEAR(report.cameras[2].meanError, 3.0, 1e-3);
  // The five NaN points must not enter the sum or the divisor: counted as zero errors they would
  // pull the mean to 30 / 15 = 2.
  EXPECT_NEAR(report.cameras[2].meanReprojError, 3.0, 1e-3);
  EXPECT_NEAR(report.cameras[0].meanReprojError, 0.0, 1e-3);
}

TEST_F(BundleReportTest, viableEdgeNeedsTheMinimumOfInliers) {
  for (const int count : {9, 10}) {
    SCOPED_TRACE(count);
    // The fixture lives through both passes; without the clearing the second would hold 9 + 10
    // matches.
    m_mesh.faces().at(m_face).payload.measurements.clear();
    addMeasurements(m_ab, count, 1.0, true);
    QualityParameters parameters;
    parameters.minInliersPerEdge = 10;
    const BundleReport report = generateReport(m_graph, m_mesh, parameters);
    const std::uint64_t expected = count == 10 ? 10u : 0u;
    EXPECT_EQ(report.cameras[0].inliersCount, expected);
    EXPECT_EQ(report.cameras[1].viableEdgesCount, count == 10 ? 1u : 0u);
    EXPECT_NEAR(report.cameras[1].meanError, count == 10 ? 1.0 : 0.0, 1e-3);
  }
}

TEST_F(BundleReportTest, angleFromNadirOfAHorizontalCamera) {
  // Turns the viewing axis from z to x, which is level.
  m_graph.nodes()[1].payload.orientation =
      Eigen::Quaterniond(Eigen::AngleAxisd(M_PI / 2.0, Eigen::Vector3d::UnitY()));
  const BundleReport report = generateReport(m_graph, m_mesh, QualityParameters());
  EXPECT_NEAR(report.cameras[1].angleWithNadirDegrees, 90.0, 1e-9);
}

TEST_F(BundleReportTest, unknownEdgesAndBadParametersThrow) {
  m_mesh.faces().at(m_face).payload.measurements.push_back({99, {0, 0}, {0, 0, 0}});
  EXPECT_THROW(generateReport(m_graph, m_mesh, QualityParameters()), std::out_of_range);
  QualityParameters parameters;
  parameters.inlierThresholdPixels = kNaN;
  // The measurement with the unknown edge is still in the mesh, so this also shows that the
  // parameters are checked before the edges are looked up.
  EXPECT_THROW(generateReport(m_graph, m_mesh, parameters), std::invalid_argument);
}

TEST(BundleReportThreads, theReportIsTheSameBitsOnAnyNumberOfThreads) {
  // Two nadir cameras over 4,000 faces of 1 m, four noisy measurements on each: the faces are
  // shared out among the threads, and the edge's running means must take them in face order.
  graph::CameraGraph graph;
  graph.addNode(makeCamera({20.0, 20.0, 60.0}));
  graph.addNode(makeCamera({30.0, 20.0, 60.0}));
  graph.addEdge(0, 1, graph::EdgePayload());
  surface::GroundMesh mesh =
      scene::gridMesh({0.0, 0.0}, {50.0, 40.0}, 1.0, [](double, double) { return 0.0; });
  std::mt19937 random(7);
  std::normal_distribution<double> offM(0.0, 0.01);
  graph::NodePayload& first = graph.nodes()[0].payload;
  graph::NodePayload& second = graph.nodes()[1].payload;
  for (auto& [id, face] : mesh.faces()) {
    Eigen::Vector3d centre = Eigen::Vector3d::Zero();
    for (const auto v : face.vertices) centre += mesh.vertices()[v].payload.position / 3.0;
    for (int k = 0; k < 4; ++k) {
      const Eigen::Vector3d ground = centre + Eigen::Vector3d(0.05 * k, 0.0, 0.0);
      // About a centimetre of noise gives each match its own error, so the sums depend on the
      // order of addition in their last bits.
      const Eigen::Vector3d seen = ground + Eigen::Vector3d(offM(random), offM(random), 0.0);
      const auto a = project(first, ground);
      const auto b = project(second, seen);
      if (!a || !b) continue;
      face.payload.measurements.push_back(
          {0, {scene::addFeature(first, *a), scene::addFeature(second, *b)}, ground});
    }
  }
  QualityParameters parameters;
  const BundleReport one = generateReport(graph, mesh, parameters);
  // Guards against an empty comparison: with few inliers the reports could agree by chance.
  ASSERT_GT(one.cameras[0].inliersCount, 1000u);
  for (const std::uint64_t threads : {2u, 8u}) {
    SCOPED_TRACE(threads);
    parameters.numThreads = threads;
    const BundleReport many = generateReport(graph, mesh, parameters);
    ASSERT_EQ(many.cameras.size(), one.cameras.size());
    for (std::size_t i = 0; i < one.cameras.size(); ++i) {
      EXPECT_EQ(many.cameras[i].inliersCount, one.cameras[i].inliersCount) << i;
      // Compared exactly, since floating-point addition is not associative and a tolerance would
      // hide a changed order.
      EXPECT_EQ(many.cameras[i].meanError, one.cameras[i].meanError) << i;
      EXPECT_EQ(many.cameras[i].meanReprojError, one.cameras[i].meanReprojError) << i;
    }
  }
}

TEST(DisableBadCameras, disablesWithTheFirstReasonThatApplies) {
  struct Case {
    bool enabled;
    std::uint64_t inliers, viableEdges;
    double angle;
    bool enabledAfter;
    const char* message;  // empty: nothing logged
  };
  // The reasons are tried in the order inliers, viable edges, angle: 19 inliers at 60 degrees
  // names only the inliers. NaN has its own row because it compares false with any limit. A camera
  // already disabled is not enabled again, yet a reason that applies is still logged.
  const Case cases[] = {
      {true, 25, 1, 30.0, true, ""},
      {true, 25, 1, 50.0, false, "Disabled camera id 0 with angle from nadir 50degrees "},
      {true, 19, 1, 60.0, false,
       "Disabled camera id 0 because there were 19 inliers, which is less than the minimum of "
       "20 inliers."},
      {true, 25, 0, 60.0, false,
       "Disabled camera id 0 because there was only 0 viable edges, which is less than the "
       "minimum of 1 edges."},
      {true, 25, 1, kNaN, false,
       "Disabled camera id 0 because its angle from nadir is not a number."},
      {false, 19, 1, 10.0, false,
       "Disabled camera id 0 because there were 19 inliers, which is less than the minimum of "
       "20 inliers."},
      {false, 25, 1, 10.0, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.inliers << " inliers at " << c.angle << " degrees");
    graph::CameraGraph graph;
    graph.addNode(makeCamera({0, 0, 100}));
    graph.nodes()[0].payload.enabled = c.enabled;
    BundleReport report;
    // The report starts as enabled even where the graph's camera is not, so the check below also
    // proves that the flag is brought into line with the graph.
    report.cameras.push_back({true, c.inliers, c.viableEdges, 1.0, 1.0, c.angle});
    quarn::testing::LogCapture log(log::LogLevel::INFO);
    disableBadCameras(graph, report, QualityParameters());
    EXPECT_EQ(graph.nodes()[0].payload.enabled, c.enabledAfter);
    EXPECT_EQ(report.cameras[0].enabled, c.enabledAfter);
    const std::vector<std::string> lines = log.texts(log::LogLevel::INFO);
    if (std::string(c.message).empty()) {
      EXPECT_TRUE(lines.empty());
    } else {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0], std::string("INFO: ") + c.message + "\n");
    }
  }
}

TEST(DisableBadCameras, refusesAReportShorterThanTheGraph) {
  graph::CameraGraph graph;
  graph.addNode(makeCamera({0, 0, 100}));
  graph.addNode(makeCamera({10, 0, 100}));
  BundleReport report;
  report.cameras.resize(1);
  EXPECT_THROW(disableBadCameras(graph, report, QualityParameters()), std::invalid_argument);
  // Camera 0 has a report entry, so a check made only on reaching camera 1 could already have
  // changed it.
  EXPECT_TRUE(graph.nodes()[0].payload.enabled);
}

}  // namespace
}  // namespace quarn::bundle
