#include "testing/ChildTemporaryFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

// A child killed by a signal runs no clean-up: the folder it made in its
// temporary folder goes with the object.
TEST(ChildTemporaryFolder, whatAKilledChildMadeGoesWithIt) {
  QString made;
  {
    const desktop::testing::ChildTemporaryFolder temporary;
    const QString folder = temporary.environment().value(QStringLiteral("TMPDIR"));
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_NE(QDir(folder).absolutePath(), QDir::tempPath());
    QProcess child;
    child.setProcessEnvironment(temporary.environment());
    child.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("mktemp -d; kill -9 $$")});
    ASSERT_TRUE(child.waitForFinished(10000));
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);
    made = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
    ASSERT_TRUE(made.startsWith(folder + '/')) << made.toStdString();
    ASSERT_TRUE(QFileInfo(made).isDir());
  }
  EXPECT_FALSE(QFileInfo::exists(made)) << made.toStdString();
}

}  // namespace
