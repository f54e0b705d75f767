// Feature extraction and descriptor matching against the OpenCV calls they build on.
//
// - Matching: match() on 3500 x 3500 descriptors against cv::BFMatcher(NORM_HAMMING).knnMatch
//   with k = 2 and the same ratio test, once on random descriptors and once on the features of
//   two consecutive photos of a strip. BFMatcher runs on OpenCV's threads, so its wall time
//   ("Time") is the figure to compare, not the calling thread's CPU time.
// - The nearest-two search alone on the random descriptors, through the variant chosen for the
//   processor (AVX-512 where it has AVX-512 with vector population counts), the scalar one and
//   the AVX2 one.
// - Extraction: extractFeaturesAkaze on a full photo (reduction, adaptive threshold, culling)
//   against one cv::AKAZE::detectAndCompute on the same reduced image at the starting threshold
//   and at the threshold of the pass whose features extraction returns.
//   The counter "nextHint" is the threshold hint returned for the next image.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgcodecs.hpp>

#include "Meridane/features/include/features/FeatureExtraction.h"
#include "Meridane/matching/Match.h"
#include "Meridane/matching/detail/HammingSearch.h"

namespace {

using quarn::features::Feature;
using quarn::image::U8Plane;

constexpr double kRatio = 0.75;
constexpr float kThreshold = 0.001f;
constexpr std::size_t kNumFeatures = 3500;

std::string photoPath(const std::string& name) {
  return QUARN_SHARED_DATA_DIR "/brighton-beach-dji/images/" + name;
}

U8Plane loadPhoto(const std::string& name) {
  const cv::Mat gray = cv::imread(photoPath(name), cv::IMREAD_GRAYSCALE);
  U8Plane plane(gray.rows, gray.cols);
  if (!gray.empty()) gray.copyTo(cv::Mat(gray.rows, gray.cols, CV_8UC1, plane.data()));
  return plane;
}

cv::Mat viewOf(U8Plane& plane) {
  return cv::Mat(static_cast<int>(plane.rows()), static_cast<int>(plane.cols()), CV_8UC1,
                 plane.data());
}

std::vector<Feature> extract(const U8Plane& photo) {
  std::vector<Feature> features;
  float next = 0.0f;
  quarn::features::extractFeaturesAkaze(photo, quarn::image::Mask(), kThreshold, features, next,
                                        quarn::features::FeatureExtractionParameters());
  return features;
}

std::vector<Feature> randomFeatures(std::mt19937& random, std::size_t count) {
  std::bernoulli_distribution coin;
  std::vector<Feature> features(count);
  for (Feature& feature : features) {
    for (std::size_t bit = 0; bit < feature.descriptor.size(); ++bit) {
      feature.descriptor[bit] = coin(random);
    }
  }
  return features;
}

cv::Mat toCvDescriptors(const std::vector<Feature>& features) {
  cv::Mat rows(static_cast<int>(features.size()), 48, CV_8UC1, cv::Scalar(0));
  for (std::size_t i = 0; i < features.size(); ++i) {
    unsigned char* row = rows.ptr<unsigned char>(static_cast<int>(i));
    for (std::size_t bit = 0; bit < quarn::features::kDescriptorBits; ++bit) {
      if (features[i].descriptor.test(bit))
        row[bit / 8] |= static_cast<unsigned char>(1 << (bit % 8));
    }
  }
  return rows;
}

struct FeaturePair {
  std::vector<Feature> first;
  std::vector<Feature> second;
};

const FeaturePair& randomPair() {
  static const FeaturePair pair = [] {
    std::mt19937 random(42);
    return FeaturePair{randomFeatures(random, kNumFeatures), randomFeatures(random, kNumFeatures)};
  }();
  return pair;
}

const FeaturePair& photoPair() {
  static const FeaturePair pair{extract(loadPhoto("DJI_0018.JPG")),
                                extract(loadPhoto("DJI_0019.JPG"))};
  return pair;
}

void runMatch(benchmark::State& state, const FeaturePair& pair) {
  std::size_t count = 0;
  for (auto _ : state) {
    const auto matches = quarn::matching::match(pair.first, pair.second, kRatio);
    count = matches.size();
    benchmark::DoNotOptimize(matches.data());
  }
  state.counters["features1"] = static_cast<double>(pair.first.size());
  state.counters["features2"] = static_cast<double>(pair.second.size());
  state.counters["matches"] = static_cast<double>(count);
}

void runBruteForce(benchmark::State& state, const FeaturePair& pair) {
  const cv::Mat first = toCvDescriptors(pair.first);
  const cv::Mat second = toCvDescriptors(pair.second);
  const cv::BFMatcher matcher(cv::NORM_HAMMING);
  std::size_t count = 0;
  for (auto _ : state) {
    std::vector<std::vector<cv::DMatch>> knn;
    matcher.knnMatch(first, second, knn, 2);
    count = 0;
    for (const auto& candidates : knn) {
      if (candidates.size() == 2 && candidates[1].distance * kRatio >= candidates[0].distance) {
        ++count;
      }
    }
    benchmark::DoNotOptimize(count);
  }
  state.counters["matches"] = static_cast<double>(count);
}

// The nearest-two search alone through one variant: the one chosen for this processor, the
// scalar one or the AVX2 one.
enum class Variant { CHOSEN = 0, SCALAR = 1, AVX2 = 2 };

void runNearestTwo(benchmark::State& state, const FeaturePair& pair, Variant variant) {
  const auto words = [](const std::vector<Feature>& features) {
    std::vector<quarn::matching::detail::DescriptorWords> result(features.size());
    for (std::size_t i = 0; i < features.size(); ++i) {
      for (std::size_t bit = 0; bit < quarn::features::kDescriptorBits; ++bit) {
        if (features[i].descriptor.test(bit)) result[i][bit / 64] |= 1ULL << (bit % 64);
      }
    }
    return result;
  };
  const auto queries = words(pair.first);
  const auto train = words(pair.second);
  std::vector<quarn::matching::detail::NearestTwo> nearest(queries.size());
  for (auto _ : state) {
    switch (variant) {
      case Variant::CHOSEN:
        quarn::matching::detail::findNearestTwo(queries.data(), queries.size(), train.data(),
                                                train.size(), nearest.data());
        break;
      case Variant::SCALAR:
        quarn::matching::detail::findNearestTwoScalar(queries.data(), queries.size(), train.data(),
                                                      train.size(), nearest.data());
        break;
      case Variant::AVX2:
        if (!quarn::matching::detail::findNearestTwoAvx2(
                queries.data(), queries.size(), train.data(), train.size(), nearest.data())) {
          state.SkipWithError("no AVX2");
          return;
        }
        break;
    }
    benchmark::DoNotOptimize(nearest.data());
  }
}

void BM_nearestTwoRandom(benchmark::State& state) {
  const auto variant = static_cast<Variant>(state.range(0));
  const bool avx512 =
      __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vpopcntdq");
  state.SetLabel(variant == Variant::SCALAR ? "scalar population counts"
                 : variant == Variant::AVX2 ? "AVX2"
                 : avx512                   ? "chosen for this processor: AVX-512"
                                            : "chosen for this processor");
  runNearestTwo(state, randomPair(), variant);
}

void BM_matchRandom(benchmark::State& state) { runMatch(state, randomPair()); }
void BM_bruteForceKnnRandom(benchmark::State& state) { runBruteForce(state, randomPair()); }
void BM_matchPhotos(benchmark::State& state) { runMatch(state, photoPair()); }
void BM_bruteForceKnnPhotos(benchmark::State& state) { runBruteForce(state, photoPair()); }

void BM_extractFeatures(benchmark::State& state) {
  const U8Plane photo = loadPhoto("DJI_0018.JPG");
  quarn::features::FeatureExtractionParameters parameters;
  std::vector<Feature> features;
  float next = 0.0f;
  for (auto _ : state) {
    quarn::features::extractFeaturesAkaze(photo, quarn::image::Mask(), kThreshold, features, next,
                                          parameters);
    benchmark::DoNotOptimize(features.data());
  }
  state.counters["features"] = static_cast<double>(features.size());
  state.counters["nextHint"] = static_cast<double>(next);
}

// At the starting threshold (argument 0) or at the threshold of the pass whose features
// extraction returns (1): the frame's count stays within the tolerance, so that threshold is the
// returned hint raised by one decrease.
void BM_akazeDetectAndComputeOnReduced(benchmark::State& state) {
  const U8Plane photo = loadPhoto("DJI_0018.JPG");
  const quarn::features::FeatureExtractionParameters parameters;
  float threshold = kThreshold;
  if (state.range(0) != 0) {
    std::vector<Feature> features;
    float next = 0.0f;
    quarn::features::extractFeaturesAkaze(photo, quarn::image::Mask(), kThreshold, features, next,
                                          parameters);
    threshold = next / parameters.thresholdDecreaseFactor;
  }
  state.SetLabel(state.range(0) != 0 ? "threshold of the last pass" : "starting threshold");
  U8Plane reduced = quarn::features::downsample(photo, 5);
  const cv::Mat view = viewOf(reduced);
  std::size_t count = 0;
  for (auto _ : state) {
    std::vector<cv::KeyPoint> keypoints;
    cv::Mat descriptors;
    cv::AKAZE::create(cv::AKAZE::DESCRIPTOR_MLDB, 384, 3, threshold, 4, 4, cv::KAZE::DIFF_PM_G2)
        ->detectAndCompute(view, cv::noArray(), keypoints, descriptors);
    count = keypoints.size();
    benchmark::DoNotOptimize(descriptors.data);
  }
  state.counters["features"] = static_cast<double>(count);
  state.counters["threshold"] = static_cast<double>(threshold);
}

BENCHMARK(BM_nearestTwoRandom)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_matchRandom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_bruteForceKnnRandom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_matchPhotos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_bruteForceKnnPhotos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_extractFeatures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_akazeDetectAndComputeOnReduced)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
