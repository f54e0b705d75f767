// The typed composition of a build that holds the composition: the instance of the request's
// pixel type and ground model.

#include <optional>
#include <stdexcept>
#include <type_traits>

#include "Meridane/stitching/src/compositionEntry.h"

namespace quarn::stitching {

TypedCompositionResult composeTyped(TypedCompositionRequest& request) {
  const std::optional<TypedCompositionResult> result =
      image::visitImage(request.composite, std::optional<TypedCompositionResult>(),
                        [&request](auto& typed) -> std::optional<TypedCompositionResult> {
                          using T = typename std::remove_reference_t<decltype(typed)>::pixel_t;
                          if (request.dsm != nullptr)
                            return composeTypedAs<T, DsmGroundModel>(request);
                          return composeTypedAs<T, MeshGroundModel>(request);
                        });
  if (!result) throw std::logic_error("No composition of the composite's pixel type");
  return *result;
}

}  // namespace quarn::stitching
