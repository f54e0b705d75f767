// Graph building on the 18 frames of brighton-beach-dji (4000 x 2250, three strips of six),
// beside its peers in the same run.
//
// - BM_colmap: COLMAP 3.8 feature_extractor and exhaustive_matcher (CPU, 4 threads), once per
//   benchmark run (bench/ColmapPeer.h); its verified pairs are the reference of BM_processAll.
// - BM_processAll/threads: addImagePaths (untimed) and processAll in a forked child, with a
//   processed callback (so captures get thumbnails, as in the pipeline) and the memory limit
//   of the machine. Counters: wall and CPU seconds, the child's peak resident size, the memory
//   limit after the last chunk and the images still held, loaded nodes, edges, inlier edges,
//   edges that fell back to the identity, and of the suggested pairs that COLMAP verifies with
//   100 or more inliers how many are inlier edges here.
// - BM_openCvSameWork: the same work with OpenCV 4.6 on 15 threads (OpenCV's own threads off):
//   decoding, the green band reduced to 800 x 450, one AKAZE pass at the fifth threshold pass of
//   extraction (0.001 x 0.8^4) keeping the 3500 strongest, BFMatcher knn with the 0.75 ratio and
//   cv::findHomography (USAC_PROSAC) on the same suggested pairs.
// - BM_processAllBesideOpenCv: processAll on 15 threads and the OpenCV peer in turns.
// - BM_buildEdge: one pair (DJI_0025, DJI_0026) as the builder makes its edge; BM_ourProsac and
//   BM_cvFindHomographyProsac: the estimator alone on the same ratio-tested matches.
// - BM_graphAddEdge/captures: a survey's edges (four per capture) added through Graph::addEdge,
//   against a pair index (hash map of node pairs) giving the same ids.
// - BM_poolHandOuts/threads: DynamicIndices hand-outs against an atomic counter.
//
// The forked benchmarks come first: the in-process ones start OpenCV's threads, which a fork
// would not carry over.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "ColmapPeer.h"
#include "Common/utils/DynamicIndices.h"
#include "Common/utils/System.h"
#include "ForkedRun.h"
#include "ImageLibrarySetup.h"
#include "Meridane/cameradb/include/cameradb/CameraDocuments.h"
#include "Meridane/fitting/ransac/HomographyModel.h"
#include "Meridane/fitting/ransac/Ransac.h"
#include "Meridane/graph/Graph.h"
#include "Meridane/matching/Match.h"
#include "Meridane/pipeline/graphBuilding/EdgeBuilding.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"
#include "ProcessFigures.h"
#include "QuietLog.h"
#include "Velmora/sys/testing/SampleFiles.h"

namespace {

namespace fs = std::filesystem;
using quarn::bench::median;
using quarn::bench::runInChild;
using quarn::bench::StageClock;
using quarn::bench::StageCost;
using quarn::pipeline::GraphBuilderImpl;
using NamePair = std::pair<std::string, std::string>;

const quarn::bench::ImageLibrary kImageLibrary;

const quarn::bench::QuietLog kQuietLog;

constexpr int kPeerThreads = 15;
constexpr double kRatio = 0.75;
constexpr std::int64_t kColmapStrongInliers = 100;

const std::string kImageFolder = QUARN_SHARED_DATA_DIR "/brighton-beach-dji/images";

std::vector<std::string> brightonFrames() {
  return velmora::sys::testing::sampleFiles(kImageFolder, ".JPG");
}

std::string nameOf(const std::string& path) { return fs::path(path).filename().string(); }

std::unique_ptr<GraphBuilderImpl> makeBuilder(std::uint64_t threads, std::uint64_t maxMemoryKb) {
  auto builder = std::make_unique<GraphBuilderImpl>(
      maxMemoryKb, threads, quarn::features::FeatureExtractionParameters(), 8,
      quarn::cameradb::CameraXmlStrings{quarn::cameradb::getFullXMLstr(), {}});
  // no reflectance targets in a survey of RGB frames
  builder->setTargetDetector([](GraphBuilderImpl::CandidateGroups&,
                                const std::function<void(float)>&,
                                const std::function<bool()>&) {});
  return builder;
}

// The pairs the edge suggestions name, by image names in ascending order; the builder's
// pending files become its queued captures.
std::set<NamePair> suggestedPairs(GraphBuilderImpl& builder) {
  builder.preparePendingCaptures();
  std::map<std::uint64_t, std::string> names;
  for (const auto& capture : builder.getParsedPathsQueue()) {
    names[capture.captureIndex] = nameOf(capture.imagePaths.front());
  }
  std::set<NamePair> pairs;
  for (const auto& capture : builder.getParsedPathsQueue()) {
    for (const std::uint64_t other : capture.edgeSuggestions) {
      const auto found = names.find(other);
      if (found != names.end()) {
        pairs.insert(std::minmax(names.at(capture.captureIndex), found->second));
      }
    }
  }
  return pairs;
}

const quarn::bench::ColmapRun& colmap() {
  static const quarn::bench::ColmapRun run =
      quarn::bench::runColmap(kImageFolder, std::string(QUARN_BENCH_WORK_DIR) + "/colmap-brighton");
  return run;
}

// The pairs COLMAP verifies with at least 100 inliers.
const std::set<NamePair>& colmapStrongPairs() {
  static const std::set<NamePair> pairs = [] {
    std::set<NamePair> strong;
    if (!colmap().ok) return strong;
    for (const auto& [pair, inliers] : quarn::bench::colmapVerifiedPairs(colmap().database)) {
      if (inliers >= kColmapStrongInliers) strong.insert(pair);
    }
    return strong;
  }();
  return pairs;
}

void BM_colmap(benchmark::State& state) {
  for (auto _ : state) {
    const quarn::bench::ColmapRun& run = colmap();
    if (!run.ok) {
      state.SkipWithError("COLMAP did not run (see its log in the workspace)");
      return;
    }
    state.SetIterationTime(run.extractionS + run.matchingS);
    state.counters["extraction_s"] = run.extractionS;
    state.counters["matching_s"] = run.matchingS;
    state.counters["verified_pairs"] =
        static_cast<double>(quarn::bench::colmapVerifiedPairs(run.database).size());
    state.counters["pairs_100_inliers"] = static_cast<double>(colmapStrongPairs().size());
  }
}
BENCHMARK(BM_colmap)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

struct BuildFigures {
  bool ok = false;
  StageCost cost;
  double startRssMb = 0.0;  // the child's resident size when it starts, inherited from the bench
  double peakRssMb = 0.0;
  double limitMb = 0.0;
  double heldImagesMb = 0.0;
  double loadedNodes = 0.0;
  double edges = 0.0;
  double inlierEdges = 0.0;
  double identityFallbacks = 0.0;
  double colmapPairs = 0.0;      // suggested pairs that COLMAP verifies with 100 inliers or more
  double colmapPairsHere = 0.0;  // of those, inlier edges here
};

// `listMisses` names the pairs COLMAP verifies that are no inlier edge here, on stderr.
BuildFigures buildBrighton(std::uint64_t threads, const std::set<NamePair>& colmapPairs,
                           bool listMisses) {
  BuildFigures figures;
  figures.startRssMb = static_cast<double>(quarn::bench::resetPeakKb()) / 1024.0;
  auto builder = makeBuilder(threads, quarn::system::availableRAMMB() * 1024);
  builder->setProcessedCallback(
      [](const std::string&, const quarn::image::ImageBase*, const quarn::GpsCoordinates&) {});
  builder->addImagePaths(brightonFrames(), {});
  const std::set<NamePair> suggested = suggestedPairs(*builder);
  StageClock clock;
  builder->processAll([](quarn::pipeline::ProcessChunkStatus) { return true; });
  figures.cost = clock.stage();
  figures.peakRssMb = static_cast<double>(quarn::bench::statusKb("VmHWM")) / 1024.0;

  const auto& results = builder->getResults();
  figures.limitMb = static_cast<double>(builder->getMaxMemoryMb());
  figures.heldImagesMb = static_cast<double>(results.memoryInUseKb) / 1024.0;
  std::map<std::uint64_t, std::string> names;
  for (const auto& [id, camera] : results.cameras) names[id] = nameOf(camera->filenames().front());
  figures.loadedNodes = static_cast<double>(names.size());
  std::set<NamePair> inlierPairs;
  for (const auto& edge : results.graph.edges()) {
    ++figures.edges;
    if (edge.payload.inlierMatches.empty()) {
      ++figures.identityFallbacks;
    } else {
      ++figures.inlierEdges;
      if (names.count(edge.from) && names.count(edge.to)) {
        inlierPairs.insert(std::minmax(names.at(edge.from), names.at(edge.to)));
      }
    }
  }
  for (const NamePair& pair : colmapPairs) {
    if (!suggested.count(pair)) continue;
    ++figures.colmapPairs;
    if (inlierPairs.count(pair)) {
      ++figures.colmapPairsHere;
    } else if (listMisses) {
      std::fprintf(stderr, "COLMAP verifies %s-%s, here no inlier edge\n", pair.first.c_str(),
                   pair.second.c_str());
    }
  }
  figures.ok = figures.loadedNodes == 18;
  return figures;
}

// The time and memory counters of a forked run.
void reportRun(benchmark::State& state, const StageCost& cost, double peakRssMb) {
  state.SetIterationTime(cost.wallS);
  state.counters["wall_s"] = cost.wallS;
  state.counters["cpu_s"] = cost.cpuS;
  state.counters["peak_RSS_MB"] = peakRssMb;
}

void BM_processAll(benchmark::State& state) {
  const auto threads = static_cast<std::uint64_t>(state.range(0));
  const std::set<NamePair>& colmapPairs = colmapStrongPairs();
  for (auto _ : state) {
    const auto figures =
        runInChild([&] { return buildBrighton(threads, colmapPairs, threads == 15); });
    if (!figures || !figures->ok) {
      state.SkipWithError("the forked run failed or did not load all 18 frames");
      return;
    }
    reportRun(state, figures->cost, figures->peakRssMb);
    state.counters["start_RSS_MB"] = figures->startRssMb;
    state.counters["limit_MB"] = figures->limitMb;
    state.counters["held_images_MB"] = figures->heldImagesMb;
    state.counters["edges"] = figures->edges;
    state.counters["inlier_edges"] = figures->inlierEdges;
    state.counters["identity_fallbacks"] = figures->identityFallbacks;
    state.counters["colmap_pairs"] = figures->colmapPairs;
    state.counters["colmap_pairs_here"] = figures->colmapPairsHere;
  }
}
BENCHMARK(BM_processAll)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(15)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// task(i) for every i below count on `threads` workers sharing a counter.
template <typename Task>
void onWorkers(int threads, std::size_t count, const Task& task) {
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  for (int w = 0; w < threads; ++w) {
    workers.emplace_back([&] {
      for (std::size_t i = next++; i < count; i = next++) task(i);
    });
  }
  for (std::thread& worker : workers) worker.join();
}

struct PeerFigures {
  bool ok = false;
  StageCost cost;
  double peakRssMb = 0.0;
  double pairs = 0.0;
  double inlierEdges = 0.0;  // pairs with 20 or more inliers
};

PeerFigures openCvSameWork() {
  PeerFigures figures;
  cv::setNumThreads(1);
  const std::vector<std::string> frames = brightonFrames();
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  {
    auto builder = makeBuilder(1, 0);
    builder->addImagePaths(frames, {});
    std::map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < frames.size(); ++i) index[nameOf(frames[i])] = i;
    for (const NamePair& pair : suggestedPairs(*builder)) {
      pairs.emplace_back(index.at(pair.first), index.at(pair.second));
    }
  }
  quarn::bench::resetPeakKb();
  StageClock clock;
  // the extraction's reduction of 4000 x 2250 frames: block means of 5 x 5
  const cv::Size reduced(800, 450);
  const float threshold = 0.001f * 0.8f * 0.8f * 0.8f * 0.8f;
  const int keep = static_cast<int>(quarn::features::FeatureExtractionParameters().numFeatures);
  std::vector<std::vector<cv::KeyPoint>> keypoints(frames.size());
  std::vector<cv::Mat> descriptors(frames.size());
  onWorkers(kPeerThreads, frames.size(), [&](std::size_t i) {
    const cv::Mat frame = cv::imread(frames[i], cv::IMREAD_COLOR);
    cv::Mat green;
    cv::extractChannel(frame, green, 1);
    cv::Mat small;
    cv::resize(green, small, reduced, 0, 0, cv::INTER_AREA);
    std::vector<cv::KeyPoint> found;
    cv::Mat all;
    cv::AKAZE::create(cv::AKAZE::DESCRIPTOR_MLDB, 384, 3, threshold, 4, 4, cv::KAZE::DIFF_PM_G2)
        ->detectAndCompute(small, cv::noArray(), found, all);
    std::vector<int> order(found.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return found[a].response > found[b].response; });
    order.resize(std::min<std::size_t>(order.size(), keep));
    descriptors[i] = cv::Mat(static_cast<int>(order.size()), all.cols, all.type());
    for (std::size_t k = 0; k < order.size(); ++k) {
      keypoints[i].push_back(found[order[k]]);
      all.row(order[k]).copyTo(descriptors[i].row(static_cast<int>(k)));
    }
  });
  std::vector<char> inlierEdge(pairs.size(), 0);
  onWorkers(kPeerThreads, pairs.size(), [&](std::size_t p) {
    const auto [a, b] = pairs[p];
    std::vector<std::vector<cv::DMatch>> knn;
    cv::BFMatcher(cv::NORM_HAMMING).knnMatch(descriptors[a], descriptors[b], knn, 2);
    std::vector<cv::DMatch> matches;
    for (const auto& candidates : knn) {
      if (candidates.size() == 2 && candidates[0].distance <= kRatio * candidates[1].distance) {
        matches.push_back(candidates[0]);
      }
    }
    if (matches.size() < 10) return;
    std::sort(matches.begin(), matches.end(),
              [](const cv::DMatch& x, const cv::DMatch& y) { return x.distance < y.distance; });
    std::vector<cv::Point2f> from;
    std::vector<cv::Point2f> to;
    for (const cv::DMatch& match : matches) {
      from.push_back(keypoints[a][match.queryIdx].pt);
      to.push_back(keypoints[b][match.trainIdx].pt);
    }
    // 3 x the summed uncertainty of two features found on the reductions: 6 of their pixels
    cv::Mat mask;
    const cv::Mat homography =
        cv::findHomography(from, to, cv::USAC_PROSAC, 6.0, mask, 1500, 0.995);
    inlierEdge[p] = !homography.empty() && cv::countNonZero(mask) >= 20 ? 1 : 0;
  });
  figures.cost = clock.stage();
  figures.peakRssMb = static_cast<double>(quarn::bench::statusKb("VmHWM")) / 1024.0;
  figures.pairs = static_cast<double>(pairs.size());
  figures.inlierEdges = static_cast<double>(std::count(inlierEdge.begin(), inlierEdge.end(), 1));
  figures.ok = true;
  return figures;
}

void BM_openCvSameWork(benchmark::State& state) {
  for (auto _ : state) {
    const auto figures = runInChild(openCvSameWork);
    if (!figures || !figures->ok) {
      state.SkipWithError("the forked run failed");
      return;
    }
    reportRun(state, figures->cost, figures->peakRssMb);
    state.counters["pairs"] = figures->pairs;
    state.counters["inlier_edges"] = figures->inlierEdges;
  }
}
BENCHMARK(BM_openCvSameWork)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// processAll on 15 threads and the OpenCV peer in turns, so that both meet the same load of the
// machine: the medians of five rounds, and the median of the rounds' wall-time ratios.
void BM_processAllBesideOpenCv(benchmark::State& state) {
  constexpr int kRounds = 5;
  const std::set<NamePair>& colmapPairs = colmapStrongPairs();
  for (auto _ : state) {
    std::vector<double> oursWall, peerWall, ratios, oursCpu, peerCpu, oursPeak, peerPeak;
    for (int round = 0; round < kRounds; ++round) {
      const auto ours = runInChild([&] { return buildBrighton(kPeerThreads, colmapPairs, false); });
      const auto peer = runInChild(openCvSameWork);
      if (!ours || !ours->ok || !peer || !peer->ok) {
        state.SkipWithError("a forked run failed");
        return;
      }
      oursWall.push_back(ours->cost.wallS);
      peerWall.push_back(peer->cost.wallS);
      ratios.push_back(ours->cost.wallS / peer->cost.wallS);
      oursCpu.push_back(ours->cost.cpuS);
      peerCpu.push_back(peer->cost.cpuS);
      oursPeak.push_back(ours->peakRssMb);
      peerPeak.push_back(peer->peakRssMb);
    }
    state.SetIterationTime(median(oursWall));
    state.counters["ours_wall_s"] = median(oursWall);
    state.counters["peer_wall_s"] = median(peerWall);
    state.counters["ratio"] = median(ratios);
    state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
    state.counters["ours_cpu_s"] = median(oursCpu);
    state.counters["peer_cpu_s"] = median(peerCpu);
    state.counters["ours_peak_RSS_MB"] = median(oursPeak);
    state.counters["peer_peak_RSS_MB"] = median(peerPeak);
  }
}
BENCHMARK(BM_processAllBesideOpenCv)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// --- in-process from here on

// The nodes of DJI_0025 and DJI_0026 (strip neighbours) with their features and calibration.
const std::vector<quarn::graph::NodePayload>& pairNodes() {
  static const std::vector<quarn::graph::NodePayload> nodes = [] {
    const std::vector<std::string> frames = brightonFrames();
    auto builder = makeBuilder(2, quarn::system::availableRAMMB() * 1024);
    builder->addImagePaths({frames.at(7), frames.at(8)}, {});
    builder->processAll([](quarn::pipeline::ProcessChunkStatus) { return true; });
    std::vector<quarn::graph::NodePayload> payloads;
    for (const auto& node : builder->getResults().graph.nodes()) payloads.push_back(node.payload);
    return payloads;
  }();
  return nodes;
}

// The ratio-tested matches of the pair as point pairs, best first, and the estimator's
// threshold, as buildEdge makes them.
struct PairMatches {
  quarn::fitting::HomographyModel::Points points;
  double threshold = 0.0;
};

const PairMatches& pairMatches() {
  static const PairMatches matches = [] {
    const auto& nodes = pairNodes();
    PairMatches result;
    double uncertainty = 0.0;
    const auto list = quarn::matching::match(nodes[1].features, nodes[0].features, kRatio);
    for (const auto& match : list) {
      const auto& a = nodes[1].features[match.index1];
      const auto& b = nodes[0].features[match.index2];
      result.points.emplace_back(Eigen::Vector2d(a.x, a.y), Eigen::Vector2d(b.x, b.y));
      uncertainty += static_cast<double>(a.scale) + static_cast<double>(b.scale);
    }
    result.threshold = 3.0 * uncertainty / static_cast<double>(list.size());
    return result;
  }();
  return matches;
}

void BM_buildEdge(benchmark::State& state) {
  const auto& nodes = pairNodes();
  if (nodes.size() != 2) {
    state.SkipWithError("the pair did not load");
    return;
  }
  std::size_t inliers = 0;
  for (auto _ : state) {
    quarn::graph::EdgePayload edge;
    quarn::pipeline::buildEdge(nodes[1], nodes[0], edge);
    inliers = edge.inlierMatches.size();
    benchmark::DoNotOptimize(edge.homography.data());
  }
  state.counters["matches"] = static_cast<double>(pairMatches().points.size());
  state.counters["inliers"] = static_cast<double>(inliers);
}
BENCHMARK(BM_buildEdge)->Unit(benchmark::kMillisecond);

void BM_ourProsac(benchmark::State& state) {
  const PairMatches& matches = pairMatches();
  std::size_t inliers = 0;
  for (auto _ : state) {
    std::mt19937 engine(0);
    quarn::fitting::HomographyModel model;
    std::vector<std::uint64_t> indices;
    quarn::fitting::ransac(engine, model, matches.points, matches.threshold, indices, 1, true, 20,
                           1500, 0.995);
    inliers = indices.size();
    benchmark::DoNotOptimize(model.homography().data());
  }
  state.counters["inliers"] = static_cast<double>(inliers);
}
BENCHMARK(BM_ourProsac)->Unit(benchmark::kMillisecond);

void BM_cvFindHomographyProsac(benchmark::State& state) {
  const PairMatches& matches = pairMatches();
  std::vector<cv::Point2d> from;
  std::vector<cv::Point2d> to;
  for (const auto& [p, q] : matches.points) {
    from.emplace_back(p.x(), p.y());
    to.emplace_back(q.x(), q.y());
  }
  int inliers = 0;
  for (auto _ : state) {
    cv::Mat mask;
    const cv::Mat homography =
        cv::findHomography(from, to, cv::USAC_PROSAC, matches.threshold, mask, 1500, 0.995);
    inliers = homography.empty() ? 0 : cv::countNonZero(mask);
    benchmark::DoNotOptimize(homography.data);
  }
  state.counters["inliers"] = inliers;
}
BENCHMARK(BM_cvFindHomographyProsac)->Unit(benchmark::kMillisecond);

// A survey of `captures` in strips of 100: each capture is joined to the one before it in its
// strip and to three of the strip before (about four edges per capture), added as the builder
// adds them, from the later capture to its smaller partners.
std::vector<std::pair<std::uint64_t, std::uint64_t>> surveyPairs(std::uint64_t captures) {
  constexpr std::uint64_t kStrip = 100;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> pairs;
  for (std::uint64_t n = 0; n < captures; ++n) {
    const std::uint64_t along = n % kStrip;
    if (along > 0) pairs.emplace_back(n, n - 1);
    if (n >= kStrip) {
      if (along > 0) pairs.emplace_back(n, n - kStrip - 1);
      pairs.emplace_back(n, n - kStrip);
      if (along + 1 < kStrip) pairs.emplace_back(n, n - kStrip + 1);
    }
  }
  return pairs;
}

quarn::graph::EdgePayload smallPayload() {
  quarn::graph::EdgePayload payload;
  payload.matches = {{1, 2}, {3, 4}};
  payload.inlierMatches = {{1, 2}};
  return payload;
}

void BM_graphAddEdge(benchmark::State& state) {
  const auto captures = static_cast<std::uint64_t>(state.range(0));
  const auto pairs = surveyPairs(captures);
  const quarn::graph::EdgePayload payload = smallPayload();
  for (auto _ : state) {
    state.PauseTiming();
    quarn::graph::CameraGraph graph;
    for (std::uint64_t n = 0; n < captures; ++n) graph.addNode({});
    state.ResumeTiming();
    for (const auto& [a, b] : pairs) graph.addEdge(a, b, payload);
    benchmark::DoNotOptimize(graph.edges().data());
  }
  state.counters["edges"] = static_cast<double>(pairs.size());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pairs.size()));
}
BENCHMARK(BM_graphAddEdge)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The peer: the same edges and ids, found through a hash map of node pairs.
void BM_pairIndexAddEdge(benchmark::State& state) {
  const auto captures = static_cast<std::uint64_t>(state.range(0));
  const auto pairs = surveyPairs(captures);
  const quarn::graph::EdgePayload payload = smallPayload();
  for (auto _ : state) {
    state.PauseTiming();
    quarn::graph::CameraGraph graph;
    for (std::uint64_t n = 0; n < captures; ++n) graph.addNode({});
    std::unordered_map<std::uint64_t, std::uint64_t> index;
    state.ResumeTiming();
    for (const auto& [a, b] : pairs) {
      const std::uint64_t lo = std::min(a, b);
      const std::uint64_t hi = std::max(a, b);
      const auto [found, added] = index.try_emplace(lo * captures + hi, graph.edges().size());
      if (added) {
        auto& edges = graph.edges();
        edges.push_back({found->second, lo, hi, {}});
        graph.nodes()[a].edges.push_back(found->second);
        graph.nodes()[b].edges.push_back(found->second);
      }
      graph.edges()[found->second].payload.merge(payload, b < a);
    }
    benchmark::DoNotOptimize(graph.edges().data());
  }
  state.counters["edges"] = static_cast<double>(pairs.size());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pairs.size()));
}
BENCHMARK(BM_pairIndexAddEdge)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

constexpr std::uint64_t kHandOuts = 1000000;

void BM_poolHandOuts(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    quarn::utils::DynamicIndices<std::uint64_t> pool([](float) { return true; }, kHandOuts);
    state.ResumeTiming();
    std::vector<std::thread> workers;
    for (int w = 0; w < threads; ++w) {
      workers.emplace_back([&pool] {
        std::uint64_t item = 0;
        while (pool.next(item)) benchmark::DoNotOptimize(item);
      });
    }
    for (std::thread& worker : workers) worker.join();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kHandOuts));
}
BENCHMARK(BM_poolHandOuts)->Arg(1)->Arg(15)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_atomicCounterHandOuts(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::atomic<std::uint64_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < threads; ++w) {
      workers.emplace_back([&next] {
        for (std::uint64_t item = next++; item < kHandOuts; item = next++) {
          benchmark::DoNotOptimize(item);
        }
      });
    }
    for (std::thread& worker : workers) worker.join();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kHandOuts));
}
BENCHMARK(BM_atomicCounterHandOuts)->Arg(1)->Arg(15)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
