#pragma once

// Viewing rays of features and planes of mesh faces, as every adjustment
// computes them.

#include <array>
#include <cstdint>

#include <Eigen/Core>

#include "Meridane/graph/Payloads.h"
#include "Meridane/surface/GroundMesh.h"
#include "Meridane/surface/Plane.h"

namespace quarn::bundle {

// The normalised point at which a lens seen through `lens` shows the ray (x, 1), as its
// description would normalise that pixel; correctedPoint is its inverse.
Eigen::Vector2d distortedPoint(const graph::LensCorrection& lens, const Eigen::Vector2d& x);
Eigen::Vector2d correctedPoint(const graph::LensCorrection& lens, const Eigen::Vector2d& m);

// The unit ray, in camera coordinates, along ((p - principal point) / focal
// length, 1) for the pixel p = (x, y), computed in single precision; for a
// camera whose lens is being calibrated (uncalibratedLens), that ray
// through the lensCorrection found so far.
Eigen::Vector3d pixelRay(const graph::NodePayload& camera, float x, float y);

// The ray along which the lens as described sees what `ray` sees through
// the camera's lensCorrection: pixelRay's ray as the pinhole gives it.
Eigen::Vector3d describedLensRay(const graph::NodePayload& camera, const Eigen::Vector3d& ray);

// pixelRay of a feature of the camera; throws std::out_of_range for an index
// beyond its features.
Eigen::Vector3d featureRay(const graph::NodePayload& camera, std::uint64_t feature);

// n = (p1 - p0) x (p2 - p0), normalised when its length is positive, and
// d = n . p0.
surface::Plane trianglePlane(const std::array<Eigen::Vector3d, 3>& corners);

// The plane of a face's corners (its own altitudes when it has them); throws
// std::out_of_range for an unknown face.
surface::Plane facePlane(const surface::GroundMesh& mesh, std::uint64_t face);

}  // namespace quarn::bundle
