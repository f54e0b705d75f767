// The front end of graph building on the 18 frames of brighton-beach-dji (4000 x 2250, DJI
// FC300S), in one process on every core, beside the peers it competes with, each run in a
// forked child of its own so that every figure covers only its own work.
//
// - BM_frontEnd: the three stages, with one worker per core taking frames from a shared
//   counter, keeping only what later stages read:
//   1. "load": RigManager::processCapture of each frame with its image and thumbnail, after
//      which the capture keeps its thumbnail and geometry and hands over its green band, the
//      one extraction reads; the other band images go;
//   2. "extract": extractFeatures on that band from the pipeline's first hint (0.001: the
//      frames start together, so none has a better one yet), after which the band goes;
//   3. "match": match() on the 17 pairs of strip neighbours (frame i with frame i + 1).
//   Stage by stage (first argument 0), or with load and extraction frame by frame (1); the
//   second argument bounds the extractions at once (one per core, and two thirds of that): each
//   holds AKAZE's working set beside its band, most of the peak.
// - Peers on the same files and features, with the same workers:
//   BM_decodeFrames: the decoding of "load" alone (loadImage with the caller's metadata, images
//   kept), against BM_djpeg: 18 djpeg processes, one per core at a time (xargs -P);
//   BM_readMetadata: loadMetadata of every frame, against BM_exiv2: `exiv2 -pa` per frame;
//   BM_akazeOnePass: one cv::AKAZE::detectAndCompute per frame on the reductions that
//   extraction detects on, at the first hint (first argument 0) or at the threshold of the pass
//   whose features extraction returns (1), with as many at once as the second argument allows;
//   BM_bruteForceKnn: cv::BFMatcher(NORM_HAMMING).knnMatch(k = 2) with the ratio test on the
//   same 17 pairs.
// - BM_extractWithNeighbourHints: extraction alone once hints are warm, each frame starting
//   from the hint its strip neighbour returned.
//
// Counters per stage: wall and CPU seconds (user and system of all threads, and of waited-for
// child processes for the programs), peak resident size of the child so far (MB), minor page
// faults. The benchmark's time is the wall time of its stages.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>

#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/ExifParser.h"
#include "Common/imageio/include/imageio/ImageIo.h"
#include "ForkedRun.h"
#include "ImageLibrarySetup.h"
#include "Meridane/features/include/features/FeatureExtraction.h"
#include "Meridane/geocamera/RigManager.h"
#include "Meridane/geocamera/testing/CaptureTestSupport.h"
#include "Meridane/matching/Match.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/Path.h"
#include "Velmora/sys/testing/SampleFiles.h"

namespace {

using quarn::bench::runInChild;
using quarn::bench::StageClock;
using quarn::bench::StageCost;
using quarn::features::Feature;
using quarn::features::FeatureExtractionParameters;
using quarn::image::BandType;
using FeatureSets = std::vector<std::vector<Feature>>;

constexpr float kHint = 0.001f;
constexpr double kRatio = 0.75;
constexpr int kRepetitions = 5;

std::vector<std::string> brightonFrames() {
  return velmora::sys::testing::sampleFiles(QUARN_SHARED_DATA_DIR "/brighton-beach-dji/images",
                                            ".JPG");
}

unsigned workerCount() { return std::max(1u, std::thread::hardware_concurrency()); }

// task(i) for every i below count, on one worker per core.
template <typename Task>
void onAllCores(std::size_t count, const Task& task) {
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  for (unsigned w = 0; w < workerCount(); ++w) {
    workers.emplace_back([&] {
      for (std::size_t i = next++; i < count; i = next++) task(i);
    });
  }
  for (std::thread& worker : workers) worker.join();
}

// Runs work with at most `limit` calls at once, whichever threads make them.
class AtMost {
 public:
  explicit AtMost(unsigned limit) : m_limit(limit) {}

  template <typename Work>
  void run(const Work& work) {
    {
      std::unique_lock<std::mutex> lock(m_mutex);
      m_freed.wait(lock, [this] { return m_running < m_limit; });
      ++m_running;
    }
    work();
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      --m_running;
    }
    m_freed.notify_one();
  }

 private:
  const unsigned m_limit;
  std::mutex m_mutex;
  std::condition_variable m_freed;
  unsigned m_running = 0;
};

// Runs a command line over every frame, one process per core at a time.
bool runPerFrame(const std::string& command, const std::vector<std::string>& frames) {
  std::string line = "printf '%s\\n'";
  for (const std::string& frame : frames) line += " '" + frame + "'";
  line += " | xargs -P " + std::to_string(workerCount()) + " -n 1 " + command + " > /dev/null";
  return std::system(line.c_str()) == 0;
}

// The frames as captures, and the features extracted from them.
struct Survey {
  explicit Survey(unsigned maxExtractions = workerCount())
      : manager(quarn::geocamera::testing::builtInDatabase()), extractions(maxExtractions) {
    rigId = quarn::geocamera::testing::registerRig(manager, {frames.front()}).value_or(0);
    bands = manager.getRig(rigId).getBands();
    captures.resize(frames.size());
    featureBands.resize(frames.size());
    features.resize(frames.size());
    nextHints.resize(frames.size());
  }

  // The capture with its thumbnail and geometry, and the band that extraction reads; false when
  // it does not load. The other band images are dropped: the thumbnail is made from them
  // during loading, and no later stage reads them.
  bool load(std::size_t i) {
    quarn::geocamera::RigManager::ProcessCaptureFlags flags;
    flags.createThumbnail = true;
    captures[i] =
        manager.processCapture({frames[i]}, bands, quarn::image::StorageType::UINT8, rigId, flags);
    if (captures[i] == nullptr) return false;
    featureBands[i] = takeFeatureBand(*captures[i]);
    return true;
  }

  // The capture's green band, the one extraction reads, moved out of it; the rest of its band
  // images are freed.
  static quarn::image::Image<unsigned char> takeFeatureBand(
      quarn::geocamera::GeolocatedCamera& capture) {
    const std::size_t index = capture.getFeaturesImageIndex();
    std::vector<std::unique_ptr<quarn::image::ImageBase>> images = capture.releaseDistortedImages();
    auto& image = quarn::image::imageCast<unsigned char>(*images.at(index));
    quarn::image::Image<unsigned char> band;
    band.allocate(1, image.rows(), image.cols(), false);
    band.layers[0] =
        std::move(image.layers[quarn::image::layerIndexByBandType(image.bands(), BandType::GREEN)]);
    return band;
  }

  // Features of the loaded frame, as many at once as `extractions` lets run: each holds AKAZE's
  // working set, about 31 MiB on these reductions, beside its band. The band goes afterwards:
  // matching reads only the features.
  void extract(std::size_t i) {
    extractions.run([&] {
      quarn::features::extractFeatures(featureBands[i], {BandType::GREEN}, kHint, features[i],
                                       nextHints[i], FeatureExtractionParameters());
    });
    featureBands[i] = quarn::image::Image<unsigned char>();
  }

  // Every frame loaded and extracted, frame by frame on every core; false when a frame does not
  // load.
  bool loadAndExtract() {
    std::atomic<bool> loaded{true};
    onAllCores(frames.size(), [&](std::size_t i) {
      if (load(i)) {
        extract(i);
      } else {
        loaded = false;
      }
    });
    return loaded;
  }

  const quarn::bench::ImageLibrary library;
  std::vector<std::string> frames = brightonFrames();
  quarn::geocamera::RigManager manager;
  unsigned long rigId = 0;
  std::vector<quarn::image::Band> bands;
  std::vector<std::unique_ptr<quarn::geocamera::GeolocatedCamera>> captures;
  std::vector<quarn::image::Image<unsigned char>> featureBands;
  FeatureSets features;
  std::vector<float> nextHints;
  AtMost extractions;
};

std::size_t matchNeighbours(const FeatureSets& features) {
  std::vector<std::size_t> counts(features.size() - 1);
  onAllCores(counts.size(), [&](std::size_t i) {
    counts[i] = quarn::matching::match(features[i], features[i + 1], kRatio).size();
  });
  std::size_t total = 0;
  for (const std::size_t count : counts) total += count;
  return total;
}

template <std::size_t N>
struct Costs {
  bool ok = false;
  StageCost stages[N];
  double count = 0.0;  // what the stages produced, to check that peers did the same work
};

template <std::size_t N>
void report(benchmark::State& state, const std::optional<Costs<N>>& costs,
            const char* const (&names)[N], const char* countName) {
  if (!costs || !costs->ok) {
    state.SkipWithError("the forked run failed");
    return;
  }
  double wall = 0.0;
  for (std::size_t i = 0; i < N; ++i) {
    const StageCost& stage = costs->stages[i];
    const std::string name = names[i];
    state.counters[name + "_wall_s"] = stage.wallS;
    state.counters[name + "_cpu_s"] = stage.cpuS;
    state.counters[name + "_peak_MB"] = stage.peakMb;
    state.counters[name + "_faults"] = stage.minorFaults;
    wall += stage.wallS;
  }
  state.counters[countName] = costs->count;
  state.SetIterationTime(wall);
}

// Stage by stage (first argument 0), every frame loaded before any is extracted, so that each
// stage has its own figures while the bands of all frames are held at once; or frame by frame
// (1), each worker extracting a frame right after loading it, as a pipeline would. The second
// argument bounds the extractions at once.
void BM_frontEnd(benchmark::State& state) {
  const bool frameByFrame = state.range(0) != 0;
  const auto maxExtractions = static_cast<unsigned>(state.range(1));
  state.SetLabel(std::string(frameByFrame ? "frame by frame" : "stage by stage") + ", at most " +
                 std::to_string(maxExtractions) + " extractions at once");
  for (auto _ : state) {
    if (frameByFrame) {
      const auto costs = runInChild([maxExtractions] {
        Costs<2> costs;
        Survey survey(maxExtractions);
        StageClock clock;
        if (!survey.loadAndExtract()) return costs;
        costs.stages[0] = clock.stage();
        costs.count = static_cast<double>(matchNeighbours(survey.features));
        costs.stages[1] = clock.stage();
        costs.ok = true;
        return costs;
      });
      report<2>(state, costs, {"load_extract", "match"}, "matches");
    } else {
      const auto costs = runInChild([maxExtractions] {
        Costs<3> costs;
        Survey survey(maxExtractions);
        StageClock clock;
        std::atomic<bool> loaded{true};
        onAllCores(survey.frames.size(), [&](std::size_t i) {
          if (!survey.load(i)) loaded = false;
        });
        costs.stages[0] = clock.stage();
        if (!loaded) return costs;
        onAllCores(survey.frames.size(), [&](std::size_t i) { survey.extract(i); });
        costs.stages[1] = clock.stage();
        costs.count = static_cast<double>(matchNeighbours(survey.features));
        costs.stages[2] = clock.stage();
        costs.ok = true;
        return costs;
      });
      report<3>(state, costs, {"load", "extract", "match"}, "matches");
    }
  }
}

// One stage over the frames in a child with the image library set up: `work` takes the frames
// and says whether it did its work.
template <typename Work>
void benchmarkFrames(benchmark::State& state, const char* stage, const Work& work) {
  for (auto _ : state) {
    const auto costs = runInChild([&work] {
      Costs<1> costs;
      const quarn::bench::ImageLibrary library;
      const std::vector<std::string> frames = brightonFrames();
      StageClock clock;
      costs.ok = work(frames);
      costs.stages[0] = clock.stage();
      costs.count = static_cast<double>(frames.size());
      return costs;
    });
    report<1>(state, costs, {stage}, "frames");
  }
}

void BM_decodeFrames(benchmark::State& state) {
  // Filled in the child, which exits without freeing them: the stage keeps its images, as
  // capture loading does.
  std::vector<std::unique_ptr<quarn::image::ImageBase>> images;
  benchmarkFrames(state, "decode", [&images](const std::vector<std::string>& frames) {
    images.resize(frames.size());
    onAllCores(frames.size(), [&](std::size_t i) {
      images[i] = quarn::imageio::loadImage(frames[i], quarn::image::Metadata());
    });
    return std::all_of(images.begin(), images.end(), [](const auto& i) { return i != nullptr; });
  });
}

void BM_djpeg(benchmark::State& state) {
  benchmarkFrames(state, "decode", [](const std::vector<std::string>& frames) {
    return runPerFrame("djpeg -outfile /dev/null", frames);
  });
}

void BM_readMetadata(benchmark::State& state) {
  benchmarkFrames(state, "metadata", [](const std::vector<std::string>& frames) {
    std::vector<char> read(frames.size(), 0);
    onAllCores(frames.size(), [&](std::size_t i) {
      quarn::image::Metadata metadata;
      read[i] = quarn::imageio::loadMetadata(frames[i], metadata, true) ? 1 : 0;
    });
    return std::all_of(read.begin(), read.end(), [](char r) { return r != 0; });
  });
}

void BM_exiv2(benchmark::State& state) {
  benchmarkFrames(state, "metadata", [](const std::vector<std::string>& frames) {
    return runPerFrame("exiv2 -pa", frames);
  });
}

// The threshold of the pass whose features extraction returned: the hint lowered until one more
// step gives the returned hint. The survey's frames never exceed the count by the tolerance, so
// the returned hint is not raised.
float lastPassThreshold(float nextHint) {
  const FeatureExtractionParameters parameters;
  float threshold = kHint;
  while (threshold * parameters.thresholdDecreaseFactor != nextHint &&
         threshold > parameters.minThreshold) {
    threshold *= parameters.thresholdDecreaseFactor;
  }
  return threshold;
}

// Second argument: the detections at once, as for extraction.
void BM_akazeOnePass(benchmark::State& state) {
  const bool atLastPass = state.range(0) != 0;
  const auto maxAtOnce = static_cast<unsigned>(state.range(1));
  state.SetLabel(std::string(atLastPass ? "threshold of the last pass" : "threshold 0.001") +
                 ", at most " + std::to_string(maxAtOnce) + " at once");
  for (auto _ : state) {
    const auto costs = runInChild([atLastPass, maxAtOnce] {
      Costs<1> costs;
      Survey survey;
      const long widthBound = static_cast<long>(FeatureExtractionParameters().maxDownsampledWidth);
      std::vector<quarn::image::U8Plane> reductions(survey.frames.size());
      for (std::size_t i = 0; i < survey.frames.size(); ++i) {
        if (!survey.load(i)) return costs;
        const quarn::image::Image<unsigned char>& band = survey.featureBands[i];
        reductions[i] =
            quarn::features::downsample(band.layers[0].data, band.cols() / widthBound + 1);
        survey.extract(i);
      }
      std::vector<std::size_t> counts(reductions.size());
      AtMost detections(maxAtOnce);
      StageClock clock;
      onAllCores(reductions.size(), [&](std::size_t i) {
        const float threshold = atLastPass ? lastPassThreshold(survey.nextHints[i]) : kHint;
        cv::Mat view(static_cast<int>(reductions[i].rows()), static_cast<int>(reductions[i].cols()),
                     CV_8UC1, reductions[i].data());
        std::vector<cv::KeyPoint> keypoints;
        cv::Mat descriptors;
        detections.run([&] {
          cv::AKAZE::create(cv::AKAZE::DESCRIPTOR_MLDB, 384, 3, threshold, 4, 4,
                            cv::KAZE::DIFF_PM_G2)
              ->detectAndCompute(view, cv::noArray(), keypoints, descriptors);
        });
        counts[i] = keypoints.size();
      });
      costs.stages[0] = clock.stage();
      for (const std::size_t count : counts) costs.count += static_cast<double>(count);
      costs.ok = true;
      return costs;
    });
    report<1>(state, costs, {"extract"}, "keypoints");
  }
}

// Extraction with warm hints: each frame starts from the hint that its strip neighbour before
// it returned, as the graph builder feeds hints back once the first frames are done. The hints
// come from an untimed first round from 0.001.
void BM_extractWithNeighbourHints(benchmark::State& state) {
  for (auto _ : state) {
    const auto costs = runInChild([] {
      Costs<1> costs;
      Survey survey;
      for (std::size_t i = 0; i < survey.frames.size(); ++i) {
        if (!survey.load(i)) return costs;
      }
      const std::vector<quarn::image::Image<unsigned char>>& bands = survey.featureBands;
      std::vector<float> coldHints(bands.size());
      onAllCores(bands.size(), [&](std::size_t i) {
        quarn::features::extractFeatures(bands[i], {BandType::GREEN}, kHint, survey.features[i],
                                         coldHints[i], FeatureExtractionParameters());
      });
      StageClock clock;
      onAllCores(bands.size(), [&](std::size_t i) {
        quarn::features::extractFeatures(bands[i], {BandType::GREEN}, coldHints[i == 0 ? 0 : i - 1],
                                         survey.features[i], survey.nextHints[i],
                                         FeatureExtractionParameters());
      });
      costs.stages[0] = clock.stage();
      for (const auto& features : survey.features)
        costs.count += static_cast<double>(features.size());
      costs.ok = true;
      return costs;
    });
    report<1>(state, costs, {"extract"}, "features");
  }
}

cv::Mat descriptorRows(const std::vector<Feature>& features) {
  cv::Mat rows(static_cast<int>(features.size()), 48, CV_8UC1, cv::Scalar(0));
  for (std::size_t i = 0; i < features.size(); ++i) {
    unsigned char* row = rows.ptr<unsigned char>(static_cast<int>(i));
    for (std::size_t bit = 0; bit < quarn::features::kDescriptorBits; ++bit) {
      if (features[i].descriptor.test(bit)) {
        row[bit / 8] |= static_cast<unsigned char>(1 << (bit % 8));
      }
    }
  }
  return rows;
}

void BM_bruteForceKnn(benchmark::State& state) {
  for (auto _ : state) {
    const auto costs = runInChild([] {
      Costs<1> costs;
      Survey survey;
      if (!survey.loadAndExtract()) return costs;
      std::vector<cv::Mat> rows;
      for (const auto& set : survey.features) rows.push_back(descriptorRows(set));
      std::vector<std::size_t> counts(rows.size() - 1);
      StageClock clock;
      onAllCores(counts.size(), [&](std::size_t i) {
        std::vector<std::vector<cv::DMatch>> knn;
        cv::BFMatcher(cv::NORM_HAMMING).knnMatch(rows[i], rows[i + 1], knn, 2);
        for (const auto& candidates : knn) {
          counts[i] +=
              candidates.size() == 2 && candidates[1].distance * kRatio >= candidates[0].distance;
        }
      });
      costs.stages[0] = clock.stage();
      for (const std::size_t count : counts) costs.count += static_cast<double>(count);
      costs.ok = true;
      return costs;
    });
    report<1>(state, costs, {"match"}, "matches");
  }
}

void repeated(benchmark::internal::Benchmark* benchmark) {
  benchmark->UseManualTime()
      ->Iterations(1)
      ->Repetitions(kRepetitions)
      ->ReportAggregatesOnly(true)
      ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_frontEnd)
    ->Args({0, static_cast<std::int64_t>(workerCount())})
    ->Args({0, static_cast<std::int64_t>(workerCount() * 2 / 3)})
    ->Args({1, static_cast<std::int64_t>(workerCount())})
    ->Args({1, static_cast<std::int64_t>(workerCount() * 2 / 3)})
    ->Apply(repeated);
BENCHMARK(BM_decodeFrames)->Apply(repeated);
BENCHMARK(BM_djpeg)->Apply(repeated);
BENCHMARK(BM_readMetadata)->Apply(repeated);
BENCHMARK(BM_exiv2)->Apply(repeated);
BENCHMARK(BM_akazeOnePass)
    ->Args({0, static_cast<std::int64_t>(workerCount())})
    ->Args({1, static_cast<std::int64_t>(workerCount())})
    ->Args({1, static_cast<std::int64_t>(workerCount() * 2 / 3)})
    ->Apply(repeated);
BENCHMARK(BM_extractWithNeighbourHints)->Apply(repeated);
BENCHMARK(BM_bruteForceKnn)->Apply(repeated);

}  // namespace
