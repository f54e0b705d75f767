/*
 * Turns the balance's settings and image ground sampling distances into a sampling stride and a
 * kernel radius, and gathers per-tile results for the whole run. The stride comes first, since the
 * spacing it gives, together with the median of the merged GSDs, sets the radius. The functions
 * keep no state between calls: what accumulates lives in containers the caller owns.
 */
#include "Meridane/stitching/src/colorBalanceProcessing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Common/utils/Log.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"

namespace quarn::colorbalance {

std::uint64_t computeSamplingStride(const ColorBalanceParameters& parameters,
                                    std::uint64_t pixelCount, double gsd) {
  // Rounding up keeps the stride at 1 or more for a positive finite gsd: 0.5 gives 5 pixels, 4.0
  // gives 1.
  auto stride = static_cast<std::uint64_t>(std::ceil(2.5 / gsd));
  // when the bounds cross, the lower one wins
  stride = std::max(parameters.minSamplingStride, std::min(parameters.maxSamplingStride, stride));
  QUARN_LOG(log::LogLevel::INFO) << "Desired sampling frequency (pixels): " << stride;
  std::uint64_t points = pixelCount / (stride * stride);
  QUARN_LOG(log::LogLevel::INFO) << "Number of points needed: " << points;
  if (points > parameters.maxSamplePoints || points < parameters.minSamplePoints) {
    points = std::max(parameters.minSamplePoints, std::min(parameters.maxSamplePoints, points));
    // Solves points = pixelCount / stride² for the stride: 1,000,000 pixels and 400 points give
    // sqrt(2500) = 50. Rounding down errs towards more points; the inner maximum avoids dividing
    // by zero when the bounds allow 0 points.
    stride = static_cast<std::uint64_t>(std::floor(
        std::sqrt(static_cast<double>(pixelCount / std::max<std::uint64_t>(1, points)))));
    // With fewer pixels than points the integer quotient is 0, and so would be the stride.
    stride = std::max<std::uint64_t>(1, stride);
  }
  // A configured stride skips the bounds on both stride and point count.
  if (parameters.sampleGridStride != 0) {
    stride = parameters.sampleGridStride;
    points = pixelCount / (stride * stride);
  }
  QUARN_LOG(log::LogLevel::INFO) << "Actual sampling frequency (pixels): " << stride;
  QUARN_LOG(log::LogLevel::INFO) << "Actual number of points needed: " << points;
  return stride;
}

float computeSampleKernelRadius(const ColorBalanceParameters& parameters, double sampleSpacing,
                                double medianImageGsd) {
  // A spacing of 2 map units at a median GSD of 0.1 gives 7.5 image pixels.
  auto radius = static_cast<float>(sampleSpacing * 0.5 * 0.75 / medianImageGsd);
  radius = std::max(parameters.minKernelRadius, std::min(parameters.maxKernelRadius, radius));
  if (parameters.samplingKernelRadius > 0.0f) radius = parameters.samplingKernelRadius;
  QUARN_LOG(log::LogLevel::INFO) << "Using sample kernel radius: " << radius;
  return radius;
}

void mergeImageGsds(stitching::GsdMap& gsds, const stitching::GsdMap& tileGsds) {
  for (const auto& [id, list] : tileGsds) {
    // emplace leaves an existing entry alone, so the comparison below decides; tile order does not
    // affect the result.
    const auto [entry, inserted] = gsds.emplace(id, list);
    if (!inserted && list < entry->second) entry->second = list;
  }
}

std::optional<double> medianImageGsd(const stitching::GsdMap& gsds) {
  std::vector<double> smallest;
  for (const auto& [id, list] : gsds)
    if (!list.empty()) smallest.push_back(*std::min_element(list.begin(), list.end()));
  if (smallest.empty()) return std::nullopt;
  // Four values give index 2, the third smallest; the middle two are not averaged.
  const auto median = smallest.begin() + static_cast<std::ptrdiff_t>(smallest.size() / 2);
  std::nth_element(smallest.begin(), median, smallest.end());
  return *median;
}

std::set<unsigned long> imagesOfFirstTiles(const stitching::TileImageMap& tileImages,
                                           const std::vector<unsigned long>& tileIds,
                                           std::size_t tiles) {
  std::set<unsigned long> images;
  for (const unsigned long tileId : tileIds) {
    if (tiles == 0) break;
    const auto found = tileImages.find(tileId);
    // Tiles without images do not count towards the limit.
    if (found == tileImages.end() || found->second.empty()) continue;
    images.insert(found->second.begin(), found->second.end());
    --tiles;
  }
  return images;
}

bool balanceWorkersSucceeded(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const stitching::InvalidInputError&) {
    throw;
  } catch (const std::exception& error) {
    QUARN_LOG(log::LogLevel::WARNING) << "Color balance failed: " << error.what();
    return false;
  }
}

std::vector<stitching::PanSharpener::SamplesLayer> panSharpeningSampleLayers(
    const AbsoluteCorrectionData& data, const std::vector<image::Band>& bands,
    const std::vector<std::size_t>& relevantBands) {
  std::vector<stitching::PanSharpener::SamplesLayer> layers;
  for (const std::size_t b : relevantBands)
    layers.push_back(
        {bands.at(b), Eigen::VectorXd::Zero(static_cast<Eigen::Index>(data.samples.size()))});
  Eigen::Index i = 0;
  for (const auto& [location, sample] : data.samples) {
    if (!sample.mean.empty())
      for (std::size_t j = 0; j < relevantBands.size(); ++j)
        layers[j].samples[i] = sample.mean.at(relevantBands[j]);
    // Advances for samples without means too, so that rows stay aligned with the table's iteration
    // order.
    ++i;
  }
  return layers;
}

}  // namespace quarn::colorbalance
