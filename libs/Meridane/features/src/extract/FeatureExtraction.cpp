#include "Meridane/features/include/features/FeatureExtraction.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <utility>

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
    descriptor |= Descriptor(value) << static_cast<std::size_t>(64 * word);
  }
  return descriptor;
}

cv::Ptr<cv::AKAZE> createDetector(float threshold, const FeatureExtractionParameters& parameters) {
  return cv::AKAZE::create(cv::AKAZE::DESCRIPTOR_MLDB, static_cast<int>(kDescriptorBits),
                           parameters.descriptorChannels, threshold, parameters.numOctaves,
                           parameters.numOctaveLayers, cv::KAZE::DIFF_PM_G2);
}

// A header over the plane's pixels; the detector only reads them.
cv::Mat cvView(const image::U8Plane& plane) {
  return cv::Mat(static_cast<int>(plane.rows()), static_cast<int>(plane.cols()), CV_8UC1,
                 const_cast<unsigned char*>(plane.data()));
}

// Multiplies every pixel by 256 / maximum, rounding and saturating.
void stretchByMaximum(cv::Mat& reduced) {
  double maximum = 0.0;
  cv::minMaxLoc(reduced, nullptr, &maximum);
  // A black image has nothing to stretch, and 256 / 0 would turn it into garbage.
  if (maximum > 0.0) {
    reduced.convertTo(reduced, -1, 256.0 / maximum);
  }
}

// One AKAZE detection with descriptors on the reduced image, as features in its pixels in the
// detector's order.
void detectPass(const cv::Mat& reduced, float threshold,
                const FeatureExtractionParameters& parameters, std::vector<Feature>& detected) {
  detected.clear();
  if (reduced.empty()) {
    return;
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

// How many responses, sorted strongest first, a detection at the threshold keeps: it keeps those
// strictly above it.
std::size_t countAbove(const std::vector<float>& strongestFirst, float threshold) {
  return static_cast<std::size_t>(
      std::partition_point(strongestFirst.begin(), strongestFirst.end(),
                           [threshold](float r) { return r > threshold; }) -
      strongestFirst.begin());
}

// AKAZE weighs a candidate against the first keypoint it meets nearby: a weaker one, which a pass
// at a higher threshold does not have, makes the candidate replace it, while a stronger one met
// first would have suppressed the candidate. So selection can overstate a pass by a few
// keypoints, 0.4 % of its count at most on survey frames, and a count that clears numFeatures by
// less than 1 % may owe that to them.
bool clearsNarrowly(std::size_t selected, std::size_t numFeatures) {
  return (selected - numFeatures) * 100 < selected;
}

// Keeps the features that `keep` accepts, in their order.
template <typename Keep>
void keepOnly(std::vector<Feature>& features, const Keep& keep) {
  features.erase(std::remove_if(features.begin(), features.end(),
                                [&keep](const Feature& f) { return !keep(f); }),
                 features.end());
}

// The features at the positions of the pass's own keypoints, which the detection at the lowest
// threshold holds with their descriptors.
void keepOwnKeypoints(const std::vector<cv::KeyPoint>& own, std::vector<Feature>& detected) {
  std::vector<std::pair<float, float>> positions(own.size());
  std::transform(own.begin(), own.end(), positions.begin(),
                 [](const cv::KeyPoint& k) { return std::make_pair(k.pt.x, k.pt.y); });
  std::sort(positions.begin(), positions.end());
  keepOnly(detected, [&positions](const Feature& f) {
    return std::binary_search(positions.begin(), positions.end(), std::make_pair(f.x, f.y));
  });
}

// The threshold of the one detection the passes select from: the lower bound, below every pass,
// so that the detection does not depend on the hint. A hint that is not above the bound is the
// only pass and detects at its own threshold.
float detectionThreshold(float hint, const FeatureExtractionParameters& parameters) {
  return hint > parameters.minThreshold ? parameters.minThreshold : hint;
}

bool sameThreshold(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Runs the passes on one AKAZE detection at a threshold below them all and gives each pass the
// keypoints above its own threshold; returns the last pass, whose features are left in `detected`
// in the detector's order. The nonlinear scale space, most of a detection's cost, does not depend
// on the threshold, nor do a keypoint's position, orientation and descriptor: what AKAZE finds at
// a threshold is what it finds at a lower one with a response above it, except for the few
// keypoints of clearsNarrowly(). So where a pass's count decides something, as when it ends the
// loop narrowly or when it raises the next hint, a detection of the pass's own (without
// descriptors) counts it, and its keypoints are kept.
std::size_t selectPasses(const cv::Mat& reduced, const std::vector<float>& thresholds,
                         float detectedAt, const FeatureExtractionParameters& parameters,
                         std::vector<Feature>& detected) {
  std::vector<float> responses(detected.size());
  std::transform(detected.begin(), detected.end(), responses.begin(),
                 [](const Feature& f) { return f.response; });
  std::sort(responses.begin(), responses.end(), std::greater<>());
  for (std::size_t pass = 0;; ++pass) {
    const float threshold = thresholds[pass];
    const bool last = pass + 1 == thresholds.size();
    if (last && !(threshold > detectedAt)) {
      return pass;  // the detection's own threshold: nothing to select
    }
    const std::size_t selected = countAbove(responses, threshold);
    if (selected < parameters.numFeatures && !last) {
      continue;
    }
    if (selected < parameters.numFeatures ||
        (!clearsNarrowly(selected, parameters.numFeatures) &&
         selected <= parameters.numFeatures + parameters.numFeaturesTolerance)) {
      keepOnly(detected, [threshold](const Feature& f) { return f.response > threshold; });
      return pass;
    }
    std::vector<cv::KeyPoint> own;
    createDetector(threshold, parameters)->detect(reduced, own);
    if (own.size() >= parameters.numFeatures || last) {
      keepOwnKeypoints(own, detected);
      return pass;
    }
  }
}

// sums[c] += row[c] for every column. Sixteen columns at a time, because at -O2 the compiler
// vectorises only loops whose trip count it knows; this addition is most of the reduction's time.
void addRow(const unsigned char* __restrict row, unsigned* __restrict sums, std::size_t count) {
  std::size_t c = 0;
  for (; c + 16 <= count; c += 16) {
    for (std::size_t k = 0; k < 16; ++k) {
      sums[c + k] += row[c + k];
    }
  }
  for (; c < count; ++c) {
    sums[c] += row[c];
  }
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
  // The block's rows are added up column by column first, over whole input rows, and only then
  // each block's columns.
  std::vector<unsigned> columnSums(static_cast<std::size_t>(cols * factor));
  for (Eigen::Index r = 0; r < rows; ++r) {
    std::fill(columnSums.begin(), columnSums.end(), 0u);
    for (Eigen::Index dr = 0; dr < factor; ++dr) {
      addRow(image.data() + (r * factor + dr) * image.cols(), columnSums.data(), columnSums.size());
    }
    const unsigned* block = columnSums.data();
    for (Eigen::Index c = 0; c < cols; ++c, block += factor) {
      result(r, c) = static_cast<unsigned char>(std::accumulate(block, block + factor, 0u) / area);
    }
  }
  return result;
}

namespace {

long reductionFactor(Eigen::Index cols, const FeatureExtractionParameters& parameters) {
  return static_cast<long>(static_cast<std::size_t>(cols) / parameters.maxDownsampledWidth) + 1;
}

// The reduction by `factor`, and the one detection at `threshold` unless the contrast is
// stretched.
AkazeDetection detectAt(const image::U8Plane& image, long factor, float threshold,
                        const FeatureExtractionParameters& parameters) {
  AkazeDetection detection;
  detection.bandRows = image.rows();
  detection.bandCols = image.cols();
  detection.factor = factor;
  detection.reduced = downsample(image, detection.factor);
  QUARN_LOG(quarn::log::LogLevel::DEBUG)
      << "Downsample image for feature extraction from (" << image.cols() << ", " << image.rows()
      << ") to a new size of (" << detection.reduced.cols() << ", " << detection.reduced.rows()
      << ").";
  if (parameters.invertImage && detection.reduced.size() > 0) {
    detection.reduced =
        detection.reduced.unaryExpr([](unsigned char v) { return static_cast<unsigned char>(~v); });
  }
  detection.threshold = threshold;
  if (!parameters.stretchContrast) {
    detectPass(cvView(detection.reduced), threshold, parameters, detection.detected);
  }
  return detection;
}

}  // namespace

AkazeDetection detectFeaturesAkaze(const image::U8Plane& image,
                                   const FeatureExtractionParameters& parameters) {
  parameters.check();
  return detectAt(image, reductionFactor(image.cols(), parameters), parameters.minThreshold,
                  parameters);
}

void selectFeaturesAkaze(const AkazeDetection& detection, const image::Mask& mask,
                         float thresholdHint, std::vector<Feature>& features, float& nextThreshold,
                         const FeatureExtractionParameters& parameters) {
  parameters.check();
  const bool useMask = mask.rows() == detection.bandRows && mask.cols() == detection.bandCols;
  const std::vector<float> thresholds = passThresholds(thresholdHint, parameters);
  std::vector<Feature> detected;
  std::size_t pass = 0;
  if (parameters.stretchContrast) {
    // Stretching changes the image before every pass, so each pass detects on an image of its
    // own.
    image::U8Plane stretched = detection.reduced;
    cv::Mat view = cvView(stretched);
    for (;; ++pass) {
      if (!view.empty()) {
        stretchByMaximum(view);
      }
      detectPass(view, thresholds[pass], parameters, detected);
      if (detected.size() >= parameters.numFeatures || pass + 1 == thresholds.size()) {
        break;
      }
    }
  } else {
    const float lowest = detectionThreshold(thresholdHint, parameters);
    const cv::Mat view = cvView(detection.reduced);
    if (sameThreshold(detection.threshold, lowest)) {
      detected = detection.detected;
    } else {
      detectPass(view, lowest, parameters, detected);
    }
    pass = selectPasses(view, thresholds, lowest, parameters, detected);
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
  const float scale = static_cast<float>(detection.factor);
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

void extractFeaturesAkaze(const image::U8Plane& image, const image::Mask& mask, float thresholdHint,
                          std::vector<Feature>& features, float& nextThreshold,
                          const FeatureExtractionParameters& parameters) {
  parameters.check();
  selectFeaturesAkaze(detectAt(image, reductionFactor(image.cols(), parameters),
                               detectionThreshold(thresholdHint, parameters), parameters),
                      mask, thresholdHint, features, nextThreshold, parameters);
}

void extractFeaturesAkazeInRegion(const image::U8Plane& band, const BandRegion& region,
                                  float thresholdHint, std::vector<Feature>& features,
                                  float& nextThreshold,
                                  const FeatureExtractionParameters& parameters) {
  parameters.check();
  features.clear();
  nextThreshold = thresholdHint;
  const long factor = reductionFactor(band.cols(), parameters);
  // widened to whole blocks of the band's reduction, which is cut to whole blocks
  const auto blockStart = [factor](Eigen::Index at) {
    return std::max<Eigen::Index>(0, at) / factor * factor;
  };
  const auto blockEnd = [factor](Eigen::Index at, Eigen::Index size) {
    return std::min((at + factor - 1) / factor, size / factor) * factor;
  };
  const Eigen::Index col = blockStart(region.col);
  const Eigen::Index row = blockStart(region.row);
  const Eigen::Index cols = blockEnd(region.col + region.cols, band.cols()) - col;
  const Eigen::Index rows = blockEnd(region.row + region.rows, band.rows()) - row;
  if (cols < kMinRegionBlocks * factor || rows < kMinRegionBlocks * factor) return;
  const image::U8Plane cut = band.block(row, col, rows, cols);
  selectFeaturesAkaze(
      detectAt(cut, factor, detectionThreshold(thresholdHint, parameters), parameters),
      image::Mask(), thresholdHint, features, nextThreshold, parameters);
  for (Feature& feature : features) {
    feature.x += static_cast<float>(col);
    feature.y += static_cast<float>(row);
  }
}

namespace {

// The band extraction detects on: the layer itself for a single-layer 8-bit image (or the
// chosen layer of an 8-bit one), otherwise its 8-bit rescaling in `converted`.
const image::U8Plane* detectionPlane(const image::ImageBase& image,
                                     const std::vector<image::BandType>& bandTypes,
                                     image::U8Plane& converted) {
  const std::size_t numLayers = image.numLayers();
  if (numLayers == 0) {
    return &converted;
  }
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
      return &image::imageCast<unsigned char>(image).layers[layer].data;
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
  return &converted;
}

}  // namespace

image::U8Plane featurePlane(const image::ImageBase& image,
                            const std::vector<image::BandType>& bandTypes) {
  image::U8Plane converted;
  const image::U8Plane* plane = detectionPlane(image, bandTypes, converted);
  if (plane != &converted) {
    return *plane;
  }
  return converted;
}

void extractFeatures(const image::ImageBase& image, const std::vector<image::BandType>& bandTypes,
                     const image::Mask& mask, float thresholdHint, std::vector<Feature>& features,
                     float& nextThreshold, FeatureExtractionParameters parameters) {
  parameters.check();
  image::U8Plane converted;
  const image::U8Plane* band = detectionPlane(image, bandTypes, converted);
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
