/*
 * Checks the bundle adjustment of cameras over a ground mesh, together with its callback that
 * reports ground planes and its helpers for threads. The main fixture builds one scene with
 * measurements attached, gives each test a copy, and keeps the untouched cameras in m_truth. Tests
 * spoil the copy, choose an adjustment type in m_parameters and call run(), which changes m_graph
 * and m_mesh in place. Tables of cases call SetUp() again for a fresh start, and since that resets
 * the parameters too, they are set after it. The smaller fixture drives the plane callback by
 * hand, without a solver.
 */
#include "Meridane/bundle/include/bundle/meshOptimization.h"

#include <gtest/gtest.h>
#include <omp.h>

#include <array>
#include <cmath>
#include <limits>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/bundle/src/cameraRays.h"
#include "Meridane/bundle/src/ceresProblemSetup.h"
#include "Meridane/bundle/testing/SyntheticScene.h"

namespace quarn::bundle {
namespace {

using quarn::testing::LogCapture;

double rollingGround(double x, double y) { return 4.0 * std::sin(x / 30.0) * std::cos(y / 25.0); }

// The angle ignores the quaternion's sign, so q and -q count as the same rotation.
double angleDegrees(const Eigen::Quaterniond& a, const Eigen::Quaterniond& b) {
  return a.angularDistance(b) * 180.0 / M_PI;
}

// Twelve cameras in four rows 100 m over rolling ground, their matches
// attached to a 10 m mesh of that ground.
class MeshOptimizationTest : public ::testing::Test {
 protected:
  // The scene is made once; every test starts from a copy.
  static void SetUpTestSuite() {
    // No outlier fraction is set here and the noise is only 0.3 pixels, so the tests can ask for
    // tight agreement with the truth.
    scene::SceneOptions options;
    options.pointsPerEdge = 300;
    options.pixelNoise = 0.3;
    s_graph = new graph::CameraGraph(scene::cameraGrid(4, 3, 30.0, 100.0, rollingGround, options));
    s_mesh = new surface::GroundMesh(
        scene::gridMesh({-60.0, -60.0}, {120.0, 150.0}, 10.0, rollingGround));
    // Attaching the matches belongs to the shared part, as it depends on nothing that a test
    // changes. The copied mesh therefore already carries its measurements.
    addGraphMatchesToMesh(*s_graph, *s_mesh, surface::Plane{}, MatchesFilterParameters(), "");
  }
  static void TearDownTestSuite() {
    // The suite owns both objects through plain pointers, made in SetUpTestSuite and released here
    // after the last test.
    delete s_graph;
    delete s_mesh;
  }

  void SetUp() override {
    m_graph = *s_graph;
    // The truth is taken before any test turns or moves a camera. Calling SetUp() again restores
    // it together with the rest.
    m_truth = m_graph;
    m_mesh = *s_mesh;
    m_parameters = OptimizeOnMeshParameters();
    m_parameters.maxIterations = 100;
  }

  void perturbRotations(double radians) {
    for (auto& node : m_graph.nodes()) {
      // The sign of the first component alternates with the camera's id, so the error is not one
      // rotation common to all cameras. For 0.01 an even camera gets (0.01, -0.01, 0.005) and an
      // odd one (-0.01, -0.01, 0.005).
      const double sign = node.id % 2 == 0 ? 1.0 : -1.0;
      node.payload.orientation =
          scene::tilted(node.payload.orientation, {radians * sign, -radians, radians * 0.5});
    }
  }

  OptimizeOnMeshResults run(const std::set<std::uint64_t>& fixed = {},
                            const PlaneCallback& planes = {},
                            const std::function<bool(float)>& progress = {}) {
    // All cameras take part and the reference plane is the default one. The cameras in the fixed
    // set are held at their poses but still count as observers.
    return optimizeGraphOnMesh(m_graph, m_graph.nodes().size(), m_mesh, surface::Plane{}, fixed,
                               planes, progress, m_parameters);
  }

  double maxRotationErrorDegrees() const {
    double worst = 0.0;
    for (std::size_t i = 0; i < m_graph.nodes().size(); ++i) {
      // The worst camera decides, so a single one left behind fails a test that an average would
      // let pass.
      worst = std::max(worst, angleDegrees(m_graph.nodes()[i].payload.orientation,
                                           m_truth.nodes()[i].payload.orientation));
    }
    return worst;
  }

  std::vector<double> heights() const {
    std::vector<double> z;
    // Heights come in the order of the vertices, so two results can be compared element by
    // element.
    for (const auto& vertex : m_mesh.vertices()) z.push_back(vertex.payload.position.z());
    return z;
  }

  // Groups of cameras and vertices: the first two rows of cameras and the
  // ground under them in group 0, the others in group 1. (A single row of
  // cameras would leave its group free to turn about the row.)
  void splitIntoTwoGroups() {
    // The comparison gives 0 or 1, which serves as the group number. Rows stand 30 m apart, at y =
    // 0, 30, 60 and 90, so 45 falls between the second and the third.
    for (auto& node : m_graph.nodes()) node.payload.group = node.payload.position.y() > 45.0;
    for (auto& vertex : m_mesh.vertices()) {
      vertex.payload.group = vertex.payload.position.y() > 45.0;
    }
  }

  // Shared by all tests of the suite and only read after the set-up. A test that wrote to them
  // would change the start of the tests after it.
  static graph::CameraGraph* s_graph;
  static surface::GroundMesh* s_mesh;

  // Public for the set-up changes of table-driven tests.
 public:
  graph::CameraGraph m_graph;
  graph::CameraGraph m_truth;
  surface::GroundMesh m_mesh;
  OptimizeOnMeshParameters m_parameters;
};

graph::CameraGraph* MeshOptimizationTest::s_graph = nullptr;
surface::GroundMesh* MeshOptimizationTest::s_mesh = nullptr;

TEST_F(MeshOptimizationTest, rotationsAndHeightsOnPixelErrors) {
  perturbRotations(0.01);
  m_parameters.type = MeshAdjustmentType::ROTATIONS_HEIGHTS_PIXELS;
  const OptimizeOnMeshResults results = run();
  EXPECT_TRUE(results.solutionUsable);
  // The pixel noise keeps the final cost above zero, so the test asks for a fall to under one
  // percent and not for zero.
  EXPECT_LT(results.finalCost, 0.01 * results.initialCost);
  EXPECT_GT(results.numSuccessfulSteps, 0);
  EXPECT_LT(maxRotationErrorDegrees(), 0.05);
}

TEST_F(MeshOptimizationTest, whatEachTypeMoves) {
  struct Case {
    std::uint32_t type;
    bool rotations;
    bool heights;
    bool altitudes;  // of the cameras
    bool xy;         // of the cameras
    bool faces;      // the faces' own heights
  };
  // Types 5 and 6 move cameras in all three axes, while type 7 moves them only up and down. Type 6
  // is the one that gives heights to single faces, and it leaves the shared heights of the
  // vertices alone.
  const Case cases[] = {
      {0, false, true, false, false, false}, {1, true, false, false, false, false},
      {2, true, false, false, false, false}, {3, true, true, false, false, false},
      {4, true, true, false, false, false},  {5, true, true, true, true, false},
      {6, true, false, true, true, true},    {7, true, true, true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    SetUp();
    perturbRotations(0.005);
    // Lifting the ground by half a metre gives the types that move heights something to correct.
    // The types that hold them must leave the error in place.
    for (auto& vertex : m_mesh.vertices()) vertex.payload.position.z() += 0.5;
    // Has to follow the lift, so that the faces' own heights agree with the raised vertices at the
    // start.
    surface::setFaceAltitudesFromVertices(m_mesh);
    const graph::CameraGraph before = m_graph;
    const surface::GroundMesh meshBefore = m_mesh;
    const std::vector<double> heightsBefore = heights();
    m_parameters.type = static_cast<MeshAdjustmentType>(c.type);
    EXPECT_TRUE(run().solutionUsable);
    bool rotationMoved = false;
    bool altitudeMoved = false;
    bool xyMoved = false;
    for (std::size_t i = 0; i < m_graph.nodes().size(); ++i) {
      const graph::NodePayload& after = m_graph.nodes()[i].payload;
      const graph::NodePayload& start = before.nodes()[i].payload;
      // Compared exactly: a value that the type holds must come back with the same bits, and a
      // change in any one camera counts as movement.
      rotationMoved |= after.orientation.coeffs() != start.orientation.coeffs();
      altitudeMoved |= after.position.z() != start.position.z();
      xyMoved |=
          after.position.x() != start.position.x() || after.position.y() != start.position.y();
    }
    bool facesMoved = false;
    bool flagged = false;
    for (const auto& [id, face] : m_mesh.faces()) {
      facesMoved |= face.payload.altitudes != meshBefore.faces().at(id).payload.altitudes;
      // The flag tells that a face has heights of its own. It must come up with type 6 and stay
      // down with all the others.
      flagged |= face.payload.altitudesSet;
    }
    EXPECT_EQ(rotationMoved, c.rotations);
    EXPECT_EQ(heights() != heightsBefore, c.heights);
    EXPECT_EQ(altitudeMoved, c.altitudes);
    EXPECT_EQ(xyMoved, c.xy) << "bit for bit";
    EXPECT_EQ(facesMoved, c.faces);
    EXPECT_EQ(flagged, c.faces);
  }
}

TEST_F(MeshOptimizationTest, fixedCamerasKeepTheirRotationExactly) {
  perturbRotations(0.01);
  // Taken after the perturbation, so the camera has to keep a wrong rotation even though both the
  // matches and the prior pull on it.
  const Eigen::Quaterniond fixed = m_graph.nodes()[2].payload.orientation;
  m_parameters.type = MeshAdjustmentType::ROTATIONS_HEIGHTS_PIXELS;
  m_parameters.centerRayPriorFactor = 1.0;
  EXPECT_TRUE(run({2}).solutionUsable);
  EXPECT_EQ(m_graph.nodes()[2].payload.orientation.coeffs(), fixed.coeffs());
  EXPECT_NE(m_graph.nodes()[1].payload.orientation.coeffs(),
            m_truth.nodes()[1].payload.orientation.coeffs());
}

// The prior that keeps cameras looking straight down takes part in every type that moves
// rotations, those that move the cameras' locations too among them: tilted cameras start dearer
// with it.
TEST_F(MeshOptimizationTest, theStraightDownPriorWeighsOnEveryTypeThatTurnsTheCameras) {
  for (const MeshAdjustmentType type :
       {MeshAdjustmentType::ROTATIONS_HEIGHTS_PIXELS, MeshAdjustmentType::POSES_HEIGHTS_PIXELS,
        MeshAdjustmentType::POSES_FACE_HEIGHTS_PIXELS,
        MeshAdjustmentType::ROTATIONS_ALTITUDES_HEIGHTS_PIXELS}) {
    SCOPED_TRACE(static_cast<int>(type));
    double initial[2] = {0.0, 0.0};
    for (const double weight : {0.0, 1e4}) {
      SetUp();
      perturbRotations(0.01);
      m_parameters.type = type;
      // Only the cost before the first step is compared, so one iteration is enough.
      m_parameters.maxIterations = 1;
      m_parameters.centerRayPriorFactor = weight;
      const OptimizeOnMeshResults results = run();
      ASSERT_TRUE(std::isfinite(results.initialCost));
      // The comparison serves as the index: 0 without the prior, 1 with it. The spoiled scene is
      // the same both times, so the difference in cost comes from the prior alone.
      initial[weight > 0.0] = results.initialCost;
    }
    EXPECT_GT(initial[1], initial[0] * 1.05);
  }
}

TEST_F(MeshOptimizationTest, typesAboveSevenChangeNothing) {
  const graph::CameraGraph before = m_graph;
  // The cast makes a value the enumeration does not name. The adjustment answers with an unusable
  // result and NaN costs and does not throw, whereas check() does.
  m_parameters.type = static_cast<MeshAdjustmentType>(8);
  const OptimizeOnMeshResults results = run();
  EXPECT_FALSE(results.solutionUsable);
  EXPECT_TRUE(std::isnan(results.initialCost));
  EXPECT_TRUE(std::isnan(results.finalCost));
  EXPECT_EQ(results.numSuccessfulSteps, 0);
  EXPECT_EQ(results.numUnsuccessfulSteps, 0);
  for (std::size_t i = 0; i < m_graph.nodes().size(); ++i) {
    EXPECT_EQ(m_graph.nodes()[i].payload.orientation.coeffs(),
              before.nodes()[i].payload.orientation.coeffs());
  }
  // A caller that checks its parameters first is told.
  try {
    m_parameters.check();
    ADD_FAILURE() << "accepted";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "type must be 0 to 7, not 8");
  }
}

// One free camera among fixed ones, its reference position 1 m east of the
// truth: the data pull it back west unless the box of its accuracy holds it.
TEST_F(MeshOptimizationTest, locationBoundsFollowTheCapturesAccuracy) {
  struct Case {
    std::uint32_t type;
    Eigen::Vector3d accuracy;
    bool bounded;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The type 5 cases show when there is a box: an accuracy that is zero, a millionth of a metre in
  // height or NaN gives none, and 0.1 m on each axis gives one. Type 7 is never held by a box
  // here.
  const Case cases[] = {{5, {0.0, 0.0, 0.0}, false},     {5, {0.02, 0.02, 1e-6}, false},
                        {5, {0.1, 0.1, nan}, false},     {5, {0.1, 0.1, 0.1}, true},
                        {6, {0.1, 0.1, 0.1}, true},      {7, {0.1, 0.1, 0.1}, false},
                        {7, {0.5, 0.5, 0.000001}, false}};
  constexpr std::uint64_t kFree = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.type << " " << c.accuracy.transpose());
    SetUp();
    m_parameters.type = static_cast<MeshAdjustmentType>(c.type);
    // Lowers the minimum that type 6 asks of a face, so that faces with few measurements can also
    // help to hold the free camera.
    m_parameters.minNumberOfMeasurementsDisconnectedFace = 2;
    surface::setFaceAltitudesFromVertices(m_mesh);
    graph::NodePayload& camera = m_graph.nodes()[kFree].payload;
    const Eigen::Vector3d truth = camera.position;
    // The reference and the start are moved together, so the camera begins in the middle of its
    // box and not outside it.
    camera.initialPosition = truth + Eigen::Vector3d(1.0, 0.0, 0.0);
    camera.position = camera.initialPosition;
    camera.locationAccuracy = c.accuracy;
    std::set<std::uint64_t> fixed;
    for (const auto& node : m_graph.nodes()) {
      // With all other cameras held at the truth, the scene cannot shift along with the free
      // camera, and the matches show clearly where it belongs.
      if (node.id != kFree) fixed.insert(node.id);
    }
    EXPECT_TRUE(run(fixed).solutionUsable);
    for (const auto& node : m_graph.nodes()) {
      if (node.id == kFree) continue;
      // Fixed cameras keep location and rotation to the last bit, also with the types that move
      // locations.
      EXPECT_EQ(node.payload.position, m_truth.nodes()[node.id].payload.position);
      EXPECT_EQ(node.payload.orientation.coeffs(),
                m_truth.nodes()[node.id].payload.orientation.coeffs());
    }
    const double east = camera.position.x() - truth.x();
    if (c.type == 7) {
      EXPECT_EQ(east, 1.0) << "type 7 moves no x";
    } else if (c.bounded) {
      // The box reaches three times the accuracy to each side of the reference. That lies 1 m
      // east, so the west side is at 1.0 - 3 * 0.1 = 0.7 m, and the data press the camera against
      // it.
      EXPECT_NEAR(east, 0.7, 1e-6) << "held on the box's side";
    } else {
      // Without a box the matches bring the camera most of the metre back. The limit is loose
      // because noise and the reference position still act on it.
      EXPECT_LT(std::abs(east), 0.2);
    }
  }
}

// Ceres puts a start outside the bounds onto them before its first step;
// the adjustment says so.
TEST_F(MeshOptimizationTest, aCameraStartingOutsideItsBoxIsMovedIntoItAndLogged) {
  m_parameters.type = MeshAdjustmentType::POSES_HEIGHTS_PIXELS;
  graph::NodePayload& camera = m_graph.nodes()[4].payload;
  const Eigen::Vector3d truth = camera.position;
  // Only the reference moves here, not the start. The box spans 0.3 m around 2.0 m, that is from
  // 1.7 to 2.3 m north of the truth, so the camera begins 1.7 m short of its near side.
  camera.initialPosition = truth + Eigen::Vector3d(0.0, 2.0, 0.0);
  camera.locationAccuracy = Eigen::Vector3d::Constant(0.1);
  std::set<std::uint64_t> fixed;
  for (const auto& node : m_graph.nodes()) {
    if (node.id != 4) fixed.insert(node.id);
  }
  // Captures from here on, at the level of warnings, so that the counts below cover this run
  // alone.
  LogCapture log(log::LogLevel::WARNING);
  EXPECT_TRUE(run(fixed).solutionUsable);
  EXPECT_EQ(
      log.count(log::LogLevel::WARNING, "Bundle adjustment: camera 4 starts 1.7 m outside the box"),
      1u);
  // The shorter text would match a message about any camera, so this shows that no other one was
  // reported.
  EXPECT_EQ(log.count(log::LogLevel::WARNING, "outside the box"), 1u);
  // The data pull the camera back south, so it stays on the near side of the box.
  EXPECT_NEAR(camera.position.y() - truth.y(), 1.7, 1e-6);
}

// A face with too few measurements for type 6 takes no part, yet keeps its
// own heights from now on, as they were.
TEST_F(MeshOptimizationTest, disconnectedFacesBelowTheMinimumAreFlaggedUnchanged) {
  m_parameters.type = MeshAdjustmentType::POSES_FACE_HEIGHTS_PIXELS;
  // Type 6 starts from the faces' own heights, so they must be filled in before the run.
  surface::setFaceAltitudesFromVertices(m_mesh);
  std::uint64_t sparse = 0;
  for (auto& [id, face] : m_mesh.faces()) {
    if (face.payload.measurements.size() >= 8) {
      // Cutting a well measured face down to five measurements puts it below the minimum without
      // touching its neighbours. One face is enough, hence the break.
      face.payload.measurements.resize(5);
      sparse = id;
      break;
    }
  }
  // Zero stands for "none found", so the test depends on the chosen face having another id.
  ASSERT_NE(sparse, 0u);
  const std::array<double, 3> before = m_mesh.faces().at(sparse).payload.altitudes;
  perturbRotations(0.005);
  EXPECT_TRUE(run().solutionUsable);
  EXPECT_TRUE(m_mesh.faces().at(sparse).payload.altitudesSet);
  EXPECT_EQ(m_mesh.faces().at(sparse).payload.altitudes, before);
}

// Moves a camera's features to where a lens of radial terms (k1, k2) shows
// the points its pinhole sees at m: m (1 + k1 |m|^2 + k2 |m|^4).
void distortFeatures(graph::NodePayload& camera, const Eigen::Vector2d& lens) {
  const Eigen::Vector2d centre = camera.principalPoint.cast<double>();
  for (features::Feature& feature : camera.features) {
    const Eigen::Vector2d m =
        (Eigen::Vector2d(feature.x, feature.y) - centre) / static_cast<double>(camera.focalLength);
    const double r2 = m.squaredNorm();
    const Eigen::Vector2d seen = centre + static_cast<double>(camera.focalLength) * m *
                                              (1.0 + lens.x() * r2 + lens.y() * r2 * r2);
    feature.x = static_cast<float>(seen.x());
    feature.y = static_cast<float>(seen.y());
  }
}

// Cameras whose frames show a distortion that their lens description lacks:
// types 3 and 5 find each lens's radial terms from the matches, and
// applyLensDistortions puts the features back where the pinhole sees them.
// Calibrated cameras beside them keep their features.
TEST_F(MeshOptimizationTest, uncalibratedLensesAreCalibratedFromTheMatches) {
  // The index is the lens number that a camera carries in uncalibratedLens. Number 0 means
  // calibrated, so its terms are zero and its features stay where they are.
  const std::array<Eigen::Vector2d, 3> lenses = {
      Eigen::Vector2d(0.0, 0.0), Eigen::Vector2d(-0.05, 0.02), Eigen::Vector2d(0.03, -0.01)};
  struct Case {
    const char* what;
    MeshAdjustmentType type;
    std::uint64_t (*lensOf)(std::uint64_t node);
  };
  const auto one = [](std::uint64_t) -> std::uint64_t { return 1; };
  // Even cameras get lens 1 and odd ones lens 2, so each lens is seen from many places.
  const auto two = [](std::uint64_t node) -> std::uint64_t { return 1 + node % 2; };
  // Cameras 0 to 5 share lens 1, and the others count as calibrated.
  const auto half = [](std::uint64_t node) -> std::uint64_t { return node < 6 ? 1 : 0; };
  const Case cases[] = {
      {"one lens", MeshAdjustmentType::ROTATIONS_HEIGHTS_PIXELS, one},
      {"two lenses", MeshAdjustmentType::ROTATIONS_HEIGHTS_PIXELS, two},
      {"one lens beside calibrated cameras", MeshAdjustmentType::ROTATIONS_HEIGHTS_PIXELS, half},
      {"one lens, moving locations", MeshAdjustmentType::POSES_HEIGHTS_PIXELS, one},
      {"two lenses, moving locations", MeshAdjustmentType::POSES_HEIGHTS_PIXELS, two},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    m_parameters.type = c.type;
    m_parameters.calibrateLenses = true;
    m_parameters.robustLossPixels = 1.0;
    // Positions known as well as a survey's GPS knows them against its pixels: held weakly,
    // moving cameras trade the lens for their heights.
    m_parameters.locationPriorFactor = 20.0;
    for (auto& node : m_graph.nodes()) {
      node.payload.uncalibratedLens = c.lensOf(node.id);
      // Uses the lens number set just above, so the order of the two lines matters.
      distortFeatures(node.payload, lenses[node.payload.uncalibratedLens]);
    }
    ASSERT_TRUE(run().solutionUsable);
    for (const auto& node : m_graph.nodes()) {
      SCOPED_TRACE(node.id);
      // The comparison must come before applyLensDistortions, which sets the lens numbers to zero
      // and with them the index into the table.
      const Eigen::Vector2d& truth = lenses[node.payload.uncalibratedLens];
      const Eigen::Vector2d& found = node.payload.lensCorrection.radial;
      // The first term is held more tightly than the second, which multiplies |m|^4 and so hardly
      // shows near the centre of the frame. Calibrated cameras must come out at about zero.
      EXPECT_NEAR(found.x(), truth.x(), 3e-3);
      EXPECT_NEAR(found.y(), truth.y(), 1e-2);
    }

    applyLensDistortions(m_graph);
    double squares = 0.0;
    std::size_t count = 0;
    for (const auto& node : m_graph.nodes()) {
      EXPECT_EQ(node.payload.uncalibratedLens, 0u);
      // The shared scene still has the features from before the distortion, which are the target
      // for the corrected ones.
      const auto& original = s_graph->nodes()[node.id].payload.features;
      for (std::size_t i = 0; i < original.size(); ++i) {
        const features::Feature& moved = node.payload.features[i];
        squares += std::pow(moved.x - original[i].x, 2) + std::pow(moved.y - original[i].y, 2);
        ++count;
      }
    }
    // A root mean square over all features of all cameras, in pixels. Moving the features back
    // cannot be exact, as the terms come from noisy matches.
    EXPECT_LT(std::sqrt(squares / static_cast<double>(count)), 0.5);
  }
}

// Without the request, or by type 6, lenses are left as described.
TEST_F(MeshOptimizationTest, lensesAreCalibratedOnlyWhenAskedOverSharedHeights) {
  // The first case leaves out the request. The second makes it, but with type 6, whose faces have
  // heights of their own.
  const std::pair<MeshAdjustmentType, bool> cases[] = {
      {MeshAdjustmentType::ROTATIONS_HEIGHTS_PIXELS, false},
      {MeshAdjustmentType::POSES_FACE_HEIGHTS_PIXELS, true}};
  for (const auto& [type, asked] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    SetUp();
    m_parameters.type = type;
    m_parameters.calibrateLenses = asked;
    surface::setFaceAltitudesFromVertices(m_mesh);
    for (auto& node : m_graph.nodes()) {
      node.payload.uncalibratedLens = 1;
      distortFeatures(node.payload, Eigen::Vector2d(-0.05, 0.02));
    }
    // The result is not looked at, since only the lenses matter here: no correction may be found,
    // and the lens number must stay so that the camera still counts as uncalibrated.
    run();
    for (const auto& node : m_graph.nodes()) {
      EXPECT_TRUE(node.payload.lensCorrection.isNone());
      EXPECT_EQ(node.payload.uncalibratedLens, 1u);
    }
  }
}

// A lens calibrated beyond its radial terms (focal length, principal point, decentring) moves
// its features back through all of them.
TEST(ApplyLensDistortions, movesTheFeaturesThroughTheWholeCorrection) {
  graph::LensCorrection lens;
  lens.radial = {-0.02, 0.01};
  lens.decentring = {0.0006, -0.0004};
  lens.centreOffset = {0.003, 0.002};
  lens.focalChange = -0.025;
  graph::CameraGraph graph;
  graph::NodePayload camera = scene::makeCamera(Eigen::Vector3d::Zero());
  camera.uncalibratedLens = 1;
  camera.lensCorrection = lens;
  const Eigen::Vector2d centre = camera.principalPoint.cast<double>();
  // The first point lies nearer the middle of the frame, the other two far out on opposite sides,
  // where the correction is largest.
  const std::vector<Eigen::Vector2d> pinhole = {{500.0, 400.0}, {120.0, 90.0}, {930.0, 760.0}};
  for (const Eigen::Vector2d& p : pinhole) {
    const Eigen::Vector2d x = (p - centre) / static_cast<double>(camera.focalLength);
    // Builds the feature in the forward direction, from where the pinhole sees the point to where
    // the lens shows it. applyLensDistortions has to undo exactly this step.
    scene::addFeature(camera, centre + camera.focalLength * distortedPoint(lens, x));
  }
  graph.addNode(camera);
  applyLensDistortions(graph);
  const graph::NodePayload& moved = graph.nodes()[0].payload;
  EXPECT_EQ(moved.uncalibratedLens, 0u);
  for (std::size_t i = 0; i < pinhole.size(); ++i) {
    // Features are stored as floats, so agreement to a thousandth of a pixel is what can be asked.
    EXPECT_NEAR(moved.features[i].x, pinhole[i].x(), 1e-3);
    EXPECT_NEAR(moved.features[i].y, pinhole[i].y(), 1e-3);
  }
}

TEST_F(MeshOptimizationTest, withoutAdmittedMeasurementsNothingIsSolved) {
  struct Case {
    const char* what;
    std::function<void(MeshOptimizationTest&)> change;
    bool rejectedLine;
  };
  // The line about rejected features belongs only to the last two cases, where measurements on
  // enabled faces are looked at and turned away. In the first two there is nothing to look at.
  const Case cases[] = {
      {"no measurement at all",
       [](MeshOptimizationTest& t) { surface::clearMeshMeasurements(t.m_mesh); }, false},
      {"every face disabled",
       [](MeshOptimizationTest& t) {
         for (auto& [id, face] : t.m_mesh.faces()) face.payload.enabled = false;
       },
       false},
      {"too few measurements per face",
       [](MeshOptimizationTest& t) { t.m_parameters.minNumberOfMeasurements = 100000; }, true},
      {"only pairs between two groups",
       [](MeshOptimizationTest& t) {
         // Each camera becomes a group by itself, so every pair joins two groups and none can be
         // used within one.
         for (auto& node : t.m_graph.nodes()) node.payload.group = node.id;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.change(*this);
    // Set up after the change, so that only messages of the run are counted.
    LogCapture log(log::LogLevel::INFO);
    const OptimizeOnMeshResults results = run();
    EXPECT_FALSE(results.solutionUsable);
    EXPECT_TRUE(std::isnan(results.initialCost));
    EXPECT_EQ(log.count(log::LogLevel::CRITICAL, "bundle adjustment: could not setup ceres"), 1u);
    // The cameras that stay as they were are listed from the lowest id up, so the text begins with
    // 0 and 1.
    EXPECT_EQ(log.count(log::LogLevel::WARNING, "cameras keep their poses unadjusted: 0, 1"), 1u);
    EXPECT_EQ(log.count(log::LogLevel::INFO, "Mesh bundle adjustment rejected "),
              c.rejectedLine ? 1u : 0u);
    EXPECT_EQ(log.count(log::LogLevel::INFO, "summary"), 0u);
  }
}

TEST_F(MeshOptimizationTest, measurementsOfUnknownCamerasOrGroupsAreRejected) {
  // Every measurement of a face with fewer than two is rejected, and on the
  // others those of cameras 3 and above.
  std::size_t total = 0;
  std::size_t kept = 0;
  for (const auto& [id, face] : m_mesh.faces()) {
    if (!face.payload.enabled) continue;
    total += face.payload.measurements.size();
    // Comes after the sum, so the measurements of such a face count as seen but not as kept.
    if (face.payload.measurements.size() < 2) continue;
    for (const auto& measurement : face.payload.measurements) {
      // Edges run from the smaller node id to the larger.
      kept += m_graph.edges()[measurement.edgeId].to < 3;
    }
  }
  // Camera 3 is disabled in a group no enabled camera has: no problem of
  // its own, so its measurements must be turned away; cameras from 4 on lie
  // beyond the node count.
  m_graph.nodes()[3].payload.enabled = false;
  m_graph.nodes()[3].payload.group = 7;
  m_parameters.type = MeshAdjustmentType::ROTATIONS_HEIGHTS_PIXELS;
  LogCapture log(log::LogLevel::INFO);
  // The node count of 4 limits the adjustment to cameras 0 to 3, and 3 is disabled, so three
  // cameras are left to solve for.
  const OptimizeOnMeshResults results =
      optimizeGraphOnMesh(m_graph, 4, m_mesh, surface::Plane{}, {}, {}, {}, m_parameters);
  EXPECT_TRUE(results.solutionUsable);
  EXPECT_EQ(log.count(log::LogLevel::INFO, "Mesh bundle adjustment rejected " +
                                               std::to_string(total - kept) + " of " +
                                               std::to_string(total) + " features."),
            1u);
  // Nothing was perturbed in this test, so the truth is also the start, and a camera beyond the
  // count must still be there.
  EXPECT_EQ(m_graph.nodes()[5].payload.orientation.coeffs(),
            m_truth.nodes()[5].payload.orientation.coeffs());
}

TEST_F(MeshOptimizationTest, aFalseProgressAnswerStopsTheWork) {
  perturbRotations(0.01);
  m_parameters.type = MeshAdjustmentType::ROTATIONS_HEIGHTS_PIXELS;
  for (const bool twoGroups : {false, true}) {
    SCOPED_TRACE(twoGroups);
    // The second pass goes on from the poses the first one left and only adds the groups, to cover
    // the way several groups are solved.
    if (twoGroups) splitIntoTwoGroups();
    const graph::CameraGraph before = m_graph;
    int calls = 0;
    const OptimizeOnMeshResults results = run({}, {}, [&calls](float) {
      ++calls;
      return false;
    });
    EXPECT_FALSE(results.solutionUsable);
    EXPECT_GE(calls, 1);
    // The answer is taken up at once: at most one step may have succeeded by the time the solve
    // ends.
    EXPECT_LE(results.numSuccessfulSteps, 1);
  }
}

TEST_F(MeshOptimizationTest, resultsAddUpOverTheGroups) {
  perturbRotations(0.01);
  splitIntoTwoGroups();
  m_parameters.type = MeshAdjustmentType::ROTATIONS_HEIGHTS_PIXELS;
  // A single worker takes the groups one after another, which fixes the order of the log lines
  // checked below.
  m_parameters.numThreads = 1;
  LogCapture log(log::LogLevel::INFO);
  const OptimizeOnMeshResults results = run();
  EXPECT_TRUE(results.solutionUsable);
  const std::vector<std::string> lines = log.texts(log::LogLevel::INFO);
  std::vector<std::string> groups;
  double initial = 0.0;
  double final = 0.0;
  // Captures the group number and both costs from the summary that each group logs. Lines of other
  // kinds do not match and are skipped.
  const std::regex summary(
      "Bundle adjustment for group ([0-9]+) .*Initial cost: ([^,]+), Final cost: ([^,]+),");
  for (const std::string& line : lines) {
    std::smatch match;
    if (!std::regex_search(line, match, summary)) continue;
    groups.push_back(match[1]);
    initial += std::stod(match[2]);
    final += std::stod(match[3]);
  }
  ASSERT_EQ(groups, (std::vector<std::string>{"1", "0"})) << "the highest group first";
  // The logged costs are rounded, so the sums can agree only to about a thousandth. The small
  // fixed amount on the final cost covers a sum close to zero.
  EXPECT_NEAR(results.initialCost, initial, 1e-3 * initial);
  EXPECT_NEAR(results.finalCost, final, 1e-3 * final + 1e-9);
}

TEST_F(MeshOptimizationTest, groupsGiveTheSameResultOnOneOrTwoThreads) {
  perturbRotations(0.01);
  splitIntoTwoGroups();
  m_parameters.type = MeshAdjustmentType::ROTATIONS_HEIGHTS_PIXELS;
  // Saved after the perturbation and the split, so both runs start from the same wrong poses.
  const graph::CameraGraph start = m_graph;
  const surface::GroundMesh startMesh = m_mesh;
  std::vector<graph::CameraGraph> graphs;
  std::vector<std::vector<double>> meshes;
  for (const std::uint64_t threads : {1u, 2u}) {
    m_graph = start;
    m_mesh = startMesh;
    m_parameters.numThreads = threads;
    EXPECT_TRUE(run().solutionUsable);
    graphs.push_back(m_graph);
    meshes.push_back(heights());
  }
  // Exact equality is asked for: which worker solves a group, and when, may not change a single
  // bit of the result.
  EXPECT_EQ(meshes[0], meshes[1]);
  for (std::size_t i = 0; i < m_graph.nodes().size(); ++i) {
    EXPECT_EQ(graphs[0].nodes()[i].payload.orientation.coeffs(),
              graphs[1].nodes()[i].payload.orientation.coeffs());
    EXPECT_EQ(graphs[0].nodes()[i].payload.position, graphs[1].nodes()[i].payload.position);
  }
  // Coarser than one group: the faces between the groups hold still.
  EXPECT_LT(maxRotationErrorDegrees(), 0.1);
}

TEST_F(MeshOptimizationTest, noWorkerThreadSolvesNothing) {
  perturbRotations(0.01);
  const graph::CameraGraph before = m_graph;
  m_parameters.type = MeshAdjustmentType::ROTATIONS_HEIGHTS_PIXELS;
  // Without a worker nobody takes up the group. The call returns an unusable result with the poses
  // untouched, and it neither throws nor falls back to one thread.
  m_parameters.numThreads = 0;
  const OptimizeOnMeshResults results = run();
  EXPECT_FALSE(results.solutionUsable);
  EXPECT_EQ(results.numSuccessfulSteps, 0);
  for (std::size_t i = 0; i < m_graph.nodes().size(); ++i) {
    EXPECT_EQ(m_graph.nodes()[i].payload.orientation.coeffs(),
              before.nodes()[i].payload.orientation.coeffs());
  }
}

TEST_F(MeshOptimizationTest, planesDuringTheSolveOfOneGroupAndAtTheEnd) {
  perturbRotations(0.01);
  m_parameters.type = MeshAdjustmentType::ROTATIONS_HEIGHTS_PIXELS;
  m_parameters.projectAtEnd = true;
  for (const bool twoGroups : {false, true}) {
    SCOPED_TRACE(twoGroups);
    if (twoGroups) splitIntoTwoGroups();
    std::vector<std::uint64_t> reported;
    run({}, [&reported](std::uint64_t id, const surface::Plane& plane) {
      // The ground's slope is at most 4/30 along x and 4/25 along y, so a normal that points up
      // has nz above 0.97.
      EXPECT_GT(plane.nz, 0.9);
      reported.push_back(id);
    });
    // One group: at the first successful step, then at most once a second,
    // and at the end; two groups: at the end only.
    const std::size_t cameras = m_graph.nodes().size();
    // Each round reports every enabled camera once, so the count is a whole multiple of the number
    // of cameras.
    EXPECT_EQ(reported.size() % cameras, 0u);
    if (twoGroups) {
      EXPECT_EQ(reported.size(), cameras);
    } else {
      EXPECT_GE(reported.size(), 2 * cameras);
    }
  }
}

TEST_F(MeshOptimizationTest, badParametersAreRefusedBeforeAnythingChanges) {
  m_parameters.functionTolerance = -1.0;
  EXPECT_THROW(run(), std::invalid_argument);
  // The negative tolerance has to go first, as it would stop the next run before the bad edge is
  // reached.
  m_parameters = OptimizeOnMeshParameters();
  perturbRotations(0.01);
  for (auto& [id, face] : m_mesh.faces()) {
    if (face.payload.measurements.size() < 5) continue;
    // Names an edge that the graph lacks. The lookup has to fail while the problem is still being
    // set up, before any pose is written.
    face.payload.measurements.push_back({9999, {0, 0}, {0, 0, 0}});
    break;
  }
  const graph::CameraGraph before = m_graph;
  EXPECT_THROW(run(), std::out_of_range);
  EXPECT_EQ(m_graph.nodes()[0].payload.orientation.coeffs(),
            before.nodes()[0].payload.orientation.coeffs());
}

// One camera 100 m over a tilted square face of 200 m, split in two.
class ProjectionCallbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_graph = graph::CameraGraph();
    m_graph.addNode(scene::makeCamera({0.0, 0.0, 100.0}));
    const auto ground = [](double x, double y) { return 0.1 * x + 0.05 * y; };
    // A cell size of 200 m over a 200 m square makes a single cell, and so two triangles that lie
    // in the same plane.
    m_mesh = scene::gridMesh({-100.0, -100.0}, {100.0, 100.0}, 200.0, ground);
  }

  // Runs one round of reports directly, without a solver or the limit on how often they come, and
  // returns them in the order of the calls.
  std::vector<std::pair<std::uint64_t, surface::Plane>> update() {
    std::vector<std::pair<std::uint64_t, surface::Plane>> planes;
    detail::ProjectionCallbackCeres callback(
        1.0, m_graph, m_graph.nodes().size(), m_mesh, m_plane,
        [&planes](std::uint64_t id, const surface::Plane& plane) {
          planes.push_back({id, plane});
        });
    callback.updateGroundPlanes();
    return planes;
  }

 public:
  graph::CameraGraph m_graph;
  surface::GroundMesh m_mesh;
  surface::Plane m_plane;
};

TEST_F(ProjectionCallbackTest, theMeanPlaneOfTheFacesUnderTheRays) {
  const auto planes = update();
  ASSERT_EQ(planes.size(), 1u);
  // The ground z = 0.1x + 0.05y has the upward normal (-0.1, -0.05, 1) before scaling. It passes
  // through the origin, so d is zero, and the mean of two faces in one plane is that plane.
  const Eigen::Vector3d normal = Eigen::Vector3d(-0.1, -0.05, 1.0).normalized();
  EXPECT_NEAR((planes[0].second.normal() - normal).norm(), 0.0, 1e-9);
  EXPECT_NEAR(planes[0].second.d, 0.0, 1e-9);
}

TEST_F(ProjectionCallbackTest, camerasWhoseRaysMissReportTheZeroPlane) {
  struct Case {
    const char* what;
    std::function<void(ProjectionCallbackTest&)> change;
  };
  const Case cases[] = {
      {"looking along the plane",
       [](ProjectionCallbackTest& t) {
         t.m_graph.nodes()[0].payload.orientation =
             Eigen::AngleAxisd(M_PI / 2.0, Eigen::Vector3d::UnitY());
       }},
      {"looking up",
       [](ProjectionCallbackTest& t) {
         // A camera looks along its own z axis, which without any rotation points up.
         t.m_graph.nodes()[0].payload.orientation = Eigen::Quaterniond::Identity();
       }},
      {"corner rays beyond the mesh",
       [](ProjectionCallbackTest& t) { t.m_graph.nodes()[0].payload.position.z() = 300.0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.change(*this);
    const auto planes = update();
    // The camera still gets its call. A plane whose normal is zero tells the receiver that no
    // ground was found.
    ASSERT_EQ(planes.size(), 1u);
    EXPECT_EQ(planes[0].second.normal(), Eigen::Vector3d::Zero());
    EXPECT_EQ(planes[0].second.d, 0.0);
  }
}

TEST_F(ProjectionCallbackTest, disabledCamerasGetNoCall) {
  m_graph.addNode(scene::makeCamera({10.0, 0.0, 100.0}));
  m_graph.nodes()[0].payload.enabled = false;
  const auto planes = update();
  ASSERT_EQ(planes.size(), 1u);
  // The remaining camera is reported under its own id, not its place among the enabled ones.
  EXPECT_EQ(planes[0].first, 1u);
}

TEST_F(ProjectionCallbackTest, reportsAfterSuccessfulStepsAtMostOncePerInterval) {
  int calls = 0;
  detail::ProjectionCallbackCeres callback(
      1.0, m_graph, 1, m_mesh, m_plane,
      [&calls](std::uint64_t, const surface::Plane&) { ++calls; });
  ceres::IterationSummary summary;
  summary.iteration = 0;
  summary.step_is_successful = true;
  // Iteration 0 is the state before the first step, so it brings no report even though it is
  // marked successful.
  EXPECT_EQ(callback(summary), ceres::SOLVER_CONTINUE);
  summary.iteration = 1;
  summary.step_is_successful = false;
  EXPECT_EQ(callback(summary), ceres::SOLVER_CONTINUE);
  EXPECT_EQ(calls, 0);
  summary.step_is_successful = true;
  callback(summary);
  summary.iteration = 2;
  callback(summary);
  // The report came with iteration 1. Iteration 2 follows well within the interval of one second
  // and is passed over.
  EXPECT_EQ(calls, 1);
}

TEST_F(ProjectionCallbackTest, aMeshThatCannotBeWalkedEndsTheSolve) {
  // The walk of the camera's first ray starts at face 1 and crosses the
  // diagonal into face 2, which is gone.
  m_graph.nodes()[0].payload.position = {60.0, 60.0, 100.0};
  m_mesh.faces().erase(2);
  EXPECT_THROW(update(), std::out_of_range);
  LogCapture log(log::LogLevel::ERROR);
  detail::ProjectionCallbackCeres callback(1.0, m_graph, 1, m_mesh, m_plane,
                                           [](std::uint64_t, const surface::Plane&) {});
  ceres::IterationSummary summary;
  summary.iteration = 1;
  summary.step_is_successful = true;
  // Called directly, the update throws. Called as the solver does it, the callback catches the
  // exception, logs it once and asks for an abort, so nothing is thrown through Ceres.
  EXPECT_EQ(callback(summary), ceres::SOLVER_ABORT);
  EXPECT_EQ(log.count(log::LogLevel::ERROR), 1u);
}

// One residual that pulls a value towards zero.
struct TowardsZero {
  // A template because Ceres calls it with plain doubles for the value and with its own number
  // type for the derivatives.
  template <typename T>
  bool operator()(const T* value, T* residual) const {
    residual[0] = value[0];
    return true;
  }
};

// A solve takes a thread per kResidualBlocksPerSolverThread blocks, within the threads given.
TEST(SolverThreads, followTheProblemsSizeWithinTheThreadsGiven) {
  struct Case {
    int blocks;
    int threads;
    int expected;
  };
  constexpr int kPerThread = detail::kResidualBlocksPerSolverThread;
  // The expected number is the count of blocks divided by the blocks per thread, rounded down and
  // kept between 1 and the threads given. Three and a half portions would make 3 threads, but only
  // 2 are offered, and an offer of 0 still gives 1.
  const std::vector<Case> cases = {
      {0, 8, 1},
      {kPerThread - 1, 8, 1},
      {3 * kPerThread, 8, 3},
      {3 * kPerThread + kPerThread / 2, 2, 2},
      {3 * kPerThread, 0, 1},
  };
  // One value per block, enough for the largest case, and never resized, so the addresses handed
  // to the problem stay valid.
  std::vector<double> values(static_cast<std::size_t>(3 * kPerThread + kPerThread / 2), 1.0);
  ceres::AutoDiffCostFunction<TowardsZero, 1, 1> cost(new TowardsZero);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.blocks) + " blocks on " + std::to_string(c.threads));
    // All blocks share one cost function that lives on the stack, so the problem must not take
    // ownership and delete it.
    ceres::Problem problem(detail::nonOwningProblemOptions());
    for (int i = 0; i < c.blocks; ++i) {
      problem.AddResidualBlock(&cost, nullptr, &values[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(detail::solverThreads(c.threads, problem), c.expected);
  }
}

// The threads of a parallel region that asks for a team of four.
int teamOfFour() {
  int size = 0;
#pragma omp parallel num_threads(4)
  {
#pragma omp single
    // Asked inside the region, because outside it the answer would always be 1. One thread writes
    // the number, so the others cannot race with it.
    size = omp_get_num_threads();
  }
  return size;
}

TEST(SerialSparseFactorisation, teamsOfAFixedSizeGetTheCallingThreadAloneMeanwhile) {
  // The size is recorded and not assumed to be four, since the runtime may grant fewer threads
  // than asked for.
  const int before = teamOfFour();
  const int dynamic = omp_get_dynamic();
  {
    // Works through its lifetime: the limit holds until the end of this block, and the destructor
    // brings back the earlier settings, which the last two checks compare.
    const detail::SerialSparseFactorisation serial;
    EXPECT_EQ(teamOfFour(), 1);
  }
  EXPECT_EQ(teamOfFour(), before);
  EXPECT_EQ(omp_get_dynamic(), dynamic);
}

}  // namespace
}  // namespace quarn::bundle
