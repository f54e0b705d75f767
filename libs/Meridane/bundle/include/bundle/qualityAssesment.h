#pragma once

// The judgement of cameras after a mesh adjustment, and the two plane tests
// of a match that every residual carrying a match through a plane shares.

#include <cstdint>
#include <vector>

#include "Meridane/bundle/include/bundle/planeGeometry.h"
#include "Meridane/graph/Payloads.h"
#include "Meridane/surface/GroundMesh.h"

namespace quarn::bundle {

// Thresholds of generateReport and disableBadCameras.
struct QualityParameters {
  // Largest gap, in metres, between the two plane points of an inlier match.
  double maxPlaneIntersectionError = 2.0;
  // Factor on the match's mean feature size giving the largest plane
  // transfer error, in pixels, of an inlier.
  double inlierThresholdPixels = 6.0;
  std::uint64_t minInliersPerCamera = 20;
  // An edge with at least this many inliers is viable.
  std::uint64_t minInliersPerEdge = 10;
  std::uint64_t minViableEdges = 1;
  // A camera at or beyond this angle from straight down is disabled.
  double maxAngleFromNadirDegrees = 50.0;
  // Threads of generateReport; its report is the same on any number.
  std::uint64_t numThreads = 1;

  // Throws std::invalid_argument naming the first field that is negative or
  // not a number.
  void check() const;
};

// How one camera fares on the ground mesh.
struct CameraReport {
  bool enabled = false;            // the node's flag, rewritten by disableBadCameras
  std::uint64_t inliersCount = 0;  // over the camera's viable edges
  std::uint64_t viableEdgesCount = 0;
  double meanError = 0.0;  // plane transfer error in this image, pixels
  // Reprojection error of the inliers' ground points in this image, pixels,
  // over the inliers that carry a point.
  double meanReprojError = 0.0;
  double angleWithNadirDegrees = 0.0;
};

// One record per graph node, indexed by node id.
struct BundleReport {
  std::vector<CameraReport> cameras;
};

namespace detail {

// The points p1 and p2 where the two rays meet the plane, n normalised when
// its length is positive; false on the failures of the plane tests.
template <typename T>
bool planePoints(const T* q1, const T* c1, const T* q2, const T* c2, const T* n, const T& d,
                 const T* r1, const T* r2, T* p1, T* p2) {
  T unitNormal[3];
  geometry::normaliseIfPositive(n, unitNormal);
  return geometry::intersectRay(q1, c1, unitNormal, d, r1, p1) &&
         geometry::intersectRay(q2, c2, unitNormal, d, r2, p2);
}

}  // namespace detail

// The gap between the points where the rays r1 and r2 (camera frames) of
// the cameras (q1, c1) and (q2, c2) meet the plane n . X = d: out = P1 - P2.
// n is normalised when its length is positive. False, with `out` unwritten,
// when a ray's squared cosine with the plane is below 1e-5 or the plane lies
// behind a camera.
template <typename T>
bool computePlaneIntersectionError(const T* q1, const T* c1, const T* q2, const T* c2, const T* n,
                                   const T& d, const T* r1, const T* r2, T* out) {
  T p1[3];
  T p2[3];
  if (!detail::planePoints(q1, c1, q2, c2, n, d, r1, r2, p1, p2)) return false;
  for (int i = 0; i < 3; ++i) out[i] = p1[i] - p2[i];
  return true;
}

// The plane transfer error of a match in pixels: out[0..1] is the observed
// feature of camera 1 minus the projection of camera 2's plane point into
// camera 1, scaled by f1; out[2..3] the same in camera 2. False, with `out`
// unwritten, on the failures of computePlaneIntersectionError and when a
// plane point lies behind the other camera (its projection would be
// mirrored).
template <typename T>
bool computePlaneTransferPixelError(const T* q1, const T* c1, const T* q2, const T* c2, const T* n,
                                    const T& d, const T* r1, const T* r2, T* out, const T& f1,
                                    const T& f2) {
  T p1[3];
  T p2[3];
  if (!detail::planePoints(q1, c1, q2, c2, n, d, r1, r2, p1, p2)) return false;
  const T fromFirst[3] = {p2[0] - c1[0], p2[1] - c1[1], p2[2] - c1[2]};
  const T fromSecond[3] = {p1[0] - c2[0], p1[1] - c2[1], p1[2] - c2[2]};
  T inFirst[3];
  T inSecond[3];
  geometry::rotateInverse(q1, fromFirst, inFirst);
  geometry::rotateInverse(q2, fromSecond, inSecond);
  if (!(inFirst[2] > T(0.0)) || !(inSecond[2] > T(0.0))) return false;
  out[0] = (r1[0] / r1[2] - inFirst[0] / inFirst[2]) * f1;
  out[1] = (r1[1] / r1[2] - inFirst[1] / inFirst[2]) * f1;
  out[2] = (r2[0] / r2[2] - inSecond[0] / inSecond[2]) * f2;
  out[3] = (r2[1] / r2[2] - inSecond[1] / inSecond[2]) * f2;
  return true;
}

// Judges every camera by the mesh's measurements: the inliers are those
// whose plane gap and plane transfer error on their face stay within the
// thresholds; an edge with enough inliers is viable. One record per graph
// node. The mesh is only read. Throws std::out_of_range for a measurement
// naming an unknown edge or feature, std::invalid_argument for bad
// parameters.
BundleReport generateReport(const graph::CameraGraph& graph, surface::GroundMesh& mesh,
                            const QualityParameters& parameters);

// Disables, in the graph and in the report, each camera with too few
// inliers or viable edges or looking too far from straight down (a NaN
// angle fails), and logs the reason; never enables a camera. Throws
// std::invalid_argument, changing nothing, when the report has fewer
// records than the graph has nodes.
void disableBadCameras(graph::CameraGraph& graph, BundleReport& report,
                       const QualityParameters& parameters);

}  // namespace quarn::bundle
