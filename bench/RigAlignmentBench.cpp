// The rig alignments on the Brighton Beach band-file rig (18 captures of a blue, green and red
// camera, the blue and red files turned by known rotations, taken in by the graph builder; the
// pipeline's test support), in
// the same run as OpenCV's cv::findTransformECC (MOTION_HOMOGRAPHY) on the same band pairs:
// - BM_alignRigs at 1, 2, 4, 8 and 15 threads (target: 2 s at 15), and BM_eccPairs on the
//   green-red and green-blue pairs of the captures alignRigs used, with OpenCV on as many
//   threads (counter pairs).
// - BM_alignRigsIndependently in a forked child at 4, 8 and 15 threads (target: 4 s): the time
//   of one alignment, the growth of the peak resident size during it (peak_MB) and the size of
//   one band image (band_MB), so that peak_MB can be compared with threads x band_MB.
// The scene (band files, graph building, its adjustment) is built outside the timed loops.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/video/tracking.hpp>

#include "Common/utils/Config.h"
#include "Common/utils/Log.h"
#include "ForkedRun.h"
#include "ImageLibrarySetup.h"
#include "Meridane/pipeline/CameraGraphRigAlignment.h"
#include "Meridane/pipeline/IndependentRigAlignment.h"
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

void BM_alignRigsIndependently(benchmark::State& state) {
  const auto threads = static_cast<std::uint64_t>(state.range(0));
  velmora::sys::file::UniqueTemporaryDir folder;
  const std::string path = folder.path().toStdString();
  for (auto _ : state) {
    quarn::bench::ChildFigures figures{};
    const bool ok = quarn::bench::runForked(
        [&]() -> quarn::bench::ChildFigures {
          quarn::log::setLogLevel(quarn::log::LogLevel::WARNING);
          auto rig = testing::makeBrightonRigScene(path, "optIndepend", 8);
          testing::BrightonRigRun run = testing::makeBrightonRigRun(*rig);
          const long baseKb = quarn::bench::resetPeakKb();
          const auto start = Clock::now();
          pipeline::alignRigsIndependently(quarn::config::Config(), *run.rigManager, rig->plane,
                                           rig->mesh, run.cameras, rig->graph, {}, threads);
          const auto micros =
              std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
          const cv::Mat band =
              cv::imread(rig->files.at(0).at(testing::kRedLayer), cv::IMREAD_UNCHANGED);
          const long bandBytes = static_cast<long>(band.total() * band.elemSize());
          return {static_cast<long>(micros), quarn::bench::statusKb("VmHWM") - baseKb, bandBytes};
        },
        figures);
    if (!ok) {
      state.SkipWithError("the forked alignment failed");
      return;
    }
    state.SetIterationTime(static_cast<double>(figures[0]) * 1e-6);
    state.counters["peak_MB"] = static_cast<double>(figures[1]) / 1024.0;
    state.counters["band_MB"] = static_cast<double>(figures[2]) / (1024.0 * 1024.0);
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
