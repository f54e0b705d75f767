/*
 * Tests how the builder maps camera thumbnails onto the ground, and how steep cameras are turned
 * back towards nadir. A `Scene` fills a builder's results by hand and collects what its projection
 * callback reports. A reported homography gives offsets from the camera's own position on a flat
 * map, which the helpers convert back to metres for comparison with the footprint. The return
 * value of `updateImageProjection()` and the `valid` flag of its report answer different
 * questions, and the tests keep them apart. The angle limit works on plain graphs without a
 * builder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <Eigen/Geometry>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/flatearth/FlatEarth.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilder.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"
#include "Meridane/pipeline/tests/SyntheticSurvey.h"

namespace quarn::pipeline {
namespace {

using log::LogLevel;
using quarn::testing::LogCapture;
namespace t = testing;

constexpr double kDegree = M_PI / 180.0;

Eigen::Quaterniond lookingDown() {
  return Eigen::Quaterniond(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX()));
}

// Looking down, tipped by `angle` about the world's y axis.
Eigen::Quaterniond tippedBy(double angle) {
  // Multiplied from the left, the tilt acts about the world's axis after the camera has been
  // turned down. The viewing axis becomes (-sin, 0, -cos) of the angle and so stays in the x-z
  // plane.
  return Eigen::Quaterniond(Eigen::AngleAxisd(angle, Eigen::Vector3d::UnitY())) * lookingDown();
}

// Angle between the viewing axis and straight down. The dot product with (0, 0, -1) is the negated
// z, so looking down gives acos(1) = 0 and looking up gives pi.
double nadirAngle(const Eigen::Quaterniond& orientation) {
  return std::acos(-(orientation * Eigen::Vector3d::UnitZ()).z());
}

// The arguments of one callback, in order. `position` is the anchor to which the homography's
// offsets are added.
struct Projection {
  std::string uuid;
  Eigen::Matrix3d homography;
  coordinates::LatLng position;
  bool valid = false;
};

// A builder whose result bundle holds the cameras `ids` (800 x 600, focal
// length 1000 px, thumbnails of 200 x 150) over UTM 15N, with nodes up to the
// largest id, all looking down from the graph centre.
struct Scene {
  // The ids must be ascending and not empty, since `back()` is taken as the largest. {0, 2, 5}
  // makes six nodes but three cameras, so the nodes 1, 3 and 4 have none.
  explicit Scene(const std::vector<std::uint64_t>& ids) {
    GraphBuilderReturn& results = builder->getResults();
    results.projectedCoordinates.emplace("EPSG:32615");
    results.graphCentre = {576700.0, 5188160.0, 198.0};
    for (std::uint64_t id = 0; id <= ids.back(); ++id) {
      graph::NodePayload node;
      node.orientation = lookingDown();
      node.enabled = true;
      results.graph.addNode(node);
    }
    for (const std::uint64_t id : ids) {
      results.cameras.emplace(id, t::surveyCamera("c" + std::to_string(id)));
    }
    // The callback holds `this`, so a scene has to stay where it was constructed: after a move the
    // reports would still go to the old object.
    builder->setProjectionCallback([this](const std::string& uuid, Eigen::Matrix3d homography,
                                          coordinates::LatLng position, bool valid) {
      reports.push_back({uuid, homography, position, valid});
    });
  }

  // Gives access to the builder's own node, so a test can change a pose before it asks for the
  // projection.
  graph::NodePayload& node(std::uint64_t id) {
    return builder->getResults().graph.nodes().at(id).payload;
  }

  std::unique_ptr<GraphBuilderImpl> builder = t::makeBuilder();
  std::vector<Projection> reports;
};

// The inverse of the flat map's projection (web mercator on the unit square).
coordinates::LatLng fromFlat(const Eigen::Vector2d& flat) {
  // The unit square has x = 0 at 180 degrees west and y = 0 at the top. Its middle (0.5, 0.5)
  // gives longitude 0 and latitude 2 * atan(1) - pi / 2 = 0; the upper edge y = 0 is at about
  // 85.05 degrees.
  const double lng = flat.x() * 360.0 - 180.0;
  const double lat =
      (2.0 * std::atan(std::exp((0.5 - flat.y()) * 2.0 * M_PI)) - M_PI / 2) / kDegree;
  return {lat, lng};
}

// Projected metres of thumbnail pixel (x, y) through a reported projection.
Eigen::Vector2d groundOf(const Projection& report, const coordinates::ProjectedCoordinates& system,
                         double x, double y) {
  // The homography yields a small offset and not a place on the map, so the flat position of the
  // camera is added before going back to latitude and longitude.
  const Eigen::Vector2d anchor = flatearth::latLngToSquareUnitEarthTopLeft(report.position);
  const Eigen::Vector2d offset = (report.homography * Eigen::Vector3d(x, y, 1.0)).hnormalized();
  return system.toFlat(fromFlat(anchor + offset));
}

// 40 m above the plane, the thumbnail (focal length 250 px) covers
// 200 / 250 x 40 = 32 m by 150 / 250 x 40 = 24 m.
TEST(ImageProjections, aNadirCameraMapsItsThumbnailOntoTheFootprint) {
  Scene scene({0});
  const LogCapture log(LogLevel::WARNING);
  // The plane is relative to the graph centre, where the camera stands: z = -40 is 40 m below it.
  ASSERT_TRUE(scene.builder->updateImageProjection(0, {0.0, 0.0, 1.0, -40.0}));
  ASSERT_EQ(scene.reports.size(), 1u);
  const Projection& report = scene.reports.front();
  EXPECT_TRUE(report.valid);
  EXPECT_EQ(report.uuid, "uuid-c0");
  EXPECT_EQ(report.homography(2, 2), 1.0);
  const auto& system = *scene.builder->getResults().projectedCoordinates;
  const Eigen::Vector2d below = system.toFlat(report.position);
  EXPECT_LT((below - Eigen::Vector2d(576700.0, 5188160.0)).norm(), 1e-3);
  const Eigen::Vector2d topLeft = groundOf(report, system, 0.0, 0.0);
  const Eigen::Vector2d bottomRight = groundOf(report, system, 200.0, 150.0);
  const Eigen::Vector2d centre = groundOf(report, system, 100.0, 75.0);
  // Absolute values, because the test leaves open which way the thumbnail's axes run. The
  // tolerance is 1 % of the side.
  EXPECT_NEAR(std::abs(bottomRight.x() - topLeft.x()), 32.0, 0.32);
  EXPECT_NEAR(std::abs(bottomRight.y() - topLeft.y()), 24.0, 0.24);
  EXPECT_LT((centre - below).norm(), 0.1);
  EXPECT_EQ(log.lines().size(), 0u);
}

// Both the camera's tilt and the plane's normal count: a nadir camera over a plane tilted by 45
// degrees fails just like a camera tipped by 45 over a level one, while 35 degrees passes. A
// normal that is not of unit length and a disabled camera are reported as invalid too.
TEST(ImageProjections, viewsThatFailTheAngleTestAreReportedWithTheIdentity) {
  struct Case {
    const char* what;
    Eigen::Quaterniond orientation;
    surface::Plane plane;
    bool enabled;
    bool valid;
  };
  const Case cases[] = {
      {"nadir over a level plane", lookingDown(), {0, 0, 1, -40}, true, true},
      {"tipped by 45 degrees", tippedBy(45 * kDegree), {0, 0, 1, -40}, true, false},
      {"tipped by 35 degrees", tippedBy(35 * kDegree), {0, 0, 1, -40}, true, true},
      {"normal of length 1.1", lookingDown(), {0, 0, 1.1, -40}, true, false},
      {"a plane tilted by 45 degrees",
       lookingDown(),
       {std::sin(45 * kDegree), 0, std::cos(45 * kDegree), -40},
       true,
       false},
      {"a disabled camera", lookingDown(), {0, 0, 1, -40}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene scene({0});
    scene.node(0).orientation = c.orientation;
    scene.node(0).enabled = c.enabled;
    // True means that a report was made, not that the view is valid; the rows expecting an invalid
    // projection return true here as well.
    ASSERT_TRUE(scene.builder->updateImageProjection(0, c.plane));
    ASSERT_EQ(scene.reports.size(), 1u);
    EXPECT_EQ(scene.reports[0].valid, c.valid);
    // Compares two truth values: the identity must be reported exactly when the view is invalid.
    EXPECT_EQ(scene.reports[0].homography == Eigen::Matrix3d::Identity(), !c.valid);
  }
}

// Three cases without any report, unlike an invalid view: a camera without a thumbnail, an id with
// no camera, and a plane behind the camera. The return value is then false and the callback is not
// called.
TEST(ImageProjections, camerasWithoutThumbnailOrGroundAreNotReported) {
  Scene scene({0, 1});
  auto& cameras = scene.builder->getResults().cameras;
  cameras.at(1) = t::surveyCamera("c1");
  cameras.at(1)->setThumbnail({});
  EXPECT_FALSE(scene.builder->updateImageProjection(1, {0, 0, 1, -40}));
  EXPECT_FALSE(scene.builder->updateImageProjection(7, {0, 0, 1, -40}));
  // the plane above the camera: no corner sees it
  EXPECT_FALSE(scene.builder->updateImageProjection(0, {0, 0, 1, 40}));
  EXPECT_TRUE(scene.reports.empty());
}

// Camera ids are node ids, with holes where captures did not load.
TEST(ImageProjections, everyCameraIsProjectedExceptTheSkippedOnes) {
  struct Case {
    std::vector<bool> skip;
    std::vector<std::string> reported;
  };
  // The flags are indexed by camera id, not by position among the cameras: the third flag skips
  // camera 2. Ids past the end of the list count as not skipped, as camera 5 does in the second
  // row, and a list longer than the graph is accepted.
  const Case cases[] = {
      {{}, {"uuid-c0", "uuid-c2", "uuid-c5"}},
      {{false, false, true}, {"uuid-c0", "uuid-c5"}},
      {{true, true, true, true, true, true}, {}},
      {{false, false, false, false, false, true, true}, {"uuid-c0", "uuid-c2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skip.size());
    Scene scene({0, 2, 5});
    scene.builder->getResults().plane = {0, 0, 1, -40};
    scene.builder->updateProjections(c.skip);
    std::vector<std::string> reported;
    for (const Projection& report : scene.reports) reported.push_back(report.uuid);
    EXPECT_EQ(reported, c.reported);
  }
}

// The limit of 0.698132 rad is 40 degrees, but a camera is turned to 0.01 rad beyond it, 0.708132.
// The same margin decides who is touched: 40.3 degrees is 0.70337 rad, over the limit yet within
// the margin, so it stays and is not logged.
TEST(LimitAngles, camerasBeyondTheLimitAreTurnedBackToIt) {
  struct Case {
    const char* what;
    Eigen::Quaterniond orientation;
    bool enabled;
    double nadirAfter;  // radians
    std::size_t notices;
  };
  // No rotation at all, so the viewing axis is +z. Seen from there, no single direction leads down
  // to nadir; the camera is logged but keeps its pose.
  const Eigen::Quaterniond up(Eigen::AngleAxisd(0.0, Eigen::Vector3d::UnitX()));
  const Case cases[] = {
      {"50 degrees", tippedBy(50 * kDegree), true, 0.708132, 1},
      {"40.3 degrees", tippedBy(40.3 * kDegree), true, 40.3 * kDegree, 0},
      {"straight up", up, true, M_PI, 1},
      {"disabled at 50 degrees", tippedBy(50 * kDegree), false, 50 * kDegree, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    graph::CameraGraph graph;
    graph::NodePayload node;
    node.orientation = c.orientation;
    node.initialOrientation = c.orientation;
    node.enabled = c.enabled;
    graph.addNode(node);
    const LogCapture log(LogLevel::NOTICE);
    limitAngles(graph, 1, Eigen::Vector3d::UnitZ(), 0.698132);
    const graph::NodePayload& after = graph.nodes()[0].payload;
    EXPECT_NEAR(nadirAngle(after.orientation), c.nadirAfter, 1e-9);
    EXPECT_EQ(log.count(LogLevel::NOTICE, "Camera id 0 has large angle with nadir: "), c.notices);
    EXPECT_TRUE(after.initialOrientation.isApprox(c.orientation)) << "the second pose stays";
    // the heading is kept: the axis stays in the x-z plane
    EXPECT_NEAR((after.orientation * Eigen::Vector3d::UnitZ()).y(), 0.0, 1e-12);
  }
}

// The count limits the work to the first nodes: 0 changes nothing, 1 leaves the second node at 60
// degrees, and 9 is accepted for a graph of two. With a limit of 0.5 the turned cameras end at
// 0.51.
TEST(LimitAngles, onlyTheFirstCountNodesAreLookedAt) {
  graph::CameraGraph graph;
  graph::NodePayload node;
  node.orientation = tippedBy(60 * kDegree);
  node.enabled = true;
  graph.addNode(node);
  graph.addNode(node);
  limitAngles(graph, 0, Eigen::Vector3d::UnitZ(), 0.5);
  EXPECT_NEAR(nadirAngle(graph.nodes()[0].payload.orientation), 60 * kDegree, 1e-12);
  limitAngles(graph, 1, Eigen::Vector3d::UnitZ(), 0.5);
  EXPECT_NEAR(nadirAngle(graph.nodes()[0].payload.orientation), 0.51, 1e-9);
  EXPECT_NEAR(nadirAngle(graph.nodes()[1].payload.orientation), 60 * kDegree, 1e-12);
  limitAngles(graph, 9, Eigen::Vector3d::UnitZ(), 0.5);
  EXPECT_NEAR(nadirAngle(graph.nodes()[1].payload.orientation), 0.51, 1e-9);
}

}  // namespace
}  // namespace quarn::pipeline
