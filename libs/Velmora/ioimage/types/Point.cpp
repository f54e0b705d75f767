/*
 * Compares two pixel positions; both coordinates must match.
 */
#include "Velmora/ioimage/types/Point.h"

namespace velmora::ioimage {

bool operator==(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }

}  // namespace velmora::ioimage
