// Exports of the processing pipeline on synthetic surveys, to show that each
// is one pass over the result bundle: the time per capture stays flat from
// 1,250 to 5,000 captures (each capture with 200 features, about two edges and
// 20 mesh measurements per edge).

#include <map>
#include <memory>

#include <benchmark/benchmark.h>

#include "Common/coordinates/Gdal.h"
#include "Common/utils/Log.h"
#include "Common/utils/ResourcePaths.h"
#include "Meridane/pipeline/Exports.h"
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
  runExport(state,
            [](const GraphBuilderReturn& r) { return quarn::pipeline::getAllExternals(r); });
}

void BM_AllInternals(benchmark::State& state) {
  runExport(state,
            [](const GraphBuilderReturn& r) { return quarn::pipeline::getAllInternals(r); });
}

void BM_TriangleMesh(benchmark::State& state) {
  runExport(state,
            [](const GraphBuilderReturn& r) { return quarn::pipeline::getTriangleMesh(r); });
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

#define PIPELINE_EXPORT_BENCHMARK(name)                         \
  BENCHMARK(name)                                               \
      ->RangeMultiplier(2)                                      \
      ->Range(1250, 5000)                                       \
      ->Unit(benchmark::kMillisecond)                           \
      ->Complexity(benchmark::oN)

PIPELINE_EXPORT_BENCHMARK(BM_AllMatches);
PIPELINE_EXPORT_BENCHMARK(BM_AllExternals);
PIPELINE_EXPORT_BENCHMARK(BM_AllInternals);
PIPELINE_EXPORT_BENCHMARK(BM_TriangleMesh);
PIPELINE_EXPORT_BENCHMARK(BM_BundleReportGeometry);
PIPELINE_EXPORT_BENCHMARK(BM_GraphGeometry);

}  // namespace
