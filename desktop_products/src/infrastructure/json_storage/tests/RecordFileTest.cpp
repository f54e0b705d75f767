// How the store treats record files it did not write itself: hand-made,
// damaged, unreadable, or left behind by an interrupted write.

#include "infrastructure/json_storage/JsonStorage.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QThread>
#include <QRegularExpression>

#include <sys/stat.h>

#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/testing/RunAsUnprivileged.h"
#include "domain/storage/RecordJson.h"
#include "domain/storage/testing/SampleRecords.h"
#include "infrastructure/json_storage/tests/StoreFiles.h"
#include "testing/QtPrinters.h"

namespace json_storage {
namespace {

using data::storage::testing::sampleProject;
using quarn::log::LogLevel;
using quarn::testing::LogCapture;
using testing::decodeRecordFile;
using testing::encoded;
using testing::readFile;
using testing::recordFileText;
using testing::writeFile;

// Makes the store folder before the test body runs, so that a test can plant files there before
// any JsonStorage opens it. The base class only provides the temporary root.
class RecordFileTest : public testing::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // path() points below this folder and writeFile does not create parent folders, so planting a
    // file would fail without it.
    ASSERT_TRUE(QDir().mkpath(folder()));
  }

  QJsonObject projectJson(int seed) const {
    return helpers::serializers::projectToJson(*sampleProject(seed));
  }
  // Takes the id from the serialized record, so a hand-made wrapper gets the same text that the
  // record itself carries under "uuid".
  QString idText(int seed) const { return projectJson(seed).value("uuid").toString(); }

  // The files whose names say they were set aside.
  QStringList setAside() const { return entries().filter(".unreadable-"); }

  // A store folder below a regular file: nothing can be made there, even by root.
  QString blockedFolder() const {
    // A path that continues below a regular file cannot be created whatever the permission bits
    // are, so tests using it need no unprivileged child process.
    writeFile(path("blocker"), "x");
    return path("blocker") + "/DB";
  }
};

TEST_F(RecordFileTest, aHandMadeFileLoadsItsGoodElementsAndSaysWhatItSkipped) {
  QJsonObject withUnknownMember = projectJson(2);
  withUnknownMember.insert("fromALaterVersion", QJsonObject{{"kept", true}});
  QJsonObject withoutUuid = projectJson(3);
  withoutUuid.remove("uuid");
  QJsonObject alsoWithoutUuid = projectJson(4);
  alsoWithoutUuid.remove("uuid");
  // The text is parsed back into an array because recordFileText can only build one-member
  // objects, while the next steps need elements of other shapes.
  QJsonArray elements = QJsonDocument::fromJson(recordFileText({
                                                    {idText(1), encoded(projectJson(1))},
                                                    {"not-base64", "%%% this is no record %%%"},
                                                    {idText(2), encoded(withUnknownMember)},
                                                    {"no-uuid-3", encoded(withoutUuid)},
                                                    {"no-uuid-4", encoded(alsoWithoutUuid)},
                                                })).array();
  // After both inserts the order is record 1, {}, 17, not-base64, record 2, no-uuid-3, no-uuid-4:
  // seven elements, of which three are skipped with a warning.
  elements.insert(1, QJsonObject());  // an empty object
  elements.insert(2, 17);             // not an object at all
  writeFile(path("projects.json"), QJsonDocument(elements).toJson());

  const LogCapture log;
  JsonStorage store(JsonStorage::ENCODED_JSON);
  ASSERT_TRUE(store.openStorage(folder()));
  const auto projects = store.loadProjects();
  // Compares the whole list in file order: {} and 17 give the same text, then comes the
  // undecodable element. The two records without "uuid" must not add a warning, although one
  // replaces the other.
  EXPECT_EQ(log.texts(LogLevel::WARNING),
            (std::vector<std::string>{
                "WARNING: JsonRepository: no keys present in the json object!\n",
                "WARNING: JsonRepository: no keys present in the json object!\n",
                "WARNING: JsonRepository: could not unserialize object not-base64\n"}));
  // good ones, plus the last of the two without "uuid", under the null id
  ASSERT_EQ(projects.size(), 3U);
  // Both records without "uuid" land under the null id, and the name shows that the later one,
  // seed 4, won.
  const auto nullId = store.loadProject(QUuid());
  ASSERT_TRUE(nullId);
  EXPECT_EQ(nullId->getName(), sampleProject(4)->getName());
  EXPECT_TRUE(store.loadProject(sampleProject(1)->getId()));

  // a save rewrites the file: the bad elements go, the unknown member stays
  ASSERT_TRUE(store.saveProject(*sampleProject(5)));
  // A save can answer before its write has happened, so the store is closed before the file is
  // read.
  store.closeStorage();
  const auto written = decodeRecordFile(path("projects.json"));
  // Three loaded records plus project 5 make four; the three skipped elements are gone.
  ASSERT_EQ(written.size(), 4U);
  bool sawUnknownMember = false;
  bool sawNullMember = false;
  for (const auto& element : written) {
    sawUnknownMember |= element.record.value("fromALaterVersion").toObject().value("kept").toBool();
    // The record under the null id goes back with an empty member name and still without "uuid",
    // so loading must not invent an id for it.
    sawNullMember |= element.member.isEmpty() && !element.record.contains("uuid");
  }
  EXPECT_TRUE(sawUnknownMember);
  EXPECT_TRUE(sawNullMember);
}

// Plants a record whose bytes the current serializer would not produce, saves a different one to
// force a rewrite, and then compares the untouched record byte for byte.
TEST_F(RecordFileTest, recordsNotSavedAgainAreWrittenBackAsRead) {
  // an older version's record: stored version 12, its own spacing and key order
  const QByteArray older = R"({"uuid": "00000001-0004-4abc-8d12-3456789abcde", "version": 12,
                              "name": "Old field", "layerType": 4})";
  writeFile(path("projects.json"),
            recordFileText({{"00000001-0004-4abc-8d12-3456789abcde", QString(older.toBase64())}}));
  JsonStorage store(JsonStorage::ENCODED_JSON);
  ASSERT_TRUE(store.openStorage(folder()));
  // The lookup works only because the id written out above is the one sampleProject(1) has; the
  // two must change together.
  EXPECT_EQ(store.loadProject(sampleProject(1)->getId())->metaData().getVersion(), 12);
  ASSERT_TRUE(store.saveProject(*sampleProject(2)));
  store.closeStorage();
  bool sawOlder = false;
  // Reads the wrappers directly instead of through decodeRecordFile, which parses each record and
  // so would lose the spacing and key order under test.
  for (const QJsonValue& element : QJsonDocument::fromJson(readFile(path("projects.json"))).array()) {
    const QJsonObject wrapper = element.toObject();
    if (wrapper.constBegin().key() == "00000001-0004-4abc-8d12-3456789abcde") {
      sawOlder = true;
      // QJsonDocument writes keys sorted, which would put "layerType" before "uuid". Comparing
      // bytes therefore catches a record that was parsed and serialized again.
      EXPECT_EQ(QByteArray::fromBase64(wrapper.constBegin().value().toString().toLatin1()), older);
    }
  }
  // Without this flag the test would also pass if the older record had vanished, as the comparison
  // in the loop would then never run.
  EXPECT_TRUE(sawOlder);
}

TEST_F(RecordFileTest, aTruncatedFileIsRestoredFromAGoodBackup) {
  {
    // The inner scope destroys this store, so that its writes are finished and the file and backup
    // can be compared and damaged without a store still working on them.
    JsonStorage store(JsonStorage::ENCODED_JSON);
    ASSERT_TRUE(store.openStorage(folder()));
    ASSERT_TRUE(store.saveProject(*sampleProject(1)));
    ASSERT_TRUE(store.saveProject(*sampleProject(2)));
  }
  const QByteArray good = readFile(path("projects.json"));
  // The restore can only give back both projects if the backup is as new as the file, so this is
  // checked before the damage is done.
  ASSERT_EQ(readFile(backupPath("projects.json")), good);
  // Half of the text lacks the closing bracket of the array, so it cannot be parsed as JSON.
  writeFile(path("projects.json"), good.left(good.size() / 2));

  // Capturing starts after the first store is gone, so only messages of the store that meets the
  // damage are counted.
  const LogCapture log;
  JsonStorage store(JsonStorage::ENCODED_JSON);
  ASSERT_TRUE(store.openStorage(folder()));
  EXPECT_EQ(store.loadProjects().size(), 2U);
  const auto critical = log.texts(LogLevel::CRITICAL);
  ASSERT_EQ(critical.size(), 1U);
  const std::string prefix = "CRITICAL: JsonRepository: file " + path("projects.json").toStdString() +
                             " is corrupted! Error message: ";
  // Only the start and the end of the message are fixed; the parser's own error text stands
  // between them and is not pinned down.
  EXPECT_EQ(critical[0].substr(0, prefix.size()), prefix);
  EXPECT_NE(critical[0].find(".Going to restore from the backup.\n"), std::string::npos);
  // Checked before the next save, which would change the file. The restore must put the good bytes
  // back on disk, not just load them into memory.
  EXPECT_EQ(readFile(path("projects.json")), good);
  EXPECT_TRUE(store.saveProject(*sampleProject(3)));
}

TEST_F(RecordFileTest, anEmptiedFileWithABackupIsRestoredToo) {
  {
    JsonStorage store(JsonStorage::ENCODED_JSON);
    ASSERT_TRUE(store.openStorage(folder()));
    ASSERT_TRUE(store.saveProject(*sampleProject(1)));
  }
  // A store also makes empty files when it opens, so emptiness alone is no damage. Here the backup
  // still holds a record, and that makes the difference.
  writeFile(path("projects.json"), "");  // emptied by something else
  const LogCapture log;
  JsonStorage store(JsonStorage::ENCODED_JSON);
  ASSERT_TRUE(store.openStorage(folder()));
  EXPECT_EQ(store.loadProjects().size(), 1U);
  EXPECT_EQ(log.count(LogLevel::CRITICAL, "Going to restore from the backup."), 1U);
}

// Each case pairs a file that is no JSON array with a backup that cannot replace it. The file must
// be kept under a new name while the type goes on with an empty set.
TEST_F(RecordFileTest, anUnreadableFileWithoutAGoodBackupIsSetAsideAndItsTypeStartsAfresh) {
  struct Case {
    const char* name;
    QByteArray file;
    QByteArray backup;
  };
  // The cases differ in why the file fails (cut off, wrong JSON type, empty) and in whether the
  // backup has bytes worth keeping.
  const Case cases[] = {
      {"truncated, empty backup", "[{\"a\": \"b", ""},
      {"an object, empty backup", "{}", ""},
      {"truncated, damaged backup", "[{\"a\": \"b", "[{\"a"},
      {"emptied, backup not an array", "", "{\"a\": 1}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case leaves its new layers.json and its set-aside files behind, which would
    // spoil the counts of the next one.
    ASSERT_TRUE(QDir(folder()).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(folder()));
    writeFile(path("layers.json"), c.file);
    writeFile(backupPath("layers.json"), c.backup);
    const auto layer = data::storage::testing::sampleLayer(1);

    const LogCapture log;
    JsonStorage store(JsonStorage::ENCODED_JSON);
    ASSERT_TRUE(store.openStorage(folder()));
    EXPECT_TRUE(store.setAsideFiles().isEmpty());  // not read yet
    EXPECT_TRUE(store.loadLayers().empty());
    const QStringList aside = store.setAsideFiles();
    // An empty backup is not set aside, so the first two cases give one file; the last two have a
    // damaged backup with content and give two, the record file first.
    ASSERT_EQ(aside.size(), c.backup.isEmpty() ? 1 : 2);
    // The entries are full paths, so the pattern starts at the last separator and is anchored at
    // the end: eight digits, T, six digits, Z.
    const QRegularExpression stamp("/layers\\.json\\.unreadable-\\d{8}T\\d{6}Z$");
    EXPECT_TRUE(stamp.match(aside[0]).hasMatch()) << aside[0].toStdString();
    EXPECT_EQ(readFile(aside[0]), c.file);
    if (aside.size() == 2) {
      EXPECT_EQ(readFile(aside[1]), c.backup);
    }
    // the type works again at once, and the other types never stopped
    EXPECT_TRUE(store.saveLayer(*layer));
    // False here means that no layer has the null id, not that the type is blocked: the save
    // before it succeeds and no "is refused" error is logged.
    EXPECT_FALSE(store.removeLayer(QUuid()));
    EXPECT_EQ(store.loadLayers().size(), 1U);
    EXPECT_TRUE(store.saveProject(*sampleProject(1)));
    EXPECT_TRUE(store.lastWriteError().isEmpty());
    store.closeStorage();

    EXPECT_EQ(log.count(LogLevel::CRITICAL, "is corrupted! Error message: "), 1U);
    EXPECT_EQ(log.count(LogLevel::CRITICAL, "JsonRepository: moved the unreadable file " +
                                                path("layers.json").toStdString() + " to "),
              1U);
    EXPECT_EQ(log.count(LogLevel::ERROR, "is refused"), 0U);
    // what was set aside stays byte for byte; the new file holds the new record only
    EXPECT_EQ(readFile(aside[0]), c.file);
    const auto elements = decodeRecordFile(path("layers.json"));
    ASSERT_EQ(elements.size(), 1U);
    EXPECT_EQ(elements[0].member, layer->getId().toString(QUuid::WithoutBraces));

    // A later store of the folder (the user's, after a migration's) still
    // lists them, until the user has been told.
    JsonStorage again(JsonStorage::ENCODED_JSON);
    ASSERT_TRUE(again.openStorage(folder()));
    EXPECT_EQ(again.loadLayers().size(), 1U);
    // Equality covers the order too, so a new store must list the same paths in the same sequence
    // as the one that moved the files.
    EXPECT_EQ(again.setAsideFiles(), aside);
    again.forgetSetAsideFiles();
    EXPECT_TRUE(again.setAsideFiles().isEmpty());
    again.closeStorage();
    // A third store shows that forgetting lasts beyond the store object that was told to forget.
    JsonStorage third(JsonStorage::ENCODED_JSON);
    ASSERT_TRUE(third.openStorage(folder()));
    EXPECT_TRUE(third.setAsideFiles().isEmpty());
  }
}

// The file can be read but not renamed, so the store must refuse to save layers instead of
// replacing the only copy of the damaged data.
TEST_F(RecordFileTest, anUnreadableFileThatCannotBeMovedAsideIsNeverWrittenOver) {
  writeFile(path("layers.json"), "[{\"a\": \"b");
  // QTemporaryDir makes its folder accessible to the owner only; the unprivileged child needs to
  // pass through it to reach the store folder.
  ASSERT_EQ(::chmod(QFile::encodeName(root()).constData(), 0777), 0);
  // Mode 0555 still allows listing and reading but no creating or renaming inside. It has to come
  // after the damaged file has been planted.
  ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0555), 0);
  // The log and the store live inside the child, and only a ChildResult comes back, so the lambda
  // folds its checks into one bool.
  const velmora::sys::testing::ChildResult result = velmora::sys::testing::runAsUnprivileged([&] {
    const LogCapture log;
    JsonStorage store(JsonStorage::ENCODED_JSON);
    const bool opened = store.openStorage(folder());
    // The order matters: loadLayers makes the store read the file and try to move it, and only
    // then can the save be refused.
    const bool refused = store.loadLayers().empty() &&
                         !store.saveLayer(*data::storage::testing::sampleLayer(1)) &&
                         store.setAsideFiles().isEmpty() && !store.lastWriteError().isEmpty();
    store.closeStorage();
    return opened && refused &&
           log.count(LogLevel::CRITICAL, "could not move the unreadable file " +
                                             path("layers.json").toStdString()) == 1;
  });
  ::chmod(QFile::encodeName(folder()).constData(), 0755);
  // Comes after the mode has been put back, because GTEST_SKIP leaves the test and the temporary
  // folder must be writable to be removed.
  if (result == velmora::sys::testing::ChildResult::SKIPPED) {
    GTEST_SKIP() << "cannot run as an unprivileged user, and permission bits do not stop root";
  }
  EXPECT_EQ(result, velmora::sys::testing::ChildResult::PASSED);
  EXPECT_EQ(readFile(path("layers.json")), "[{\"a\": \"b");
  EXPECT_TRUE(setAside().isEmpty());
}

TEST_F(RecordFileTest, temporariesOfInterruptedWritesAreRemovedWhenTheStoreOpens) {
  // Each name is a record file or a hidden backup followed by a dot and six characters.
  const QStringList stale = {"projects.json.AbCdEf", ".projects.json.backup.x1Y2z3",
                             "farms.json.QWERTY"};
  // Near misses that must survive: a set-aside file, a suffix of three characters, one of seven,
  // and a six-character suffix on a name that is no record file.
  const QStringList kept = {"projects.json.unreadable-20260101T000000Z", "projects.json.bak",
                            "projects.json.AbCdEfG", "notes.txt.AbCdEf"};
  for (const QString& name : stale + kept) writeFile(path(name), "partial");
  const LogCapture log;
  JsonStorage store(JsonStorage::ENCODED_JSON);
  ASSERT_TRUE(store.openStorage(folder()));
  for (const QString& name : stale) EXPECT_FALSE(QFileInfo::exists(path(name))) << name.toStdString();
  for (const QString& name : kept) EXPECT_TRUE(QFileInfo::exists(path(name))) << name.toStdString();
  EXPECT_EQ(log.count(LogLevel::NOTICE, "removed the unfinished temporary file"), 3U);
}

TEST_F(RecordFileTest, aFolderThatCannotHoldFilesGivesErrorsAndAnEmptyStore) {
  const QString storeFolder = blockedFolder();
  const LogCapture log(LogLevel::WARNING);
  JsonStorage store(JsonStorage::ENCODED_JSON);
  // Opening succeeds although nothing can be created; the trouble shows only in the log, and the
  // store then behaves as an empty one.
  EXPECT_TRUE(store.openStorage(storeFolder));
  EXPECT_EQ(log.count(LogLevel::ERROR, "JsonRepository: cannot open source " +
                                           (storeFolder + "/projects.json").toStdString()),
            1U);
  // The nine include the projects.json error counted above. Both totals are taken before anything
  // is loaded, so opening alone must produce them.
  EXPECT_EQ(log.count(LogLevel::ERROR, "JsonRepository: cannot open source "), 9U);
  EXPECT_EQ(log.count(LogLevel::WARNING, "BackupService: could not open backup file: "), 9U);
  EXPECT_TRUE(store.loadProjects().empty());
  EXPECT_TRUE(store.closeStorage());
}

// Records hold the user's clients, companies and farms: their files and backups are the owner's
// alone whatever the umask, also where an older file could be read by others.
TEST_F(RecordFileTest, recordFilesAndTheirBackupsAreTheOwnersAlone) {
  // An empty array is a valid record file, so the store keeps using it; companies.json and
  // farms.json do not exist yet, which covers both ways.
  writeFile(path("clients.json"), "[]");
  // Set explicitly because the mode of a file made by writeFile depends on the umask of whoever
  // runs the tests.
  ASSERT_EQ(::chmod(QFile::encodeName(path("clients.json")).constData(), 0644), 0);
  // With 022 a file created with default permissions would end up as 0644, so 0600 can only come
  // from the store. The umask belongs to the whole process and is put back after the store has
  // closed.
  const mode_t umask = ::umask(022);
  {
    using data::storage::testing::sampleGroup;
    JsonStorage store(JsonStorage::ENCODED_JSON);
    ASSERT_TRUE(store.openStorage(folder()));
    EXPECT_TRUE(store.saveClient(*sampleGroup<data::storage::Client>(1, 9)));
    EXPECT_TRUE(store.saveCompany(*sampleGroup<data::storage::Company>(1, 8)));
    EXPECT_TRUE(store.saveFarm(*sampleGroup<data::storage::Farm>(1, 7)));
    EXPECT_TRUE(store.closeStorage());
  }
  ::umask(umask);
  for (const QString name : {"clients.json", "companies.json", "farms.json"}) {
    for (const QString& file : {path(name), backupPath(name)}) {
      SCOPED_TRACE(file.toStdString());
      // readFile gives empty bytes for a missing file as well, so this proves that each file and
      // backup was really written.
      ASSERT_FALSE(readFile(file).isEmpty());
      struct stat status {};
      ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0);
      // The mask drops the file type bits, which st_mode also carries.
      EXPECT_EQ(status.st_mode & 0777, 0600u);
    }
  }
}

TEST_F(RecordFileTest, recordFilesMadeEmptyAtOpenAreTheOwnersAlone) {
  const mode_t umask = ::umask(022);
  {
    JsonStorage store(JsonStorage::ENCODED_JSON);
    // The answer is kept in a variable so that the umask is restored before an ASSERT can leave
    // the test.
    const bool opened = store.openStorage(folder());
    ::umask(umask);
    ASSERT_TRUE(opened);
  }
  // Without QDir::Hidden the listing leaves out the backups, whose names start with a dot.
  const QStringList made = QDir(folder()).entryList({"*.json"}, QDir::Files);
  ASSERT_FALSE(made.isEmpty());
  for (const QString& name : made) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_TRUE(readFile(path(name)).isEmpty());
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path(name)).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
  }
}

TEST_F(RecordFileTest, aFailedWriteMakesTheNextSavesAnswerFalse) {
  const QString storeFolder = blockedFolder();
  const LogCapture log(LogLevel::CRITICAL);
  JsonStorage store(JsonStorage::ENCODED_JSON);
  ASSERT_TRUE(store.openStorage(storeFolder));
  using data::storage::Farm;
  using data::storage::testing::sampleGroup;
  // The first save cannot know yet that its write will fail; once the write
  // has failed, saves say so.
  EXPECT_TRUE(store.saveFarm(*sampleGroup<Farm>(1, 7)));
  // Polls for at most five seconds until the background write has failed. Each round saves farm 2
  // again, which replaces one record, so the number of farms does not grow.
  QElapsedTimer waited;
  waited.start();
  while (store.saveFarm(*sampleGroup<Farm>(2, 7)) && waited.elapsed() < 5000) QThread::msleep(2);
  // False reports the earlier failed write and does not mean that the record was dropped: farm 3
  // is among the three counted below.
  EXPECT_FALSE(store.saveFarm(*sampleGroup<Farm>(3, 7)));
  // the changes stay in memory for a later write
  EXPECT_EQ(store.loadFarms().size(), 3U);
  EXPECT_FALSE(store.lastWriteError().isEmpty());
}

// Here permission bits block the folder instead of a file in its path, so the checks run in an
// unprivileged child; root would not be stopped.
TEST_F(RecordFileTest, anUnwritableFolderGivesErrorsAndAnEmptyStore) {
  ASSERT_EQ(::chmod(QFile::encodeName(root()).constData(), 0777), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0555), 0);
  const velmora::sys::testing::ChildResult result = velmora::sys::testing::runAsUnprivileged([&] {
    const LogCapture log(LogLevel::WARNING);
    JsonStorage store(JsonStorage::ENCODED_JSON);
    const bool opened = store.openStorage(folder());
    const bool empty = store.loadProjects().empty() && store.loadLayers().empty();
    return opened && empty && log.count(LogLevel::ERROR, "JsonRepository: cannot open source ") == 9 &&
           log.count(LogLevel::WARNING, "BackupService: could not open backup file: ") == 9;
  });
  ::chmod(QFile::encodeName(folder()).constData(), 0755);
  if (result == velmora::sys::testing::ChildResult::SKIPPED) {
    GTEST_SKIP() << "cannot run as an unprivileged user, and permission bits do not stop root";
  }
  EXPECT_EQ(result, velmora::sys::testing::ChildResult::PASSED);
}

}  // namespace
}  // namespace json_storage
