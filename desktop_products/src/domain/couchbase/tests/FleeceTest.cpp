#include "domain/couchbase/detail/Fleece.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "domain/couchbase/detail/RevisionTree.h"
#include "testing/QtPrinters.h"

namespace couchbase::detail {
namespace {

std::string bytes(const char* hex) { return QByteArray::fromHex(hex).toStdString(); }

std::string json(const std::string& blob, const SharedKeys& keys = {}) {
  return toJson(FleeceValue::root(blob), keys);
}

TEST(Fleece, theAnchorReadsAsAnObject) {
  EXPECT_EQ(json(bytes("43666F6F7001800300 7B8003")), R"({"foo":123})");
}

TEST(Fleece, valuesOfEveryKind) {
  struct Case {
    const char* hex;
    const char* json;
  };
  const Case cases[] = {
      {"007B", "123"},                                     // short int as the whole blob
      {"0FFF", "-1"},                                      // 12-bit sign
      {"08008001", "-2048"},                               // short int through the root pointer
      {"113930008002", "12345"},                           // int, 2 bytes
      {"12C01DFE8002", "-123456"},                         // int, 3 bytes, negative
      {"17EFCDAB8967452301 008005", "81985529216486895"},  // int, 8 bytes
      {"1FFFFFFFFFFFFFFFFF008005", "18446744073709551615"},  // unsigned, 8 bytes
      {"28009A9999999999B93F8005", "0.10000000000000001"},  // double, 17 digits
      {"28000000000000000440 8005", "2.5"},
      {"20000000C03F8003", "1.5"},                          // float
      {"3000", "null"},
      {"3400", "false"},
      {"3800", "true"},
      {"3C00", "null"},                                     // undefined
      {"4161 8001", R"("a")"},
      {"4F10 30313233343536373839616263646566 8009", R"("0123456789abcdef")"},  // varint length
      {"4422 5C0A 01 00 8003", R"("\"\\\n\u0001")"},         // escaped on the way out
      {"52010200 8002", R"("AQI=")"},                        // binary as Base64
      {"6002 0001 0002 8003", "[1,2]"},                      // narrow array of inline values
      {"6802 00010000 00020000 8005", "[1,2]"},              // wide array
      {"6000 8001", "[]"},
      {"4162 4161 7002 8003 3800 8004 3400 8005", R"({"a":false,"b":true})"},  // keys sorted
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hex);
    EXPECT_EQ(json(bytes(c.hex)), c.json);
  }
}

TEST(Fleece, smallIntegerKeysAreSharedKeys) {
  const SharedKeys keys = {"uuid", "foo"};
  EXPECT_EQ(json(bytes("7001 0001 007B 8003"), keys), R"({"foo":123})");
  EXPECT_THROW(json(bytes("7001 0002 007B 8003"), keys), FleeceError);  // no key 2
  const std::string blob = bytes("7001 0001 007B 8003");
  const FleeceValue dict = FleeceValue::root(blob);
  ASSERT_TRUE(dict.get("foo", keys));
  EXPECT_EQ(dict.get("foo", keys)->asInt(), 123);
  EXPECT_FALSE(dict.get("uuid", keys));
}

TEST(Fleece, damagedBlobsGiveErrorsNotReads) {
  const char* const cases[] = {
      "",              // empty
      "00",            // odd size
      "007B00",        // odd size
      "8010",          // root pointer before the start
      "8000",          // pointer to itself
      "C001",          // external pointer
      "3100",          // unknown special
      "45 6162 00 8002",  // string longer than its room
      "4F FFFF 7F 8002",   // varint length far past the end
      "4F 8080808080808080808001 8006",  // varint of 11 bytes
      "6003 0001 8002",      // more items than room
      "6FFF FFFF 0F00 8003",  // huge varint count
      "1700 8001",           // 8-byte int with 1 byte of room
      "2800 0000 8002",      // double with 2 bytes of room
      "7001 3800 0001 8003",  // key that is neither text nor number
      "6001 8001 8002",      // item pointing at the array's own header
  };
  for (const char* hex : cases) {
    SCOPED_TRACE(hex);
    EXPECT_THROW(json(bytes(hex)), FleeceError);
  }
}

TEST(Fleece, nestingHasALimit) {
  // Each array holds a pointer to the one before it.
  std::string blob = bytes("6000 6001 8002");
  for (int depth = 0; depth < 300; ++depth) blob += bytes("6001 8003");
  blob += bytes("8002");
  EXPECT_THROW(json(blob), FleeceError);
}

TEST(Fleece, encodedValuesReadBack) {
  const char* const texts[] = {
      R"({"a":1,"b":[true,false,null],"c":{"d":"text"}})",
      R"({"big":1234567890123456789,"negative":-123456,"ratio":0.10000000000000001})",
      R"({"long":"0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789"})",
      R"([])",
      R"({"\u00e9t\u00e9":"\u6cb3"})",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const QJsonDocument document = QJsonDocument::fromJson(text);
    const QJsonValue value = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    const std::string blob = encodeFleece(value);
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(json(blob))), document);
  }
  // far more than a narrow pointer reaches
  QJsonObject large;
  large.insert("text", QString(40000, 'x'));
  large.insert("n", 7);
  const std::string blob = encodeFleece(large);
  EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(json(blob))).object(), large);
}

TEST(Fleece, sharedKeysAreAnArrayOfTexts) {
  EXPECT_EQ(readSharedKeys(encodeFleece(QJsonArray{"uuid", "name"})), (SharedKeys{"uuid", "name"}));
  EXPECT_THROW(readSharedKeys(encodeFleece(QJsonArray{"uuid", 3})), FleeceError);
  EXPECT_THROW(readSharedKeys(encodeFleece(QJsonObject{{"a", "b"}})), FleeceError);
}

TEST(RevisionTree, writtenTreesReadBack) {
  const std::vector<Revision> revisions = {
      {"2-bb", Revision::kNoParent, Revision::kLeaf | Revision::kHasBody, 300, bytes("007B")},
      {"1-aa", 0, 0, 7, std::string()},
  };
  const std::string blob = writeRevisionTree(revisions);
  const auto read = readRevisionTree(blob);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 2U);
  EXPECT_EQ(read->at(0).id, "2-bb");
  EXPECT_EQ(read->at(0).sequence, 300U);
  EXPECT_EQ(read->at(0).body, bytes("007B"));
  EXPECT_EQ(read->at(1).parent, 0);
  EXPECT_TRUE(read->at(1).body.empty());
}

TEST(RevisionTree, malformedTreesAreRefused) {
  const std::string good = writeRevisionTree(
      {{"1-aa", Revision::kNoParent, Revision::kLeaf | Revision::kHasBody, 1, bytes("007B")}});
  const struct {
    const char* name;
    std::string blob;
  } cases[] = {
      {"empty", std::string()},
      {"only the terminator", bytes("00000000")},
      {"no terminator", good.substr(0, good.size() - 4)},
      {"something after the terminator", good + "x"},
      {"record longer than the blob", bytes("000000FF FFFF 82 00 00000000")},
      {"id longer than its record", bytes("00000009 FFFF 82 05 61 00000000")},
      {"parent that does not exist", bytes("0000000A 0003 82 00 01 007B 00000000")},
      {"sequence without its end", bytes("00000009 FFFF 82 00 80 00000000")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(readRevisionTree(c.blob));
  }
}

}  // namespace
}  // namespace couchbase::detail
