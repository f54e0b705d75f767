/*
 * Defines the shared buffer-write counters, both starting at zero.
 */
#include "UiToolkit/mapwidgets/MapGeometryNodes.h"

namespace mapwidgets {

std::atomic<std::uint64_t> NodeBufferFills::vertexOnly{0};
std::atomic<std::uint64_t> NodeBufferFills::rebuilds{0};

}  // namespace mapwidgets
