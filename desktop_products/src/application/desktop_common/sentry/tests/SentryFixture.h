#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

#include "application/desktop_common/sentry/Sentry.h"
#include "application/desktop_common/sentry/detail/CrashClient.h"

namespace vlm::sentry::testing {

// The application names that place the report folder, an empty report
// folder, and the message handler in place before each test restored
// after it.
class SentryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QCoreApplication::setOrganizationName("Velmora");
    QCoreApplication::setApplicationName("VelmoraQuillon");
    QDir(folder()).removeRecursively();
    m_savedHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(m_savedHandler);
  }
  void TearDown() override { qInstallMessageHandler(m_savedHandler); }

  static QString folder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Sentry/";
  }
  static Sentry::Settings settings(const QString& version = "1.5.1") {
    Sentry::Settings result;
    result.environment = "VelmoraQuillon";
    result.releaseName = "quillon";
    result.version = version;
    return result;
  }
  // The lines of what a crash would now write before its stack.
  static QStringList reportLines() {
    return QString::fromStdString(detail::CrashClient::instance().reportText())
        .split('\n', Qt::SkipEmptyParts);
  }
  // The lines starting with `prefix`.
  static QStringList linesStartingWith(const QStringList& lines, const QString& prefix) {
    QStringList found;
    for (const QString& line : lines) {
      if (line.startsWith(prefix)) found << line;
    }
    return found;
  }

 private:
  QtMessageHandler m_savedHandler = nullptr;
};

}  // namespace vlm::sentry::testing
