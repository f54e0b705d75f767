#pragma once

// For the sources that define the typed compositions: the names of their pixel types and ground
// models, the refusal of a composition that a build does not hold, and the explicit
// instantiations of the typed composition of one pixel type and ground model.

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

// The typed composition of pixel type T on ground model G (composeTyped's), defined in
// compositionEntry.h and instantiated for each pair in a source file of its own.
template <typename T, typename G>
TypedCompositionResult composeTypedAs(TypedCompositionRequest& request);

}  // namespace quarn::stitching

// The explicit instantiation (`template`) or its declaration (`extern template`) of the typed
// composition of pixel type T on each ground model; used at namespace scope in quarn::stitching.
#define QUARN_STITCHING_DSM_COMPOSITION(KIND, T) \
  KIND TypedCompositionResult composeTypedAs<T, DsmGroundModel>(TypedCompositionRequest&);
#define QUARN_STITCHING_MESH_COMPOSITION(KIND, T) \
  KIND TypedCompositionResult composeTypedAs<T, MeshGroundModel>(TypedCompositionRequest&);
