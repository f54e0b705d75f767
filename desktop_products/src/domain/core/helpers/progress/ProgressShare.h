#pragma once

#include "domain/core/helpers/progress/ProgressConfig.h"

namespace helpers::progress {

// Adds the whole share of `config` to its bar at once (if it has one): for
// work that ends, or is skipped, without running a job.
void fillShare(const Config& config);

}  // namespace helpers::progress
