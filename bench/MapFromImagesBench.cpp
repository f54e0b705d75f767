// map_from_images on the 18 Brighton frames: the whole run (scan, camera graph, bundle
// adjustment with mesh refinement, composition on the ground mesh, overviews) beside OpenCV's
// SCANS stitcher on the same images, and how soon a stop signal ends a run at each stage.
// Both the run and the peer go on the first processor this process may use, on its first four
// and on its first fifteen (as under taskset -c 0, 0-3 and 0-14; all it may use where it has
// fewer), the scaling from one processor being the ratio of those rows' times, and on every
// processor beside 15 busy processes that spin on the same ones (the load a shared machine
// puts beside a run). Each row has its wall and CPU time (user and system) and peak resident
// size; ours also the seconds of each stage, the CPU time of its STITCH stage and the most
// threads it ran at once, and once more on the first four with a worker thread per processor
// of the machine, as a run that sized its pools by the machine would start them. The
// one-minute load average before the run stands beside.
//
// Every run is a forked child of this process, which sets no library up itself, so that each
// run starts as the program does and its peak resident size is its own.

#include <benchmark/benchmark.h>

#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Common/utils/testing/RunProgram.h"
#include "FirstProcessors.h"
#include "ForkedRun.h"
#include "ProcessFigures.h"
#include "map_from_images/map_from_images_lib.h"

namespace {

using Clock = std::chrono::steady_clock;
using quarn::apps::MapFromImagesOptions;
using quarn::apps::MapFromImagesOutcome;
using quarn::apps::RunStatus;
using quarn::bench::oneMinuteLoad;
using quarn::bench::processCpuSeconds;

const std::string kImages = std::string(QUARN_SHARED_DATA_DIR) + "/brighton-beach-dji/images";
const std::string kOutput = std::string(QUARN_BENCH_WORK_DIR) + "/map-from-images";

constexpr std::array<const char*, 5> kStages = {"scan", "BUILD_GRAPH", "BUNDLE_ADJUSTMENT",
                                                "STITCH", "overviews"};

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

MapFromImagesOptions brightonRun(std::uint64_t threads = 0) {
  MapFromImagesOptions options;
  options.threads = threads;
  options.imageFolder = kImages;
  options.outputFolder = kOutput;
  options.overwrite = true;
  return options;
}

// "0,1,2,3": the processors of the set, as taskset -c reads them.
std::string processorList(const cpu_set_t& processors) {
  std::string list;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &processors)) list += (list.empty() ? "" : ",") + std::to_string(cpu);
  }
  return list;
}

// Each row once, timed by the run itself.
void asWholeRuns(benchmark::internal::Benchmark* bench) {
  bench->Iterations(1)->Unit(benchmark::kSecond)->UseManualTime();
}

// The busy processes of the loaded row.
constexpr int kBusyProcesses = 15;

// One whole run on the first 1, 4 and 15 processors this process may use, then one on all of
// them beside kBusyProcesses busy processes.
void onOneFourAndFifteenProcessorsThenLoaded(benchmark::internal::Benchmark* bench) {
  asWholeRuns(bench->ArgNames({"processors", "busy"})
                  ->Args({1, 0})
                  ->Args({4, 0})
                  ->Args({15, 0})
                  ->Args({0, kBusyProcesses}));
}

// The same, then one on the first four with a thread per processor of the machine.
void onOneFourAndFifteenProcessorsThenLoadedThenMachineThreads(
    benchmark::internal::Benchmark* bench) {
  asWholeRuns(bench->ArgNames({"processors", "busy", "machineThreads"})
                  ->Args({1, 0, 0})
                  ->Args({4, 0, 0})
                  ->Args({15, 0, 0})
                  ->Args({0, kBusyProcesses, 0})
                  ->Args({4, 0, 1}));
}

// `count` child processes that spin on `processors` until the object goes.
class BusyProcesses {
 public:
  BusyProcesses(int count, const cpu_set_t& processors) {
    for (int i = 0; i < count; ++i) {
      const pid_t child = ::fork();
      if (child == 0) {
        sched_setaffinity(0, sizeof processors, &processors);
        for (volatile std::uint64_t spin = 0;; spin = spin + 1) {
        }
      }
      if (child > 0) m_children.push_back(child);
    }
  }
  ~BusyProcesses() {
    for (const pid_t child : m_children) ::kill(child, SIGKILL);
    for (const pid_t child : m_children) ::waitpid(child, nullptr, 0);
  }
  BusyProcesses(const BusyProcesses&) = delete;
  BusyProcesses& operator=(const BusyProcesses&) = delete;

 private:
  std::vector<pid_t> m_children;
};

// What a measured child hands back: its status, the seconds of each stage of kStages, its
// CPU time (the whole run's and the STITCH stage's), the most threads it ran at once, and its
// peak resident size.
struct RunFigures {
  int status = -1;
  std::array<double, kStages.size()> stageSeconds{};
  double totalSeconds = 0.0;
  double cpuSeconds = 0.0;
  double stitchCpuSeconds = 0.0;
  long threads = 0;
  double peakMb = 0.0;
};

RunFigures runOurs(const cpu_set_t& processors, std::uint64_t threads) {
  // the child's threads inherit the set, as under taskset
  sched_setaffinity(0, sizeof processors, &processors);
  const quarn::apps::MapFromImagesLibraries libraries;
  quarn::apps::RunStop stop;
  RunFigures figures;
  double stitchStart = -1.0;
  quarn::apps::MapFromImagesFeedback feedback;
  feedback.stageStarted = [&](const std::string& stage) {
    figures.threads = std::max(figures.threads, quarn::bench::statusKb("Threads"));
    if (stage == "STITCH") stitchStart = processCpuSeconds();
    if (stitchStart >= 0.0 && figures.stitchCpuSeconds == 0.0 && stage != "STITCH")
      figures.stitchCpuSeconds = processCpuSeconds() - stitchStart;
  };
  // the composition's pools are the widest: their threads are counted as tiles finish
  feedback.stitchProgress = [&](float) {
    figures.threads = std::max(figures.threads, quarn::bench::statusKb("Threads"));
  };
  const MapFromImagesOutcome outcome =
      quarn::apps::mapFromImages(brightonRun(threads), feedback, stop);
  figures.cpuSeconds = processCpuSeconds();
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

// The label of a row: its processors and busy processes.
std::string rowLabel(const cpu_set_t& processors, std::int64_t busy) {
  return std::to_string(CPU_COUNT(&processors)) + " processors" +
         (busy == 0 ? "" : ", " + std::to_string(busy) + " busy processes");
}

// Args: the processors, 0 for all this process may use, else the first so many of them; the
// busy processes beside the run; 1 for a worker thread per processor of the machine instead of
// the run's own choice.
void BM_mapFromImagesOurs(benchmark::State& state) {
  const cpu_set_t processors = firstProcessors(static_cast<int>(state.range(0)));
  const std::uint64_t threads = state.range(2) == 1 ? std::thread::hardware_concurrency() : 0;
  state.SetLabel(rowLabel(processors, state.range(1)) +
                 (threads == 0 ? "" : ", " + std::to_string(threads) + " threads"));
  for (auto _ : state) {
    state.counters["load"] = oneMinuteLoad();
    const BusyProcesses busy(static_cast<int>(state.range(1)), processors);
    const auto figures = quarn::bench::runInChild([&] { return runOurs(processors, threads); });
    if (!figures || figures->status != 0) {
      state.SkipWithError("the run failed");
      return;
    }
    state.SetIterationTime(figures->totalSeconds);
    for (std::size_t i = 0; i < kStages.size(); ++i) {
      state.counters[std::string(kStages[i]) + "_s"] = figures->stageSeconds[i];
    }
    state.counters["cpu_s"] = figures->cpuSeconds;
    state.counters["STITCH_cpu_s"] = figures->stitchCpuSeconds;
    state.counters["threads"] = static_cast<double>(figures->threads);
    state.counters["peakRssMB"] = figures->peakMb;
  }
}
BENCHMARK(BM_mapFromImagesOurs)->Apply(onOneFourAndFifteenProcessorsThenLoadedThenMachineThreads);

// OpenCV's SCANS stitcher (not georeferenced, no elevation) under Debian's own Python; its time
// includes starting Python and reading the images.
// Args: the processors and busy processes, as for ours; CPU time from the waited-for
// children's usage, taken before the busy processes are reaped.
void BM_mapFromImagesOpenCvScans(benchmark::State& state) {
  const cpu_set_t processors = firstProcessors(static_cast<int>(state.range(0)));
  state.SetLabel(rowLabel(processors, state.range(1)));
  std::vector<std::string> command{"/usr/bin/taskset", "-c", processorList(processors),
                                   "/usr/bin/python3",
                                   std::string(QUARN_BENCH_PEER_DIR) + "/opencv_scans.py"};
  const auto firstImage = static_cast<std::ptrdiff_t>(command.size());
  for (const auto& entry : std::filesystem::directory_iterator(kImages)) {
    command.push_back(entry.path().string());
  }
  std::sort(command.begin() + firstImage, command.end());
  for (auto _ : state) {
    state.counters["load"] = oneMinuteLoad();
    std::optional<BusyProcesses> busy;
    busy.emplace(static_cast<int>(state.range(1)), processors);
    quarn::bench::StageClock clock;
    const quarn::testing::ProgramResult peer = quarn::testing::runProgram(command, true);
    const quarn::bench::StageCost cost = clock.stage();
    busy.reset();
    const double seconds = cost.wallS;
    if (!peer.succeeded()) {
      state.SkipWithError("the peer failed");
      return;
    }
    state.SetIterationTime(seconds);
    state.counters["cpu_s"] = cost.cpuS;
    state.counters["peakRssMB"] = static_cast<double>(peer.peakRssKb) / 1024.0;
  }
}
BENCHMARK(BM_mapFromImagesOpenCvScans)->Apply(onOneFourAndFifteenProcessorsThenLoaded);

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
    ->Args({3, 1000})
    ->Args({4, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
