// Radiometric correction against the plain library calls that do the same work, in one run:
// the correction of a MicaSense band and of a 20-megapixel three-band image against the same
// arithmetic written with OpenCV, the gamma table against cv::LUT, the panel statistic against
// an OpenCV polygon mask, the bicubic zoom against OpenCV's resize; and the peak memory of a
// correction. A correction runs on the calling thread; the "threads" counters of the OpenCV
// side give the threads OpenCV may use.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Common/utils/System.h"
#include "ImageLibrarySetup.h"
#include "Velmora/radiometry/optical/Correction.h"
#include "Velmora/radiometry/optical/ReflectanceTargetResults.h"
#include "Velmora/radiometry/optical/corrector/Chain.h"
#include "Velmora/radiometry/optical/corrector/GammaRelinearization.h"
#include "Velmora/radiometry/optical/datasource/DataSources.h"
#include "Velmora/radiometry/optical/models/MatrixFunctions.h"
#include "Velmora/radiometry/optical/models/RadiometricFunctions.h"
#include "Velmora/radiometry/testing/MicaSenseSample.h"

namespace {

namespace optical = velmora::radiometry::optical;
namespace sample = velmora::radiometry::optical::testing;

const quarn::bench::ImageLibrary kImageLibrary;

const optical::BandImages& panelBand() {
  static const optical::BandImages band = sample::readNormalized(sample::kPanelImage);
  return band;
}

optical::Inputs micaSenseInputs() {
  optical::Inputs inputs;
  inputs.sensorInfo = sample::micaSenseBlue();
  inputs.location = *inputs.sensorInfo.location;
  inputs.normalization = sample::kSixteenBit;
  return inputs;
}

cv::Mat matOf(const optical::BandImage& band) {
  return cv::Mat(static_cast<int>(band.rows()), static_cast<int>(band.cols()), CV_32F,
                 const_cast<float*>(band.data()));
}

// OpenCV's share of the chain's first steps on one normalised band, in place: the full-frame
// dark-level map (as the chain's data source builds it), the pixels at or below the dark level
// or at or above 1 masked to NaN, the dark level subtracted.
void maskAndSubtractDarkLevel(cv::Mat& band, float darkLevel, double scale) {
  const cv::Mat darkMap(band.size(), CV_32F, cv::Scalar(darkLevel));
  cv::Mat dark;
  darkMap.convertTo(dark, CV_32F, scale);
  const cv::Mat rejected = (band <= dark) | (band >= 1.0);
  cv::subtract(band, dark, band);
  band.setTo(cv::Scalar(std::numeric_limits<float>::quiet_NaN()), rejected);
}

void BM_PanelStatistic(benchmark::State& state) {
  const optical::ReflectanceTarget target{sample::bluePanel().reflectArea, {}, std::nullopt};
  const optical::Inputs inputs = micaSenseInputs();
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
  const cv::Mat image = matOf(band);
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

// Radiance of the panel capture's blue band (type Camera: exposure masking, black level,
// radial vignetting, the row-dependent exposure of the MicaSense model).
void BM_CorrectBand(benchmark::State& state) {
  const optical::Inputs inputs = micaSenseInputs();
  for (auto _ : state) {
    state.PauseTiming();
    optical::BandImages images = panelBand();
    state.ResumeTiming();
    optical::correct(inputs, {optical::CorrectionType::Camera}, images, {0, 0});
    benchmark::DoNotOptimize(images[0].data());
  }
  state.SetItemsProcessed(state.iterations() * panelBand()[0].size());
}
BENCHMARK(BM_CorrectBand)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same arithmetic with OpenCV, in place on a copy as the chain works: masking and black
// level, the vignetting map, the per-row factors.
void BM_CorrectBandOpenCv(benchmark::State& state) {
  const optical::SensorInfo sensor = sample::micaSenseBlue();
  const optical::Camera& camera = sensor.camera;
  const auto& vignetting = std::get<optical::RadialPolynomialVignettingData>(camera.vignetting);
  const auto& model = std::get<optical::MicaSense3kModel>(camera.cameraModel);
  const double fNumber = camera.fNumber;
  const double sensitivity = camera.sensitivity[0] * (1.0 / 65535) * 65536.0;
  for (auto _ : state) {
    state.PauseTiming();
    optical::BandImage band = panelBand()[0];
    state.ResumeTiming();
    cv::Mat corrected = matOf(band);
    maskAndSubtractDarkLevel(corrected, 4800.0f, sample::kSixteenBit.scale);
    cv::Mat inverseVignetting(corrected.size(), CV_32F);
    for (int row = 0; row < corrected.rows; ++row) {
      float* out = inverseVignetting.ptr<float>(row);
      for (int col = 0; col < corrected.cols; ++col) {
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
  state.SetItemsProcessed(state.iterations() * panelBand()[0].size());
  state.counters["threads"] = cv::getNumThreads();
}
BENCHMARK(BM_CorrectBandOpenCv)->Unit(benchmark::kMillisecond)->UseRealTime();

// A 20-megapixel three-band camera without a radiometric model of its own: exposure masking
// against the dark level, the dark level and the exposure factor per band.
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
  state.SetItemsProcessed(state.iterations() * 3 * threeBands()[0].size());
}
BENCHMARK(BM_CorrectThreeBands20Mp)->Unit(benchmark::kMillisecond)->UseRealTime();

// The chain's work for these inputs written with OpenCV, in place on a copy.
void BM_CorrectThreeBands20MpOpenCv(benchmark::State& state) {
  const optical::Camera camera = threeBandInputs().sensorInfo.camera;
  const double factor = double(camera.fNumber) * camera.fNumber /
                        (double(camera.exposureTime) * camera.iso * camera.sensitivity[0]);
  for (auto _ : state) {
    state.PauseTiming();
    optical::BandImages images = threeBands();
    state.ResumeTiming();
    for (optical::BandImage& band : images) {
      cv::Mat corrected = matOf(band);
      maskAndSubtractDarkLevel(corrected, 1000.0f, sample::kSixteenBit.scale);
      cv::multiply(corrected, cv::Scalar(factor / sample::kSixteenBit.scale), corrected);
      benchmark::DoNotOptimize(corrected.data);
    }
  }
  state.SetItemsProcessed(state.iterations() * 3 * threeBands()[0].size());
  state.counters["threads"] = cv::getNumThreads();
}
BENCHMARK(BM_CorrectThreeBands20MpOpenCv)->Unit(benchmark::kMillisecond)->UseRealTime();

// Gamma relinearisation of an 8-bit camera (the only depth cv::LUT takes) on images of
// range(0) x range(1) pixels and range(2) bands holding the stored levels normalised by 1/255,
// one pixel in 64 NaN.
constexpr double kEightBitScale = 1.0 / 255;

optical::Inputs gammaInputs(long bands) {
  optical::Inputs inputs;
  optical::Camera& camera = inputs.sensorInfo.camera;
  camera.channelCount = bands;
  camera.pixelType = 0;  // 8-bit unsigned
  camera.gammaTransforms.assign(static_cast<std::size_t>(bands),
                                optical::GammaTransform{65535.0, 0.0, 2.2});
  inputs.normalization = {kEightBitScale, 0.0};
  return inputs;
}

optical::BandImages gammaImages(const benchmark::State& state) {
  optical::BandImage band(state.range(0), state.range(1));
  for (Eigen::Index i = 0; i < band.size(); ++i) {
    band.data()[i] = i % 64 == 63 ? std::numeric_limits<float>::quiet_NaN()
                                  : static_cast<float>(double(i % 256) * kEightBitScale);
  }
  return optical::BandImages(static_cast<std::size_t>(state.range(2)), band);
}

void BM_GammaTable(benchmark::State& state) {
  const optical::Inputs inputs = gammaInputs(state.range(2));
  const optical::UserSettings settings{optical::CorrectionType::Camera};
  const optical::BandImages source = gammaImages(state);
  for (auto _ : state) {
    state.PauseTiming();
    optical::BandImages images = source;
    state.ResumeTiming();
    const auto dataSources = optical::datasource::create(inputs, settings);
    optical::corrector::Chain chain;
    chain.push_back(std::make_unique<optical::corrector::GammaRelinearization>());
    optical::corrector::apply(chain, dataSources, images, {0, 0});
    benchmark::DoNotOptimize(images[0].data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(2) * source[0].size());
}
BENCHMARK(BM_GammaTable)
    ->Args({960, 1280, 5})
    ->Args({3648, 5472, 3})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same table with cv::LUT, in place on a copy: the stored level (rounded where the
// corrector truncates, which these exact levels do not tell apart), the look-up, and NaN
// kept as the corrector keeps it.
void BM_GammaTableOpenCv(benchmark::State& state) {
  const optical::Inputs inputs = gammaInputs(state.range(2));
  const optical::BandImages source = gammaImages(state);
  const velmora::ioimage::LinearTransformation image =
      optical::originalImageNormalizationTransformation(inputs.sensorInfo.camera);
  for (auto _ : state) {
    state.PauseTiming();
    optical::BandImages images = source;
    state.ResumeTiming();
    for (std::size_t band = 0; band < images.size(); ++band) {
      const std::vector<float> levels =
          optical::makeGammaLut(inputs.sensorInfo.camera.gammaTransforms[band], 255.0f);
      cv::Mat table(1, static_cast<int>(levels.size()), CV_32F);
      for (int i = 0; i < table.cols; ++i) {
        table.at<float>(i) =
            static_cast<float>(double(levels[std::size_t(i)]) * image.scale + image.offset);
      }
      cv::Mat values = matOf(images[band]);
      const cv::Mat isNaN = values != values;
      cv::Mat stored;
      values.convertTo(stored, CV_8U, 1.0 / kEightBitScale);
      cv::LUT(stored, table, values);
      values.setTo(cv::Scalar(std::numeric_limits<float>::quiet_NaN()), isNaN);
      benchmark::DoNotOptimize(values.data);
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(2) * source[0].size());
  state.counters["threads"] = cv::getNumThreads();
}
BENCHMARK(BM_GammaTableOpenCv)
    ->Args({960, 1280, 5})
    ->Args({3648, 5472, 3})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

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

// A figure of this process from /proc/self/status ("VmRSS:", "VmHWM:"), in bytes.
double statusBytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == key) {
      double kilobytes = 0.0;
      status >> kilobytes;
      return kilobytes * 1024.0;
    }
  }
  return 0.0;
}

// Peak resident memory that one `correct` adds to the images it is given, against the bytes
// of those images: the high-water mark is reset to the current resident set (Linux
// clear_refs 5) once the images are in memory and the allocator has handed its free pages
// back, so that what correct allocates has to become resident again.
void peakMemoryOfCorrect(benchmark::State& state, const optical::Inputs& inputs,
                         const optical::BandImages& source) {
  double imageBytes = 0.0;
  for (const optical::BandImage& band : source) imageBytes += double(band.size()) * sizeof(float);
  double added = 0.0;
  for (auto _ : state) {
    optical::BandImages images = source;
    quarn::system::releaseFreeMemoryToSystem();
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = statusBytes("VmRSS:");
    optical::correct(inputs, {optical::CorrectionType::Camera}, images, {0, 0});
    added = std::max(added, statusBytes("VmHWM:") - before);
    benchmark::DoNotOptimize(images[0].data());
  }
  state.counters["imageMB"] = imageBytes / 1e6;
  state.counters["addedMB"] = added / 1e6;
  state.counters["addedPerImage"] = added / imageBytes;
}

void BM_CorrectThreeBands20MpPeakMemory(benchmark::State& state) {
  peakMemoryOfCorrect(state, threeBandInputs(), threeBands());
}
BENCHMARK(BM_CorrectThreeBands20MpPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CorrectBandPeakMemory(benchmark::State& state) {
  peakMemoryOfCorrect(state, micaSenseInputs(), panelBand());
}
BENCHMARK(BM_CorrectBandPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
