#pragma once

// The settings of a benchmark program, which it hands to the services it makes. They are kept
// in the platform store, as the application keeps its settings, so that a read costs what it
// costs there; the store lies in the program's temporary home folder
// (Desktop::isolatedUserFolders), so the user's settings are never touched.

#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"

namespace quarn::bench {

// The store of the test edition the benchmarks install.
inline ApplicationSettings& benchSettings() {
  static ApplicationSettings settings(application::testing::testEditionName());
  return settings;
}

inline application::paths::Folders benchFolders() {
  return application::paths::Folders(benchSettings());
}

}  // namespace quarn::bench
