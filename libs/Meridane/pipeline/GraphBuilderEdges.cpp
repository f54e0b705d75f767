// Matching partners of the captures from their positions.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "Meridane/pipeline/GraphBuilderImpl.h"

namespace quarn::pipeline {
namespace {

constexpr std::size_t kNeighboursConsidered = 37;
// Partners closer in direction than this to one already chosen add little.
constexpr double kMinimumAngle = 0.2617993877991494;  // 15 degrees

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
  const Eigen::Vector2d q = item.localPosition.head<2>();
  std::vector<Candidate> candidates;
  for (const auto& found :
       m_capturePositionTree.nearest(q.x(), q.y(), kNeighboursConsidered, DBL_MAX)) {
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
  item.edgeSuggestions.clear();
  for (const Candidate* s : selected) item.edgeSuggestions.push_back(s->captureIndex);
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

}  // namespace quarn::pipeline
