#pragma once

// The processing service's application services taken from those a test
// gave its project.

#include "domain/core/entities/ProjectDependencies.h"
#include "domain/import/ProcessingService.h"

namespace import::testing {

inline ProcessingService::Services processingServices(const ProjectDependencies& given) {
  ProcessingService::Services services;
  services.map = given.mapService;
  services.settings = given.settings;
  services.progress = given.progress;
  services.notices = given.notices;
  services.busyState = given.busyStateController;
  return services;
}

}  // namespace import::testing
