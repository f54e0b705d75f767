#pragma once

#include <cstddef>
#include <vector>

#include "Common/image/ChannelToU8.h"
#include "Common/image/ImageBase.h"
#include "Common/image/Mask.h"
#include "Meridane/features/include/features/Feature.h"

namespace quarn::features {

// The defaults are the processing pipeline's.
struct FeatureExtractionParameters {
  std::size_t numFeatures = 3500;          // target count; more are culled to the strongest
  std::size_t numFeaturesTolerance = 500;  // excess over the target before the hint is raised
  std::size_t maxDownsampledWidth = 1000;  // the detector works on images narrower than this
  float minThreshold = 1e-6f;              // the threshold is never lowered to or below this
  float thresholdDecreaseFactor = 0.8f;    // applied after every detection pass
  float thresholdIncreaseFactor = 1.6f;    // carried for callers; extraction ignores it
  int descriptorChannels = 3;
  int numOctaves = 4;
  int numOctaveLayers = 4;
  bool invertImage = false;      // detect on 255 - v
  bool stretchContrast = false;  // stretch by the maximum before every pass

  // Throws std::invalid_argument naming the field and its allowed range: a target or width
  // bound of 0, a threshold bound that is not positive, a decrease factor outside (0, 1) (1 would
  // repeat the passes for ever on a blank band), an increase factor below 1, descriptor channels
  // outside 1..3, or no octave or layer.
  void check() const;
};

// Block mean over factor x factor blocks with truncating division; rows and columns beyond the
// last whole block are dropped. A factor below 2 returns a copy.
image::U8Plane downsample(const image::U8Plane& image, long factor);

// AKAZE (MLDB, 384 bits) on one 8-bit band, lowering the threshold from thresholdHint until
// numFeatures are found or minThreshold is reached, then keeping the numFeatures strongest in no
// particular order. features is replaced. nextThreshold always receives the hint for the next
// image. The mask (true keeps) applies only when it has the band's size. Unless the contrast is
// stretched before every pass, AKAZE runs once, at minThreshold (at the hint when that is not
// above it), and each pass takes the keypoints above its own threshold; where a pass's count ends
// the loop by a narrow margin or raises the next hint, a detection of the pass's own (without
// descriptors) counts it. The passes and the hint are those of one detection per pass; the
// features are too, but for the few that AKAZE's suppression keeps only beside weaker keypoints
// (0.4 % at most on survey frames). Stateless: may run on many threads at once. Throws what
// parameters.check() throws before any work; detector exceptions propagate.
void extractFeaturesAkaze(const image::U8Plane& image, const image::Mask& mask, float thresholdHint,
                          std::vector<Feature>& features, float& nextThreshold,
                          const FeatureExtractionParameters& parameters);

// Part of a band: its first column and row and its size, in the band's pixels.
struct BandRegion {
  Eigen::Index col = 0;
  Eigen::Index row = 0;
  Eigen::Index cols = 0;
  Eigen::Index rows = 0;
};

// A region narrower or lower than this many blocks of the reduction gives no features.
constexpr Eigen::Index kMinRegionBlocks = 16;

// extractFeaturesAkaze on the part of the band inside `region` only, reduced on the blocks of the
// whole band's reduction: the region is widened to whole blocks and cut to the band, and the
// features are in the band's pixels, where the whole band's detection finds them but for the
// contrast of the region and its edges. numFeatures is the region's.
void extractFeaturesAkazeInRegion(const image::U8Plane& band, const BandRegion& region,
                                  float thresholdHint, std::vector<Feature>& features,
                                  float& nextThreshold,
                                  const FeatureExtractionParameters& parameters);

// The part of extractFeaturesAkaze that does not depend on the threshold hint, and so may run
// ahead of a chain of images whose hints come one from the other: the band reduced (and inverted)
// for the detector, and, unless the contrast is stretched, its one detection with descriptors.
struct AkazeDetection {
  Eigen::Index bandRows = 0;  // the band's size, which a mask must have
  Eigen::Index bandCols = 0;
  long factor = 1;  // reduction factor of the band
  image::U8Plane reduced;
  float threshold = 0.0f;         // of `detected`
  std::vector<Feature> detected;  // in the reduced band's pixels and the detector's order
};

// The reduction and the detection at minThreshold. Stateless; throws what parameters.check()
// throws before any work; detector exceptions propagate.
AkazeDetection detectFeaturesAkaze(const image::U8Plane& image,
                                   const FeatureExtractionParameters& parameters);

// The rest of extractFeaturesAkaze: selectFeaturesAkaze(detectFeaturesAkaze(image, parameters),
// mask, hint, ...) gives exactly what extractFeaturesAkaze(image, mask, hint, ...) gives. With a
// hint not above minThreshold it detects again, at the hint; `parameters` must be those of the
// detection.
void selectFeaturesAkaze(const AkazeDetection& detection, const image::Mask& mask,
                         float thresholdHint, std::vector<Feature>& features, float& nextThreshold,
                         const FeatureExtractionParameters& parameters);

// The 8-bit band that extractFeatures detects on: the first layer whose band type comes first in
// bandTypes (layer 0 when none does; a single-layer 8-bit image as it is), rescaled to 8 bits by
// its storage type; empty for an image without layers. Extracting from it with
// extractFeaturesAkaze gives what extractFeatures gives for the image.
image::U8Plane featurePlane(const image::ImageBase& image,
                            const std::vector<image::BandType>& bandTypes);

// Extraction from the first layer whose band type comes first in bandTypes (layer 0 when none
// does; a single-layer 8-bit image is used as it is), rescaled to 8 bits by its storage type. An
// image without layers or of an unknown storage type gives no features.
void extractFeatures(const image::ImageBase& image, const std::vector<image::BandType>& bandTypes,
                     const image::Mask& mask, float thresholdHint, std::vector<Feature>& features,
                     float& nextThreshold, FeatureExtractionParameters parameters);

// The same without a mask.
void extractFeatures(const image::ImageBase& image, const std::vector<image::BandType>& bandTypes,
                     float thresholdHint, std::vector<Feature>& features, float& nextThreshold,
                     FeatureExtractionParameters parameters);

}  // namespace quarn::features
