/*
 * Fits planes to 3D points and judges points by their residual from the plane. Both fits gather
 * their points as matrix columns, take the normal from an SVD in fitPlane and store the result
 * through setUpward, so a refused fit leaves m_parameters as it was. fitPlaneTo3DPoints runs
 * ransac over this model with a fixed seed, and ransac draws its samples through
 * isMinimalSampleValid and ranks the fits through computeError.
 */
#include "Meridane/fitting/ransac/PlaneModel.h"

#include <cmath>
#include <random>

#include <Eigen/SVD>

#include "Meridane/fitting/ransac/Ransac.h"

namespace quarn::fitting {

namespace {

constexpr double kCollinearityBound = 1e-6;
constexpr double kFarAway = 1e10;

// Centroid and normal of the best plane through `points`, or false when
// their spread does not define one.
bool fitPlane(Eigen::Matrix3Xd points, Eigen::Vector3d& centroid, Eigen::Vector3d& normal) {
  centroid = points.rowwise().mean();
  // Centring makes the singular vectors describe the spread about the centroid rather than
  // directions from the origin. The matrix was taken by value, so the caller's points stay as they
  // are.
  points.colwise() -= centroid;
  // Three points need the full U for the third direction.
  const unsigned int options = points.cols() == 3 ? Eigen::ComputeFullU : Eigen::ComputeThinU;
  const Eigen::JacobiSVD<Eigen::Matrix3Xd> svd(points, options);
  const Eigen::VectorXd& singular = svd.singularValues();
  if (singular.size() < 3 || !PlaneModel::isSvdValid(singular(1), singular(2))) return false;
  // Singular values come in decreasing order, so column 2 is the direction in which the points
  // spread least. Its sign is arbitrary until setUpward.
  normal = svd.matrixU().col(2);
  return true;
}

}  // namespace

PlaneModel::PlaneModel() : m_parameters(0.0, 0.0, 1.0, kFarAway) {}

double PlaneModel::getSampleError(const Eigen::Vector3d& point) const {
  return std::abs(m_parameters.head<3>().dot(point) - m_parameters(3));
}

void PlaneModel::computeError(const Points& points, double threshold, std::uint64_t& count,
                              double& error, std::vector<bool>& mask) const {
  computeInlierError(*this, points, threshold, count, error, mask);
}

std::vector<std::uint64_t> PlaneModel::getInliersIndices(const Points& points,
                                                         double threshold) const {
  std::vector<std::uint64_t> indices;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // This is the comparison computeInlierError makes, so the list is as long as its count; a NaN
    // residual is left out.
    if (getSampleError(points[i]) <= threshold) indices.push_back(i);
  }
  return indices;
}

bool PlaneModel::isMinimalSampleValid(const Points& points, const std::vector<std::size_t>& sample,
                                      std::size_t candidate) const {
  if (sample.size() < 2) return true;
  for (std::size_t i = 1; i < sample.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      // If the two chosen points coincide, ba is zero and every candidate for the third place is
      // refused.
      if (arePointsCollinear(points[sample[i]], points[sample[j]], points[candidate])) {
        return false;
      }
    }
  }
  return true;
}

bool PlaneModel::arePointsCollinear(const Eigen::Vector3d& a, const Eigen::Vector3d& b,
                                    const Eigen::Vector3d& c) {
  const Eigen::Vector3d ba = b - a;
  const Eigen::Vector3d bc = b - c;
  const double dot = ba.dot(bc);
  // This equals |ba x bc|^2, the square of twice the triangle's area, so the bound is absolute and
  // depends on the units. Legs of 1 and 0.0005 at a right angle give 2.5e-7 and count as
  // collinear; 1 and 0.002 give 4e-6 and do not.
  return ba.squaredNorm() * bc.squaredNorm() - dot * dot < kCollinearityBound;
}

bool PlaneModel::isSvdValid(double s1, double s2) { return s1 >= 0.1 && s1 > 2.0 * s2; }

bool PlaneModel::fitMinimalSample(const Points& points, const std::vector<std::size_t>& sample) {
  if (sample.size() != kSampleSize) return false;
  Eigen::Matrix3Xd columns(3, kSampleSize);
  for (std::size_t i = 0; i < kSampleSize; ++i) {
    columns.col(static_cast<Eigen::Index>(i)) = points[sample[i]];
  }
  Eigen::Vector3d centroid;
  Eigen::Vector3d normal;
  if (!fitPlane(columns, centroid, normal)) return false;
  // The plane through three points passes through each of them.
  setUpward(normal, normal.dot(points[sample[0]]));
  return true;
}

bool PlaneModel::fitLeastSquares(const Points& points, const std::vector<std::uint64_t>& indices) {
  if (indices.size() < kSampleSize) return false;
  Eigen::Matrix3Xd columns(3, indices.size());
  for (std::size_t i = 0; i < indices.size(); ++i) {
    columns.col(static_cast<Eigen::Index>(i)) = points[indices[i]];
  }
  Eigen::Vector3d centroid;
  Eigen::Vector3d normal;
  if (!fitPlane(columns, centroid, normal)) return false;
  // The least-squares plane passes through the centroid; anchoring it at one
  // of the points would shift it by that point's residual.
  setUpward(normal, normal.dot(centroid));
  return true;
}

void PlaneModel::setUpward(const Eigen::Vector3d& normal, double d) {
  // Negating the normal and d together keeps the same plane: (0, 0, -1) with d = -5 becomes (0, 0,
  // 1) with d = 5.
  const double sign = normal.z() < 0.0 ? -1.0 : 1.0;
  m_parameters << sign * normal, sign * d;
}

bool fitPlaneTo3DPoints(const std::vector<Eigen::Vector3d>& points, double threshold,
                        Eigen::Vector4d& plane) {
  constexpr std::uint64_t kMinIterations = 20;
  constexpr std::uint64_t kMaxIterations = 1500;
  constexpr double kConfidence = 0.995;
  std::mt19937 engine(0);
  PlaneModel model;
  std::vector<std::uint64_t> inliers;
  // A run that reaches kMaxIterations counts as a failure even if it found a plane, and `plane` is
  // then not written.
  if (!ransac(engine, model, points, threshold, inliers, 1, false, kMinIterations, kMaxIterations,
              kConfidence)) {
    return false;
  }
  Eigen::Vector4d parameters = model.getParameters();
  if (parameters.isZero(0.0)) return false;
  const double squaredNorm = parameters.head<3>().squaredNorm();
  if (squaredNorm > 0.0) parameters.head<3>() /= std::sqrt(squaredNorm);
  plane = parameters;
  return true;
}

}  // namespace quarn::fitting
