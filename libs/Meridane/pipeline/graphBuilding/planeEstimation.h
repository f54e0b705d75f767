#pragma once

#include <cstdint>

#include <Eigen/Core>

#include "Meridane/graph/Payloads.h"
#include "Meridane/surface/Plane.h"

namespace quarn::pipeline {

// The ground plane from the camera graph: the first ten inlier matches of
// each of the first `edgeCount` edges are projected onto the ground through
// each edge's homography, in both directions, and a plane is fitted to those
// points with an inlier threshold of 2 % of the diagonal of the cameras' box
// (the `from` node of every edge). Graph-centred coordinates, z up.
//
// Resets a `plane` whose normal is not of unit length to z = 0 first. True
// when `plane` was replaced by the fit; false, logged at NOTICE, when no
// plane fits or the fit is more than 30 degrees away from `plane`. An
// accepted normal more than 0.523599 rad from vertical is tilted back to that
// angle, keeping its horizontal direction and the fitted distance. Throws
// std::invalid_argument for more edges than the graph has.
bool estimateGroundPlane(const graph::CameraGraph& graph, std::uint64_t edgeCount,
                         surface::Plane& plane);

// The horizontal plane at the median height of the same ground points (the
// upper middle one for an even count); z = 0 without any.
surface::Plane computeMedianGroundPlaneApproximation(const graph::CameraGraph& graph,
                                                     std::uint64_t edgeCount);

// `normal` (unit length) with its tilt from vertical limited to `maxAngle`
// radians, in the same horizontal direction; a normal pointing straight down
// becomes (0, 0, 1).
Eigen::Vector3d clampGroundNormal(const Eigen::Vector3d& normal, double maxAngle);

}  // namespace quarn::pipeline
