/*
 * Passes a config's whole progress fraction to its bar in one increment, skipping a null bar.
 */
#include "domain/core/helpers/progress/ProgressShare.h"

#include "domain/core/services/progress/ProgressService.h"

namespace helpers::progress {

void fillShare(const Config& config) {
  if (config.bar != nullptr) config.bar->incrementProgress(config.progressFraction);
}

}  // namespace helpers::progress
