// Capture loading and fusion.
//
// - Fusing the five bands of the MicaSense flight capture (1280 x 960, 16-bit) into the rig's
//   output frame, against cv::initUndistortRectifyMap + cv::remap (nearest, as the fusion
//   samples) of the same bands into the same frame in the same run, OpenCV on one thread and on
//   its default thread count.
// - Peak memory of loading 20 rig captures of that capture and keeping them: a forked child
//   resets its peak resident size, loads, and reports the growth of its peak against the
//   captures' pixel bytes (counters peak_MB and pixel_MB).

#include <benchmark/benchmark.h>

#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <Eigen/LU>

#include "Common/image/Image.h"
#include "ForkedRun.h"
#include "Meridane/geocamera/RigManager.h"
#include "Meridane/geocamera/testing/CaptureTestSupport.h"
#include "Velmora/ioimage/setup/Init.h"

namespace {

using quarn::geocamera::RigManager;
using Images = std::vector<std::unique_ptr<quarn::image::ImageBase>>;

// The image library (with GDAL's drivers) as at application start-up. Set up on first use: the
// library's own lifetime counter is a global of another file, not yet built while this file's
// globals are.
void setUpImageLibrary() {
  struct ImageLibrary {
    ImageLibrary() { velmora::ioimage::init(); }
    ~ImageLibrary() { velmora::ioimage::finalize(); }
  };
  static const ImageLibrary library;
}

constexpr int kCaptures = 20;
constexpr double kBytesPerMb = 1024.0 * 1024.0;

std::vector<std::string> micaSenseCapture() {
  const std::string folder = QUARN_SHARED_DATA_DIR "/micasense-rededge-3/0000SET/000/";
  std::vector<std::string> files;
  for (int band = 1; band <= 5; ++band) {
    files.push_back(folder + "IMG_0001_" + std::to_string(band) + ".tif");
  }
  return files;
}

// The manager with the capture's rig registered and aligned, as after the first capture.
struct AlignedCapture {
  AlignedCapture() : manager(quarn::geocamera::testing::builtInDatabase()) {
    setUpImageLibrary();
    rigId = quarn::geocamera::testing::registerRig(manager, files).value();
    RigManager::ProcessCaptureFlags flags;
    flags.loadImages = false;
    if (!manager.processCapture(files, manager.getRig(rigId).getBands(),
                                quarn::image::StorageType::UINT16, rigId, flags)) {
      throw std::runtime_error("capture does not load");
    }
  }
  std::vector<std::string> files = micaSenseCapture();
  RigManager manager;
  unsigned long rigId = 0;
};

// In the child: peak growth and pixel bytes of loading and keeping kCaptures captures, in kB.
std::pair<long, long> loadCapturesInChild() {
  AlignedCapture capture;
  const std::vector<quarn::image::Band> bands = capture.manager.getRig(capture.rigId).getBands();
  RigManager::ProcessCaptureFlags flags;
  flags.createThumbnail = true;
  const long before = quarn::bench::resetPeakKb();
  std::vector<std::unique_ptr<quarn::geocamera::GeolocatedCamera>> captures;
  long pixelKb = 0;
  for (int i = 0; i < kCaptures; ++i) {
    captures.push_back(capture.manager.processCapture(
        capture.files, bands, quarn::image::StorageType::UINT16, capture.rigId, flags));
    if (!captures.back()) return {-1, -1};
    pixelKb += static_cast<long>(captures.back()->imageKBytesInMemory());
  }
  return {quarn::bench::statusKb("VmHWM") - before, pixelKb};
}

void BM_peakMemoryOfTwentyCaptures(benchmark::State& state) {
  struct Figures {
    long peakKb;
    long pixelKb;
  };
  for (auto _ : state) {
    const std::optional<Figures> figures = quarn::bench::runInChild([] {
      const std::pair<long, long> grown = loadCapturesInChild();
      return Figures{grown.first, grown.second};
    });
    if (!figures || figures->peakKb < 0 || figures->pixelKb <= 0) {
      state.SkipWithError("child failed");
      return;
    }
    state.counters["peak_MB"] = static_cast<double>(figures->peakKb) * 1024.0 / kBytesPerMb;
    state.counters["pixel_MB"] = static_cast<double>(figures->pixelKb) * 1024.0 / kBytesPerMb;
    state.counters["peak_per_pixel_byte"] =
        static_cast<double>(figures->peakKb) / static_cast<double>(figures->pixelKb);
  }
}
// Registered first, so that the parent has held no pixels whose freed pages the child could
// reuse without growing.
BENCHMARK(BM_peakMemoryOfTwentyCaptures)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_fuseMicaSenseCapture(benchmark::State& state) {
  AlignedCapture capture;
  const quarn::rig::Rig& rig = capture.manager.getRig(capture.rigId);
  const Images images = capture.manager.loadOriginalDistortedImages(capture.files);
  for (auto _ : state) {
    std::unique_ptr<quarn::image::ImageBase> fused;
    double focal = 0.0;
    quarn::rig::Rig::Mask mask;
    if (!rig.fuseRigImages(images, fused, focal, mask)) state.SkipWithError("fusion failed");
    benchmark::DoNotOptimize(fused.get());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(images.size()));
}
BENCHMARK(BM_fuseMicaSenseCapture)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same bands through OpenCV: per band a map for the band's lens and rig rotation into the
// rig's output camera, then one remap. Argument: OpenCV thread count (0: its default).
void BM_openCvUndistortMicaSenseBands(benchmark::State& state) {
  AlignedCapture capture;
  const quarn::rig::Rig& rig = capture.manager.getRig(capture.rigId);
  const Images images = capture.manager.loadOriginalDistortedImages(capture.files);
  long rows = 0;
  long cols = 0;
  double focal = 0.0;
  rig.getRigOutputSize(rows, cols, focal);
  const cv::Matx33d output(focal, 0.0, cols / 2.0, 0.0, focal, rows / 2.0, 0.0, 0.0, 1.0);
  const cv::Size size(static_cast<int>(cols), static_cast<int>(rows));
  std::vector<cv::Mat> sources;
  for (const auto& image : images) {
    auto& data = quarn::image::imageCast<unsigned short>(*image).layers.front().data;
    sources.emplace_back(static_cast<int>(data.rows()), static_cast<int>(data.cols()), CV_16UC1,
                         data.data());
  }
  const int savedThreads = cv::getNumThreads();
  cv::setNumThreads(static_cast<int>(state.range(0)) == 0 ? -1 : static_cast<int>(state.range(0)));
  for (auto _ : state) {
    for (std::size_t i = 0; i < sources.size(); ++i) {
      const auto& lens = rig.getRigCameras()[i].lensParameters;
      const cv::Matx33d camera(lens.focal, 0.0, lens.principalPoint.x(), 0.0,
                               lens.focal * lens.aspectRatio, lens.principalPoint.y(), 0.0, 0.0,
                               1.0);
      const cv::Matx<double, 5, 1> distortion(lens.radial[2], lens.radial[4], lens.tangential[0],
                                              lens.tangential[1], lens.radial[6]);
      // The rig's homography takes output rays into the band camera; OpenCV wants the reverse.
      const Eigen::Matrix3d inverse = rig.getRigRelativeHomographies()[i].inverse();
      cv::Matx33d rectification;
      for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) rectification(r, c) = inverse(r, c);
      }
      cv::Mat mapX;
      cv::Mat mapY;
      cv::initUndistortRectifyMap(camera, distortion, rectification, output, size, CV_32FC1, mapX,
                                  mapY);
      cv::Mat result;
      cv::remap(sources[i], result, mapX, mapY, cv::INTER_NEAREST, cv::BORDER_REPLICATE);
      benchmark::DoNotOptimize(result.data);
    }
  }
  cv::setNumThreads(savedThreads);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(sources.size()));
}
BENCHMARK(BM_openCvUndistortMicaSenseBands)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
