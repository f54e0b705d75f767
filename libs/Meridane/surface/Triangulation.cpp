/*
 * Recovers 3-D points from posed pinhole cameras and matching pixels by linear least squares. The
 * pose-based functions build one 3x4 matrix per camera with getProjectionMatrix and hand the
 * matrices to a triangulateBase overload, which stacks two equations per view and solves them with
 * an SVD. List lengths are checked before elements are read, and a bad length throws. The geometry
 * is not checked, so a poor ray configuration shows up only in the returned coordinates.
 */
#include "Meridane/surface/Triangulation.h"

#include <limits>
#include <stdexcept>

#include <Eigen/SVD>

namespace quarn::bundle {

namespace {

// Written out rather than taken from Eigen, whose conversion assumes a unit
// quaternion: callers may pass slightly denormalised ones and get exactly
// this formula.
Eigen::Matrix3d rotationMatrix(const Eigen::Quaterniond& q) {
  const double x = q.x();
  const double y = q.y();
  const double z = q.z();
  const double w = q.w();
  Eigen::Matrix3d r;
  // The terms assume |q| = 1. A scaled quaternion with a vector part gives a matrix that is no
  // rotation: (w, x, y, z) = (0, 2, 0, 0) yields diag(1, -7, -7), where the unit (0, 1, 0, 0)
  // yields diag(1, -1, -1).
  r << 1.0 - 2.0 * (y * y + z * z), 2.0 * (x * y - w * z), 2.0 * (x * z + w * y),  //
      2.0 * (x * y + w * z), 1.0 - 2.0 * (x * x + z * z), 2.0 * (y * z - w * x),   //
      2.0 * (x * z - w * y), 2.0 * (y * z + w * x), 1.0 - 2.0 * (x * x + y * y);
  return r;
}

// The two DLT rows of one view, written at `row` of `a`.
template <typename Matrix>
void setViewRows(const ProjectionMatrix& p, const Eigen::Vector2d& pointPx, Eigen::Index row,
                 Matrix& a) {
  // From u = (p0 . X) / (p2 . X) follows (u p2 - p0) . X = 0, and likewise for v with p1. The rows
  // are not rescaled, so the solver minimises this algebraic residual and not a distance in
  // pixels.
  a.row(row) = pointPx.x() * p.row(2) - p.row(0);
  a.row(row + 1) = pointPx.y() * p.row(2) - p.row(1);
}

// Singular values come sorted decreasing, so the last right singular vector
// spans the least-squares null space.
template <typename Matrix>
Eigen::Vector3d solveHomogeneous(const Matrix& a) {
  // Full V is needed: a single view gives a 2x4 matrix, whose thin V would have two columns and no
  // column 3. One view also leaves a two-dimensional null space, so its answer is just one of many
  // exact fits.
  const Eigen::JacobiSVD<Matrix> svd(a, Eigen::ComputeFullV);
  const Eigen::Vector4d x = svd.matrixV().col(3);
  // The singular vector has arbitrary sign and scale, and dividing by w cancels both. When w is 0
  // the division yields infinities or NaN and does not throw.
  return x.head<3>() / x.w();
}

// Sets a lower bound only; longer lists pass.
void requireLength(std::size_t length, std::size_t needed, const char* message) {
  if (length < needed) throw std::invalid_argument(message);
}

}  // namespace

ProjectionMatrix getProjectionMatrix(const Eigen::Quaterniond& worldFromCamera,
                                     const Eigen::Vector3d& centre,
                                     const Eigen::Vector2d& principalPointPx, double focalPx) {
  // Entry (2, 2) stays 1, so the third row of the product gives the plain depth along the camera's
  // z axis, which setViewRows relies on as the denominator.
  Eigen::Matrix3d k = Eigen::Matrix3d::Identity();
  k(0, 0) = focalPx;
  k(1, 1) = focalPx;
  k(0, 2) = principalPointPx.x();
  k(1, 2) = principalPointPx.y();
  // The transpose stands in for the inverse, which holds for a unit quaternion only.
  const Eigen::Matrix3d cameraFromWorld = rotationMatrix(worldFromCamera).transpose();
  ProjectionMatrix extrinsics;
  // The last column sends the centre to the camera origin: R^T C - R^T C = 0.
  extrinsics << cameraFromWorld, -cameraFromWorld * centre;
  return k * extrinsics;
}

Eigen::Vector3d triangulateBase(const std::vector<ProjectionMatrix>& projections,
                                const std::vector<Eigen::Vector2d>& pointsPx) {
  // Tested before the empty case, so no matrices with some points throws and does not return NaN.
  if (projections.size() != pointsPx.size()) {
    throw std::invalid_argument("Projection matrices and image points differ in number");
  }
  if (projections.empty()) {
    return Eigen::Vector3d::Constant(std::numeric_limits<double>::quiet_NaN());
  }
  const auto views = static_cast<Eigen::Index>(projections.size());
  // Two rows per view: view 3 fills rows 6 and 7.
  Eigen::Matrix<double, Eigen::Dynamic, 4> a(2 * views, 4);
  for (std::size_t i = 0; i < projections.size(); ++i) {
    setViewRows(projections[i], pointsPx[i], 2 * static_cast<Eigen::Index>(i), a);
  }
  return solveHomogeneous(a);
}

Eigen::Vector3d triangulateBase(const ProjectionMatrix& projection1,
                                const Eigen::Vector2d& point1Px,
                                const ProjectionMatrix& projection2,
                                const Eigen::Vector2d& point2Px) {
  // The size is fixed at compile time, so the matrix and its decomposition stay off the heap.
  // Swapping the two views only reorders the equations, which changes the result by rounding at
  // most.
  Eigen::Matrix4d a;
  setViewRows(projection1, point1Px, 0, a);
  setViewRows(projection2, point2Px, 2, a);
  return solveHomogeneous(a);
}

Eigen::Vector3d triangulatePoint(
    const Eigen::Quaterniond& worldFromCamera1, const Eigen::Vector3d& centre1,
    const Eigen::Vector2d& principalPoint1Px, double focal1Px, const Eigen::Vector2d& point1Px,
    const Eigen::Quaterniond& worldFromCamera2, const Eigen::Vector3d& centre2,
    const Eigen::Vector2d& principalPoint2Px, double focal2Px, const Eigen::Vector2d& point2Px) {
  return triangulateBase(
      getProjectionMatrix(worldFromCamera1, centre1, principalPoint1Px, focal1Px), point1Px,
      getProjectionMatrix(worldFromCamera2, centre2, principalPoint2Px, focal2Px), point2Px);
}

std::vector<Eigen::Vector3d> triangulatePoints(
    const Eigen::Quaterniond& worldFromCamera1, const Eigen::Vector3d& centre1,
    const Eigen::Vector2d& principalPoint1Px, double focal1Px,
    const std::vector<Eigen::Vector2d>& points1Px, const Eigen::Quaterniond& worldFromCamera2,
    const Eigen::Vector3d& centre2, const Eigen::Vector2d& principalPoint2Px, double focal2Px,
    const std::vector<Eigen::Vector2d>& points2Px) {
  requireLength(points2Px.size(), points1Px.size(),
                "Second image point list is shorter than the first");
  // Both matrices are the same for every pair, so they are built once, ahead of the loop.
  const ProjectionMatrix p1 =
      getProjectionMatrix(worldFromCamera1, centre1, principalPoint1Px, focal1Px);
  const ProjectionMatrix p2 =
      getProjectionMatrix(worldFromCamera2, centre2, principalPoint2Px, focal2Px);
  std::vector<Eigen::Vector3d> points;
  points.reserve(points1Px.size());
  for (std::size_t i = 0; i < points1Px.size(); ++i) {
    points.push_back(triangulateBase(p1, points1Px[i], p2, points2Px[i]));
  }
  return points;
}

Eigen::Vector3d triangulatePoint(const std::vector<Eigen::Quaterniond>& worldFromCameras,
                                 const std::vector<Eigen::Vector3d>& centres,
                                 const std::vector<Eigen::Vector2d>& principalPointsPx,
                                 const std::vector<double>& focalsPx,
                                 const std::vector<Eigen::Vector2d>& pointsPx) {
  // The image points set the number of views. With none, every length check passes and
  // triangulateBase returns its NaN point.
  const std::size_t views = pointsPx.size();
  requireLength(worldFromCameras.size(), views, "Fewer orientations than image points");
  requireLength(centres.size(), views, "Fewer centres than image points");
  requireLength(principalPointsPx.size(), views, "Fewer principal points than image points");
  requireLength(focalsPx.size(), views, "Fewer focal lengths than image points");
  std::vector<ProjectionMatrix> projections;
  projections.reserve(views);
  for (std::size_t i = 0; i < views; ++i) {
    projections.push_back(
        getProjectionMatrix(worldFromCameras[i], centres[i], principalPointsPx[i], focalsPx[i]));
  }
  // The loop made one matrix per point, so the size check in triangulateBase cannot fail here.
  return triangulateBase(projections, pointsPx);
}

}  // namespace quarn::bundle
