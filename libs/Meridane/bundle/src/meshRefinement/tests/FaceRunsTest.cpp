// The face work shared between threads: the runs, and the split pass and
// costs that use them, the same on any number of threads.

#include "Meridane/bundle/src/meshRefinement/faceRuns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "Meridane/bundle/include/bundle/meshRefinement/meshRefinement.h"
#include "Meridane/bundle/src/cameraRays.h"
#include "Meridane/bundle/src/meshRefinement/faceSplitting.h"
#include "Meridane/bundle/src/meshRefinement/measurementErrors.h"
#include "Meridane/bundle/testing/SyntheticScene.h"

namespace quarn::bundle {
namespace {

using surface::GroundMesh;

// A mesh of the given measurement counts, one face a count.
GroundMesh meshOfCounts(const std::vector<std::size_t>& counts) {
  // The faces share no vertices, and their measurements are default-constructed because the cases
  // vary nothing but the counts. Faces are added in the order of the counts, so a start index in a
  // case is also an index into its counts.
  GroundMesh mesh;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const double x = static_cast<double>(i);
    const std::uint64_t a = mesh.addVertex({{x, 0.0, 0.0}, 0});
    const std::uint64_t b = mesh.addVertex({{x + 1.0, 0.0, 0.0}, 0});
    const std::uint64_t c = mesh.addVertex({{x, 1.0, 0.0}, 0});
    surface::FacePayload payload;
    payload.measurements.resize(counts[i]);
    mesh.addFace(a, b, c, payload);
  }
  return mesh;
}

TEST(FaceRuns, aRunEndsWithTheFaceThatFillsIt) {
  struct Case {
    std::vector<std::size_t> counts;
    std::vector<std::size_t> starts;
  };
  // A face is not divided between runs, so a run may exceed the full count. In {full, 0, full + 1,
  // 3} face 0 fills a run alone, the next run starts at the empty face 1 and ends with face 2, and
  // face 3 starts the last. In {full - 1, 1, 5} the first two faces reach the count exactly, so
  // the next start is 2. Faces that never reach it still form one run.
  const std::size_t full = kRunMeasurements;
  const Case cases[] = {
      {{}, {}},
      {{0, 0}, {0}},
      {{full - 1, 1, 5}, {0, 2}},
      {{full, 0, full + 1, 3}, {0, 1, 3}},
      {{10, full - 11, 1, 0}, {0, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.counts));
    EXPECT_EQ(faceRunStarts(facesInOrder(meshOfCounts(c.counts))), c.starts);
  }
}

// Two cameras 300 m over a level 64 x 64 m mesh of 1 m cells; every second
// face carries 12 measurements whose rays meet the level face apart by gaps
// that differ from measurement to measurement, large on every third of
// those faces: enough runs for the mesh to be shared between threads.
class FaceRunsScene : public ::testing::Test {
 protected:
  // Lies between the mean gaps of the two kinds of faces: the steps of 0.0137 m add 0.075 m on
  // average, which gives about 0.125 m on the small base and 0.575 m on the large one.
  static constexpr double kSplitThresholdM = 0.2;

  void SetUp() override {
    m_graph.addNode(scene::makeCamera({32.0, 32.0, 300.0}));
    m_graph.addNode(scene::makeCamera({42.0, 32.0, 300.0}));
    m_graph.addEdge(0, 1, graph::EdgePayload());
    m_mesh = scene::gridMesh({0.0, 0.0}, {64.0, 64.0}, 1.0, [](double, double) { return 0.0; });
    auto& first = m_graph.nodes()[0].payload;
    auto& second = m_graph.nodes()[1].payload;
    for (auto& [id, face] : m_mesh.faces()) {
      if (id % 2 != 0) continue;
      Eigen::Vector3d centre = Eigen::Vector3d::Zero();
      for (const auto v : face.vertices) centre += m_mesh.vertices()[v].payload.position / 3.0;
      const double base = id % 3 == 0 ? 0.5 : 0.05;
      for (int k = 0; k < 12; ++k) {
        // The twelve points form a patch of 0.06 m by 0.04 m next to the centroid, which stays
        // inside a face of a 1 m cell.
        const Eigen::Vector3d ground = centre + Eigen::Vector3d(0.02 * (k % 4), 0.02 * (k / 4), 0);
        // The sine changes the gaps from face to face by at most 1 mm, so that terms added in
        // another order or left out show up in the sums without moving a face across the
        // threshold.
        const double gapM = base + 0.0137 * k + 1e-3 * std::sin(static_cast<double>(id));
        surface::FaceMeasurement m;
        m.match = {scene::addFeature(first, *scene::project(first, ground)),
                   scene::addFeature(
                       second, *scene::project(second, ground + Eigen::Vector3d(gapM, 0.0, 0.0)))};
        m.point = ground;
        face.payload.measurements.push_back(m);
      }
    }
    // With too few runs the thread counts compared below might not lead to different work, and
    // equal results would prove little.
    ASSERT_GE(faceRunStarts(facesInOrder(m_mesh)).size(), 2 * kThreadedRuns);
  }

  graph::CameraGraph m_graph;
  GroundMesh m_mesh;
};

TEST_F(FaceRunsScene, theSplitPassSplitsTheSameFacesOnAnyNumberOfThreads) {
  RefineMeshOnGraphParameters parameters;
  // Each measured face carries 12 measurements, more than this minimum, so the gap alone decides
  // which of them are due for a split.
  parameters.minMeasurementsPerFace = 10;
  parameters.faceErrorThreshold = kSplitThresholdM;
  std::vector<std::uint64_t> largeGaps;
  for (const auto& [id, face] : m_mesh.faces()) {
    if (faceError(m_graph, m_mesh, id) > kSplitThresholdM) largeGaps.push_back(id);
  }
  ASSERT_GT(largeGaps.size(), 100u);

  // The pass changes the mesh it is given, so each thread count starts from its own copy.
  GroundMesh one = m_mesh;
  refineMeshPass(m_graph, one, parameters, 1);
  // A split removes the face's id from the mesh, so an id that is gone shows that the face was
  // cut.
  for (const std::uint64_t id : largeGaps) EXPECT_EQ(one.faces().count(id), 0u) << id;
  for (const std::uint64_t threads : {2u, 8u}) {
    SCOPED_TRACE(threads);
    GroundMesh many = m_mesh;
    refineMeshPass(m_graph, many, parameters, threads);
    ASSERT_EQ(many.vertices().size(), one.vertices().size());
    // Positions are compared exactly and by index, so the new vertices must also be created in the
    // same order on any number of threads.
    for (std::size_t v = 0; v < one.vertices().size(); ++v) {
      ASSERT_EQ(many.vertices()[v].payload.position, one.vertices()[v].payload.position) << v;
    }
    ASSERT_EQ(many.faces().size(), one.faces().size());
    for (const auto& [id, face] : one.faces()) {
      const auto same = many.faces().find(id);
      ASSERT_NE(same, many.faces().end()) << id;
      EXPECT_EQ(same->second.vertices, face.vertices) << id;
      EXPECT_EQ(same->second.payload.measurements.size(), face.payload.measurements.size()) << id;
    }
  }
}

TEST_F(FaceRunsScene, theCostsAreTheSameBitsOnAnyNumberOfThreads) {
  // Cutoffs among the errors, so that they leave some out.
  constexpr double kCutoffM = 0.6;
  // With a focal length of 1000 px a gap of g metres seen from 300 m is about g / 0.3 px. The
  // small gaps, up to 0.2 m, stay below 0.7 px, while the large ones start near 1.67 px and are
  // left out. The cutoff in metres instead falls within the large gaps: 0.596 m at k = 7 is kept
  // and 0.610 m at k = 8 is not.
  constexpr double kCutoffPx = 1.5;
  // Summed one term after the other in face order.
  double gapSum = 0.0, pixelSum = 0.0;
  std::uint64_t gaps = 0, pixels = 0;
  for (const auto& [id, face] : m_mesh.faces()) {
    const surface::Plane plane = facePlane(m_mesh, id);
    for (const surface::FaceMeasurement& measurement : face.payload.measurements) {
      const MeasurementRays rays = measurementRays(m_graph, measurement);
      Eigen::Vector3d gap;
      if (planeGap(rays, plane, gap) && gap.norm() < kCutoffM) {
        gapSum += gap.norm();
        ++gaps;
      }
      Eigen::Vector4d errors;
      ASSERT_TRUE(planeTransfer(rays, plane, errors));
      const double inFirst = errors.head<2>().norm();
      const double inSecond = errors.tail<2>().norm();
      // A measurement counts with both cameras or not at all, and the average is taken per camera,
      // hence the step of 2.
      if (inFirst < kCutoffPx && inSecond < kCutoffPx) {
        pixelSum += inFirst + inSecond;
        pixels += 2;
      }
    }
  }
  const std::uint64_t measurements = 12 * (m_mesh.faces().size() / 2);
  ASSERT_GT(gaps, 0u);
  ASSERT_LT(gaps, measurements);
  ASSERT_GT(pixels, 0u);
  ASSERT_LT(pixels, 2 * measurements);
  for (const std::uint64_t threads : {1u, 2u, 8u}) {
    SCOPED_TRACE(threads);
    // Exact equality is intended. Floating-point sums depend on the order of the additions, so
    // subtotals per thread would in general differ from this sum in the last bits.
    EXPECT_EQ(averagePlaneIntersectionError(m_graph, m_mesh, kCutoffM, threads),
              gapSum / static_cast<double>(gaps));
    EXPECT_EQ(averagePlaneTransferPixelError(m_graph, m_mesh, kCutoffPx, threads),
              pixelSum / static_cast<double>(pixels));
  }
}

}  // namespace
}  // namespace quarn::bundle
