// Seeded mutations of record files and backups: the store loads what it can,
// sets aside what it cannot read, and never crashes or loses the bytes it
// was given.

#include "infrastructure/json_storage/JsonStorage.h"

#include <gtest/gtest.h>

#include <random>

#include "Common/utils/testing/LogCapture.h"
#include "domain/storage/RecordJson.h"
#include "domain/storage/testing/SampleRecords.h"
#include "infrastructure/json_storage/tests/StoreFiles.h"

namespace json_storage {
namespace {

QByteArray mutate(QByteArray bytes, std::mt19937& random) {
  const char kAlphabet[] = "[]{}\",:\\ =+/0aZ\n";
  const int edits = 1 + static_cast<int>(random() % 4);
  for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
    const int at = static_cast<int>(random() % static_cast<unsigned>(bytes.size()));
    switch (random() % 4) {
      case 0:
        bytes.remove(at, 1 + static_cast<int>(random() % 16));
        break;
      case 1:
        bytes.insert(at, kAlphabet[random() % (sizeof(kAlphabet) - 1)]);
        break;
      case 2:
        bytes[at] = static_cast<char>(random() % 256);
        break;
      default:
        bytes.insert(at, bytes.mid(static_cast<int>(random() % static_cast<unsigned>(bytes.size())),
                                   static_cast<int>(random() % 40)));
        break;
    }
  }
  return bytes;
}

// A record text inside a file element, mutated before it is encoded.
QByteArray fileWithMutatedRecord(const QJsonObject& record, std::mt19937& random) {
  const QByteArray text = mutate(QJsonDocument(record).toJson(), random);
  return testing::recordFileText({{"mutated", QString::fromLatin1(text.toBase64())}});
}

class JsonStorageFuzzTest : public testing::StoreTest {};

TEST_F(JsonStorageFuzzTest, mutatedFilesLoadOrAreSetAsideNeverCrash) {
  const quarn::testing::LogCapture quiet(quarn::log::LogLevel::CRITICAL);
  QByteArray projects, layers;
  {
    JsonStorage store(JsonStorage::ENCODED_JSON);
    ASSERT_TRUE(store.openStorage(folder()));
    for (int seed = 0; seed < 3; ++seed) {
      ASSERT_TRUE(store.saveProject(*data::storage::testing::sampleProject(seed)));
      ASSERT_TRUE(store.saveLayer(*data::storage::testing::sampleLayer(seed)));
    }
  }
  projects = testing::readFile(path("projects.json"));
  layers = testing::readFile(path("layers.json"));
  const QJsonObject layerRecord =
      helpers::serializers::layerToJson(*data::storage::testing::sampleLayer(1));

  std::mt19937 random(20260321);
  for (int i = 0; i < 300; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(QDir(folder()).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(folder()));
    const QByteArray projectFile = mutate(projects, random);
    const QByteArray layerFile = fileWithMutatedRecord(layerRecord, random);
    testing::writeFile(path("projects.json"), projectFile);
    testing::writeFile(path("layers.json"), layerFile);
    // every other round the backup is damaged as well
    testing::writeFile(backupPath("projects.json"), i % 2 ? mutate(projects, random) : projects);

    JsonStorage store(JsonStorage::ENCODED_JSON);
    ASSERT_TRUE(store.openStorage(folder()));
    const auto loaded = store.loadProjects();
    EXPECT_LE(loaded.size(), 3U + 1U);
    (void)store.loadLayers();
    const bool saved = store.saveProject(*data::storage::testing::sampleProject(9));
    store.closeStorage();

    // saved whatever the damage: a file that was neither readable nor restored is set aside
    // byte for byte, never written over, and the type starts afresh
    EXPECT_TRUE(saved);
    EXPECT_TRUE(QJsonDocument::fromJson(testing::readFile(path("projects.json"))).isArray());
    const QStringList aside = entries().filter("projects.json.unreadable-");
    ASSERT_LE(aside.size(), 1);
    if (!aside.isEmpty()) {
      EXPECT_EQ(testing::readFile(path(aside[0])), projectFile);
    }
  }
}

}  // namespace
}  // namespace json_storage
