// The survey over relief at full size, mapped by the standard workflow and scored against its
// truth: 56 frames of 4000 x 3000 of a 12 MP DJI camera of the built-in database, 60 m over
// ground of ±10 m relief (2 cm GSD), rendered with the camera's lens distortion and tagged as
// the camera tags them; once with GPS positions off by 1.5 m horizontally and 2 m vertically
// (scored against the truth as the GPS places it), once with exact GPS. The counters are the
// scores: the tile shifts less one global offset in GSD (RMS, 90th percentile, largest) in the
// flown area and in bands of 10 m beyond it, the scale error in percent and the rotation in
// degrees from an affine fit of the shifts in the flown area, the height bias and the median
// absolute height error after the bias; with the run's time and peak memory. The run with GPS
// noise goes once more on the first 1, 4 and 15 processors this process may use (as under
// taskset -c 0, 0-3 and 0-14) with as many threads, the scaling being the ratio of those rows'
// times; the captures are rendered on every processor before the mapping is restricted.

#include <sched.h>

#include <array>
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include "FirstProcessors.h"
#include "BenchFolder.h"
#include "Common/coordinates/Gdal.h"
#include "Common/utils/Log.h"
#include "Common/utils/ResourcePaths.h"
#include "ForkedRun.h"
#include "ImageLibrarySetup.h"
#include "Meridane/pipeline/testing/SurveyMapping.h"

namespace {

namespace truth = quarn::stitching::testing;

constexpr std::uint64_t kThreads = 8;
constexpr std::size_t kBands = 5;  // the flown area and four bands of 10 m beyond it

struct Setup {
  Setup() {
    quarn::gdal::setProjShareDir(quarn::utils::projResourcePath());
    quarn::log::setLogLevel(quarn::log::LogLevel::WARNING);
  }
};
const Setup kSetup;
const quarn::bench::ImageLibrary kImageLibrary;

struct SurveyScores {
  bool ok = false;
  double renderS = 0.0;
  double mapS = 0.0;
  double peakMb = 0.0;
  double gsdM = 0.0;
  double scaleErrorPercent = 0.0;
  double rotationDeg = 0.0;
  double heightBiasM = 0.0;
  std::array<double, kBands> rms{};
  std::array<double, kBands> p90{};
  std::array<double, kBands> max{};
  std::array<double, kBands> heightError{};
};

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Renders, maps and scores the survey in a forked child, so that its peak memory is the run's;
// the mapping on the first `processors` processors with as many threads, or on kThreads for 0.
SurveyScores scoreSurvey(const std::string& folder, double gpsScale, int processors) {
  return quarn::bench::runInChild([&folder, gpsScale, processors] {
           SurveyScores result;
           truth::ReliefSurveySetup setup;
           setup.folder = folder;
           setup.gpsSigmaHorizontalM *= gpsScale;
           setup.gpsSigmaVerticalM *= gpsScale;
           setup.threads = kThreads;
           auto start = std::chrono::steady_clock::now();
           const truth::ReliefSurvey survey = truth::makeReliefSurvey(setup);
           result.renderS = secondsSince(start);
           const std::uint64_t threads =
               processors == 0 ? kThreads : restrictToFirstProcessors(processors);
           quarn::bench::resetPeakKb();
           start = std::chrono::steady_clock::now();
           const quarn::pipeline::testing::SurveyMapping mapping =
               quarn::pipeline::testing::mapSurvey(survey, folder, threads);
           result.mapS = secondsSince(start);
           result.peakMb = static_cast<double>(quarn::bench::statusKb("VmHWM")) / 1024.0;
           result.ok = mapping.outcome.finalState == quarn::pipeline::PipelineState::END;
           if (!result.ok) return result;
           const truth::MapScores& scores = mapping.scores;
           result.gsdM = scores.gsdM;
           result.scaleErrorPercent = scores.scaleError * 100.0;
           result.rotationDeg = scores.rotationDeg;
           result.heightBiasM = scores.heightBiasM;
           for (std::size_t b = 0; b < kBands && b < scores.bands.size(); ++b) {
             result.rms[b] = scores.bands[b].rmsPx;
             result.p90[b] = scores.bands[b].p90Px;
             result.max[b] = scores.bands[b].maxPx;
             result.heightError[b] = scores.bands[b].heightMedianAbsErrorM;
           }
           return result;
         })
      .value_or(SurveyScores{});
}

// Arguments: 1 with GPS noise, 0 with exact GPS; the processors of the mapping, 0 for kThreads
// threads on every processor.
void BM_ReliefSurvey(benchmark::State& state) {
  for (auto _ : state) {
    const quarn::bench::BenchFolder folder("reliefsurvey_bench");
    const SurveyScores scores = scoreSurvey(folder.path, static_cast<double>(state.range(0)),
                                            static_cast<int>(state.range(1)));
    if (!scores.ok) {
      state.SkipWithError("the survey's run did not end with a map");
      return;
    }
    state.SetIterationTime(scores.mapS);
    state.counters["render_s"] = scores.renderS;
    state.counters["peak_MB"] = scores.peakMb;
    state.counters["gsd_cm"] = scores.gsdM * 100.0;
    state.counters["scale_err_pct"] = scores.scaleErrorPercent;
    state.counters["rotation_deg"] = scores.rotationDeg;
    state.counters["height_bias_m"] = scores.heightBiasM;
    const std::array<std::string, kBands> names = {"in", "out10", "out20", "out30", "out40"};
    for (std::size_t b = 0; b < kBands; ++b) {
      state.counters[names[b] + "_rms_gsd"] = scores.rms[b];
      state.counters[names[b] + "_p90_gsd"] = scores.p90[b];
      state.counters[names[b] + "_max_gsd"] = scores.max[b];
      state.counters[names[b] + "_height_mae_m"] = scores.heightError[b];
    }
  }
}
BENCHMARK(BM_ReliefSurvey)
    ->ArgNames({"gps_noise", "processors"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 4})
    ->Args({1, 15})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
