// The mesh engine over real terrain: forty cameras 100 m over a window of
// the shared 1 m surface model, matches with 0.5 px noise and 10 % outliers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "Meridane/bundle/include/bundle/meshOptimization.h"
#include "Meridane/bundle/testing/TerrainSurvey.h"

namespace quarn::bundle {
namespace {

double degrees(double radians) { return radians * 180.0 / M_PI; }

class TerrainAdjustmentTest : public ::testing::Test {
 protected:
  // 300 m x 200 m from pixel (380, 380) of the model, every 20 m: some
  // 50 m of relief around its highest ground. Cameras in 5 rows of 8, 30 m
  // apart.
  static void SetUpTestSuite() {
    s_terrain = std::make_unique<scene::GridTerrain>(
        scene::readSurfaceModel(380, 380, 16, 11, 20.0, Eigen::Vector2d(-45.0, -40.0)));
    s_graph = std::make_unique<graph::CameraGraph>(survey(0.5, 0.1));
  }

  static graph::CameraGraph survey(double pixelNoise, double outlierFraction) {
    scene::SceneOptions options;
    options.pointsPerEdge = 500;
    options.pixelNoise = pixelNoise;
    options.outlierFraction = outlierFraction;
    const auto& terrain = *s_terrain;
    const double height = terrain.meanHeight() + 100.0 - terrain(0.0, 0.0);
    return scene::cameraGrid(
        5, 8, 30.0, height, [&terrain](double x, double y) { return terrain(x, y); }, options);
  }
  static void TearDownTestSuite() {
    s_graph.reset();
    s_terrain.reset();
  }

  void SetUp() override {
    m_graph = *s_graph;
    const auto& terrain = *s_terrain;
    m_truth = scene::gridMesh(terrain.lower(), terrain.upper(), terrain.cell(),
                              [&terrain](double x, double y) { return terrain(x, y); });
    m_mesh = m_truth;
  }

  // Every vertex height off by up to 3 m, then the graph's matches attached
  // to that mesh with the true poses.
  void perturbHeightsAndAttach() {
    std::mt19937 random(17);
    std::uniform_real_distribution<double> off(-3.0, 3.0);
    for (auto& vertex : m_mesh.vertices()) vertex.payload.position.z() += off(random);
    addGraphMatchesToMesh(m_graph, m_mesh, groundPlane(), MatchesFilterParameters(), "");
  }

  // The level plane at the terrain's mean height, for the first filters.
  static surface::Plane groundPlane() { return {0.0, 0.0, 1.0, s_terrain->meanHeight()}; }

  // Orientations turned by 1 to 2 degrees about random axes.
  void perturbOrientations() {
    std::mt19937 random(23);
    std::uniform_real_distribution<double> angle(1.0, 2.0);
    std::normal_distribution<double> axis;
    for (auto& node : m_graph.nodes()) {
      const Eigen::Vector3d direction =
          Eigen::Vector3d(axis(random), axis(random), axis(random)).normalized();
      node.payload.orientation =
          Eigen::AngleAxisd(angle(random) * M_PI / 180.0, direction) * node.payload.orientation;
    }
  }

  // Vertices whose every face holds enough measurements to place it.
  std::set<std::uint64_t> measuredVertices(std::size_t minimum = 5) const {
    std::set<std::uint64_t> vertices;
    for (const auto& vertex : m_mesh.vertices()) {
      const bool measured =
          std::all_of(vertex.faces.begin(), vertex.faces.end(), [&](std::uint64_t face) {
            return m_mesh.faces().at(face).payload.measurements.size() >= minimum;
          });
      if (measured) vertices.insert(vertex.id);
    }
    return vertices;
  }

  double heightRms(const surface::GroundMesh& mesh, const surface::GroundMesh& reference) const {
    double squares = 0.0;
    const std::set<std::uint64_t> vertices = measuredVertices();
    for (const std::uint64_t v : vertices) {
      const double d =
          mesh.vertices()[v].payload.position.z() - reference.vertices()[v].payload.position.z();
      squares += d * d;
    }
    return std::sqrt(squares / static_cast<double>(vertices.size()));
  }

  double rotationRmsDegrees(const graph::CameraGraph& graph,
                            const graph::CameraGraph& reference) const {
    double squares = 0.0;
    for (std::size_t i = 0; i < graph.nodes().size(); ++i) {
      const double d = degrees(graph.nodes()[i].payload.orientation.angularDistance(
          reference.nodes()[i].payload.orientation));
      squares += d * d;
    }
    return std::sqrt(squares / static_cast<double>(graph.nodes().size()));
  }

  OptimizeOnMeshResults adjust(
      std::uint32_t type, std::uint64_t threads = 1,
      double horizontalPrior = OptimizeOnMeshParameters().horizontalPriorFactor,
      std::int32_t maxIterations = OptimizeOnMeshParameters().maxIterations) {
    OptimizeOnMeshParameters parameters;
    parameters.type = static_cast<MeshAdjustmentType>(type);
    parameters.numThreads = threads;
    parameters.horizontalPriorFactor = horizontalPrior;
    parameters.maxIterations = maxIterations;
    return optimizeGraphOnMesh(m_graph, m_graph.nodes().size(), m_mesh, surface::Plane{}, {}, {},
                               {}, parameters);
  }

  static std::unique_ptr<scene::GridTerrain> s_terrain;
  static std::unique_ptr<graph::CameraGraph> s_graph;
  graph::CameraGraph m_graph;
  surface::GroundMesh m_truth;
  surface::GroundMesh m_mesh;
};

std::unique_ptr<scene::GridTerrain> TerrainAdjustmentTest::s_terrain;
std::unique_ptr<graph::CameraGraph> TerrainAdjustmentTest::s_graph;

TEST_F(TerrainAdjustmentTest, matchesKeepNoOutlierBeyondTheEpipolarLimit) {
  addGraphMatchesToMesh(m_graph, m_mesh, groundPlane(), MatchesFilterParameters(), "");
  std::vector<std::size_t> perEdge(m_graph.edges().size(), 0);
  std::size_t outliers = 0;
  for (const auto& [id, face] : m_mesh.faces()) {
    for (const auto& measurement : face.payload.measurements) {
      const auto& edge = m_graph.edges()[measurement.edgeId];
      ++perEdge[edge.id];
      const auto& inliers = edge.payload.inlierMatches;
      if (std::find(inliers.begin(), inliers.end(), measurement.match) != inliers.end()) continue;
      ++outliers;
      const float size = 1.0f;  // every synthetic feature is found at full resolution
      EXPECT_LT(scene::epipolarDistance(m_graph, edge, measurement.match),
                size * MatchesFilterParameters().epipolarErrorThreshold);
    }
  }
  for (const std::size_t count : perEdge) EXPECT_LE(count, 200u);
  std::size_t total = 0;
  for (const std::size_t count : perEdge) total += count;
  EXPECT_GT(total, 10000u);
  EXPECT_LT(outliers, total / 50) << "the epipolar test turns most outliers away";
}

TEST_F(TerrainAdjustmentTest, fixedPosesRecoverTheHeights) {
  perturbHeightsAndAttach();
  EXPECT_GT(heightRms(m_mesh, m_truth), 1.5);
  // The level-face prior weighs metres of height difference against the
  // metre gaps of this type, which move by a third of a height change: at
  // the pixel types' weight of 0.2 it would flatten this terrain.
  const OptimizeOnMeshResults results = adjust(0, 1, 0.01);
  EXPECT_TRUE(results.solutionUsable);
  EXPECT_LT(heightRms(m_mesh, m_truth), 0.2);
}

TEST_F(TerrainAdjustmentTest, rotationsAndHeightsFromOrientationsAndHeightsOff) {
  perturbHeightsAndAttach();
  perturbOrientations();
  EXPECT_GT(rotationRmsDegrees(m_graph, *s_graph), 1.0);
  const OptimizeOnMeshResults results = adjust(3);
  EXPECT_TRUE(results.solutionUsable);
  EXPECT_LT(rotationRmsDegrees(m_graph, *s_graph), 0.05);
  EXPECT_LT(heightRms(m_mesh, m_truth), 0.3);
}

// Type 6 moves the faces' own heights and leaves the vertices; merged back
// into the vertices they give the terrain.
TEST_F(TerrainAdjustmentTest, disconnectedFacesRecoverTheHeightsOnceMerged) {
  perturbHeightsAndAttach();
  // RTK positions hold the cameras: with nothing but the weak location
  // prior, faces this far off move the cameras sideways instead.
  for (auto& node : m_graph.nodes())
    node.payload.locationAccuracy = Eigen::Vector3d::Constant(0.02);
  surface::setFaceAltitudesFromVertices(m_mesh);
  const surface::GroundMesh start = m_mesh;
  // The cost and every figure below are final to eight digits after six
  // steps; the solver's default limit would take some fifty more steps that
  // change nothing here, minutes under the sanitizers.
  const std::int32_t steps = 20;
  ASSERT_TRUE(adjust(6, 1, OptimizeOnMeshParameters().horizontalPriorFactor, steps).solutionUsable);
  for (std::size_t v = 0; v < m_mesh.vertices().size(); ++v) {
    ASSERT_EQ(m_mesh.vertices()[v].payload.position, start.vertices()[v].payload.position);
  }
  std::size_t flagged = 0;
  for (const auto& [id, face] : m_mesh.faces()) {
    const std::size_t count = face.payload.measurements.size();
    if (count >= OptimizeOnMeshParameters().minNumberOfMeasurementsDisconnectedFace) {
      EXPECT_TRUE(face.payload.altitudesSet) << id;
    }
    flagged += face.payload.altitudesSet;
  }
  EXPECT_GT(flagged, 100u);
  surface::setVerticesFromFaceAltitudes(m_mesh);
  EXPECT_LT(heightRms(m_mesh, m_truth), 0.3);
  EXPECT_LT(rotationRmsDegrees(m_graph, *s_graph), 0.05);
}

// Type 5 with RTK positions: the cameras start 3 m away, their reference
// positions are the truth within 2 cm, known to 2 cm.
TEST_F(TerrainAdjustmentTest, freeLocationsEndInsideTheirBoxesNearTheTruth) {
  addGraphMatchesToMesh(m_graph, m_mesh, groundPlane(), MatchesFilterParameters(), "");
  std::mt19937 random(31);
  std::normal_distribution<double> rtk(0.0, 0.02);
  std::uniform_real_distribution<double> off(-1.0, 1.0);
  for (auto& node : m_graph.nodes()) {
    graph::NodePayload& camera = node.payload;
    camera.initialPosition =
        camera.position + Eigen::Vector3d(rtk(random), rtk(random), rtk(random));
    camera.locationAccuracy = Eigen::Vector3d::Constant(0.02);
    camera.position += 3.0 * Eigen::Vector3d(off(random), off(random), off(random)).normalized();
  }
  ASSERT_TRUE(adjust(5).solutionUsable);
  double squares = 0.0;
  for (std::size_t i = 0; i < m_graph.nodes().size(); ++i) {
    const graph::NodePayload& camera = m_graph.nodes()[i].payload;
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_LE(std::abs(camera.position[axis] - camera.initialPosition[axis]), 0.06 + 1e-9);
    }
    squares += (camera.position - s_graph->nodes()[i].payload.position).squaredNorm();
  }
  // The matches place the cameras sideways no better than this: a few
  // centimetres there trade against a hundredth of a degree of tilt, and the
  // prior, at the weight the pipeline gives it, hardly pulls.
  const double rms = std::sqrt(squares / static_cast<double>(m_graph.nodes().size()));
  RecordProperty("locationRmsM", std::to_string(rms));
  EXPECT_LT(rms, 0.06);
  EXPECT_LT(rotationRmsDegrees(m_graph, *s_graph), 0.05);
}

// Four groups solve the same problem as one, short of what they cannot
// share: the measurements between groups go to the fit of the groups'
// translations, the faces on the borders hold their heights, and each group
// keeps its own prior on the faces it sees. With exact matches and a faint
// prior the two agree; with the noisy ones each group's share of the data
// leaves it farther from the truth, but within the single group's targets.
TEST_F(TerrainAdjustmentTest, oneAndFourGroupsAgree) {
  const auto quadrant = [](const Eigen::Vector3d& p) {
    return static_cast<std::uint64_t>(p.x() > 105.0) + 2 * static_cast<std::uint64_t>(p.y() > 60.0);
  };
  const graph::CameraGraph exact = survey(0.0, 0.0);
  for (const bool noisy : {false, true}) {
    SCOPED_TRACE(noisy);
    m_graph = noisy ? *s_graph : exact;
    m_mesh = m_truth;
    // Heights start true: the faces between groups hold them.
    addGraphMatchesToMesh(m_graph, m_mesh, groundPlane(), MatchesFilterParameters(), "");
    perturbOrientations();
    const graph::CameraGraph startGraph = m_graph;
    const surface::GroundMesh startMesh = m_mesh;
    const double prior = noisy ? OptimizeOnMeshParameters().horizontalPriorFactor : 0.01;
    ASSERT_TRUE(adjust(3, 1, prior).solutionUsable);
    const graph::CameraGraph oneGraph = m_graph;
    const surface::GroundMesh oneMesh = m_mesh;

    m_graph = startGraph;
    m_mesh = startMesh;
    for (auto& node : m_graph.nodes()) node.payload.group = quadrant(node.payload.position);
    for (auto& vertex : m_mesh.vertices()) vertex.payload.group = quadrant(vertex.payload.position);
    ASSERT_TRUE(adjust(3, 4, prior).solutionUsable);

    double worstShift = 0.0;
    for (std::size_t i = 0; i < m_graph.nodes().size(); ++i) {
      worstShift = std::max(
          worstShift,
          (m_graph.nodes()[i].payload.position - oneGraph.nodes()[i].payload.position).norm());
    }
    if (noisy) {
      EXPECT_LT(rotationRmsDegrees(m_graph, *s_graph), 0.05);
      EXPECT_LT(heightRms(m_mesh, m_truth), 0.3);
      EXPECT_LT(worstShift, 0.3);
    } else {
      EXPECT_LT(rotationRmsDegrees(m_graph, oneGraph), 0.01);
      EXPECT_LT(worstShift, 0.01);
      EXPECT_LT(heightRms(m_mesh, oneMesh), 0.01);
    }
  }
}

// Fixed poses over a sloping plane, the mesh reaching 40 m past the ground
// that the cameras see in common and starting level: the faces without
// measurements go on in the plane of their measured neighbours instead of
// folding towards the level.
TEST(FixedPoseMeshTest, facesBeyondTheMeasurementsGoOnInTheirNeighboursPlane) {
  const scene::Terrain slope = [](double x, double y) { return 0.06 * x - 0.04 * y; };
  scene::SceneOptions options;
  options.pointsPerEdge = 300;
  graph::CameraGraph graph = scene::cameraGrid(3, 4, 30.0, 100.0, slope, options);
  surface::GroundMesh mesh =
      scene::gridMesh(Eigen::Vector2d(-100.0, -90.0), Eigen::Vector2d(190.0, 150.0), 10.0,
                      [&slope](double, double) { return slope(45.0, 30.0); });
  const surface::Plane level{0.0, 0.0, 1.0, -slope(45.0, 30.0)};
  addGraphMatchesToMesh(graph, mesh, level, MatchesFilterParameters(), "");
  OptimizeOnMeshParameters parameters;
  parameters.type = MeshAdjustmentType::HEIGHTS_PLANE_GAP;
  ASSERT_TRUE(optimizeGraphOnMesh(graph, graph.nodes().size(), mesh, level, {}, {}, {}, parameters)
                  .solutionUsable);

  double measuredWorst = 0.0;
  double beyondWorst = 0.0;
  std::size_t beyond = 0;
  for (const auto& vertex : mesh.vertices()) {
    const Eigen::Vector3d& p = vertex.payload.position;
    const bool measured =
        std::any_of(vertex.faces.begin(), vertex.faces.end(), [&mesh](std::uint64_t face) {
          return !mesh.faces().at(face).payload.measurements.empty();
        });
    const double error = std::abs(p.z() - slope(p.x(), p.y()));
    if (measured) {
      measuredWorst = std::max(measuredWorst, error);
    } else {
      beyondWorst = std::max(beyondWorst, error);
      ++beyond;
    }
  }
  EXPECT_GT(beyond, 100u);
  EXPECT_LT(measuredWorst, 0.05);
  EXPECT_LT(beyondWorst, 0.2);
}

}  // namespace
}  // namespace quarn::bundle
