#pragma once

#include <gtest/gtest.h>

#include <QSettings>

#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"

namespace common::helpers::testing {

// Installs the test edition and empties the stores of the edition and of
// its "beta" suffix, which live in the test program's own configuration
// folder (see Desktop::isolatedUserFolders). `raw` reads a store as a bare
// QSettings, without the code under test.
class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    application::testing::installTestEdition();
    for (const char* name : {"VelmoraQuillon", "VelmoraQuillon-beta"}) raw(name)->clear();
  }
  void TearDown() override { Product::setInstance(nullptr); }

  static std::unique_ptr<QSettings> raw(const QString& application = "VelmoraQuillon") {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "Velmora",
                                       application);
  }
};

}  // namespace common::helpers::testing
