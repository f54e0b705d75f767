#pragma once

// The one way the composition obtains the band images of a capture.

#include <memory>
#include <vector>

#include "Common/image/ImageBase.h"
#include "Meridane/geocamera/GeolocatedCamera.h"
#include "Meridane/geocamera/RigManager.h"
#include "Meridane/stitching/include/stitching/RadiometryWrapper.h"

namespace quarn::stitching {

// The capture's band images, one per geometry: those it still holds (it holds none afterwards),
// else reloaded from its files; with `radiometry`, corrected into float images. A capture whose
// correction fails is disabled, logged at WARNING and gives no image. Throws
// UnreadableCaptureError, naming the capture's files, when fewer images than geometries can be
// read.
std::vector<std::unique_ptr<image::ImageBase>> loadCorrectedCapture(
    geocamera::RigManager& rigManager, geocamera::GeolocatedCamera& camera,
    const RadiometryWrapper* radiometry);

}  // namespace quarn::stitching
