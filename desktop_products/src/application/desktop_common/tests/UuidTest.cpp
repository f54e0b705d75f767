/*
 * Pins down how Uuid reads and writes text, and how it behaves in a QVariant and as a QHash key.
 * Each test starts from one sample text or from a default-built, null identifier, and compares
 * results with the text, another Uuid or a plain QUuid.
 */
#include "application/desktop_common/Uuid.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QVariant>

namespace application {
namespace {

const char kText[] = "6f3a1b2c-4d5e-4f60-8a9b-0c1d2e3f4a5b";

TEST(Uuid, textFormIsLowerCaseWithoutBraces) {
  const Uuid id = Uuid::fromQString(kText);
  EXPECT_EQ(id.toString(), kText);
  EXPECT_EQ(id.toStdString(), kText);
  EXPECT_EQ(Uuid::fromQString(id.toString()), id);
  EXPECT_EQ(Uuid::fromStdString(kText), id);
  // The wrapper must add nothing to the 128 bits of the identifier.
  EXPECT_EQ(sizeof(Uuid), 16U);
}

TEST(Uuid, nullIdentifierHasTheEmptyText) {
  const Uuid id;
  EXPECT_TRUE(id.isNull());
  EXPECT_TRUE(id.toString().isEmpty());
  EXPECT_TRUE(id.toStdString().empty());
}

TEST(Uuid, readsBracesAndUpperCaseAndRejectsOtherText) {
  struct Case {
    const char* text;
    bool parses;
  };
  // The rejected texts include one that is a digit short and one whose last character is not
  // hexadecimal.
  const Case cases[] = {
      {"{6f3a1b2c-4d5e-4f60-8a9b-0c1d2e3f4a5b}", true},
      {"6F3A1B2C-4D5E-4F60-8A9B-0C1D2E3F4A5B", true},
      {"{6F3A1B2C-4D5E-4F60-8A9B-0C1D2E3F4A5B}", true},
      {"", false},
      {"6f3a1b2c-4d5e-4f60-8a9b-0c1d2e3f4a5", false},
      {"6f3a1b2c-4d5e-4f60-8a9b-0c1d2e3f4a5z", false},
      {"not an id", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Uuid id = Uuid::fromQString(c.text);
    if (c.parses) {
      EXPECT_EQ(id.toString(), kText);
    } else {
      // Unreadable text shows up as the null identifier, so callers detect it with isNull.
      EXPECT_TRUE(id.isNull());
    }
  }
}

TEST(Uuid, travelsInVariantsUnderItsMetaTypeName) {
  const Uuid id = Uuid::fromQString(kText);
  const QVariant variant = QVariant::fromValue(id);
  EXPECT_STREQ(QMetaType::typeName(qMetaTypeId<Uuid>()), "application::Uuid");
  EXPECT_EQ(variant.value<Uuid>(), id);
}

TEST(Uuid, hashesLikeTheQUuidItHolds) {
  const Uuid id = Uuid::fromQString(kText);
  QHash<Uuid, int> byId;
  byId.insert(id, 1);
  // The key is built afresh from a QUuid, so the lookup needs equality and hash to agree.
  EXPECT_EQ(byId.value(Uuid(QUuid(kText))), 1);
  EXPECT_EQ(qHash(id), qHash(QUuid(kText)));
}

}  // namespace
}  // namespace application
