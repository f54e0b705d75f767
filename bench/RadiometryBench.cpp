// Radiometric correction against the plain library calls that do the same work, in one run:
// the correction of a MicaSense band against the same arithmetic written with OpenCV, the panel
// statistic against an OpenCV polygon mask, the bicubic zoom against OpenCV's resize.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "ImageLibrarySetup.h"
#include "Velmora/radiometry/optical/Correction.h"
#include "Velmora/radiometry/optical/ReflectanceTargetResults.h"
#include "Velmora/radiometry/optical/models/MatrixFunctions.h"
#include "Velmora/radiometry/tests/MicaSenseSample.h"

namespace {

namespace optical = velmora::radiometry::optical;
namespace sample = velmora::radiometry::optical::testing;

const quarn::bench::ImageLibrary kImageLibrary;

const optical::BandImages& panelBand() {
  static const optical::BandImages band = sample::readNormalized(sample::kPanelImage);
  return band;
}

void BM_PanelStatistic(benchmark::State& state) {
  const optical::ReflectanceTarget target{sample::bluePanel().reflectArea, {}, std::nullopt};
  optical::Inputs inputs;
  inputs.sensorInfo = sample::micaSenseBlue();
  inputs.location = *inputs.sensorInfo.location;
  inputs.normalization = sample::kSixteenBit;
  const optical::UserSettings settings{optical::CorrectionType::None};
  float mean = 0.0f, stdDev = 0.0f;
  std::uint64_t pixels = 0;
  for (auto _ : state) {
    auto stats = optical::computeReflectanceTargetStats(target, inputs, {}, 0.5, settings,
                                                        panelBand(), Eigen::Vector2i::Zero());
    const auto& channels = std::get<std::vector<optical::TargetChannelStatistics>>(stats);
    mean = channels[0].meanBeforeCorrection;
    stdDev = channels[0].stdDevBeforeCorrection;
    pixels = channels[0].pixelCount;
    benchmark::DoNotOptimize(channels);
  }
  state.counters["mean"] = mean;
  state.counters["stdDev"] = stdDev;
  state.counters["pixels"] = static_cast<double>(pixels);
}
BENCHMARK(BM_PanelStatistic)->Unit(benchmark::kMillisecond);

void BM_PanelStatisticOpenCv(benchmark::State& state) {
  const optical::BandImage& band = panelBand()[0];
  const cv::Mat image(static_cast<int>(band.rows()), static_cast<int>(band.cols()), CV_32F,
                      const_cast<float*>(band.data()));
  std::vector<cv::Point> polygon;
  for (const Eigen::Vector2i& p : sample::bluePanel().reflectArea)
    polygon.emplace_back(p.x(), p.y());
  cv::Scalar mean, stdDev;
  double pixels = 0.0;
  for (auto _ : state) {
    cv::Mat mask = cv::Mat::zeros(image.size(), CV_8U);
    cv::fillPoly(mask, std::vector<std::vector<cv::Point>>{polygon}, cv::Scalar(255));
    cv::meanStdDev(image, mean, stdDev, mask);
    pixels = cv::countNonZero(mask);
    benchmark::DoNotOptimize(mean);
  }
  state.counters["mean"] = mean[0];
  state.counters["stdDev"] = stdDev[0];
  state.counters["pixels"] = pixels;
}
BENCHMARK(BM_PanelStatisticOpenCv)->Unit(benchmark::kMillisecond);

// Radiance of the panel capture's blue band (type Camera: black level, radial vignetting, the
// row-dependent exposure of the MicaSense model).
void BM_CorrectBand(benchmark::State& state) {
  optical::Inputs inputs;
  inputs.sensorInfo = sample::micaSenseBlue();
  inputs.location = *inputs.sensorInfo.location;
  inputs.normalization = sample::kSixteenBit;
  for (auto _ : state) {
    state.PauseTiming();
    optical::BandImages images = panelBand();
    state.ResumeTiming();
    optical::correct(inputs, {optical::CorrectionType::Camera}, images, {0, 0});
    benchmark::DoNotOptimize(images[0].data());
  }
  state.SetItemsProcessed(state.iterations() * panelBand()[0].size());
}
BENCHMARK(BM_CorrectBand)->Unit(benchmark::kMillisecond);

// The same arithmetic with OpenCV: the vignetting map, black level and per-row factors.
void BM_CorrectBandOpenCv(benchmark::State& state) {
  const optical::SensorInfo sensor = sample::micaSenseBlue();
  const optical::Camera& camera = sensor.camera;
  const auto& vignetting = std::get<optical::RadialPolynomialVignettingData>(camera.vignetting);
  const auto& model = std::get<optical::MicaSense3kModel>(camera.cameraModel);
  const optical::BandImage& band = panelBand()[0];
  const cv::Mat normalised(static_cast<int>(band.rows()), static_cast<int>(band.cols()), CV_32F,
                           const_cast<float*>(band.data()));
  const double fNumber = camera.fNumber;
  const double sensitivity = camera.sensitivity[0] * (1.0 / 65535) * 65536.0;
  for (auto _ : state) {
    cv::Mat corrected;
    cv::subtract(normalised, cv::Scalar(4800.0 / 65535), corrected);
    cv::Mat inverseVignetting(normalised.size(), CV_32F);
    for (int row = 0; row < normalised.rows; ++row) {
      float* out = inverseVignetting.ptr<float>(row);
      for (int col = 0; col < normalised.cols; ++col) {
        const double r =
            std::hypot(col - double(vignetting.center.x()), row - double(vignetting.center.y()));
        double v = 0.0;
        for (long k = vignetting.coefficients.size() - 1; k >= 0; --k) {
          v = v * r + double(vignetting.coefficients[k]);
        }
        out[col] = static_cast<float>(1.0 / v);
      }
    }
    cv::multiply(corrected, inverseVignetting, corrected);
    for (int row = 0; row < corrected.rows; ++row) {
      const double t = double(camera.exposureTime) + row * double(model.a2) -
                       row * double(model.a3) * double(camera.exposureTime);
      cv::Mat line = corrected.row(row);
      cv::multiply(line, cv::Scalar(fNumber * fNumber / (t * sensitivity * 100.0)), line);
    }
    benchmark::DoNotOptimize(corrected.data);
  }
  state.SetItemsProcessed(state.iterations() * band.size());
}
BENCHMARK(BM_CorrectBandOpenCv)->Unit(benchmark::kMillisecond);

// A 20-megapixel three-band camera without a radiometric model of its own: dark level and the
// exposure factor per band, against the same two OpenCV operations per band.
optical::Inputs threeBandInputs() {
  optical::Inputs inputs;
  optical::Camera& camera = inputs.sensorInfo.camera;
  camera.width = 5472;
  camera.height = 3648;
  camera.channelCount = 3;
  camera.pixelType = 2;  // 16-bit unsigned
  camera.bands = {velmora::radiometry::Band{650, 40}, velmora::radiometry::Band{550, 40},
                  velmora::radiometry::Band{450, 40}};
  camera.exposureTime = 0.001f;
  camera.fNumber = 2.8f;
  camera.iso = 100;
  camera.sensitivity = {1.0f, 1.0f, 1.0f};
  camera.darkCurrent = {optical::DarkLevelPattern::Constant(1, 1, 1000),
                        optical::DarkLevelPattern::Constant(1, 1, 1000),
                        optical::DarkLevelPattern::Constant(1, 1, 1000)};
  inputs.normalization = sample::kSixteenBit;
  return inputs;
}

const optical::BandImages& threeBands() {
  static const optical::BandImages bands(3, optical::BandImage::Constant(3648, 5472, 0.5f));
  return bands;
}

void BM_CorrectThreeBands20Mp(benchmark::State& state) {
  const optical::Inputs inputs = threeBandInputs();
  for (auto _ : state) {
    state.PauseTiming();
    optical::BandImages images = threeBands();
    state.ResumeTiming();
    optical::correct(inputs, {optical::CorrectionType::Camera}, images, {0, 0});
    benchmark::DoNotOptimize(images[0].data());
  }
}
BENCHMARK(BM_CorrectThreeBands20Mp)->Unit(benchmark::kMillisecond);

void BM_CorrectThreeBands20MpOpenCv(benchmark::State& state) {
  const optical::Camera camera = threeBandInputs().sensorInfo.camera;
  const double factor = double(camera.fNumber) * camera.fNumber /
                        (double(camera.exposureTime) * camera.iso * camera.sensitivity[0]);
  for (auto _ : state) {
    for (const optical::BandImage& band : threeBands()) {
      const cv::Mat input(static_cast<int>(band.rows()), static_cast<int>(band.cols()), CV_32F,
                          const_cast<float*>(band.data()));
      cv::Mat corrected;
      cv::subtract(input, cv::Scalar(1000.0 / 65535), corrected);
      cv::multiply(corrected, cv::Scalar(factor), corrected);
      benchmark::DoNotOptimize(corrected.data);
    }
  }
}
BENCHMARK(BM_CorrectThreeBands20MpOpenCv)->Unit(benchmark::kMillisecond);

// Bicubic enlargement of a 160 x 120 factor map to the 1280 x 960 frame, as the correctors
// expand their coarse maps, against OpenCV's bicubic resize to the same size.
const optical::BandImage& coarseMap() {
  static const optical::BandImage map = optical::BandImage::Random(120, 160);
  return map;
}

void BM_ZoomMatrix(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(optical::zoomMatrix(coarseMap(), 8).data());
  }
}
BENCHMARK(BM_ZoomMatrix)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ZoomMatrixOpenCv(benchmark::State& state) {
  const cv::Mat map(120, 160, CV_32F, const_cast<float*>(coarseMap().data()));
  for (auto _ : state) {
    cv::Mat zoomed;
    cv::resize(map, zoomed, cv::Size(1280, 960), 0, 0, cv::INTER_CUBIC);
    benchmark::DoNotOptimize(zoomed.data);
  }
}
BENCHMARK(BM_ZoomMatrixOpenCv)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
