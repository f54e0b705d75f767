// The GPU path of the 8-bit mesh composition against its CPU path on the brighton survey, on
// this machine's Vulkan device (lavapipe when no GPU is there, which the run must opt into).

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "Common/coordinates/ProjectedCoordinates.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/quarnvulkan/src/VulkanBase.h"
#include "Meridane/stitching/include/stitching/GpuStitchingRun.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/testing/BrightonCopies.h"
#include "Meridane/stitching/testing/DatasetCaptures.h"
#include "Meridane/stitching/testing/GdalDrivers.h"
#include "Meridane/stitching/testing/MeshRun.h"
#include "Meridane/stitching/tests/WrittenRasters.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace {

namespace st = quarn::stitching;
using st::testing::Pixels;

quarn::coordinates::ProjectedCoordinates utm() {
  return quarn::coordinates::ProjectedCoordinates(st::testing::kBrightonProjection);
}

// One 8-bit brighton composition on the level ground at 0 (the mesh, or a flat DSM), fast
// blending of two images, balance off.
struct BrightonRun {
  const velmora::sys::testing::TemporaryFolder folder;
  st::testing::MeshRun run;
  bool onMesh = true;

  BrightonRun(double gsd, st::Settings::GpuUse use, bool allowCpuDevice,
              st::CameraMap cameras = st::testing::brightonCameras(utm()))
      : run(std::move(cameras),
            st::testing::tilerOver(st::testing::brightonCameras(utm()), gsd, 0.0, 256,
                                   st::testing::kBrightonProjection)) {
    st::testing::registerGdalDrivers();
    run.colorBalance.enable = false;
    run.blender.blenderType = st::BlenderType::WINDOW;
    run.blender.numImages = 2;
    run.useGpu = use;
    run.gpu.allowCpuDevice = allowCpuDevice;
    run.gpu.dsmTileLoader = [](int, int, st::ElevationTileRef tile) {
      tile.setZero();
      return true;
    };
  }
  std::string tiles() const { return folder.file("tiles"); }
  void keepDebugTiles() {
    std::filesystem::create_directories(tiles());
    run.colorBalance.debugTilesPath = tiles();
  }
  std::uint32_t compose() {
    return onMesh ? run.composeOnMesh<std::uint8_t>(folder.path())
                  : run.compose<std::uint8_t>(folder.path());
  }
  std::vector<Pixels> mosaic() const {
    std::vector<Pixels> bands;
    for (int b = 1; b <= 4; ++b) bands.push_back(st::testing::readBand(folder.file("mosaic.tif"), b));
    return bands;
  }
};

// Whether a device is reached without the CPU opt-in (a real GPU): then "auto" uses it.
bool gpuWithoutOptIn() {
  try {
    st::makeDefaultGpuBackend(false)->setUp(false);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

TEST(GpuComposition, autoWithoutTheCpuOptInComposesAsNo) {
  if (gpuWithoutOptIn() || quarn::vulkan::cpuDeviceAllowedByEnvironment())
    GTEST_SKIP() << "a device is reached without the opt-in";
  BrightonRun no(0.8, st::Settings::GpuUse::NO, false);
  BrightonRun automatic(0.8, st::Settings::GpuUse::AUTOMATIC, false);
  ASSERT_EQ(no.compose(), 0u);
  ASSERT_EQ(automatic.compose(), 0u);
  EXPECT_TRUE(automatic.run.report.gpuRequested);
  EXPECT_FALSE(automatic.run.report.gpuUsed);
  const std::vector<Pixels> a = no.mosaic(), b = automatic.mosaic();
  for (std::size_t band = 0; band < 4; ++band) {
    SCOPED_TRACE(band);
    ASSERT_EQ(a[band].rows(), b[band].rows());
    ASSERT_EQ(a[band].cols(), b[band].cols());
    EXPECT_TRUE((a[band] == b[band]).all());
  }
}

// The run's per-tile files go only into a debug folder that the composition has checked.
TEST(GpuComposition, aDebugFolderOutsideTheOrthomosaicsIsRefusedBeforeTheGpuWritesThere) {
  const velmora::sys::testing::TemporaryFolder elsewhere;
  BrightonRun gpu(0.8, st::Settings::GpuUse::YES, true);
  gpu.run.colorBalance.debugTilesPath = elsewhere.path();
  EXPECT_THROW(gpu.compose(), st::InvalidInputError);
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
}

// The GPU has no pixel format for uncorrected float captures: "auto" composes them on the CPU.
TEST(GpuComposition, uncorrectedFloatCapturesFallBackToTheCpuInAuto) {
  const std::vector<std::string>& copies =
      st::testing::brightonCopies(quarn::image::StorageType::FLOAT32);
  BrightonRun run(0.8, st::Settings::GpuUse::AUTOMATIC, true,
                  st::testing::brightonCameras(utm(), copies, quarn::image::StorageType::FLOAT32));
  const quarn::testing::LogCapture log;
  ASSERT_EQ(run.run.composeOnMesh<float>(run.folder.path()), 0u);
  EXPECT_EQ(log.count(quarn::log::LogLevel::NOTICE,
                      "GPU processing failed: Invalid image format for GPU stitching"),
            1u);
  EXPECT_TRUE(run.run.report.gpuRequested);
  EXPECT_FALSE(run.run.report.gpuUsed);
  EXPECT_TRUE(std::filesystem::exists(run.folder.file("mosaic.tif")));
}

cv::Mat toMat(const Pixels& pixels) {
  cv::Mat mat(int(pixels.rows()), int(pixels.cols()), CV_64F);
  for (int r = 0; r < mat.rows; ++r)
    for (int c = 0; c < mat.cols; ++c) mat.at<double>(r, c) = pixels(r, c);
  return mat;
}

void compareGpuWithCpu(BrightonRun& cpu, BrightonRun& gpu);

// Pixels further than `band` pixels from every edge of the mask (inside or outside it).
cv::Mat awayFromEdges(const cv::Mat& mask, int band) {
  const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, {2 * band + 1, 2 * band + 1});
  cv::Mat eroded, dilated;
  cv::erode(mask, eroded, kernel);
  cv::dilate(mask, dilated, kernel);
  return eroded == dilated;
}

TEST(GpuComposition, brightonOnTheCpuDeviceMatchesTheCpuMosaic) {
  for (const bool onMesh : {true, false}) {
    SCOPED_TRACE(onMesh ? "mesh" : "flat DSM");
    BrightonRun cpu(0.2, st::Settings::GpuUse::NO, false);
    BrightonRun gpu(0.2, st::Settings::GpuUse::YES, true);
    cpu.onMesh = gpu.onMesh = onMesh;
    compareGpuWithCpu(cpu, gpu);
  }
}

void compareGpuWithCpu(BrightonRun& cpu, BrightonRun& gpu) {
  cpu.keepDebugTiles();
  gpu.keepDebugTiles();
  ASSERT_EQ(cpu.compose(), 0u);
  ASSERT_EQ(gpu.compose(), 0u) << gpu.run.report.gpuFailureReason;
  EXPECT_TRUE(gpu.run.report.gpuRequested);
  EXPECT_TRUE(gpu.run.report.gpuUsed) << gpu.run.report.gpuFailureReason;
  EXPECT_NE(gpu.run.report.gpuDevice.find("llvmpipe"), std::string::npos)
      << gpu.run.report.gpuDevice;

  const std::vector<Pixels> a = cpu.mosaic(), b = gpu.mosaic();
  ASSERT_EQ(a[3].rows(), b[3].rows());
  ASSERT_EQ(a[3].cols(), b[3].cols());
  cv::Mat coveredA, coveredB;
  cv::Mat(toMat(a[3]) > 0).copyTo(coveredA);
  cv::Mat(toMat(b[3]) > 0).copyTo(coveredB);
  const cv::Mat counted = awayFromEdges(coveredA, 2) & awayFromEdges(coveredB, 2);
  const double both = cv::countNonZero(coveredA & coveredB & counted);
  const double either = cv::countNonZero((coveredA | coveredB) & counted);
  const double iou = both / either;

  // colour differences where both cover, per band
  const cv::Mat inside = coveredA & coveredB & counted;
  std::vector<double> meanDifference, p99Difference;
  for (std::size_t band = 0; band < 3; ++band) {
    std::vector<double> differences;
    for (long r = 0; r < a[band].rows(); ++r)
      for (long c = 0; c < a[band].cols(); ++c)
        if (inside.at<std::uint8_t>(int(r), int(c)))
          differences.push_back(std::abs(a[band](r, c) - b[band](r, c)));
    double sum = 0.0;
    for (const double d : differences) sum += d;
    meanDifference.push_back(sum / double(differences.size()));
    std::nth_element(differences.begin(), differences.begin() + long(0.99 * differences.size()),
                     differences.end());
    p99Difference.push_back(differences[std::size_t(0.99 * differences.size())]);
  }

  // sub-pixel shift of the grey mosaics where both cover
  cv::Mat greyA = (toMat(a[0]) + toMat(a[1]) + toMat(a[2])) / 3.0;
  cv::Mat greyB = (toMat(b[0]) + toMat(b[1]) + toMat(b[2])) / 3.0;
  cv::Mat insideF;
  inside.convertTo(insideF, CV_64F, 1.0 / 255.0);
  greyA = greyA.mul(insideF);
  greyB = greyB.mul(insideF);
  const cv::Point2d shift = cv::phaseCorrelate(greyA, greyB);

  // the rank-0 camera of every pixel both runs mapped, tile by tile
  double agreeing = 0.0, mappedByBoth = 0.0;
  const st::Tiler& tiler = cpu.run.tiler;
  for (unsigned long id = 0; id < tiler.numberTiles(); ++id) {
    const auto [col, row] = tiler.getTileColRow(id);
    const std::string suffix = "_0_" + std::to_string(col) + "_" + std::to_string(row) + ".tif";
    const std::string cpuTile = cpu.tiles() + "/mapping" + suffix;
    const std::string gpuTile = gpu.tiles() + "/gpu_mapping" + suffix;
    if (!std::filesystem::exists(cpuTile) || !std::filesystem::exists(gpuTile)) continue;
    const Pixels m = st::testing::readBand(cpuTile, 1), n = st::testing::readBand(gpuTile, 1);
    const st::Tiler::TileInfo window = tiler.getTileInfo(id);
    for (long r = 0; r < window.height && r < n.rows(); ++r)
      for (long c = 0; c < window.width && c < n.cols(); ++c) {
        if (!(m(r, c) >= 0 && n(r, c) >= 0)) continue;
        ++mappedByBoth;
        agreeing += m(r, c) == n(r, c) ? 1.0 : 0.0;
      }
  }
  const double agreement = agreeing / mappedByBoth;

  std::cout << "brighton GPU against CPU" << (cpu.onMesh ? " (mesh)" : " (flat DSM)") << ": IoU " << iou << ", rank-0 agreement " << agreement
            << " of " << mappedByBoth << " pixels, shift (" << shift.x << ", " << shift.y
            << ") px, mean |difference| " << meanDifference[0] << " " << meanDifference[1] << " "
            << meanDifference[2] << ", 99th percentile " << p99Difference[0] << " "
            << p99Difference[1] << " " << p99Difference[2] << std::endl;
  ::testing::Test::RecordProperty("coverageIoU", std::to_string(iou));
  ::testing::Test::RecordProperty("rank0Agreement", std::to_string(agreement));
  EXPECT_GE(iou, 0.99);
  EXPECT_GE(agreement, 0.99);
  EXPECT_LT(std::hypot(shift.x, shift.y), 0.25);
  // The CPU path averages a kernel as wide as the mosaic pixel; the GPU samples its level-0
  // texels bilinearly, so the captures' fine texture differs pixel by pixel at 20 cm (first
  // measurement: 14.2 mean and 66 at the 99th percentile per band), not on average.
  for (std::size_t band = 0; band < 3; ++band) {
    SCOPED_TRACE(band);
    EXPECT_LE(meanDifference[band], 16.0);
    EXPECT_LE(p99Difference[band], 72.0);
  }
}

}  // namespace
