#pragma once

// The processing service's application services taken from those a test
// gave its project, with the test's own configuration.

#include "Common/utils/Config.h"
#include "domain/core/entities/ProjectDependencies.h"
#include "domain/import/ProcessingService.h"

namespace import::testing {

inline ProcessingService::Services processingServices(const ProjectDependencies& given,
                                                      const quarn::config::Config& configuration) {
  ProcessingService::Services services;
  services.map = given.mapService;
  services.settings = given.settings;
  services.progress = given.progress;
  services.notices = given.notices;
  services.busyState = given.busyStateController;
  services.configuration = &configuration;
  services.usageEvents = given.usageEvents;
  return services;
}

}  // namespace import::testing
