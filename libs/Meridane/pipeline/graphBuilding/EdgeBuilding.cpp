#include "Meridane/pipeline/graphBuilding/EdgeBuilding.h"

#include <cstdint>
#include <random>
#include <vector>

#include "Common/utils/Log.h"
#include "Meridane/fitting/HomographyDecomposition.h"
#include "Meridane/fitting/ransac/HomographyModel.h"
#include "Meridane/fitting/ransac/Ransac.h"
#include "Meridane/matching/Match.h"

namespace quarn::pipeline {

namespace {

constexpr double kMatchRatio = 0.75;
constexpr std::size_t kMinMatches = 10;
// Fewer inliers than this are too weak a support to trust the homography.
constexpr std::size_t kMinInliers = 20;
constexpr double kThresholdPerUncertainty = 3.0;
constexpr int kOptimiseEveryNewBest = 1;
constexpr std::uint64_t kMinIterations = 20;
constexpr std::uint64_t kMaxIterations = 1500;
constexpr double kConfidence = 0.995;

}  // namespace

bool buildEdge(const graph::NodePayload& first, const graph::NodePayload& second,
               graph::EdgePayload& edge) {
  const std::vector<matching::Match> matches =
      matching::match(first.features, second.features, kMatchRatio);
  if (matches.size() < kMinMatches) {
    QUARN_LOG(log::LogLevel::INFO) << "Unable to find matches";
    return false;
  }

  fitting::HomographyModel::Points pairs;
  pairs.reserve(matches.size());
  double uncertainty = 0.0;
  for (const matching::Match& match : matches) {
    const features::Feature& a = first.features[match.index1];
    const features::Feature& b = second.features[match.index2];
    pairs.emplace_back(Eigen::Vector2d(a.x, a.y), Eigen::Vector2d(b.x, b.y));
    uncertainty += static_cast<double>(a.scale) + static_cast<double>(b.scale);
  }
  uncertainty /= static_cast<double>(matches.size());
  QUARN_LOG(log::LogLevel::DEBUG) << "Average uncertainty is " << uncertainty << " pixels.";

  // Seeded per pair, so that an edge does not depend on what ran before it.
  std::mt19937 engine(0);
  fitting::HomographyModel model;
  std::vector<std::uint64_t> inliers;
  const bool converged =
      fitting::ransac(engine, model, pairs, kThresholdPerUncertainty * uncertainty, inliers,
                      kOptimiseEveryNewBest, true, kMinIterations, kMaxIterations, kConfidence);
  Eigen::Matrix3d homography = Eigen::Matrix3d::Identity();
  if (converged && inliers.size() >= kMinInliers) {
    homography = model.homography();
  } else {
    QUARN_LOG(log::LogLevel::INFO)
        << "Unable to find homography from RANSAC from " << pairs.size() << " matches";
    inliers.clear();
  }

  edge.homography =
      fitting::getEuclideanHomography(homography, first.focalLength, second.focalLength,
                                      first.principalPoint, second.principalPoint);
  edge.inlierMatches.reserve(edge.inlierMatches.size() + inliers.size());
  for (const std::uint64_t i : inliers) {
    edge.inlierMatches.emplace_back(matches[i].index1, matches[i].index2);
  }
  edge.matches.reserve(edge.matches.size() + matches.size());
  for (const matching::Match& match : matches)
    edge.matches.emplace_back(match.index1, match.index2);
  return true;
}

}  // namespace quarn::pipeline
