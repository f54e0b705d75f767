#pragma once

#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/entities/Project.h"

// For controllers bound to a project that may not be set yet: the
// capabilities of the project's edition, those of no edition without one.
inline const edition::Capabilities& capabilitiesOf(const Project* project) {
  return project != nullptr ? project->capabilities() : edition::noEdition();
}
