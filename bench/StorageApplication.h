#pragma once

// The application's surroundings in a benchmark's child: a Qt application, the test edition,
// and the storage folder `storage`. Answers the Data folder.

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <stdexcept>

#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"

namespace quarn::bench {

inline QString prepareStorageApplication(const QString& storage) {
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
  application::testing::installTestEdition();
  QDir().mkpath(storage);
  ApplicationSettings::instance()->setStorageFolder(storage);
  if (!application::paths::init() || !QDir().mkpath(application::paths::dataFolder())) {
    throw std::runtime_error("no storage folder");
  }
  return application::paths::dataFolder();
}

}  // namespace quarn::bench
