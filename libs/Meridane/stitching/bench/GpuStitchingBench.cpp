// The GPU path of the composition against the CPU path of the same instance: brighton's 18
// captures composed at 8 bits on a level DSM at 0 (DSM tiles made in memory) through the
// instance's entry, at 2 cm in tiles of 2048 with the Window blender over 2 images, colour
// balance off, 15 threads. The GPU path runs on this machine's CPU Vulkan device (lavapipe)
// with 1 and 3 frames in flight. Each measure runs in a forked child, which reports its wall
// time, the Mpx/s of its mosaic, its peak resident size (whole, and its growth over the run) and
// how often the run opened each capture (image loads per run, counted by inotify on a copy of
// the captures that only this program opens). A last row times what "auto" costs before the
// CPU path when the CPU-device opt-in is off and no other device exists.
#include <benchmark/benchmark.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/utils/System.h"
#include "Meridane/quarnvulkan/include/quarnvulkan/VulkanBase.h"
#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/CompositionInstances.h"
#include "Meridane/stitching/include/stitching/GpuStitchingFactory.h"
#include "Meridane/stitching/include/stitching/GpuStitchingRun.h"
#include "Meridane/stitching/include/stitching/ProjectionHelpers.h"
#include "Meridane/stitching/src/VulkanGpuStitching.h"
#include "Meridane/stitching/src/gpuHelper.h"
#include "Meridane/stitching/testing/DatasetCaptures.h"
#include "Meridane/stitching/testing/LevelGroundRun.h"
#include "bench/BenchFolder.h"
#include "bench/ForkedRun.h"
#include "bench/ImageLibrarySetup.h"
#include "bench/QuietLog.h"

namespace {

namespace stitching = quarn::stitching;
namespace testing = quarn::stitching::testing;

const quarn::bench::ImageLibrary kImageLibrary;

const quarn::bench::QuietLog kQuietLog;

constexpr unsigned long kThreads = 15;
constexpr double kGsd = 0.02;  // metres, near the captures' own 1.7 cm
constexpr long kTileSize = 2048;

const quarn::bench::BenchFolder kFolder("gpu_stitching_bench");

// The device of the GPU runs: one graphics queue on a GPU, else the CPU device, and runs built
// with `frames` tiles in flight (the device's own settings otherwise).
class FramesBackend final : public stitching::GpuBackend {
 public:
  explicit FramesBackend(std::uint64_t frames) : m_frames(frames) {}

  void setUp(bool validation) override {
    m_base = std::make_unique<quarn::vulkan::VulkanBase>(quarn::vulkan::VulkanBase::LogCallback{});
    m_base->setupVulkan(quarn::vulkan::QueuesCount{1, 0, 0},
                        quarn::vulkan::StandardDeviceSelector::Type::PreferDiscreteAllowCpu,
                        validation);
  }
  std::string deviceName() const override {
    return m_base ? std::string(m_base->selectedDeviceName()) : std::string();
  }
  std::uint32_t inputAttachmentLimit() const override {
    return m_base->inputAttachmentCountSupported();
  }
  bool indexesInputAttachmentsDynamically() const override {
    return m_base->inputAttachmentArrayDynamicIndexing();
  }
  std::unique_ptr<stitching::GpuStitching> makeRun(const stitching::GpuRunInputs& in) override {
    const std::size_t cameraCount = in.cameras.empty() ? 0 : in.cameras.rbegin()->first + 1;
    m_centres = stitching::gpuCameraPositions(cameraCount, in.cameraCenters);
    m_balance = stitching::gpuBalanceMatrices(cameraCount, in.balance);
    const stitching::VulkanRunInputs inputs{in.cameras,
                                            in.tiler,
                                            in.tileImages,
                                            m_centres,
                                            in.verticalCenter,
                                            in.axialFinder,
                                            m_balance,
                                            in.radiometry,
                                            in.threads,
                                            in.blender,
                                            in.fillOcclusionHoles,
                                            in.debugTilesPath,
                                            *m_base,
                                            in.gpu};
    stitching::VulkanRunOptions options;
    options.settings =
        stitching::getSettings(m_base->physicalDevice(), in.threads, in.debugTilesPath);
    options.settings->frameCount = m_frames;
    return std::make_unique<stitching::VulkanGpuStitching>(inputs, options);
  }

 private:
  std::uint64_t m_frames;
  std::unique_ptr<quarn::vulkan::VulkanBase> m_base;
  std::vector<Eigen::Vector2d> m_centres;
  std::vector<stitching::BalanceMatrix> m_balance;
};

// brighton's mosaic grid: the footprints of its cameras on z = 0 at kGsd.
stitching::Tiler brightonGrid(const stitching::CameraMap& cameras) {
  const stitching::Box box =
      stitching::getCompositeImageBoundingBox(cameras, quarn::surface::Plane{});
  const quarn::image::Dimensions size = stitching::getCompositeImageDimensions(box, kGsd);
  return stitching::Tiler(size.numRows(), size.numCols(), kTileSize, kTileSize,
                          testing::kBrightonProjection,
                          stitching::getPixelsToUnitsTransform(box, kGsd));
}

// Counts the opens of the files in one folder from its construction on; only reads events.
class OpenCounter {
 public:
  explicit OpenCounter(const std::string& folder)
      : m_fd(inotify_init1(IN_NONBLOCK)),
        m_watch(inotify_add_watch(m_fd, folder.c_str(), IN_OPEN)) {}
  OpenCounter(const OpenCounter&) = delete;
  OpenCounter& operator=(const OpenCounter&) = delete;
  ~OpenCounter() { close(m_fd); }

  // The opens so far; -1 when the folder could not be watched or events were lost.
  long opens() {
    if (m_fd < 0 || m_watch < 0) return -1;
    alignas(inotify_event) std::array<char, 64 * 1024> buffer{};
    for (ssize_t n; (n = read(m_fd, buffer.data(), buffer.size())) > 0;) {
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
        if (event->mask & IN_Q_OVERFLOW) m_lost = true;
        if (event->mask & IN_OPEN) ++m_opens;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return m_lost ? -1 : m_opens;
  }

 private:
  int m_fd;
  int m_watch;
  long m_opens = 0;
  bool m_lost = false;
};

// brighton's captures copied into the benchmark's folder, so that only its own runs open them.
const std::vector<std::string>& capturesCopy() {
  static const std::vector<std::string> copies = [] {
    const std::string folder = kFolder.path + "/captures";
    std::filesystem::create_directories(folder);
    std::vector<std::string> paths;
    for (const std::string& image : testing::brightonImages()) {
      paths.push_back(folder + "/" + std::filesystem::path(image).filename().string());
      std::filesystem::copy_file(image, paths.back(),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    return paths;
  }();
  return copies;
}

struct Measured {
  bool ok = false;
  bool gpuUsed = false;
  double seconds = 0.0;
  double megapixels = 0.0;
  long peakKb = -1;        // the child's whole peak resident size
  long peakGrowthKb = -1;  // its growth over the run
  long opens = -1;         // of the captures' files during the run
  std::uint64_t frames = 0;
};

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One composition of brighton in a forked child: on the CPU path for 0 frames, else the GPU
// path with that many frames in flight (GPU use "yes": a failed GPU run fails the measure).
Measured measureRun(std::uint64_t frames) {
  const std::optional<Measured> measured = quarn::bench::runInChild([frames] {
    Measured result;
    result.frames = frames;
    stitching::CameraMap cameras = testing::brightonCameras(
        quarn::coordinates::ProjectedCoordinates(testing::kBrightonProjection), capturesCopy());
    const std::string captures = kFolder.path + "/captures";
    stitching::Tiler tiler = brightonGrid(cameras);
    result.megapixels = double(tiler.rows()) * double(tiler.cols()) / 1e6;
    testing::LevelGroundRun run(std::move(cameras), std::move(tiler));
    run.threads = kThreads;
    run.colorBalance.enable = false;
    run.blender.blenderType = stitching::BlenderType::WINDOW;
    run.blender.numImages = 2;
    if (frames > 0) {
      run.useGpu = stitching::Settings::GpuUse::YES;
      run.gpu.dsmTileLoader = [](int, int, stitching::ElevationTileRef tile) {
        tile.setZero();
        return true;
      };
      run.gpu.backend = [frames]() -> std::unique_ptr<stitching::GpuBackend> {
        return std::make_unique<FramesBackend>(frames);
      };
    }
    const std::string folder = kFolder.path + (frames > 0 ? "/gpu" : "/cpu");
    std::filesystem::create_directories(folder);
    quarn::system::releaseFreeMemoryToSystem();
    const long before = quarn::bench::resetPeakKb();
    OpenCounter counter(captures);
    const auto start = std::chrono::steady_clock::now();
    const std::uint32_t status = run.compose<unsigned char>(folder);
    result.seconds = secondsSince(start);
    result.opens = counter.opens();
    result.peakKb = quarn::bench::statusKb("VmHWM");
    result.peakGrowthKb = result.peakKb - before;
    result.gpuUsed = run.report.gpuUsed;
    result.ok = status == 0 && (frames == 0 || run.report.gpuUsed);
    return result;
  });
  return measured.value_or(Measured{});
}

void report(benchmark::State& state, const Measured& measured, std::size_t captures) {
  if (!measured.ok) {
    state.SkipWithError("the measured child failed");
    return;
  }
  state.SetIterationTime(measured.seconds);
  state.counters["Mpx_per_s"] = measured.megapixels / measured.seconds;
  state.counters["output_Mpx"] = measured.megapixels;
  state.counters["peak_MB"] = double(measured.peakKb) / 1024.0;
  state.counters["peak_growth_MB"] = double(measured.peakGrowthKb) / 1024.0;
  state.counters["image_loads_per_run"] =
      measured.opens < 0 ? -1.0 : double(measured.opens) / double(captures);
}

void BM_CpuPath(benchmark::State& state) {
  capturesCopy();  // before the fork, once
  state.SetLabel("CPU path, 8-bit DSM instance");
  for (auto _ : state) report(state, measureRun(0), testing::brightonImages().size());
}
BENCHMARK(BM_CpuPath)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// Argument: the frames in flight.
void BM_GpuPathOnLavapipe(benchmark::State& state) {
  state.SetLabel("GPU path on the CPU Vulkan device");
  capturesCopy();
  for (auto _ : state)
    report(state, measureRun(std::uint64_t(state.range(0))), testing::brightonImages().size());
}
BENCHMARK(BM_GpuPathOnLavapipe)
    ->ArgNames({"frames"})
    ->Arg(1)
    ->Arg(3)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The cost of "auto" without the CPU-device opt-in on a machine whose only device is a CPU
// driver: the default backend creates the instance, enumerates the devices, finds none to take
// and throws, and the composition goes on on the CPU path. The first iteration also loads the
// Vulkan loader and drivers.
void BM_AutoSetUpWithoutTheCpuDeviceOptIn(benchmark::State& state) {
  if (quarn::vulkan::cpuDeviceAllowedByEnvironment()) {
    state.SkipWithError("the environment allows the CPU device");
    return;
  }
  for (auto _ : state) {
    try {
      stitching::makeDefaultGpuBackend(false)->setUp(false);
      state.SkipWithError("a device was set up without the opt-in");
      return;
    } catch (const std::exception&) {
    }
  }
  state.SetLabel("default backend set-up failing");
}
BENCHMARK(BM_AutoSetUpWithoutTheCpuDeviceOptIn)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
