/*
 * Pairs the features of two images by descriptor or by position and returns the pairs sorted by
 * ascending distance. match packs descriptors into words for the Hamming search, while
 * matchDistanceBias puts the second positions into a PositionTree and queries it with the mapped
 * first positions. Both then apply a ratio test to the nearest and second-nearest candidates, and
 * neither keeps state between calls.
 */
#include "Meridane/matching/Match.h"

#include <algorithm>
#include <cfloat>

#include "Meridane/matching/PositionTree.h"
#include "Meridane/matching/detail/HammingSearch.h"

namespace quarn::matching {
namespace {

std::vector<detail::DescriptorWords> toWords(const std::vector<features::Feature>& features) {
  const features::Descriptor lowWord(~0ULL);
  std::vector<detail::DescriptorWords> words(features.size());
  for (std::size_t i = 0; i < features.size(); ++i) {
    for (std::size_t w = 0; w < words[i].size(); ++w) {
      // The mask is needed because to_ullong throws when a bit above 63 is set. Bit 70 of the
      // descriptor, for example, lands in word 1 as bit 6.
      words[i][w] = ((features[i].descriptor >> (64 * w)) & lowWord).to_ullong();
    }
  }
  return words;
}

void sortByDistance(std::vector<Match>& matches) {
  std::sort(matches.begin(), matches.end(),
            [](const Match& a, const Match& b) { return a.distance < b.distance; });
}

}  // namespace

std::vector<Match> match(const std::vector<features::Feature>& first,
                         const std::vector<features::Feature>& second, double ratio) {
  std::vector<Match> matches;
  if (first.empty() || second.empty()) {
    return matches;
  }
  const std::vector<detail::DescriptorWords> queries = toWords(first);
  const std::vector<detail::DescriptorWords> train = toWords(second);
  std::vector<detail::NearestTwo> nearest(first.size());
  detail::findNearestTwo(queries.data(), queries.size(), train.data(), train.size(),
                         nearest.data());

  for (std::size_t i = 0; i < nearest.size(); ++i) {
    const detail::NearestTwo& n = nearest[i];
    // With ratio 0.75, a best distance of 60 passes against a second of 80 (60 >= 60) but not
    // against 79 (59.25). The pair is then stored with distance 60 / 384 = 0.15625.
    if (n.secondIndex != detail::kNoIndex &&
        static_cast<double>(n.secondDistance) * ratio >= static_cast<double>(n.bestDistance)) {
      matches.push_back(
          {i, n.bestIndex,
           static_cast<double>(n.bestDistance) / static_cast<double>(features::kDescriptorBits)});
    }
  }
  sortByDistance(matches);
  return matches;
}

std::vector<Match> matchDistanceBias(const std::vector<features::Feature>& first,
                                     const std::vector<features::Feature>& second,
                                     const Eigen::Matrix3d& secondFromFirst, double ratio) {
  PositionTree tree;
  for (std::size_t j = 0; j < second.size(); ++j) {
    tree.insert(second[j].x, second[j].y, static_cast<std::uint32_t>(j));
  }

  std::vector<Match> matches;
  const double ratioSquared = ratio * ratio;
  for (std::size_t i = 0; i < first.size(); ++i) {
    const Eigen::Vector3d mapped = secondFromFirst * Eigen::Vector3d(first[i].x, first[i].y, 1.0);
    const auto x = static_cast<float>(mapped.x() / mapped.z());
    const auto y = static_cast<float>(mapped.y() / mapped.z());
    const auto nearest = tree.nearest(x, y, 2, FLT_MAX);
    // Skips features with fewer than two candidates, as happens when the mapped z is 0, and those
    // with a second distance of 0, where the division below would be 0 / 0.
    if (nearest.size() != 2 || nearest[1].first == 0.0f) {
      continue;
    }
    const float r = nearest[0].first / nearest[1].first;
    // The tree returns squared distances, so the ratio is squared too. Distances 3 and 5 give 9 /
    // 25 = 0.36, which passes for ratio 0.75 (0.5625).
    if (ratioSquared > static_cast<double>(r)) {
      matches.push_back({i, nearest[0].second, static_cast<double>(r)});
    }
  }
  sortByDistance(matches);
  return matches;
}

}  // namespace quarn::matching
