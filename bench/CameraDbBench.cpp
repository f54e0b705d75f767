#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include "Common/utils/Log.h"
#include "Meridane/cameradb/include/cameradb/Cameradb.h"

namespace {

using quarn::cameradb::Cameradb;
using quarn::cameradb::CameraParameterSource;
using quarn::cameradb::DbCameraParameters;

constexpr int kThreads = 8;
constexpr int kCallsPerThread = 100000 / kThreads;

quarn::image::Metadata fc6310(int width, int height) {
  quarn::image::Metadata m;
  m.model = "FC6310";
  m.focalLength = 8.8;
  m.width = width;
  m.height = height;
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

// One camera of the built-in document: the lookup before the loop fills the cache, so every
// timed lookup is a hit.
void BM_getCameraParametersCached(benchmark::State& state) {
  Cameradb& db = database();
  const quarn::image::Metadata m = fc6310(5472, 3648);
  {
    DbCameraParameters out;
    if (db.getCameraParameters(m, out) != CameraParameterSource::XML_VELMORA_DATABASE) {
      state.SkipWithError("the built-in document lacks the benchmark's camera");
    }
  }
  for (auto _ : state) {
    DbCameraParameters out;
    benchmark::DoNotOptimize(db.getCameraParameters(m, out));
  }
}
BENCHMARK(BM_getCameraParametersCached)
    ->Threads(1)
    ->Threads(kThreads)
    ->Iterations(kCallsPerThread)
    ->UseRealTime();

// A new id on every call (no camera has height 0, and no width repeats), so each lookup misses
// the cache and walks the document.
void BM_getCameraParametersUncached(benchmark::State& state) {
  static std::atomic<int> nextWidth{1};
  Cameradb& db = database();
  quarn::log::setLogLevel(quarn::log::LogLevel::ERROR);
  for (auto _ : state) {
    DbCameraParameters out;
    benchmark::DoNotOptimize(db.getCameraParameters(fc6310(nextWidth++, 0), out));
  }
}
BENCHMARK(BM_getCameraParametersUncached)
    ->Threads(kThreads)
    ->Iterations(kCallsPerThread)
    ->UseRealTime();

// The floor of a cached lookup: all threads take one shared lock and find the id of
// BM_getCameraParametersCached in a one-entry table under it, with state.range(0) steps of
// private work between two lookups (a lookup builds its id and the caller uses the result there,
// so the lock word has moved to another core by the next lock).
void BM_sharedLockContended(benchmark::State& state) {
  static std::shared_timed_mutex mutex;
  static const std::unordered_map<std::string, int> table{{"FC6310_8.8_5472x3648", 1}};
  const std::string id = "FC6310_8.8_5472x3648";
  const std::int64_t privateSteps = state.range(0);
  for (auto _ : state) {
    {
      std::shared_lock<std::shared_timed_mutex> lock(mutex);
      benchmark::DoNotOptimize(table.find(id));
    }
    for (std::int64_t i = 0; i < privateSteps; ++i) benchmark::DoNotOptimize(i);
  }
}
BENCHMARK(BM_sharedLockContended)
    ->Arg(0)
    ->Arg(100)
    ->Threads(1)
    ->Threads(kThreads)
    ->Iterations(kCallsPerThread)
    ->UseRealTime();

}  // namespace
