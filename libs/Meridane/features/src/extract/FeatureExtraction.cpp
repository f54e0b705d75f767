#include "Meridane/features/src/extract/FeatureExtraction.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>

#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>

#include "Common/image/Image.h"
#include "Common/utils/Log.h"

namespace quarn::features {
namespace {

constexpr int kDescriptorBytes = static_cast<int>(kDescriptorBits / 8);

// Built word by word so that the bit order does not depend on std::bitset's storage.
Descriptor descriptorFromBytes(const unsigned char* bytes) {
  Descriptor descriptor;
  for (int word = 0; word < kDescriptorBytes / 8; ++word) {
    std::uint64_t value = 0;
    for (int byte = 7; byte >= 0; --byte) {
      value = (value << 8) | bytes[word * 8 + byte];
    }
    descriptor |= Descriptor(value) << (64 * word);
  }
  return descriptor;
}

cv::Ptr<cv::AKAZE> createDetector(float threshold, const FeatureExtractionParameters& parameters) {
  return cv::AKAZE::create(cv::AKAZE::DESCRIPTOR_MLDB, static_cast<int>(kDescriptorBits),
                           parameters.descriptorChannels, threshold, parameters.numOctaves,
                           parameters.numOctaveLayers, cv::KAZE::DIFF_PM_G2);
}

// One detection pass on the reduced image, which is stretched in place first when asked.
void detectPass(cv::Mat& reduced, float threshold, const FeatureExtractionParameters& parameters,
                std::vector<Feature>& detected) {
  detected.clear();
  if (reduced.empty()) {
    return;
  }
  if (parameters.stretchContrast) {
    double maximum = 0.0;
    cv::minMaxLoc(reduced, nullptr, &maximum);
    // A black image has nothing to stretch, and 256 / 0 would turn it into garbage.
    if (maximum > 0.0) {
      reduced.convertTo(reduced, -1, 256.0 / maximum);
    }
  }

  std::vector<cv::KeyPoint> keypoints;
  cv::Mat descriptors;
  createDetector(threshold, parameters)
      ->detectAndCompute(reduced, cv::noArray(), keypoints, descriptors);
  if (keypoints.empty()) {
    return;
  }
  if (descriptors.rows != static_cast<int>(keypoints.size()) ||
      descriptors.cols != kDescriptorBytes || descriptors.type() != CV_8UC1) {
    throw std::logic_error("AKAZE returned descriptors of an unexpected layout");
  }

  detected.reserve(keypoints.size());
  for (std::size_t i = 0; i < keypoints.size(); ++i) {
    const cv::KeyPoint& keypoint = keypoints[i];
    Feature feature;
    feature.x = keypoint.pt.x;
    feature.y = keypoint.pt.y;
    feature.scale = 1.0f;
    feature.angle = keypoint.angle;
    feature.response = keypoint.response;
    feature.octave = keypoint.octave;
    feature.descriptor = descriptorFromBytes(descriptors.ptr<unsigned char>(static_cast<int>(i)));
    detected.push_back(feature);
  }
}

// The thresholds of every pass the loop may run: the hint, then each one lowered by the decrease
// factor while it stays finite and above the lower bound. A threshold that no longer changes (it
// reached zero) ends the list too, so that a lower bound below zero cannot make it endless.
std::vector<float> passThresholds(float hint, const FeatureExtractionParameters& parameters) {
  std::vector<float> thresholds{hint};
  for (;;) {
    const float lowered = thresholds.back() * parameters.thresholdDecreaseFactor;
    if (!(lowered > parameters.minThreshold) || !std::isfinite(lowered) ||
        lowered == thresholds.back()) {
      return thresholds;
    }
    thresholds.push_back(lowered);
  }
}

// The first pass from `from` on that can find numFeatures, so that the passes before it need not
// run. Every pass builds the whole nonlinear scale space again, which costs most of its time,
// while what a pass finds is known in advance: AKAZE's keypoints at a threshold are those it
// finds at any lower threshold with a response above it, except a few that its greedy
// suppression keeps only while weaker neighbours are present. One detection at the lowest
// threshold therefore bounds the count of every pass from above, and a pass whose bound stays
// below numFeatures would not have ended the loop.
std::size_t firstPassThatCanSuffice(const cv::Mat& reduced, const std::vector<float>& thresholds,
                                    std::size_t from,
                                    const FeatureExtractionParameters& parameters) {
  if (from + 1 >= thresholds.size()) {
    return from;
  }
  std::vector<cv::KeyPoint> keypoints;
  createDetector(thresholds.back(), parameters)->detect(reduced, keypoints);
  std::vector<float> responses(keypoints.size());
  std::transform(keypoints.begin(), keypoints.end(), responses.begin(),
                 [](const cv::KeyPoint& keypoint) { return keypoint.response; });
  std::sort(responses.begin(), responses.end(), std::greater<>());
  for (std::size_t pass = from; pass + 1 < thresholds.size(); ++pass) {
    const float threshold = thresholds[pass];
    // The detector keeps responses strictly above its threshold.
    const auto bound = std::partition_point(responses.begin(), responses.end(),
                                            [threshold](float r) { return r > threshold; }) -
                       responses.begin();
    if (static_cast<std::size_t>(bound) >= parameters.numFeatures) {
      return pass;
    }
  }
  return thresholds.size() - 1;
}

std::pair<float, float> minMaxIgnoringNan(const image::Layer<float>::data_t& data) {
  float minimum = std::numeric_limits<float>::infinity();
  float maximum = -std::numeric_limits<float>::infinity();
  for (Eigen::Index i = 0; i < data.size(); ++i) {
    const float value = data.data()[i];
    if (!std::isnan(value)) {
      minimum = std::min(minimum, value);
      maximum = std::max(maximum, value);
    }
  }
  if (minimum > maximum) {
    return {0.0f, 0.0f};
  }
  return {minimum, maximum};
}

}  // namespace

image::U8Plane downsample(const image::U8Plane& image, long factor) {
  if (factor < 2) {
    return image;
  }
  const Eigen::Index rows = image.rows() / factor;
  const Eigen::Index cols = image.cols() / factor;
  const unsigned area = static_cast<unsigned>(factor * factor);
  image::U8Plane result(rows, cols);
  std::vector<unsigned> sums(static_cast<std::size_t>(cols));
  for (Eigen::Index r = 0; r < rows; ++r) {
    std::fill(sums.begin(), sums.end(), 0u);
    for (Eigen::Index dr = 0; dr < factor; ++dr) {
      const unsigned char* row = image.data() + (r * factor + dr) * image.cols();
      for (Eigen::Index c = 0; c < cols; ++c) {
        const unsigned char* block = row + c * factor;
        unsigned sum = 0;
        for (Eigen::Index dc = 0; dc < factor; ++dc) {
          sum += block[dc];
        }
        sums[static_cast<std::size_t>(c)] += sum;
      }
    }
    for (Eigen::Index c = 0; c < cols; ++c) {
      result(r, c) = static_cast<unsigned char>(sums[static_cast<std::size_t>(c)] / area);
    }
  }
  return result;
}

void extractFeaturesAkaze(const image::U8Plane& image, const image::Mask& mask, float thresholdHint,
                          std::vector<Feature>& features, float& nextThreshold,
                          const FeatureExtractionParameters& parameters) {
  parameters.check();
  const bool useMask = mask.rows() == image.rows() && mask.cols() == image.cols();
  const long factor =
      static_cast<long>(static_cast<std::size_t>(image.cols()) / parameters.maxDownsampledWidth) +
      1;

  image::U8Plane reduced = downsample(image, factor);
  QUARN_LOG(quarn::log::LogLevel::DEBUG)
      << "Downsample image for feature extraction from (" << image.cols() << ", " << image.rows()
      << ") to a new size of (" << reduced.cols() << ", " << reduced.rows() << ").";
  if (parameters.invertImage && reduced.size() > 0) {
    reduced = reduced.unaryExpr([](unsigned char v) { return static_cast<unsigned char>(~v); });
  }
  cv::Mat reducedView(static_cast<int>(reduced.rows()), static_cast<int>(reduced.cols()), CV_8UC1,
                      reduced.data());

  // The first pass runs as it always did: with the hint of a similar image before it, it is
  // usually the only one. Only when it falls short are the passes that cannot suffice skipped,
  // except with stretching, which changes the image before every pass.
  const std::vector<float> thresholds = passThresholds(thresholdHint, parameters);
  std::vector<Feature> detected;
  detectPass(reducedView, thresholds.front(), parameters, detected);
  std::size_t pass = 0;
  if (detected.size() < parameters.numFeatures && thresholds.size() > 1) {
    pass = parameters.stretchContrast || reduced.size() == 0
               ? 1
               : firstPassThatCanSuffice(reducedView, thresholds, 1, parameters);
    for (;; ++pass) {
      detectPass(reducedView, thresholds[pass], parameters, detected);
      if (detected.size() >= parameters.numFeatures || pass + 1 == thresholds.size()) {
        break;
      }
    }
  }
  const std::size_t passes = pass + 1;
  nextThreshold = thresholds[pass] * parameters.thresholdDecreaseFactor;

  const std::size_t count = detected.size();
  std::size_t kept = count;
  if (count > parameters.numFeatures) {
    kept = parameters.numFeatures;
    const auto cut = detected.begin() + static_cast<std::ptrdiff_t>(kept);
    std::nth_element(detected.begin(), cut, detected.end(),
                     [](const Feature& a, const Feature& b) { return a.response > b.response; });
    const float finalThreshold = nextThreshold;
    if (count > parameters.numFeatures + parameters.numFeaturesTolerance &&
        parameters.numFeatures > 0) {
      nextThreshold *= static_cast<float>(count) / static_cast<float>(parameters.numFeatures);
    }
    QUARN_LOG(quarn::log::LogLevel::DEBUG)
        << "Extract ran " << passes << " times. extracted " << count << " and kept " << kept
        << " with response " << cut->response << " and thresholds hint:" << thresholdHint
        << " - final:" << finalThreshold << " - nextHint:" << nextThreshold;
  }

  features.clear();
  features.reserve(parameters.numFeatures);
  const float scale = static_cast<float>(factor);
  for (std::size_t i = 0; i < kept; ++i) {
    Feature feature = detected[i];
    feature.x = (feature.x + 0.5f) * scale;
    feature.y = (feature.y + 0.5f) * scale;
    feature.scale = scale;
    if (useMask) {
      const auto col = static_cast<Eigen::Index>(std::trunc(feature.x));
      const auto row = static_cast<Eigen::Index>(std::trunc(feature.y));
      // A refined position can fall just outside the band, where no mask value says it is valid.
      if (row < 0 || col < 0 || row >= mask.rows() || col >= mask.cols() || !mask(row, col)) {
        continue;
      }
    }
    features.push_back(feature);
  }
  QUARN_LOG(quarn::log::LogLevel::DEBUG) << "Threshold for feature extraction is " << nextThreshold;
}

void extractFeatures(const image::ImageBase& image, const std::vector<image::BandType>& bandTypes,
                     const image::Mask& mask, float thresholdHint, std::vector<Feature>& features,
                     float& nextThreshold, FeatureExtractionParameters parameters) {
  parameters.check();
  image::U8Plane converted;
  const image::U8Plane* band = &converted;
  const std::size_t numLayers = image.numLayers();
  if (numLayers > 0) {
    std::size_t layer = 0;
    const bool singleByteLayer = image.storageType() == image::StorageType::UINT8 && numLayers == 1;
    if (!singleByteLayer) {
      layer = image::layerIndexByBandType(image.bands(), bandTypes);
      if (layer >= numLayers) {
        layer = 0;
      }
    }
    switch (image.storageType()) {
      case image::StorageType::UINT8:
        // The detector reads the layer in place; only the reduction makes a copy.
        band = &image::imageCast<unsigned char>(image).layers[layer].data;
        break;
      case image::StorageType::UINT16:
        converted = image::integerChannelToU8<unsigned short>(
            image::imageCast<unsigned short>(image).layers[layer].data, 0);
        break;
      case image::StorageType::FLOAT32: {
        const auto& data = image::imageCast<float>(image).layers[layer].data;
        const auto [minimum, maximum] = minMaxIgnoringNan(data);
        converted = image::floatChannelToU8InRange(data, minimum, maximum);
        break;
      }
      case image::StorageType::INT32:
        converted =
            image::integerChannelToU8<int>(image::imageCast<int>(image).layers[layer].data, 0);
        break;
    }
  }

  extractFeaturesAkaze(*band, mask, thresholdHint, features, nextThreshold, parameters);
  QUARN_LOG(quarn::log::LogLevel::DEBUG) << "Extracted " << features.size() << " features.";
}

void extractFeatures(const image::ImageBase& image, const std::vector<image::BandType>& bandTypes,
                     float thresholdHint, std::vector<Feature>& features, float& nextThreshold,
                     FeatureExtractionParameters parameters) {
  extractFeatures(image, bandTypes, image::Mask(0, 0), thresholdHint, features, nextThreshold,
                  parameters);
}

}  // namespace quarn::features
