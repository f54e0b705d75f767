#include "domain/couchbase/CouchBaseStorage.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>

#include <algorithm>
#include <functional>

#include "Common/utils/testing/LogCapture.h"
#include "domain/couchbase/tests/LegacyFixture.h"
#include "domain/storage/RecordJson.h"
#include "infrastructure/json_storage/JsonStorage.h"
#include "testing/QtPrinters.h"

namespace couchbase {
namespace {

using quarn::log::LogLevel;
using quarn::testing::LogCapture;
namespace json = helpers::serializers;

// Records through their own JSON form, so that two records compare by content.
template <typename Record>
std::vector<QJsonObject> asJson(const std::vector<std::shared_ptr<Record>>& records,
                                QJsonObject (*toJson)(const Record&)) {
  std::vector<QJsonObject> objects;
  for (const auto& record : records) objects.push_back(toJson(*record));
  return objects;
}

template <typename Record>
std::vector<QJsonObject> expected(const char* kind, QJsonObject (*toJson)(const Record&),
                                  std::shared_ptr<Record> (*fromJson)(const QJsonObject&)) {
  std::vector<QJsonObject> objects;
  for (const QJsonValue& value : testing::expectedRecords().value(kind).toArray()) {
    objects.push_back(toJson(*fromJson(value.toObject())));
  }
  return objects;
}

using Order = std::function<std::vector<QJsonObject>(std::vector<QJsonObject>)>;

std::vector<QJsonObject> asGiven(std::vector<QJsonObject> objects) { return objects; }

// For stores that keep no order.
std::vector<QJsonObject> byId(std::vector<QJsonObject> objects) {
  std::sort(objects.begin(), objects.end(), [](const QJsonObject& a, const QJsonObject& b) {
    return a.value("uuid").toString() < b.value("uuid").toString();
  });
  return objects;
}

// Every load-all of `store` against the generator's records.
void expectTheGeneratorsRecords(interfaces::storage::DataStorageInterface& store, const Order& order) {
#define QUARN_EXPECT_KIND(kind, loadAll, toJson, fromJson) \
  EXPECT_EQ(order(asJson(store.loadAll(), toJson)), order(expected(kind, toJson, fromJson)))
  QUARN_EXPECT_KIND("projects", loadProjects, json::projectToJson, json::jsonToProject);
  QUARN_EXPECT_KIND("layers", loadLayers, json::layerToJson, json::jsonToLayer);
  QUARN_EXPECT_KIND("boundaries", loadBoundaries, json::boundaryToJson, json::jsonToBoundary);
  QUARN_EXPECT_KIND("indexFormulas", loadIndexFormulas, json::indexToJson, json::jsonToIndex);
  QUARN_EXPECT_KIND("clients", loadClients, json::clientToJson, json::jsonToClient);
  QUARN_EXPECT_KIND("companies", loadCompanies, json::companyToJson, json::jsonToCompany);
  QUARN_EXPECT_KIND("cropTypes", loadCropTypes, json::cropTypeToJson, json::jsonToCropType);
  QUARN_EXPECT_KIND("cropVarieties", loadCropVarieties, json::cropVarietyToJson,
                    json::jsonToCropVariety);
  QUARN_EXPECT_KIND("farms", loadFarms, json::farmToJson, json::jsonToFarm);
#undef QUARN_EXPECT_KIND
}

class CouchBaseStorageTest : public testing::LegacyDatabaseTest {};

TEST_F(CouchBaseStorageTest, loadAllsGiveTheGeneratorsRecordsInBothLayouts) {
  for (const char* fixture : {"legacy_v2.sql", "legacy_v3.sql"}) {
    SCOPED_TRACE(fixture);
    CouchBaseStorage store;
    ASSERT_TRUE(store.openStorage(makeDatabase(fixture)));
    expectTheGeneratorsRecords(store, asGiven);
  }
}

TEST_F(CouchBaseStorageTest, theRecordsSavedIntoTheJsonStoreAreTheGeneratorsRecords) {
  const QString folder = makeDatabase("legacy_v2.sql");
  {
    CouchBaseStorage legacy;
    ASSERT_TRUE(legacy.openStorage(folder));
    json_storage::JsonStorage store(json_storage::JsonStorage::ENCODED_JSON);
    ASSERT_TRUE(store.openStorage(folder));  // the same folder, as the migration does
    for (const auto& record : legacy.loadProjects()) ASSERT_TRUE(store.saveProject(*record));
    for (const auto& record : legacy.loadLayers()) ASSERT_TRUE(store.saveLayer(*record));
    for (const auto& record : legacy.loadBoundaries()) ASSERT_TRUE(store.saveBoundary(*record));
    for (const auto& record : legacy.loadIndexFormulas()) ASSERT_TRUE(store.saveIndexFormula(*record));
    for (const auto& record : legacy.loadClients()) ASSERT_TRUE(store.saveClient(*record));
    for (const auto& record : legacy.loadCompanies()) ASSERT_TRUE(store.saveCompany(*record));
    for (const auto& record : legacy.loadCropTypes()) ASSERT_TRUE(store.saveCropType(*record));
    for (const auto& record : legacy.loadCropVarieties()) ASSERT_TRUE(store.saveCropVariety(*record));
    for (const auto& record : legacy.loadFarms()) ASSERT_TRUE(store.saveFarm(*record));
  }
  json_storage::JsonStorage reopened(json_storage::JsonStorage::ENCODED_JSON);
  ASSERT_TRUE(reopened.openStorage(folder));
  expectTheGeneratorsRecords(reopened, byId);
}

TEST_F(CouchBaseStorageTest, projectsTakeTheRequestedIdOtherKindsTheirOwn) {
  CouchBaseStorage store;
  ASSERT_TRUE(store.openStorage(makeDatabase("legacy_v2.sql")));
  const QUuid asked = QUuid::fromString(QStringLiteral("00000003-0004-4abc-8d12-3456789abcde"));
  ASSERT_TRUE(store.loadProject(asked));
  EXPECT_EQ(store.loadProject(asked)->getId(), asked);
  const QUuid boundary = QUuid::fromString(QStringLiteral("00000001-0002-4abc-8d12-3456789abcde"));
  EXPECT_EQ(store.loadBoundary(boundary)->getId(), boundary);
  // a project document read as a boundary keeps the id its body names
  EXPECT_EQ(store.loadBoundary(asked)->getId(),
            QUuid::fromString(QStringLiteral("00000063-0004-4abc-8d12-3456789abcde")));
}

TEST_F(CouchBaseStorageTest, badDocumentsAreSkippedWithTheirLines) {
  CouchBaseStorage store;
  ASSERT_TRUE(store.openStorage(makeDatabase("legacy_v2.sql")));
  {
    const LogCapture log;
    EXPECT_EQ(store.loadProjects().size(), 3U);  // the damaged one is listed, and skipped
    EXPECT_EQ(log.count(LogLevel::ERROR,
                        "Couchbase: Failed to read document: 00000006-0004-4abc-8d12-3456789abcde"),
              1U);
    EXPECT_EQ(log.count(LogLevel::ERROR, "legacy-project-7"), 0U);  // skipped before reading
  }
  {
    // a farm whose id is no UUID: the read of the null id finds nothing
    const LogCapture log;
    EXPECT_EQ(store.loadFarms().size(), 1U);
    EXPECT_EQ(log.count(LogLevel::ERROR, "Couchbase: Document  not found"), 1U);
  }
  {
    // a body that is not Fleece matches no listing and is read as nothing
    const LogCapture log;
    EXPECT_FALSE(store.loadProject(QUuid::fromString(QStringLiteral("00000005-0004-4abc-8d12-3456789abcde"))));
    EXPECT_EQ(log.count(LogLevel::ERROR, "Couchbase: Failed to read document: "), 1U);
  }
}

TEST_F(CouchBaseStorageTest, layersListImageLayersFirstAndNeitherTargetedNorInvalidOnes) {
  CouchBaseStorage store;
  ASSERT_TRUE(store.openStorage(makeDatabase("legacy_v2.sql")));
  std::vector<int> types;
  for (const auto& layer : store.loadLayers()) types.push_back(static_cast<int>(layer->getType()));
  EXPECT_EQ(types, (std::vector<int>{0, 0, 1}));  // the zonation layer was stored first
}

TEST_F(CouchBaseStorageTest, removeMarksDeletedAndHides) {
  CouchBaseStorage store;
  ASSERT_TRUE(store.openStorage(makeDatabase("legacy_v2.sql")));
  const QUuid farm = QUuid::fromString(QStringLiteral("00000001-0007-4abc-8d12-3456789abcde"));
  EXPECT_TRUE(store.removeFarm(farm));
  EXPECT_FALSE(store.loadFarm(farm));
  EXPECT_FALSE(store.removeFarm(farm));
  EXPECT_TRUE(store.loadFarms().empty());
}

TEST_F(CouchBaseStorageTest, savesWriteDocumentsTheLoadsReadBack) {
  CouchBaseStorage store;
  ASSERT_TRUE(store.openStorage(makeDatabase("legacy_v2.sql")));
  data::storage::Farm farm;
  farm.setId(QUuid::fromString(QStringLiteral("0000000f-0007-4abc-8d12-3456789abcde")));
  farm.setName("Saved");
  const LogCapture log;
  EXPECT_TRUE(store.saveFarm(farm));
  EXPECT_EQ(log.count(LogLevel::NOTICE, "Save object to db request: Finish save object "
                                        "0000000f-0007-4abc-8d12-3456789abcde"),
            1U);
  EXPECT_EQ(store.loadFarm(farm.getId())->getName(), "Saved");
  EXPECT_EQ(store.loadFarms().size(), 2U);
}

TEST_F(CouchBaseStorageTest, aFolderWithoutADatabaseGivesFalseAndStaysWithoutOne) {
  CouchBaseStorage store;
  EXPECT_FALSE(store.isStorageOpened());
  EXPECT_TRUE(store.getStoragePath().isEmpty());
  EXPECT_TRUE(store.closeStorage());
  EXPECT_EQ(store.getStorageFiles(), QStringList{"db.sqlite3"});
  EXPECT_FALSE(store.saveFarm(data::storage::Farm()));

  const QString folder = root() + "/no-database";
  EXPECT_FALSE(store.openStorage(folder));
  EXPECT_FALSE(store.isStorageOpened());
  EXPECT_TRUE(store.loadProjects().empty());
  EXPECT_TRUE(store.loadLayers().empty());
  EXPECT_FALSE(QFile::exists(folder + "/db.sqlite3"));
}

TEST_F(CouchBaseStorageTest, closingForgetsTheFolder) {
  CouchBaseStorage store;
  const QString folder = makeDatabase("legacy_v2.sql");
  ASSERT_TRUE(store.openStorage(folder));
  EXPECT_EQ(store.getStoragePath(), folder);
  EXPECT_TRUE(store.closeStorage());
  EXPECT_TRUE(store.getStoragePath().isEmpty());
  EXPECT_FALSE(store.isStorageOpened());
  EXPECT_EQ(store.getStorageFiles(), QStringList{"db.sqlite3"});
  // and it opens again, on the same or another folder
  EXPECT_TRUE(store.openStorage(folder));
  EXPECT_EQ(store.loadFarms().size(), 1U);
}

TEST_F(CouchBaseStorageTest, aCopyMadeWhileTheDatabaseWasOpenIsReadWhole) {
  CouchBaseStorage store;
  ASSERT_TRUE(store.openStorage(makeDatabase("legacy_wal.sql") + "/copy"));
  ASSERT_EQ(store.loadFarms().size(), 1U);
  EXPECT_EQ(store.loadFarms()[0]->getName(), "Farm in the log");
  EXPECT_EQ(store.loadProjects().size(), 1U);
}

}  // namespace
}  // namespace couchbase
