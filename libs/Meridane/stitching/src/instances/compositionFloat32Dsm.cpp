/*
 * Expands the DSM composition macro for float in its own source file.
 */
#include "Meridane/stitching/src/compositionEntry.h"

namespace quarn::stitching {

QUARN_STITCHING_DSM_COMPOSITION(template, float)

}  // namespace quarn::stitching
