#include "Meridane/stitching/include/stitching/ColorModel.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <string>

#include <Eigen/QR>
#include <Eigen/SVD>

#include "Common/utils/Log.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"

namespace quarn::colorbalance {

namespace {

constexpr std::uint64_t kMinIterations = 100;
constexpr std::uint64_t kMaxIterations = 1500;
constexpr double kConfidence = 0.995;
constexpr int kOptimiseEveryBest = 1;

void checkTargets(const BandSystem& system) {
  if (system.b.size() != system.A.rows()) {
    throw stitching::InvalidInputError(
        "A band system needs one target per row: " + std::to_string(system.A.rows()) + " rows, " +
        std::to_string(system.b.size()) + " targets");
  }
}

template <std::size_t N, typename Index>
void fitRows(const std::vector<ColorSample<N>>& samples, const std::vector<Index>& picked,
             Eigen::Matrix<double, static_cast<int>(N), 1>& theta) {
  Eigen::MatrixXd x(static_cast<Eigen::Index>(picked.size()), static_cast<Eigen::Index>(N));
  Eigen::VectorXd y(static_cast<Eigen::Index>(picked.size()));
  for (std::size_t i = 0; i < picked.size(); ++i) {
    const ColorSample<N>& sample = samples[static_cast<std::size_t>(picked[i])];
    x.row(static_cast<Eigen::Index>(i)) = sample.x.transpose();
    y(static_cast<Eigen::Index>(i)) = sample.y;
  }
  const Eigen::JacobiSVD<Eigen::MatrixXd> svd(x, Eigen::ComputeThinU | Eigen::ComputeThinV);
  theta = svd.solve(y);
}

}  // namespace

template <std::size_t N>
std::vector<std::uint64_t> ColorModel<N>::getInliersIndices(const std::vector<Sample>& samples,
                                                            double threshold) const {
  std::vector<std::uint64_t> indices;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (getSampleError(samples[i]) <= threshold) indices.push_back(i);
  }
  return indices;
}

template <std::size_t N>
bool ColorModel<N>::fitMinimalSample(const std::vector<Sample>& samples,
                                     const std::vector<std::size_t>& picked) {
  fitRows(samples, picked, theta);
  return true;
}

template <std::size_t N>
bool ColorModel<N>::fitLeastSquares(const std::vector<Sample>& samples,
                                    const std::vector<std::uint64_t>& picked) {
  fitRows(samples, picked, theta);
  return true;
}

template <std::size_t N>
std::set<std::uint64_t> getRobustInliers(const BandSystem& system) {
  if (system.A.size() == 0) return {};
  checkTargets(system);
  if (system.A.cols() < static_cast<Eigen::Index>(N)) {
    throw stitching::InvalidInputError("A band system for a model of " + std::to_string(N) +
                                       " coefficients needs as many columns, not " +
                                       std::to_string(system.A.cols()));
  }
  std::vector<ColorSample<N>> samples(static_cast<std::size_t>(system.A.rows()));
  for (Eigen::Index i = 0; i < system.A.rows(); ++i) {
    samples[static_cast<std::size_t>(i)].x =
        system.A.row(i).head(static_cast<Eigen::Index>(N)).transpose();
    samples[static_cast<std::size_t>(i)].y = system.b(i);
  }
  const double threshold = 0.5 * system.b.mean();
  // A generator of its own, so that a band's inliers do not depend on the thread that finds them.
  std::mt19937 random(0);
  ColorModel<N> model;
  std::vector<std::uint64_t> inliers;
  if (!fitting::ransac(random, model, samples, threshold, inliers, kOptimiseEveryBest, false,
                       kMinIterations, kMaxIterations, kConfidence)) {
    QUARN_LOG(log::LogLevel::INFO) << "Robust estimation failed";
    return {};
  }
  return {inliers.begin(), inliers.end()};
}

void sortSamplesByTarget(std::vector<BandSystem>& systems) {
  if (systems.empty()) {
    throw stitching::InvalidInputError("Sorting the samples of an image needs a band system");
  }
  for (const BandSystem& system : systems) {
    checkTargets(system);
    if (system.b.size() != systems.front().b.size()) {
      throw stitching::InvalidInputError(
          "The band systems of one image differ in their numbers of rows: " +
          std::to_string(systems.front().b.size()) + " and " + std::to_string(system.b.size()));
    }
  }
  const Eigen::VectorXd& key = systems.front().b;
  std::vector<Eigen::Index> order(static_cast<std::size_t>(key.size()));
  std::iota(order.begin(), order.end(), Eigen::Index{0});
  std::sort(order.begin(), order.end(),
            [&key](Eigen::Index i, Eigen::Index j) { return key(i) < key(j); });
  for (BandSystem& system : systems) {
    system.A = Eigen::MatrixXd(system.A(order, Eigen::all));
    system.b = Eigen::VectorXd(system.b(order));
  }
}

std::optional<Eigen::VectorXd> solveLeastSquares(const BandSystem& system) {
  checkTargets(system);
  const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(system.A);
  if (qr.rank() < system.A.cols()) return std::nullopt;
  return Eigen::VectorXd(qr.solve(system.b));
}

template class ColorModel<3>;
template class ColorModel<6>;
template std::set<std::uint64_t> getRobustInliers<3>(const BandSystem&);
template std::set<std::uint64_t> getRobustInliers<6>(const BandSystem&);

}  // namespace quarn::colorbalance
