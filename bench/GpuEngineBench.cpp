// The GPU renderer on this machine's Vulkan device (on a machine without a GPU, Mesa's CPU
// device lavapipe, which compiles every pipeline with LLVM): engine construction, the
// occlusion pyramid of a 4096 x 4096 DSM beside GDAL's maximum downsampling of the same
// raster, the mapping pass beside its host evaluation, and the memory of one frame.

#include <benchmark/benchmark.h>

#include <gdal_priv.h>
#include <gdal_utils.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Meridane/quarnvulkan/include/quarnvulkan/StitchingEngine.h"
#include "Meridane/quarnvulkan/testing/Commands.h"
#include "Meridane/quarnvulkan/testing/Dom1.h"
#include "Meridane/quarnvulkan/testing/HostReference.h"
#include "Meridane/quarnvulkan/testing/SyntheticCamera.h"
#include "Meridane/quarnvulkan/testing/TileRenderer.h"

namespace {

using namespace quarn::vulkan;
using namespace quarn::vulkan::testing;

constexpr int kPyramidSide = 4096;
// Levels above level 0, each half the side of the one below: 4096 shrinks to 2048 at level 1 and
// to 16 at level 8.
constexpr std::uint64_t kPyramidLevels = 8;
constexpr int kMappingTile = 512;

// One device shared by the benchmarks that run in this process, set up on the first call and kept
// until exit. measureFrameMemory does not use it, because its child needs a context of its own.
VulkanBase& context() {
  static std::unique_ptr<VulkanBase> base = [] {
    auto made = std::make_unique<VulkanBase>(VulkanBase::LogCallback{});
    made->setupVulkan(QueuesCount{1, 0, 0}, StandardDeviceSelector::Type::PreferDiscreteAllowCpu,
                      false);
    return made;
  }();
  return *base;
}

// dom1 repeated, mirrored at every seam, to `side` x `side`.
std::vector<float> dom1Tiled(int side) {
  const std::vector<float> dom1 = readDom1Window(0, 0, 1000, 1000);
  std::vector<float> out(std::size_t(side) * side);
  for (int y = 0; y < side; ++y) {
    // Odd repeats run backwards, so rows 999 and 1000 both read source row 999 and row 1001 reads
    // 998. The heights therefore have no jump at a seam, which plain repetition would put there.
    // Columns follow the same rule.
    const int sy = (y / 1000) % 2 == 0 ? y % 1000 : 999 - y % 1000;
    for (int x = 0; x < side; ++x) {
      const int sx = (x / 1000) % 2 == 0 ? x % 1000 : 999 - x % 1000;
      out[std::size_t(y) * side + x] = dom1[sy * 1000 + sx];
    }
  }
  return out;
}

// Settings common to all benchmarks here. Full blending keeps one nearest camera, the other types
// two, which is why the labels of the fast runs speak of two ranks.
GpuImplParams params(BlendingType type, std::uint64_t tileSize) {
  GpuImplParams p;
  p.tileSize = tileSize;
  p.blendingType = type;
  p.nearestCameraCount = type == BlendingType::Full ? 1 : 2;
  p.occlusionTileWindowSize = 1;
  p.blendWindow = 12;
  return p;
}

// Resident size of the calling process in kB, found by reading the status file word by word up to
// the VmRSS label; -1 if the label never turns up. It counts pages of host memory, which is where
// a CPU device such as lavapipe keeps its images.
long rssKb() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == "VmRSS:") {
      long kb = 0;
      status >> kb;
      return kb;
    }
  }
  return -1;
}

// Bytes of resident memory that one mesh fast engine, then one frame with every attachment
// written once (memory is committed when first touched), add in a fresh child process, and
// the sum of the attachments' sizes. The child has its own context and allocator, so memory
// freed by earlier work cannot hide the figures.
struct FrameMemory {
  // All three are in bytes. The struct crosses the pipe as raw memory, so it must stay trivially
  // copyable: no strings, vectors or pointers.
  double engine = 0, frame = 0, attachments = 0;
};

// Forks a child that measures and sends its figures back through a pipe. Returns false if the
// pipe, the fork, the transfer or the child itself fails; the figures count only when it returns
// true.
bool measureFrameMemory(std::uint64_t tileSize, FrameMemory& figures) {
  int fds[2];
  if (::pipe(fds) != 0) return false;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    FrameMemory m;
    VulkanBase base(VulkanBase::LogCallback{});
    base.setupVulkan(QueuesCount{1, 0, 0}, StandardDeviceSelector::Type::PreferDiscreteAllowCpu,
                     false);
    // Read after the context is set up, so the device's own memory is left out of the engine's
    // figure.
    const long start = rssKb();
    const GpuImplParams p = params(BlendingType::Fast, tileSize);
    StitchingEngine engine(base, tileSize, GroundModelType::Mesh, p);
    const long withEngine = rssKb();
    Frame frame = engine.createFrame(base);
    submitOnce(base, [&](vk::CommandBuffer cmd) {
      for (AttachmentType type :
           {AttachmentType::NearestMap, AttachmentType::BlendWeight, AttachmentType::MeshAltitude,
            AttachmentType::DistanceToCamera, AttachmentType::NearestImage,
            AttachmentType::CompositeImage}) {
        for (std::uint64_t i = 0; i < frame.countFor(type); ++i) {
          Image& image = frame.attachment(type, i);
          const bool depth = image.format() == vk::Format::eD32Sfloat;
          // Starting from a double keeps the product out of integer arithmetic. One layer of
          // 4-byte pixels at a tile size of 2048 adds 2048 * 2048 * 4 = 16,777,216 bytes.
          m.attachments += double(tileSize) * tileSize * image.numLayers() *
                           (depth ? 4 : image.pixelSizeInBytes());
          // A clear command needs the image in a transfer layout. Coming from the undefined layout
          // discards the old contents, which is fine for an image never written.
          recordImageBarrier(base, cmd, image, MemoryTransition::UndefinedToTransferDst);
          // Vulkan has separate clear commands for depth and colour images, and neither accepts
          // the other kind.
          if (depth) {
            cmd.clearDepthStencilImage(image.image(), vk::ImageLayout::eTransferDstOptimal,
                                       vk::ClearDepthStencilValue(1.0f, 0),
                                       image.subresourceRange());
          } else {
            cmd.clearColorImage(image.image(), vk::ImageLayout::eTransferDstOptimal,
                                vk::ClearColorValue(), image.subresourceRange());
          }
        }
      }
    });
    m.engine = (withEngine - start) * 1024.0;
    // Must follow the submission above: before the clears the images' pages may not be resident
    // yet, and the frame would look smaller than it is.
    m.frame = (rssKb() - withEngine) * 1024.0;
    // Three doubles fit the pipe's buffer, so the child can write and leave without waiting for
    // the parent. It leaves by _exit, which skips the exit handlers and static destructors copied
    // from the parent.
    const bool written = ::write(fds[1], &m, sizeof m) == sizeof m;
    ::_exit(written ? 0 : 1);
  }
  ::close(fds[1]);
  // The parent has closed its own write end by now; otherwise this read would wait for ever if the
  // child died without writing. With the end closed it returns 0 and the size check fails.
  const bool read = child > 0 && ::read(fds[0], &figures, sizeof figures) == sizeof figures;
  ::close(fds[0]);
  int status = 1;
  // Reaps the child even when the read failed, so no zombie stays behind.
  if (child > 0) ::waitpid(child, &status, 0);
  return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_frameMemory(benchmark::State& state) {
  const std::uint64_t tileSize = static_cast<std::uint64_t>(state.range(0));
  for (auto _ : state) {
    FrameMemory m;
    if (!measureFrameMemory(tileSize, m)) {
      state.SkipWithError("the measuring process failed");
      break;
    }
    state.counters["attachments_MB"] = m.attachments / 1e6;
    state.counters["engine_MB"] = m.engine / 1e6;
    state.counters["frame_MB"] = m.frame / 1e6;
    // 1.0 would mean that engine and frame take no more than the attachments themselves; 10 MB of
    // engine and 100 MB of frame over 100 MB of attachments give 1.1.
    state.counters["engine_and_frame_per_attachments"] = (m.engine + m.frame) / m.attachments;
  }
  state.SetLabel("mesh fast, two ranks, RGBA8, one layer");
}
BENCHMARK(BM_frameMemory)->Arg(2048)->Arg(4096)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_engineConstruction(benchmark::State& state) {
  const auto ground = static_cast<GroundModelType>(state.range(0));
  const auto blending = static_cast<BlendingType>(state.range(1));
  const GpuImplParams p = params(blending, 512);
  // The engine is destroyed at the end of each pass, so its teardown is part of the time.
  for (auto _ : state) {
    StitchingEngine engine(context(), p.tileSize, ground, p);
    benchmark::DoNotOptimize(&engine);
  }
  // Indexed by the same numbers that are cast to the enums above, so the names must stay in the
  // enumerators' order, and a new value in ArgsProduct needs a name here.
  const char* grounds[] = {"DSM", "mesh"};
  const char* blends[] = {"fast", "full", "deghosting"};
  state.SetLabel(std::string(grounds[state.range(0)]) + " " + blends[state.range(1)] +
                 ", " + std::string(context().selectedDeviceName()));
}
BENCHMARK(BM_engineConstruction)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_occlusionPyramidGpu(benchmark::State& state) {
  const GpuImplParams p = params(BlendingType::Fast, 64);
  StitchingEngine engine(context(), p.tileSize, GroundModelType::Dsm, p);
  TileRenderer renderer(context(), engine, {GpuCamera{}}, kPyramidSide, kPyramidLevels);
  // The raster is made and handed over before the loop, so mirroring dom1 is not timed.
  renderer.setDsm(dom1Tiled(kPyramidSide));
  for (auto _ : state) renderer.buildPyramid();
  state.SetLabel("upload of level 0 and 8 levels above it");
  // Counts the pixels of level 0 only, as the GDAL benchmark does, so the two rates compare
  // directly.
  state.SetItemsProcessed(state.iterations() * kPyramidSide * kPyramidSide);
}
// Real time, because the calling thread's CPU time would leave out work done on the device or on
// other threads.
BENCHMARK(BM_occlusionPyramidGpu)->Unit(benchmark::kMillisecond)->UseRealTime();

// The peer: GDAL's warper reducing the same raster level by level with the maximum
// resampling (the GDAL 3.6 of Debian 12 has no maximum for gdaladdo), all in memory.
void BM_occlusionPyramidGdalMax(benchmark::State& state) {
  GDALAllRegister();
  GDALDriver* mem = GetGDALDriverManager()->GetDriverByName("MEM");
  std::vector<float> dsm = dom1Tiled(kPyramidSide);
  GDALDataset* level0 = mem->Create("", kPyramidSide, kPyramidSide, 1, GDT_Float32, nullptr);
  if (level0->GetRasterBand(1)->RasterIO(GF_Write, 0, 0, kPyramidSide, kPyramidSide, dsm.data(),
                                         kPyramidSide, kPyramidSide, GDT_Float32, 0,
                                         0) != CE_None) {
    state.SkipWithError("cannot fill the raster");
    return;
  }
  // North-up georeferencing with pixels of one unit and the top left corner at (0, 4096), which
  // gives the warper an extent to map between levels.
  const double transform[6] = {0, 1, 0, double(kPyramidSide), 0, -1};
  level0->SetGeoTransform(const_cast<double*>(transform));
  for (auto _ : state) {
    // Each level is warped from the one before, not from level 0, as in a pyramid. The outputs
    // stay open until the pass ends because each is the source of the next.
    GDALDatasetH current = level0;
    std::vector<GDALDatasetH> levels;
    for (std::uint64_t level = 1; level <= kPyramidLevels; ++level) {
      const std::string side = std::to_string(std::max(1, kPyramidSide >> level));
      // The option list follows the C convention of ending in a null pointer; entries added later
      // must go before it.
      const char* argv[] = {"-r", "max", "-ts", side.c_str(), side.c_str(), "-of", "MEM",
                            "-q", nullptr};
      GDALWarpAppOptions* options = GDALWarpAppOptionsNew(const_cast<char**>(argv), nullptr);
      int failed = 0;
      current = GDALWarp("", nullptr, 1, &current, options, &failed);
      GDALWarpAppOptionsFree(options);
      if (failed || current == nullptr) {
        state.SkipWithError("GDALWarp failed");
        break;
      }
      levels.push_back(current);
    }
    // Level 0 is not in the list, since the next pass starts from it again; it is closed after the
    // loop.
    for (GDALDatasetH level : levels) GDALClose(level);
  }
  GDALClose(level0);
  state.SetLabel("8 levels, one thread");
  state.SetItemsProcessed(state.iterations() * kPyramidSide * kPyramidSide);
}
BENCHMARK(BM_occlusionPyramidGdalMax)->Unit(benchmark::kMillisecond)->UseRealTime();

// One 512 x 512 tile of dom1 seen by 12 cameras: DSM fast mapping with the occlusion test.
struct MappingScene {
  std::vector<float> dsm;
  std::vector<GpuCamera> cameras;
  PushConstants pcs;
  std::vector<std::size_t> ids;

  // At 512 pixels a side the raster lies within the first copy of dom1, so no mirroring takes
  // part.
  MappingScene() : dsm(dom1Tiled(kMappingTile)) {
    const float lowest = *std::min_element(dsm.begin(), dsm.end());
    const float highest = *std::max_element(dsm.begin(), dsm.end());
    // The fixed seed gives the GPU and the host benchmark the same 12 cameras, without which their
    // times could not be compared.
    std::mt19937 random(1);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 12; ++i) {
      // Centres lie over the 512 x 512 tile, 120 above its highest point, so no camera sits below
      // the surface.
      const Eigen::Vector3d center(512 * unit(random), 512 * unit(random), highest + 120);
      cameras.push_back(lookingDown(i, center, 0.4 * unit(random), 6.28 * unit(random), 900, 1200,
                                    900)
                            .gpu());
      // Each id is the camera's position in the list, 0 to 11, so all 12 are passed to the
      // mapping.
      ids.push_back(static_cast<std::size_t>(i));
    }
    pcs = tilePushConstants({0, 0}, {512, 512}, kMappingTile, kMappingTile, kMappingTile, 1, lowest,
                            12.0);
  }
};

void BM_mappingGpu(benchmark::State& state) {
  GpuImplParams p = params(BlendingType::Fast, kMappingTile);
  // The host benchmark passes the same 8 to hostPyramid; change both together.
  p.occlusionPyramidLevels = 8;
  StitchingEngine engine(context(), kMappingTile, GroundModelType::Dsm, p);
  const MappingScene scene;
  TileRenderer renderer(context(), engine, scene.cameras, kMappingTile);
  renderer.setDsm(scene.dsm);
  // One untimed call first, so that anything done only on first use stays out of the figures.
  renderer.map(scene.pcs, scene.ids);
  for (auto _ : state) renderer.map(scene.pcs, scene.ids);
  state.SetLabel("two ranks, occlusion test, 12 cameras");
  state.SetItemsProcessed(state.iterations() * kMappingTile * kMappingTile);
}
BENCHMARK(BM_mappingGpu)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_mappingHostReference(benchmark::State& state) {
  const MappingScene scene;
  // Built before the loop, so the time below is that of the mapping alone.
  const std::vector<std::vector<float>> pyramid = hostPyramid(scene.dsm, kMappingTile, 8);
  for (auto _ : state) {
    const HostRanks ranks = hostMapping(
        scene.cameras, scene.pcs, kMappingTile,
        [&](int x, int y) { return scene.dsm[std::size_t(y) * kMappingTile + x]; }, &pyramid,
        kMappingTile);
    benchmark::DoNotOptimize(ranks.index[0].data());
  }
  state.SetLabel("the same rules on one thread");
  state.SetItemsProcessed(state.iterations() * kMappingTile * kMappingTile);
}
BENCHMARK(BM_mappingHostReference)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);


}  // namespace
