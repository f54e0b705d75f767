// Cost of the processing library's lens projection and image undistortion.
//
// - project for 10 million camera-frame points through a perspective lens (Brown radial and
//   tangential terms) and an equidistant fisheye, beside OpenCV's projectPoints and
//   fisheye::projectPoints on the same points.
// - Undistortion of a 20-megapixel 8-bit band (5472 x 3648) with a perspective lens: exact
//   (every output pixel projected) and through the 16 x 16 grid, single-threaded, against
//   cv::initUndistortRectifyMap + cv::remap (nearest and bilinear) in the same run.
// - The capture thumbnail of that band (200 pixels wide, box means at undistorted positions),
//   against OpenCV's INTER_AREA resize to the same size on one thread.
//
// The OpenCV cases take cv::setNumThreads's argument: 1, 0 (which turns OpenCV's threading off,
// so it too runs on one thread) and -1 (OpenCV's default, every core); the label says which.

#include <benchmark/benchmark.h>

#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Common/image/Image.h"
#include "Meridane/cameralens/Projection.h"
#include "Meridane/cameralens/UndistortImage.h"

namespace {

using quarn::cameralens::CameraParameters;
using quarn::cameralens::CameraType;

constexpr std::size_t kPointCount = 10'000'000;
constexpr long kRows = 3648;
constexpr long kCols = 5472;
constexpr double kHalfPi = 1.5707963267948966;

// A 20-megapixel drone camera: about 3650 px focal length, mild barrel distortion.
constexpr double kFocal = 3650.0;
constexpr double kCx = 2741.3;
constexpr double kCy = 1818.6;
constexpr double kK1 = -0.11, kK2 = 0.09, kK3 = -0.02, kP1 = 3e-4, kP2 = -2e-4;

// Equidistant fisheye of OpenCV's model, written in the library's 2/pi-scaled radius.
constexpr double kFisheyeFx = 1100.0;
constexpr double kFisheyeK1 = -0.02, kFisheyeK2 = 0.003, kFisheyeK3 = -0.0004;

CameraParameters<double> perspectiveLens() {
  CameraParameters<double> p;
  p.focal = kFocal;
  p.principalPoint = {kCx, kCy};
  p.radial << 1, 0, kK1, 0, kK2, 0, kK3;
  p.tangential << kP1, kP2;
  return p;
}

CameraParameters<double> fisheyeLens() {
  CameraParameters<double> p;
  p.focal = kFisheyeFx * kHalfPi;
  p.principalPoint = {kCx, kCy};
  p.radial << 1, 0, kFisheyeK1 * std::pow(kHalfPi, 2), 0, kFisheyeK2 * std::pow(kHalfPi, 4), 0,
      kFisheyeK3 * std::pow(kHalfPi, 6);
  return p;
}

// Points in front of the camera within a 100 degree cone, at depths of 1 to 100 m; made once.
std::vector<cv::Point3d> const& points() {
  static const std::vector<cv::Point3d> kPoints = [] {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> slope(-0.6, 0.6);
    std::uniform_real_distribution<double> depth(1.0, 100.0);
    std::vector<cv::Point3d> result(kPointCount);
    for (cv::Point3d& p : result) {
      const double z = depth(random);
      p = {slope(random) * z, slope(random) * z, z};
    }
    return result;
  }();
  return kPoints;
}

void projectAll(benchmark::State& state, CameraType type, CameraParameters<double> const& lens) {
  const auto& input = points();
  std::vector<Eigen::Vector2d> pixels(input.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < input.size(); ++i) {
      quarn::cameralens::project(type, lens, {input[i].x, input[i].y, input[i].z}, pixels[i]);
    }
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
}

void BM_projectPerspective(benchmark::State& state) {
  projectAll(state, CameraType::PERSPECTIVE, perspectiveLens());
}

void BM_projectFisheye(benchmark::State& state) {
  projectAll(state, CameraType::FISHEYE, fisheyeLens());
}

// Applies the benchmark's OpenCV thread argument and labels the run with what it means.
void setOpenCvThreads(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  cv::setNumThreads(threads);
  if (threads == 0) {
    state.SetLabel("OpenCV threading off");
  } else if (threads < 0) {
    state.SetLabel("OpenCV default, " + std::to_string(cv::getNumThreads()) + " threads");
  } else {
    state.SetLabel(std::to_string(threads) + " OpenCV thread(s)");
  }
}

void BM_openCvProjectPoints(benchmark::State& state) {
  setOpenCvThreads(state);
  const cv::Matx33d k(kFocal, 0, kCx, 0, kFocal, kCy, 0, 0, 1);
  const cv::Vec<double, 5> dist(kK1, kK2, kP1, kP2, kK3);
  std::vector<cv::Point2d> pixels;
  for (auto _ : state) {
    cv::projectPoints(points(), cv::Vec3d::all(0), cv::Vec3d::all(0), k, dist, pixels);
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kPointCount));
}

void BM_openCvFisheyeProjectPoints(benchmark::State& state) {
  setOpenCvThreads(state);
  const cv::Matx33d k(kFisheyeFx, 0, kCx, 0, kFisheyeFx, kCy, 0, 0, 1);
  const cv::Vec4d dist(kFisheyeK1, kFisheyeK2, kFisheyeK3, 0);
  std::vector<cv::Point2d> pixels;
  for (auto _ : state) {
    cv::fisheye::projectPoints(points(), pixels, cv::Vec3d::all(0), cv::Vec3d::all(0), k, dist);
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kPointCount));
}

// A textured 20-megapixel band, made once.
cv::Mat const& sourceMat() {
  static const cv::Mat kSource = [] {
    cv::Mat image(kRows, kCols, CV_8UC1);
    cv::randu(image, 0, 256);
    cv::GaussianBlur(image, image, {0, 0}, 2.0);
    return image;
  }();
  return kSource;
}

quarn::image::Image<unsigned char> const& sourceImage() {
  static const quarn::image::Image<unsigned char> kImage = [] {
    quarn::image::Image<unsigned char> image;
    image.allocate(1, kRows, kCols, true, 0);
    const cv::Mat& mat = sourceMat();
    std::copy(mat.datastart, mat.dataend, image.layers[0].data.data());
    return image;
  }();
  return kImage;
}

void undistortWithLibrary(benchmark::State& state, bool fast) {
  const auto& source = sourceImage();
  const auto lens = perspectiveLens();
  std::unique_ptr<quarn::image::ImageBase> out;
  quarn::undistort::Mask mask;
  for (auto _ : state) {
    const bool any = quarn::undistort::undistortImageWithOutputFocalAndDimensions(
        source, CameraType::PERSPECTIVE, lens, Eigen::Matrix3d::Identity(), kFocal, {kRows, kCols},
        out, mask, fast);
    benchmark::DoNotOptimize(any);
  }
  state.SetItemsProcessed(state.iterations() * kRows * kCols);
}

void BM_undistortExact(benchmark::State& state) { undistortWithLibrary(state, false); }

void BM_undistortGrid(benchmark::State& state) { undistortWithLibrary(state, true); }

// The same output geometry: focal kept, optical centre at (cols / 2, rows / 2).
void undistortWithOpenCv(benchmark::State& state, int interpolation) {
  setOpenCvThreads(state);
  const cv::Matx33d k(kFocal, 0, kCx, 0, kFocal, kCy, 0, 0, 1);
  const cv::Matx33d outputK(kFocal, 0, kCols / 2.0, 0, kFocal, kRows / 2.0, 0, 0, 1);
  const cv::Vec<double, 5> dist(kK1, kK2, kP1, kP2, kK3);
  cv::Mat map1, map2, out;
  for (auto _ : state) {
    cv::initUndistortRectifyMap(k, dist, cv::Matx33d::eye(), outputK, sourceMat().size(), CV_16SC2,
                                map1, map2);
    cv::remap(sourceMat(), out, map1, map2, interpolation);
    benchmark::DoNotOptimize(out.data);
  }
  state.SetItemsProcessed(state.iterations() * kRows * kCols);
}

void BM_openCvUndistortNearest(benchmark::State& state) {
  undistortWithOpenCv(state, cv::INTER_NEAREST);
}

void BM_openCvUndistortBilinear(benchmark::State& state) {
  undistortWithOpenCv(state, cv::INTER_LINEAR);
}

// A thumbnail 200 pixels wide of the 20-megapixel band, as capture loading makes one per
// capture: each thumbnail pixel averages a 27 x 27 box of the band at its undistorted position.
constexpr long kThumbnailCols = 200;
constexpr long kThumbnailRows = kRows * kThumbnailCols / kCols;

void BM_thumbnail(benchmark::State& state) {
  const auto& source = sourceImage();
  const auto lens = perspectiveLens();
  const double focal = kFocal * static_cast<double>(kThumbnailCols) / static_cast<double>(kCols);
  std::unique_ptr<quarn::image::ImageBase> out;
  quarn::undistort::Mask mask;
  for (auto _ : state) {
    const bool any = quarn::undistort::undistortImageToThumbnail(
        source, CameraType::PERSPECTIVE, lens, Eigen::Matrix3d::Identity(), focal,
        {kThumbnailRows, kThumbnailCols}, out, mask);
    benchmark::DoNotOptimize(any);
  }
}

// The same reduction without undistortion: OpenCV's area average on one thread.
void BM_openCvAreaResize(benchmark::State& state) {
  cv::setNumThreads(1);
  cv::Mat out;
  for (auto _ : state) {
    cv::resize(sourceMat(), out, cv::Size(kThumbnailCols, kThumbnailRows), 0, 0, cv::INTER_AREA);
    benchmark::DoNotOptimize(out.data);
  }
  cv::setNumThreads(-1);
}

}  // namespace

BENCHMARK(BM_thumbnail)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_openCvAreaResize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_projectPerspective)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_projectFisheye)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_openCvProjectPoints)->Arg(1)->Arg(0)->Arg(-1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_openCvFisheyeProjectPoints)->Arg(1)->Arg(0)->Arg(-1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_undistortExact)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_undistortGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_openCvUndistortNearest)->Arg(1)->Arg(0)->Arg(-1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_openCvUndistortBilinear)->Arg(1)->Arg(0)->Arg(-1)->Unit(benchmark::kMillisecond);
