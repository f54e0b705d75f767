/*
 * Chooses the pixel format for GPU stitching from the first camera's storage type and band count
 * and from whether radiometric correction applies. Corrected output is always floating point,
 * while uncorrected output keeps the source depth. Combinations without a format throw.
 */
#include <stdexcept>

#include "Meridane/stitching/include/stitching/GpuStitchingFactory.h"

namespace quarn::stitching {

GpuImageFormat gpuImageFormat(const CameraMap& cameras, bool corrected) {
  if (cameras.empty()) throw std::runtime_error("Invalid image format for GPU stitching");
  const geocamera::GeolocatedCamera& first = *cameras.begin()->second;
  const std::size_t lenses = first.numGeometries();
  if (lenses > 1) {
    // each lens of a multilens rig is rendered as its own single-band image
    for (const auto& [id, camera] : cameras)
      if (camera->bands().size() != lenses)
        throw std::runtime_error(
            "GPU stitching with multilens cameras only supports single-band images.");
  }
  const std::size_t bands = first.bands().size();
  // Zero geometries also count as single-lens here.
  const bool eightBitSingleLens = first.storageType() == image::StorageType::UINT8 && lenses <= 1;
  if (corrected) {
    // One channel is enough for a single band, for each lens of a rig, and for any storage type
    // other than UINT8.
    if (!eightBitSingleLens || bands < 2) return GpuImageFormat::R32F;
    // Two or three bands share the four-channel float format; four would leave no channel for
    // alpha.
    if (bands > 3)
      throw std::runtime_error(
          "GPU stitching with radiometry does not support Uint8 single-lens cameras with more "
          "than 3 bands");
    return GpuImageFormat::RGBA32F;
  }
  switch (first.storageType()) {
    case image::StorageType::UINT16:
      return GpuImageFormat::R16;
    case image::StorageType::UINT8:
      if (eightBitSingleLens && bands == 3) return GpuImageFormat::RGBA8;
      throw std::runtime_error(
          "GPU stitching without radiometry only supports Uint8 datasets with single-lens "
          "cameras and 3 band images");
    // Without correction these types have no format, so they leave the switch and reach the final
    // throw.
    case image::StorageType::FLOAT32:
    case image::StorageType::INT32:
      break;
  }
  throw std::runtime_error("Invalid image format for GPU stitching");
}

}  // namespace quarn::stitching
