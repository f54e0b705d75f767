#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <cstring>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Velmora/sys/testing/TemporaryFolder.h"
#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/ApplicationPaths.h"

namespace application::testing {

// Whether home is not the account's own, as in a program linked with
// Desktop::isolatedUserFolders: only then may a test clear the user's settings.
inline bool userFoldersAreIsolated() {
  const char* home = std::getenv("HOME");
  const passwd* account = ::getpwuid(::getuid());
  if (home == nullptr || account == nullptr || account->pw_dir == nullptr) return false;
  return std::strcmp(home, account->pw_dir) != 0;
}

// The test edition and settings of the test's own whose storage folder and
// application-local data folder are folders of the test, and the
// capabilities of the emergency-response edition, for the code under test to
// be handed. Both are open to every user, so that scenarios run as
// an unprivileged user can use them.
class CoreFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(userFoldersAreIsolated())
        << "the test program must link Desktop::isolatedUserFolders, or these tests clear "
           "and rewrite the real user's settings";
    installTestEdition();
    ::chmod(m_root.path().c_str(), 0777);
    QDir().mkpath(storage());
    QDir().mkpath(local());
    ::chmod(QFile::encodeName(storage()).constData(), 0777);
    ::chmod(QFile::encodeName(local()).constData(), 0777);
    m_settings.setStorageFolder(storage());
    m_settings.write("Development", "CustomAppLocalDataFolder", local(), "");
  }
  void TearDown() override { Product::setInstance(nullptr); }

  QString root() const { return QString::fromStdString(m_root.path()); }
  QString storage() const { return root() + "/store"; }
  QString local() const { return root() + "/local"; }
  MemorySettings& settings() const { return m_settings; }
  paths::Folders folders() const { return paths::Folders(m_settings); }
  // A test may switch them before or while the code it was handed to runs.
  edition::Capabilities& capabilities() { return m_capabilities; }

 private:
  velmora::sys::testing::TemporaryFolder m_root;
  mutable MemorySettings m_settings;  // Folders reads through a non-const view
  edition::Capabilities m_capabilities = capabilitiesOf(ProductId::VELMORAQUILLON);
};

}  // namespace application::testing
