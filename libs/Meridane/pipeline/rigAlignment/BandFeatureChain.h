#pragma once

// Feature extraction over a sequence of band images whose threshold hints
// come one from the other. The part of each extraction that does not depend
// on the hint (reading, reduction, the AKAZE detection with descriptors)
// runs ahead on worker threads; only the selection by hint stays in the
// chain, so the features are those of extracting one image after the other.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "Common/image/ChannelToU8.h"
#include "Meridane/features/include/features/Feature.h"
#include "Meridane/features/include/features/FeatureExtraction.h"

namespace quarn::pipeline {

// The detection plane of image i, or none when the image does not load.
using BandPlaneLoader = std::function<std::optional<image::U8Plane>(std::size_t)>;

// Receives the features of image i, on the caller's thread, in image order.
using BandFeaturesReady = std::function<void(std::size_t, std::vector<features::Feature>)>;

// Hands `ready` the features of images 0 .. count - 1, each as soon as it is
// final, as extractFeaturesAkaze gives them without a mask: the first from
// `initialHint`, every other from the hint the image before returned. An
// image without plane gives no features and passes the hint on. `load` and
// the detections run on up to `threads` threads besides the caller, which
// selects (all on the caller for 0 or 1), so `load` may be called on several
// threads at once. The exception of the first image whose loading,
// detection, selection or `ready` fails is rethrown once every thread has
// been joined.
void extractBandFeatureChain(std::size_t count, const BandPlaneLoader& load, float initialHint,
                             const features::FeatureExtractionParameters& parameters,
                             std::size_t threads, const BandFeaturesReady& ready);

}  // namespace quarn::pipeline
