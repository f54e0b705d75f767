#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>

#include <string>

#include "Velmora/sys/testing/TemporaryFolder.h"
#include "domain/common/utils/ProtectorKeys.h"

namespace protector::testing {

// Points the application-local data folder, where the key file lives, at a
// temporary folder of the test.
class ProtectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(m_folder.path()));
  }
  void TearDown() override { qputenv("XDG_DATA_HOME", m_saved); }

  std::string keyFile() const { return keyFilePath().toStdString(); }

  // The two lines of the key file: the key and the integrity constant.
  QList<QByteArray> keyFileLines() const {
    QFile file(keyFilePath());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().split('\n').mid(0, 2);
  }

 private:
  velmora::sys::testing::TemporaryFolder m_folder;
  QByteArray m_saved;
};

// Runs a shell command with `input` on its standard input and returns its
// standard output; a failure of the command fails the test.
inline QByteArray runShell(const QString& command, const QByteArray& input = QByteArray()) {
  QProcess process;
  process.start("sh", {"-c", command});
  process.write(input);
  process.closeWriteChannel();
  EXPECT_TRUE(process.waitForFinished(10000)) << command.toStdString();
  EXPECT_EQ(process.exitCode(), 0) << command.toStdString() << ": "
                                   << process.readAllStandardError().toStdString();
  return process.readAllStandardOutput();
}

}  // namespace protector::testing
