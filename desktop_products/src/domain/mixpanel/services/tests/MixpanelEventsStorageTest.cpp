/*
 * Tests the functions that write queued usage records to a user's text file and read them back,
 * each test in a temporary folder of its own. The path under test is a cycle:
 * setStorageBaseFilename picks the user's file, dumpEvents appends to it, loadEvents returns the
 * bulks of one file and moves that file aside, takeLoadedEventsFile gives its path, and
 * removeLoadedEventsFiles deletes it. The base name and the file rotator are state that outlives a
 * call, so the fixture sets the name before each test and clears both afterwards.
 */
#include "domain/mixpanel/services/MixpanelEventsStorage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "Common/utils/testing/LogCapture.h"
#include "Common/utils/testing/RunProgram.h"

namespace {

using namespace application::mixpanel;
using quarn::log::LogLevel;

const std::string kUser = "3f2b8c1d-4e5a-4b6c-8d7e-9f0a1b2c3d4e";
const QString kUserFile = QString::fromStdString(kUser) + ".mxp.txt";
// The name the full file has after rotation; the 0 goes before the extension, not after it.
const QString kUserArchive = QString::fromStdString(kUser) + ".mxp.0.txt";

// The number goes into the name and the parameters: record(2) is "Quarn app E2" with n = 2, so
// records of different numbers never compare equal.
QJsonObject record(int n) {
  return QJsonObject{{"event_name", QStringLiteral("Quarn app E%1").arg(n)},
                     {"params", QJsonObject{{"n", n}}}};
}

class MixpanelEventsStorageTest : public ::testing::Test {
 protected:
  void SetUp() override { setStorageBaseFilename(kUser); }
  void TearDown() override {
    setStorageBaseFilename({});
    resetFileRotator();
  }

  std::string folder() const { return m_dir.path().toStdString(); }
  QString path(const QString& name) const { return m_dir.filePath(name); }
  // A file that cannot be opened gives a marker text, so a missing file is not mistaken for an
  // empty one.
  QByteArray content(const QString& name) const {
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  // Replaces the whole file. A failed ASSERT here leaves only this helper; the calling test runs
  // on.
  void write(const QString& name, const QByteArray& text) const {
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  }
  QStringList files() const { return QDir(m_dir.path()).entryList(QDir::Files, QDir::Name); }

  QTemporaryDir m_dir;
};

// jq, not Qt, reads the file once the braces are back.
QByteArray readWithJq(const QString& file) {
  // The file is a run of members, each closed by a comma, with no outer braces. Dropping the last
  // byte and adding braces turns "id":[1], into {"id":[1]}. The path stands in single quotes and
  // so must not contain one.
  const auto result = quarn::testing::runProgram(
      {"sh", "-c", "printf '{%s}' \"$(head -c -1 '" + file.toStdString() + "')\" | jq -c ."}, true);
  EXPECT_TRUE(result.succeeded());
  return QByteArray::fromStdString(result.output).trimmed();
}

TEST_F(MixpanelEventsStorageTest, aWriteAppendsOneFragmentOfTheQueues) {
  dumpEvents({record(1), record(2)}, {}, folder());
  const QByteArray text = content(kUserFile);
  // One member named by a lower-case UUID, its value an array, closed by a comma. The dot matches
  // no line break, so a fragment spread over lines fails here.
  const QRegularExpression fragment(
      R"(^"[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}":\[.*\],$)");
  EXPECT_TRUE(fragment.match(QString::fromUtf8(text)).hasMatch()) << text.toStdString();
  const QJsonObject read = QJsonDocument::fromJson(readWithJq(path(kUserFile))).object();
  ASSERT_EQ(read.size(), 1);
  EXPECT_EQ(read.begin()->toArray(), (QJsonArray{record(1), record(2)}));

  // No records and one bulk: an empty array beside the bulk.
  dumpEvents({}, {QJsonArray{record(3)}}, folder());
  const QJsonObject both = QJsonDocument::fromJson(readWithJq(path(kUserFile))).object();
  // One member from the first write and two from the second, the empty record queue and the bulk.
  // A repeated member name would collapse two of them and give fewer than 3.
  ASSERT_EQ(both.size(), 3);
  QList<QJsonArray> arrays;
  // The member names are not known in advance, so the arrays are looked up by value, not by
  // position.
  for (const QJsonValue& value : both) arrays.append(value.toArray());
  EXPECT_TRUE(arrays.contains(QJsonArray()));
  EXPECT_TRUE(arrays.contains(QJsonArray{record(3)}));
  EXPECT_FALSE(text.contains('\n'));
}

TEST_F(MixpanelEventsStorageTest, aLoadReadsOneFileAndMovesItAsideUntilItsBulksAreSent) {
  dumpEvents({record(1)}, {QJsonArray{record(2)}}, folder());
  dumpEvents({}, {QJsonArray{record(3), record(4)}}, folder());
  const std::deque<QJsonArray> bulks = loadEvents(m_dir.path());
  // The first write gives [1] and [2], the second an empty array and [3, 4]: four bulks with 1 + 1
  // + 0 + 2 = 4 records. Empty arrays are returned as bulks too.
  EXPECT_EQ(bulks.size(), 4u);
  int records = 0;
  for (const QJsonArray& bulk : bulks) records += bulk.size();
  EXPECT_EQ(records, 4);

  // The file waits aside: a crash now loses nothing.
  const QString aside = takeLoadedEventsFile();
  EXPECT_TRUE(aside.startsWith(path(kUserFile) + '.')) << aside.toStdString();
  EXPECT_TRUE(QFile::exists(aside));
  EXPECT_FALSE(QFile::exists(path(kUserFile)));
  // The path is handed out once; whoever takes it has to keep it until the file can be deleted.
  EXPECT_TRUE(takeLoadedEventsFile().isEmpty());

  // Later loads of the run do not read it again.
  EXPECT_TRUE(loadEvents(m_dir.path()).empty());
  removeLoadedEventsFiles({aside});
  EXPECT_TRUE(files().isEmpty());
}

TEST_F(MixpanelEventsStorageTest, theFirstLoadOfARunReadsWhatAnEarlierRunLeftAside) {
  write(kUserFile + ".0d5e2a44-b1c3-4f6e-9a7b-8c9d0e1f2a3b.loaded",
        R"("0d5e2a44-b1c3-4f6e-9a7b-8c9d0e1f2a3b":[{"event_name":"left"}],)");
  write(kUserFile, R"("1d5e2a44-b1c3-4f6e-9a7b-8c9d0e1f2a3b":[{"event_name":"new"}],)");
  std::deque<QJsonArray> first = loadEvents(m_dir.path());
  // Each load stops after one file with records, so "new" waits for the second call.
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].at(0)["event_name"].toString(), "left");
  std::deque<QJsonArray> second = loadEvents(m_dir.path());
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].at(0)["event_name"].toString(), "new");
}

// A user who signs in later in the run finds what an earlier run left aside
// for them; a file this run moved aside is on its way and is not read again.
TEST_F(MixpanelEventsStorageTest, aLaterUserOfTheRunReadsTheirLeftoversButNotThisRunsAsideFiles) {
  // The file without a user's name is read whoever is signed in, here while kUser is set.
  write("mxp.txt", R"("aa":[{"event_name":"anonymous"}],)");
  ASSERT_EQ(loadEvents(m_dir.path()).size(), 1u);
  const QString inFlight = takeLoadedEventsFile();
  ASSERT_FALSE(inFlight.isEmpty());

  const QString laterUser = QStringLiteral("7c1d2e3f-4a5b-4c6d-8e9f-0a1b2c3d4e5f");
  setStorageBaseFilename(laterUser.toStdString());
  write(laterUser + ".mxp.txt.2e6f3b55-c2d4-4a7f-8b8c-9d0e1f2a3b4c.loaded",
        R"("bb":[{"event_name":"left"}],)");
  const std::deque<QJsonArray> leftover = loadEvents(m_dir.path());
  ASSERT_EQ(leftover.size(), 1u);
  EXPECT_EQ(leftover[0].at(0)["event_name"].toString(), "left");
  removeLoadedEventsFiles({takeLoadedEventsFile()});

  // The first user's file still lies in the folder with its records, yet this load must not return
  // it, or they would be sent twice.
  EXPECT_TRUE(loadEvents(m_dir.path()).empty());
  EXPECT_EQ(files(), QStringList{QFileInfo(inFlight).fileName()});
}

TEST_F(MixpanelEventsStorageTest, theArchiveIsReadFirstAndOthersFilesAreLeft) {
  const QString other = "9f2b8c1d-4e5a-4b6c-8d7e-9f0a1b2c3d4e.mxp.txt";
  write(other, R"("aa":[{"event_name":"other"}],)");
  write(kUserArchive, R"("bb":[{"event_name":"archive"}],)");
  write(kUserFile, R"("cc":[{"event_name":"current"}],)");
  write("mxp.txt", R"("dd":[{"event_name":"anonymous"}],)");
  QStringList order;
  // Each round reads one file and deletes it; the first load without bulks ends the loop. The
  // archive has to come first because its records are older than those in the current file.
  for (std::deque<QJsonArray> bulks; !(bulks = loadEvents(m_dir.path())).empty();) {
    order.append(bulks[0].at(0)["event_name"].toString());
    removeLoadedEventsFiles({takeLoadedEventsFile()});
  }
  EXPECT_EQ(order, (QStringList{"archive", "current", "anonymous"}));
  EXPECT_EQ(files(), QStringList{other});
}

TEST_F(MixpanelEventsStorageTest, aFileOfOnlyACommaYieldsNothingAndGoes) {
  write(kUserFile, ",");
  write(kUserArchive, "  \n");
  // One call disposes of both files: a file without records is deleted, not moved aside, and does
  // not end the search.
  EXPECT_TRUE(loadEvents(m_dir.path()).empty());
  EXPECT_TRUE(files().isEmpty());
  // No matching file: nothing happens.
  write("notes.txt", "x");
  EXPECT_TRUE(loadEvents(m_dir.path()).empty());
  EXPECT_EQ(files(), QStringList{"notes.txt"});
}

TEST_F(MixpanelEventsStorageTest, aFragmentCutByACrashLosesOnlyItself) {
  struct Case {
    const char* text;
    int arrays;  // complete members kept
  };
  // In the second case the brackets inside the string must not be taken for the end of an array,
  // so only member a is kept.
  const Case cases[] = {
      {R"("a":[{"e":1}],"b":[{"e":2}],"c":[{"e":3)", 2},
      {R"("a":[{"e":"],["}],"b")", 1},
      {R"("a":[{"e":1}],"b":)", 1},
      {R"("a":[1],"b":[2],"c":"x",)", 3},  // a value that is no array reads as an empty one
      {R"(garbage)", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    write(kUserFile, c.text);
    const quarn::testing::LogCapture log;
    const std::deque<QJsonArray> bulks = loadEvents(m_dir.path());
    EXPECT_EQ(static_cast<int>(bulks.size()), c.arrays);
    // A text that ends with a comma counts as completely written. Only the fourth case does, so
    // the other four each log one error.
    const bool cut = QByteArray(c.text).endsWith(',') == false;
    EXPECT_EQ(log.count(LogLevel::ERROR, "Mixpanel: Failed to parse offline json events file: " +
                                             path(kUserFile).toStdString()),
              cut ? 1u : 0u);
    removeLoadedEventsFiles({takeLoadedEventsFile()});
    for (const QString& name : files()) QFile::remove(path(name));
  }
}

TEST_F(MixpanelEventsStorageTest, theFileRotatesAt20000Bytes) {
  for (const int size : {19999, 20000}) {
    SCOPED_TRACE(size);
    resetFileRotator();
    for (const QString& name : files()) QFile::remove(path(name));
    // Blanks are enough, as only the size decides about rotation.
    write(kUserFile, QByteArray(size, ' '));
    dumpEvents({record(1)}, {}, folder());
    EXPECT_EQ(QFile::exists(path(kUserArchive)), size == 20000);
    // The size is checked before the write: 19999 bytes still take the new fragment and grow past
    // the limit, while at 20000 the fragment starts a new, much shorter file.
    EXPECT_EQ(QFile(path(kUserFile)).size() > size, size == 19999);
  }
}

TEST_F(MixpanelEventsStorageTest, onlyAUuidBecomesTheBaseName) {
  // A path that climbs out of the folder, a bare number, a UUID whose last digit is a star, and a
  // lone star. Each must fall back to mxp.txt with one warning.
  const char* const names[] = {"../../etc/x", "17", "3f2b8c1d-4e5a-4b6c-8d7e-9f0a1b2c3d4*", "*"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const quarn::testing::LogCapture log;
    setStorageBaseFilename(name);
    resetFileRotator();
    dumpEvents({record(1)}, {}, folder());
    EXPECT_EQ(files(), QStringList{"mxp.txt"});
    EXPECT_EQ(log.count(LogLevel::WARNING, "is not a UUID"), 1u);
    QFile::remove(path("mxp.txt"));
  }
}

// A save that runs after the folder or the signed-in user changed writes
// where the next load of that folder and user looks.
TEST_F(MixpanelEventsStorageTest, eachWriteGoesToTheFolderAndUserItNames) {
  // Both writes use the same user's name, so a rotator that held on to the first folder would put
  // record 2 there.
  QTemporaryDir earlier;
  dumpEvents({record(1)}, {}, earlier.path().toStdString());
  dumpEvents({record(2)}, {}, folder());
  ASSERT_EQ(files(), QStringList{kUserFile});
  EXPECT_EQ(QJsonDocument::fromJson(readWithJq(path(kUserFile))).object().begin()->toArray(),
            QJsonArray{record(2)});

  setStorageBaseFilename({});
  dumpEvents({record(3)}, {}, folder());
  // Sorted by name, the digit 3 comes before the letter m.
  EXPECT_EQ(files(), (QStringList{kUserFile, "mxp.txt"}));
}

}  // namespace
