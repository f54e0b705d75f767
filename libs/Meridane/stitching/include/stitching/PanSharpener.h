#pragma once

// Pan-sharpening of a composition run: which layers of the mosaic are panchromatic and which
// multispectral, and the weights of the synthetic panchromatic value (the weighted sum of the
// multispectral values) fitted from samples of the mosaic by least squares. Tiles are sharpened
// by multiplying each multispectral value by pan / synthetic pan.
//
// Thread safety: classifyBands, getRelevantBandsForWeightCalculation and calculateWeights run
// before the tile stages; then any number of tile threads may call classifyBands, weightsFor
// and markUsed at once.

#include <atomic>
#include <cstddef>
#include <optional>
#include <vector>

#include <Eigen/Core>

#include "Common/image/Band.h"
#include "Meridane/stitching/include/stitching/Settings.h"

namespace quarn::stitching {

class PanSharpener {
 public:
  // One layer of fit samples: all layers of one fit hold the same sample points in one order.
  struct SamplesLayer {
    image::Band band;
    Eigen::VectorXd samples;
  };

  struct BandClassification {
    std::size_t panchromaticIndex = 0;
    std::vector<std::size_t> multispectralIndices;  // in band order
  };

  PanSharpener(bool enabled, bool calculateWeights, bool allowNegativeWeights);
  // From the run's "pan_sharpening", "pan_sharpening_calculate_weights" and
  // "pan_sharpening_allow_negative_weights".
  explicit PanSharpener(const BlenderParameters& parameters);

  bool enabled() const { return m_enabled; }

  // The last panchromatic band and the multispectral ones (NIR, red edge, red, green, blue and
  // custom bands); empty without a panchromatic band.
  std::optional<BandClassification> classifyBands(const std::vector<image::Band>& bands) const;
  // The mosaic bands to sample for the fit, multispectral ones first and the panchromatic one
  // last; empty when no fit is wanted (either switch off) or possible.
  std::vector<std::size_t> getRelevantBandsForWeightCalculation(
      const std::vector<image::Band>& bands) const;
  // Fits the weights from one layer per relevant band, in their order (the panchromatic layer
  // last). A fit that gives weights that are not finite (samples without full rank) keeps no
  // weights, so that tiles fall back to equal ones, with a warning.
  void calculateWeights(const std::vector<SamplesLayer>& layers);

  // The weights of a tile's multispectral layers (their bands in layer order): the fitted ones,
  // or 1/k each when there are none (warning once a run that absolute values are then
  // meaningless). Throws std::logic_error when the tile's bands are not those of the fit.
  std::vector<double> weightsFor(const std::vector<image::Band>& multispectralBands);

  void markUsed() { m_used.exchange(true); }
  bool used() const { return m_used.load(); }
  // True for the first caller only: the sharpening of int tiles warns once per run.
  bool firstHighResolutionUse() { return !m_highResolutionWarned.exchange(true); }
  // The bands of the fit's multispectral layers and their weights, in fit order.
  const std::vector<image::Band>& bands() const { return m_bands; }
  const std::vector<double>& weights() const { return m_weights; }

 private:
  bool m_enabled;
  bool m_calculateWeightsEnabled;
  bool m_allowNegativeWeights;
  std::atomic<bool> m_used{false};
  std::vector<image::Band> m_bands;
  std::vector<double> m_weights;
  std::atomic<bool> m_missingWeightsWarned{false};
  std::atomic<bool> m_highResolutionWarned{false};
};

}  // namespace quarn::stitching
