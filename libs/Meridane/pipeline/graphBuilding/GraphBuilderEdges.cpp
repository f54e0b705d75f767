// Matching partners of the captures from their positions.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numeric>
#include <unordered_map>
#include <vector>

#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"

namespace quarn::pipeline {
namespace {

constexpr std::size_t kNeighboursConsidered = 37;
// Partners closer in direction than this to one already chosen add little.
constexpr double kMinimumAngle = 0.2617993877991494;  // 15 degrees
// A survey's images lie a fraction of a footprint apart: a partner ten median spacings away
// shares no ground with a capture.
constexpr double kOverlapReach = 10.0;

struct Candidate {
  std::uint64_t captureIndex;
  double distance;
  Eigen::Vector2d direction;  // unit, or zero for a capture at the same place
};

}  // namespace

void GraphBuilderImpl::buildEdgeSuggestions() {
  for (const CaptureItem& item : m_parsedPathsQueue) {
    const double x = item.localPosition.x();
    const double y = item.localPosition.y();
    const auto nearest = m_capturePositionTree.nearest(x, y, 1, DBL_MAX);
    if (!nearest.empty() && nearest.front().item.captureIndex == item.captureIndex) continue;
    m_capturePositionTree.insert(x, y, {item.captureIndex, x, y});
  }
  for (CaptureItem& item : m_parsedPathsQueue) {
    if (item.edgeSuggestions.empty()) buildEdgeSuggestionsForCaptureItem(item);
  }
  buildReciprocalEdges();
}

// Among the nearest captures, the closest ones in clearly different
// directions, up to a distance set by the first neighbours: ten times the
// nearest, then 1.2 times the diagonal of the second and third.
void GraphBuilderImpl::buildEdgeSuggestionsForCaptureItem(CaptureItem& item) const {
  item.edgeSuggestions.clear();
  for (const auto& [partner, distance] : edgeSuggestionsIn(m_capturePositionTree, item)) {
    item.edgeSuggestions.push_back(partner);
  }
}

std::vector<std::pair<std::uint64_t, double>> GraphBuilderImpl::edgeSuggestionsIn(
    const CapturePositionTree& tree, const CaptureItem& item) {
  const Eigen::Vector2d q = item.localPosition.head<2>();
  std::vector<Candidate> candidates;
  for (const auto& found : tree.nearest(q.x(), q.y(), kNeighboursConsidered, DBL_MAX)) {
    if (found.item.captureIndex == item.captureIndex) continue;
    const Eigen::Vector2d offset = Eigen::Vector2d(found.item.x, found.item.y) - q;
    const double length = offset.norm();
    candidates.push_back(
        {found.item.captureIndex, std::sqrt(found.squaredDistance),
         length > 0.0 ? Eigen::Vector2d(offset / length) : Eigen::Vector2d::Zero()});
  }
  std::sort(candidates.begin(), candidates.end(),
            [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });

  double limit = DBL_MAX;
  std::vector<const Candidate*> selected;
  for (const Candidate& candidate : candidates) {
    if (candidate.distance > limit) break;
    const bool sameDirection =
        std::any_of(selected.begin(), selected.end(), [&candidate](const Candidate* s) {
          // rounding can take the product of two equal directions past 1
          const double cosine = std::clamp(s->direction.dot(candidate.direction), -1.0, 1.0);
          return std::acos(cosine) < kMinimumAngle;
        });
    if (sameDirection) continue;
    selected.push_back(&candidate);
    if (selected.size() == 1) {
      limit = 10.0 * candidate.distance;
    } else if (selected.size() == 3) {
      limit = 1.2 * std::hypot(selected[1]->distance, selected[2]->distance);
    }
  }
  std::vector<std::pair<std::uint64_t, double>> suggestions;
  for (const Candidate* s : selected) suggestions.emplace_back(s->captureIndex, s->distance);
  return suggestions;
}

void GraphBuilderImpl::buildReciprocalEdges() {
  std::unordered_map<std::uint64_t, std::size_t> positions;
  for (std::size_t i = 0; i < m_parsedPathsQueue.size(); ++i) {
    positions[m_parsedPathsQueue[i].captureIndex] = i;
  }
  for (CaptureItem& item : m_parsedPathsQueue) {
    // by index: a capture suggested to itself would grow the list being read
    for (std::size_t s = 0; s < item.edgeSuggestions.size(); ++s) {
      const auto partner = positions.find(item.edgeSuggestions[s]);
      if (partner == positions.end()) continue;
      std::vector<std::uint64_t>& back = m_parsedPathsQueue[partner->second].edgeSuggestions;
      if (std::find(back.begin(), back.end(), item.captureIndex) == back.end()) {
        back.push_back(item.captureIndex);
      }
    }
  }
}

std::vector<std::vector<std::size_t>> GraphBuilderImpl::capturesNotConnected(
    const std::deque<CaptureItem>& items) const {
  // the captures of earlier runs are in the tree already: together they are node n
  const std::size_t n = items.size();
  const bool earlierRuns = m_capturePositionTree.size() > 0;
  CapturePositionTree tree = m_capturePositionTree;
  std::unordered_map<std::uint64_t, std::size_t> nodeOf;
  for (std::size_t i = 0; i < n; ++i) {
    const CaptureItem& item = items[i];
    nodeOf[item.captureIndex] = i;
    const double x = item.localPosition.x();
    const double y = item.localPosition.y();
    const auto nearest = tree.nearest(x, y, 1, DBL_MAX);
    if (!nearest.empty() && nearest.front().item.captureIndex == item.captureIndex) continue;
    tree.insert(x, y, {item.captureIndex, x, y});
  }

  std::vector<double> spacings;
  for (const CaptureItem& item : items) {
    for (const auto& found :
         tree.nearest(item.localPosition.x(), item.localPosition.y(), 2, DBL_MAX)) {
      if (found.item.captureIndex != item.captureIndex) {
        spacings.push_back(std::sqrt(found.squaredDistance));
        break;
      }
    }
  }
  double reach = DBL_MAX;
  if (!spacings.empty()) {
    const auto middle = spacings.begin() + static_cast<std::ptrdiff_t>(spacings.size() / 2);
    std::nth_element(spacings.begin(), middle, spacings.end());
    const double median = *middle;
    if (median > 0.0) reach = kOverlapReach * median;
  }

  std::vector<std::size_t> parent(n + 1);
  std::iota(parent.begin(), parent.end(), 0);
  const auto root = [&parent](std::size_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  };
  for (std::size_t i = 0; i < n; ++i) {
    for (const auto& [partner, distance] : edgeSuggestionsIn(tree, items[i])) {
      if (distance > reach) continue;
      const auto found = nodeOf.find(partner);
      // the smaller root wins, so that a group's root is its first capture
      const std::size_t a = root(i);
      const std::size_t b = root(found == nodeOf.end() ? n : found->second);
      parent[std::max(a, b)] = std::min(a, b);
    }
  }

  // the group of earlier runs, else the largest, the earliest of equal ones
  std::size_t kept = root(n);
  if (!earlierRuns) {
    std::vector<std::size_t> sizes(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i) ++sizes[root(i)];
    kept = static_cast<std::size_t>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
  }
  // a group's root is its first capture, so groups come in the order of their first captures
  std::vector<std::vector<std::size_t>> groups;
  std::unordered_map<std::size_t, std::size_t> groupOf;  // root: position in groups
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t r = root(i);
    if (r == kept) continue;
    const auto [entry, inserted] = groupOf.try_emplace(r, groups.size());
    if (inserted) groups.emplace_back();
    groups[entry->second].push_back(i);
  }
  return groups;
}

}  // namespace quarn::pipeline
