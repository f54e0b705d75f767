/*
 * Runs the joint fit of camera rotations and a ground plane on synthetic scenes with known truth,
 * and the triangle mesh that represents such a plane. The fixture builds a camera grid, keeps a
 * copy as truth and then disturbs the rotations; tests add cameras or edges, run the full or
 * partial optimization in place on the graph and plane, and compare with the truth or the earlier
 * state. Planes given as four numbers hold a normal n and an offset w with n · p = w. Log lines
 * and the plane callback show which cameras were set aside.
 */
#include "Meridane/bundle/include/bundle/planeOptimization.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/bundle/testing/SyntheticScene.h"

namespace quarn::bundle {
namespace {

using quarn::testing::LogCapture;

double tiltedGround(double x, double y) { return 0.05 * x + 0.02 * y - 3.0; }

// The ground rewritten as -0.05 x - 0.02 y + z = -3. Dividing all four numbers by the length of
// the normal alone makes the normal a unit vector and leaves the plane where it was.
const Eigen::Vector4d kTrueGround =
    Eigen::Vector4d(-0.05, -0.02, 1.0, -3.0) / Eigen::Vector3d(-0.05, -0.02, 1.0).norm();

TEST(CreatePlaneMesh, coversTheCamerasWithAMarginInThePlane) {
  struct Case {
    Eigen::Vector4d plane;
    std::array<double, 3> heights;
  };
  // The second plane is z = 0.1 x, so the corners at x = -100 and x = 600 lie at heights -10 and
  // 60.
  const Case cases[] = {{{0.0, 0.0, 1.0, 0.0}, {0.0, 0.0, 0.0}},
                        {Eigen::Vector4d(-0.1, 0.0, 1.0, 0.0).normalized(), {-10.0, 60.0, -10.0}}};
  for (const Case& c : cases) {
    graph::CameraGraph graph;
    for (const Eigen::Vector3d& p :
         {Eigen::Vector3d(0, 0, 90), Eigen::Vector3d(150, 30, 95), Eigen::Vector3d(70, 120, 100)}) {
      graph.addNode(scene::makeCamera(p));
    }
    graph.addNode(scene::makeCamera({900, 900, 100}));
    graph.nodes()[3].payload.enabled = false;  // not covered
    const surface::GroundMesh mesh = createPlaneMesh(graph, 4, c.plane);
    ASSERT_EQ(mesh.faces().size(), 1u);
    const auto corners = surface::getFaceVertices(mesh, mesh.faces().begin()->first);
    // The enabled cameras span 0..150 by 0..120; with 100 m added on each side the box is
    // -100..250 by -100..220. One right triangle covers it when its legs are twice the box's
    // sides: -100 + 2 * 350 = 600 and -100 + 2 * 320 = 540.
    const Eigen::Vector2d expected[3] = {{-100, -100}, {600, -100}, {-100, 540}};
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR((corners[i].head<2>() - expected[i]).norm(), 0.0, 1e-9);
      EXPECT_NEAR(corners[i].z(), c.heights[i], 1e-9);
    }
    // The middle of the long side touches the box's far corner, here x = 250, so the triangle is
    // just large enough.
    EXPECT_NEAR((0.5 * (corners[1] + corners[2])).head<2>().x(), 250.0, 1e-9);
    EXPECT_TRUE(mesh.faces().begin()->second.payload.enabled);
  }
}

// Twenty cameras in four rows 100 m over a tilted plane, their rotations
// off by up to a degree.
class PlaneOptimizationTest : public ::testing::Test {
 protected:
  // Tests call this again inside their loops to get a fresh graph. It does not reset m_plane,
  // which keeps whatever the last run left there.
  void SetUp() override {
    scene::SceneOptions options;
    options.pointsPerEdge = 200;
    options.pixelNoise = 0.3;
    m_graph = scene::cameraGrid(4, 5, 25.0, 100.0, tiltedGround, options);
    // The copy has to be taken before the rotations are disturbed.
    m_truth = m_graph;
    for (auto& node : m_graph.nodes()) {
      // The sign changes with the id, so the errors are not one rotation shared by the whole grid.
      const double s = node.id % 3 == 0 ? 1.0 : -1.0;
      node.payload.orientation =
          scene::tilted(node.payload.orientation, {0.015 * s, -0.01, 0.012 * s});
    }
  }

  // A camera at height z, linked by an edge without matches to `neighbor`.
  std::uint64_t addCamera(double z, std::uint64_t neighbor) {
    const std::uint64_t id = m_graph.addNode(scene::makeCamera({50.0, 40.0, z}));
    m_graph.addEdge(neighbor, id, {});
    return id;
  }

  // Optimizes the whole graph and updates m_graph and m_plane in place. When zeroPlanes is given,
  // it collects the ids whose callback plane is all zero, which is how a camera that was set aside
  // is reported.
  OptimizeOnPlaneResults full(bool disableDisconnected,
                              std::vector<std::uint64_t>* zeroPlanes = nullptr) {
    const PlaneCallback callback = [zeroPlanes](std::uint64_t id, const surface::Plane& plane) {
      if (zeroPlanes != nullptr && plane.normal().isZero() && plane.d == 0.0) {
        zeroPlanes->push_back(id);
      }
    };
    return optimizeGraphOnPlaneFull(m_graph, m_graph.nodes().size(), m_graph.edges().size(),
                                    m_plane, disableDisconnected, callback, {});
  }

  // Compares the first count cameras. m_truth lacks cameras added later, so count must not go past
  // the 20 of the grid.
  double maxRotationErrorDegrees(std::uint64_t count) const {
    double worst = 0.0;
    for (std::uint64_t i = 0; i < count; ++i) {
      worst = std::max(worst, m_graph.nodes()[i].payload.orientation.angularDistance(
                                  m_truth.nodes()[i].payload.orientation));
    }
    return worst * 180.0 / M_PI;
  }

 public:
  // Public because the change functions in a test's case table reach these through a
  // PlaneOptimizationTest reference, which protected access would not allow from the derived test
  // class.
  graph::CameraGraph m_graph;
  graph::CameraGraph m_truth;
  // A level start at z = -8, 5 m below the true ground at the origin.
  Eigen::Vector4d m_plane{0.0, 0.0, 1.0, -8.0};
};

TEST_F(PlaneOptimizationTest, recoversRotationsAndTheGroundPlane) {
  const OptimizeOnPlaneResults result = full(false);
  EXPECT_TRUE(result.solutionUsable);
  EXPECT_LT(maxRotationErrorDegrees(20), 0.05);
  EXPECT_NEAR(m_plane.head<3>().norm(), 1.0, 1e-12);
  EXPECT_GE(m_plane.z(), 0.0);
  EXPECT_NEAR((m_plane - kTrueGround).head<3>().norm(), 0.0, 1e-3);
  EXPECT_NEAR(m_plane.w(), kTrueGround.w(), 0.1);
  EXPECT_EQ(result.disconnectedFlags, std::vector<bool>(20, false));
}

TEST_F(PlaneOptimizationTest, camerasFarBelowTheOthersAreSetAside) {
  struct Case {
    double height;
    bool setAside;
  };
  // sigma is the root mean square of the camera plane's residuals, at
  // least 10 m: 100 m down among 21 cameras is 4.6 sigma, 25 m is 2.5.
  const Case cases[] = {{0.0, true}, {75.0, false}, {180.0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    SetUp();
    const std::uint64_t low = addCamera(tiltedGround(50, 40) + c.height, 7);
    std::vector<std::uint64_t> zeroPlanes;
    LogCapture log(log::LogLevel::INFO);
    full(true, &zeroPlanes);
    const std::string line =
        "Image with index " + std::to_string(low) + " was considered an outlier";
    EXPECT_EQ(log.count(log::LogLevel::INFO, line), c.setAside ? 1u : 0u);
    EXPECT_EQ(zeroPlanes,
              c.setAside ? std::vector<std::uint64_t>{low} : std::vector<std::uint64_t>{});
    EXPECT_EQ(m_graph.nodes()[low].payload.enabled, !c.setAside);
  }
}

// One camera 100 m off among six gives a sigma of about 100 / sqrt(6) = 41 m, so it is itself no
// more than about 2.45 sigma away. With so few cameras a single one cannot stand out.
TEST(PlaneOptimization, fewCamerasSpreadTheirPlaneTooWideToSetOneAside) {
  Eigen::Vector4d plane(0.0, 0.0, 1.0, 0.0);
  graph::CameraGraph graph;
  for (int i = 0; i < 5; ++i) graph.addNode(scene::makeCamera({20.0 * i, 7.0 * (i % 2), 100.0}));
  graph.addNode(scene::makeCamera({40.0, 20.0, 0.0}));
  for (std::uint64_t i = 0; i < 5; ++i) graph.addEdge(i, i + 1, {});
  LogCapture log(log::LogLevel::INFO);
  optimizeGraphOnPlaneFull(graph, 6, 5, plane, false, {}, {});
  EXPECT_EQ(log.count(log::LogLevel::INFO, "was considered an outlier"), 0u);
}

TEST_F(PlaneOptimizationTest, theOutliersOnlyNeighbourIsDisabledOrFlagged) {
  for (const bool disable : {true, false}) {
    SCOPED_TRACE(disable);
    SetUp();
    const std::uint64_t low = addCamera(tiltedGround(50, 40), 7);
    const std::uint64_t lonely = m_graph.addNode(scene::makeCamera({60.0, 40.0, 100.0}));
    // The chain is 7 - low - lonely, so lonely loses its last enabled neighbour once low is set
    // aside.
    m_graph.addEdge(low, lonely, {});
    LogCapture log(log::LogLevel::INFO);
    const OptimizeOnPlaneResults result = full(disable);
    const std::vector<std::string> lines = log.texts(log::LogLevel::INFO);
    // This line is matched whole, with its prefix and line break, while the outlier line is found
    // by a part of it.
    const std::string disabling = "INFO: Disabling camera " + std::to_string(lonely) +
                                  " because it is not connected to other enabled cameras.\n";
    const auto outlierLine = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l.find("was considered an outlier") != std::string::npos;
    });
    const auto disablingLine = std::find(lines.begin(), lines.end(), disabling);
    if (disable) {
      EXPECT_FALSE(m_graph.nodes()[lonely].payload.enabled);
      ASSERT_NE(disablingLine, lines.end());
      // Connections have to be judged after the outlier is disabled, or lonely would still look
      // linked. A missing outlier line fails here too, since its iterator would be end().
      EXPECT_LT(outlierLine, disablingLine);
      // The flags are filled in when disconnected cameras are left enabled; when they are disabled
      // the vector stays empty.
      EXPECT_TRUE(result.disconnectedFlags.empty());
    } else {
      EXPECT_TRUE(m_graph.nodes()[lonely].payload.enabled);
      EXPECT_EQ(disablingLine, lines.end());
      ASSERT_EQ(result.disconnectedFlags.size(), m_graph.nodes().size());
      EXPECT_TRUE(result.disconnectedFlags[lonely]);
      // Disabled, but linked to the enabled camera 7.
      EXPECT_FALSE(result.disconnectedFlags[low]);
      EXPECT_FALSE(result.disconnectedFlags[0]);
    }
  }
}

TEST_F(PlaneOptimizationTest, edgesBeyondTheEdgeCountStillLinkCameras) {
  const std::uint64_t edges = m_graph.edges().size();
  const std::uint64_t late = m_graph.addNode(scene::makeCamera({60.0, 40.0, 100.0}));
  m_graph.addEdge(3, late, {});
  const Eigen::Quaterniond before = m_graph.nodes()[late].payload.orientation;
  // The edge count passed leaves out the edge to late, and disabling is on, so late stays enabled
  // only if connections are looked up beyond that count. Without matches nothing moves its
  // rotation, hence the exact comparison.
  const OptimizeOnPlaneResults result =
      optimizeGraphOnPlaneFull(m_graph, m_graph.nodes().size(), edges, m_plane, true, {}, {});
  EXPECT_TRUE(result.solutionUsable);
  EXPECT_TRUE(m_graph.nodes()[late].payload.enabled);
  EXPECT_EQ(m_graph.nodes()[late].payload.orientation.coeffs(), before.coeffs());
}

TEST_F(PlaneOptimizationTest, thePlaneStaysWhenNothingUsableCameOut) {
  struct Case {
    const char* what;
    std::function<void(PlaneOptimizationTest&)> change;
    std::function<bool(float)> progress;
    bool partialFails;  // the partial form takes no progress function
  };
  const Case cases[] = {
      {"no enabled camera",
       [](PlaneOptimizationTest& t) {
         for (auto& node : t.m_graph.nodes()) node.payload.enabled = false;
       },
       {},
       true},
      {"a vertical plane",
       [](PlaneOptimizationTest& t) {
         t.m_plane = {1.0, 0.0, 0.0, 5.0};
       },
       {},
       true},
      {"a cancelled solve", [](PlaneOptimizationTest&) {}, [](float) { return false; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // Needed because the vertical case leaves its plane behind. The case's change must come after
    // this reset, or it would be overwritten.
    m_plane = {0.0, 0.0, 1.0, -8.0};
    c.change(*this);
    const Eigen::Vector4d before = m_plane;
    LogCapture log(log::LogLevel::WARNING);
    const OptimizeOnPlaneResults result = optimizeGraphOnPlaneFull(
        m_graph, m_graph.nodes().size(), m_graph.edges().size(), m_plane, false, {}, c.progress);
    EXPECT_FALSE(result.solutionUsable);
    // Exact equality: a failed run must not write even a rounded copy of the plane.
    EXPECT_EQ(m_plane, before);
    EXPECT_EQ(result.disconnectedFlags.size(), m_graph.nodes().size());
    // The partial form starts from the same unusable input, since the full run has just left the
    // plane as it was.
    if (c.partialFails) {
      EXPECT_FALSE(optimizeGraphOnPlanePartial({0}, m_graph, m_graph.nodes().size(),
                                               m_graph.edges().size(), m_plane, {},
                                               OptimizeOnPlaneParameters()));
    }
  }
}

TEST_F(PlaneOptimizationTest, partialAdjustmentHoldsTheNeighboursOfItsCameras) {
  const graph::CameraGraph before = m_graph;
  m_plane = kTrueGround;
  // With no cameras to adjust the call succeeds and leaves the graph alone. The next call relies
  // on this, because its result is compared with the same earlier copy.
  EXPECT_TRUE(optimizeGraphOnPlanePartial({}, m_graph, 20, m_graph.edges().size(), m_plane, {},
                                          OptimizeOnPlaneParameters()));
  EXPECT_EQ(m_graph.nodes()[6].payload.orientation.coeffs(),
            before.nodes()[6].payload.orientation.coeffs());

  EXPECT_TRUE(optimizeGraphOnPlanePartial({6}, m_graph, 20, m_graph.edges().size(), m_plane, {},
                                          OptimizeOnPlaneParameters()));
  // The partial form takes the plane as given, unlike the full one, which refines it.
  EXPECT_EQ(m_plane, kTrueGround);
  for (std::uint64_t i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    if (i == 6) {
      EXPECT_NE(m_graph.nodes()[i].payload.orientation.coeffs(),
                before.nodes()[i].payload.orientation.coeffs());
    } else {
      // Exact coefficients show that the other cameras, neighbours of 6 included, were held fixed
      // rather than moved a little.
      EXPECT_EQ(m_graph.nodes()[i].payload.orientation.coeffs(),
                before.nodes()[i].payload.orientation.coeffs());
    }
    EXPECT_TRUE(m_graph.nodes()[i].payload.enabled);
  }
}

}  // namespace
}  // namespace quarn::bundle
