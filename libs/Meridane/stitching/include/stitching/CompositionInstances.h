#pragma once

// For the targets that define the typed compositions: the names of their pixel types and ground
// models, and the explicit instantiations of both forms for one pixel type.

#include <stdexcept>
#include <string>

#include "Common/image/StorageType.h"
#include "Meridane/stitching/include/stitching/ImageComposition.h"

namespace quarn::stitching {

template <typename G>
const char* groundModelName();
template <>
inline const char* groundModelName<DsmGroundModel>() {
  return "DsmGroundModel";
}
template <>
inline const char* groundModelName<MeshGroundModel>() {
  return "MeshGroundModel";
}

// "uint8", "uint16", "float32", "int32"
template <typename T>
std::string pixelTypeName() {
  return image::storageTypeToString(image::PixelTraits<T>::kStorageType);
}

// The refusal of a composition this build does not hold.
template <typename T, typename G>
[[noreturn]] void refuseComposition() {
  throw std::logic_error(std::string("No composition of ") + pixelTypeName<T>() + " pixels on " +
                         groundModelName<G>() + " in this build");
}

}  // namespace quarn::stitching

// The instantiation (`template`) or its declaration (`extern template`) of one form of
// composeImageWithGroundModel for pixel type T; used at namespace scope in quarn::stitching.
#define QUARN_STITCHING_DSM_COMPOSITION(KIND, T)                                                   \
  KIND void composeImageWithGroundModel<T, DsmGroundModel>(                                        \
      image::Image<T>&, geocamera::RigManager&, const CameraMap&, const DsmGroundModelInputData&,  \
      const Box&, Tiler&, const std::vector<unsigned long>&, colorbalance::ColorBalanceParameters, \
      BlenderParameters&, std::unique_ptr<RadiometryWrapper>&, RadiometryReport&,                  \
      const RadiometryDebugParameters&, const std::function<bool(float)>&, const OutputCallback&,  \
      const TileCallback&, std::uint64_t, bool, const std::string&, const std::string&, bool,      \
      Settings::GpuUse, const Settings::Gpu&, Settings::Oblique, StitchingReport&,                 \
      CompositionStatus&, double, double);
#define QUARN_STITCHING_MESH_COMPOSITION(KIND, T)                                              \
  KIND void composeImageWithGroundModel<T, MeshGroundModel>(                                   \
      image::Image<T>&, geocamera::RigManager&, const CameraMap&, const surface::GroundMesh&,  \
      const DsmTileFunction&, const Box&, Tiler&, const std::vector<unsigned long>&,           \
      colorbalance::ColorBalanceParameters, BlenderParameters&,                                \
      std::unique_ptr<RadiometryWrapper>, RadiometryReport&, const RadiometryDebugParameters&, \
      const std::function<bool(float)>&, const OutputCallback&, const TileCallback&,           \
      std::uint64_t, const std::string&, const std::string&, bool, Settings::GpuUse,           \
      const Settings::Gpu&, Settings::Oblique, StitchingReport&, CompositionStatus&, double,   \
      double);

// Instantiates the definitions of both forms for pixel type T.
#define QUARN_STITCHING_INSTANTIATE_COMPOSITIONS(T) \
  QUARN_STITCHING_DSM_COMPOSITION(template, T)      \
  QUARN_STITCHING_MESH_COMPOSITION(template, T)
