/*
 * Tests CouchBaseLite from the outside, against database files built from SQL fixtures in both row
 * layouts. Most tests open a fresh database, call the public methods and compare results, status
 * codes and exact log lines, since several failures look alike in the return value and differ only
 * in what is logged. A LogCapture counts what is logged during its lifetime, so it is declared
 * inside the scope whose messages it should see. The last test feeds the library log directly to
 * check how its messages reach the application's log.
 */
#include "domain/couchbase/CouchBaseLite.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "Common/utils/testing/LogCapture.h"
#include "domain/couchbase/detail/LibraryLog.h"
#include "domain/couchbase/tests/LegacyFixture.h"
#include "testing/QtPrinters.h"

namespace {

using couchbase::testing::fileBytes;
using quarn::log::LogLevel;
using quarn::testing::LogCapture;
using Data = CouchBaseLite::CouchBaseLiteVariantData;

const std::string kProject = "00000001-0004-4abc-8d12-3456789abcde";
// Marked as deleted in the fixtures but still holding a body: its content can be read, yet no
// query returns it.
const std::string kDeleted = "00000004-0004-4abc-8d12-3456789abcde";
// Opening the database succeeds with this document in it; only reading its content fails.
const std::string kNotFleece = "00000005-0004-4abc-8d12-3456789abcde";
// Its layerType can still be read, so queries on that property find it, while reading its
// description or its whole content fails.
const std::string kDamaged = "00000006-0004-4abc-8d12-3456789abcde";

QJsonObject parse(const std::string& json) {
  return QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
}

// `value` is inserted as raw JSON, so a text must bring its own quotes. `columns` is a
// comma-separated run of column arrays without outer brackets. idsWhere("layerType", "4") gives
// {"WHAT":[["._id"]],"WHERE":["=",[".layerType"],4]}.
std::string idsWhere(const std::string& property, const std::string& value,
                     const std::string& columns = R"(["._id"])") {
  return R"({"WHAT":[)" + columns + R"(],"WHERE":["=",[".)" + property + R"("],)" + value + "]}";
}

// A row that lost all its columns becomes "-", so it still counts and shows in a comparison.
std::vector<std::string> firstColumn(const CouchBaseLite::Rows& rows) {
  std::vector<std::string> ids;
  for (const auto& row : rows) ids.push_back(row.empty() ? std::string("-") : row.front().text);
  return ids;
}

class CouchBaseLiteTest : public couchbase::testing::LegacyDatabaseTest {};

// The same expectations run against both layouts, so callers need not know which one a file has.
TEST_F(CouchBaseLiteTest, readsBothLayoutsOfTheDatabase) {
  for (const char* fixture : {"legacy_v2.sql", "legacy_v3.sql"}) {
    SCOPED_TRACE(fixture);
    CouchBaseLite db;
    ASSERT_TRUE(db.openDB(makeDatabase(fixture).toStdString()));
    EXPECT_TRUE(db.isDBOpened());
    const QJsonObject project = parse(db.getDocumentContent(kProject));
    EXPECT_EQ(project.value("name").toString(), "Field one");
    EXPECT_EQ(project.value("layerType").toInt(), 4);  // a shared key
    EXPECT_EQ(project.value("fieldSize").toDouble(), 12.5);
    const QJsonObject options =
        parse(db.getDocumentContent("00000002-0000-4abc-8d12-3456789abcde")).value("processingOptions").toObject();
    // This is 2^40 + 1, too large for toInt(), which would return its default 0.
    EXPECT_EQ(options.value("frames").toVariant().toLongLong(), 1099511627777LL);
    // Beyond 2^53 a double no longer holds every integer, so this value would be rounded if it
    // passed through one on the way. Reading it as a 64-bit integer proves that all digits
    // survive.
    EXPECT_EQ(parse(db.getDocumentContent("00000004-0000-4abc-8d12-3456789abcde"))
                  .value("serial")
                  .toVariant()
                  .toLongLong(),
              1234567890123456789LL);
    EXPECT_EQ(options.value("offset").toInt(), -123456);
    EXPECT_EQ(options.value("ratio").toDouble(), 0.1);
    EXPECT_TRUE(db.closeDB());
    EXPECT_FALSE(db.isDBOpened());
  }
}

TEST_F(CouchBaseLiteTest, aFolderWithoutADatabaseIsNotGivenOne) {
  const LogCapture log;
  CouchBaseLite db;
  EXPECT_FALSE(db.openDB(root().toStdString()));
  EXPECT_FALSE(QFile::exists(root() + "/db.sqlite3"));
  EXPECT_EQ(log.count(LogLevel::ERROR, "Couchbase: failed to open db : "), 1U);
}

// Each file must be refused with one log line and keep its bytes. The byte comparison matters
// because the database is opened for writing, so a refusal could still leave traces.
TEST_F(CouchBaseLiteTest, truncatedOrForeignFilesAreRefusedAndLeftAsTheyAre) {
  const QString folder = makeDatabase("legacy_v2.sql");
  const QByteArray whole = fileBytes(folder + "/db.sqlite3");
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  // The cases fail at different points. Half a database can keep a valid header, text has none,
  // and SQLite takes a file of zero bytes for a new, empty database, which only the schema check
  // refuses.
  const Case cases[] = {
      {"truncated", whole.left(whole.size() / 2)},
      {"not SQLite", QByteArray("this is a text file, not a database\n").repeated(200)},
      {"empty", QByteArray()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = root() + "/" + c.name;
    QDir().mkpath(path);
    QFile file(path + "/db.sqlite3");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.bytes);
    file.close();
    // Created anew for each case, so the expected count of one belongs to this file alone.
    const LogCapture log;
    CouchBaseLite db;
    EXPECT_FALSE(db.openDB(path.toStdString()));
    EXPECT_EQ(log.count(LogLevel::ERROR, "Couchbase: failed to open db : "), 1U);
    EXPECT_EQ(fileBytes(path + "/db.sqlite3"), c.bytes);
  }
  // a SQLite database of another program
  const QString other = root() + "/other";
  QDir().mkpath(other);
  QProcess sqlite;
  sqlite.setWorkingDirectory(other);
  // Needs the sqlite3 command line tool. The result is a sound database whose user_version is 0,
  // so it passes the damage check and is refused for its version, as the longer log text below
  // confirms.
  sqlite.start("sqlite3", {"db.sqlite3", "CREATE TABLE notes(text); INSERT INTO notes VALUES('x');"});
  ASSERT_TRUE(sqlite.waitForFinished(10000));
  const QByteArray notes = fileBytes(other + "/db.sqlite3");
  const LogCapture log;
  CouchBaseLite db;
  EXPECT_FALSE(db.openDB(other.toStdString()));
  EXPECT_EQ(log.count(LogLevel::ERROR, "Couchbase: failed to open db : not a document database"), 1U);
  EXPECT_EQ(fileBytes(other + "/db.sqlite3"), notes);
}

// All three cases return the same empty text, so only the log line tells a missing document from
// one that cannot be decoded.
TEST_F(CouchBaseLiteTest, documentsThatCannotBeReadGiveEmptyTextAndTheirLine) {
  CouchBaseLite db;
  ASSERT_TRUE(db.openDB(makeDatabase("legacy_v2.sql").toStdString()));
  const struct {
    std::string id;
    const char* line;
  } cases[] = {
      {"no-such-document", "Couchbase: failed to get document 'no-such-document' : not found"},
      {kNotFleece, "Couchbase: failed to get document content(decode json)'" },
      {kDamaged, "Couchbase: failed to get document content(decode json)'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const LogCapture log;
    EXPECT_EQ(db.getDocumentContent(c.id), "");
    EXPECT_EQ(log.count(LogLevel::ERROR, c.line), 1U);
  }
}

TEST_F(CouchBaseLiteTest, withNoDatabaseOpenEveryOperationSaysSo) {
  const LogCapture log;
  CouchBaseLite db;
  CouchBaseLite::Rows rows;
  EXPECT_FALSE(db.createDocument("a", "{}"));
  EXPECT_FALSE(db.updateDocument("a", "{}"));
  EXPECT_EQ(db.getDocumentContent("a"), "");
  EXPECT_FALSE(db.markDocumentAsDeleted("a"));  // nothing was deleted
  // With no database open a document counts as deleted, the same answer as for an id that was
  // never stored.
  EXPECT_TRUE(db.checkDocumentDeleted("a"));
  EXPECT_EQ(db.runQuery(idsWhere("_id", "\"a\""), rows), CouchBaseLite::kNoDatabase);
  EXPECT_TRUE(rows.empty());
  // Closing without an open database succeeds and logs a notice, not an error, which is why it is
  // absent from the list below.
  EXPECT_TRUE(db.closeDB());
  // The whole list is compared, so order and number count too. The "get" line appears twice: once
  // from getDocumentContent() and once from checkDocumentDeleted().
  EXPECT_EQ(log.texts(LogLevel::ERROR),
            (std::vector<std::string>{
                "ERROR: Couchbase: can't create project document in closed store.\n",
                "ERROR: Couchbase: can't update project document in closed store.\n",
                "ERROR: Couchbase: can't get project document from closed store.\n",
                "ERROR: Couchbase: can't delete project document in closed store.\n",
                "ERROR: Couchbase: can't get project document from closed store.\n",
                "ERROR: Couchbase: can't execute query on closed store.\n"}));
  EXPECT_EQ(log.count(LogLevel::NOTICE, "Couchbase: store already closed or was not opened."), 1U);
}

// The ids are compared in order, which is that of the sequences, not of the ids themselves.
TEST_F(CouchBaseLiteTest, queriesSelectByIdOrTopLevelPropertyAndSkipDeletedDocuments) {
  CouchBaseLite db;
  ASSERT_TRUE(db.openDB(makeDatabase("legacy_v3.sql").toStdString()));
  struct Case {
    std::string query;
    std::vector<std::string> ids;
  };
  // kDamaged is expected under layerType 4 because matching reads only the queried property. An id
  // given as the number 4 compiles and runs, but matches nothing.
  const Case cases[] = {
      {idsWhere("layerType", "4"),
       {kProject, "00000002-0004-4abc-8d12-3456789abcde", "00000003-0004-4abc-8d12-3456789abcde",
        "legacy-project-7", kDamaged}},
      {idsWhere("layerType", "1"), {"00000001-0001-4abc-8d12-3456789abcde"}},
      {idsWhere("layerType", "-1"), {"00000005-0000-4abc-8d12-3456789abcde"}},
      {idsWhere("displayName", "\"Wheat\""), {"00000001-000a-4abc-8d12-3456789abcde"}},
      {idsWhere("_id", "\"" + kProject + "\""), {kProject}},
      {idsWhere("_id", "\"" + kDeleted + "\""), {}},  // deleted: no match
      {idsWhere("_id", "4"), {}},
      {idsWhere("layerType", "\"4\""), {}},  // a text is no number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    CouchBaseLite::Rows rows;
    // A query without matches is a success with no rows, not a failure.
    EXPECT_EQ(db.runQuery(c.query, rows), CouchBaseLite::kQuerySucceeded);
    EXPECT_EQ(firstColumn(rows), c.ids);
  }
}

// Apart from the two that are no JSON object at all, each text breaks one rule: no WHERE, no
// columns, an operator other than "=", a nested property path, a list as the value, or an
// additional key.
TEST_F(CouchBaseLiteTest, queryTextsOutsideTheTwoShapesDoNotCompile) {
  CouchBaseLite db;
  ASSERT_TRUE(db.openDB(makeDatabase("legacy_v2.sql").toStdString()));
  const char* const texts[] = {
      "", "not json", R"({"WHAT":[["._id"]]})", R"({"WHAT":[],"WHERE":["=",["._id"],"a"]})",
      R"({"WHAT":[["._id"]],"WHERE":["<",[".layerType"],4]})",
      R"({"WHAT":[["._id"]],"WHERE":["=",[".a.b"],4]})",
      R"({"WHAT":[["._id"]],"WHERE":["=",[".layerType"],[4]]})",
      R"({"WHAT":[["._id"]],"WHERE":["=",[".layerType"],4],"ORDER_BY":[]})",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const LogCapture log;
    CouchBaseLite::Rows rows;
    // An own status separates a refused query from one that ran and found nothing.
    EXPECT_EQ(db.runQuery(text, rows), CouchBaseLite::kQueryNotCompiled);
    EXPECT_EQ(log.count(LogLevel::ERROR, "Couchbase: fail while compiling query: "), 1U);
  }
}

// Covers values that do not fit into a row. They are left out or emptied, the query goes on, and
// the status reports it; when several such things happen, the last one decides the status. A
// damaged value instead ends the query.
TEST_F(CouchBaseLiteTest, rowValuesAndWhatCannotBeOne) {
  CouchBaseLite db;
  ASSERT_TRUE(db.openDB(makeDatabase("legacy_v2.sql").toStdString()));
  {
    // a dictionary column is left out, the later column moves forward
    const LogCapture log;
    CouchBaseLite::Rows rows;
    EXPECT_EQ(db.runQuery(idsWhere("layerType", "1", R"(["._id"],[".targetedOperationsSettings"],[".layerType"])"),
                          rows),
              CouchBaseLite::kColumnLeftOut);
    ASSERT_EQ(rows.size(), 1U);
    // Three columns were asked for and two remain, so positions in a row do not always match
    // positions in WHAT. Here layerType moves from index 2 to index 1.
    ASSERT_EQ(rows[0].size(), 2U);
    EXPECT_EQ(rows[0][1].type, Data::kInteger);
    EXPECT_EQ(rows[0][1].integer, 1);
    EXPECT_EQ(log.count(LogLevel::ERROR, "Couchbase: Querying json object is not supported"), 1U);
  }
  {
    // a list: texts as they are, numbers and booleans as JSON, a nested list as nothing
    const LogCapture log;
    CouchBaseLite::Rows rows;
    EXPECT_EQ(db.runQuery(idsWhere("layerType", "7", R"([".tags"],[".displayName"],[".missing"])"),
                          rows),
              CouchBaseLite::kColumnLeftOut);  // the missing property came last
    ASSERT_EQ(rows.size(), 2U);
    ASSERT_EQ(rows[0].size(), 2U);
    EXPECT_EQ(rows[0][0].type, Data::kList);
    // The nested list leaves an empty text behind, so the other elements keep their positions,
    // unlike columns, which move up.
    EXPECT_EQ(rows[0][0].list, (std::vector<std::string>{"1.5", "true", "a", ""}));
    EXPECT_EQ(rows[0][1].text, "Farm one");
    EXPECT_EQ(log.count(LogLevel::ERROR, "Couchbase: Querying nested json object or array"), 1U);
    // one missing property in the first row, two in the second
    EXPECT_EQ(log.count(LogLevel::ERROR, "'data' and 'undefined' types is not supported!"), 3U);
    EXPECT_EQ(rows[1][0].type, Data::kText);  // the second farm has no tags: displayName first
  }
  {
    CouchBaseLite::Rows rows;
    // Two documents match. The first has a list with an element left out, the second has no tags
    // at all, and the status of the second replaces that of the first.
    EXPECT_EQ(db.runQuery(idsWhere("layerType", "7", R"([".tags"])"), rows),
              CouchBaseLite::kColumnLeftOut);
    // Emptied so that the size check below counts the rows of the next query only.
    rows.clear();
    // The same list read alone, with no later row to replace the status, shows the code for the
    // left-out element.
    EXPECT_EQ(db.runQuery(idsWhere("_id", "\"00000001-0007-4abc-8d12-3456789abcde\"", R"([".tags"])"), rows),
              CouchBaseLite::kListElementLeftOut);
    ASSERT_EQ(rows.size(), 1U);
  }
  {
    // a value that fails the checks in mid-scan ends the enumeration: no rows at all
    const LogCapture log;
    CouchBaseLite::Rows rows;
    // kDamaged comes last among the five matches, so the rows before it were read without trouble
    // and are still discarded. A caller gets the complete result or none.
    EXPECT_EQ(db.runQuery(idsWhere("layerType", "4", R"(["._id"],[".description"])"), rows),
              CouchBaseLite::kEnumerationFailed);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(log.count(LogLevel::ERROR, "Couchbase: fail while iterating on query result: "), 1U);
  }
  {
    // a status set before the failure stays
    CouchBaseLite::Rows rows;
    // The missing column is met before the damaged description, already in the first row, so its
    // status is set first and kept.
    EXPECT_EQ(db.runQuery(idsWhere("layerType", "4", R"([".missing"],[".description"])"), rows),
              CouchBaseLite::kColumnLeftOut);
    // The status does not tell that the enumeration failed; the missing rows do.
    EXPECT_TRUE(rows.empty());
  }
}

TEST_F(CouchBaseLiteTest, writesCreateUpdateAndMarkDeletedInBothLayouts) {
  for (const char* fixture : {"legacy_v2.sql", "legacy_v3.sql"}) {
    SCOPED_TRACE(fixture);
    const QString folder = makeDatabase(fixture);
    {
      // The inner scope ends the first connection. Everything checked after it is read through a
      // new one and so must have reached the file.
      CouchBaseLite db;
      ASSERT_TRUE(db.openDB(folder.toStdString()));
      EXPECT_TRUE(db.createDocument("new-document", R"({"layerType": 7, "displayName": "New"})"));
      EXPECT_FALSE(db.createDocument("new-document", R"({"layerType": 7})"));  // exists
      EXPECT_TRUE(db.updateDocument(kProject, R"({"layerType": 4, "name": "Renamed"})"));
      // An update needs an existing document and does not create one.
      EXPECT_FALSE(db.updateDocument("never-stored", R"({"layerType": 4})"));
      EXPECT_FALSE(db.checkDocumentDeleted(kProject));
      EXPECT_TRUE(db.markDocumentAsDeleted(kProject));
      EXPECT_TRUE(db.checkDocumentDeleted(kProject));
      // An id that was never stored counts as deleted, although marking it as deleted fails, as
      // the next line checks.
      EXPECT_TRUE(db.checkDocumentDeleted("never-stored"));
      EXPECT_FALSE(db.markDocumentAsDeleted("never-stored"));
    }
    CouchBaseLite db;
    ASSERT_TRUE(db.openDB(folder.toStdString()));
    EXPECT_EQ(parse(db.getDocumentContent("new-document")).value("displayName").toString(), "New");
    // the deleted revision keeps the last contents, but matches no query
    EXPECT_EQ(parse(db.getDocumentContent(kProject)).value("name").toString(), "Renamed");
    // The document still has its row and its body; only the deleted flag keeps it out of the
    // result.
    EXPECT_TRUE(db.runQuery(idsWhere("_id", "\"" + kProject + "\"")).empty());
    EXPECT_EQ(firstColumn(db.runQuery(idsWhere("displayName", "\"New\""))),
              std::vector<std::string>{"new-document"});
    // a deleted document of the fixture also kept its body
    EXPECT_EQ(parse(db.getDocumentContent(kDeleted)).value("name").toString(), "Deleted field");
    EXPECT_TRUE(db.checkDocumentDeleted(kDeleted));
  }
}

// Each of the three writes must report failure, leave the old content readable and log its own
// line.
TEST_F(CouchBaseLiteTest, aWriteThatFailsChangesNothing) {
  const QString folder = makeDatabase("legacy_v2.sql");
  // An index made by the original engine calls its own SQL functions; SQLite
  // refuses writes to the table then.
  QProcess sqlite;
  sqlite.setWorkingDirectory(folder);
  // Done in two steps because SQLite would reject a CREATE INDEX that names an unknown function. A
  // plain index is made first, then its stored SQL text is replaced. The doubled quotes around
  // name are an escaped quote inside the SQL literal.
  sqlite.start("sqlite3", {"db.sqlite3",
                           "CREATE INDEX kv_fl ON kv_default(key); PRAGMA writable_schema=ON; "
                           "UPDATE sqlite_master SET sql='CREATE INDEX kv_fl ON "
                           "kv_default(fl_value(body, ''name''))' WHERE name='kv_fl';"});
  ASSERT_TRUE(sqlite.waitForFinished(10000));
  // waitForFinished() only tells that the tool ended. Without the exit code a failed set-up would
  // show up later as writes that unexpectedly succeed.
  ASSERT_EQ(sqlite.exitCode(), 0) << sqlite.readAllStandardError().toStdString();

  const LogCapture log;
  CouchBaseLite db;
  // The index must not prevent opening or reading; only writes are affected.
  ASSERT_TRUE(db.openDB(folder.toStdString()));
  const std::string before = db.getDocumentContent(kProject);
  EXPECT_FALSE(db.createDocument("new-document", R"({"layerType": 7})"));
  EXPECT_FALSE(db.updateDocument(kProject, R"({"layerType": 4, "name": "Renamed"})"));
  EXPECT_FALSE(db.markDocumentAsDeleted(kProject));
  EXPECT_EQ(db.getDocumentContent(kProject), before);
  EXPECT_EQ(log.count(LogLevel::ERROR, "Couchbase: failed to create document 'new-document' : "), 1U);
  // The expected text has two spaces after "failed"; the comparison depends on them.
  EXPECT_EQ(log.count(LogLevel::ERROR, "Couchbase: failed  to update document '" + kProject + "' :"), 1U);
  EXPECT_EQ(log.count(LogLevel::ERROR, "Couchbase: failed to mark document as deleted : "), 1U);
  // and a body that is no JSON is no write either
  EXPECT_FALSE(db.createDocument("other", "not json"));
  // Content that cannot be encoded is logged as a warning, while a write refused by the database
  // is an error.
  EXPECT_EQ(log.count(LogLevel::WARNING, "Couchbase: Failed to encode JSON content while creating document : "), 1U);
}

TEST_F(CouchBaseLiteTest, documentsOnlyInTheWriteAheadLogAreRead) {
  const QString folder = makeDatabase("legacy_wal.sql");
  const QString copy = folder + "/copy";
  // Without this file the test would prove nothing about the log. SQLite finds it by its name
  // beside the database.
  ASSERT_TRUE(QFile::exists(copy + "/db.sqlite3-wal"));
  {
    // the main file alone does not hold them
    const QString mainOnly = root() + "/main-only";
    QDir().mkpath(mainOnly);
    QFile::copy(copy + "/db.sqlite3", mainOnly + "/db.sqlite3");
    CouchBaseLite db;
    // Both outcomes are accepted: the main file alone may be refused, or it may open without the
    // document. Only opening it and finding content would be wrong, as the document would then not
    // be in the log alone.
    EXPECT_FALSE(db.openDB(mainOnly.toStdString()) && !db.getDocumentContent(kProject).empty());
  }
  CouchBaseLite db;
  ASSERT_TRUE(db.openDB(copy.toStdString()));
  EXPECT_EQ(parse(db.getDocumentContent(kProject)).value("name").toString(), "Only in the log");
  EXPECT_EQ(db.runQuery(idsWhere("layerType", "7")).size(), 1U);
}

// The messages in the table are passed to libraryLog() with a level chosen by the test, so the
// table checks the mapping alone and not the levels that onSqliteLog() derives.
TEST_F(CouchBaseLiteTest, theDatabaseLogReachesTheApplicationLogThroughItsMapping) {
  CouchBaseLite db;
  using couchbase::detail::LibraryLevel;
  using couchbase::detail::LogDomain;
  struct Case {
    LogDomain domain;
    LibraryLevel level;
    const char* text;
    const char* line;  // nullptr: not logged
  };
  // Dropping is not only a matter of thresholds: VERBOSE is dropped although the lower DEBUG gets
  // through. The automatic index warning is dropped in the unnamed domain only, since the same
  // text under DB is logged, and so is another SQLite code in the unnamed domain. NONE, the
  // highest level, arrives as a notice.
  const Case cases[] = {
      {LogDomain::DATABASE, LibraryLevel::DEBUG, "d", "DEBUG: Couchbase [DB] original log: d\n"},
      {LogDomain::DATABASE, LibraryLevel::VERBOSE, "v", nullptr},
      {LogDomain::DEFAULT, LibraryLevel::INFO, "i", "INFO: Couchbase [] original log: i\n"},
      {LogDomain::SYNC, LibraryLevel::WARNING, "w", "WARNING: Couchbase [Sync] original log: w\n"},
      {LogDomain::DEFAULT, LibraryLevel::WARNING, "SQLite error (code 284): automatic index", nullptr},
      {LogDomain::DATABASE, LibraryLevel::WARNING, "SQLite error (code 284): automatic index",
       "WARNING: Couchbase [DB] original log: SQLite error (code 284): automatic index\n"},
      {LogDomain::DEFAULT, LibraryLevel::WARNING, "SQLite error (code 17): schema changed",
       "WARNING: Couchbase [] original log: SQLite error (code 17): schema changed\n"},
      {LogDomain::WEB_SOCKET, LibraryLevel::ERROR, "e", "ERROR: Couchbase [WS] original log: e\n"},
      {LogDomain::QUERY, LibraryLevel::WARNING, "below the query domain's level", nullptr},
      {LogDomain::QUERY, LibraryLevel::ERROR, "q", "ERROR: Couchbase [Query] original log: q\n"},
      {LogDomain::DEFAULT, LibraryLevel::NONE, "n", "NOTICE: Couchbase [] original log: n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Set up before enableLogging(), which takes over the application's level at the time of the
    // call.
    const LogCapture log(LogLevel::DEBUG);
    db.enableLogging(true);  // at the application's level: DEBUG lets every level through
    couchbase::detail::libraryLog(c.domain, c.level, c.text);
    const auto lines = log.lines();
    if (c.line) {
      // Checked with ASSERT because the next line reads the first element.
      ASSERT_EQ(lines.size(), 1U);
      EXPECT_EQ(lines[0].text, c.line);
    } else {
      EXPECT_TRUE(lines.empty());
    }
  }
  {
    // SQLite's own log arrives in the unnamed domain
    const LogCapture log(LogLevel::WARNING);
    db.enableLogging(true);
    CouchBaseLite other;
    // The folder does not exist, so SQLite reports code 14, which means that it cannot open the
    // file. The message arrives only if nothing in this process used SQLite before its log was
    // routed.
    EXPECT_FALSE(other.openDB((root() + "/nothing here").toStdString()));
    // At least one, because SQLite may log more than one line for a single failed open.
    EXPECT_GE(log.count(LogLevel::ERROR, "Couchbase [] original log: SQLite error (code 14): "), 1U);
  }
  {
    // the application's threshold sets the database's
    const LogCapture log(LogLevel::WARNING);
    db.enableLogging(true);
    couchbase::detail::libraryLog(LogDomain::DATABASE, LibraryLevel::INFO, "too detailed");
    couchbase::detail::libraryLog(LogDomain::DATABASE, LibraryLevel::WARNING, "kept");
    // Only the warning counts; the INFO message is below the captured level.
    EXPECT_EQ(log.lines().size(), 1U);
    db.enableLogging(false);
    couchbase::detail::libraryLog(LogDomain::DATABASE, LibraryLevel::ERROR, "dropped");
    // Still one line: with logging switched off not even an error gets through.
    EXPECT_EQ(log.lines().size(), 1U);
  }
}

}  // namespace
