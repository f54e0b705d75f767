// JPEG decoding speed of the default image reader against djpeg.
//
// Both decode the 18 full-size frames of the brighton-beach-dji sample
// (4000 x 2250, DJI FC300S) one after the other on one thread, with the
// accurate integer DCT, reading each file from the page cache.
//
// - BM_defaultReader: velmora::ioimage::readers::defaultImageReader().read,
//   as the radiometry and stitching code call it (file read, libjpeg-turbo
//   decode into the BGRA pixel buffer).
// - BM_djpeg: `djpeg -outfile /dev/null <file>` through std::system. The
//   cost of starting the process and loading the library is measured first,
//   with `djpeg -version`, and taken off every run ("MP/s"); "MP/s raw"
//   keeps it in. What remains is file read, decode and PPM output to
//   /dev/null.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "Velmora/ioimage/readers/DefaultImageReader.h"
#include "Velmora/ioimage/setup/Init.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/Path.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace readers = velmora::ioimage::readers;
namespace file = velmora::sys::file;

constexpr double kPixelsPerFrame = 4000.0 * 2250.0;
constexpr int kStartupRuns = 20;

std::string sampleFolder() { return QUARN_SHARED_DATA_DIR; }

std::vector<std::string> brightonFrames() {
  std::vector<std::string> frames;
  for (const file::Path& frame :
       file::find(file::Path(sampleFolder() + "/brighton-beach-dji/images"), ".JPG", false)) {
    frames.push_back(frame.toStdString());
  }
  std::sort(frames.begin(), frames.end());
  return frames;
}

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string quoted(const std::string& path) { return "'" + path + "'"; }

// Runs the command through the shell; false when it did not exit with 0.
bool run(const std::string& command) { return std::system(command.c_str()) == 0; }

void reportRate(benchmark::State& state, const char* name, double pixels, double seconds) {
  state.counters[name] = benchmark::Counter(seconds > 0 ? pixels / seconds / 1e6 : 0.0);
}

void BM_defaultReader(benchmark::State& state) {
  static const bool kInitialised = (velmora::ioimage::init(), true);
  benchmark::DoNotOptimize(kInitialised);
  const std::vector<std::string> frames = brightonFrames();
  if (frames.empty()) {
    state.SkipWithError("no brighton-beach-dji frames found");
    return;
  }
  const readers::ImageReader reader = readers::defaultImageReader();
  double seconds = 0.0;
  double pixels = 0.0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    for (const std::string& frame : frames) {
      const readers::Image image = reader.read({frame, 0}, velmora::ioimage::DriverFeatures::None);
      benchmark::DoNotOptimize(image.buffer().data());
    }
    const double elapsed = secondsSince(start);
    state.SetIterationTime(elapsed);
    seconds += elapsed;
    pixels += kPixelsPerFrame * static_cast<double>(frames.size());
  }
  reportRate(state, "MP/s", pixels, seconds);
}
BENCHMARK(BM_defaultReader)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_djpeg(benchmark::State& state) {
  const std::vector<std::string> frames = brightonFrames();
  if (frames.empty()) {
    state.SkipWithError("no brighton-beach-dji frames found");
    return;
  }
  if (!run("djpeg -version > /dev/null 2>&1")) {
    state.SkipWithError("djpeg is not installed (package libjpeg-turbo-progs)");
    return;
  }
  // The cheapest of several start-ups, so that noise is not taken off.
  double startup = 1e9;
  for (int i = 0; i < kStartupRuns; ++i) {
    const Clock::time_point start = Clock::now();
    run("djpeg -version > /dev/null 2>&1");
    startup = std::min(startup, secondsSince(start));
  }
  std::vector<std::string> commands;
  for (const std::string& frame : frames) {
    commands.push_back("djpeg -outfile /dev/null " + quoted(frame));
  }
  double rawSeconds = 0.0;
  double seconds = 0.0;
  double pixels = 0.0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    for (const std::string& command : commands) {
      if (!run(command)) {
        state.SkipWithError(("failed: " + command).c_str());
        return;
      }
    }
    const double elapsed = secondsSince(start);
    const double decoding = std::max(elapsed - startup * static_cast<double>(frames.size()), 0.0);
    state.SetIterationTime(decoding);
    rawSeconds += elapsed;
    seconds += decoding;
    pixels += kPixelsPerFrame * static_cast<double>(frames.size());
  }
  reportRate(state, "MP/s", pixels, seconds);
  reportRate(state, "MP/s raw", pixels, rawSeconds);
  state.counters["startup ms"] = benchmark::Counter(startup * 1e3);
}
BENCHMARK(BM_djpeg)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
