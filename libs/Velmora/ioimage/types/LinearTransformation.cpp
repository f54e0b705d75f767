/*
 * Tests whether a value map is the identity.
 */
#include "Velmora/ioimage/types/LinearTransformation.h"

#include <cmath>
#include <limits>

namespace velmora::ioimage {

bool LinearTransformation::isIdentity() const {
  constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
  // The tolerance is absolute for both terms, about 2.2e-16, and a NaN in either gives false.
  return std::abs(scale - 1.0) < kEpsilon && std::abs(offset) < kEpsilon;
}

}  // namespace velmora::ioimage
