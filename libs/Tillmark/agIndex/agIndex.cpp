#include "Tillmark/agIndex/agIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "Common/image/ImageError.h"
#include "Common/image/Mask.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Common/imageio/include/imageio/tiler/TileInfo.h"
#include "Tillmark/agIndex/detail/IndexBands.h"
#include "Tillmark/agIndex/detail/IndexFile.h"

namespace quarn::agIndex {
namespace {

using detail::BandGroup;
using image::BandType;
using Plane = Eigen::Array<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

const BandGroup kNir{BandType::NIR};
const BandGroup kRedEdge{BandType::RED_EDGE};
const BandGroup kRed{BandType::RED_NARROW, BandType::RED};
const BandGroup kGreen{BandType::GREEN_NARROW, BandType::GREEN};
const BandGroup kBlue{BandType::BLUE_NARROW, BandType::BLUE};
const BandGroup kThermal{BandType::THERMAL_IR};

const std::unordered_map<BuiltinIndex, std::vector<BandGroup>>& operandTable() {
  static const std::unordered_map<BuiltinIndex, std::vector<BandGroup>> table{
      {BuiltinIndex::NDVI, {kNir, kRed}},
      {BuiltinIndex::NDRE, {kNir, kRedEdge}},
      {BuiltinIndex::VARI, {kRed, kGreen, kBlue}},
      {BuiltinIndex::TGI, {kRed, kGreen, kBlue}},
      {BuiltinIndex::SIPI2, {kNir, kRed, kGreen}},
      {BuiltinIndex::LCI, {kNir, kRedEdge, kRed}},
      {BuiltinIndex::BNDVI, {kNir, kBlue}},
      {BuiltinIndex::GNDVI, {kNir, kGreen}},
      {BuiltinIndex::MCARI, {kNir, kRed, kGreen}},
      {BuiltinIndex::Thermal, {kThermal}},
      {BuiltinIndex::NirBand, {kNir}},
      {BuiltinIndex::RedEdgeBand, {kRedEdge}},
      {BuiltinIndex::RedBand, {kRed}},
      {BuiltinIndex::GreenBand, {kGreen}},
      {BuiltinIndex::BlueBand, {kBlue}},
  };
  return table;
}

constexpr int kLastIndex = static_cast<int>(BuiltinIndex::BlueBand);

constexpr float kEpsilon = 0.00001f;
constexpr float kRoundingFactor = 0.99999f;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

bool isAvailable(const std::vector<image::Band>& bands, BuiltinIndex index) {
  const std::vector<BuiltinIndex> available = availableIndices(bands, true);
  return std::find(available.begin(), available.end(), index) != available.end();
}

// The layer of each operand, in operand order.
std::vector<std::size_t> operandLayers(const std::vector<image::Band>& bands,
                                       const std::vector<BandGroup>& groups) {
  std::vector<std::size_t> layers;
  for (const BandGroup& group : groups) {
    const std::size_t layer = image::layerIndexByBandType(bands, group);
    if (layer >= bands.size()) {
      throw image::NonExistentBandError();
    }
    layers.push_back(layer);
  }
  return layers;
}

// The smallest power of two, from 1 up, that is not below 0.99999 maximum: integer rasters fill
// 8, 12 or 16 bits, and a maximum just below a power of two must not end in the next one.
float integerNormalisingMaximum(float maximum) {
  const float target = maximum * kRoundingFactor;
  float power = 1.0f;
  while (power < target) {
    power *= 2.0f;
  }
  return power;
}

// Pixels count for the maximum only where alpha marks them as present at all (float: also only
// finite ones); this is looser than the masking of the result. The start value, and what an
// uncounted pixel counts as, is 0 for unsigned, the lowest int for signed and kDeriveMaxValue
// for float pixels.
template <typename T>
float largestOperandPixel(const image::Image<T>& image, const std::vector<std::size_t>& layers) {
  const std::size_t alpha = image::layerIndexByBandType(image.bands(), BandType::ALPHA);
  const bool hasAlpha = alpha < image.numLayers();
  if constexpr (std::is_same_v<T, float>) {
    float largest = kDeriveMaxValue;
    for (const std::size_t layer : layers) {
      const auto& data = image.layers[layer].data;
      for (Eigen::Index i = 0; i < data.size(); ++i) {
        const float value = data(i);
        if (std::isfinite(value) && (!hasAlpha || image.layers[alpha].data(i) > 0.0f)) {
          largest = std::max(largest, value);
        }
      }
    }
    return largest;
  } else {
    const T absent = std::numeric_limits<T>::min();
    T largest = absent;
    for (const std::size_t layer : layers) {
      const auto& data = image.layers[layer].data;
      if (data.size() == 0) continue;
      if (!hasAlpha) {
        largest = std::max(largest, data.maxCoeff());
        continue;
      }
      const auto& alphaData = image.layers[alpha].data;
      image::Mask counted;
      if constexpr (std::is_signed_v<T>) {
        counted = alphaData >= T(1);
      } else {
        counted = alphaData != T(0);
      }
      largest = std::max(largest, counted.select(data, absent).maxCoeff());
    }
    return static_cast<float>(largest);
  }
}

template <typename T>
float normalisingMaximum(const image::Image<T>& image, const std::vector<std::size_t>& layers,
                         float maxValue) {
  if (maxValue != kDeriveMaxValue) {
    return maxValue;
  }
  const float largest = largestOperandPixel(image, layers);
  return std::is_same_v<T, float> ? largest : integerNormalisingMaximum(largest);
}

// max(x, eps) keeps NaN: Eigen's max returns its left operand when either is NaN.
template <typename A, typename B>
auto normalisedDifference(const A& a, const B& b) {
  return (a - b) / (a + b).max(kEpsilon);
}

// [-1, 1] with NaN kept, infinities at the ends.
template <typename E>
auto clampUnit(const E& e) {
  return e.max(-1.0f).min(1.0f);
}

// The VARI denominator keeps its sign but never comes closer to 0 than eps (an exact 0 of
// either sign becomes +eps); NaN stays NaN.
struct SignedFloor {
  float operator()(float d) const {
    if (std::abs(d) < kEpsilon) {
      return d < 0.0f ? -kEpsilon : kEpsilon;
    }
    return d;
  }
};

// One element-wise pass per formula, each operation rounded to float in the order written.
template <typename T>
void evaluate(const image::Image<T>& image, BuiltinIndex index,
              const std::vector<std::size_t>& layers, float inverseM, Plane& out) {
  // A float plane is used as it is (a reference), an integer one through a converting view.
  const auto operand = [&](std::size_t k) -> decltype(auto) {
    return image.layers[layers[k]].data.template cast<float>();
  };
  switch (index) {
    case BuiltinIndex::NDVI:
    case BuiltinIndex::NDRE:
    case BuiltinIndex::BNDVI:
    case BuiltinIndex::GNDVI:
      out = normalisedDifference(operand(0), operand(1));
      break;
    case BuiltinIndex::VARI: {
      const auto& r = operand(0);
      const auto& g = operand(1);
      const auto& b = operand(2);
      out = clampUnit((g - r) / ((g + r) - b).unaryExpr(SignedFloor()));
      break;
    }
    case BuiltinIndex::TGI: {
      const auto& r = operand(0);
      const auto& g = operand(1);
      const auto& b = operand(2);
      out = ((g - 0.39f * r) - 0.61f * b) * inverseM;
      break;
    }
    case BuiltinIndex::SIPI2: {
      const auto& n = operand(0);
      out = clampUnit((n - operand(2)) / (n - operand(1)));
      break;
    }
    case BuiltinIndex::LCI: {
      const auto& n = operand(0);
      out = clampUnit((n - operand(1)) / (n + operand(2)));
      break;
    }
    case BuiltinIndex::MCARI: {
      const auto& n = operand(0);
      out = ((2.5f * (n - operand(1)) - 1.3f * (n - operand(2))) * 1.2f) * inverseM;
      break;
    }
    case BuiltinIndex::Thermal:
    case BuiltinIndex::NirBand:
    case BuiltinIndex::RedEdgeBand:
    case BuiltinIndex::RedBand:
    case BuiltinIndex::GreenBand:
    case BuiltinIndex::BlueBand:
      out = operand(0);
      break;
  }
}

template <typename T>
void computeIndex(const image::Image<T>& image, BuiltinIndex index, float maxValue, Plane& out) {
  const std::vector<BandGroup>& groups = detail::indexOperands(index);
  const std::vector<image::Band> bands = image.bands();
  const std::vector<std::size_t> layers = operandLayers(bands, groups);
  // Every pixel is multiplied by 1 / M, computed once, not divided by M.
  float inverseM = 1.0f;
  if (index == BuiltinIndex::TGI || index == BuiltinIndex::MCARI) {
    inverseM = 1.0f / normalisingMaximum(image, layers, maxValue);
  }
  evaluate(image, index, layers, inverseM, out);

  // Alpha above half of full scale keeps a pixel (float alpha is on the 8-bit scale).
  if (image::containsBand(bands, BandType::ALPHA)) {
    out = image::alphaToMask(image, image::kDefaultAlphaThreshold).select(out, kNaN);
  }
  if constexpr (std::is_same_v<T, float>) {
    for (const std::size_t layer : layers) {
      out = image.layers[layer].data.isNaN().select(kNaN, out);
    }
  }
}

// M of a whole file: the largest sampled maximum of the operand layers, so that every tile is
// divided by the same number.
float fileNormalisingMaximum(const imageio::GeoTiffReader& reader, BuiltinIndex index) {
  if (index != BuiltinIndex::TGI && index != BuiltinIndex::MCARI) {
    return std::numeric_limits<float>::max();
  }
  const std::vector<image::Band> bands = reader.bands();
  float largest = kDeriveMaxValue;
  for (const BandGroup& group : detail::indexOperands(index)) {
    const std::size_t layer = image::layerIndexByBandType(bands, group);
    if (layer >= reader.numLayers()) continue;
    const double sampled = reader.getSampledMinMax(layer, {}).second;
    // A layer without valid pixels reports minus the largest double, which no float holds.
    if (sampled >= static_cast<double>(kDeriveMaxValue)) {
      largest = std::max(largest, static_cast<float>(sampled));
    }
  }
  if (reader.storageType() == image::StorageType::FLOAT32) {
    return largest;
  }
  return integerNormalisingMaximum(largest);
}

// The tile step of calculateIndex: every tile with the file's M, on the input tile's grid.
struct TileIndexComputer : detail::InputGrid {
  BuiltinIndex index;
  float maxValue;

  std::unique_ptr<geoimage::GeolocatedImage> processTile(imageio::InfoAndImage&& tile) const {
    const geoimage::GeolocatedImage& input = detail::requireTileImage(tile);
    return std::make_unique<geoimage::GeolocatedImage>(
        calculateIndex(input.getImage(), index, maxValue), input.getGeoImageTransform());
  }
};

}  // namespace

namespace detail {

std::unordered_map<BuiltinIndex, std::vector<BandGroup>> builtinIndexBands() {
  return operandTable();
}

const std::vector<BandGroup>& indexOperands(BuiltinIndex index) {
  const auto& table = operandTable();
  const auto found = table.find(index);
  if (found == table.end()) {
    throw std::out_of_range("unordered_map::at: key not found");
  }
  return found->second;
}

}  // namespace detail

std::vector<BuiltinIndex> availableIndices(const std::vector<image::Band>& bands,
                                           bool includeBandIndices) {
  std::vector<BuiltinIndex> available;
  for (int value = kLastIndex; value >= 0; --value) {
    const auto index = static_cast<BuiltinIndex>(value);
    if (!includeBandIndices && isIndexFromBand(index)) continue;
    const std::vector<BandGroup>& groups = detail::indexOperands(index);
    if (std::all_of(groups.begin(), groups.end(),
                    [&](const BandGroup& group) { return image::containsBand(bands, group); })) {
      available.push_back(index);
    }
  }
  return available;
}

bool isIndexFromBand(BuiltinIndex index) {
  const int value = static_cast<int>(index);
  return value >= static_cast<int>(BuiltinIndex::NirBand) && value <= kLastIndex;
}

std::vector<std::size_t> bandsUsedForIndex(const std::vector<image::Band>& bands,
                                           BuiltinIndex index) {
  const std::vector<BandGroup>& groups = detail::indexOperands(index);
  std::vector<std::size_t> layers;
  for (const BandGroup& group : groups) {
    const std::size_t layer = image::layerIndexByBandType(bands, group);
    if (layer >= bands.size()) {
      return {};
    }
    layers.push_back(layer);
  }
  std::sort(layers.begin(), layers.end());
  layers.erase(std::unique(layers.begin(), layers.end()), layers.end());
  return layers;
}

std::unique_ptr<image::Image<float>> calculateIndex(const image::ImageBase& image,
                                                    BuiltinIndex index, float maxValue) {
  auto output = std::make_unique<image::Image<float>>();
  // The formula writes every pixel, so only a raster without formula is filled (with zeros).
  output->allocate(1, image.rows(), image.cols(), false);
  Plane& out = output->layers[0].data;
  const bool computed =
      isAvailable(image.bands(), index) && image::visitImage(image, false, [&](const auto& typed) {
        computeIndex(typed, index, maxValue, out);
        return true;
      });
  if (!computed) {
    out.setZero(image.rows(), image.cols());
  }
  return output;
}

namespace {

bool writeBuiltinIndexFile(const std::string& outputPath, const std::string& inputPath,
                           BuiltinIndex index, const std::function<bool(float)>& progress,
                           std::pair<double, double>* writtenRange) {
  const imageio::GeoTiffReader reader(inputPath, false, true, imageio::OpenMode::USER_GEOTIFF);
  const std::vector<image::Band> bands = reader.bands();
  if (!isAvailable(bands, index)) {
    return false;
  }
  const TileIndexComputer computer{
      {reader.rows(), reader.cols()}, index, fileNormalisingMaximum(reader, index)};
  return detail::writeIndexFile(outputPath, reader, computer, bandsUsedForIndex(bands, index),
                                progress, "Index computation finished", writtenRange);
}

}  // namespace

bool calculateIndex(const std::string& outputPath, const std::string& inputPath, BuiltinIndex index,
                    const std::function<bool(float)>& progress) {
  return writeBuiltinIndexFile(outputPath, inputPath, index, progress, nullptr);
}

bool calculateIndex(const std::string& outputPath, const std::string& inputPath, BuiltinIndex index,
                    const std::function<bool(float)>& progress,
                    std::pair<double, double>& writtenRange) {
  return writeBuiltinIndexFile(outputPath, inputPath, index, progress, &writtenRange);
}

}  // namespace quarn::agIndex
