#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>

#include "Common/utils/Log.h"
#include "Meridane/cameradb/src/Cameradb/Cameradb.h"

namespace {

using quarn::cameradb::Cameradb;
using quarn::cameradb::DbCameraParameters;

constexpr int kThreads = 8;
constexpr int kCallsPerThread = 100000 / kThreads;

quarn::image::Metadata fc6310(int width) {
  quarn::image::Metadata m;
  m.model = "FC6310";
  m.focalLength = 8.8;
  m.width = width;
  m.height = 3648;
  return m;
}

void BM_parseBuiltInDocument(benchmark::State& state) {
  const std::string text = quarn::cameradb::getFullXMLstr();
  for (auto _ : state) {
    quarn::cameradb::XMLparser parser(text);
    benchmark::DoNotOptimize(parser.getVersion());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_parseBuiltInDocument)->Unit(benchmark::kMicrosecond);

Cameradb& database() {
  static Cameradb db({quarn::cameradb::getFullXMLstr(), ""});
  return db;
}

// One camera: after the first call every lookup is served from the cache.
void BM_getCameraParametersCached(benchmark::State& state) {
  const quarn::image::Metadata m = fc6310(5472);
  for (auto _ : state) {
    DbCameraParameters out;
    benchmark::DoNotOptimize(database().getCameraParameters(m, out));
  }
}
BENCHMARK(BM_getCameraParametersCached)
    ->Threads(kThreads)
    ->Iterations(kCallsPerThread)
    ->UseRealTime();

// A new id on every call: each lookup misses the cache and walks the document.
void BM_getCameraParametersUncached(benchmark::State& state) {
  static std::atomic<int> nextWidth{1};
  quarn::log::setLogLevel(quarn::log::LogLevel::ERROR);
  for (auto _ : state) {
    DbCameraParameters out;
    benchmark::DoNotOptimize(database().getCameraParameters(fc6310(nextWidth++), out));
  }
}
BENCHMARK(BM_getCameraParametersUncached)
    ->Threads(kThreads)
    ->Iterations(kCallsPerThread)
    ->UseRealTime();

}  // namespace
