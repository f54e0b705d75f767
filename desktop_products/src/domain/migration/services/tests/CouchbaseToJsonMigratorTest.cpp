/*
 * Tests the copy of each user's legacy database into a JSON record store in the same folder. A
 * test builds databases from SQL fixtures, works out the expected records by reading the legacy
 * store, runs the migrator and compares both stores as sorted JSON objects. Digests of the
 * database files show that the source stays untouched. Crashes and full disks are played through
 * in child processes, or by arranging the staging and completed folders by hand.
 */
#include "domain/migration/services/CouchbaseToJsonMigrator.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonArray>
#include <QTest>

#include <algorithm>
#include <map>
#include <optional>

#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/SmallDisk.h"
#include "domain/core/services/progress/ProgressService.h"
#include "domain/couchbase/CouchBaseStorage.h"
#include "domain/couchbase/tests/LegacyFixture.h"
#include "domain/migration/services/detail/StagedJsonFolder.h"
#include "domain/migration/services/tests/KilledChild.h"
#include "domain/storage/RecordJson.h"
#include "infrastructure/json_storage/JsonStorage.h"
#include "testing/QtPrinters.h"

namespace migration::services {
namespace {

namespace json = helpers::serializers;
using quarn::log::LogLevel;

// The records of one kind through their JSON form, sorted by id, so that two
// stores compare by content.
using Records = std::map<QString, std::vector<QJsonObject>>;

// The loading order may differ between two stores, so the objects are put in the order of their
// "uuid" before they are compared.
template <typename Record>
std::vector<QJsonObject> sorted(const std::vector<std::shared_ptr<Record>>& records,
                                QJsonObject (*toJson)(const Record&)) {
  std::vector<QJsonObject> objects;
  for (const auto& record : records) objects.push_back(toJson(*record));
  std::sort(objects.begin(), objects.end(), [](const QJsonObject& a, const QJsonObject& b) {
    return a.value("uuid").toString() < b.value("uuid").toString();
  });
  return objects;
}

// Takes the storage interface, so the same code reads the legacy and the JSON store and a
// difference can only come from their content.
Records recordsOf(interfaces::storage::DataStorageInterface& store) {
  return {{"projects", sorted(store.loadProjects(), json::projectToJson)},
          {"layers", sorted(store.loadLayers(), json::layerToJson)},
          {"boundaries", sorted(store.loadBoundaries(), json::boundaryToJson)},
          {"indexFormulas", sorted(store.loadIndexFormulas(), json::indexToJson)},
          {"clients", sorted(store.loadClients(), json::clientToJson)},
          {"companies", sorted(store.loadCompanies(), json::companyToJson)},
          {"cropTypes", sorted(store.loadCropTypes(), json::cropTypeToJson)},
          {"cropVarieties", sorted(store.loadCropVarieties(), json::cropVarietyToJson)},
          {"farms", sorted(store.loadFarms(), json::farmToJson)}};
}

// What the JSON store of a migrated fixture must hold: the legacy records,
// field sizes in square metres.
Records expectedAfterMigration(const QString& legacyFolder) {
  couchbase::CouchBaseStorage legacy;
  EXPECT_TRUE(legacy.openStorage(legacyFolder));
  Records records = recordsOf(legacy);
  // The loop works on references and replaces each object in place. A legacy size of 12.5 becomes
  // 12.5 * 10000 = 125000.
  for (QJsonObject& project : records["projects"]) {
    auto record = json::jsonToProject(project);
    record->setFieldSize(record->getFieldSize() * 10000.0);
    project = json::projectToJson(*record);
  }
  return records;
}

// Opens a new store object on each call, so the result comes from the files on disk and not from
// records another object still holds.
Records jsonRecords(const QString& folder) {
  json_storage::JsonStorage store(json_storage::JsonStorage::ENCODED_JSON);
  EXPECT_TRUE(store.openStorage(folder));
  return recordsOf(store);
}

// sha256 of every file of a folder that existed before the JSON store.
std::map<QString, QByteArray> digests(const QString& folder) {
  std::map<QString, QByteArray> result;
  // A file that is absent gets no entry, so a -wal or -shm file that appears or vanishes during
  // the migration makes the maps differ too.
  for (const QString name : {"db.sqlite3", "db.sqlite3-wal", "db.sqlite3-shm"}) {
    QFile file(folder + "/" + name);
    if (file.open(QIODevice::ReadOnly)) {
      result[name] = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }
  }
  return result;
}

QStringList jsonFilesIn(const QString& folder) {
  QStringList names;
  for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
    // Matches ".json" anywhere in the name, so a leftover such as "projects.json.tmp" counts as
    // well. Subfolders are not searched; the staging folder needs its own check.
    if (name.contains(".json")) names << name;
  }
  return names;
}

// Lays out users below root()/local/DBS, each with a DB folder that holds both the legacy database
// and the store made from it. The migrator gets the "local" folder and finds the users from there.
class CouchbaseToJsonMigratorTest : public couchbase::testing::LegacyDatabaseTest {
 protected:
  QString dbs() const { return root() + "/local/DBS/"; }
  QString userFolder(const QString& user) const { return dbs() + user + "/DB"; }
  QString legacyUser(const QString& user, const char* fixture) const {
    return makeDatabase(fixture, userFolder(user));
  }

  // Runs a fresh migrator and waits for `done`; its argument, after checking
  // that it came exactly once.
  bool migrate() {
    // A new migrator for each call plays the part of a new start of the application, so nothing
    // held in an earlier object can decide the outcome.
    CouchbaseToJsonMigrator migrator(m_progress, root() + "/local");
    QObject context;
    int calls = 0;
    bool result = false;
    migrator.migrateIfNeeded(&context, [&](bool ok) {
      ++calls;
      result = ok;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, 60000));
    // Leaves time for a wrongly repeated callback to arrive before the count is checked.
    QTest::qWait(20);
    EXPECT_EQ(calls, 1);
    return result;
  }

  ProgressService m_progress;  // the bar the steps report on
};

TEST_F(CouchbaseToJsonMigratorTest, EveryRecordLandsInItsUsersStoreAndTheLegacyFilesStayIdentical) {
  const QString a = legacyUser("alice", "legacy_v2.sql");
  const QString b = legacyUser("Bob", "legacy_v3.sql");
  // A database copied while it was open: its newest rows are in the -wal file.
  const QString c = makeDatabase("legacy_wal.sql", root() + "/wal") + "/copy";
  // Only the parent is created: the rename below needs it, but fails if the DB folder itself
  // already exists.
  ASSERT_TRUE(QDir().mkpath(dbs() + "carol"));
  ASSERT_TRUE(QDir().rename(c, userFolder("carol")));
  ASSERT_TRUE(QDir().mkpath(userFolder("dave")));  // no legacy database

  std::map<QString, Records> expected;
  std::map<QString, std::map<QString, QByteArray>> before;
  for (const QString user : {"alice", "Bob", "carol"}) {
    // The expected records must be read before the migration. The digests follow after that
    // reading, so anything that opening the legacy store does to its files is not blamed on the
    // migrator.
    expected[user] = expectedAfterMigration(userFolder(user));
    before[user] = digests(userFolder(user));
  }
  // Without a -wal file carol's case would prove nothing about rows that are not yet in the main
  // file.
  ASSERT_EQ(before["carol"].count("db.sqlite3-wal"), 1U);
  EXPECT_EQ(expected["alice"]["projects"].size(), 3U);
  // Checks the expectation itself, so that a mistake in the conversion above cannot go unnoticed
  // by matching on both sides.
  EXPECT_EQ(json::jsonToProject(expected["alice"]["projects"][0])->getFieldSize(), 125000.0);

  EXPECT_TRUE(migrate());
  for (const QString user : {"alice", "Bob", "carol"}) {
    SCOPED_TRACE(user.toStdString());
    EXPECT_EQ(jsonRecords(userFolder(user)), expected[user]);
    EXPECT_EQ(digests(userFolder(user)), before[user]);
    // Neither working folder may outlive a successful run; a leftover completed folder would be
    // taken for an interrupted placement.
    EXPECT_FALSE(QFileInfo::exists(detail::stagingFolder(userFolder(user))));
    EXPECT_FALSE(QFileInfo::exists(detail::completedFolder(userFolder(user))));
  }
  EXPECT_TRUE(jsonFilesIn(userFolder("dave")).isEmpty());
}

// A store that exists means the copy was made: later records are never
// replaced by the legacy ones, also when the history forgot the step.
TEST_F(CouchbaseToJsonMigratorTest, AnExistingStoreIsNeverRefilled) {
  const QString folder = legacyUser("alice", "legacy_v2.sql");
  ASSERT_TRUE(migrate());
  {
    // The block ends the life of this store before the folder is read again below.
    json_storage::JsonStorage store(json_storage::JsonStorage::ENCODED_JSON);
    ASSERT_TRUE(store.openStorage(folder));
    auto project = store.loadProjects().front();
    project->setName("Renamed since");
    ASSERT_TRUE(store.saveProject(*project));
    // A renamed project and a removed farm cover both ways a refill would show: an old value
    // coming back and a deleted record reappearing.
    ASSERT_TRUE(store.removeFarm(store.loadFarms().front()->getId()));
  }
  const Records changed = jsonRecords(folder);
  EXPECT_FALSE(CouchbaseToJsonMigrator(m_progress, root() + "/local").isMigrationNeeded(folder));
  // Having nothing to do counts as success, so the caller can go on.
  EXPECT_TRUE(migrate());
  EXPECT_EQ(jsonRecords(folder), changed);
}

TEST_F(CouchbaseToJsonMigratorTest, AnUnreadableDatabaseFailsAndLeavesNoStore) {
  ASSERT_TRUE(QDir().mkpath(userFolder("alice")));
  QFile broken(userFolder("alice") + "/db.sqlite3");
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  // An SQLite file starts with a fixed header text, so 4096 times the letter x cannot be opened as
  // a database.
  broken.write(QByteArray(4096, 'x'));
  broken.close();
  const auto before = digests(userFolder("alice"));
  // Bob's database is readable, yet the step as a whole must report failure because alice's is
  // not.
  legacyUser("bob", "legacy_v2.sql");

  quarn::testing::LogCapture log(LogLevel::ERROR);
  EXPECT_FALSE(migrate());
  EXPECT_TRUE(jsonFilesIn(userFolder("alice")).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(detail::stagingFolder(userFolder("alice"))));
  EXPECT_EQ(digests(userFolder("alice")), before);
  EXPECT_GE(log.count(LogLevel::ERROR, "CouchbaseToJsonMigrator: migration failed for"), 1U);
}

TEST_F(CouchbaseToJsonMigratorTest, NothingToMigrateSucceeds) {
  // A missing folder and a user without a database both count as done, not as an error.
  EXPECT_TRUE(migrate());  // no DBS folder at all
  ASSERT_TRUE(QDir().mkpath(userFolder("alice")));
  EXPECT_TRUE(migrate());
}

// Writes that fail (a full disk) fail the step; the legacy database and the
// record folder are as before, without a partial store.
TEST_F(CouchbaseToJsonMigratorTest, AFullDiskFailsTheStepAndKeepsTheLegacyData) {
  // Built outside the small disk, since creating a database from SQL may need more room than the
  // finished file takes.
  const QString made = makeDatabase("legacy_v3.sql", root() + "/made");
  const QByteArray database = couchbase::testing::fileBytes(made + "/db.sqlite3");
  const auto result = velmora::sys::testing::runOnSmallDisk(
      static_cast<std::size_t>(database.size()) + 8192, [&](const std::string& disk) {
        const QString local = QString::fromStdString(disk);
        const QString folder = local + "/DBS/alice/DB";
        QDir().mkpath(folder);
        QFile file(folder + "/db.sqlite3");
        // ASSERT macros return void and cannot be used in a lambda that returns bool, so a failed
        // preparation returns false.
        if (!file.open(QIODevice::WriteOnly) || file.write(database) != database.size())
          return false;
        file.close();
        CouchbaseToJsonMigrator migrator(m_progress, local);
        QObject context;
        // Empty until the callback comes, which tells "not finished yet" apart from "finished with
        // false".
        std::optional<bool> done;
        migrator.migrateIfNeeded(&context, [&](bool ok) { done = ok; });
        if (!QTest::qWaitFor([&] { return done.has_value(); }, 60000)) return false;
        const bool kept = couchbase::testing::fileBytes(folder + "/db.sqlite3") == database;
        if (*done || !kept || !jsonFilesIn(folder).isEmpty() ||
            QFileInfo::exists(detail::stagingFolder(folder))) {
          // Printed in the child, because the parent learns just whether it passed, failed or was
          // skipped.
          fprintf(stderr, "done %d, kept %d, json files %d\n", *done, kept,
                  static_cast<int>(jsonFilesIn(folder).size()));
          return false;
        }
        return true;
      });
  if (result == velmora::sys::testing::ChildResult::SKIPPED) GTEST_SKIP() << "no small disk";
  EXPECT_EQ(result, velmora::sys::testing::ChildResult::PASSED);
}

// A placement cut short by a crash is finished by the next start; a staging
// folder left behind is discarded and the copy made again.
TEST_F(CouchbaseToJsonMigratorTest, LeftoversOfACrashAreRecovered) {
  const QString folder = legacyUser("alice", "legacy_v2.sql");
  const Records expected = expectedAfterMigration(folder);
  ASSERT_TRUE(migrate());
  // The complete list of store files serves as the reference for both kinds of leftovers below.
  const QStringList files = jsonFilesIn(folder);
  ASSERT_FALSE(files.isEmpty());

  // Half the files still in the completed folder.
  ASSERT_TRUE(QDir().mkpath(detail::completedFolder(folder)));
  // Every other file goes back: of five files, 0, 2 and 4 are moved and 1 and 3 stay, which is the
  // state after a crash between two renames.
  for (int i = 0; i < files.size(); i += 2) {
    ASSERT_TRUE(
        QFile::rename(folder + "/" + files[i], detail::completedFolder(folder) + "/" + files[i]));
  }
  // The question itself finishes the placement: the next lines find all files in place although no
  // migration ran. Without that, the half-placed store could be taken for a complete one.
  EXPECT_FALSE(CouchbaseToJsonMigrator(m_progress, root() + "/local").isMigrationNeeded(folder));
  EXPECT_EQ(jsonFilesIn(folder), files);
  EXPECT_EQ(jsonRecords(folder), expected);

  // A staging folder with no store beside it: the copy starts over.
  for (const QString& name : files) ASSERT_TRUE(QFile::remove(folder + "/" + name));
  ASSERT_TRUE(QDir().mkpath(detail::stagingFolder(folder)));
  // The temporary QFile creates an empty file and closes it at the end of the statement. Its name
  // is that of a real store file, so taking it over would lose the projects.
  QFile(detail::stagingFolder(folder) + "/projects.json").open(QIODevice::WriteOnly);
  EXPECT_TRUE(migrate());
  EXPECT_FALSE(QFileInfo::exists(detail::stagingFolder(folder)));
  EXPECT_EQ(jsonRecords(folder), expected);
}

TEST_F(CouchbaseToJsonMigratorTest, AMigrationKilledAtAnyStepEndsLikeAnUninterruptedRun) {
  // In the child process the test branches off here and migrates the folder named by the parent
  // until the marker stops it.
  if (testing::isKilledChild()) {
    CouchbaseToJsonMigrator migrator(m_progress, qEnvironmentVariable("QUARN_V11_LOCAL"));
    QObject context;
    bool finished = false;
    migrator.migrateIfNeeded(&context, [&](bool) { finished = true; });
    (void)QTest::qWaitFor([&] { return finished; }, 60000);
    std::_Exit(3);  // the marker never came
  }

  // The markers lie at different stages of the copy, from its beginning to the later kinds of
  // records.
  for (const char* killAt :
       {"StorageMigrator: removing", "StorageMigrator: migrating layer",
        "StorageMigrator: migrating crop type", "StorageMigrator: migrating company"}) {
    SCOPED_TRACE(killAt);
    // The hash of the marker text gives each kill point a folder of its own, so no clearing is
    // needed between them.
    const QString local = root() + "/" + QString::number(qHash(QString(killAt))) + "/local";
    const QString folder = makeDatabase("legacy_v2.sql", local + "/DBS/alice/DB");
    const Records expected = expectedAfterMigration(folder);
    // Taken before the child starts, and compared both after the kill and after the second run,
    // since either could touch the database.
    const auto before = digests(folder);
    ASSERT_TRUE(testing::runKilledAt(killAt, 1, {{"QUARN_V11_LOCAL", local}}));

    EXPECT_EQ(digests(folder), before);
    EXPECT_TRUE(jsonFilesIn(folder).isEmpty());  // nothing placed before the copy was whole
    // The second run happens in this process and must end with the same records as one that was
    // never killed.
    CouchbaseToJsonMigrator migrator(m_progress, local);
    QObject context;
    std::optional<bool> done;
    migrator.migrateIfNeeded(&context, [&](bool ok) { done = ok; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done.has_value(); }, 60000));
    EXPECT_TRUE(*done);
    EXPECT_EQ(jsonRecords(folder), expected);
    EXPECT_EQ(digests(folder), before);
  }
}

}  // namespace
}  // namespace migration::services
