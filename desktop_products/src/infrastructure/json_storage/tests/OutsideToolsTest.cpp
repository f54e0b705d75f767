// The record files as tools that know nothing of Qt see them: jq for the JSON,
// coreutils' base64 for the record texts.

#include "infrastructure/json_storage/JsonStorage.h"

#include <gtest/gtest.h>

#include <QProcess>

#include "domain/storage/testing/SampleRecords.h"
#include "infrastructure/json_storage/tests/StoreFiles.h"
#include "testing/QtPrinters.h"

namespace json_storage {
namespace {

using data::storage::testing::sampleProject;

QByteArray shell(const QString& command, const QString& folder) {
  QProcess process;
  process.setWorkingDirectory(folder);
  process.start("sh", {"-c", command});
  EXPECT_TRUE(process.waitForFinished(10000)) << command.toStdString();
  EXPECT_EQ(process.exitCode(), 0) << command.toStdString() << ": "
                                   << process.readAllStandardError().toStdString();
  return process.readAllStandardOutput();
}

class OutsideToolsTest : public testing::StoreTest {};

TEST_F(OutsideToolsTest, jqAndBase64ReadEveryRecordWithItsIdAsMemberName) {
  {
    JsonStorage store(JsonStorage::ENCODED_JSON);
    ASSERT_TRUE(store.openStorage(folder()));
    for (int seed = 0; seed < 3; ++seed) ASSERT_TRUE(store.saveProject(*sampleProject(seed)));
  }
  // the pipeline of the record format: each element's value, Base64-decoded
  const QByteArray records =
      shell("jq -r '.[]|to_entries[0].value' projects.json | base64 -d | jq -c -s .", folder());
  const QJsonArray decoded = QJsonDocument::fromJson(records).array();
  ASSERT_EQ(decoded.size(), 3);

  const QByteArray members = shell("jq -r '.[]|to_entries[0].key' projects.json", folder());
  const QList<QByteArray> names = members.trimmed().split('\n');
  ASSERT_EQ(names.size(), 3);
  for (int i = 0; i < 3; ++i) {
    const QJsonObject record = decoded[i].toObject();
    EXPECT_EQ(record.value("uuid").toString().toUtf8(), names[i]);
    EXPECT_EQ(record.value("version").toInt(), 20);
  }
  // each record's text is the indented form, one member per line
  const QByteArray first = shell("jq -r '.[0]|to_entries[0].value' projects.json | base64 -d", folder());
  EXPECT_TRUE(first.startsWith("{\n    \"borders\": [\n"));
  EXPECT_TRUE(first.endsWith("}\n"));
}

}  // namespace
}  // namespace json_storage
