// The DSM form of the GPU run against the CPU occlusion checker on a real surface model: four
// oblique cameras around the middle of dom1 (houses, trees), each ray from a camera to a
// ground point of the rendered tile tested by both.

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/ImageIo.h"
#include "Meridane/quarnvulkan/testing/Dom1.h"
#include "Meridane/quarnvulkan/testing/VulkanTest.h"
#include "Meridane/stitching/include/stitching/Occlusion.h"
#include "Meridane/stitching/src/VulkanGpuStitching.h"
#include "Meridane/stitching/testing/SyntheticScene.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace quarn::stitching {
namespace {

// A mosaic of 3 x 3 tiles of 256 one-metre pixels over the middle of dom1 (it covers columns
// and rows 116 to 883); only the middle tile is rendered, with the whole mosaic as its DSM
// window, so that rays from cameras outside the tile cross the neighbouring tiles.
constexpr int kTile = 256;
constexpr int kSide = 3 * kTile;
constexpr int kDom1Offset = 116;
constexpr unsigned long kMiddleTile = 4;
constexpr double kWest = 356000.0 + kDom1Offset;
constexpr double kNorth = 5700000.0 - kDom1Offset;

// Cameras 160 m from the tile's centre and 200 m above its ground, looking at the centre:
// tilted by about 39 degrees.
constexpr double kDistance = 160.0;
constexpr double kHeightOverGround = 200.0;
constexpr double kGround = 118.0;
constexpr int kCameras = 4;

// Pixels this close (Chebyshev distance) to a pixel whose CPU flag differs are left out of the
// main figure: the two marches sample a ray at different points within a cell (steps of 0.01
// against 0.001 pixel; single precision after the local offset against double), so a ray
// that grazes a roof edge or a crown may touch on one and pass on the other. One pixel each
// side holds those; the canopy's ragged heights make that band cover much of the tile, so all
// footprint pixels are held to a bound as well.
constexpr int kEdgeBand = 1;

using Flags = Eigen::Array<std::uint8_t, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

Eigen::Matrix3d mosaicPxToUnits() {
  Eigen::Matrix3d m;
  m << 1, 0, kWest, 0, -1, kNorth, 0, 0, 1;
  return m;
}

// Also registers GDAL's drivers, which the captures are written with. Without the samples,
// a flat tile (the tests then skip).
ElevationTile readWindow() {
  if (!velmora::sys::testing::sharedDataPresent()) return ElevationTile::Zero(kSide, kSide);
  const std::vector<float> window =
      vulkan::testing::readDom1Window(kDom1Offset, kDom1Offset, kSide, kSide);
  return Eigen::Map<const ElevationTile>(window.data(), kSide, kSide);
}

class GpuDsmOcclusion : public vulkan::testing::VulkanTest {
 protected:
  GpuDsmOcclusion()
      : tiler(kSide, kSide, kTile, kTile, "", mosaicPxToUnits()),
        heights(readWindow()),
        checker(4, heights, mosaicPxToUnits(), 0, 0) {}

  void SetUp() override {
    QUARN_SKIP_WITHOUT_SHARED_DATA();
    checker.buildOverviews(4, 4);
    gpu.occlusionTileWindowSize = 3;
    gpu.dsmTileLoader = [this](int column, int row, ElevationTileRef tile) {
      if (column < 0 || row < 0 || column > 2 || row > 2) return false;
      tile = heights.block(row * kTile, column * kTile, kTile, kTile);
      return true;
    };
    blender.windowAmount = 4.0;
    const Eigen::Vector2d centre = (mosaicPxToUnits() * Eigen::Vector3d(384, 384, 1)).head<2>();
    const double tilt = std::atan2(kDistance, kHeightOverGround) * 180.0 / M_PI;
    for (int i = 0; i < kCameras; ++i) {
      const double heading = 90.0 * i;
      const double radians = heading * M_PI / 180.0;
      testing::CameraSetup setup;
      setup.position << centre - kDistance * Eigen::Vector2d(std::sin(radians), std::cos(radians)),
          kGround + kHeightOverGround;
      setup.orientation = testing::downwardOrientation(heading, tilt);
      setup.focal = 600.0;
      const unsigned long id = cameras.size();
      cameras[id] = testing::makeCamera(setup, folder.file("image" + std::to_string(id)));
      image::Image<std::uint8_t> grey;
      grey.allocate(3, setup.rows, setup.cols, true, std::uint8_t(128));
      EXPECT_TRUE(imageio::saveImage(grey, cameras[id]->filenames()[0]));
    }
    VulkanTest::SetUp();
  }

  // The nearest-camera maps of the middle tile rendered with `cameraIds`.
  std::vector<vulkan::MappingArray> render(const std::vector<unsigned long>& cameraIds,
                                           bool fillOcclusionHoles) {
    const TileImageMap tileImages = {{kMiddleTile, cameraIds}};
    const std::vector<Eigen::Vector2d> centres;
    const std::vector<BalanceMatrix> balance;
    const std::string tilesPath;
    const VulkanRunInputs inputs{
        cameras, tiler,   tileImages,         centres,   false,  false, balance, nullptr,
        2,       blender, fillOcclusionHoles, tilesPath, base(), gpu};
    // keeping the temporary tiles brings the nearest-camera maps back (those of the debug
    // tiles "gpu_mapping")
    VulkanRunOptions options;
    options.settings = vulkan::StitchingSettings{2, 2, 1, true};
    VulkanGpuStitching run(inputs, options);
    run.start();
    std::unique_ptr<image::ImageBase> tile;
    vulkan::TileResults results;
    std::size_t tileId = 0;
    VrtFilepaths files;
    EXPECT_TRUE(run.getResult(tile, results, tileId, files));
    EXPECT_EQ(tileId, kMiddleTile);
    vulkan::TileResults none;
    EXPECT_FALSE(run.getResult(tile, none, tileId, files));
    run.joinThreads();
    EXPECT_FALSE(run.failed()) << run.errorString();
    return std::move(results.nearestMaps);
  }

  // 1 where the CPU checker finds the ray from camera `id` to the pixel's ground point
  // blocked, over the pixels of the middle tile.
  Flags cpuOccluded(unsigned long id) const {
    const Eigen::Vector3d camera = cameras.at(id)->adjustedLocation();
    Flags flags(kTile, kTile);
    for (int r = 0; r < kTile; ++r)
      for (int c = 0; c < kTile; ++c) {
        const Eigen::Vector3d ground(kWest + kTile + c + 0.5, kNorth - kTile - r - 0.5,
                                     heights(kTile + r, kTile + c));
        flags(r, c) = checker.checkRay(camera, ground) == OcclusionResult::OCCLUDED;
      }
    return flags;
  }

  velmora::sys::testing::TemporaryFolder folder;
  Tiler tiler;
  ElevationTile heights;  // of the whole mosaic
  // The checker of the composition's tile cache (four levels of 4 x 4 maxima), here over the
  // whole mosaic in one tile.
  SingleTileOcclusionChecker checker;
  CameraMap cameras;
  BlenderParameters blender;
  Settings::Gpu gpu;
};

// 1 where a pixel within `band` of (r, c) has another flag.
Flags nearTransition(const Flags& flags, int band) {
  Flags near = Flags::Zero(flags.rows(), flags.cols());
  for (int r = 0; r < flags.rows(); ++r)
    for (int c = 0; c < flags.cols(); ++c)
      for (int dr = -band; dr <= band && !near(r, c); ++dr)
        for (int dc = -band; dc <= band; ++dc) {
          const int rr = r + dr, cc = c + dc;
          if (rr < 0 || cc < 0 || rr >= flags.rows() || cc >= flags.cols()) continue;
          if (flags(rr, cc) != flags(r, c)) {
            near(r, c) = 1;
            break;
          }
        }
  return near;
}

TEST_F(GpuDsmOcclusion, eachObliqueCameraIsOccludedWhereTheCpuCheckerSays) {
  // Figures for bands of 0 to 3 pixels: compared pixels, agreeing ones, CPU-occluded ones.
  constexpr int kBands = 4;
  std::vector<long> compared(kBands, 0), agreeing(kBands, 0), occluded(kBands, 0);
  long footprint = 0;
  for (unsigned long id = 0; id < cameras.size(); ++id) {
    SCOPED_TRACE("camera " + std::to_string(id));
    // Alone in the tile, the camera is rank 0 wherever it sees the ground point and -1 where
    // it is occluded or the point is outside its image; filling the holes keeps it where it
    // is occluded, which gives its footprint.
    const std::vector<vulkan::MappingArray> visible = render({id}, false);
    const std::vector<vulkan::MappingArray> covered = render({id}, true);
    ASSERT_FALSE(visible.empty());
    ASSERT_FALSE(covered.empty());
    const Flags cpu = cpuOccluded(id);
    std::vector<Flags> nearEdge;
    for (int band = 0; band < kBands; ++band) nearEdge.push_back(nearTransition(cpu, band));
    long strayVisible = 0;
    for (int r = 0; r < kTile; ++r)
      for (int c = 0; c < kTile; ++c) {
        const bool gpuOccluded = visible[0](r, c) < 0;
        if (covered[0](r, c) < 0) {
          strayVisible += !gpuOccluded;
          continue;
        }
        ++footprint;
        for (int band = 0; band < kBands; ++band) {
          if (nearEdge[band](r, c)) continue;
          ++compared[band];
          agreeing[band] += gpuOccluded == bool(cpu(r, c));
          occluded[band] += cpu(r, c);
        }
      }
    EXPECT_EQ(strayVisible, 0) << "seen outside the footprint";
  }
  std::vector<double> agreement(kBands);
  for (int band = 0; band < kBands; ++band) {
    agreement[band] = double(agreeing[band]) / double(compared[band]);
    const std::string suffix = "Band" + std::to_string(band);
    RecordProperty("agreement" + suffix, std::to_string(agreement[band]));
    RecordProperty("compared" + suffix, std::to_string(double(compared[band]) / double(footprint)));
    RecordProperty("occluded" + suffix,
                   std::to_string(double(occluded[band]) / double(compared[band])));
  }
  // the footprints cover most of the tile, and a fair share of their rays is occluded
  EXPECT_GT(footprint, long(kCameras) * kTile * kTile / 2);
  EXPECT_GT(compared[kEdgeBand], footprint / 2);
  EXPECT_GT(occluded[kEdgeBand], compared[kEdgeBand] / 10);
  EXPECT_GE(agreement[kEdgeBand], 0.99);
  EXPECT_GE(agreement[0], 0.995);
}

// All four cameras in the tile, two ranks: the occlusion search of each rank drops the cameras
// the terrain hides, so no rank holds a camera the CPU checker finds occluded there.
TEST_F(GpuDsmOcclusion, noRankHoldsACameraTheCpuCheckerFindsOccluded) {
  std::vector<unsigned long> ids;
  std::vector<Flags> cpu, nearEdge;
  for (const auto& [id, camera] : cameras) {
    ids.push_back(id);
    cpu.push_back(cpuOccluded(id));
    nearEdge.push_back(nearTransition(cpu.back(), kEdgeBand));
  }
  const std::vector<vulkan::MappingArray> ranks = render(ids, false);
  ASSERT_EQ(ranks.size(), 2u);
  for (std::size_t rank = 0; rank < ranks.size(); ++rank) {
    SCOPED_TRACE("rank " + std::to_string(rank));
    long held = 0, occluded = 0;
    for (int r = 0; r < kTile; ++r)
      for (int c = 0; c < kTile; ++c) {
        const int id = ranks[rank](r, c);
        if (id < 0 || nearEdge[id](r, c)) continue;
        ++held;
        occluded += cpu[id](r, c);
      }
    RecordProperty("heldOccludedRank" + std::to_string(rank),
                   std::to_string(double(occluded) / double(held)));
    EXPECT_GT(held, kTile * kTile / 4);
    EXPECT_LE(occluded, held / 100);
  }
}

}  // namespace
}  // namespace quarn::stitching
