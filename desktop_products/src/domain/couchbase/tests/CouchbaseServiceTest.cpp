#include "domain/couchbase/CouchbaseService.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>

#include "Common/utils/testing/LogCapture.h"
#include "domain/couchbase/CouchbaseQueries.h"
#include "domain/couchbase/tests/LegacyFixture.h"
#include "testing/QtPrinters.h"

namespace {

using quarn::log::LogLevel;
using quarn::testing::LogCapture;

const QString kProject = "00000001-0004-4abc-8d12-3456789abcde";

class CouchbaseServiceTest : public couchbase::testing::LegacyDatabaseTest {};

TEST(CouchbaseQueries, textsAreTheQueriesOfTheFormat) {
  EXPECT_EQ(couchbase::query::documentExists(kProject),
            R"({"WHAT":[["._id"]],"WHERE":["=",["._id"],"00000001-0004-4abc-8d12-3456789abcde"]})");
  EXPECT_EQ(couchbase::query::listDocumentsByType(application::ItemType::PROJECT),
            R"({"WHAT":[["._id"]],"WHERE":["=",[".layerType"],4]})");
  EXPECT_EQ(couchbase::query::listDocumentsByType(application::ItemType::INVALID),
            R"({"WHAT":[["._id"]],"WHERE":["=",[".layerType"],-1]})");
  // an id cannot leave its text
  EXPECT_EQ(couchbase::query::documentExists(R"(x"],"OR":["=)"),
            R"({"WHAT":[["._id"]],"WHERE":["=",["._id"],"x\"],\"OR\":[\"="]})");
}

TEST_F(CouchbaseServiceTest, namesItsFolderAndFile) {
  const CouchbaseService service(root() + "/");
  EXPECT_EQ(service.dbFile(), "db.sqlite3");
  EXPECT_EQ(service.dbFolder(), root() + "/");
}

TEST_F(CouchbaseServiceTest, loadsDocumentsWithTheirStatus) {
  CouchbaseService service(makeDatabase("legacy_v2.sql"));
  struct Case {
    QString id;
    int status;
    const char* line;
  };
  const Case cases[] = {
      {kProject, DocumentLoadResult::kLoaded, nullptr},
      {"00000004-0004-4abc-8d12-3456789abcde", DocumentLoadResult::kNotFound,
       "Couchbase: Document 00000004-0004-4abc-8d12-3456789abcde not found"},  // deleted
      {"unknown", DocumentLoadResult::kNotFound, "Couchbase: Document unknown not found"},
      {"00000006-0004-4abc-8d12-3456789abcde", DocumentLoadResult::kEmptyBody,
       "Couchbase: Failed to read document: 00000006-0004-4abc-8d12-3456789abcde"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id.toStdString());
    const LogCapture log;
    const DocumentLoadResult result = service.loadDocumentFromDb(c.id);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.json.empty(), c.status != DocumentLoadResult::kLoaded);
    if (c.line) {
      EXPECT_EQ(log.count(LogLevel::ERROR, c.line), 1U);
    }
  }
}

TEST_F(CouchbaseServiceTest, aFolderWithoutADatabaseStaysWithoutOne) {
  const QString folder = root() + "/empty";
  CouchbaseService service(folder);
  const LogCapture log;
  EXPECT_EQ(service.loadDocumentFromDb(kProject).status, DocumentLoadResult::kNoDatabaseFile);
  EXPECT_EQ(log.count(LogLevel::ERROR,
                      "Couchbase: Could not find projects storage, failed to open db."),
            1U);
  EXPECT_TRUE(service.listDocumentIds(application::ItemType::PROJECT).empty());
  EXPECT_EQ(log.count(LogLevel::ERROR,
                      "Couchbase: Failed to query document ids, db could not be opened"),
            1U);
  EXPECT_FALSE(service.openDb());
  EXPECT_FALSE(service.saveDocument("a", QJsonObject{{"layerType", 7}}));
  EXPECT_FALSE(service.deleteDocument("a"));
  EXPECT_FALSE(QFile::exists(folder + "/db.sqlite3"));
  EXPECT_FALSE(QFile::exists(folder));
}

TEST_F(CouchbaseServiceTest, savesCreateThenUpdate) {
  CouchbaseService service(makeDatabase("legacy_v2.sql"));
  const QJsonObject farm{{"layerType", 7}, {"displayName", "Saved farm"}};
  EXPECT_TRUE(service.saveDocument("saved", farm));
  EXPECT_TRUE(service.checkDocumentExists("saved"));
  EXPECT_TRUE(service.saveDocument("saved", QJsonObject{{"layerType", 7}, {"displayName", "Again"}}));
  EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(service.loadDocumentFromDb("saved").json))
                .object()
                .value("displayName")
                .toString(),
            "Again");
  const LogCapture log;
  EXPECT_FALSE(service.saveDocument("empty", QJsonObject()));
  EXPECT_EQ(log.texts(LogLevel::ERROR),
            std::vector<std::string>{
                "ERROR: Couchbase: Trying to save an empty document empty content: '{\n}\n', will be "
                "ignored!\n"});
}

TEST_F(CouchbaseServiceTest, deletingHidesTheDocument) {
  CouchbaseService service(makeDatabase("legacy_v2.sql"));
  ASSERT_TRUE(service.openDb());
  EXPECT_TRUE(service.checkDocumentExists(kProject));
  EXPECT_TRUE(service.deleteDocument(kProject));
  EXPECT_FALSE(service.checkDocumentExists(kProject));
  EXPECT_EQ(service.loadDocumentFromDb(kProject).status, DocumentLoadResult::kNotFound);
  const LogCapture log;
  EXPECT_FALSE(service.deleteDocument("unknown"));
  EXPECT_EQ(log.count(LogLevel::ERROR, "Couchbase: Failed to delete document unknown"), 1U);
  // what is deleted already is not there to delete
  EXPECT_FALSE(service.deleteDocument(kProject));
  EXPECT_EQ(log.count(LogLevel::ERROR, "Couchbase: Failed to delete document " + kProject.toStdString()), 1U);
}

TEST_F(CouchbaseServiceTest, existenceNeedsAnIdAndAnOpenDatabase) {
  CouchbaseService service(makeDatabase("legacy_v2.sql"));
  EXPECT_FALSE(service.checkDocumentExists(kProject));  // never opens the database
  ASSERT_TRUE(service.openDb());
  EXPECT_TRUE(service.checkDocumentExists(kProject));
  EXPECT_FALSE(service.checkDocumentExists(""));
  service.closeDB();
  EXPECT_TRUE(service.dbFolder().isEmpty());
  EXPECT_FALSE(service.openDb());
}

}  // namespace
