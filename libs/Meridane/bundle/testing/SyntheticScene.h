#pragma once

// Synthetic cameras over a known ground, for the tests of the adjustments:
// cameras with their features and the graph edges of matched pairs.

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "Meridane/graph/Payloads.h"
#include "Meridane/surface/GroundMesh.h"
#include "Meridane/surface/Plane.h"

namespace quarn::bundle::scene {

constexpr float kFocalPx = 1000.0f;
constexpr float kImageWidthPx = 1000.0f;
constexpr float kImageHeightPx = 800.0f;

// worldFromCamera of a camera looking straight down (its z along world -z),
// its image x axis turned by `yawRad` from world x.
Eigen::Quaterniond nadir(double yawRad = 0.0);

// `orientation` turned by small angles about the world axes.
Eigen::Quaterniond tilted(const Eigen::Quaterniond& orientation, const Eigen::Vector3d& anglesRad);

// An enabled camera with the principal point at the image centre.
graph::NodePayload makeCamera(const Eigen::Vector3d& position,
                              const Eigen::Quaterniond& orientation = nadir(),
                              float focalPx = kFocalPx);

// The pixel at which the camera sees `point`; nothing when it lies behind
// the camera.
std::optional<Eigen::Vector2d> project(const graph::NodePayload& camera,
                                       const Eigen::Vector3d& point);

bool insideImage(const Eigen::Vector2d& pixel);

// Appends a feature and returns its index.
std::uint64_t addFeature(graph::NodePayload& camera, const Eigen::Vector2d& pixel,
                         float scale = 1.0f);

// Ground heights as a function of x and y, in metres.
using Terrain = std::function<double(double, double)>;

struct SceneOptions {
  std::uint64_t pointsPerEdge = 150;
  double pixelNoise = 0.0;       // standard deviation, pixels, on both features
  double outlierFraction = 0.0;  // matches whose second feature lies elsewhere
  std::uint32_t seed = 1;
};

// For the pair (from, to), matches of ground points seen by both cameras:
// points drawn at random in the first camera's image, dropped onto the
// terrain by ray marching and projected into the second camera. Adds the
// features to both cameras and an edge to the graph whose `matches` hold
// every match and `inlierMatches` those that are not outliers; the edge's
// homography is the identity. Returns the edge id.
std::uint64_t addMatchedEdge(graph::CameraGraph& graph, std::uint64_t from, std::uint64_t to,
                             const Terrain& terrain, const SceneOptions& options);

// rows x columns nadir cameras `heightM` above the terrain's height at the
// origin, `spacingM` apart (the first at the origin, rows along y), each
// pair of neighbours along a row, a column or a diagonal matched with
// addMatchedEdge.
graph::CameraGraph cameraGrid(int rows, int columns, double spacingM, double heightM,
                              const Terrain& terrain, const SceneOptions& options);

// The point where the camera's ray of `pixel` meets the terrain, by
// marching and bisection; nothing when it misses within 1000 m.
std::optional<Eigen::Vector3d> dropOnTerrain(const graph::NodePayload& camera,
                                             const Eigen::Vector2d& pixel, const Terrain& terrain);

// Distance, in pixels of the `to` camera, of a match's second feature from
// the image of its first feature's ray, drawn by OpenCV's projection of two
// points on the ray: an epipolar distance computed without our geometry.
double epipolarDistance(const graph::CameraGraph& graph, const graph::CameraGraph::Edge& edge,
                        const graph::EdgePayload::Match& match);

// A regular triangulated grid of cells of `cellM` metres over the box, with
// vertex heights from the terrain; every face enabled.
surface::GroundMesh gridMesh(const Eigen::Vector2d& lower, const Eigen::Vector2d& upper,
                             double cellM, const Terrain& terrain);

// gridMesh in the plane (not vertical) over the cameras' x and y, with
// `marginM` to spare on every side.
surface::GroundMesh planeMesh(const graph::CameraGraph& graph, const surface::Plane& plane,
                              double cellM, double marginM);

}  // namespace quarn::bundle::scene
