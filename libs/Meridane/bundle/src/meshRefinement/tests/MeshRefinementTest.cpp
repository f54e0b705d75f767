#include "Meridane/bundle/src/meshRefinement/meshRefinement.h"

#include <gtest/gtest.h>

namespace quarn::bundle {
namespace {}
}  // namespace quarn::bundle
