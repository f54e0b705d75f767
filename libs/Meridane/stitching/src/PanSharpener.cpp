/*
 * Fits how much each multispectral layer contributes to the panchromatic one and hands the
 * resulting weights out when mosaic tiles are sharpened. getRelevantBandsForWeightCalculation
 * tells which bands to sample, with the panchromatic one last, and calculateWeights relies on that
 * order. The fit leaves its bands and weights in m_bands and m_weights, which weightsFor later
 * checks against the bands of a tile. A tile gets fitted weights only if calculateWeights ran
 * before it; otherwise all its layers weigh the same.
 */
#include "Meridane/stitching/include/stitching/PanSharpener.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <Eigen/QR>

#include "Common/image/metadataHelpers.h"
#include "Common/utils/Log.h"

namespace quarn::stitching {

namespace {

// Types that fall to the default, alpha among them, are neither fitted nor sharpened, so a new
// colour band type has to be listed here to take part.
bool isMultispectral(image::BandType type) {
  switch (type) {
    case image::BandType::NIR:
    case image::BandType::RED_EDGE:
    case image::BandType::RED:
    case image::BandType::RED_NARROW:
    case image::BandType::GREEN:
    case image::BandType::GREEN_NARROW:
    case image::BandType::BLUE:
    case image::BandType::BLUE_NARROW:
    case image::BandType::CUSTOM:
      return true;
    default:
      return false;
  }
}

// Wavelength and bandwidth are compared exactly, so a tile must carry the same band metadata as
// the samples of the fit, without rounding.
bool sameBand(const image::Band& a, const image::Band& b) {
  return a.type == b.type && a.centralWavelength == b.centralWavelength &&
         a.bandwidth == b.bandwidth;
}

using Layers = std::vector<const PanSharpener::SamplesLayer*>;

// pan ~ sum of w_j ms_j by least squares, without an intercept. Unless negative weights are
// allowed, the layer of the most negative weight is dropped (weight 0) and the others fitted
// again, until none is negative.
std::vector<double> solvePanWeights(const PanSharpener::SamplesLayer& pan, Layers multispectral,
                                    bool allowNegativeWeights) {
  const Eigen::Index n = pan.samples.size();
  const auto k = static_cast<Eigen::Index>(multispectral.size());
  Eigen::MatrixXd a(n, k);
  // Column j holds layer j, so w(j) is the weight of multispectral[j]. Each layer needs as many
  // samples as the panchromatic one.
  for (Eigen::Index j = 0; j < k; ++j) a.col(j) = multispectral[std::size_t(j)]->samples;
  const Eigen::VectorXd& b = pan.samples;
  Eigen::VectorXd w = Eigen::VectorXd::Zero(k);
  // With no samples or no layers there is no system to solve, and w keeps its zeros.
  if (n > 0 && k > 0) w = a.householderQr().solve(b);
  const double residual = n > 0 ? (a * w - b).norm() : 0.0;
  std::ostringstream line;
  line << "pan weights N=" << n << ", rel err=" << residual / b.norm();
  for (const PanSharpener::SamplesLayer* layer : multispectral) {
    line << "|" << bandTypeToString(layer->band.type);
  }
  line << " " << w.transpose();
  QUARN_LOG(log::LogLevel::INFO) << line.str();

  std::vector<double> weights(w.data(), w.data() + w.size());
  if (allowNegativeWeights || weights.empty()) return weights;
  const auto lowest = std::min_element(weights.begin(), weights.end());
  // Written as a negated comparison so that a NaN minimum also ends the recursion;
  // calculateWeights then rejects the weights that are not finite.
  if (!(*lowest < 0.0)) return weights;
  const auto dropped = lowest - weights.begin();
  // The vector was passed by value, so the caller's list keeps all its layers.
  multispectral.erase(multispectral.begin() + dropped);
  std::vector<double> refitted = solvePanWeights(pan, multispectral, false);
  // Putting the 0 back where the layer was keeps one weight per input layer. For weights 0.7,
  // -0.2, 0.5 the layer at index 1 is dropped; if the refit gives 0.6 and 0.3, the result is 0.6,
  // 0, 0.3.
  refitted.insert(refitted.begin() + dropped, 0.0);
  return refitted;
}

}  // namespace

PanSharpener::PanSharpener(bool enabled, bool calculateWeights, bool allowNegativeWeights)
    : m_enabled(enabled),
      m_calculateWeightsEnabled(calculateWeights),
      m_allowNegativeWeights(allowNegativeWeights) {}

PanSharpener::PanSharpener(const BlenderParameters& parameters)
    : PanSharpener(parameters.panSharpening, parameters.panSharpeningCalculateWeights,
                   parameters.panSharpeningAllowNegativeWeights) {}

// Multispectral indices come in band order. Of several panchromatic bands the last one counts, and
// without one the result is empty, however many multispectral bands there are.
std::optional<PanSharpener::BandClassification> PanSharpener::classifyBands(
    const std::vector<image::Band>& bands) const {
  BandClassification classification;
  bool panchromatic = false;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    if (isMultispectral(bands[i].type)) {
      classification.multispectralIndices.push_back(i);
    } else if (bands[i].type == image::BandType::PANCHROMATIC) {
      classification.panchromaticIndex = i;
      panchromatic = true;
    }
  }
  if (!panchromatic) return std::nullopt;
  return classification;
}

std::vector<std::size_t> PanSharpener::getRelevantBandsForWeightCalculation(
    const std::vector<image::Band>& bands) const {
  if (!m_enabled || !m_calculateWeightsEnabled) return {};
  const std::optional<BandClassification> classification = classifyBands(bands);
  if (!classification) return {};
  std::vector<std::size_t> relevant = classification->multispectralIndices;
  // The panchromatic index goes last, wherever the band stands: RED, PANCHROMATIC, NIR gives 0, 2,
  // 1.
  relevant.push_back(classification->panchromaticIndex);
  return relevant;
}

void PanSharpener::calculateWeights(const std::vector<SamplesLayer>& layers) {
  m_bands.clear();
  if (layers.empty()) return;
  Layers multispectral;
  // The loop stops before the last layer, which is the panchromatic one and serves as the target
  // of the fit.
  for (std::size_t i = 0; i + 1 < layers.size(); ++i) {
    multispectral.push_back(&layers[i]);
    m_bands.push_back(layers[i].band);
  }
  m_weights = solvePanWeights(layers.back(), multispectral, m_allowNegativeWeights);
  if (!std::all_of(m_weights.begin(), m_weights.end(), [](double w) { return std::isfinite(w); })) {
    // Samples without full rank (a layer of zeros, say) give weights that would turn every
    // sharpened pixel into infinity or NaN.
    QUARN_LOG(log::LogLevel::WARNING)
        << "The pan-sharpening weights could not be fitted from the samples; equal weights are "
           "used";
    // Both are cleared together, because weightsFor takes an empty m_weights as the sign that
    // nothing was fitted.
    m_bands.clear();
    m_weights.clear();
  }
}

std::vector<double> PanSharpener::weightsFor(const std::vector<image::Band>& multispectralBands) {
  if (m_weights.empty()) {
    // Tiles may be sharpened concurrently; the atomic exchange lets just one caller log the
    // warning.
    if (!m_missingWeightsWarned.exchange(true)) {
      QUARN_LOG(log::LogLevel::WARNING) << "Using pan sharpening without weight calculation, "
                                           "absolute pixel values will be meaningless.";
    }
    // Four layers get 0.25 each, which makes the synthetic intensity their plain mean.
    return std::vector<double>(multispectralBands.size(),
                               1.0 / static_cast<double>(multispectralBands.size()));
  }
  // Layers dropped from the fit still hold a weight of 0, so they count here too. Order matters as
  // well, since weights are matched to layers by position alone.
  if (multispectralBands.size() != m_weights.size()) {
    throw std::logic_error(
        "mismatch in number of layers between weight calculation and pan sharpening");
  }
  for (std::size_t i = 0; i < multispectralBands.size(); ++i) {
    if (!sameBand(multispectralBands[i], m_bands[i])) {
      throw std::logic_error(
          "mismatch in band type or order between weight calculation and pan sharpening");
    }
  }
  return m_weights;
}

}  // namespace quarn::stitching
