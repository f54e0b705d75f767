/*
 * Generates a multi-band rig whose band rotations are known, so that an alignment can be compared
 * with them. Band 0 comes from a camera grid, and the other layers copy its positions and edges
 * with turned cameras. Ground points seen from band 0 are then projected into each band to link
 * the bands of a capture. The true orientations must stay in place until these observations exist;
 * only then are they overwritten with the reference's.
 */
#include "Meridane/bundle/testing/SyntheticRig.h"

#include <cmath>
#include <random>

#include "Meridane/bundle/testing/SyntheticScene.h"

namespace quarn::bundle::scene {

// Stays within 3.5 m of zero and is 1.5 m at the origin, which puts the grid's cameras at 101.5 m.
double syntheticRigGround(double x, double y) {
  return 2.0 * std::sin(x / 20.0) + 1.5 * std::cos(y / 25.0);
}

SyntheticRig makeSyntheticRig(const SyntheticRigOptions& options) {
  constexpr double kSpacingM = 30.0;
  SyntheticRig rig;
  SceneOptions scene;
  scene.pointsPerEdge = options.pointsPerEdge;
  scene.pixelNoise = options.pixelNoise;
  rig.graph = std::make_unique<graph::CameraGraph>(
      cameraGrid(options.rows, options.columns, kSpacingM, 100.0, syntheticRigGround, scene));
  std::vector<std::uint64_t> others;
  // The identity for band 0 lets the list be indexed by band number.
  rig.truth.push_back(Eigen::Quaterniond::Identity());
  for (std::uint64_t band = 1; band < options.bands; ++band) {
    others.push_back(band);
    // A few tenths of a degree about axes that differ per band.
    const double angle = (0.1 + 0.2 * static_cast<double>(band)) * M_PI / 180.0;
    const Eigen::Vector3d axis(1.0, 0.5 * static_cast<double>(band), 0.2);
    rig.truth.emplace_back(Eigen::AngleAxisd(angle, axis.normalized()));
  }
  rig.layers = std::make_unique<graph::MultiLayerGraph>(0, *rig.graph, others);
  const Eigen::Vector2d lower(-60.0, -60.0);
  const Eigen::Vector2d upper(kSpacingM * (options.columns - 1) + 60.0,
                              kSpacingM * (options.rows - 1) + 60.0);
  rig.mesh = gridMesh(lower, upper, 5.0, syntheticRigGround);
  for (const std::uint64_t band : others) {
    graph::CameraGraph layer;
    for (const auto& node : rig.graph->nodes()) {
      // Orientations lead from camera to world, so the inverse of the truth goes on the right: a
      // direction in band 0's camera times truth[band] is the same direction in the band's camera.
      layer.addNode(
          makeCamera(node.payload.position, node.payload.orientation * rig.truth[band].inverse()));
    }
    for (const auto& edge : rig.graph->edges()) {
      addMatchedEdge(layer, edge.from, edge.to, syntheticRigGround, scene);
    }
    rig.layers->layerGraph(band) = layer;
  }
  std::mt19937 random(3);
  // The 50 px margin leaves room for the turned bands, since project does not test the image
  // bounds.
  std::uniform_real_distribution<double> x(50.0, kImageWidthPx - 50.0);
  std::uniform_real_distribution<double> y(50.0, kImageHeightPx - 50.0);
  for (auto& capture : rig.layers->captures()) {
    if (capture.empty()) continue;
    std::vector<std::vector<std::uint64_t>> features(options.bands);
    graph::NodePayload& reference = capture.getNodeData(0);
    for (int k = 0; k < options.matchesPerBandPair; ++k) {
      const auto point = dropOnTerrain(reference, {x(random), y(random)}, syntheticRigGround);
      if (!point) continue;
      std::vector<Eigen::Vector2d> pixels;
      for (std::uint64_t band = 0; band < options.bands; ++band) {
        const auto pixel = project(capture.getNodeData(band), *point);
        if (!pixel) break;
        pixels.push_back(*pixel);
      }
      // A point missing in one band is dropped for all of them, so entry k of each band's list is
      // the same ground point.
      if (pixels.size() != options.bands) continue;
      for (std::uint64_t band = 0; band < options.bands; ++band) {
        features[band].push_back(addFeature(capture.getNodeData(band), pixels[band]));
      }
    }
    for (std::uint64_t a = 0; a < options.bands; ++a) {
      for (std::uint64_t b = a + 1; b < options.bands; ++b) {
        std::vector<graph::CaptureGraph::Match> matches;
        for (std::size_t k = 0; k < features[a].size(); ++k) {
          matches.emplace_back(features[b][k], features[a][k]);
        }
        // The first index belongs to b and the second to a, in the order of the call's arguments.
        capture.setMatches(b, a, matches);
      }
    }
  }
  for (const std::uint64_t band : others) {
    for (auto& node : rig.layers->layerGraph(band).nodes()) {
      node.payload.orientation = rig.graph->nodes()[node.id].payload.orientation;
    }
  }
  return rig;
}

}  // namespace quarn::bundle::scene
