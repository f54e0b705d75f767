// The composition's kernel sampling of an 8-bit RGB capture, one sample at a time on one thread:
// the samples weighed as their pixels are read (radialSamples, the sampling's way for boxes up to
// eight pixels wide) beside the normalised kernel's way (getKernel, then the box's sums), at
// Brighton's radius (its mosaic pixel over its capture pixel) and at the least radius. The
// centres run along tile rows, as the sampling walks them, so that the capture's pixels stay in
// the processor's cache; each figure is samples per second, with the share of samples the first
// way leaves to the second.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include <Eigen/Core>

#include "Common/image/Image.h"
#include "Common/image/Kernels.h"
#include "Meridane/stitching/src/kernelAverage.h"
#include "bench/ProcessFigures.h"

namespace {

using quarn::image::Image;

constexpr long kRows = 2250;
constexpr long kCols = 4000;
constexpr int kSamples = 1 << 20;

// A capture of smooth ramps with noise over them, as a photo has.
const Image<std::uint8_t>& capture() {
  static const Image<std::uint8_t> image = [] {
    Image<std::uint8_t> made;
    made.allocate(3, kRows, kCols, true, 0);
    std::mt19937 random(7);
    for (std::size_t layer = 0; layer < made.layers.size(); ++layer)
      for (long r = 0; r < kRows; ++r)
        for (long c = 0; c < kCols; ++c)
          made.layers[layer].data(r, c) =
              static_cast<std::uint8_t>((c / 16 + r / 16 + 40 * static_cast<long>(layer)) % 200 +
                                        static_cast<long>(random() % 8));
    return made;
  }();
  return image;
}

// Centres of 16-pixel blocks of tile rows, a mosaic pixel of `step` capture pixels apart, with a
// sub-pixel jitter.
std::vector<Eigen::Vector2f> rowCentres(float step) {
  std::mt19937 random(3);
  std::uniform_real_distribution<float> jitter(0.0f, 0.1f);
  std::vector<Eigen::Vector2f> centres;
  centres.reserve(kSamples);
  for (int n = 0; n < kSamples; ++n) {
    const int row = n / 2048;
    const int column = n % 2048;
    centres.emplace_back(10.0f + step * static_cast<float>(column % 16) +
                             20.0f * static_cast<float>(column / 16) + jitter(random),
                         10.0f + step * static_cast<float>(row) + jitter(random));
  }
  return centres;
}

float radiusOf(const benchmark::State& state) {
  return static_cast<float>(state.range(0)) / 100.0f;
}

// Arg: the radius in hundredths of a pixel.
void BM_radialSamples(benchmark::State& state) {
  const Image<std::uint8_t>& image = capture();
  const float radius = radiusOf(state);
  const quarn::image::KernelRule rule(radius);
  const std::vector<Eigen::Vector2f> centres = rowCentres(radius);
  double values[3];
  std::int64_t leftToTheKernel = 0;
  for (auto _ : state) {
    for (const Eigen::Vector2f& centre : centres) {
      if (!quarn::colorbalance::radialSamples(image, centre, radius, rule, values))
        ++leftToTheKernel;
      benchmark::DoNotOptimize(values);
    }
  }
  const auto samples = static_cast<double>(state.iterations()) * centres.size();
  state.counters["samples/s"] = benchmark::Counter(static_cast<double>(centres.size()),
                                                   benchmark::Counter::kIsIterationInvariantRate);
  state.counters["leftToKernel%"] = 100.0 * static_cast<double>(leftToTheKernel) / samples;
  state.counters["load"] = quarn::bench::oneMinuteLoad();
}
BENCHMARK(BM_radialSamples)->ArgName("radiusPercent")->Arg(135)->Arg(100);

// Arg: the radius in hundredths of a pixel.
void BM_normalisedKernelSamples(benchmark::State& state) {
  const Image<std::uint8_t>& image = capture();
  const float radius = radiusOf(state);
  const quarn::image::KernelRule rule(radius);
  const std::vector<Eigen::Vector2f> centres = rowCentres(radius);
  std::vector<float> storage;
  double values[3];
  for (auto _ : state) {
    for (const Eigen::Vector2f& centre : centres) {
      const quarn::image::KernelBox box =
          quarn::image::getKernelBox(image.dimensions(), centre, radius);
      quarn::colorbalance::kernelSamples(
          image, box, quarn::image::getKernel(storage, box, centre, rule), values);
      benchmark::DoNotOptimize(values);
    }
  }
  state.counters["samples/s"] = benchmark::Counter(static_cast<double>(centres.size()),
                                                   benchmark::Counter::kIsIterationInvariantRate);
  state.counters["load"] = quarn::bench::oneMinuteLoad();
}
BENCHMARK(BM_normalisedKernelSamples)->ArgName("radiusPercent")->Arg(135)->Arg(100);

}  // namespace
