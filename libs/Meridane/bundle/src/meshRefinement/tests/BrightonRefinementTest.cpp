// The refinement on the real survey after the plane adjustment, as the
// pipeline runs it, against the height grid of the survey's point cloud.

#include "Meridane/bundle/include/bundle/meshRefinement/meshRefinement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <limits>
#include <thread>
#include <vector>

#include "Meridane/bundle/src/meshRefinement/cameraGroups.h"
#include "Meridane/bundle/testing/BrightonSurvey.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::bundle {
namespace {

struct GridComparison {
  double medianM = 0.0;
  double rmsM = 0.0;
  std::size_t count = 0;
};

// Heights of `mesh` minus the grid's at the corners of the faces of
// `measured` that carry measurements, where the grid has heights.
GridComparison compare(const surface::GroundMesh& mesh, const surface::GroundMesh& measured,
                       const std::function<double(double, double)>& grid) {
  std::vector<double> differences;
  for (const auto& [id, face] : measured.faces()) {
    if (face.payload.measurements.empty()) continue;
    for (const std::uint64_t v : face.vertices) {
      if (v >= mesh.vertices().size()) continue;
      const Eigen::Vector3d& position = mesh.vertices()[v].payload.position;
      const double height = grid(position.x(), position.y());
      if (std::isfinite(height)) differences.push_back(position.z() - height);
    }
  }
  GridComparison result;
  result.count = differences.size();
  if (differences.empty()) return result;
  double squares = 0.0;
  for (const double d : differences) squares += d * d;
  result.rmsM = std::sqrt(squares / static_cast<double>(differences.size()));
  std::nth_element(differences.begin(), differences.begin() + differences.size() / 2,
                   differences.end());
  result.medianM = differences[differences.size() / 2];
  return result;
}

TEST(BrightonRefinement, refinesTheMeshOfThePlaneAdjustment) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const unsigned threads = std::min(8u, std::max(1u, std::thread::hardware_concurrency()));
  scene::LevelledBrighton start = scene::levelledBrighton(threads);
  graph::CameraGraph& graph = start.survey.graph;
  surface::GroundMesh& mesh = start.mesh;
  const surface::Plane& plane = start.plane;
  ASSERT_EQ(graph.nodes().size(), 18u);
  const surface::GroundMesh startMesh = mesh;
  const MatchesFilterParameters filter;
  OptimizeOnMeshParameters options;
  options.type = MeshAdjustmentType::ROTATIONS_HEIGHTS_PIXELS;
  options.numThreads = threads;
  const double metricBefore =
      averagePlaneIntersectionError(graph, mesh, filter.homographyErrorThresholdMeter);
  const double pixelBefore =
      averagePlaneTransferPixelError(graph, mesh, 10.0 * filter.reprojectionErrorThreshold);

  ASSERT_EQ(
      refineMeshOnGraph(graph, mesh, plane, {}, {}, options, filter, RefineMeshOnGraphParameters(),
                        "", std::numeric_limits<double>::max()),
      utils::WorkOutcome::FINISHED);
  const double metricAfter =
      averagePlaneIntersectionError(graph, mesh, filter.homographyErrorThresholdMeter);
  const double pixelAfter =
      averagePlaneTransferPixelError(graph, mesh, 10.0 * filter.reprojectionErrorThreshold);
  std::cout << "metric cost " << metricBefore << " -> " << metricAfter << " m, pixel cost "
            << pixelBefore << " -> " << pixelAfter << " px\n";
  EXPECT_LT(metricAfter, metricBefore);
  EXPECT_LT(pixelAfter, pixelBefore);
  for (const auto& node : graph.nodes()) EXPECT_TRUE(node.payload.enabled) << node.id;
  std::size_t rows = 0, columns = 0;
  createGroups(graph, mesh, rows, columns);
  EXPECT_EQ(rows * columns, 1u);

  const auto grid = scene::brightonGridHeights(start.survey);
  const GridComparison before = compare(startMesh, mesh, grid);
  const GridComparison after = compare(mesh, mesh, grid);
  std::cout << "mesh against the height grid: median " << before.medianM << " -> " << after.medianM
            << " m, RMS " << before.rmsM << " -> " << after.rmsM << " m over " << after.count
            << " vertex corners\n";
  RecordProperty("gridMedianDifferenceM", std::to_string(after.medianM));
  RecordProperty("gridRmsDifferenceM", std::to_string(after.rmsM));
  ASSERT_GT(after.count, 100u);
  // The cameras keep their GPS altitudes, which sit about 2.4 m too low
  // against the point cloud's heights: the plane of the plane adjustment
  // shows the same offset, and the refinement cannot remove it.
  EXPECT_LT(std::abs(after.medianM), 3.0);
  EXPECT_LT(after.rmsM, before.rmsM);
}

}  // namespace
}  // namespace quarn::bundle
