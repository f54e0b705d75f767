// Pan sharpening beside its peer, in one run: panSharpenTile on a 4096 x 4096 tile of five
// multispectral bands and a panchromatic one, against GDAL's Brovey pan sharpening
// (gdal_pansharpen.py, same weights, into memory) of the same pixels on one thread and on all,
// with the start of Python and GDAL alone as the peer's fixed cost. And the colour-balance stage
// on brighton's 18 captures (each decoded once, by the stage) against OpenCV's
// BlocksGainCompensator::feed on the same captures, decoded and laid onto the mosaic's plane
// beforehand; both measured in a forked child for their peak resident growth, on 15 threads.
#include <benchmark/benchmark.h>
#include <gdal_priv.h>
#include <unistd.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/stitching/detail/exposure_compensate.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numeric>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Common/utils/Log.h"
#include "Common/utils/System.h"
#include "Common/utils/testing/RunProgram.h"
#include "Meridane/stitching/include/stitching/Bounds.h"
#include "Meridane/stitching/include/stitching/CameraFinders.h"
#include "Meridane/stitching/src/PanSharpener.h"
#include "Meridane/stitching/src/colorBalanceProcessing.h"
#include "Meridane/stitching/testing/DatasetCaptures.h"
#include "Meridane/stitching/testing/SyntheticTruth.h"
#include "bench/BenchFolder.h"
#include "bench/ForkedRun.h"
#include "bench/ImageLibrarySetup.h"

namespace {

using quarn::image::Band;
using quarn::image::BandType;
using quarn::image::Image;
using quarn::stitching::PanSharpener;

constexpr long kSide = 4096;
const BandType kMultispectral[] = {BandType::BLUE, BandType::GREEN, BandType::RED,
                                   BandType::RED_EDGE, BandType::NIR};
const double kWeights[] = {0.15, 0.25, 0.3, 0.1, 0.2};

const quarn::bench::BenchFolder kFolder("colorbalance_bench");

// Five smooth multispectral layers with noise, the panchromatic layer their weighted sum plus
// noise, and an alpha layer.
const Image<unsigned char>& tile() {
  static const Image<unsigned char> image = [] {
    Image<unsigned char> t;
    t.allocate(7, kSide, kSide, true, 0);
    std::mt19937 random(3);
    std::uniform_int_distribution<int> noise(-6, 6);
    for (long r = 0; r < kSide; ++r) {
      for (long c = 0; c < kSide; ++c) {
        double pan = 0.0;
        for (int b = 0; b < 5; ++b) {
          const int value = 40 + (static_cast<int>(r / 16 + c / 24 + 30 * b) % 150) + noise(random);
          t.layers[std::size_t(b)].data(r, c) = static_cast<unsigned char>(value);
          pan += kWeights[b] * value;
        }
        t.layers[5].data(r, c) = static_cast<unsigned char>(std::min(255.0, pan + noise(random)));
        t.layers[6].data(r, c) = 255;
      }
    }
    for (int b = 0; b < 5; ++b) t.layers[std::size_t(b)].band.type = kMultispectral[b];
    t.layers[5].band.type = BandType::PANCHROMATIC;
    t.layers[6].band.type = BandType::ALPHA;
    return t;
  }();
  return image;
}

PanSharpener& fittedSharpener() {
  static PanSharpener sharpener(true, true, false);
  static const bool fitted = [] {
    std::vector<PanSharpener::SamplesLayer> samples;
    for (std::size_t b = 0; b < 6; ++b) {
      PanSharpener::SamplesLayer layer;
      layer.band = tile().layers[b].band;
      layer.samples.resize(10000);
      for (Eigen::Index i = 0; i < 10000; ++i) layer.samples(i) = tile().layers[b].data(i * 1677);
      samples.push_back(layer);
    }
    sharpener.calculateWeights(samples);
    return true;
  }();
  benchmark::DoNotOptimize(fitted);
  return sharpener;
}

void BM_PanSharpenTileOurs(benchmark::State& state) {
  quarn::log::setLogLevel(quarn::log::LogLevel::WARNING);
  PanSharpener& sharpener = fittedSharpener();
  for (auto _ : state) {
    state.PauseTiming();
    Image<unsigned char> copy = tile();
    state.ResumeTiming();
    quarn::stitching::panSharpenTile(sharpener, 0, copy);
    benchmark::DoNotOptimize(copy.layers[0].data.data());
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_PanSharpenTileOurs)->Unit(benchmark::kMillisecond)->UseRealTime();

void writeRaster(const std::string& path, const std::vector<std::size_t>& layers) {
  GDALAllRegister();
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
  GDALDataset* dataset =
      driver->Create(path.c_str(), kSide, kSide, int(layers.size()), GDT_Byte, nullptr);
  double transform[6] = {500000.0, 0.05, 0.0, 4000000.0, 0.0, -0.05};
  dataset->SetGeoTransform(transform);
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (dataset->GetRasterBand(int(i) + 1)
            ->RasterIO(GF_Write, 0, 0, kSide, kSide,
                       const_cast<unsigned char*>(tile().layers[layers[i]].data.data()), kSide,
                       kSide, GDT_Byte, 0, 0) != CE_None)
      throw std::runtime_error("cannot write " + path);
  }
  GDALClose(dataset);
}

// The peer: GDAL's weighted Brovey sharpening of the same pixels, read from uncompressed
// files and written into memory, on state.range(0) threads (0: all).
void BM_PanSharpenGdal(benchmark::State& state) {
  static const bool written = [] {
    writeRaster(kFolder.path + "/pan.tif", {5});
    writeRaster(kFolder.path + "/ms.tif", {0, 1, 2, 3, 4});
    return true;
  }();
  benchmark::DoNotOptimize(written);
  std::vector<std::string> command = {
      "/usr/bin/python3", "/usr/bin/gdal_pansharpen.py", "-q", "-of", "MEM", "-threads"};
  command.push_back(state.range(0) == 0 ? "ALL_CPUS" : std::to_string(state.range(0)));
  for (const double weight : fittedSharpener().weights()) {
    command.push_back("-w");
    command.push_back(std::to_string(weight));
  }
  command.insert(command.end(),
                 {kFolder.path + "/pan.tif", kFolder.path + "/ms.tif", kFolder.path + "/out.mem"});
  for (auto _ : state) {
    if (!quarn::testing::runProgram(command).succeeded()) {
      state.SkipWithError("gdal_pansharpen.py failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
  state.counters["threads"] =
      state.range(0) == 0 ? std::thread::hardware_concurrency() : double(state.range(0));
}
BENCHMARK(BM_PanSharpenGdal)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the peer's figure holds besides the sharpening.
void BM_PythonGdalStart(benchmark::State& state) {
  for (auto _ : state) {
    if (!quarn::testing::runProgram({"/usr/bin/python3", "-c", "from osgeo import gdal"})
             .succeeded()) {
      state.SkipWithError("python3 with GDAL failed");
      break;
    }
  }
}
BENCHMARK(BM_PythonGdalStart)->Unit(benchmark::kMillisecond)->UseRealTime();

// --- the colour-balance stage beside OpenCV's block gain compensation -------------------------

namespace stitching = quarn::stitching;
namespace testing = quarn::stitching::testing;

const quarn::bench::ImageLibrary kImageLibrary;
constexpr unsigned long kThreads = 15;

// The brighton mosaic of the composition at `gsd` metres, in tiles of 2048.
struct BrightonMosaic {
  stitching::CameraMap cameras;
  stitching::Box box;
  long rows = 0;
  long cols = 0;
  Eigen::Matrix3d pxToUnits;

  explicit BrightonMosaic(double gsd) {
    const quarn::coordinates::ProjectedCoordinates utm(testing::kBrightonProjection);
    cameras = testing::brightonCameras(utm);
    box = stitching::getCompositeImageBoundingBox(cameras, quarn::surface::Plane{});
    const quarn::image::Dimensions size = stitching::getCompositeImageDimensions(box, gsd);
    pxToUnits = stitching::getPixelsToUnitsTransform(box, gsd);
    rows = size.numRows();
    cols = size.numCols();
  }
  stitching::Tiler tiler() const {
    return stitching::Tiler(rows, cols, 2048, 2048, testing::kBrightonProjection, pxToUnits);
  }
};

// What one forked measure reports: its time and its peak resident growth.
struct Measured {
  bool ok = false;
  double seconds = 0.0;
  long peakKb = -1;
};

// Runs `prepare`, then `work` (timed), in a forked child, measuring the peak resident growth of
// `work` alone; a failure is printed and reported as not ok.
Measured measureForked(const std::function<bool()>& prepare, const std::function<bool()>& work) {
  const std::optional<Measured> measured = quarn::bench::runInChild([&] {
    Measured result;
    try {
      result.ok = prepare();
      quarn::system::releaseFreeMemoryToSystem();
      const long before = quarn::bench::resetPeakKb();
      const auto start = std::chrono::steady_clock::now();
      result.ok = result.ok && work();
      result.seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      result.peakKb = quarn::bench::statusKb("VmHWM") - before;
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
      result.ok = false;
    }
    return result;
  });
  return measured.value_or(Measured{});
}

void report(benchmark::State& state, const Measured& measured) {
  if (!measured.ok) {
    state.SkipWithError("the measured child failed");
    return;
  }
  state.SetIterationTime(measured.seconds);
  state.counters["peak_MB"] = double(measured.peakKb) / 1024.0;
}

// The stage as the composition runs it at a mosaic GSD of 2 cm: collection, loading (each
// capture read and decoded once), samples and the solve, with the composition's defaults.
void BM_ColorBalanceStageBrighton(benchmark::State& state) {
  quarn::log::setLogLevel(quarn::log::LogLevel::ERROR);
  for (auto _ : state) {
    std::unique_ptr<BrightonMosaic> mosaic;
    const Measured measured = measureForked(
        [&] {
          mosaic = std::make_unique<BrightonMosaic>(0.02);
          return true;
        },
        [&] {
          const stitching::Tiler tiler = mosaic->tiler();
          std::vector<unsigned long> ids(tiler.numberTiles());
          std::iota(ids.begin(), ids.end(), 0UL);
          stitching::DsmGroundModelInputData ground;
          ground.dsmTileFunction = stitching::testing::levelDsmTile;
          std::vector<stitching::CameraCenter> centers;
          for (const auto& [id, camera] : mosaic->cameras)
            centers.emplace_back(id, camera->adjustedLocation());
          const stitching::TwoDTreeCameraFinder finder(centers);
          quarn::geocamera::RigManager rigs{quarn::cameradb::CameraXmlStrings{}};
          stitching::PanSharpener sharpener(false, false, false);
          quarn::colorbalance::ColorBalanceParameters parameters;
          parameters.verticalCenter = true;
          const std::vector<Band> bands = mosaic->cameras.begin()->second->bands();
          std::vector<quarn::colorbalance::BalanceFunctor> functors;
          quarn::stitching::TileImageMap tileImages;
          double median = 0.0;
          const stitching::CompositionStatus status =
              quarn::colorbalance::colorBalanceProcessing<unsigned char, stitching::DsmGroundModel>(
                  rigs, mosaic->cameras, bands.size(), bands, ground, tiler, 0.02, ids, finder,
                  [](float) { return true; }, kThreads, false, nullptr, sharpener, parameters,
                  functors, tileImages, median);
          return status == stitching::CompositionStatus::COMPOSED &&
                 functors.size() == bands.size();
        });
    report(state, measured);
  }
}
BENCHMARK(BM_ColorBalanceStageBrighton)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// The peer's input: each capture laid onto the mosaic's plane at `gsd` through the homography of
// its four corners, with its top-left corner in the mosaic and its mask.
struct LaidCaptures {
  std::vector<cv::Point> corners;
  std::vector<cv::UMat> images;
  std::vector<cv::UMat> masks;
};

LaidCaptures layCaptures(const BrightonMosaic& mosaic) {
  LaidCaptures laid;
  const Eigen::Matrix3d unitsToPx = mosaic.pxToUnits.inverse();
  for (const auto& [id, camera] : mosaic.cameras) {
    const cv::Mat image = cv::imread(camera->filenames().front(), cv::IMREAD_COLOR);
    if (image.empty()) throw std::runtime_error("cannot read " + camera->filenames().front());
    const testing::OpenCvView view = testing::openCvView(*camera);
    std::vector<cv::Point2f> from, to;
    for (const Eigen::Vector2d& corner :
         {Eigen::Vector2d(0, 0), Eigen::Vector2d(image.cols, 0),
          Eigen::Vector2d(image.cols, image.rows), Eigen::Vector2d(0, image.rows)}) {
      const Eigen::Vector3d ground =
          testing::pixelOnPlane(view, camera->adjustedLocation(), corner, 0.0);
      const Eigen::Vector3d px = unitsToPx * Eigen::Vector3d(ground.x(), ground.y(), 1.0);
      from.emplace_back(float(corner.x()), float(corner.y()));
      to.emplace_back(float(px.x() / px.z()), float(px.y() / px.z()));
    }
    const cv::Rect box = cv::boundingRect(to);
    for (cv::Point2f& point : to) point -= cv::Point2f(float(box.x), float(box.y));
    const cv::Mat homography = cv::getPerspectiveTransform(from, to);
    cv::UMat warped, mask;
    cv::warpPerspective(image, warped, homography, box.size());
    cv::warpPerspective(cv::Mat(image.size(), CV_8U, cv::Scalar(255)), mask, homography, box.size(),
                        cv::INTER_NEAREST);
    laid.corners.push_back(box.tl());
    laid.images.push_back(warped);
    laid.masks.push_back(mask);
  }
  return laid;
}

// OpenCV's block gain compensation fed the laid captures (decoded and warped beforehand, not
// timed), at a mosaic GSD of 2 cm like the stage, in blocks of 256 pixels.
void BM_BlocksGainCompensatorFeed(benchmark::State& state) {
  for (auto _ : state) {
    LaidCaptures laid;
    const Measured measured = measureForked(
        [&] {
          cv::setNumThreads(int(kThreads));
          laid = layCaptures(BrightonMosaic(0.02));
          return true;
        },
        [&] {
          std::vector<std::pair<cv::UMat, std::uint8_t>> masks;
          for (const cv::UMat& mask : laid.masks) masks.emplace_back(mask, 255);
          // blocks of 256: the default 32 gives some 250,000 blocks, whose dense gain system
          // would need 258 GB
          cv::detail::BlocksGainCompensator compensator(256, 256);
          compensator.feed(laid.corners, laid.images, masks);
          return true;
        });
    report(state, measured);
  }
}
BENCHMARK(BM_BlocksGainCompensatorFeed)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
