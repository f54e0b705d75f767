// The refinement over real terrain: forty cameras 100 m over a window of the
// shared 1 m surface model, matches with 0.5 px noise, and a level mesh to
// start from.

#include "Meridane/bundle/include/bundle/meshRefinement/meshRefinement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "Meridane/bundle/testing/TerrainSurvey.h"
#include "Meridane/surface/GroundMesh.h"

namespace quarn::bundle {
namespace {

class MeshRefinementTest : public ::testing::Test {
 protected:
  // 300 m x 200 m from pixel (380, 380) of the model every 20 m, cameras in
  // 5 rows of 8, 30 m apart, as in the mesh engine's terrain tests.
  static void SetUpTestSuite() {
    s_terrain = std::make_unique<scene::GridTerrain>(
        scene::readSurfaceModel(380, 380, 16, 11, 20.0, Eigen::Vector2d(-45.0, -40.0)));
    scene::SceneOptions options;
    options.pointsPerEdge = 500;
    options.pixelNoise = 0.5;
    const auto& terrain = *s_terrain;
    const double height = terrain.meanHeight() + 100.0 - terrain(0.0, 0.0);
    s_graph = std::make_unique<graph::CameraGraph>(scene::cameraGrid(
        5, 8, 30.0, height, [&terrain](double x, double y) { return terrain(x, y); }, options));
  }
  static void TearDownTestSuite() {
    s_graph.reset();
    s_terrain.reset();
  }

  // A level mesh of 40 m cells at the terrain's mean height, with the
  // graph's matches attached, as the pipeline starts the refinement.
  void SetUp() override {
    m_graph = *s_graph;
    const double level = s_terrain->meanHeight();
    m_mesh = scene::gridMesh(s_terrain->lower(), s_terrain->upper(), kCellM,
                             [level](double, double) { return level; });
    m_plane = {0.0, 0.0, 1.0, level};
    addGraphMatchesToMesh(m_graph, m_mesh, m_plane, MatchesFilterParameters(), "");
  }

  // The pipeline's options of the mesh adjustment.
  static OptimizeOnMeshParameters pipelineOptions() {
    OptimizeOnMeshParameters options;
    options.type = MeshAdjustmentType::ROTATIONS_HEIGHTS_PIXELS;
    options.numThreads = 1;
    return options;
  }

  utils::WorkOutcome refine(const RefineMeshOnGraphParameters& parameters,
                            const utils::Progress& progress = {}) {
    return refineMeshOnGraph(m_graph, m_mesh, m_plane, progress, {}, pipelineOptions(),
                             MatchesFilterParameters(), parameters, "",
                             std::numeric_limits<double>::max());
  }

  double metricCost() const {
    return averagePlaneIntersectionError(m_graph, m_mesh,
                                         MatchesFilterParameters().homographyErrorThresholdMeter);
  }

  // Root mean square of the vertex heights against the terrain, over the
  // vertices of faces that carry measurements.
  double heightRmsM() const {
    std::vector<bool> measured(m_mesh.vertices().size(), false);
    for (const auto& [id, face] : m_mesh.faces()) {
      if (face.payload.measurements.size() < 5) continue;
      for (const std::uint64_t v : face.vertices) measured[v] = true;
    }
    double squares = 0.0;
    std::size_t count = 0;
    for (const auto& vertex : m_mesh.vertices()) {
      if (!measured[vertex.id]) continue;
      const Eigen::Vector3d& p = vertex.payload.position;
      squares += std::pow(p.z() - (*s_terrain)(p.x(), p.y()), 2);
      ++count;
    }
    return std::sqrt(squares / static_cast<double>(count));
  }

  static constexpr double kCellM = 40.0;
  static std::unique_ptr<scene::GridTerrain> s_terrain;
  static std::unique_ptr<graph::CameraGraph> s_graph;
  graph::CameraGraph m_graph;
  surface::GroundMesh m_mesh;
  surface::Plane m_plane;
};

std::unique_ptr<scene::GridTerrain> MeshRefinementTest::s_terrain;
std::unique_ptr<graph::CameraGraph> MeshRefinementTest::s_graph;

// The text of the NOTICE message that starts with `start`, without the
// log's level tag and line end.
std::string notice(const testing::LogCapture& capture, const std::string& start) {
  const std::string tag = "NOTICE: ";
  for (std::string text : capture.texts(log::LogLevel::NOTICE)) {
    if (text.rfind(tag + start, 0) != 0) continue;
    text = text.substr(tag.size());
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }
  return {};
}

// The summary's text with every time replaced by "T".
std::string maskedSummary(const testing::LogCapture& capture) {
  return std::regex_replace(notice(capture, "Bundle adjustment results summary "),
                            std::regex("[0-9.e+-]+ s\n"), "T s\n");
}

std::string finishedMessage(const testing::LogCapture& capture) {
  return notice(capture, "Finished mesh refinement with: ");
}

TEST_F(MeshRefinementTest, refinesTheLevelMeshIntoTheTerrain) {
  const double initial = metricCost();
  const double rmsBefore = heightRmsM();
  testing::LogCapture capture(log::LogLevel::INFO);
  ASSERT_EQ(refine(RefineMeshOnGraphParameters()), utils::WorkOutcome::FINISHED);
  const double final = metricCost();
  const double rmsAfter = heightRmsM();
  std::cout << "metric cost " << initial << " -> " << final << " m; height RMS against the DSM "
            << rmsBefore << " -> " << rmsAfter << " m over " << m_mesh.faces().size() << " faces\n";
  RecordProperty("heightRmsBeforeM", std::to_string(rmsBefore));
  RecordProperty("heightRmsAfterM", std::to_string(rmsAfter));
  EXPECT_LT(final, 0.5);
  EXPECT_LT(final, 0.5 * initial);
  EXPECT_LT(rmsAfter, rmsBefore);
  EXPECT_EQ(capture.count(log::LogLevel::INFO, "Bundle step with threshold 10"), 1u);
  EXPECT_EQ(capture.count(log::LogLevel::INFO, "Bundle step with threshold 1"), 2u);

  // New vertices gather where the terrain departs from the start cells'
  // planes: split the cells at their median departure and count.
  // The RMS of the terrain about its least-squares plane over a cell.
  const auto departure = [](const Eigen::Vector2d& corner) {
    std::vector<Eigen::Vector3d> samples;
    Eigen::Matrix3d normal = Eigen::Matrix3d::Zero();
    Eigen::Vector3d right = Eigen::Vector3d::Zero();
    for (double u = 0.0; u <= kCellM; u += kCellM / 8.0) {
      for (double v = 0.0; v <= kCellM; v += kCellM / 8.0) {
        const Eigen::Vector3d row(u, v, 1.0);
        const double z = (*s_terrain)(corner.x() + u, corner.y() + v);
        samples.emplace_back(u, v, z);
        normal += row * row.transpose();
        right += row * z;
      }
    }
    const Eigen::Vector3d plane = normal.ldlt().solve(right);
    double squares = 0.0;
    for (const auto& s : samples) {
      squares += std::pow(s.z() - plane.dot(Eigen::Vector3d(s.x(), s.y(), 1.0)), 2);
    }
    return std::sqrt(squares / static_cast<double>(samples.size()));
  };
  std::vector<std::pair<double, std::size_t>> cells;  // (departure, new vertices)
  const Eigen::Vector2d lower = s_terrain->lower();
  const auto columns =
      static_cast<std::size_t>(std::ceil((s_terrain->upper().x() - lower.x()) / kCellM));
  const auto rows =
      static_cast<std::size_t>(std::ceil((s_terrain->upper().y() - lower.y()) / kCellM));
  const std::size_t startVertices = (columns + 1) * (rows + 1);
  for (std::size_t r = 0; r < rows; ++r) {
    for (std::size_t c = 0; c < columns; ++c) {
      const Eigen::Vector2d corner = lower + kCellM * Eigen::Vector2d(c, r);
      std::size_t inside = 0;
      for (std::size_t v = startVertices; v < m_mesh.vertices().size(); ++v) {
        const Eigen::Vector2d p = m_mesh.vertices()[v].payload.position.head<2>() - corner;
        inside += p.x() > 0.0 && p.y() > 0.0 && p.x() < kCellM && p.y() < kCellM;
      }
      cells.emplace_back(departure(corner), inside);
    }
  }
  ASSERT_GT(m_mesh.vertices().size(), startVertices);
  std::sort(cells.begin(), cells.end());
  std::size_t smooth = 0, rough = 0;
  for (std::size_t i = 0; i < cells.size(); ++i)
    (i < cells.size() / 2 ? smooth : rough) += cells[i].second;
  EXPECT_GT(static_cast<double>(rough), 1.5 * static_cast<double>(smooth))
      << "new vertices: " << smooth << " in smooth cells, " << rough << " in rough ones";
}

TEST_F(MeshRefinementTest, summaryOfNoStep) {
  const std::size_t faces = m_mesh.faces().size();
  const double initial = metricCost();
  testing::LogCapture capture(log::LogLevel::NOTICE);
  RefineMeshOnGraphParameters parameters;
  parameters.maxSteps = 0;
  ASSERT_EQ(refine(parameters), utils::WorkOutcome::FINISHED);
  std::ostringstream finished;
  finished << "Finished mesh refinement with: \nSteps 0\nFaces " << faces << "\nAverage cost "
           << initial;
  EXPECT_EQ(finishedMessage(capture), finished.str());
  const std::string summary = maskedSummary(capture);
  EXPECT_EQ(std::count(summary.begin(), summary.end(), '\n'), 28);
  // The title, then the 27 lines of the table.
  const std::string golden =
      "Bundle adjustment results summary \n"
      "Mesh Refinement Summary:\n"
      "\n"
      "Mesh Bundle:\n"
      "Total iterations              0                             \n"
      "Successful iterations         0                             \n"
      "Failed iterations             0                             \n"
      "Refine time                   T s\n"
      "Optimize time                 T s\n"
      "\n"
      "Graph Bundle:\n"
      "Total iterations              32                            \n"
      "Successful iterations         32                            \n"
      "Failed iterations             0                             \n"
      "Optimize time                 T s\n"
      "\n"
      "Number of steps               0                             \n"
      "Face count                    80                            \n"
      "Initial average cost (m)      1.08369                       \n"
      "Final average cost (m)        0.0785532                     \n"
      "Initial average cost (px)     10.8369                       \n"
      "Final average cost (px)       0.748725                      \n"
      "\n"
      "Timing:\n"
      "Mesh time                     T s\n"
      "Graph time                    T s\n"
      "Total time                    T s\n"
      "\n";
  EXPECT_EQ(summary, golden);
  // No refinement step ran: no mesh iterations and no refine or optimize
  // time.
  const std::string raw = notice(capture, "Bundle adjustment results summary ");
  EXPECT_NE(raw.find("Refine time                   0 s\n"), std::string::npos);
  EXPECT_NE(raw.find("Optimize time                 0 s\n"), std::string::npos);
}

TEST_F(MeshRefinementTest, oneStepReportsItsShareThenTheFinalPhase) {
  std::vector<float> reports;
  testing::LogCapture capture(log::LogLevel::NOTICE);
  RefineMeshOnGraphParameters parameters;
  parameters.maxSteps = 1;
  ASSERT_EQ(refine(parameters,
                   [&reports](float p) {
                     reports.push_back(p);
                     return true;
                   }),
            utils::WorkOutcome::FINISHED);
  EXPECT_NE(finishedMessage(capture).find("Steps 1\n"), std::string::npos);
  ASSERT_FALSE(reports.empty());
  EXPECT_LE(reports.front(), 0.4f);
  const auto firstFinal =
      std::find_if(reports.begin(), reports.end(), [](float p) { return p > 0.4f; });
  ASSERT_NE(firstFinal, reports.end());
  EXPECT_TRUE(
      std::all_of(reports.begin(), firstFinal, [](float p) { return p >= 0.0f && p <= 0.4f; }));
  EXPECT_TRUE(
      std::all_of(firstFinal, reports.end(), [](float p) { return p >= 0.4f && p <= 1.0f; }));
}

TEST_F(MeshRefinementTest, cancelDuringTheFirstAdjustmentIsACancelWithoutSummary) {
  testing::LogCapture capture(log::LogLevel::NOTICE);
  int asked = 0;
  EXPECT_EQ(refine(RefineMeshOnGraphParameters(),
                   [&asked](float) {
                     ++asked;
                     return false;
                   }),
            utils::WorkOutcome::CANCELLED);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(finishedMessage(capture).empty());
  EXPECT_TRUE(maskedSummary(capture).empty());
}

TEST_F(MeshRefinementTest, aFaceOverARepeatedVertexEndsTheRefinementWithAnError) {
  const std::uint64_t last = m_mesh.vertices().size() - 1;
  m_mesh.addFace(last, last, last - 1, {});
  testing::LogCapture capture(log::LogLevel::ERROR);
  EXPECT_EQ(refine(RefineMeshOnGraphParameters()), utils::WorkOutcome::FAILED);
  EXPECT_EQ(capture.count(log::LogLevel::ERROR, "face has repeated vertices"), 1u);
}

TEST_F(MeshRefinementTest, unusableParametersAreRefusedBeforeTheMeshChanges) {
  const std::size_t faces = m_mesh.faces().size();
  struct Case {
    void (*spoil)(RefineMeshOnGraphParameters&);
    const char* message;
  };
  const Case cases[] = {
      {[](RefineMeshOnGraphParameters& p) {
         p.faceErrorThreshold = std::numeric_limits<double>::quiet_NaN();
       },
       "faceErrorThreshold must be a number, not nan"},
      {[](RefineMeshOnGraphParameters& p) { p.groundGridCells = 0; },
       "groundGridCells must be 1 to 1000, not 0"},
      {[](RefineMeshOnGraphParameters& p) { p.groundGridCells = 1001; },
       "groundGridCells must be 1 to 1000, not 1001"},
      {[](RefineMeshOnGraphParameters& p) {
         p.groundFaceErrorGsd = std::numeric_limits<double>::quiet_NaN();
       },
       "groundFaceErrorGsd must be a number, not nan"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    RefineMeshOnGraphParameters parameters;
    c.spoil(parameters);
    try {
      refine(parameters);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
    EXPECT_EQ(m_mesh.faces().size(), faces);
  }
}

TEST_F(MeshRefinementTest, theMeshHeightsAreTheSameOnAnyNumberOfThreads) {
  // A refined mesh of many faces, its heights then moved up to 3 m off the ground: adjusted
  // again on several solver threads, the order of their sums had moved some 770 of its vertices.
  ASSERT_EQ(refine(RefineMeshOnGraphParameters()), utils::WorkOutcome::FINISHED);
  for (auto& vertex : m_mesh.vertices()) {
    const Eigen::Vector3d& p = vertex.payload.position;
    vertex.payload.position.z() += 3.0 * std::sin(p.x() / 7.0) * std::cos(p.y() / 5.0);
  }
  const surface::GroundMesh start = m_mesh;
  OptimizeOnMeshParameters options = pipelineOptions();
  optimizeMesh(m_graph, m_mesh, m_plane, {}, {}, options);
  for (const std::uint64_t threads : {2u, 4u, 8u}) {
    SCOPED_TRACE(threads);
    surface::GroundMesh mesh = start;
    options.numThreads = threads;
    optimizeMesh(m_graph, mesh, m_plane, {}, {}, options);
    std::size_t differing = 0;
    for (std::size_t v = 0; v < mesh.vertices().size(); ++v) {
      differing += mesh.vertices()[v].payload.position != m_mesh.vertices()[v].payload.position;
    }
    EXPECT_EQ(differing, 0u);
  }
}

// The mesh's height at (x, y), from the plane of the face under it; NaN outside the mesh.
double meshHeight(const surface::GroundMesh& mesh, const Eigen::Vector2d& p) {
  const std::uint64_t face = surface::locateFace(mesh, p, 0);
  if (face == 0) return std::numeric_limits<double>::quiet_NaN();
  const auto corners = surface::getFaceVertices(mesh, face);
  const Eigen::Vector3d n = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
  return corners[0].z() - n.head<2>().dot(p - corners[0].head<2>()) / n.z();
}

// The ground model that the refinement makes over the graph from a level mesh of 10 m faces,
// on one thread.
surface::GroundMesh refinedFromLevel(graph::CameraGraph& graph) {
  surface::GroundMesh mesh =
      scene::gridMesh(Eigen::Vector2d(-26.0, -22.0), Eigen::Vector2d(74.0, 58.0), 10.0,
                      [](double, double) { return 0.0; });
  const surface::Plane plane{0.0, 0.0, 1.0, 0.0};
  addGraphMatchesToMesh(graph, mesh, plane, MatchesFilterParameters(), "");
  OptimizeOnMeshParameters adjustment;
  adjustment.type = MeshAdjustmentType::ROTATIONS_HEIGHTS_PIXELS;
  adjustment.numThreads = 1;
  EXPECT_EQ(
      refineMeshOnGraph(graph, mesh, plane, {}, {}, adjustment, MatchesFilterParameters(),
                        RefineMeshOnGraphParameters(), "", std::numeric_limits<double>::max()),
      utils::WorkOutcome::FINISHED);
  return mesh;
}

// A hill 4 m high and 3 m wide (its standard deviation) on level ground, seen from 50 m by
// 4 x 5 cameras 12 m apart: narrower than the faces that the steps' measurements split to.
TEST(MeshRefinementGround, theGroundModelFollowsAHillNarrowerThanTheStepsFaces) {
  const Eigen::Vector2d top(24.0, 18.0);
  const scene::Terrain terrain = [top](double x, double y) {
    return 4.0 * std::exp(-(Eigen::Vector2d(x, y) - top).squaredNorm() / 18.0);
  };
  scene::SceneOptions options;
  options.pointsPerEdge = 500;
  options.pixelNoise = 0.5;
  graph::CameraGraph graph = scene::cameraGrid(4, 5, 12.0, 50.0, terrain, options);
  const surface::GroundMesh mesh = refinedFromLevel(graph);

  // The mesh's heights against the hill's within 6 m of its top, every half metre.
  double squares = 0.0;
  std::size_t count = 0;
  for (double dx = -6.0; dx <= 6.0; dx += 0.5) {
    for (double dy = -6.0; dy <= 6.0; dy += 0.5) {
      const Eigen::Vector2d p = top + Eigen::Vector2d(dx, dy);
      const double height = meshHeight(mesh, p);
      ASSERT_TRUE(std::isfinite(height));
      squares += std::pow(height - terrain(p.x(), p.y()), 2);
      ++count;
    }
  }
  const double rmsM = std::sqrt(squares / static_cast<double>(count));
  RecordProperty("hillRmsM", std::to_string(rmsM));
  EXPECT_LT(rmsM, 0.15) << "over " << mesh.faces().size() << " faces";
}

// A stand of trees 4 m high and 28 m across on level ground, seen from 50 m by 4 x 5 cameras
// 12 m apart, where matching finds the ground around densely and one point on the crowns in
// every third pair, or two side by side with `paired`: over a forest, most such points lie
// alone on their faces. The median height of the ground model at the crown points, metres.
double crownHeightM(bool paired) {
  const Eigen::Vector2d centre(24.0, 18.0);
  constexpr double kCrownM = 4.0;
  constexpr double kRadiusM = 14.0;
  const auto distance = [centre](double x, double y) {
    return (Eigen::Vector2d(x, y) - centre).norm();
  };
  const scene::Terrain terrain = [&](double x, double y) {
    return kCrownM / (1.0 + std::exp((distance(x, y) - kRadiusM) / 0.5));
  };
  scene::SceneOptions options;
  options.pointsPerEdge = 500;
  options.pixelNoise = 0.5;
  graph::CameraGraph graph = scene::cameraGrid(4, 5, 12.0, 50.0, terrain, options);
  std::vector<Eigen::Vector2d> crownPoints;
  std::size_t edgeIndex = 0;
  for (auto& edge : graph.edges()) {
    graph::NodePayload& first = graph.nodes()[edge.from].payload;
    graph::NodePayload& second = graph.nodes()[edge.to].payload;
    bool keepsOne = edgeIndex++ % 3 == 0;
    std::vector<graph::EdgePayload::Match> kept;
    for (const graph::EdgePayload::Match& match : edge.payload.matches) {
      const features::Feature& feature = first.features[match.first];
      const Eigen::Vector2d pixel(feature.x, feature.y);
      const auto ground = scene::dropOnTerrain(first, pixel, terrain);
      if (!ground) continue;
      if (distance(ground->x(), ground->y()) > kRadiusM + 2.0) {
        kept.push_back(match);
        continue;
      }
      if (!keepsOne || ground->z() < kCrownM - 0.5) continue;
      kept.push_back(match);
      crownPoints.push_back(ground->head<2>());
      keepsOne = false;
      if (!paired) continue;
      const Eigen::Vector2d beside = pixel + Eigen::Vector2d(3.0, 0.0);
      const auto near = scene::dropOnTerrain(first, beside, terrain);
      const auto seen = near ? scene::project(second, *near) : std::nullopt;
      if (seen) {
        kept.push_back({scene::addFeature(first, beside), scene::addFeature(second, *seen)});
      }
    }
    edge.payload.matches = kept;
    edge.payload.inlierMatches = kept;
  }
  EXPECT_GE(crownPoints.size(), 15u);
  const surface::GroundMesh mesh = refinedFromLevel(graph);
  std::vector<double> heights;
  for (const Eigen::Vector2d& p : crownPoints) heights.push_back(meshHeight(mesh, p));
  std::sort(heights.begin(), heights.end());
  return heights[heights.size() / 2];
}

TEST(MeshRefinementGround, pointsAloneOnTheirFacesHoldTheGroundModelAsPairsOfPointsDo) {
  const double alone = crownHeightM(false);
  const double paired = crownHeightM(true);
  RecordProperty("crownHeightAloneM", std::to_string(alone));
  RecordProperty("crownHeightPairedM", std::to_string(paired));
  // A pair weighs twice on its face, but a point alone must count too: left out, the ground
  // model keeps to the level around the crowns (0.4 m where pairs hold it at 3.2 m).
  EXPECT_GT(paired, 2.0);
  EXPECT_GT(alone, 0.5 * paired);
}

}  // namespace
}  // namespace quarn::bundle
