// The typed composition of a build without the composition (QUARN_COMPOSITION off): every
// request is refused.

#include "Meridane/stitching/include/stitching/ImageComposition.h"

namespace quarn::stitching {

TypedCompositionResult composeTyped(TypedCompositionRequest& request) {
  return compositionUnavailable(request);
}

}  // namespace quarn::stitching
