/*
 * Expands the mesh composition macro for float, apart from the DSM one.
 */
#include "Meridane/stitching/src/compositionEntry.h"

namespace quarn::stitching {

QUARN_STITCHING_MESH_COMPOSITION(template, float)

}  // namespace quarn::stitching
