#include "Meridane/pipeline/graphBuilding/EdgeBuilding.h"

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include <Eigen/Geometry>

#include "Common/utils/Log.h"
#include "Meridane/fitting/HomographyDecomposition.h"
#include "Meridane/fitting/ransac/HomographyModel.h"
#include "Meridane/fitting/ransac/Ransac.h"
#include "Meridane/matching/Match.h"
#include "Meridane/pipeline/graphBuilding/SimilarityModel.h"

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
// Where frames meet in a narrow band, the band holds few matches and the
// matches elsewhere are chance ones, so the homography's inlier share over
// all matches says nothing of the pair. The similarity is judged inside the
// overlap it predicts: most of the matches there must agree with it, and
// enough of them that chance does not (unrelated frames give 4 to 6).
constexpr std::size_t kMinNarrowInliers = 12;
constexpr double kMinNarrowInlierShare = 0.6;
// Nadir frames taken at about one height see the ground at about one scale.
constexpr double kMaxNarrowScaleChange = 1.5;
// Frames that share more than this see enough of each other for the
// homography's own test; the strips of a survey flown with 10 % side overlap
// share about a tenth, and Brighton's neighbours across its strips 30 % or
// more.
constexpr double kMaxNarrowOverlap = 0.25;
constexpr int kOverlapGridColumns = 40;
constexpr int kOverlapGridRows = 30;

// Whether `point` (pixels) mapped by `map` lands on a frame of
// 2 * principalPoint pixels grown by `margin`.
bool landsOn(const Eigen::Matrix3d& map, const Eigen::Vector2d& point,
             const Eigen::Vector2f& principalPoint, double margin) {
  const Eigen::Vector3d mapped = map * point.homogeneous();
  if (!(mapped.z() > 0.0)) return false;
  const Eigen::Vector2d onFrame = mapped.hnormalized();
  return onFrame.x() >= -margin && onFrame.y() >= -margin &&
         onFrame.x() <= 2.0 * static_cast<double>(principalPoint.x()) + margin &&
         onFrame.y() <= 2.0 * static_cast<double>(principalPoint.y()) + margin;
}

// The share of the first frame that `forward` maps onto the second, over a
// grid of the first frame's cells.
double overlapShare(const Eigen::Matrix3d& forward, const Eigen::Vector2f& firstPrincipalPoint,
                    const Eigen::Vector2f& secondPrincipalPoint) {
  const double cellWidth = 2.0 * static_cast<double>(firstPrincipalPoint.x()) / kOverlapGridColumns;
  const double cellHeight = 2.0 * static_cast<double>(firstPrincipalPoint.y()) / kOverlapGridRows;
  int covered = 0;
  for (int column = 0; column < kOverlapGridColumns; ++column) {
    for (int row = 0; row < kOverlapGridRows; ++row) {
      const Eigen::Vector2d centre((column + 0.5) * cellWidth, (row + 0.5) * cellHeight);
      if (landsOn(forward, centre, secondPrincipalPoint, 0.0)) ++covered;
    }
  }
  return static_cast<double>(covered) / (kOverlapGridColumns * kOverlapGridRows);
}

// The pixel homography of a pair whose frames meet in a narrow band, with
// its inliers, when a similarity holds most of the matches inside the
// overlap it predicts; nothing otherwise.
std::optional<Eigen::Matrix3d> narrowOverlapHomography(const graph::NodePayload& first,
                                                       const graph::NodePayload& second,
                                                       const fitting::HomographyModel::Points& pairs,
                                                       double threshold,
                                                       std::vector<std::uint64_t>& inliers) {
  std::mt19937 engine(0);
  SimilarityModel model;
  std::vector<std::uint64_t> found;
  if (!fitting::ransac(engine, model, pairs, threshold, found, kOptimiseEveryNewBest, true,
                       kMinIterations, kMaxIterations, kConfidence) ||
      found.size() < kMinNarrowInliers || model.scale() > kMaxNarrowScaleChange ||
      model.scale() * kMaxNarrowScaleChange < 1.0) {
    return std::nullopt;
  }
  const Eigen::Matrix3d forward = model.homography();
  if (overlapShare(forward, first.principalPoint, second.principalPoint) > kMaxNarrowOverlap) {
    return std::nullopt;
  }
  const Eigen::Matrix3d backward = forward.inverse();
  std::size_t inOverlap = 0;
  for (const auto& [p, q] : pairs) {
    if (landsOn(forward, p, second.principalPoint, threshold) &&
        landsOn(backward, q, first.principalPoint, threshold)) {
      ++inOverlap;
    }
  }
  if (static_cast<double>(found.size()) <
      kMinNarrowInlierShare * static_cast<double>(inOverlap)) {
    return std::nullopt;
  }
  QUARN_LOG(log::LogLevel::INFO) << "Pair joined through a narrow overlap: " << found.size()
                                 << " of the " << inOverlap << " matches inside it";
  inliers = std::move(found);
  return forward;
}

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
  } else if (const auto narrow = narrowOverlapHomography(first, second, pairs,
                                                         kThresholdPerUncertainty * uncertainty,
                                                         inliers)) {
    homography = *narrow;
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
