/*
 * Checks how mesh faces are split, on small scenes whose gaps are known in advance. TwoCameras
 * makes measurements with a chosen gap, measure spreads them over a face, and the tests then run
 * refineMeshPass, splitSparseFacesPass or splitEdge on the mesh. Afterwards expectConforming,
 * projectedArea and measurementCount look at what a split must preserve: the links between
 * neighbours, the ground covered and the number of measurements. A measurement refers to features
 * stored in the graph of the TwoCameras that made it, so the two must be used together.
 */
#include "Meridane/bundle/src/meshRefinement/faceSplitting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Meridane/bundle/src/meshRefinement/measurementErrors.h"
#include "Meridane/bundle/testing/SyntheticScene.h"

namespace quarn::bundle {
namespace {

using surface::GroundMesh;

// Two nadir cameras 100 m over level ground at z = 0, 10 m apart along x.
class TwoCameras {
 public:
  // The order matters: measurement takes node 0 as the first camera and node 1 as the second, and
  // the edge between them is the one it names as edge 0.
  TwoCameras() {
    m_graph.addNode(scene::makeCamera({0.0, 0.0, 100.0}));
    m_graph.addNode(scene::makeCamera({10.0, 0.0, 100.0}));
    m_graph.addEdge(0, 1, graph::EdgePayload());
  }

  // A measurement at `point` (z = 0) whose second ray meets the level plane
  // `gapM` further along x: its gap on a level face is gapM.
  surface::FaceMeasurement measurement(const Eigen::Vector2d& point, double gapM) {
    // Each call adds one feature to each camera, so the graph grows with the measurements. The
    // results of project are dereferenced directly, which requires that both points project into
    // their cameras. The returned measurement belongs to no face until the caller stores it in
    // one.
    auto& first = m_graph.nodes()[0].payload;
    auto& second = m_graph.nodes()[1].payload;
    const Eigen::Vector3d ground(point.x(), point.y(), 0.0);
    const std::uint64_t a = scene::addFeature(first, *scene::project(first, ground));
    const std::uint64_t b = scene::addFeature(
        second, *scene::project(second, ground + Eigen::Vector3d(gapM, 0.0, 0.0)));
    surface::FaceMeasurement m;
    m.edgeId = 0;
    // The features follow the order of the edge's nodes, first camera first.
    m.match = {a, b};
    m.point = ground;
    return m;
  }

  graph::CameraGraph& graph() { return m_graph; }

 private:
  graph::CameraGraph m_graph;
};

// Ids count up from 0 in the order of the calls, and the tests rely on this when they name
// vertices by number.
std::uint64_t addVertex(GroundMesh& mesh, double x, double y) {
  return mesh.addVertex({{x, y, 0.0}, 0});
}

surface::FacePayload enabledPayload() {
  surface::FacePayload payload;
  payload.enabled = true;
  return payload;
}

// One enabled face wide enough to hold every point the measurement tests place.
std::uint64_t addWideFace(GroundMesh& mesh) {
  // The face is built from vertices 0, 1 and 2, so the mesh must still be empty when this is
  // called.
  addVertex(mesh, -20, -20);
  addVertex(mesh, 60, -20);
  addVertex(mesh, 0, 60);
  return mesh.addFace(0, 1, 2, enabledPayload());
}

Eigen::Vector2d centroid(const GroundMesh& mesh, std::uint64_t face) {
  Eigen::Vector2d sum = Eigen::Vector2d::Zero();
  for (const std::uint64_t v : mesh.faces().at(face).vertices) {
    sum += mesh.vertices()[v].payload.position.head<2>();
  }
  return sum / 3.0;
}

// `count` measurements with the gap spread inside the face.
void measure(TwoCameras& cameras, GroundMesh& mesh, std::uint64_t face, std::size_t count,
             double gapM) {
  // Point i moves from the centroid towards corner i % 3 by at most 0.5 * 6 / 7 = 0.43 of the way,
  // so it stays strictly inside the face. For i = 5 that is 0.36 of the way to corner 2, and for i
  // = 0, 7 or 14 it is the centroid itself. The points repeat after 21.
  const auto& vertices = mesh.faces().at(face).vertices;
  const Eigen::Vector2d c = centroid(mesh, face);
  for (std::size_t i = 0; i < count; ++i) {
    const Eigen::Vector2d corner = mesh.vertices()[vertices[i % 3]].payload.position.head<2>();
    const Eigen::Vector2d point = c + 0.5 * (corner - c) * (static_cast<double>(i % 7) / 7.0);
    mesh.faces().at(face).payload.measurements.push_back(cameras.measurement(point, gapM));
  }
}

double sideLengthOf(const GroundMesh& mesh, const GroundMesh::Face& face) {
  double longest = 0.0;
  // Side k lies opposite corner k, between corners k + 1 and k + 2. The neighbour links checked in
  // expectConforming are numbered the same way.
  for (int k = 0; k < 3; ++k) {
    const auto& a = mesh.vertices()[face.vertices[static_cast<std::size_t>((k + 1) % 3)]];
    const auto& b = mesh.vertices()[face.vertices[static_cast<std::size_t>((k + 2) % 3)]];
    longest = std::max(longest, (a.payload.position - b.payload.position).norm());
  }
  return longest;
}

std::size_t measurementCount(const GroundMesh& mesh) {
  std::size_t count = 0;
  for (const auto& [id, face] : mesh.faces()) count += face.payload.measurements.size();
  return count;
}

double projectedArea(const GroundMesh& mesh) {
  double area = 0.0;
  for (const auto& [id, face] : mesh.faces()) {
    const auto& v = face.vertices;
    const Eigen::Vector2d a = mesh.vertices()[v[0]].payload.position.head<2>();
    const Eigen::Vector2d b = mesh.vertices()[v[1]].payload.position.head<2>();
    const Eigen::Vector2d c = mesh.vertices()[v[2]].payload.position.head<2>();
    // The absolute value makes the area independent of the order of the corners. Overlapping faces
    // count twice, so an unchanged sum shows that a split neither opened a hole nor laid one face
    // over another, unless the two cancel out.
    area += 0.5 * std::abs((b - a).x() * (c - a).y() - (b - a).y() * (c - a).x());
  }
  return area;
}

// Every side in at most two faces, symmetric neighbour links that name the
// face across each side, and no vertex inside another face's side.
void expectConforming(const GroundMesh& mesh) {
  std::map<std::pair<std::uint64_t, std::uint64_t>, std::vector<std::uint64_t>> sides;
  for (const auto& [id, face] : mesh.faces()) {
    for (int k = 0; k < 3; ++k) {
      // Sorting the two ids gives both faces on a side the same key, whichever way round they run.
      // minmax returns references into the face, and the map stores copies of the values.
      const auto side = std::minmax(face.vertices[(k + 1) % 3], face.vertices[(k + 2) % 3]);
      sides[side].push_back(id);
    }
  }
  // The later steps need this to hold first, because the lookup of the face across a side picks
  // one of two.
  for (const auto& [side, faces] : sides) ASSERT_LE(faces.size(), 2u);
  for (const auto& [id, face] : mesh.faces()) {
    for (int k = 0; k < 3; ++k) {
      const auto side = std::minmax(face.vertices[(k + 1) % 3], face.vertices[(k + 2) % 3]);
      const auto& shared = sides.at(side);
      // Face ids start at 1, which leaves 0 free to mean that there is no face across the side.
      const std::uint64_t across =
          shared.size() == 2 ? (shared[0] == id ? shared[1] : shared[0]) : 0;
      ASSERT_EQ(face.neighbors[k], across) << "face " << id << " side " << k;
    }
  }
  // Looks for a vertex on a side that was cut for one face but not for its neighbour. For the side
  // (0, 0) to (10, 0) a vertex at (5, 0) has cross 0 and along 0.5 and fails, while the ends have
  // along 0 and 1 and are allowed. Vertices without faces do not count.
  for (const auto& [side, faces] : sides) {
    const Eigen::Vector2d a = mesh.vertices()[side.first].payload.position.head<2>();
    const Eigen::Vector2d b = mesh.vertices()[side.second].payload.position.head<2>();
    for (const auto& vertex : mesh.vertices()) {
      if (vertex.faces.empty() || vertex.id == side.first || vertex.id == side.second) continue;
      const Eigen::Vector2d p = vertex.payload.position.head<2>();
      const double cross = (b - a).x() * (p - a).y() - (b - a).y() * (p - a).x();
      const double along = (p - a).dot(b - a) / (b - a).squaredNorm();
      ASSERT_FALSE(std::abs(cross) < 1e-9 && along > 1e-9 && along < 1.0 - 1e-9)
          << "vertex " << vertex.id << " inside side " << side.first << "-" << side.second;
    }
  }
}

// A face needs more than 5 measurements and an error above 0.2 m to be split under these settings.
// Tests that need other limits overwrite the fields.
RefineMeshOnGraphParameters splitParameters() {
  RefineMeshOnGraphParameters parameters;
  parameters.minMeasurementsPerFace = 5;
  parameters.faceErrorThreshold = 0.2;
  return parameters;
}

TEST(FaceSplitting, faceErrorIsTheMeanGapUnderTheCutoff) {
  TwoCameras cameras;
  GroundMesh mesh;
  const std::uint64_t face = addWideFace(mesh);
  // A face without measurements has no mean, and NaN keeps it apart from a face whose gaps are all
  // zero.
  EXPECT_TRUE(std::isnan(faceError(cameras.graph(), mesh, face)));
  auto& measurements = mesh.faces().at(face).payload.measurements;
  measurements.push_back(cameras.measurement({0.0, 0.0}, 0.3));
  measurements.push_back(cameras.measurement({1.0, 2.0}, 0.5));
  // This gap lies just over the cutoff and must not count: the mean is (0.3 + 0.5) / 2 = 0.4.
  measurements.push_back(cameras.measurement({2.0, 1.0}, kFaceErrorCutoffM + 0.01));
  EXPECT_NEAR(faceError(cameras.graph(), mesh, face), 0.4, 1e-4);
}

TEST(FaceSplitting, groundSamplingIsTheMedianDistanceFromTheFirstCameraOverItsFocalLength) {
  TwoCameras cameras;
  GroundMesh mesh;
  const std::uint64_t face = addWideFace(mesh);
  EXPECT_TRUE(std::isnan(measuredGroundSampling(cameras.graph(), mesh)));
  auto& measurements = mesh.faces().at(face).payload.measurements;
  measurements.push_back(cameras.measurement({0.0, 0.0}, 0.0));
  // A measurement without a finite point is treated like none. It stays in the face for the last
  // check too, where it must not disturb the median.
  measurements.back().point.setConstant(std::numeric_limits<double>::quiet_NaN());
  EXPECT_TRUE(std::isnan(measuredGroundSampling(cameras.graph(), mesh)));
  // 100 m, 104.4 m and 111.8 m from the first camera, whose focal length is 1000 px.
  for (const Eigen::Vector2d& point :
       {Eigen::Vector2d(0.0, 0.0), Eigen::Vector2d(30.0, 40.0), Eigen::Vector2d(0.0, 30.0)}) {
    measurements.push_back(cameras.measurement(point, 0.5));
  }
  // The distances are given out of order, 100, 111.8 and 104.4 m, so the middle entry of the list
  // would be wrong. The median is sqrt(100^2 + 30^2) = 104.4 m, or 0.104 m per pixel.
  EXPECT_NEAR(measuredGroundSampling(cameras.graph(), mesh), std::sqrt(10900.0) / 1000.0, 1e-9);
}

// Each case: a mesh, the measurements of its faces (face, count, gap) and
// the faces expected afterwards.
TEST(FaceSplitting, passCases) {
  struct Case {
    std::string name;
    std::vector<Eigen::Vector2d> vertices;
    std::vector<GroundMesh::Triple> faces;
    // The face index counts within `faces` of the same case. It is turned into the mesh's own id
    // when the measurements are placed.
    std::vector<std::tuple<std::size_t, std::size_t, double>> measured;  // face index, count, gap
    std::size_t minMeasurements;
    double minFaceSizeM;
    double threshold;  // NaN: the first face's own error
    std::size_t expectedFaces;
    // Listed in the order in which the pass creates them, since they are compared by position in
    // the vertex list.
    std::vector<Eigen::Vector2d> expectedNewVertices;
  };
  // A 10 m square cut along its diagonal from (0, 0) to (10, 10).
  const std::vector<Eigen::Vector2d> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  // The diagonal, 14.1 m long, is the longest side of both faces, so cutting it at (5, 5) splits
  // the two together even when one alone has measurements.
  const std::vector<GroundMesh::Triple> diagonal = {{0, 1, 2}, {0, 2, 3}};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The limits are strict: an error equal to the threshold and a count equal to the minimum both
  // leave the face whole. When both faces of the square are due, the one cut of their common side
  // serves both, giving 4 faces and a single new vertex. In the case where the neighbour is split
  // first, the cut of the border side makes 3 faces of 2, and the cut of side 0-1 then divides the
  // two faces beside it, making 5.
  const std::vector<Case> cases = {
      {"below the threshold", square, diagonal, {{0, 10, 0.19}}, 5, 0.0, 0.2, 2, {}},
      {"at the threshold", square, diagonal, {{0, 10, 0.3}}, 5, 0.0, nan, 2, {}},
      {"above the threshold", square, diagonal, {{0, 10, 0.21}}, 5, 0.0, 0.2, 4, {{5, 5}}},
      {"gaps beyond the cutoff left out", square, diagonal, {{0, 10, 40.01}}, 5, 0.0, 0.2, 2, {}},
      {"too few measurements", square, diagonal, {{0, 5, 1.0}}, 5, 0.0, 0.2, 2, {}},
      {"too small", square, diagonal, {{0, 10, 1.0}}, 5, 10.0, 0.2, 2, {}},
      {"shared longest side: 2 -> 4",
       square,
       diagonal,
       {{0, 10, 1.0}, {1, 10, 1.0}},
       5,
       0.0,
       0.2,
       4,
       {{5, 5}}},
      {"boundary face: 1 -> 2", square, {{0, 1, 2}}, {{0, 10, 1.0}}, 5, 0.0, 0.2, 2, {{5, 5}}},
      // Face (0, 1, 2) has its longest side 0-1 against face (0, 1, 3),
      // whose longest side 0-3 lies on the border: 0-3 is cut first, then
      // 0-1 through the first face and the half of the second beside it.
      {"neighbour split first",
       {{0, 0}, {10, 0}, {5, -3}, {25, 5}},
       {{0, 1, 2}, {0, 1, 3}},
       {{0, 10, 1.0}},
       5,
       0.0,
       0.2,
       5,
       {{12.5, 2.5}, {5, 0}}},
      // (0, 1, 2) is stored as (0, 2, 1), counter-clockwise; its sides 1
      // (ids 1-0) and 2 (ids 0-2) are equally long, and side 1, the lower
      // number, is cut.
      {"isosceles tie",
       {{0, 0}, {10, 2}, {10, -2}},
       {{0, 1, 2}},
       {{0, 10, 1.0}},
       5,
       0.0,
       0.2,
       2,
       {{5, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TwoCameras cameras;
    GroundMesh mesh;
    for (const auto& v : c.vertices) addVertex(mesh, v.x(), v.y());
    std::vector<std::uint64_t> ids;
    for (const auto& f : c.faces) ids.push_back(mesh.addFace(f[0], f[1], f[2], enabledPayload()));
    for (const auto& [face, count, gap] : c.measured) measure(cameras, mesh, ids[face], count, gap);
    const std::size_t measurements = measurementCount(mesh);
    RefineMeshOnGraphParameters parameters = splitParameters();
    parameters.minMeasurementsPerFace = c.minMeasurements;
    parameters.minFaceSizeMeters = c.minFaceSizeM;
    // Taken after the measurements are placed, so that the threshold is exactly the number the
    // pass will compare it with.
    parameters.faceErrorThreshold =
        std::isnan(c.threshold) ? faceError(cameras.graph(), mesh, ids[0]) : c.threshold;
    refineMeshPass(cameras.graph(), mesh, parameters);
    EXPECT_EQ(mesh.faces().size(), c.expectedFaces);
    // Stops the case here if the count is wrong, because the loop below reads the new vertices
    // behind the original ones.
    ASSERT_EQ(mesh.vertices().size(), c.vertices.size() + c.expectedNewVertices.size());
    for (std::size_t i = 0; i < c.expectedNewVertices.size(); ++i) {
      const auto& position = mesh.vertices()[c.vertices.size() + i].payload.position;
      EXPECT_NEAR((position.head<2>() - c.expectedNewVertices[i]).norm(), 0.0, 1e-12) << i;
    }
    // The measurements of a split face must pass to its parts, none lost and none copied to both.
    EXPECT_EQ(measurementCount(mesh), measurements);
    expectConforming(mesh);
    for (const auto& [id, face] : mesh.faces()) {
      // The parts take over the enabled flag of the face they came from, which all faces here had
      // set.
      EXPECT_TRUE(face.payload.enabled);
      EXPECT_FALSE(face.payload.altitudesSet);
    }
  }
}

TEST(FaceSplitting, repeatedVerticesThrowBeforeAnythingChanges) {
  TwoCameras cameras;
  GroundMesh mesh;
  addVertex(mesh, 0, 0);
  addVertex(mesh, 10, 0);
  addVertex(mesh, 10, 10);
  mesh.addFace(0, 1, 2, enabledPayload());
  // Face 1 gets enough measurements with a large enough gap to be due for a split, so the pass has
  // something to change if it does not stop in time.
  measure(cameras, mesh, 1, 10, 1.0);
  // addFace accepts the repeated vertex, so the error has to come from the splitting.
  mesh.addFace(1, 1, 2, enabledPayload());
  const GroundMesh before = mesh;
  try {
    refineMeshPass(cameras.graph(), mesh, splitParameters());
    FAIL() << "no exception";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Mesh::splitFaceOnEdge - face has repeated vertices");
  }
  EXPECT_EQ(mesh.vertices().size(), before.vertices().size());
  EXPECT_EQ(mesh.faces().size(), before.faces().size());
  EXPECT_EQ(measurementCount(mesh), measurementCount(before));
  std::uint64_t unused = 0;
  // Side 1-2 belongs to the good face as well as to the one with the repeated vertex, and
  // splitEdge called directly must also throw without having changed the mesh.
  EXPECT_THROW(splitEdge(mesh, 1, 2, unused), std::runtime_error);
  EXPECT_EQ(mesh.vertices().size(), before.vertices().size());
  EXPECT_EQ(mesh.faces().size(), before.faces().size());
}

TEST(FaceSplitting, splitEdgeLeavesMissingAndCrowdedSidesAlone) {
  GroundMesh mesh;
  for (const auto& [x, y] :
       std::vector<std::pair<double, double>>{{0, 0}, {10, 0}, {5, 5}, {5, -5}, {5, 8}, {20, 20}}) {
    addVertex(mesh, x, y);
  }
  mesh.addFace(0, 1, 2, enabledPayload());
  mesh.addFace(0, 1, 3, enabledPayload());
  mesh.addFace(0, 1, 4, enabledPayload());
  // An arbitrary value that shows whether splitEdge writes to its output. When nothing is split it
  // must return an empty list and leave this as it was.
  std::uint64_t newVertex = 99;
  EXPECT_TRUE(splitEdge(mesh, 0, 1, newVertex).empty()) << "three faces on the side";
  EXPECT_TRUE(splitEdge(mesh, 2, 3, newVertex).empty()) << "no face on the side";
  EXPECT_TRUE(splitEdge(mesh, 0, 5, newVertex).empty()) << "a vertex without faces";
  EXPECT_EQ(newVertex, 99u);
  EXPECT_EQ(mesh.faces().size(), 3u);
  EXPECT_EQ(mesh.vertices().size(), 6u);
}

// Many passes over a jittered grid with random gaps: the mesh stays
// conforming, covers the same ground and keeps every measurement that still
// lies on it.
TEST(FaceSplitting, randomMeshesStayConformingOverManyPasses) {
  for (const std::uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> jitter(-1.5, 1.5);
    std::uniform_real_distribution<double> gap(0.0, 0.6);
    TwoCameras cameras;
    GroundMesh mesh;
    const int n = 8;
    for (int r = 0; r <= n; ++r) {
      for (int c = 0; c <= n; ++c) {
        // Border vertices are not moved, so the outline stays a square of 80 m and the area does
        // not depend on the seed. Inner ones move by at most 1.5 m in cells of 10 m, too little to
        // turn a face over.
        const bool inner = r > 0 && r < n && c > 0 && c < n;
        addVertex(mesh, 10.0 * c + (inner ? jitter(random) : 0.0),
                  10.0 * r + (inner ? jitter(random) : 0.0));
      }
    }
    // Vertices are numbered row by row with n + 1 in each, so v(1, 0) is 9.
    const auto v = [n](int r, int c) { return static_cast<std::uint64_t>(r * (n + 1) + c); };
    for (int r = 0; r < n; ++r) {
      for (int c = 0; c < n; ++c) {
        mesh.addFace(v(r, c), v(r, c + 1), v(r + 1, c), enabledPayload());
        mesh.addFace(v(r, c + 1), v(r + 1, c + 1), v(r + 1, c), enabledPayload());
      }
    }
    std::vector<std::uint64_t> faces;
    for (const auto& [id, face] : mesh.faces()) faces.push_back(id);
    // One gap is drawn for a whole face, so its parts keep the same error and go on being split
    // until they have too few measurements.
    for (const std::uint64_t face : faces) measure(cameras, mesh, face, 12, gap(random));
    const double area = projectedArea(mesh);
    const std::size_t measurements = measurementCount(mesh);
    RefineMeshOnGraphParameters parameters = splitParameters();
    parameters.minMeasurementsPerFace = 2;
    std::size_t passes = 0;
    // Counts the passes that cut something and ends at the first that does not. The limit of 12
    // bounds the loop.
    for (; passes < 12; ++passes) {
      const std::size_t before = mesh.faces().size();
      refineMeshPass(cameras.graph(), mesh, parameters);
      if (mesh.faces().size() == before) break;
    }
    // One or two passes would hardly test splits of faces that were themselves made by a split.
    EXPECT_GT(passes, 2u);
    EXPECT_GT(mesh.faces().size(), 2u * faces.size());
    expectConforming(mesh);
    EXPECT_NEAR(projectedArea(mesh), area, 1e-6 * area);
    // Every measurement was inside the mesh and the mesh covers the same
    // ground, so none falls outside.
    EXPECT_EQ(measurementCount(mesh), measurements);
    // The total would not reveal a measurement given to the wrong part, so each point must also be
    // found in the face that holds it.
    for (const auto& [id, face] : mesh.faces()) {
      for (const auto& m : face.payload.measurements) {
        EXPECT_EQ(surface::locateFace(mesh, m.point.head<2>(), id), id);
      }
    }
  }
}

TEST(FaceSplitting, measuredFaceSideIsTheMedianLongestSideOfWellMeasuredFaces) {
  TwoCameras cameras;
  GroundMesh mesh;
  for (const auto& [x, y] : std::vector<std::pair<double, double>>{
           {0, 0}, {10, 0}, {10, 10}, {0, 10}, {20, 0}, {20, 4}, {22, 0}, {22, 2}}) {
    addVertex(mesh, x, y);
  }
  const std::uint64_t square = mesh.addFace(0, 1, 2, enabledPayload());  // longest side 14.1
  const std::uint64_t other = mesh.addFace(0, 2, 3, enabledPayload());   // 14.1
  const std::uint64_t strip = mesh.addFace(1, 4, 5, enabledPayload());   // 10.8
  const std::uint64_t small = mesh.addFace(4, 6, 7, enabledPayload());   // 2.8
  // Without a well measured face there is no median, which is reported as NaN.
  EXPECT_TRUE(std::isnan(measuredFaceSide(mesh, 5)));
  measure(cameras, mesh, square, 6, 0.0);
  measure(cameras, mesh, other, 5, 0.0);
  measure(cameras, mesh, strip, 6, 0.0);
  measure(cameras, mesh, small, 6, 0.0);
  // The face with exactly 5 measurements is left out, and the median of 2.8, 10.8 and 14.1 is
  // 10.8, the root of 10^2 + 4^2.
  EXPECT_NEAR(measuredFaceSide(mesh, 5), std::sqrt(116.0), 1e-9);
  // With the lower minimum all four faces count. Of 2.8, 10.8, 14.1 and 14.1 the upper of the two
  // middle values is taken, not their mean.
  EXPECT_NEAR(measuredFaceSide(mesh, 4), std::sqrt(200.0), 1e-9);
}

// A grid of 10 m squares: two columns well measured, one with a few
// measurements on each face, three without any. The sparse faces are cut down
// to the given side, those without measurements only where the cuts of
// their neighbours reach them, and the mesh stays conforming over the same
// ground with every measurement.
TEST(FaceSplitting, sparseFacesAreCutDownToTheMeasuredSide) {
  TwoCameras cameras;
  GroundMesh mesh;
  const int rows = 4;
  const int columns = 6;
  for (int r = 0; r <= rows; ++r) {
    for (int c = 0; c <= columns; ++c) addVertex(mesh, 10.0 * c, 10.0 * r);
  }
  const auto v = [](int r, int c) { return static_cast<std::uint64_t>(r * (columns + 1) + c); };
  std::vector<std::uint64_t> unmeasured;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const std::uint64_t lower = mesh.addFace(v(r, c), v(r, c + 1), v(r + 1, c), enabledPayload());
      const std::uint64_t upper =
          mesh.addFace(v(r, c + 1), v(r + 1, c + 1), v(r + 1, c), enabledPayload());
      if (c < 2) {
        measure(cameras, mesh, lower, 12, 0.0);
        measure(cameras, mesh, upper, 12, 0.0);
      } else if (c == 2) {
        measure(cameras, mesh, lower, 2, 0.0);
        measure(cameras, mesh, upper, 1, 0.0);
      } else {
        unmeasured.push_back(lower);
        unmeasured.push_back(upper);
      }
    }
  }
  const double area = projectedArea(mesh);
  const std::size_t measurements = measurementCount(mesh);
  // Two cuts bring a face below this side: halving the 14.1 m diagonal leaves 10 m as the longest
  // side, and halving that leaves 7.07 m.
  const double side = 7.5;
  for (int pass = 0; pass < 8; ++pass) {
    const std::size_t before = mesh.faces().size();
    // A pass may leave parts that are still too long, so it is repeated until the number of faces
    // stops growing.
    splitSparseFacesPass(mesh, side);
    if (mesh.faces().size() == before) break;
  }
  expectConforming(mesh);
  EXPECT_NEAR(projectedArea(mesh), area, 1e-6 * area);
  EXPECT_EQ(measurementCount(mesh), measurements);
  std::size_t cut = 0;
  for (const auto& [id, face] : mesh.faces()) {
    if (face.payload.measurements.empty()) continue;
    EXPECT_LE(sideLengthOf(mesh, face), side) << "face " << id;
    // The two well measured columns begin with 4 * 2 * 2 = 16 faces, so more than 16 measured
    // faces left of x = 20 m means that some were cut.
    if (centroid(mesh, id).x() < 20.0) ++cut;
  }
  EXPECT_GT(cut, 16u);  // the well measured faces beside the sparse ones are cut too
  std::size_t kept = 0;
  // A cut face loses its id, so this counts the unmeasured faces that were never touched. Some
  // must survive, and some must have been cut to keep the mesh conforming beside the sparse
  // column.
  for (const std::uint64_t face : unmeasured) kept += mesh.faces().count(face);
  EXPECT_GT(kept, 0u);
  EXPECT_LT(kept, unmeasured.size());
}

}  // namespace
}  // namespace quarn::bundle
