// map_from_images on the 18 Brighton frames: the whole run (scan, camera graph, bundle
// adjustment with mesh refinement, composition on the ground mesh, overviews) beside OpenCV's
// SCANS stitcher on the same images, and how soon a stop signal ends a run at each stage.
//
// Every run is a forked child of this process, which sets no library up itself, so that each
// run starts as the program does and its peak resident size is its own.

#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Common/utils/testing/RunProgram.h"
#include "ForkedRun.h"
#include "map_from_images/map_from_images_lib.h"

namespace {

using Clock = std::chrono::steady_clock;
using quarn::apps::MapFromImagesOptions;
using quarn::apps::MapFromImagesOutcome;
using quarn::apps::RunStatus;

const std::string kImages = std::string(QUARN_SHARED_DATA_DIR) + "/brighton-beach-dji/images";
const std::string kOutput = std::string(QUARN_BENCH_WORK_DIR) + "/map-from-images";

constexpr std::array<const char*, 5> kStages = {"scan", "BUILD_GRAPH", "BUNDLE_ADJUSTMENT",
                                                "STITCH", "overviews"};

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

MapFromImagesOptions brightonRun() {
  MapFromImagesOptions options;
  options.imageFolder = kImages;
  options.outputFolder = kOutput;
  options.overwrite = true;
  return options;
}

// What a measured child hands back: its status, the seconds of each stage of kStages, and its
// peak resident size.
struct RunFigures {
  int status = -1;
  std::array<double, kStages.size()> stageSeconds{};
  double totalSeconds = 0.0;
  double peakMb = 0.0;
};

RunFigures runOurs() {
  const quarn::apps::MapFromImagesLibraries libraries;
  quarn::apps::RunStop stop;
  const MapFromImagesOutcome outcome = quarn::apps::mapFromImages(brightonRun(), {}, stop);
  RunFigures figures;
  figures.status = static_cast<int>(outcome.status);
  for (const quarn::apps::StageTime& time : outcome.stageTimes) {
    const auto stage = std::find_if(kStages.begin(), kStages.end(),
                                    [&](const char* name) { return time.stage == name; });
    if (stage != kStages.end()) figures.stageSeconds[stage - kStages.begin()] = time.seconds;
    if (time.stage == "total") figures.totalSeconds = time.seconds;
  }
  figures.peakMb = outcome.peakResidentMb;
  return figures;
}

void BM_mapFromImagesOurs(benchmark::State& state) {
  for (auto _ : state) {
    const auto figures = quarn::bench::runInChild(runOurs);
    if (!figures || figures->status != 0) {
      state.SkipWithError("the run failed");
      return;
    }
    state.SetIterationTime(figures->totalSeconds);
    for (std::size_t i = 0; i < kStages.size(); ++i) {
      state.counters[std::string(kStages[i]) + "_s"] = figures->stageSeconds[i];
    }
    state.counters["peakRssMB"] = figures->peakMb;
  }
}
BENCHMARK(BM_mapFromImagesOurs)->Iterations(1)->Unit(benchmark::kSecond)->UseManualTime();

// OpenCV's SCANS stitcher (not georeferenced, no elevation) under Debian's own Python; its time
// includes starting Python and reading the images.
void BM_mapFromImagesOpenCvScans(benchmark::State& state) {
  std::vector<std::string> command{"/usr/bin/python3",
                                   std::string(QUARN_BENCH_PEER_DIR) + "/opencv_scans.py"};
  for (const auto& entry : std::filesystem::directory_iterator(kImages)) {
    command.push_back(entry.path().string());
  }
  std::sort(command.begin() + 2, command.end());
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    const quarn::testing::ProgramResult peer = quarn::testing::runProgram(command, true);
    const double seconds = secondsSince(start);
    if (!peer.succeeded()) {
      state.SkipWithError("the peer failed");
      return;
    }
    state.SetIterationTime(seconds);
    state.counters["peakRssMB"] = static_cast<double>(peer.peakRssKb) / 1024.0;
  }
}
BENCHMARK(BM_mapFromImagesOpenCvScans)->Iterations(1)->Unit(benchmark::kSecond)->UseManualTime();

// A run in a forked child that writes the name of every stage it begins to `stages`, and stops
// on SIGINT as the program does.
quarn::apps::RunStop gStop;

extern "C" void onStopSignal(int) { gStop.request(); }

[[noreturn]] void runTellingStages(int stages) {
  std::signal(SIGINT, onStopSignal);
  const quarn::apps::MapFromImagesLibraries libraries;
  quarn::apps::MapFromImagesFeedback feedback;
  feedback.stageStarted = [stages](const std::string& stage) {
    const std::string line = stage + "\n";
    if (::write(stages, line.data(), line.size()) < 0) ::_exit(3);
  };
  const MapFromImagesOutcome outcome = quarn::apps::mapFromImages(brightonRun(), feedback, gStop);
  ::_exit(static_cast<int>(outcome.status));
}

// The seconds from SIGINT, sent `delayMs` after the run began the stage kStages[stage], to the
// run's end, which must be a cancelled one.
void BM_stopLatency(benchmark::State& state) {
  const std::string stage = kStages[static_cast<std::size_t>(state.range(0))];
  const auto delay = std::chrono::milliseconds(state.range(1));
  for (auto _ : state) {
    int ends[2];
    if (::pipe(ends) != 0) {
      state.SkipWithError("no pipe");
      return;
    }
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(ends[0]);
      runTellingStages(ends[1]);
    }
    ::close(ends[1]);
    std::string told = "\n";
    char buffer[256];
    ssize_t n = 0;
    while (told.find("\n" + stage + "\n") == std::string::npos &&
           (n = ::read(ends[0], buffer, sizeof buffer)) > 0) {
      told.append(buffer, static_cast<std::size_t>(n));
    }
    std::this_thread::sleep_for(delay);
    const Clock::time_point signalled = Clock::now();
    ::kill(child, SIGINT);
    int status = 0;
    ::waitpid(child, &status, 0);
    const double seconds = secondsSince(signalled);
    ::close(ends[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != static_cast<int>(RunStatus::CANCELLED)) {
      state.SkipWithError(("the run was not cancelled at " + stage).c_str());
      return;
    }
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BM_stopLatency)
    ->ArgNames({"stage", "delayMs"})
    ->Args({1, 0})
    ->Args({1, 200})
    ->Args({1, 400})
    ->Args({1, 600})
    ->Args({1, 800})
    ->Args({2, 0})
    ->Args({3, 0})
    ->Args({3, 2000})
    ->Args({4, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
