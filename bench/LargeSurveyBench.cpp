// map_from_images on two rendered surveys over relief (60 m over ground of ±10 m relief, lines
// flown north and south, the frames tagged and calibrated as the camera tags them): 56 frames of
// 4000 x 3000 of a 12 MP DJI FC220 in 4 lines, and 100 frames of 5472 x 3648 of a 20 MP DJI
// FC6310 in 5 lines. Each run goes on the first processors this process may use (as under
// taskset -c 0-N) with as many threads: the 12 MP survey on 1, 4 and 15, the scaling from one
// processor being the ratio of those rows' times, the 20 MP survey on 8; the counters are its
// wall time, its peak resident size, the seconds of each stage and the one-minute load average
// before the run.
//
// The capture series: the 20 MP survey's 5 lines flown 5, 10, 20 and 40 frames long (25 to 200
// captures; the 100 are the survey above), each on 8 processors, with its wall time, CPU time and
// peak resident size per capture beside the whole figures, so that a stage whose cost grows
// faster than the survey shows as a per-capture figure that grows along the series.
//
// The captures are rendered once into the benchmark work folder and reused by later runs: a
// survey counts as rendered once its folder holds the "rendered" mark, written last. Rendering
// and each run go in forked children of this process, which sets no library up itself, so that
// each run starts as the program does and its peak resident size is its own.

#include <sched.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "FirstProcessors.h"
#include "Common/coordinates/Gdal.h"
#include "Common/utils/ResourcePaths.h"
#include "ForkedRun.h"
#include "Meridane/stitching/testing/ReliefSurvey.h"
#include "ProcessFigures.h"
#include "Velmora/ioimage/setup/Init.h"
#include "map_from_images/map_from_images_lib.h"

namespace {

namespace truth = quarn::stitching::testing;

// Threads that render the captures.
constexpr int kRenderProcessors = 8;

constexpr std::array<const char*, 5> kStages = {"scan", "BUILD_GRAPH", "BUNDLE_ADJUSTMENT",
                                                "STITCH", "overviews"};

struct Survey {
  const char* name;
  truth::ReliefSurveySetup setup;
};

truth::ReliefSurveySetup fc220Survey() {
  truth::ReliefSurveySetup setup;  // the defaults: 4 lines of 14
  return setup;
}

truth::ReliefSurveySetup fc6310Survey() {
  truth::ReliefSurveySetup setup;
  setup.model = "FC6310";
  setup.fullCols = 5472;
  setup.fullRows = 3648;
  setup.focalMm = 8.8;
  setup.sensorWidthMm = 12.833;  // 5472 pixels of 2.34527 um, as the built-in database has it
  setup.lines = 5;
  setup.imagesPerLine = 20;
  return setup;
}

const std::array<Survey, 2> kSurveys = {
    {{"survey-56x12mp", fc220Survey()}, {"survey-100x20mp", fc6310Survey()}}};

truth::ReliefSurveySetup fc6310Lines(std::size_t imagesPerLine) {
  truth::ReliefSurveySetup setup = fc6310Survey();
  setup.imagesPerLine = imagesPerLine;
  return setup;
}

// The series shares its 100 captures with the survey above: the same setup, one folder.
const std::array<Survey, 4> kSeries = {{{"series-25x20mp", fc6310Lines(5)},
                                        {"series-50x20mp", fc6310Lines(10)},
                                        {"survey-100x20mp", fc6310Lines(20)},
                                        {"series-200x20mp", fc6310Lines(40)}}};

// Processors of each run of the series.
constexpr int kSeriesProcessors = 8;

std::string workFolder(const Survey& survey) {
  return std::string(QUARN_BENCH_WORK_DIR) + "/" + survey.name;
}

// Renders the survey's captures into <work folder>/images unless an earlier run did; false when
// the rendering failed. The true rasters that the generator writes beside them are removed: the
// run would otherwise scan them with the captures.
bool renderOnce(const Survey& survey) {
  namespace fs = std::filesystem;
  const fs::path folder = workFolder(survey);
  const fs::path images = folder / "images";
  const fs::path mark = folder / "rendered";
  if (fs::exists(mark)) return true;
  fs::remove_all(folder);
  fs::create_directories(images);
  const auto rendered = quarn::bench::runInChild([&] {
    quarn::gdal::setProjShareDir(quarn::utils::projResourcePath());
    velmora::ioimage::init();
    truth::ReliefSurveySetup setup = survey.setup;
    setup.folder = images.string();
    setup.threads = kRenderProcessors;
    const truth::ReliefSurvey made = truth::makeReliefSurvey(setup);
    for (const std::string& path : {made.orthomosaicPath, made.elevationPath, made.posesPath}) {
      fs::remove(path);
    }
    return true;
  });
  if (!rendered.value_or(false)) return false;
  std::ofstream(mark) << "rendered\n";
  return true;
}

struct RunFigures {
  int status = -1;
  double totalS = 0.0;
  double cpuS = 0.0;  // of the whole child, library set-up included
  double peakMb = 0.0;
  std::uint64_t processors = 0;
  std::array<double, kStages.size()> stageSeconds{};
};

RunFigures mapOnFirstProcessors(const Survey& survey, int processors) {
  RunFigures figures;
  figures.processors = restrictToFirstProcessors(processors);
  const quarn::apps::MapFromImagesLibraries libraries;
  quarn::apps::MapFromImagesOptions options;
  options.imageFolder = workFolder(survey) + "/images";
  options.outputFolder = workFolder(survey) + "/map";
  options.threads = figures.processors;
  options.overwrite = true;
  quarn::apps::RunStop stop;
  const quarn::apps::MapFromImagesOutcome outcome = quarn::apps::mapFromImages(options, {}, stop);
  figures.status = static_cast<int>(outcome.status);
  for (const quarn::apps::StageTime& time : outcome.stageTimes) {
    const auto stage = std::find_if(kStages.begin(), kStages.end(),
                                    [&](const char* name) { return time.stage == name; });
    if (stage != kStages.end()) figures.stageSeconds[stage - kStages.begin()] = time.seconds;
    if (time.stage == "total") figures.totalS = time.seconds;
  }
  figures.peakMb = outcome.peakResidentMb;
  figures.cpuS = quarn::bench::processCpuSeconds();
  return figures;
}

// Maps the survey (rendered first unless it was) on the first `processors`, once per iteration
// in a child, with its wall time as the iteration's time and its figures as the state's counters;
// `alsoCount(figures)` adds counters of its own.
template <typename Count>
void mapSurveyRuns(benchmark::State& state, const Survey& survey, int processors,
                   Count&& alsoCount) {
  state.SetLabel(survey.name);
  if (!renderOnce(survey)) {
    state.SkipWithError("the survey could not be rendered");
    return;
  }
  for (auto _ : state) {
    state.counters["load"] = quarn::bench::oneMinuteLoad();
    const auto figures =
        quarn::bench::runInChild([&] { return mapOnFirstProcessors(survey, processors); });
    if (!figures || figures->status != 0) {
      state.SkipWithError("the run failed");
      return;
    }
    state.SetIterationTime(figures->totalS);
    state.counters["processors"] = static_cast<double>(figures->processors);
    state.counters["peakRssMB"] = figures->peakMb;
    for (std::size_t i = 0; i < kStages.size(); ++i) {
      state.counters[std::string(kStages[i]) + "_s"] = figures->stageSeconds[i];
    }
    alsoCount(*figures);
  }
}

// Args: the survey, 0 for 56 x 12 MP, 1 for 100 x 20 MP; the processors.
void BM_mapLargeSurvey(benchmark::State& state) {
  mapSurveyRuns(state, kSurveys[static_cast<std::size_t>(state.range(0))],
                static_cast<int>(state.range(1)), [](const RunFigures&) {});
}
BENCHMARK(BM_mapLargeSurvey)
    ->ArgNames({"survey", "processors"})
    ->Args({0, 1})
    ->Args({0, 4})
    ->Args({0, 15})
    ->Args({1, 8})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseManualTime();

// Args: the survey of the series, 0 to 3 for 25 to 200 captures.
void BM_captureSeries(benchmark::State& state) {
  const Survey& survey = kSeries[static_cast<std::size_t>(state.range(0))];
  const auto captures = static_cast<double>(survey.setup.lines * survey.setup.imagesPerLine);
  mapSurveyRuns(state, survey, kSeriesProcessors, [&](const RunFigures& figures) {
    state.counters["captures"] = captures;
    state.counters["cpu_s"] = figures.cpuS;
    state.counters["wallPerCapture_s"] = figures.totalS / captures;
    state.counters["cpuPerCapture_s"] = figures.cpuS / captures;
    state.counters["peakPerCaptureMB"] = figures.peakMb / captures;
  });
}
BENCHMARK(BM_captureSeries)
    ->ArgName("survey")
    ->DenseRange(0, 3)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseManualTime();

}  // namespace
