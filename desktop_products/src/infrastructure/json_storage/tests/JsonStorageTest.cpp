/*
 * Drives a JsonStorage through its public calls and checks both what it returns and what ends up
 * on disk. Saves change the records in memory at once, while the files are certain to be up to
 * date only after the store is closed, destroyed or opened on another folder. The tests therefore
 * end the store's life or close it before they read a file, and use a second store when they want
 * records that come from disk and not from memory. A store that is closed, or whose last open
 * failed, refuses saves.
 */
#include "infrastructure/json_storage/JsonStorage.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include "Common/utils/testing/LogCapture.h"
#include "domain/storage/RecordJson.h"
#include "domain/storage/testing/SampleRecords.h"
#include "infrastructure/json_storage/tests/StoreFiles.h"
#include "testing/QtPrinters.h"

namespace json_storage {
namespace {

using namespace data::storage;
using data::storage::testing::sameRecord;
using data::storage::testing::sampleGroup;
using data::storage::testing::sampleLayer;
using data::storage::testing::sampleProject;
using quarn::log::LogLevel;
using quarn::testing::LogCapture;
using testing::decodeRecordFile;
using testing::readFile;

// The order matters: getStorageFiles is compared with this list as it stands.
const QStringList kFiles = {"projects.json", "layers.json",    "borders.json",
                            "formulas.json", "clients.json",   "companies.json",
                            "cropTypes.json", "cropVarieties.json", "farms.json"};

class JsonStorageTest : public testing::StoreTest {};

TEST_F(JsonStorageTest, aNewStoreIsClosedAndNamesItsFiles) {
  JsonStorage store(JsonStorage::ENCODED_JSON);
  EXPECT_FALSE(store.isStorageOpened());
  EXPECT_TRUE(store.getStoragePath().isEmpty());
  EXPECT_EQ(store.getStorageFiles(), kFiles);
}

// Opening alone creates the nine record files and their nine hidden backups, before anything is
// saved. They have zero bytes, and loading from such a file gives no records and no warning.
TEST_F(JsonStorageTest, openingAnEmptyFolderCreatesEmptyFilesAndBackups) {
  const LogCapture log(LogLevel::VERBOSE);
  JsonStorage store(JsonStorage::ENCODED_JSON);
  ASSERT_TRUE(store.openStorage(folder()));
  EXPECT_TRUE(store.isStorageOpened());
  QStringList expected;
  for (const QString& name : kFiles) expected << name << "." + name + ".backup";
  // entries() is compared as a list, so the expected names need a fixed order as well.
  expected.sort();
  EXPECT_EQ(entries(), expected);
  for (const QString& name : entries()) EXPECT_EQ(QFileInfo(path(name)).size(), 0) << name.toStdString();

  EXPECT_TRUE(store.loadProjects().empty());
  EXPECT_TRUE(store.loadFarms().empty());
  // the folder was made; nothing else is worth a line
  EXPECT_EQ(log.lines().size(), 1U);
  EXPECT_EQ(log.count(LogLevel::NOTICE, "JsonStorage: storage path does not exist, going to create: " +
                                            folder().toStdString()),
            1U);
}

// The missing folders "user" and "DB" are made in one go, with one notice for the whole path. The
// second open finds the folder and must not add another, and the stored path has no trailing
// slash.
TEST_F(JsonStorageTest, openingCreatesMissingParentsOnceAndIgnoresATrailingSlash) {
  const LogCapture log;
  const QString deep = folder() + "/user/DB";
  JsonStorage store(JsonStorage::ENCODED_JSON);
  EXPECT_TRUE(store.openStorage(deep + "/"));
  EXPECT_TRUE(QFileInfo(deep + "/projects.json").isFile());
  EXPECT_EQ(log.count(LogLevel::NOTICE, "going to create"), 1U);
  EXPECT_TRUE(store.openStorage(deep));
  EXPECT_EQ(log.count(LogLevel::NOTICE, "going to create"), 1U);
  EXPECT_EQ(store.getStoragePath(), deep);
}

TEST_F(JsonStorageTest, everyRecordTypeComesBackAfterReopening) {
  {
    // The scope destroys this store, which finishes its writes before the next one opens the same
    // folder.
    JsonStorage store(JsonStorage::ENCODED_JSON);
    ASSERT_TRUE(store.openStorage(folder()));
    EXPECT_TRUE(store.saveProject(*sampleProject(1)));
    EXPECT_TRUE(store.saveLayer(*sampleLayer(1)));
    EXPECT_TRUE(store.saveLayer(*sampleLayer(2)));
    EXPECT_TRUE(store.saveBoundary(*data::storage::testing::sampleBoundary(1)));
    EXPECT_TRUE(store.saveIndexFormula(*data::storage::testing::sampleIndexFormula(1)));
    EXPECT_TRUE(store.saveClient(*sampleGroup<Client>(1, 9)));
    EXPECT_TRUE(store.saveCompany(*sampleGroup<Company>(1, 8)));
    EXPECT_TRUE(store.saveCropType(*sampleGroup<CropType>(1, 10)));
    EXPECT_TRUE(store.saveCropVariety(*sampleGroup<CropVariety>(1, 11)));
    EXPECT_TRUE(store.saveFarm(*sampleGroup<Farm>(1, 7)));
  }
  // Starts with nothing in memory, so the comparisons below test the whole way through the file
  // and back.
  JsonStorage store(JsonStorage::ENCODED_JSON);
  ASSERT_TRUE(store.openStorage(folder()));
  ASSERT_EQ(store.loadProjects().size(), 1U);
  EXPECT_TRUE(sameRecord(*store.loadProjects()[0], *sampleProject(1)));
  EXPECT_EQ(store.loadLayers().size(), 2U);
  // Loaded in the opposite order of saving, to show that records are found by id and not by
  // position.
  EXPECT_TRUE(sameRecord(*store.loadLayer(sampleLayer(2)->getId()), *sampleLayer(2)));
  EXPECT_TRUE(sameRecord(*store.loadLayer(sampleLayer(1)->getId()), *sampleLayer(1)));
  const auto boundary = data::storage::testing::sampleBoundary(1);
  EXPECT_TRUE(sameRecord(*store.loadBoundary(boundary->getId()), *boundary));
  EXPECT_EQ(store.loadIndexFormulas().size(), 1U);
  EXPECT_TRUE(sameRecord(*store.loadClients().at(0), *sampleGroup<Client>(1, 9)));
  EXPECT_TRUE(sameRecord(*store.loadCompanies().at(0), *sampleGroup<Company>(1, 8)));
  EXPECT_TRUE(sameRecord(*store.loadCropTypes().at(0), *sampleGroup<CropType>(1, 10)));
  EXPECT_TRUE(sameRecord(*store.loadCropVarieties().at(0), *sampleGroup<CropVariety>(1, 11)));
  EXPECT_TRUE(sameRecord(*store.loadFarms().at(0), *sampleGroup<Farm>(1, 7)));
}

// The store keeps its own copy of a saved record and hands out that one shared object on loading.
// A later save puts a new object in its place and leaves the old one alone, so a caller that still
// holds the old one sees no change.
TEST_F(JsonStorageTest, loadsShareTheCachedObjectUntilASaveReplacesIt) {
  JsonStorage store(JsonStorage::ENCODED_JSON);
  ASSERT_TRUE(store.openStorage(folder()));
  const auto project = sampleProject(1);
  ASSERT_TRUE(store.saveProject(*project));
  // Changes only the caller's object; it must not reach the store before the next save.
  project->setName("changed by the caller after saving");
  const auto first = store.loadProject(project->getId());
  ASSERT_TRUE(first);
  // Compares pointers: two loads with no save between them give the same object.
  EXPECT_EQ(first, store.loadProject(project->getId()));
  EXPECT_NE(first.get(), project.get());
  EXPECT_EQ(first->getName(), sampleProject(1)->getName());

  ASSERT_TRUE(store.saveProject(*project));
  const auto second = store.loadProject(project->getId());
  EXPECT_NE(second, first);
  EXPECT_EQ(second->getName(), "changed by the caller after saving");
  // The object loaded before the second save keeps its old name.
  EXPECT_EQ(first->getName(), sampleProject(1)->getName());
}

TEST_F(JsonStorageTest, unknownIdsLoadNothingAndRemoveNothing) {
  JsonStorage store(JsonStorage::ENCODED_JSON);
  ASSERT_TRUE(store.openStorage(folder()));
  EXPECT_FALSE(store.loadProject(QUuid::createUuid()));
  EXPECT_FALSE(store.removeProject(QUuid::createUuid()));
  // Closing would finish a pending write, so a file that is still empty afterwards shows that the
  // failed removal did not cause one.
  store.closeStorage();
  EXPECT_EQ(readFile(path("projects.json")), "");  // no write
}

TEST_F(JsonStorageTest, removeTakesTheRecordOutOfTheFile) {
  JsonStorage store(JsonStorage::ENCODED_JSON);
  ASSERT_TRUE(store.openStorage(folder()));
  ASSERT_TRUE(store.saveFarm(*sampleGroup<Farm>(1, 7)));
  ASSERT_TRUE(store.saveFarm(*sampleGroup<Farm>(2, 7)));
  EXPECT_TRUE(store.removeFarm(sampleGroup<Farm>(1, 7)->getId()));
  EXPECT_FALSE(store.loadFarm(sampleGroup<Farm>(1, 7)->getId()));
  // The removal is visible to loads at once, but the file may lag behind until the store is
  // closed.
  store.closeStorage();
  const auto elements = decodeRecordFile(path("farms.json"));
  ASSERT_EQ(elements.size(), 1U);
  // The display name is built from both arguments of sampleGroup, 7 and then 2, so the second farm
  // is the one left.
  EXPECT_EQ(elements[0].record.value("displayName").toString(), "Group 7/2");
}

// Pins down the file format: an array of objects with a single member each, whose name is the id
// and whose value is the Base64 of the record's JSON. Existing files depend on it, so a change
// here is a change of format.
TEST_F(JsonStorageTest, fileElementsMapTheIdToTheBase64OfTheIndentedRecord) {
  JsonStorage store(JsonStorage::ENCODED_JSON);
  ASSERT_TRUE(store.openStorage(folder()));
  const auto layer = sampleLayer(2);
  ASSERT_TRUE(store.saveLayer(*layer));
  ASSERT_TRUE(store.closeStorage());  // waits for the file and its backup

  const QByteArray file = readFile(path("layers.json"));
  EXPECT_EQ(readFile(backupPath("layers.json")), file);
  const QJsonArray elements = QJsonDocument::fromJson(file).array();
  ASSERT_EQ(elements.size(), 1);
  const QJsonObject element = elements[0].toObject();
  ASSERT_EQ(element.size(), 1);
  const QString member = element.constBegin().key();
  // The id is written in lower case without the braces that QUuid::toString adds by default; the
  // leading 00000002 is the seed.
  EXPECT_EQ(member, "00000002-0000-4abc-8d12-3456789abcde");
  // Compares bytes, not parsed JSON, so a record written in compact form would fail although its
  // content is the same.
  EXPECT_EQ(QByteArray::fromBase64(element.constBegin().value().toString().toLatin1()),
            QJsonDocument(helpers::serializers::layerToJson(*layer)).toJson());
  // the whole file is indented JSON too
  EXPECT_EQ(file, QJsonDocument(elements).toJson());
}

TEST_F(JsonStorageTest, plainSourceTypeKeepsRecordTextsAsJson) {
  JsonStorage store(JsonStorage::PLAIN_JSON);
  ASSERT_TRUE(store.openStorage(folder()));
  ASSERT_TRUE(store.saveFarm(*sampleGroup<Farm>(1, 7)));
  store.closeStorage();
  // The false tells the helper that the record texts are not Base64 here.
  const auto elements = decodeRecordFile(path("farms.json"), false);
  ASSERT_EQ(elements.size(), 1U);
  EXPECT_EQ(elements[0].record.value("uuid").toString(), elements[0].member);
}

// Opening another folder has to finish the writes to the first one and drop its records from
// memory. The first file is read without closing the store, so the second openStorage must already
// have waited for it.
TEST_F(JsonStorageTest, reopeningElsewhereWritesTheFirstFolderFirst) {
  JsonStorage store(JsonStorage::ENCODED_JSON);
  ASSERT_TRUE(store.openStorage(folder() + "/first"));
  ASSERT_TRUE(store.saveProject(*sampleProject(1)));
  ASSERT_TRUE(store.openStorage(folder() + "/second"));
  EXPECT_EQ(decodeRecordFile(folder() + "/first/projects.json").size(), 1U);
  EXPECT_TRUE(store.loadProjects().empty());
  EXPECT_EQ(store.getStoragePath(), folder() + "/second");
}

TEST_F(JsonStorageTest, aClosedStoreAnswersEmptyOrFalse) {
  JsonStorage store(JsonStorage::ENCODED_JSON);
  // Never opened yet, so there is no folder to save to.
  EXPECT_FALSE(store.saveProject(*sampleProject(1)));
  ASSERT_TRUE(store.openStorage(folder()));
  ASSERT_TRUE(store.saveProject(*sampleProject(1)));
  EXPECT_TRUE(store.closeStorage());
  EXPECT_FALSE(store.isStorageOpened());
  // The path and the file names outlive closing; only the records are no longer available.
  EXPECT_EQ(store.getStoragePath(), folder());
  EXPECT_FALSE(store.loadProject(sampleProject(1)->getId()));
  EXPECT_TRUE(store.loadProjects().empty());
  EXPECT_FALSE(store.saveProject(*sampleProject(2)));
  EXPECT_FALSE(store.removeProject(sampleProject(1)->getId()));
  EXPECT_EQ(store.getStorageFiles(), kFiles);
}

TEST_F(JsonStorageTest, anEmptyOrRelativePathLeavesTheStoreClosed) {
  for (const QString& bad : {QString(), QString("DB"), QString("./DB"), QString("../DB")}) {
    SCOPED_TRACE(bad.toStdString());
    const LogCapture log;
    JsonStorage store(JsonStorage::ENCODED_JSON);
    // Opens a good folder first, to show that a failed open also closes a store that was in use
    // and does not fall back to the old folder.
    ASSERT_TRUE(store.openStorage(folder()));
    EXPECT_FALSE(store.openStorage(bad));
    EXPECT_FALSE(store.isStorageOpened());
    EXPECT_FALSE(store.saveProject(*sampleProject(1)));
    // The capture is made anew for each path, so the count is one per failed open.
    EXPECT_EQ(log.count(LogLevel::ERROR, "is not an absolute folder path"), 1U);
  }
  // A relative path would have been resolved against the working directory, so the files are
  // looked for there.
  EXPECT_FALSE(QFileInfo::exists("DB/projects.json"));
  EXPECT_FALSE(QFileInfo::exists("projects.json"));
}

// Saves that follow each other faster than the file is written must not push one another out:
// after closing, the file holds the ten records and the backup equals it byte for byte.
TEST_F(JsonStorageTest, tenQuickSavesEndInOneFileHoldingAllTen) {
  JsonStorage store(JsonStorage::ENCODED_JSON);
  ASSERT_TRUE(store.openStorage(folder()));
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(store.saveProject(*sampleProject(i)));
  store.closeStorage();
  const auto elements = decodeRecordFile(path("projects.json"));
  EXPECT_EQ(elements.size(), 10U);
  for (const auto& element : elements) {
    // The id stands both in the member name and inside the record, and the two must agree.
    EXPECT_EQ(element.record.value("uuid").toString(), element.member);
  }
  EXPECT_EQ(readFile(backupPath("projects.json")), readFile(path("projects.json")));
}

}  // namespace
}  // namespace json_storage
