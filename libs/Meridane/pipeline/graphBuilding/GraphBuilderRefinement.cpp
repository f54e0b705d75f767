// Weak pairs matched again on finer features: where neighbouring strips meet in a narrow
// band, the band holds a tenth of each frame's features and its pairs keep a few dozen ties.
// Detecting on finer reductions inside that band only, for the frames of those pairs only, gives
// the band several times the ties without making every frame's detection and every pair's
// matching dearer.

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include <Eigen/Geometry>

#include "Common/utils/Log.h"
#include "Common/utils/Stopwatch.h"
#include "Meridane/pipeline/graphBuilding/EdgeBuilding.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"
#include "Meridane/pipeline/graphBuilding/ParallelForEach.h"
#include "Meridane/pipeline/rigAlignment/BandFeatures.h"

namespace quarn::pipeline {

namespace {

// On 10 % side overlap, reductions narrower than 2000 pixels with 10000 features a frame (1333
// pixels for a 4000-pixel frame) give the pairs across the strips 4 to 8 times the ties of
// reductions narrower than 1000 pixels with 3500 (800 pixels).
constexpr std::size_t kFineFeatures = 10000;
constexpr std::size_t kFineDownsampledWidth = 2000;
// A region's share of the features when it is a small part of the frame.
constexpr std::size_t kMinRegionFeatures = 500;
// Pairs whose frames share more than a quarter of a frame are weak for want of texture or of a
// lens, not of room: finer features would cost much of a frame's detection for little, and on
// the matrix's strips with 40 % side overlap under 3 m GPS noise they moved the map more than
// they held it.
constexpr double kMaxBandShare = 0.25;
// Around the band the frames are expected to share, for GPS errors, relief and tilt.
constexpr double kBandMargin = 0.08;  // of the frame's larger side
// Closer neighbours tell too little of the direction from one frame to the other.
constexpr double kMinBaselineM = 1.0;

using FrameRegion = GraphBuilderImpl::FrameRegion;
using NodePair = GraphBuilderImpl::NodePair;

std::optional<std::uint64_t> edgeBetween(const graph::CameraGraph& graph, std::uint64_t a,
                                         std::uint64_t b) {
  for (const std::uint64_t id : graph.nodes().at(a).edges) {
    const auto& edge = graph.edges().at(id);
    if ((edge.from == a && edge.to == b) || (edge.from == b && edge.to == a)) return id;
  }
  return std::nullopt;
}

void shiftMatches(std::vector<graph::EdgePayload::Match>& matches, std::uint64_t first,
                  std::uint64_t second) {
  for (auto& [a, b] : matches) {
    a += first;
    b += second;
  }
}

// The pairs that no two trusted edges join through a common neighbour: where strips share
// enough ground, a weak pair across them (frames that meet at a corner) is held by the trusted
// pairs beside it, and finer features would add little.
std::vector<NodePair> unbridgedPairs(const graph::CameraGraph& graph,
                                     const std::vector<NodePair>& pairs) {
  std::unordered_map<std::uint64_t, std::set<std::uint64_t>> trusted;
  for (const auto& edge : graph.edges()) {
    if (edge.payload.inlierMatches.size() < GraphBuilderImpl::kMinTrustedInliers) continue;
    trusted[edge.from].insert(edge.to);
    trusted[edge.to].insert(edge.from);
  }
  std::vector<NodePair> unbridged;
  for (const auto& [a, b] : pairs) {
    const std::set<std::uint64_t>& first = trusted[a];
    const std::set<std::uint64_t>& second = trusted[b];
    const bool bridged = std::any_of(first.begin(), first.end(),
                                     [&second](std::uint64_t x) { return second.count(x) > 0; });
    if (!bridged) unbridged.emplace_back(a, b);
  }
  return unbridged;
}

// How a frame looking down sees the ground: a ground offset d (metres east and north of the
// capture) lies at centre + toFrame * d, toFrame being a scaled rotation mirrored, as the rows of
// a frame run south when its columns run east.
struct FrameOnGround {
  Eigen::Vector2d centre;    // pixels
  Eigen::Vector2d position;  // metres
  Eigen::Matrix2d toFrame;
};

// From the node's trusted edges: each carries its partner's centre into the node's frame (a
// similarity fitted to its inliers), against the partner's offset by GPS. None without a
// trusted edge to a partner at least kMinBaselineM away, or when the partners' centres all
// land on the frame's own.
std::optional<FrameOnGround> frameOnGround(const graph::CameraGraph& graph, std::uint64_t node) {
  const graph::NodePayload& payload = graph.nodes().at(node).payload;
  const Eigen::Vector2d centre = payload.principalPoint.cast<double>();
  const Eigen::Vector2d position = payload.initialPosition.head<2>();
  // toFrame = [[a, b], [b, -a]], by least squares over the edges' (offset, centre) pairs
  Eigen::Vector2d sum = Eigen::Vector2d::Zero();
  double weight = 0.0;
  for (const std::uint64_t id : graph.nodes().at(node).edges) {
    const auto& edge = graph.edges().at(id);
    const auto& inliers = edge.payload.inlierMatches;
    if (inliers.size() < GraphBuilderImpl::kMinTrustedInliers) continue;
    const bool from = edge.from == node;
    const graph::NodePayload& partner = graph.nodes().at(from ? edge.to : edge.from).payload;
    const Eigen::Vector2d offset = partner.initialPosition.head<2>() - position;
    if (offset.norm() < kMinBaselineM) continue;
    const auto count = static_cast<Eigen::Index>(inliers.size());
    Eigen::Matrix2Xd mine(2, count);
    Eigen::Matrix2Xd theirs(2, count);
    for (Eigen::Index k = 0; k < count; ++k) {
      const auto [a, b] = inliers[static_cast<std::size_t>(k)];
      const features::Feature& own = payload.features.at(from ? a : b);
      const features::Feature& other = partner.features.at(from ? b : a);
      mine.col(k) << own.x, own.y;
      theirs.col(k) << other.x, other.y;
    }
    const Eigen::Matrix3d similarity = Eigen::umeyama(theirs, mine, true);
    const Eigen::Vector2d seen =
        similarity.topLeftCorner<2, 2>() * partner.principalPoint.cast<double>() +
        similarity.topRightCorner<2, 1>() - centre;
    sum += Eigen::Vector2d(offset.x() * seen.x() - offset.y() * seen.y(),
                           offset.y() * seen.x() + offset.x() * seen.y());
    weight += offset.squaredNorm();
  }
  if (weight == 0.0) return std::nullopt;
  const Eigen::Vector2d ab = sum / weight;
  // partners seen where the frame's own centre is tell no scale, and nothing inverts it
  if (!ab.allFinite() || ab.squaredNorm() == 0.0) return std::nullopt;
  Eigen::Matrix2d toFrame;
  toFrame << ab.x(), ab.y(), ab.y(), -ab.x();
  return FrameOnGround{centre, position, toFrame};
}

FrameRegion frameOf(const FrameOnGround& frame) {
  return FrameRegion(Eigen::Vector2d::Zero(), 2.0 * frame.centre);
}

// The part of the first frame that sees the ground the second sees, on flat ground.
FrameRegion sharedRegion(const FrameOnGround& first, const FrameOnGround& second) {
  const Eigen::Matrix2d secondToFirst = first.toFrame * second.toFrame.inverse();
  const Eigen::Vector2d shift = first.toFrame * (second.position - first.position);
  const FrameRegion whole = frameOf(second);
  FrameRegion seen;
  for (const auto corner : {FrameRegion::BottomLeft, FrameRegion::BottomRight, FrameRegion::TopLeft,
                            FrameRegion::TopRight}) {
    seen.extend(first.centre + shift + secondToFirst * (whole.corner(corner) - second.centre));
  }
  return seen.intersection(frameOf(first));
}

double shareOf(const FrameRegion& region, const FrameOnGround& frame) {
  return region.isEmpty() ? 0.0 : region.volume() / frameOf(frame).volume();
}

FrameRegion withMargin(const FrameRegion& region, const FrameOnGround& frame) {
  const Eigen::Vector2d size = frameOf(frame).sizes();
  const Eigen::Vector2d margin = Eigen::Vector2d::Constant(kBandMargin * size.maxCoeff());
  return FrameRegion(region.min() - margin, region.max() + margin).intersection(frameOf(frame));
}

// Overlapping regions become the box around them, until none overlap.
std::vector<FrameRegion> merged(std::vector<FrameRegion> regions) {
  for (bool merging = true; merging;) {
    merging = false;
    for (std::size_t i = 0; i < regions.size() && !merging; ++i) {
      for (std::size_t j = i + 1; j < regions.size() && !merging; ++j) {
        if (regions[i].intersects(regions[j])) {
          regions[i].extend(regions[j]);
          regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(j));
          merging = true;
        }
      }
    }
  }
  return regions;
}

// The weak pairs whose frames are expected to share a band narrow enough, with the band (and a
// margin) in each frame, merged by frame. Pairs of frames without trusted edges are left: nothing
// tells where they meet.
struct Bands {
  std::vector<NodePair> pairs;
  std::map<std::uint64_t, std::vector<FrameRegion>> regions;  // by node
};

Bands bandsOfWeakPairs(const graph::CameraGraph& graph, const std::vector<NodePair>& pairs) {
  std::map<std::uint64_t, std::optional<FrameOnGround>> frames;
  const auto frameOfNode = [&](std::uint64_t node) -> const std::optional<FrameOnGround>& {
    const auto found = frames.find(node);
    if (found != frames.end()) return found->second;
    return frames.emplace(node, frameOnGround(graph, node)).first->second;
  };
  Bands bands;
  for (const auto& [a, b] : pairs) {
    const std::optional<FrameOnGround>& first = frameOfNode(a);
    const std::optional<FrameOnGround>& second = frameOfNode(b);
    if (!first || !second) continue;
    const FrameRegion inFirst = sharedRegion(*first, *second);
    const FrameRegion inSecond = sharedRegion(*second, *first);
    if (std::max(shareOf(inFirst, *first), shareOf(inSecond, *second)) > kMaxBandShare) continue;
    const FrameRegion firstBand = withMargin(inFirst, *first);
    const FrameRegion secondBand = withMargin(inSecond, *second);
    if (firstBand.isEmpty() || secondBand.isEmpty()) continue;
    bands.pairs.emplace_back(a, b);
    bands.regions[a].push_back(firstBand);
    bands.regions[b].push_back(secondBand);
  }
  for (auto& [node, regions] : bands.regions) regions = merged(std::move(regions));
  return bands;
}

// work(item) for every item, `threads` side by side, asking keepGoing on this thread between
// each round of them (the caller's answers need not come from other threads); false when it
// said stop, with items left.
template <typename Item, typename Work>
bool inBatches(std::vector<Item>& items, std::size_t threads,
               const std::function<bool()>& keepGoing, Work work) {
  const std::size_t batch = std::max<std::size_t>(threads, 1);
  for (std::size_t first = 0; first < items.size(); first += batch) {
    if (first > 0 && !keepGoing()) return false;
    const auto begin = items.begin() + static_cast<std::ptrdiff_t>(first);
    const auto end =
        items.begin() + static_cast<std::ptrdiff_t>(std::min(first + batch, items.size()));
    parallelForEach(begin, end, threads, {}, work);
  }
  return true;
}

}  // namespace

std::vector<GraphBuilderImpl::NodePair> GraphBuilderImpl::weakPairsOf(
    const std::vector<std::uint64_t>& nodeIds,
    const std::vector<std::vector<std::uint64_t>>& candidates,
    const std::vector<NodeEdges>& edges) {
  std::vector<NodePair> weak;
  for (std::size_t i = 0; i < nodeIds.size() && i < candidates.size(); ++i) {
    for (const std::uint64_t partner : candidates[i]) {
      const auto found =
          std::find_if(edges[i].begin(), edges[i].end(),
                       [partner](const auto& edge) { return edge.first == partner; });
      if (found == edges[i].end() || found->second.inlierMatches.size() < kMinTrustedInliers) {
        weak.emplace_back(nodeIds[i], partner);
      }
    }
  }
  return weak;
}

GraphBuilderImpl::RegionFeatureExtractor GraphBuilderImpl::fineFeatureExtractor(
    const features::FeatureExtractionParameters& parameters) {
  if (parameters.numFeatures >= kFineFeatures &&
      parameters.maxDownsampledWidth >= kFineDownsampledWidth) {
    return nullptr;
  }
  features::FeatureExtractionParameters fine = parameters;
  fine.numFeatures = std::max(parameters.numFeatures, kFineFeatures);
  fine.maxDownsampledWidth = std::max(parameters.maxDownsampledWidth, kFineDownsampledWidth);
  return [fine](const geocamera::GeolocatedCamera& camera, const std::vector<FrameRegion>& regions,
                float hint, std::vector<features::Feature>& features) {
    const image::ImageBase* image = camera.getFeaturesImage();
    if (!image) {
      throw std::runtime_error("The capture of " + camera.getFeaturesImageFilename() +
                               " holds no image to extract features from");
    }
    const image::U8Plane band = features::featurePlane(*image, featureBandPriority());
    features.clear();
    // from the frame's pixels to the band's, should they differ
    const double toBand = static_cast<double>(band.cols()) / (2.0 * camera.imageCenter().x());
    for (const FrameRegion& inFrame : regions) {
      const FrameRegion region(toBand * inFrame.min(), toBand * inFrame.max());
      features::BandRegion cut;
      cut.col = static_cast<Eigen::Index>(std::floor(region.min().x()));
      cut.row = static_cast<Eigen::Index>(std::floor(region.min().y()));
      cut.cols = static_cast<Eigen::Index>(std::ceil(region.max().x())) - cut.col;
      cut.rows = static_cast<Eigen::Index>(std::ceil(region.max().y())) - cut.row;
      // the region's share of the frame's features
      features::FeatureExtractionParameters ofRegion = fine;
      ofRegion.numFeatures =
          std::max(kMinRegionFeatures,
                   static_cast<std::size_t>(static_cast<double>(fine.numFeatures) *
                                            region.volume() / static_cast<double>(band.size())));
      std::vector<features::Feature> found;
      float nextHint = 0.0f;
      features::extractFeaturesAkazeInRegion(band, cut, hint, found, nextHint, ofRegion);
      features.insert(features.end(), found.begin(), found.end());
    }
  };
}

std::vector<features::Feature> GraphBuilderImpl::fineFeaturesOf(
    std::uint64_t node, const std::vector<FrameRegion>& regions,
    const std::unordered_map<std::uint64_t, const CaptureItem*>& items, float thresholdHint) {
  std::vector<features::Feature> features;
  const auto kept = m_results.cameras.find(node);
  if (kept == m_results.cameras.end() || !kept->second) return features;
  const geocamera::GeolocatedCamera& camera = *kept->second;
  // A camera past the pixel budget has let its pixels go: they are decoded again.
  std::unique_ptr<geocamera::GeolocatedCamera> loaded;
  if (!camera.getFeaturesImage()) {
    const auto item = items.find(node);
    if (item != items.end()) loaded = loadCapture(*item->second, false);
  }
  // The pair keeps its edge when the finer extraction fails.
  try {
    m_fineFeatureExtractor(loaded ? *loaded : camera, regions, thresholdHint, features);
  } catch (const std::exception& error) {
    QUARN_LOG(log::LogLevel::WARNING)
        << "No finer features for " << camera.getFeaturesImageFilename() << ": " << error.what();
    features.clear();
  }
  toIdealFrame(camera, features);
  return features;
}

void GraphBuilderImpl::refineWeakPairs(const std::vector<NodePair>& pairs,
                                       const std::function<bool()>& keepGoing) {
  if (pairs.empty() || !m_fineFeatureExtractor || m_nodesOnly) return;
  const utils::StopwatchLogger timer("Match weak pairs on finer features");
  auto& graph = m_results.graph;
  const Bands bands = bandsOfWeakPairs(graph, unbridgedPairs(graph, pairs));
  if (bands.pairs.empty()) return;

  std::unordered_map<std::uint64_t, const CaptureItem*> items;
  for (const CaptureItem& item : m_captureItemQueues.validCaptures) {
    const auto node = m_captureToNode.find(item.captureIndex);
    if (node != m_captureToNode.end()) items[node->second] = &item;
  }
  // The finer features of each node, with its frame, as an edge is built from.
  std::map<std::uint64_t, graph::NodePayload> fine;
  for (const auto& [node, regions] : bands.regions) {
    graph::NodePayload& payload = fine[node];
    payload.principalPoint = graph.nodes().at(node).payload.principalPoint;
    payload.focalLength = graph.nodes().at(node).payload.focalLength;
  }
  std::vector<std::pair<const std::uint64_t, graph::NodePayload>*> nodes;
  for (auto& entry : fine) nodes.push_back(&entry);
  const float hint = getFeatureThreshold();
  const bool extracted = inBatches(nodes, m_numThreads, keepGoing, [&](auto* entry) {
    entry->second.features =
        fineFeaturesOf(entry->first, bands.regions.at(entry->first), items, hint);
  });

  struct Refined {
    std::uint64_t first;  // the smaller node id, as edges are oriented
    std::uint64_t second;
    std::optional<graph::EdgePayload> edge;
  };
  std::vector<Refined> refined;
  for (const auto& [a, b] : bands.pairs) refined.push_back({std::min(a, b), std::max(a, b), {}});
  const bool matched = extracted && inBatches(refined, m_numThreads, keepGoing, [&](Refined& pair) {
                         graph::EdgePayload edge;
                         if (buildEdge(fine.at(pair.first), fine.at(pair.second), edge)) {
                           pair.edge = std::move(edge);
                         }
                       });
  if (!matched) {
    QUARN_LOG(log::LogLevel::NOTICE) << "Stopped before the weak pairs were matched again";
    return;
  }

  // Where a node's finer features begin in its features, once appended.
  std::map<std::uint64_t, std::uint64_t> offsets;
  const auto offsetOf = [&](std::uint64_t node) {
    const auto [entry, inserted] = offsets.try_emplace(node, 0);
    if (inserted) {
      std::vector<features::Feature>& features = graph.nodes().at(node).payload.features;
      entry->second = features.size();
      const std::vector<features::Feature>& finer = fine.at(node).features;
      features.insert(features.end(), finer.begin(), finer.end());
    }
    return entry->second;
  };
  std::size_t taken = 0;
  for (Refined& pair : refined) {
    if (!pair.edge) continue;
    const std::optional<std::uint64_t> id = edgeBetween(graph, pair.first, pair.second);
    const std::size_t before = id ? graph.edges().at(*id).payload.inlierMatches.size() : 0;
    if (pair.edge->inlierMatches.size() <= before) continue;
    const std::uint64_t first = offsetOf(pair.first);
    const std::uint64_t second = offsetOf(pair.second);
    shiftMatches(pair.edge->inlierMatches, first, second);
    shiftMatches(pair.edge->matches, first, second);
    QUARN_LOG(log::LogLevel::INFO)
        << "Pair " << pair.first << "-" << pair.second << ": " << pair.edge->inlierMatches.size()
        << " inliers on finer features instead of " << before;
    if (id) {
      graph.edges().at(*id).payload = std::move(*pair.edge);
    } else {
      graph.addEdge(pair.first, pair.second, *pair.edge);
    }
    ++taken;
  }
  QUARN_LOG(log::LogLevel::NOTICE)
      << "Matched " << refined.size() << " of " << pairs.size() << " weak pairs, of " << fine.size()
      << " captures, on finer features; " << taken << " took the finer edge";
}

}  // namespace quarn::pipeline
