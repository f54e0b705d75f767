#pragma once

// The nearest cameras of points met one after another, as a mapping worker meets the pixels of
// a row: a point close to the last one searched gets the last answer, with its squared
// distances computed for the point, as long as it moved too little to change which cameras are
// nearest or their order. The answers equal the tree's own.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <Eigen/Core>

#include "Meridane/stitching/include/stitching/CameraFinders.h"

namespace quarn::stitching {

class NearestCameraRun {
 public:
  explicit NearestCameraRun(const TwoDTreeCameraFinder& finder)
      : m_finder(&finder), m_query(finder.makeQuery()) {
    for (const auto& [id, center] : finder.centers()) m_positions.emplace(id, center.head<2>());
  }

  // Up to k (squared horizontal distance, id), nearest first, as findNearestCameras gives them
  // without a distance bound; valid until the next call.
  const std::vector<std::pair<double, unsigned long>>& find(const Eigen::Vector2d& point,
                                                            unsigned long k) {
    if (k != m_k || !((point - m_anchor).norm() < m_reach)) {
      search(point, k);
      return m_result;
    }
    for (std::size_t i = 0; i < m_result.size(); ++i) {
      // the tree's own arithmetic, so that the distances are the very same
      const double dx = m_kept[i].x() - point.x();
      const double dy = m_kept[i].y() - point.y();
      m_result[i].first = dx * dx + dy * dy;
    }
    return m_result;
  }

 private:
  // Moving by d changes every distance by d at most, so order and membership hold while d stays
  // under half the smallest gap between consecutive distances (the first one left out
  // included); a quarter keeps the rounding of the distances well clear of it.
  static constexpr double kReachOfGap = 0.25;

  // One camera more than asked for tells how far the answer holds. Equal distances are left to
  // the tree: which of them it answers depends on k, so the answer is searched again for k.
  void search(const Eigen::Vector2d& point, unsigned long k) {
    m_k = k;
    m_anchor = point;
    m_reach = 0.0;
    m_kept.clear();
    const auto& found = m_finder->findNearestCameras(m_query, point, k + 1, DBL_MAX);
    const std::size_t kept = std::min<std::size_t>(k, found.size());
    m_result.assign(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(kept));
    double gap = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < found.size(); ++i) {
      const auto position = m_positions.find(found[i].second);
      if (position == m_positions.end() || (i > 0 && !(found[i].first > found[i - 1].first))) {
        const auto& exact = m_finder->findNearestCameras(m_query, point, k, DBL_MAX);
        m_result.assign(exact.begin(), exact.end());
        return;
      }
      if (i < kept) m_kept.push_back(position->second);
      if (i > 0) gap = std::min(gap, std::sqrt(found[i].first) - std::sqrt(found[i - 1].first));
    }
    if (point.allFinite()) m_reach = kReachOfGap * gap;
  }

  const TwoDTreeCameraFinder* m_finder;
  TwoDTreeCameraFinder::Query m_query;
  std::unordered_map<unsigned long, Eigen::Vector2d> m_positions;
  std::vector<std::pair<double, unsigned long>> m_result;
  std::vector<Eigen::Vector2d> m_kept;  // the positions of m_result's cameras
  unsigned long m_k = 0;
  Eigen::Vector2d m_anchor = Eigen::Vector2d::Zero();
  double m_reach = 0.0;
};

}  // namespace quarn::stitching
