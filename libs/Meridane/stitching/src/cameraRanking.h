#pragma once

// The nearest cameras of the pixels of a tile as the 2-D tree finder answers them, without a tree
// search per pixel: a block of neighbouring pixels keeps the few cameras that can be among the
// nearest of any point of its box, and each pixel picks from those, nearest first, as many as it
// needs. The answers equal the finder's.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include "Meridane/stitching/include/stitching/CameraFinders.h"

namespace quarn::stitching {

class CameraRanking {
 public:
  struct Candidate {
    double squaredDistance = 0.0;  // horizontal, as the finder computes it
    unsigned long id = 0;
    std::size_t center = 0;  // index in the finder's centers()
  };

  // Answers up to k cameras per point.
  CameraRanking(const TwoDTreeCameraFinder& finder, unsigned long k)
      : m_finder(&finder), m_query(finder.makeQuery()), m_k(k) {
    const std::vector<CameraCenter>& centers = finder.centers();
    for (std::size_t i = 0; i < centers.size(); ++i) m_centerOf.emplace(centers[i].first, i);
  }

  // Keeps the cameras that may be among the k nearest of some point of `box` (map units). For
  // a point p of the box, within h (half the box's diagonal) of its centre o, the k-th nearest
  // camera lies within R + h of p, R being the k-th nearest distance of o: so only cameras within
  // R + 2h of o can be among p's k nearest.
  void startBlock(const Eigen::AlignedBox2d& box) {
    m_x.clear();
    m_y.clear();
    m_id.clear();
    m_center.clear();
    m_distance.clear();
    const std::size_t total = m_finder->centers().size();
    const Eigen::Vector2d middle = box.center();
    const double halfDiagonal = 0.5 * box.diagonal().norm();
    const bool finite = middle.allFinite() && std::isfinite(halfDiagonal);
    if (!finite) {
      // every camera: the points, not numbers either, are left to the tree
      for (std::size_t center = 0; center < total; ++center) addMember(center);
      m_numbers = false;
      return;
    }
    double squaredReach = DBL_MAX;
    if (total > m_k) {
      const auto& nearest = m_finder->findNearestCameras(m_query, middle, m_k, DBL_MAX);
      if (nearest.size() == m_k) {
        // the margin covers the rounding of the distances, far below a micrometre here
        const double reach = (std::sqrt(nearest.back().first) + 2.0 * halfDiagonal) * (1.0 + 1e-9);
        squaredReach = reach * reach + 1e-12;
      }
    }
    // nearest first: the order the block's first point mostly keeps
    for (const auto& [distance, id] :
         m_finder->findNearestCameras(m_query, middle, total, squaredReach))
      addMember(m_centerOf.at(id));
    const auto isFinite = [](double value) { return std::isfinite(value); };
    m_numbers = std::all_of(m_x.begin(), m_x.end(), isFinite) &&
                std::all_of(m_y.begin(), m_y.end(), isFinite);
  }

  // Calls visit(candidate) for up to k cameras nearest to `point`, nearest first, as the
  // finder's findNearestCameras gives them without a distance bound, until it answers false;
  // `point` must lie in the box of the last startBlock. The block's cameras are sorted by
  // distance from the order the last point gave them, which mostly holds.
  template <typename Visit>
  void find(const Eigen::Vector2d& point, Visit&& visit) {
    const std::size_t members = m_x.size();
    const double px = point.x();
    const double py = point.y();
    for (std::size_t i = 0; i < members; ++i) {
      // the tree's own arithmetic, so that the distances are the very same
      const double dx = m_x[i] - px;
      const double dy = m_y[i] - py;
      m_distance[i] = dx * dx + dy * dy;
    }
    const std::size_t kept = std::min<std::size_t>(m_k, members);
    if (!point.allFinite()) return visitTree(point, 0, visit);
    if (!sortByDistance()) return pickOneByOne(point, kept, visit);
    // Nearest first; equal distances are left to the tree: which of them it answers, and in
    // which order, is its own. The cameras before them are the tree's as well, being nearer than
    // all the others.
    constexpr double kBeyond = std::numeric_limits<double>::infinity();
    for (std::size_t position = 0; position < kept; ++position) {
      const double first = m_distance[position];
      const double second = position + 1 < members ? m_distance[position + 1] : kBeyond;
      if (!std::isfinite(first) || !(first < second)) return visitTree(point, position, visit);
      if (!visit(Candidate{first, m_id[position], m_center[position]})) return;
    }
  }

 private:
  // Sorts the members by their distances to the last point, keeping the order of equal ones;
  // false, leaving the order alone, when a distance is not a number. Neighbouring points mostly
  // rank the cameras alike, so that the members, kept in the last point's order, are nearly
  // sorted already.
  bool sortByDistance() {
    const std::size_t members = m_distance.size();
    // a finite point (find has seen to it) and finite cameras have distances that are numbers,
    // if infinite ones
    if (!m_numbers) {
      bool numbers = true;
      for (std::size_t i = 0; i < members; ++i) numbers &= !std::isnan(m_distance[i]);
      if (!numbers) return false;
    }
    for (std::size_t i = 1; i < members; ++i) {
      if (!(m_distance[i - 1] > m_distance[i])) continue;
      const double distance = m_distance[i];
      const double x = m_x[i];
      const double y = m_y[i];
      const unsigned long id = m_id[i];
      const std::size_t center = m_center[i];
      std::size_t j = i;
      for (; j > 0 && m_distance[j - 1] > distance; --j) {
        m_distance[j] = m_distance[j - 1];
        m_x[j] = m_x[j - 1];
        m_y[j] = m_y[j - 1];
        m_id[j] = m_id[j - 1];
        m_center[j] = m_center[j - 1];
      }
      m_distance[j] = distance;
      m_x[j] = x;
      m_y[j] = y;
      m_id[j] = id;
      m_center[j] = center;
    }
    return true;
  }

  // The same picks for distances that are not all numbers: the nearest camera not yet taken
  // each time, a distance that is not a number never being the nearest.
  template <typename Visit>
  void pickOneByOne(const Eigen::Vector2d& point, std::size_t kept, Visit&& visit) {
    const std::size_t members = m_x.size();
    constexpr double kTaken = std::numeric_limits<double>::infinity();
    for (std::size_t position = 0; position < kept; ++position) {
      // the nearest camera not yet taken, and the distance of the next one; without branches,
      // as the order of the distances is anybody's guess
      std::size_t nearest = members;
      double first = kTaken;
      double second = kTaken;
      for (std::size_t i = 0; i < members; ++i) {
        const double distance = m_distance[i];
        const bool nearer = distance < first;
        second = nearer ? first : std::min(second, distance);
        first = nearer ? distance : first;
        nearest = nearer ? i : nearest;
      }
      const bool lastPick = position + 1 == members;
      if (nearest == members || !std::isfinite(first) || (!lastPick && !(first < second)))
        return visitTree(point, position, visit);
      m_distance[nearest] = kTaken;
      if (!visit(Candidate{first, m_id[nearest], m_center[nearest]})) return;
    }
  }

  // The tree's candidates of `point` from `position` on.
  template <typename Visit>
  void visitTree(const Eigen::Vector2d& point, std::size_t position, Visit&& visit) {
    const auto& found = m_finder->findNearestCameras(m_query, point, m_k, DBL_MAX);
    for (std::size_t i = position; i < found.size(); ++i)
      if (!visit(Candidate{found[i].first, found[i].second, m_centerOf.at(found[i].second)}))
        return;
  }

  void addMember(std::size_t center) {
    const CameraCenter& camera = m_finder->centers()[center];
    m_x.push_back(camera.second.x());
    m_y.push_back(camera.second.y());
    m_id.push_back(camera.first);
    m_center.push_back(center);
    m_distance.push_back(0.0);
  }

  const TwoDTreeCameraFinder* m_finder;
  TwoDTreeCameraFinder::Query m_query;
  unsigned long m_k;
  std::unordered_map<unsigned long, std::size_t> m_centerOf;
  // The block's cameras, by member, in the order of the last point's distances.
  std::vector<double> m_x;
  std::vector<double> m_y;
  std::vector<unsigned long> m_id;
  std::vector<std::size_t> m_center;
  std::vector<double> m_distance;  // of the last point; infinite once taken one by one
  bool m_numbers = false;          // whether the block's cameras all lie at finite places
};

}  // namespace quarn::stitching
