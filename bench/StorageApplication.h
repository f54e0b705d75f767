#pragma once

// The application's surroundings in a benchmark's child: a Qt application, the test edition,
// and the storage folder `storage` in the program's settings (benchSettings).

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <stdexcept>

#include "BenchSettings.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"

namespace quarn::bench {

// Answers the Data folder.
inline QString prepareStorageApplication(const QString& storage) {
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
  application::testing::installTestEdition();
  QDir().mkpath(storage);
  benchSettings().setStorageFolder(storage);
  const application::paths::Folders folders = benchFolders();
  if (!folders.init() || !QDir().mkpath(folders.dataFolder())) {
    throw std::runtime_error("no storage folder");
  }
  return folders.dataFolder();
}

}  // namespace quarn::bench
