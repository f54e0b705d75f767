// Seeded mutations of document bodies and revision trees: the reader gives
// answers or its errors, never a crash or a read outside the blob (run under
// AddressSanitizer and UndefinedBehaviorSanitizer too).

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <sqlite3.h>

#include <random>
#include <string>
#include <vector>

#include "Common/utils/testing/LogCapture.h"
#include "domain/couchbase/CouchBaseLite.h"
#include "domain/couchbase/detail/Fleece.h"
#include "domain/couchbase/detail/RevisionTree.h"
#include "domain/couchbase/tests/LegacyFixture.h"

namespace couchbase::detail {
namespace {

// Makes one to four random edits on its own copy of the blob, each at a position drawn from the
// current size. An erase can empty the blob; the loop then stops, because random() % 0 would be
// undefined.
std::string mutate(std::string blob, std::mt19937& random) {
  const int edits = 1 + static_cast<int>(random() % 4);
  for (int e = 0; e < edits && !blob.empty(); ++e) {
    const std::size_t at = random() % blob.size();
    switch (random() % 5) {
      case 0:
        // erase stops at the end of the string: at 10 in a blob of 12 bytes, a count of 8 removes
        // 2.
        blob.erase(at, 1 + random() % 8);
        break;
      case 1:
        blob.insert(at, 1, static_cast<char>(random() % 256));
        break;
      case 2:
        blob[at] = static_cast<char>(random() % 256);
        break;
      case 3:
        // Flipping bit 2 turns the string header 0x41 into 0x45, which claims 5 bytes of text
        // where 1 follows.
        blob[at] = static_cast<char>(blob[at] ^ (1 << (random() % 8)));  // one bit
        break;
      default:
        // Repeats up to 39 bytes of the blob inside itself; substr shortens a count that runs past
        // the end and returns a separate string, so the insertion does not read from what it is
        // moving.
        blob.insert(at, blob.substr(random() % blob.size(), random() % 40));
        break;
    }
  }
  return blob;
}

// Everything a reader does with a body; errors are the reader's own.
void readWhole(const std::string& blob, const SharedKeys& keys) {
  // The two reads have a try block each, so a body that fails on the way to JSON still gets its
  // lookup by key. An exception of another type leaves the function and fails the test.
  try {
    const FleeceValue root = FleeceValue::root(blob);
    (void)toJson(root, keys);
  } catch (const FleeceError&) {
  }
  try {
    const FleeceValue root = FleeceValue::root(blob);
    // A missing key skips the conversion; a value that is found is asked for an int whatever its
    // kind has become.
    if (const auto kind = root.get("layerType", keys)) (void)kind->asInt();
  } catch (const FleeceError&) {
  }
}

// The order matters: 0 to 2 are bare bodies, 3 and 4 are revision trees, and the database test
// picks its trees by these positions.
std::vector<std::string> seeds() {
  // Mixes nested objects, arrays, a number that needs more than 32 bits and texts of different
  // lengths, so that edits hit many kinds of value.
  const QJsonObject record = QJsonDocument::fromJson(R"({
      "uuid": "00000002-0000-4abc-8d12-3456789abcde", "layerType": 0, "displayName": "Layer",
      "processingOptions": {"frames": 1099511627777, "ratio": 0.1, "bands": ["RED", "NIR"]},
      "targetedOperationsSettings": {"gridSettings": {"cellSize": "2.500000"},
                                     "prescriptionRates": [{"index": 1, "rate": "10.5"}]},
      "description": "a text long enough for a varint length of its own, past fifteen"})")
                                 .object();
  const std::string wide = encodeFleece(record);
  const std::string narrow = QByteArray::fromHex("43666F6F7001800300 7B8003").toStdString();
  // A dictionary with the integer keys 0 and 1. With the keys of the test below they read as
  // "uuid" and "layerType", so the lookup in readWhole finds 5 before any edit.
  const std::string shared = QByteArray::fromHex("7002 0000 4161 0001 0005 8005").toStdString();
  return {wide, narrow, shared,
          writeRevisionTree({{"1-aa", Revision::kNoParent, Revision::kLeaf | Revision::kHasBody, 7, wide}}),
          writeRevisionTree({{"2-bb", Revision::kNoParent, Revision::kHasBody, 9, narrow},
                             {"1-aa", 0, 0, 3, std::string()}})};
}

// Takes the five seeds in turn, 20000 rounds each, and always edits a fresh seed, so damage does
// not pile up. Each result is read both as a body and as a tree, whatever it began as; the bodies
// of a tree that still parses are read too.
TEST(LegacyFuzz, mutatedBodiesAndTreesGiveErrorsNeverCrash) {
  const SharedKeys keys = {"uuid", "layerType", "displayName"};
  const std::vector<std::string> bodies = seeds();
  // The fixed seed makes a failing round come back on the next run of the same build.
  std::mt19937 random(20260327);
  for (int i = 0; i < 100000; ++i) {
    const std::string blob = mutate(bodies[static_cast<std::size_t>(i) % bodies.size()], random);
    readWhole(blob, keys);
    if (const auto tree = readRevisionTree(blob)) {
      for (const Revision& revision : *tree) readWhole(revision.body, keys);
    }
  }
}

// Needs a name other than LegacyFuzz: GoogleTest does not allow TEST and TEST_F in one suite.
class LegacyFuzzDatabaseTest : public couchbase::testing::LegacyDatabaseTest {};

// Mutated bodies stored in the database: reads, listings and queries answer.
TEST_F(LegacyFuzzDatabaseTest, mutatedStoredBodiesGiveErrorsNeverCrash) {
  const quarn::testing::LogCapture quiet(quarn::log::LogLevel::CRITICAL);
  const QString folder = makeDatabase("legacy_v2.sql");
  // A connection of the test's own, which changes the row while the reader under test has the
  // database open.
  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open((folder + "/db.sqlite3").toUtf8().constData(), &writer), SQLITE_OK);
  sqlite3_stmt* update = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(writer, "UPDATE kv_default SET body = ?1 WHERE key = ?2", -1, &update,
                               nullptr),
            SQLITE_OK);
  const std::string id = "00000002-0000-4abc-8d12-3456789abcde";
  const std::vector<std::string> bodies = seeds();
  std::mt19937 random(20260328);
  CouchBaseLite db;
  ASSERT_TRUE(db.openDB(folder.toStdString()));
  for (int i = 0; i < 300; ++i) {
    // Positions 3 and 4 of seeds(): the column gets revision trees, not bare bodies.
    const std::string body = mutate(bodies[3 + static_cast<std::size_t>(i) % 2], random);
    // SQLITE_TRANSIENT has SQLite copy the bytes while binding, so the statement does not depend
    // on the life of body.
    sqlite3_bind_blob(update, 1, body.data(), static_cast<int>(body.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(update, 2, id.c_str(), -1, SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(update), SQLITE_DONE);
    // Without the reset, SQLite would refuse the binds of the next round.
    sqlite3_reset(update);
    (void)db.getDocumentContent(id);
    (void)db.checkDocumentDeleted(id);
    CouchBaseLite::Rows rows;
    const int status =
        db.runQuery(R"({"WHAT":[["._id"],[".displayName"]],"WHERE":["=",[".layerType"],0]})", rows);
    // Which status comes back depends on the damage, so these four all pass; another one fails and
    // is printed.
    EXPECT_TRUE(status == CouchBaseLite::kQuerySucceeded || status == CouchBaseLite::kColumnLeftOut ||
                status == CouchBaseLite::kEnumerationFailed || status == CouchBaseLite::kListElementLeftOut)
        << status;
  }
  // The statement goes first: sqlite3_close refuses to close a connection that still has one.
  sqlite3_finalize(update);
  sqlite3_close(writer);
}

}  // namespace
}  // namespace couchbase::detail
