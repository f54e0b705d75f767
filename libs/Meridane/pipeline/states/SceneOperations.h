#pragma once

#include <Eigen/Core>

#include "Meridane/graph/Payloads.h"
#include "Meridane/surface/GroundMesh.h"
#include "Meridane/surface/Plane.h"

namespace quarn::pipeline {

// Adds the initial ground mesh over `box` to `mesh`: a grid of square cells,
// 10 along the longer side (ceil(10 · shorter / longer) along the other, the
// sides measured with 0.001 added at each end), each cut into four triangles
// around its centre, every vertex lifted onto `plane`. A box without extent
// gets 10 × 10 cells of 1.0. Throws std::invalid_argument for a vertical plane
// (n.z = 0), which no vertex can be lifted onto.
void initializeGroundMesh(const surface::Box2d& box, const surface::Plane& plane,
                          surface::GroundMesh& mesh);

// Moves the scene from the local frame into projected units: node positions,
// mesh vertices and measurement points p become (p + shift) / factor; the
// plane's distance becomes (d + n·shift) / factor and its normal is made unit
// length (a zero normal is left as it is). Throws std::invalid_argument for a
// factor that is not a positive number.
void shiftAndScaleScene(const Eigen::Vector3d& shift, graph::CameraGraph& graph,
                        surface::GroundMesh& mesh, surface::Plane& plane, double factor);

// The plane with its normal made unit length and its distance as given; a
// zero normal is left as it is.
surface::Plane normalizedPlane(const Eigen::Vector4d& plane);

}  // namespace quarn::pipeline
