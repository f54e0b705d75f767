#pragma once

// Features of band images as rig alignment uses them: the band priority of
// extraction, its parameters, and the move of feature positions into the
// ideal pinhole frame of a capture.

#include <cstddef>
#include <vector>

#include <Eigen/Core>

#include "Common/image/Band.h"
#include "Meridane/features/include/features/Feature.h"
#include "Meridane/features/include/features/FeatureExtraction.h"
#include "Meridane/rig/Rig.h"

namespace quarn::pipeline {

// The band types features are extracted from, best first: panchromatic,
// NIR, red edge, the greens, the reds, the blues, gray, thermal IR.
const std::vector<image::BandType>& featureBandPriority();

// The extraction parameters of band images: the pipeline's, with
// `numFeatures` as the target count.
features::FeatureExtractionParameters bandFeatureParameters(std::size_t numFeatures);

// What becomes of a feature whose pixel does not back-project through the
// band camera's lens.
enum class UnprojectableFeature { KEEP, DROP };

// Moves every feature from the band camera's raw pixels to the pinhole frame
// (focal length and centre in pixels) of the camera's own rotation.
void moveFeaturesToPinhole(std::vector<features::Feature>& features, const rig::RigCamera& camera,
                           double focal, const Eigen::Vector2d& centre,
                           UnprojectableFeature unprojectable);

}  // namespace quarn::pipeline
