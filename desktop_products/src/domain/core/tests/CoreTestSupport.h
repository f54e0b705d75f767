#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include <sys/stat.h>

#include "Velmora/sys/testing/TemporaryFolder.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"

namespace application::testing {

// The test edition with an empty settings store whose storage folder and
// application-local data folder are folders of the test. Both are open to
// every user, so that scenarios run as an unprivileged user can use them.
class CoreFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installTestEdition();
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Velmora", "VelmoraQuillon").clear();
    ::chmod(m_root.path().c_str(), 0777);
    QDir().mkpath(storage());
    QDir().mkpath(local());
    ::chmod(QFile::encodeName(storage()).constData(), 0777);
    ::chmod(QFile::encodeName(local()).constData(), 0777);
    ApplicationSettings::instance()->setStorageFolder(storage());
    ApplicationSettings::instance()->write("Development", "CustomAppLocalDataFolder", local(), "");
  }
  void TearDown() override { Product::setInstance(nullptr); }

  QString root() const { return QString::fromStdString(m_root.path()); }
  QString storage() const { return root() + "/store"; }
  QString local() const { return root() + "/local"; }

 private:
  velmora::sys::testing::TemporaryFolder m_root;
};

}  // namespace application::testing
