// The rig alignments on the Brighton Beach band-file rig (18 captures of a blue, green and red
// camera, the blue and red files turned by known rotations, taken in by the graph builder; the
// pipeline's test support), in
// the same run as OpenCV's cv::findTransformECC (MOTION_HOMOGRAPHY) on the same band pairs:
// - BM_alignRigs at 1, 2, 4, 8 and 15 threads (target: 2 s at 15), and BM_eccPairs on the
//   green-red and green-blue pairs of the captures alignRigs used, with OpenCV on as many
//   threads (counter pairs).
// - BM_alignRigsIndependently in a forked child at 4, 8 and 15 threads (target: 4 s): the time
//   of one alignment, the growth of the peak resident size during it (peak_MB) and the size of
//   one band image (band_MB), so that peak_MB can be compared with threads x band_MB; then, in
//   the same child, the peak growth of as many band loads and feature extractions side by side
//   as threads (extract_MB) and of one alone (extract1_MB): the memory of the extraction stage,
//   which holds one band image per thread.
// The scene (band files, graph building, its adjustment) is built outside the timed loops.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/video/tracking.hpp>

#include "Common/imageio/include/imageio/ImageIo.h"
#include "Common/utils/Config.h"
#include "Common/utils/Log.h"
#include "Common/utils/System.h"
#include "ForkedRun.h"
#include "ImageLibrarySetup.h"
#include "Meridane/features/include/features/FeatureExtraction.h"
#include "Meridane/pipeline/rigAlignment/BandFeatures.h"
#include "Meridane/pipeline/rigAlignment/CameraGraphRigAlignment.h"
#include "Meridane/pipeline/rigAlignment/IndependentAlignmentConfig.h"
#include "Meridane/pipeline/rigAlignment/IndependentRigAlignment.h"
#include "Meridane/pipeline/testing/BrightonRig.h"
#include "Velmora/sys/UniqueTemporaryDir.h"

namespace {

namespace pipeline = quarn::pipeline;
namespace testing = quarn::pipeline::testing;
using Clock = std::chrono::steady_clock;

const quarn::bench::ImageLibrary library;

struct Scene {
  velmora::sys::file::UniqueTemporaryDir folder;
  std::unique_ptr<testing::BrightonRigScene> rig;  // optRotRel
};

// Built on first use: the forked benchmark builds its own in the child, so that the parent
// starts no OpenCV threads before it forks.
Scene& scene() {
  static Scene* built = [] {
    quarn::log::setLogLevel(quarn::log::LogLevel::WARNING);
    auto* s = new Scene();
    s->rig = testing::makeBrightonRigScene(s->folder.path().toStdString(), "optRotRel", 8);
    return s;
  }();
  return *built;
}

// What one forked layer-wise alignment measured, in microseconds, kB and bytes.
struct IndependentFigures {
  long micros;
  long peakKb;        // peak resident growth during the alignment
  long bandBytes;     // one band image
  long extractKb;     // peak growth of as many band extractions side by side as threads
  long extractOneKb;  // peak growth of one band extraction alone
};

// Peak resident growth, kB, while `count` threads each load a band file and
// extract its features as the layer-wise alignment does, OpenCV on one
// thread: what the alignment's extraction stage holds at most.
long bandExtractionPeakKb(const std::vector<std::string>& files, std::size_t count) {
  quarn::system::releaseFreeMemoryToSystem();
  const long baseKb = quarn::bench::resetPeakKb();
  const int saved = cv::getNumThreads();
  cv::setNumThreads(1);
  std::vector<std::thread> workers;
  for (std::size_t i = 0; i < count; ++i) {
    workers.emplace_back([&files, i] {
      const std::unique_ptr<quarn::image::ImageBase> image =
          quarn::imageio::loadImage(files.at(i % files.size()));
      if (!image) return;
      std::vector<quarn::features::Feature> found;
      float used = 0.0f;
      quarn::features::extractFeatures(
          *image, pipeline::featureBandPriority(), 0.01f, found, used,
          pipeline::bandFeatureParameters(pipeline::IndependentAlignmentConfig().numFeatures));
    });
  }
  for (std::thread& worker : workers) worker.join();
  cv::setNumThreads(saved);
  return quarn::bench::statusKb("VmHWM") - baseKb;
}

void BM_alignRigsIndependently(benchmark::State& state) {
  const auto threads = static_cast<std::uint64_t>(state.range(0));
  velmora::sys::file::UniqueTemporaryDir folder;
  const std::string path = folder.path().toStdString();
  for (auto _ : state) {
    const std::optional<IndependentFigures> figures =
        quarn::bench::runInChild([&]() -> IndependentFigures {
          quarn::log::setLogLevel(quarn::log::LogLevel::WARNING);
          auto rig = testing::makeBrightonRigScene(path, "optIndepend", 8);
          testing::BrightonRigRun run = testing::makeBrightonRigRun(*rig);
          quarn::system::releaseFreeMemoryToSystem();
          const long baseKb = quarn::bench::resetPeakKb();
          const auto start = Clock::now();
          pipeline::alignRigsIndependently(quarn::config::Config(), *run.rigManager, rig->plane,
                                           rig->mesh, run.cameras, rig->graph, {}, threads);
          const auto micros =
              std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
          const long peakKb = quarn::bench::statusKb("VmHWM") - baseKb;
          std::vector<std::string> red;
          for (const auto& files : rig->files) red.push_back(files.at(testing::kRedLayer));
          const cv::Mat band = cv::imread(red.at(0), cv::IMREAD_UNCHANGED);
          return {static_cast<long>(micros), peakKb,
                  static_cast<long>(band.total() * band.elemSize()),
                  bandExtractionPeakKb(red, threads), bandExtractionPeakKb(red, 1)};
        });
    if (!figures) {
      state.SkipWithError("the forked alignment failed");
      return;
    }
    state.SetIterationTime(static_cast<double>(figures->micros) * 1e-6);
    state.counters["peak_MB"] = static_cast<double>(figures->peakKb) / 1024.0;
    state.counters["band_MB"] = static_cast<double>(figures->bandBytes) / (1024.0 * 1024.0);
    state.counters["extract_MB"] = static_cast<double>(figures->extractKb) / 1024.0;
    state.counters["extract1_MB"] = static_cast<double>(figures->extractOneKb) / 1024.0;
  }
}
BENCHMARK(BM_alignRigsIndependently)
    ->Arg(4)
    ->Arg(8)
    ->Arg(15)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The captures alignRigs used, from its last run.
std::set<std::uint64_t>& usedCaptures() {
  static std::set<std::uint64_t> used;
  return used;
}

void BM_alignRigs(benchmark::State& state) {
  testing::BrightonRigScene& rig = *scene().rig;
  const auto threads = static_cast<std::uint64_t>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    testing::BrightonRigRun run = testing::makeBrightonRigRun(rig);
    quarn::pipeline::ProcessReport::RigRelativesOptimization record;
    state.ResumeTiming();
    const bool aligned = pipeline::alignRigs(
        rig.graph, rig.mesh, rig.plane, run.cameras, rig.report, *run.rigManager, record,
        [](float) { return true; }, "", threads);
    if (!aligned) {
      state.SkipWithError("alignRigs failed");
      return;
    }
    const auto& ids = record.alignedIdsPerRig.at(run.rigId);
    usedCaptures().insert(ids.begin(), ids.end());
  }
}
BENCHMARK(BM_alignRigs)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(15)->Unit(benchmark::kMillisecond);

// A band file as ECC wants it: floats of the 8-bit values it was made from.
cv::Mat bandImage(const std::string& path) {
  const cv::Mat file = cv::imread(path, cv::IMREAD_UNCHANGED);
  cv::Mat band;
  file.convertTo(band, CV_32F, 1.0 / 257.0);
  return band;
}

void BM_eccPairs(benchmark::State& state) {
  testing::BrightonRigScene& rig = *scene().rig;
  const int threads = static_cast<int>(state.range(0));
  std::set<std::uint64_t> captures = usedCaptures();
  if (captures.empty()) {
    for (std::uint64_t i = 0; i < rig.files.size(); ++i) captures.insert(i);
  }
  struct Pair {
    cv::Mat reference;
    cv::Mat band;
  };
  std::vector<Pair> pairs;
  for (const std::uint64_t capture : captures) {
    const cv::Mat green = bandImage(rig.files.at(capture).at(testing::kGreenLayer));
    for (const std::uint64_t layer : {testing::kBlueLayer, testing::kRedLayer}) {
      pairs.push_back({green, bandImage(rig.files.at(capture).at(layer))});
    }
  }
  const int saved = cv::getNumThreads();
  cv::setNumThreads(threads);
  for (auto _ : state) {
    for (const Pair& pair : pairs) {
      cv::Mat warp = cv::Mat::eye(3, 3, CV_32F);
      cv::findTransformECC(
          pair.reference, pair.band, warp, cv::MOTION_HOMOGRAPHY,
          cv::TermCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 50, 1e-6),
          cv::noArray(), 5);
      benchmark::DoNotOptimize(warp.data);
    }
  }
  cv::setNumThreads(saved);
  state.counters["pairs"] = static_cast<double>(pairs.size());
}
BENCHMARK(BM_eccPairs)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(15)->Unit(benchmark::kMillisecond);

}  // namespace
