#pragma once

// Legacy databases for the tests, made by the sqlite3 tool from the SQL texts
// in fixtures/ (see make_fixtures.py there), in a temporary folder per test.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace couchbase::testing {

inline QString fixturePath(const QString& name) {
  return QString(QUARN_COUCHBASE_FIXTURES) + "/" + name;
}

inline QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The records each load-all should give, by kind ("projects", "layers", ...).
inline QJsonObject expectedRecords() {
  return QJsonDocument::fromJson(fileBytes(fixturePath("expected_records.json"))).object();
}

class LegacyDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_root.isValid()); }

  QString root() const { return m_root.path(); }

  // Runs fixtures/<sqlFile> through the sqlite3 tool in `folder` (made when
  // missing) and returns the folder.
  QString makeDatabase(const QString& sqlFile, const QString& folder) const {
    QDir().mkpath(folder);
    QProcess sqlite;
    sqlite.setWorkingDirectory(folder);
    sqlite.setStandardInputFile(fixturePath(sqlFile));
    sqlite.setStandardOutputFile(QProcess::nullDevice());
    sqlite.start("sqlite3", {"-bail", "db.sqlite3"});
    EXPECT_TRUE(sqlite.waitForFinished(20000));
    EXPECT_EQ(sqlite.exitCode(), 0) << sqlite.readAllStandardError().toStdString();
    return folder;
  }

  QString makeDatabase(const QString& sqlFile) const {
    return makeDatabase(sqlFile, root() + "/" + QFileInfo(sqlFile).baseName());
  }

 private:
  QTemporaryDir m_root;
};

}  // namespace couchbase::testing
