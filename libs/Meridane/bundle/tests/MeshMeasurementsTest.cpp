/*
 * Checks how the matches of a camera graph become measurements on the faces of a ground mesh. Most
 * tests run addGraphMatchesToMesh on a noisy synthetic scene and then read the mesh back, grouped
 * by edge or written out as text. They cover the filtering, the enabled flags, the debug file, the
 * limits per grid cell and the independence from the number of threads. Two further ways in, for
 * the inliers of one edge on a given face and for all matches of one edge, have tests of their
 * own. Measurements add up on a mesh, so tests that compare runs begin each from an unused copy.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/utils/testing/ExceptionMessage.h"
#include "Meridane/bundle/include/bundle/meshOptimization.h"
#include "Meridane/bundle/testing/SyntheticScene.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace quarn::bundle {
namespace {

// Smooth ground between -4 and 4 m, used both to place the scene's points and to shape the mesh,
// so a triangulated point can be checked against it directly.
double rollingGround(double x, double y) { return 4.0 * std::sin(x / 30.0) * std::cos(y / 25.0); }

// Nine cameras 100 m over rolling ground, 30 m apart, every neighbouring
// pair matched with noise and outliers, and a 2 m mesh of the ground.
class MeshMeasurementsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene::SceneOptions options;
    options.pointsPerEdge = 400;
    options.pixelNoise = 0.5;
    options.outlierFraction = 0.1;
    m_graph = scene::cameraGrid(3, 3, 30.0, 100.0, rollingGround, options);
    m_mesh = scene::gridMesh({-60.0, -60.0}, {120.0, 120.0}, 2.0, rollingGround);
  }

  // Turns the mesh's storage by face into lists by edge. An edge that left no measurement has no
  // entry at all, so the size of the map tells how many edges got through.
  std::map<std::uint64_t, std::vector<surface::FaceMeasurement>> measurementsByEdge() const {
    std::map<std::uint64_t, std::vector<surface::FaceMeasurement>> byEdge;
    for (const auto& [id, face] : m_mesh.faces()) {
      for (const auto& measurement : face.payload.measurements) {
        byEdge[measurement.edgeId].push_back(measurement);
      }
    }
    return byEdge;
  }

  graph::CameraGraph m_graph;
  surface::GroundMesh m_mesh;
};

TEST_F(MeshMeasurementsTest, graphMatchesKeepNoOutlierBeyondTheEpipolarLimit) {
  // All faces start disabled, so that the check at the end shows the call itself enabling those
  // that receive a measurement, and only those.
  for (auto& [id, face] : m_mesh.faces()) face.payload.enabled = false;
  const MatchesFilterParameters filter;
  addGraphMatchesToMesh(m_graph, m_mesh, surface::Plane{}, filter, "");
  const auto byEdge = measurementsByEdge();
  // Each edge must have left at least one measurement.
  ASSERT_EQ(byEdge.size(), m_graph.edges().size());
  for (const auto& [edgeId, measurements] : byEdge) {
    SCOPED_TRACE(edgeId);
    const auto& edge = m_graph.edges()[edgeId];
    EXPECT_LE(measurements.size(), 200u);
    EXPECT_GE(measurements.size(), 60u);
    const std::set<graph::EdgePayload::Match> inliers(edge.payload.inlierMatches.begin(),
                                                      edge.payload.inlierMatches.end());
    for (const auto& measurement : measurements) {
      // True inliers need no check here. An outlier may stay if it happens to lie near its
      // epipolar line, since the epipolar distance cannot tell such a match from a good one.
      if (inliers.count(measurement.match) != 0) continue;
      EXPECT_LT(scene::epipolarDistance(m_graph, edge, measurement.match),
                filter.epipolarErrorThreshold);
    }
    // Ground points lie on the ground within the triangulation's noise.
    for (const auto& measurement : measurements) {
      // An outlier that passed the epipolar limit can triangulate to a point well off the ground,
      // so only inliers are held to it.
      if (inliers.count(measurement.match) == 0) continue;
      ASSERT_NEAR(measurement.point.z(),
                  rollingGround(measurement.point.x(), measurement.point.y()), 1.0);
    }
  }
  for (const auto& [id, face] : m_mesh.faces()) {
    EXPECT_EQ(face.payload.enabled, !face.payload.measurements.empty()) << "face " << id;
  }
}

TEST_F(MeshMeasurementsTest, edgesOfDisabledCamerasAreSkipped) {
  // Only the camera is switched off. Its edges stay in the graph with their matches, and the call
  // has to pass over them whichever end the camera is on.
  m_graph.nodes()[4].payload.enabled = false;
  addGraphMatchesToMesh(m_graph, m_mesh, surface::Plane{}, MatchesFilterParameters(), "");
  for (const auto& [edgeId, measurements] : measurementsByEdge()) {
    const auto& edge = m_graph.edges()[edgeId];
    EXPECT_NE(edge.from, 4u);
    EXPECT_NE(edge.to, 4u);
  }
}

TEST_F(MeshMeasurementsTest, debugFileListsTheAttachedPoints) {
  velmora::sys::testing::TemporaryFolder folder;
  const std::string path = folder.file("points3d.obj");
  addGraphMatchesToMesh(m_graph, m_mesh, surface::Plane{}, MatchesFilterParameters(), path);
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  EXPECT_EQ(line, "#addGraphMeasurementsToMesh");
  std::size_t vertices = 0;
  std::string last;
  while (std::getline(file, line)) {
    // Each attached measurement is one "v " line, so the count must equal the sum over the faces.
    if (line.rfind("v ", 0) == 0) ++vertices;
    last = line;
  }
  EXPECT_EQ(last, "# finished");
  std::size_t measurements = 0;
  for (const auto& [id, face] : m_mesh.faces()) measurements += face.payload.measurements.size();
  EXPECT_EQ(vertices, measurements);
}

// Every face's measurements, in order, and whether it is enabled, as one text: equal texts are
// equal meshes down to the last bit of each point.
std::string measurementsText(const surface::GroundMesh& mesh) {
  std::ostringstream text;
  // Seventeen significant digits are enough to tell any two different finite doubles apart.
  text.precision(17);
  for (const auto& [id, face] : mesh.faces()) {
    text << id << (face.payload.enabled ? " on:" : " off:");
    for (const auto& m : face.payload.measurements) {
      text << " " << m.edgeId << "/" << m.match.first << "/" << m.match.second << "@"
           << m.point.x() << "," << m.point.y() << "," << m.point.z();
    }
    text << "\n";
  }
  return text.str();
}

TEST_F(MeshMeasurementsTest, theFacesGetTheSameMeasurementsInTheSameOrderOnAnyNumberOfThreads) {
  velmora::sys::testing::TemporaryFolder folder;
  // Kept before the first call, because that call fills m_mesh and a second one would add to it.
  const surface::GroundMesh empty = m_mesh;
  addGraphMatchesToMesh(m_graph, m_mesh, surface::Plane{}, MatchesFilterParameters(),
                        folder.file("one.obj"), 1);
  const std::string oneThread = measurementsText(m_mesh);
  for (const std::uint64_t threads : {2u, 4u, 16u}) {
    SCOPED_TRACE(threads);
    surface::GroundMesh mesh = empty;
    const std::string debug = folder.file("many" + std::to_string(threads) + ".obj");
    addGraphMatchesToMesh(m_graph, mesh, surface::Plane{}, MatchesFilterParameters(), debug,
                          threads);
    // The order within a face counts too, so the workers' results have to be joined in a fixed
    // order and not as they finish.
    EXPECT_EQ(measurementsText(mesh), oneThread);
    std::ifstream a(folder.file("one.obj"));
    std::ifstream b(debug);
    std::stringstream first;
    std::stringstream second;
    first << a.rdbuf();
    second << b.rdbuf();
    // The debug files are compared as whole texts, which holds the order of their points to the
    // same rule.
    EXPECT_EQ(second.str(), first.str());
  }
}

TEST_F(MeshMeasurementsTest, aMatchWithoutItsFeatureThrowsOnceTheEdgesBeforeItHaveJoined) {
  // an edge in the middle of the graph names a feature its first camera lacks
  auto edge = m_graph.edges().begin();
  std::advance(edge, static_cast<std::ptrdiff_t>(m_graph.edges().size() / 2));
  const std::uint64_t features = m_graph.nodes().at(edge->from).payload.features.size();
  // Indices run from 0 to features - 1, so this one is five past the first invalid index.
  edge->payload.matches.front().first = features + 5;
  const surface::GroundMesh empty = m_mesh;
  EXPECT_THROW(addGraphMatchesToMesh(m_graph, m_mesh, surface::Plane{},
                                     MatchesFilterParameters(), "", 1),
               std::out_of_range);
  const std::string oneThread = measurementsText(m_mesh);
  EXPECT_NE(oneThread, measurementsText(empty));  // the edges before it did join
  surface::GroundMesh mesh = empty;
  EXPECT_THROW(addGraphMatchesToMesh(m_graph, mesh, surface::Plane{}, MatchesFilterParameters(),
                                     "", 4),
               std::out_of_range);
  // Four threads must leave the mesh exactly as one thread does: the edges ahead of the bad one
  // are joined, and none after it, even if a worker had already finished it.
  EXPECT_EQ(measurementsText(mesh), oneThread);
}

TEST(MeshMeasurements, debugFileOfAGraphWithoutEdges) {
  velmora::sys::testing::TemporaryFolder folder;
  const std::string path = folder.file("points3d.obj");
  graph::CameraGraph graph;
  surface::GroundMesh mesh;
  addGraphMatchesToMesh(graph, mesh, surface::Plane{}, MatchesFilterParameters(), path);
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  // Header and closing line are written even without any edge, and the last line has no newline.
  EXPECT_EQ(text.str(), "#addGraphMeasurementsToMesh\n# finished");
}

TEST_F(MeshMeasurementsTest, inliersOnAFaceTakeOneCellOfEachGridAndCarryNoPoint) {
  surface::GroundMesh plane;
  // One triangle reaching from -1000 to 3000 m on both axes. It holds every point with x + y up to
  // 2000, far more than the ground under the cameras, so a single face can take the inliers of all
  // edges.
  for (const Eigen::Vector3d& corner :
       {Eigen::Vector3d(-1000, -1000, 0), Eigen::Vector3d(3000, -1000, 0),
        Eigen::Vector3d(-1000, 3000, 0)}) {
    plane.addVertex({corner, 0});
  }
  const std::uint64_t face = plane.addFace(0, 1, 2, {});
  for (const auto& edge : m_graph.edges()) {
    // The face collects the measurements of one edge after another, so the share of each edge is
    // the difference in size.
    const std::size_t before = plane.faces().at(face).payload.measurements.size();
    addEdgeMeasurementInliersToFace(m_graph, edge.id, plane, face);
    const std::size_t added = plane.faces().at(face).payload.measurements.size() - before;
    EXPECT_LE(added, 100u);
    EXPECT_GE(added, 30u);
  }
  const std::set<std::pair<std::uint64_t, graph::EdgePayload::Match>> seen = [&] {
    std::set<std::pair<std::uint64_t, graph::EdgePayload::Match>> ids;
    for (const auto& m : plane.faces().at(face).payload.measurements) {
      // These measurements carry only the edge and the match. NaN in all three coordinates marks
      // the point as not computed.
      EXPECT_TRUE(m.point.array().isNaN().all());
      ids.insert({m.edgeId, m.match});
    }
    return ids;
  }();
  for (const auto& [edgeId, match] : seen) {
    const auto& inliers = m_graph.edges()[edgeId].payload.inlierMatches;
    EXPECT_NE(std::find(inliers.begin(), inliers.end(), match), inliers.end());
  }
  EXPECT_FALSE(plane.faces().at(face).payload.enabled) << "the flag is the caller's";
  // A face id that the mesh lacks is refused, not ignored.
  EXPECT_THROW(addEdgeMeasurementInliersToFace(m_graph, 0, plane, 99), std::out_of_range);
}

TEST_F(MeshMeasurementsTest, allMatchesOfAnEdgeWithoutFiltering) {
  const auto& edge = m_graph.edges()[0];
  // Disabling one camera shows that this call, unlike the one for the whole graph, does not look
  // at the flag.
  m_graph.nodes()[edge.from].payload.enabled = false;
  addMatchesToMesh(m_graph.nodes()[edge.from].payload, m_graph.nodes()[edge.to].payload, edge,
                   m_mesh);
  std::size_t attached = 0;
  for (const auto& [id, face] : m_mesh.faces()) {
    for (const auto& measurement : face.payload.measurements) {
      EXPECT_EQ(measurement.edgeId, edge.id);
      // The search starts at the face that holds the measurement and must end there, so the point
      // lies within that face seen from above.
      EXPECT_EQ(surface::locateFace(m_mesh, measurement.point.head<2>(), id), id);
      ++attached;
    }
  }
  // Every inlier, and the outliers whose points fall on the mesh.
  EXPECT_GT(attached, edge.payload.inlierMatches.size());
  EXPECT_LE(attached, edge.payload.matches.size());
}

TEST_F(MeshMeasurementsTest, aFinerGridGivesAnEdgeMoreMeasurementsAtMostTwoACell) {
  const surface::GroundMesh empty = m_mesh;
  std::size_t coarser = 0;
  for (const std::uint32_t cells : {1u, 4u, 10u, 30u}) {
    SCOPED_TRACE(cells);
    // Each grid size begins with an unused mesh, otherwise the counts would pile up.
    m_mesh = empty;
    MatchesFilterParameters filter;
    filter.gridCells = cells;
    addGraphMatchesToMesh(m_graph, m_mesh, surface::Plane{}, filter, "");
    std::size_t total = 0;
    for (const auto& [edgeId, measurements] : measurementsByEdge()) {
      // One cell allows at most 2 measurements per edge, 4 by 4 cells allow 32 and 30 by 30 allow
      // 1800.
      EXPECT_LE(measurements.size(), 2u * cells * cells);
      total += measurements.size();
    }
    // The growth has to be strict, starting from zero, so even the single cell must yield
    // something.
    EXPECT_GT(total, coarser);
    coarser = total;
  }
}

TEST(MeshMeasurements, filterParametersAreChecked) {
  struct Case {
    void (*spoil)(MatchesFilterParameters&);
    const char* message;
  };
  // The grid sizes 0 and 1001 lie just outside the two ends of the allowed range.
  const Case cases[] = {
      {[](MatchesFilterParameters& f) { f.homographyErrorThresholdMeter = -1.0; },
       "homographyErrorThresholdMeter must be a non-negative number, not -1"},
      {[](MatchesFilterParameters& f) { f.gridCells = 0; }, "gridCells must be 1 to 1000, not 0"},
      {[](MatchesFilterParameters& f) { f.gridCells = 1001; },
       "gridCells must be 1 to 1000, not 1001"},
  };
  graph::CameraGraph graph;
  surface::GroundMesh mesh;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    MatchesFilterParameters filter;
    c.spoil(filter);
    // Graph and mesh are empty, so the exception can come only from the check of the parameters,
    // which runs even when there is nothing to filter.
    EXPECT_EQ(quarn::testing::messageOf<std::invalid_argument>(
                  [&] { addGraphMatchesToMesh(graph, mesh, surface::Plane{}, filter, ""); }),
              c.message);
  }
}

}  // namespace
}  // namespace quarn::bundle
