#pragma once

// A synthetic multi-band rig for the layer alignment's tests and benchmark:
// nadir captures over a rolling ground, band 0 the reference, every other
// band turned from it by a known rotation. Each band matches its own images
// between neighbouring captures; every pair of bands of a capture shares
// matches of ground points seen from band 0. The other bands start with the
// capture's orientation.

#include <cstdint>
#include <memory>
#include <vector>

#include <Eigen/Geometry>

#include "Meridane/graph/MultiLayerGraph.h"
#include "Meridane/surface/GroundMesh.h"

namespace quarn::bundle::scene {

struct SyntheticRig {
  std::unique_ptr<graph::CameraGraph> graph;  // band 0; the layer graph refers to it
  std::unique_ptr<graph::MultiLayerGraph> layers;
  std::vector<Eigen::Quaterniond> truth;  // per band, from band 0's camera to the band's
  surface::GroundMesh mesh;               // 5 m cells
};

struct SyntheticRigOptions {
  int rows = 3;
  int columns = 4;
  std::uint64_t bands = 3;
  std::uint64_t pointsPerEdge = 80;  // matches per pair of neighbouring captures and band
  int matchesPerBandPair = 40;
  double pixelNoise = 0.2;
};

SyntheticRig makeSyntheticRig(const SyntheticRigOptions& options);

// The ground of the rig: heights in metres over x and y.
double syntheticRigGround(double x, double y);

}  // namespace quarn::bundle::scene
