#include "Meridane/bundle/include/bundle/rigOptimization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <stdexcept>
#include <vector>

#include <ceres/ceres.h>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/bundle/include/bundle/meshOptimization.h"
#include "Meridane/bundle/testing/JacobianCheck.h"
#include "Meridane/bundle/testing/SyntheticScene.h"

namespace quarn::bundle {
namespace {

using quarn::testing::LogCapture;
using CrossEdges = std::map<std::uint64_t, graph::CameraGraph::Edge>;

double ground(double x, double y) { return 3.0 * std::sin(x / 25.0) * std::cos(y / 30.0); }

double degrees(double radians) { return radians * 180.0 / M_PI; }

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// A rig of two cameras over twelve captures 100 m up: the reference camera
// of the processing graph, and a second camera turned by `truth` and
// shifted by `translation` from it. The second camera's graph carries the
// captures' poses and its own features; each capture's two images share
// ten cross matches.
class RigOptimizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene::SceneOptions options;
    options.pointsPerEdge = 120;
    options.pixelNoise = 0.1;
    m_reference = scene::cameraGrid(3, 4, 30.0, 100.0, ground, options);
    // The aligned cameras at their true poses make the matches.
    graph::CameraGraph aligned;
    for (const auto& node : m_reference.nodes()) {
      graph::NodePayload camera =
          scene::makeCamera(node.payload.position - node.payload.orientation * m_translation,
                            node.payload.orientation * m_truth.inverse());
      aligned.addNode(camera);
    }
    for (const auto& edge : m_reference.edges()) {
      scene::addMatchedEdge(aligned, edge.from, edge.to, ground, options);
    }
    // Ten cross matches per capture, between the two images.
    scene::SceneOptions crossOptions = options;
    crossOptions.pointsPerEdge = 10;
    std::uint64_t crossId = m_reference.edges().size() + aligned.edges().size();
    // The tests call SetUp again after spoiling an edge: emplace keeps an element that is there.
    m_cross.clear();
    for (std::uint64_t i = 0; i < m_reference.nodes().size(); ++i) {
      graph::CameraGraph pair;
      pair.addNode(m_reference.nodes()[i].payload);
      pair.addNode(aligned.nodes()[i].payload);
      scene::addMatchedEdge(pair, 0, 1, ground, crossOptions);
      m_reference.nodes()[i].payload.features = pair.nodes()[0].payload.features;
      aligned.nodes()[i].payload.features = pair.nodes()[1].payload.features;
      graph::CameraGraph::Edge edge = pair.edges()[0];
      edge.id = crossId++;
      edge.from = i;
      edge.to = i;
      m_cross.emplace(edge.id, edge);
    }
    // The camera's graph as the rig alignment builds it: the captures'
    // poses with the camera's own features.
    m_camera = aligned;
    for (auto& node : m_camera.nodes()) {
      node.payload.position = m_reference.nodes()[node.id].payload.position;
      node.payload.orientation = m_reference.nodes()[node.id].payload.orientation;
    }
    m_mesh = scene::gridMesh({-60.0, -60.0}, {150.0, 120.0}, 5.0, ground);
    for (const auto& edge : m_camera.edges()) {
      addMatchesToMesh(m_camera.nodes()[edge.from].payload, m_camera.nodes()[edge.to].payload, edge,
                       m_mesh);
    }
    // The cross matches at their ground points: from one place the two
    // images triangulate nothing.
    for (const auto& [id, edge] : m_cross) {
      const graph::NodePayload& first = m_reference.nodes()[edge.from].payload;
      for (const auto& match : edge.payload.matches) {
        const auto& feature = first.features[match.first];
        const auto point =
            scene::dropOnTerrain(first, Eigen::Vector2d(feature.x, feature.y), ground);
        if (point) surface::addMeasurementToMesh({id, match, *point}, m_mesh, 0);
      }
    }
  }

  std::vector<double> errors(const Eigen::Quaterniond& rotation) const {
    return getRigErrors(m_reference, m_camera, m_cross, m_mesh, rotation, m_translation);
  }

  bool optimize(Eigen::Quaterniond& rotation) const {
    return optimizeRigRelative(m_reference, m_camera, m_cross, m_mesh, rotation, m_translation);
  }

  std::size_t measurementCount() const {
    std::size_t count = 0;
    for (const auto& [id, face] : m_mesh.faces()) count += face.payload.measurements.size();
    return count;
  }

  const Eigen::Quaterniond m_truth{
      Eigen::AngleAxisd(0.3 * M_PI / 180.0, Eigen::Vector3d(1.0, 2.0, 0.5).normalized())};
  Eigen::Vector3d m_translation{0.05, -0.02, 0.0};

  // Public for the changes of table-driven tests.
 public:
  graph::CameraGraph m_reference;
  graph::CameraGraph m_camera;
  CrossEdges m_cross;
  surface::GroundMesh m_mesh;
};

TEST_F(RigOptimizationTest, recoversTheRotationAndListsEveryMeasurementBeforeAndAfter) {
  Eigen::Quaterniond rotation = Eigen::Quaterniond::Identity();
  const std::vector<double> before = errors(rotation);
  LogCapture log(log::LogLevel::INFO);
  ASSERT_TRUE(optimize(rotation));
  EXPECT_EQ(log.count(log::LogLevel::INFO, "Bundle adjustment for rig result: "), 1u);
  EXPECT_LT(degrees(rotation.angularDistance(m_truth)), 0.02);
  EXPECT_NEAR(rotation.norm(), 1.0, 1e-12);
  const std::vector<double> after = errors(rotation);
  ASSERT_EQ(before.size(), measurementCount());
  ASSERT_EQ(after.size(), before.size());
  // Turning every image of the camera alike hardly changes the transfers
  // between its own images: the cross matches carry the rotation.
  EXPECT_LT(median(after), median(before));
  EXPECT_LT(median(after), 0.5);
}

TEST_F(RigOptimizationTest, tooFewInternalMeasurementsOrNonePassingLeaveTheRotation) {
  struct Case {
    const char* what;
    std::size_t internalKept;
    Eigen::Vector3d translation;
  };
  // A translation that puts the second camera under the ground: no ray of
  // it meets a face in front of it.
  const Case cases[] = {{"nine internal measurements", 9, {0.05, -0.02, 0.0}},
                        {"no match passing the gate", 1000000, {0.0, 0.0, -150.0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    std::size_t internal = 0;
    for (auto& [id, face] : m_mesh.faces()) {
      auto& list = face.payload.measurements;
      list.erase(std::remove_if(list.begin(), list.end(),
                                [&](const surface::FaceMeasurement& m) {
                                  return m.edgeId < m_camera.edges().size() &&
                                         internal++ >= c.internalKept;
                                }),
                 list.end());
    }
    m_translation = c.translation;
    Eigen::Quaterniond rotation = Eigen::Quaterniond::Identity();
    LogCapture log(log::LogLevel::NOTICE);
    EXPECT_FALSE(optimize(rotation));
    EXPECT_EQ(rotation.coeffs(), Eigen::Quaterniond::Identity().coeffs());
    EXPECT_EQ(log.count(log::LogLevel::NOTICE, "Not enough matches for rig alignment."), 1u);
  }
  surface::GroundMesh empty;
  Eigen::Quaterniond rotation = Eigen::Quaterniond::Identity();
  EXPECT_FALSE(optimizeRigRelative(m_reference, m_camera, m_cross, empty, rotation, m_translation));
  EXPECT_TRUE(getRigErrors(m_reference, m_camera, m_cross, empty, rotation, m_translation).empty());
}

TEST_F(RigOptimizationTest, aMissingCrossEdgeThrowsOrIsSkipped) {
  const std::uint64_t missing = m_cross.begin()->first;
  const std::size_t itsMeasurements = [&] {
    std::size_t count = 0;
    for (const auto& [id, face] : m_mesh.faces()) {
      for (const auto& m : face.payload.measurements) count += m.edgeId == missing;
    }
    return count;
  }();
  ASSERT_GT(itsMeasurements, 0u);
  m_cross.erase(missing);
  Eigen::Quaterniond rotation = Eigen::Quaterniond::Identity();
  EXPECT_THROW(optimize(rotation), std::runtime_error);
  EXPECT_EQ(rotation.coeffs(), Eigen::Quaterniond::Identity().coeffs());
  LogCapture log(log::LogLevel::INFO);
  EXPECT_EQ(errors(rotation).size(), measurementCount() - itsMeasurements);
  EXPECT_EQ(log.count(log::LogLevel::INFO, "Cross edge " + std::to_string(missing) + " not found."),
            itsMeasurements);
}

TEST_F(RigOptimizationTest, badIndicesAreRefused) {
  struct Case {
    const char* what;
    std::function<void(RigOptimizationTest&)> spoil;
  };
  const Case cases[] = {
      {"a cross edge from beyond the reference graph",
       [](RigOptimizationTest& t) {
         t.m_cross.begin()->second.from = t.m_reference.nodes().size();
       }},
      {"a cross edge to beyond the camera graph",
       [](RigOptimizationTest& t) { t.m_cross.begin()->second.to = t.m_camera.nodes().size(); }},
      {"an internal edge to beyond the camera graph",
       [](RigOptimizationTest& t) { t.m_camera.edges()[0].to = t.m_camera.nodes().size(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.spoil(*this);
    Eigen::Quaterniond rotation = Eigen::Quaterniond::Identity();
    LogCapture log(log::LogLevel::WARNING);
    EXPECT_FALSE(optimize(rotation));
    EXPECT_EQ(rotation.coeffs(), Eigen::Quaterniond::Identity().coeffs());
    EXPECT_TRUE(errors(rotation).empty());
    EXPECT_EQ(log.count(log::LogLevel::WARNING, "Inconsistent indices"), 2u);
  }
  // A feature index beyond the node's features.
  SetUp();
  for (auto& [id, face] : m_mesh.faces()) {
    if (face.payload.measurements.empty()) continue;
    face.payload.measurements[0].match.second = 1000000;
    break;
  }
  Eigen::Quaterniond rotation = Eigen::Quaterniond::Identity();
  EXPECT_THROW(optimize(rotation), std::out_of_range);
  EXPECT_THROW(errors(rotation), std::out_of_range);
}

// On doubles, at the true rig relative, the residuals of an exact match
// vanish, and the cross residual scales with its weight.
TEST(RigErrors, vanishAtTheTruthAndTheCrossWeightScales) {
  const Eigen::Quaterniond truth(Eigen::AngleAxisd(0.01, Eigen::Vector3d::UnitY()));
  const Eigen::Vector3d t(0.1, 0.0, 0.0);
  const Eigen::Vector3d c1(0.0, 0.0, 100.0), c2(20.0, 5.0, 101.0);
  const Eigen::Quaterniond q1 = scene::nadir(0.1), q2 = scene::nadir(-0.05);
  const Eigen::Vector3d point(8.0, 3.0, 1.5);
  const Eigen::Vector4d plane(0.0, 0.0, 1.0, 1.5);
  // Rays of the aligned cameras, and of the reference camera at c1.
  const auto alignedRay = [&](const Eigen::Vector3d& c, const Eigen::Quaterniond& q) {
    const Eigen::Quaterniond p = q * truth.inverse();
    return (p.inverse() * (point - (c - q * t))).normalized().eval();
  };
  const Eigen::Vector3d reference = (q1.inverse() * (point - c1)).normalized();
  const RigError internal(c1, c2, q1, q2, 1000.0, 1000.0, t, alignedRay(c1, q1), alignedRay(c2, q2),
                          plane);
  Eigen::Vector4d r;
  ASSERT_TRUE(internal(truth.coeffs().data(), r.data()));
  EXPECT_LT(r.norm(), 1e-9);
  const Eigen::Quaterniond off(Eigen::AngleAxisd(0.02, Eigen::Vector3d::UnitX()));
  Eigen::Vector4d one, twoAndAHalf;
  ASSERT_TRUE(RigCrossError(c1, c1, q1, q1, 1000.0, 1000.0, t, reference, alignedRay(c1, q1), plane,
                            1.0)(off.coeffs().data(), one.data()));
  ASSERT_TRUE(RigCrossError(c1, c1, q1, q1, 1000.0, 1000.0, t, reference, alignedRay(c1, q1), plane,
                            2.5)(off.coeffs().data(), twoAndAHalf.data()));
  EXPECT_GT(one.norm(), 1.0);
  EXPECT_LT((twoAndAHalf - 2.5 * one).norm(), 1e-9);
  ASSERT_TRUE(RigCrossError(c1, c1, q1, q1, 1000.0, 1000.0, t, reference, alignedRay(c1, q1), plane,
                            1.0)(truth.coeffs().data(), one.data()));
  EXPECT_LT(one.norm(), 1e-9);
}

// Derivatives with respect to the rig rotation, through the quaternion
// manifold the solver gives it, at rotations a few degrees off the one the
// matches were made with: two tilted captures at different heights over a
// tilted face, a rig translation of decimetres and unequal focal lengths.
TEST(RigErrors, automaticDerivativesMatchNumericalOnes) {
  std::mt19937 random(21);
  std::uniform_real_distribution<double> tilt(-0.1, 0.1);
  std::uniform_real_distribution<double> offset(-15.0, 15.0);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  const ceres::QuaternionManifold manifold;
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const Eigen::Vector3d c1(offset(random), offset(random), 100.0 + offset(random));
    const Eigen::Vector3d c2(c1.x() + 25.0 + offset(random), c1.y() + offset(random),
                             100.0 + offset(random));
    const Eigen::Quaterniond q1 =
        scene::tilted(scene::nadir(tilt(random)), {tilt(random), tilt(random), 0});
    const Eigen::Quaterniond q2 =
        scene::tilted(scene::nadir(tilt(random)), {tilt(random), tilt(random), 0});
    const Eigen::Vector3d t(0.2 * unit(random), 0.2 * unit(random), 0.05 * unit(random));
    const Eigen::Vector3d normal = Eigen::Vector3d(0.05, -0.03, 1.0).normalized();
    const Eigen::Vector4d plane(normal.x(), normal.y(), normal.z(), 2.0);
    const Eigen::Vector3d onPlane(12.0 + offset(random) / 3.0, 4.0 + offset(random) / 3.0, 0.0);
    const Eigen::Vector3d point =
        onPlane + (2.0 - normal.dot(onPlane)) / normal.z() * Eigen::Vector3d::UnitZ();
    // The rays of the aligned cameras under `made`, and of the reference
    // camera at (c1, q1).
    const Eigen::Quaterniond made(
        Eigen::AngleAxisd(0.01 * unit(random),
                          Eigen::Vector3d(unit(random), unit(random), unit(random)).normalized()));
    const auto alignedRay = [&](const Eigen::Vector3d& c, const Eigen::Quaterniond& q) {
      return ((q * made.inverse()).inverse() * (point - (c - q * t))).normalized().eval();
    };
    const Eigen::Vector3d reference = (q1.inverse() * (point - c1)).normalized();
    const Eigen::Quaterniond probed =
        made * Eigen::Quaterniond(Eigen::AngleAxisd(
                   0.05 * (1.0 + unit(random)),
                   Eigen::Vector3d(unit(random), unit(random), unit(random)).normalized()));
    const std::vector<double> rotation(probed.coeffs().data(), probed.coeffs().data() + 4);
    check::expectJacobiansMatch<RigError, 4, 4>(
        RigError(c1, c2, q1, q2, 1000.0, 1300.0, t, alignedRay(c1, q1), alignedRay(c2, q2), plane),
        {rotation}, manifold);
    check::expectJacobiansMatch<RigCrossError, 4, 4>(
        RigCrossError(c1, c1, q1, q1, 1000.0, 1300.0, t, reference, alignedRay(c1, q1), plane, 2.5),
        {rotation}, manifold);
  }
}

}  // namespace
}  // namespace quarn::bundle
