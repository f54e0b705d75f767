/*
 * Supplies what rig alignment needs around feature extraction: the band order, the detection
 * parameters, and the shift of found positions into an ideal pinhole image. The first two are
 * fixed apart from the target count. The shift rebuilds the caller's vector in place, keeping the
 * order of the features that stay.
 */
#include "Meridane/pipeline/rigAlignment/BandFeatures.h"

#include <algorithm>

#include "Meridane/cameralens/Projection.h"

namespace quarn::pipeline {

// The list is built on the first call, which the language makes safe even when several image
// loaders arrive at once.
const std::vector<image::BandType>& featureBandPriority() {
  static const std::vector<image::BandType> priority = {
      image::BandType::PANCHROMATIC, image::BandType::NIR,          image::BandType::RED_EDGE,
      image::BandType::GREEN,        image::BandType::GREEN_NARROW, image::BandType::RED,
      image::BandType::RED_NARROW,   image::BandType::BLUE,         image::BandType::BLUE_NARROW,
      image::BandType::GRAY,         image::BandType::THERMAL_IR};
  return priority;
}

features::FeatureExtractionParameters bandFeatureParameters(std::size_t numFeatures) {
  features::FeatureExtractionParameters parameters;
  parameters.numFeatures = numFeatures;
  parameters.numFeaturesTolerance = 500;
  parameters.maxDownsampledWidth = 1000;
  parameters.minThreshold = 1e-6f;
  parameters.thresholdDecreaseFactor = 0.8f;
  parameters.thresholdIncreaseFactor = 1.6f;
  parameters.descriptorChannels = 3;
  parameters.numOctaves = 4;
  parameters.numOctaveLayers = 4;
  parameters.invertImage = false;
  parameters.stretchContrast = false;
  return parameters;
}

void moveFeaturesToPinhole(std::vector<features::Feature>& features, const rig::RigCamera& camera,
                           double focal, const Eigen::Vector2d& centre,
                           UnprojectableFeature unprojectable) {
  std::vector<features::Feature> moved;
  moved.reserve(features.size());
  for (features::Feature& feature : features) {
    Eigen::Vector3d ray;
    // The ray is read only after a successful back-projection, and a zero z is refused because it
    // is the divisor below.
    if (cameralens::inverseProject(camera.lensType, camera.lensParameters,
                                   Eigen::Vector2d(feature.x, feature.y), ray) &&
        ray.z() != 0.0) {
      // With focal 1000, centre x 500 and ray (0.1, 0, 1), x becomes 600.
      feature.x = static_cast<float>(focal * ray.x() / ray.z() + centre.x());
      feature.y = static_cast<float>(focal * ray.y() / ray.z() + centre.y());
    } else if (unprojectable == UnprojectableFeature::DROP) {
      continue;
    }
    // Under KEEP, a feature without a usable ray arrives here with its raw position.
    moved.push_back(std::move(feature));
  }
  features = std::move(moved);
}

}  // namespace quarn::pipeline
