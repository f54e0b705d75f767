#pragma once

// Camera orientations adjusted against a flat ground: the ground is a mesh
// of one triangle in the ground plane under all cameras, the homography
// inliers of the graph's edges are measurements on it, and the mesh engine
// moves the camera rotations and the triangle's three heights (type 4:
// plane gaps in metres). Camera positions stay. Runs on the caller's
// thread and changes the graph in place.

#include <cstdint>
#include <set>
#include <vector>

#include <Eigen/Core>

#include "Meridane/bundle/include/bundle/meshOptimization.h"
#include "Meridane/graph/Payloads.h"
#include "Meridane/surface/GroundMesh.h"

namespace quarn::bundle {

// The settings of optimizeGraphOnPlanePartial.
struct OptimizeOnPlaneParameters {
  double leadingValue = 20.0;  // not read by the plane adjustment
  double functionTolerance = 1e-12;
  std::int32_t maxIterations = 100;

  // Throws std::invalid_argument naming the first field that is negative or
  // not a number.
  void check() const;
};

struct OptimizeOnPlaneResults {
  bool solutionUsable = false;
  // Without disabling: one flag per node among the first nodeCount, true
  // for a node without an enabled neighbour. Empty when such nodes were
  // disabled instead.
  std::vector<bool> disconnectedFlags;
};

// Three vertices and one face in the plane (n.x, n.y, n.z, d) covering the
// enabled cameras among the first nodeCount with 100 m to spare: corners
// lower, (2 upper.x - lower.x, lower.y) and (lower.x, 2 upper.y - lower.y)
// of the margin box, so that the long side passes through its upper corner.
surface::GroundMesh createPlaneMesh(const graph::CameraGraph& graph, std::uint64_t nodeCount,
                                    const Eigen::Vector4d& plane);

// Adjusts the enabled cameras among the first nodeCount on the measurements
// of the edges below edgeCount. Cameras far below the plane of the others
// are set aside: their edges give no measurements, `planeCallback` receives
// the zero plane for each, and they end disabled. On a usable solve `plane`
// becomes the plane of the adjusted triangle (unit normal, upwards).
// Cameras left without an enabled neighbour are disabled, or only flagged
// when `disableDisconnected` is false. Without an enabled camera, or with a
// plane that has no upward part, nothing is adjusted and the result is
// unusable; `plane` is kept whenever the result is unusable. Either callback
// may be empty.
OptimizeOnPlaneResults optimizeGraphOnPlaneFull(graph::CameraGraph& graph, std::uint64_t nodeCount,
                                                std::uint64_t edgeCount, Eigen::Vector4d& plane,
                                                bool disableDisconnected,
                                                const PlaneCallback& planeCallback,
                                                const std::function<bool(float)>& progressCallback);

// Adjusts the cameras of `nodeIds` on the measurements of their edges below
// edgeCount, the other cameras of those edges held fixed. The plane is only
// read and no camera is disabled. True at once for an empty `nodeIds`;
// false without an enabled camera or with a plane that has no upward part.
bool optimizeGraphOnPlanePartial(const std::set<std::uint64_t>& nodeIds, graph::CameraGraph& graph,
                                 std::uint64_t nodeCount, std::uint64_t edgeCount,
                                 const Eigen::Vector4d& plane, const PlaneCallback& planeCallback,
                                 const OptimizeOnPlaneParameters& parameters);

}  // namespace quarn::bundle
