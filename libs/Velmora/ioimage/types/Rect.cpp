/*
 * Turns a position and a size into an inclusive corner.
 */
#include "Velmora/ioimage/types/Rect.h"

namespace velmora::ioimage {

// An x of 10 with width 5 gives 14, because the corner itself belongs to the region.
Point bottomRight(const Rect& rect) { return {rect.x + rect.width - 1, rect.y + rect.height - 1}; }

}  // namespace velmora::ioimage
