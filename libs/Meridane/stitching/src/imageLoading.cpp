/*
 * Supplies a capture's band images, preferring those the camera still holds over reading its files
 * again, and optionally corrects them radiometrically. Unreadable files throw to the caller, while
 * a failed correction disables the camera and yields an empty vector, which callers must take as a
 * capture to skip.
 */
#include "Meridane/stitching/src/imageLoading.h"

#include <exception>
#include <string>

#include "Common/imageio/include/imageio/ImageIo.h"
#include "Common/utils/Log.h"
#include "Common/utils/StringUtils.h"
#include "Meridane/stitching/include/stitching/UnreadableCaptureError.h"

namespace quarn::stitching {

std::vector<std::unique_ptr<image::ImageBase>> loadCorrectedCapture(
    geocamera::RigManager& rigManager, geocamera::GeolocatedCamera& camera,
    const RadiometryWrapper* radiometry) {
  std::vector<std::unique_ptr<image::ImageBase>> images = camera.releaseDistortedImages();
  if (images.empty()) {
    // graph building refused damaged image data: a file that decodes so now was cut since
    images = rigManager.loadOriginalDistortedImages(camera.filenames(),
                                                    imageio::DamagedJpegData::REFUSE);
    if (images.size() != camera.numGeometries()) {
      throw UnreadableCaptureError(
          "Failed to read image from file(s) " + utils::join(camera.filenames(), ", "),
          camera.filenames());
    }
  }
  if (radiometry == nullptr) return images;

  try {
    CaptureBandImages layers = toFMatrices(images);
    // The layers carry the data from here on, so the source images are let go before the
    // correction runs.
    images.clear();
    radiometry->correctCapture(camera.rigId(), camera.filenames(), layers);
    return fromFMatrices(layers);
  } catch (const std::exception& error) {
    // Conversion errors end up here too, as both conversions sit inside the try.
    camera.setDisabled();
    QUARN_LOG(log::LogLevel::WARNING) << "Capture could not be corrected for rig with ID "
                                      << camera.rigId() << ". Error: " << error.what();
    return {};
  }
}

}  // namespace quarn::stitching
