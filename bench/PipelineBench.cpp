// The processing pipeline: the whole standard run on the brighton sample,
// state by state, with its peak memory; and the exports on synthetic surveys,
// to show that each is one pass over the result bundle: the time per capture
// stays flat from 1,250 to 5,000 captures (each capture with 200 features,
// about two edges and 20 mesh measurements per edge).

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchFolder.h"
#include "Common/coordinates/Gdal.h"
#include "Common/utils/Log.h"
#include "Common/utils/ResourcePaths.h"
#include "ForkedRun.h"
#include "ImageLibrarySetup.h"
#include "Meridane/pipeline/Exports.h"
#include "Meridane/pipeline/Pipeline.h"
#include "Meridane/pipeline/testing/RunLoop.h"
#include "Meridane/pipeline/testing/SyntheticCaptures.h"

namespace {

using quarn::pipeline::GraphBuilderReturn;

struct ProjSetup {
  ProjSetup() {
    quarn::gdal::setProjShareDir(quarn::utils::projResourcePath());
    quarn::log::setLogLevel(quarn::log::LogLevel::WARNING);
  }
};
const ProjSetup kProjSetup;
const quarn::bench::ImageLibrary kImageLibrary;

// --- the whole run ------------------------------------------------------------------------------

constexpr std::uint64_t kThreads = 15;
// The states a standard run times, in run order.
constexpr std::array<const char*, 5> kStates = {"SETUP", "BUILD_GRAPH", "WAIT_FOR_IMAGES",
                                                "BUNDLE_ADJUSTMENT", "STITCH"};

std::vector<std::string> brightonImages() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(QUARN_SHARED_DATA_DIR) +
                                                               "/brighton-beach-dji/images")) {
    if (entry.path().extension() == ".JPG") files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

struct WholeRun {
  bool ok = false;
  double scanS = 0.0;  // addImagePaths: the dataset scan
  std::array<double, kStates.size()> stateS{};
  double totalS = 0.0;  // scan and every state
  double peakMb = 0.0;  // of the child that ran it
  double outputMegapixels = 0.0;
};

// A standard run from START to END on the DSM ground model (the mesh
// rasterised per tile), composed on the CPU, in a forked child.
WholeRun runBrighton(const std::string& folder) {
  return quarn::bench::runInChild([&folder] {
           namespace pipeline = quarn::pipeline;
           WholeRun result;
           pipeline::Settings settings;
           settings.stitching.orthomosaicPath = folder + "/ortho.tif";
           settings.stitching.dsmPath = folder + "/dsm.tif";
           settings.stitching.useDsmGroundModel = true;
           quarn::config::Config config;
           config.addFromString("[pipeline]\nmax_threads = " + std::to_string(kThreads) +
                                "\n[stitching]\nuse_gpu = no\n");
           const auto start = std::chrono::steady_clock::now();
           pipeline::Pipeline run(settings, config, "");
           run.setProcessedCallback([](const std::string&, const quarn::image::ImageBase*,
                                       const quarn::GpsCoordinates&) {});
           run.addImagePaths(brightonImages(), {});
           result.scanS =
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
           const pipeline::testing::RunOutcome outcome = pipeline::testing::runPipeline(run);
           result.totalS =
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
           result.ok = outcome.finalState == pipeline::PipelineState::END &&
                       !run.getStitchedImagePath().empty();
           for (const auto& [name, ms] : run.getStateExecutionTimes()) {
             for (std::size_t i = 0; i < kStates.size(); ++i) {
               if (name == kStates[i]) result.stateS[i] = ms / 1000.0;
             }
           }
           const auto& dimensions = run.getProcessReport().stitchingReport.outputDimensions;
           result.outputMegapixels =
               static_cast<double>(dimensions.x()) * static_cast<double>(dimensions.y()) / 1e6;
           result.peakMb = static_cast<double>(quarn::bench::statusKb("VmHWM")) / 1024.0;
           return result;
         })
      .value_or(WholeRun{});
}

// Targets on 15 cores: scan 0.2 s, BUILD_GRAPH 1.5 s, BUNDLE_ADJUSTMENT 1.5 s,
// STITCH 4.5 s; the whole run 8 s and 1.5 GB.
void BM_BrightonStandardRun(benchmark::State& state) {
  for (auto _ : state) {
    const quarn::bench::BenchFolder folder("pipeline_bench");
    const WholeRun run = runBrighton(folder.path);
    if (!run.ok) {
      state.SkipWithError("the brighton run did not end with an orthomosaic");
      return;
    }
    state.SetIterationTime(run.totalS);
    state.counters["scan_s"] = run.scanS;
    for (std::size_t i = 0; i < kStates.size(); ++i) {
      state.counters[std::string(kStates[i]) + "_s"] = run.stateS[i];
    }
    state.counters["peak_MB"] = run.peakMb;
    state.counters["ortho_Mpx"] = run.outputMegapixels;
  }
}
BENCHMARK(BM_BrightonStandardRun)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// --- exports ------------------------------------------------------------------------------------

// Built once per size: filling the graph is not what is measured.
const GraphBuilderReturn& survey(std::int64_t captures) {
  static std::map<std::int64_t, std::unique_ptr<GraphBuilderReturn>> surveys;
  std::unique_ptr<GraphBuilderReturn>& made = surveys[captures];
  if (!made) {
    made = std::make_unique<GraphBuilderReturn>();
    quarn::pipeline::testing::fillSyntheticSurvey(*made, static_cast<std::size_t>(captures), 200,
                                                  20);
  }
  return *made;
}

template <typename Export>
void runExport(benchmark::State& state, const Export& exportOf) {
  const GraphBuilderReturn& results = survey(state.range(0));
  for (auto _ : state) {
    auto exported = exportOf(results);
    benchmark::DoNotOptimize(exported);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}

void BM_AllMatches(benchmark::State& state) {
  runExport(state, [](const GraphBuilderReturn& r) { return quarn::pipeline::getAllMatches(r); });
}

void BM_AllExternals(benchmark::State& state) {
  runExport(state, [](const GraphBuilderReturn& r) { return quarn::pipeline::getAllExternals(r); });
}

void BM_AllInternals(benchmark::State& state) {
  runExport(state, [](const GraphBuilderReturn& r) { return quarn::pipeline::getAllInternals(r); });
}

void BM_TriangleMesh(benchmark::State& state) {
  runExport(state, [](const GraphBuilderReturn& r) { return quarn::pipeline::getTriangleMesh(r); });
}

void BM_BundleReportGeometry(benchmark::State& state) {
  quarn::pipeline::BundleReport report;
  report.cameras.resize(static_cast<std::size_t>(state.range(0)));
  runExport(state, [&report](const GraphBuilderReturn& r) {
    return quarn::pipeline::getBundleReportGeometry(r, report);
  });
}

void BM_GraphGeometry(benchmark::State& state) {
  runExport(state, [](const GraphBuilderReturn& r) {
    quarn::geometry::GeometryGroup<quarn::coordinates::LatLng> group;
    quarn::pipeline::graphToGeometry(r.graph, r.graphCentre, *r.projectedCoordinates, group);
    return group;
  });
}

#define PIPELINE_EXPORT_BENCHMARK(name) \
  BENCHMARK(name)                       \
      ->RangeMultiplier(2)              \
      ->Range(1250, 5000)               \
      ->Unit(benchmark::kMillisecond)   \
      ->Complexity(benchmark::oN)

PIPELINE_EXPORT_BENCHMARK(BM_AllMatches);
PIPELINE_EXPORT_BENCHMARK(BM_AllExternals);
PIPELINE_EXPORT_BENCHMARK(BM_AllInternals);
PIPELINE_EXPORT_BENCHMARK(BM_TriangleMesh);
PIPELINE_EXPORT_BENCHMARK(BM_BundleReportGeometry);
PIPELINE_EXPORT_BENCHMARK(BM_GraphGeometry);

}  // namespace
