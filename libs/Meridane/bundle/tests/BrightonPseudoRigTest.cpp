// The band alignments on the Brighton Beach pseudo-rig (testing/
// BrightonPseudoRig.h): the green and blue bands turned by 0.3 and 0.5
// degrees from the red one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "Meridane/bundle/include/bundle/graphHomographyOptimization.h"
#include "Meridane/bundle/include/bundle/independentRigOptimization.h"
#include "Meridane/bundle/include/bundle/meshOptimization.h"
#include "Meridane/bundle/include/bundle/planeOptimization.h"
#include "Meridane/bundle/include/bundle/rigOptimization.h"
#include "Meridane/bundle/testing/BrightonPseudoRig.h"
#include "Meridane/bundle/testing/SyntheticScene.h"
#include "Velmora/sys/testing/SharedData.h"

namespace quarn::bundle {
namespace {

double degrees(double radians) { return radians * 180.0 / M_PI; }

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

TEST(BrightonPseudoRig, bandRotationsAreRecoveredByBothAlignments) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const unsigned threads = std::min(8u, std::max(1u, std::thread::hardware_concurrency()));
  scene::BrightonPseudoRig rig = scene::makeBrightonPseudoRig(threads, 60);
  // Band 0 adjusted as the pipeline does before the rig alignment; the
  // other bands start from its orientations.
  graph::CameraGraph& graph = rig.survey->graph;
  std::set<std::uint64_t> all;
  for (const auto& node : graph.nodes()) all.insert(node.id);
  ASSERT_TRUE(optimizeGraphRelativeRotation(all, graph, graph.edges().size(),
                                            RelativeRotationParameters()));
  const surface::Plane& level = rig.survey->plane;
  Eigen::Vector4d plane(level.nx, level.ny, level.nz, level.d);
  ASSERT_TRUE(optimizeGraphOnPlaneFull(graph, graph.nodes().size(), graph.edges().size(), plane,
                                       true, {}, {})
                  .solutionUsable);
  const surface::Plane ground{plane.x(), plane.y(), plane.z(), plane.w()};
  surface::GroundMesh mesh = scene::planeMesh(graph, ground, 5.0, 50.0);
  // And its mesh adjustment: the rig alignment runs on the adjusted mesh.
  addGraphMatchesToMesh(graph, mesh, ground, MatchesFilterParameters(), "");
  OptimizeOnMeshParameters meshParameters;
  meshParameters.numThreads = threads;
  ASSERT_TRUE(
      optimizeGraphOnMesh(graph, graph.nodes().size(), mesh, ground, {}, {}, {}, meshParameters)
          .solutionUsable);
  surface::clearMeshMeasurements(mesh);
  for (const std::uint64_t band : {1u, 2u}) {
    for (auto& node : rig.layers->layerGraph(band).nodes()) {
      node.payload.orientation = graph.nodes()[node.id].payload.orientation;
    }
  }

  // The rig-relative rotation of band 1 from its own matches and ten cross
  // matches per capture, before the layers move.
  graph::CameraGraph camera = rig.layers->layerGraph(1);
  surface::GroundMesh measured = mesh;
  for (const auto& edge : camera.edges()) {
    addMatchesToMesh(camera.nodes()[edge.from].payload, camera.nodes()[edge.to].payload, edge,
                     measured);
  }
  std::map<std::uint64_t, graph::CameraGraph::Edge> cross;
  std::uint64_t id = graph.edges().size() + camera.edges().size();
  for (const auto& node : graph.nodes()) {
    graph::CameraGraph::Edge edge;
    edge.id = id++;
    edge.from = node.id;
    edge.to = node.id;
    for (std::uint64_t f = 0; f < 10 && f < node.payload.features.size(); ++f) {
      edge.payload.matches.emplace_back(f, f);
      const auto& feature = node.payload.features[f];
      const Eigen::Vector3d ray =
          node.payload.orientation * Eigen::Vector3d((feature.x - node.payload.principalPoint.x()),
                                                     (feature.y - node.payload.principalPoint.y()),
                                                     node.payload.focalLength);
      const double t =
          (ground.d - ground.normal().dot(node.payload.position)) / ground.normal().dot(ray);
      surface::addMeasurementToMesh({edge.id, {f, f}, node.payload.position + t * ray}, measured,
                                    0);
      // The plane point stands for the point on the adjusted mesh: only its
      // face matters, and the two cameras share their centre.
    }
    cross.emplace(edge.id, edge);
  }
  Eigen::Quaterniond rotation = Eigen::Quaterniond::Identity();
  const Eigen::Vector3d noShift = Eigen::Vector3d::Zero();
  const std::vector<double> before =
      getRigErrors(graph, camera, cross, measured, rotation, noShift);
  ASSERT_TRUE(optimizeRigRelative(graph, camera, cross, measured, rotation, noShift));
  const std::vector<double> after = getRigErrors(graph, camera, cross, measured, rotation, noShift);
  EXPECT_LT(degrees(rotation.angularDistance(rig.truth[1])), 0.05);
  ASSERT_EQ(after.size(), before.size());
  // At the true rotation the band's matches between captures transfer as
  // badly as band 0's own through the mesh: features found at a quarter of
  // the frame's width, the lens's distortion not modelled, tree crowns over
  // 5 m faces. That median is the floor, and the solve must reach it.
  const double floor = median(getRigErrors(graph, camera, cross, measured, rig.truth[1], noShift));
  std::cout << "rig errors: median " << median(before) << " px before, " << median(after)
            << " px after, " << floor << " px at the true rotation, over " << after.size()
            << " matches\n";
  RecordProperty("rigErrorMedianBeforePx", std::to_string(median(before)));
  RecordProperty("rigErrorMedianAfterPx", std::to_string(median(after)));
  RecordProperty("rigErrorMedianAtTruthPx", std::to_string(floor));
  EXPECT_LT(median(after), median(before));
  EXPECT_NEAR(median(after), floor, 0.01);

  // The layer alignment of bands 1 and 2 against band 0: once as the
  // pipeline weighs the residuals, once with the pair residuals' share
  // (1 / (1 + crossWeight)) next to nothing.
  std::vector<std::vector<graph::NodePayload>> start;
  for (const std::uint64_t band : {1u, 2u}) {
    start.emplace_back();
    for (const auto& node : rig.layers->layerGraph(band).nodes())
      start.back().push_back(node.payload);
  }
  const auto alignedErrors = [&](double crossWeight) {
    for (const std::uint64_t band : {1u, 2u}) {
      for (auto& node : rig.layers->layerGraph(band).nodes()) {
        node.payload = start[band - 1][node.id];
      }
    }
    IndependentRigOptimizationConfig config;
    config.crossWeight = crossWeight;
    EXPECT_TRUE(alignLayers(config, ground, mesh, *rig.layers, {0}, {1, 2}, {}, threads));
    std::vector<double> errors;
    for (const std::uint64_t band : {1u, 2u}) {
      for (const auto& node : rig.layers->layerGraph(band).nodes()) {
        const Eigen::Quaterniond relative =
            node.payload.orientation.inverse() * graph.nodes()[node.id].payload.orientation;
        errors.push_back(degrees(relative.angularDistance(rig.truth[band])));
      }
    }
    return errors;
  };
  const std::vector<double> withoutPairs = alignedErrors(1e6);
  EXPECT_LT(*std::max_element(withoutPairs.begin(), withoutPairs.end()), 1e-3);
  const std::vector<double> errors = alignedErrors(IndependentRigOptimizationConfig().crossWeight);
  const double worst = *std::max_element(errors.begin(), errors.end());
  std::cout << "alignLayers: median " << median(errors) << ", worst " << worst << " degrees\n";
  RecordProperty("alignLayersMedianDegrees", std::to_string(median(errors)));
  RecordProperty("alignLayersWorstDegrees", std::to_string(worst));
  // The band cameras stay where the rig puts them: were their locations
  // free, a shift would trade against a tilt over this near-level canopy
  // (0.24 m against 0.32 degrees at 40 m), and the pair residuals, as
  // inconsistent as the survey's own matches on the mesh, would move some
  // cameras along that trade.
  EXPECT_LT(worst, 0.05);
}

}  // namespace
}  // namespace quarn::bundle
