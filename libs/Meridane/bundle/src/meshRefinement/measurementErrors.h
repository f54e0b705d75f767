#pragma once

// The plane gap and plane transfer error of one face measurement through its
// face's plane, as the refinement's costs, split test and weights use them.

#include <cstdint>
#include <vector>

#include <Eigen/Core>

#include "Meridane/graph/Payloads.h"
#include "Meridane/surface/GroundMesh.h"
#include "Meridane/surface/Plane.h"

namespace quarn::bundle {

// The measurement's two cameras (its edge's `from` and `to` nodes) and
// their viewing rays of the matched features.
struct MeasurementRays {
  const graph::NodePayload* first;
  const graph::NodePayload* second;
  Eigen::Vector3d firstRay;
  Eigen::Vector3d secondRay;
};

// Throws std::out_of_range for an unknown edge or feature.
MeasurementRays measurementRays(const graph::CameraGraph& graph,
                                const surface::FaceMeasurement& measurement);

// The first ray's plane point minus the second's; false when a ray misses
// the plane (parallel, or the plane behind its camera).
bool planeGap(const MeasurementRays& rays, const surface::Plane& plane, Eigen::Vector3d& gap);

// The transfer errors in pixels, (x, y) in the first camera then in the
// second; false on the failures of planeGap and when a plane point lies
// behind the other camera.
bool planeTransfer(const MeasurementRays& rays, const surface::Plane& plane,
                   Eigen::Vector4d& errors);

// Metres on the ground per pixel: the median, over the mesh's measurements
// with a finite point, of the point's distance from its first camera over
// that camera's focal length; NaN when none has one. Throws
// std::out_of_range for a measurement naming an unknown edge.
double measuredGroundSampling(const graph::CameraGraph& graph, const surface::GroundMesh& mesh);

// Appends to `gaps`, in the face's order of measurements, the length of
// every plane gap of them, through the face's plane, that is shorter than
// `cutoffM`. Throws std::out_of_range for an unknown face, edge or feature.
void addFaceGaps(const graph::CameraGraph& graph, const surface::GroundMesh& mesh,
                 std::uint64_t faceId, double cutoffM, std::vector<double>& gaps);

}  // namespace quarn::bundle
