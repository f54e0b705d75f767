#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <Eigen/Core>

namespace quarn::fitting {

// The plane a x + b y + c z = d for the robust estimator of Ransac.h. After
// any successful fit (a, b, c) is a unit vector with c >= 0.
class PlaneModel {
 public:
  static constexpr std::size_t kSampleSize = 3;
  using Points = std::vector<Eigen::Vector3d>;

  // Starts as a plane so far away that no real point is an inlier of it.
  PlaneModel();

  Eigen::Vector4d getParameters() const { return m_parameters; }

  double getSampleError(const Eigen::Vector3d& point) const;

  // Count and root of the summed squared residuals of the points within
  // `threshold`; `mask` is written only when it has a bit for every point.
  void computeError(const Points& points, double threshold, std::uint64_t& count, double& error,
                    std::vector<bool>& mask) const;

  std::vector<std::uint64_t> getInliersIndices(const Points& points, double threshold) const;

  bool isMinimalSampleValid(const Points& points, const std::vector<std::size_t>& sample,
                            std::size_t candidate) const;

  static bool arePointsCollinear(const Eigen::Vector3d& a, const Eigen::Vector3d& b,
                                 const Eigen::Vector3d& c);

  // Rejects samples whose spread across the second direction is too small, or
  // not clearly larger than the spread off the plane.
  static bool isSvdValid(double s1, double s2);

  bool fitMinimalSample(const Points& points, const std::vector<std::size_t>& sample);

  bool fitLeastSquares(const Points& points, const std::vector<std::uint64_t>& indices);

 private:
  // Stores the plane normal . x = d with the normal's z made non-negative.
  void setUpward(const Eigen::Vector3d& normal, double d);

  Eigen::Vector4d m_parameters;
};

// Robust, reproducible plane fit: `plane` receives (a, b, c, d) with a unit
// normal on success and is left alone otherwise.
bool fitPlaneTo3DPoints(const std::vector<Eigen::Vector3d>& points, double threshold,
                        Eigen::Vector4d& plane);

}  // namespace quarn::fitting
