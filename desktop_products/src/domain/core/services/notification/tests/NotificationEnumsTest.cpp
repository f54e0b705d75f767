/*
 * Pins the numbers, names and counts of the notification enums as Qt's meta-object system reports
 * them. A code that is renumbered, renamed, added or removed can therefore fail here even if
 * everything still compiles.
 */
#include "domain/core/services/notification/NotificationEnums.h"

#include <gtest/gtest.h>

#include <QMetaEnum>

namespace notification {
namespace {

TEST(NotificationEnums, codeNamesAreTheEnumeratorNames) {
  struct Case {
    int value;
    const char* name;
  };
  // Samples from both ends and the middle, so an enumerator inserted between them shifts a later
  // value and is noticed.
  const Case cases[] = {{0, "NONE"},
                        {15, "FAILED_TO_CREATE_APPLICATION_PATHS"},
                        {38, "COUCHBASE_DB_USE_ATTEMPT"},
                        {57, "PROJECT_SET_CROP_VARIETY_FAILED"},
                        {71, "UNABLE_TO_START_SECOND_INSTANCE"},
                        {139, "CONFIRM_DELETE_PROJECT_COMPANY"},
                        {159, "STORAGE_MIGRATION_FAILED"},
                        {160, "IMAGES_NOT_CONNECTED"},
                        {161, "STORAGE_FOLDER_READ_ONLY"},
                        {162, "LAST_NOTIFICATON_CODE_MARKER"},
                        // unused values name nothing
                        {63, ""},
                        {148, ""},
                        {163, ""},
                        {-1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // An unknown value gives a null string, which QString compares as equal to an empty one.
    EXPECT_EQ(codeName(static_cast<Code>(c.value)), QString(c.name));
  }
}

TEST(NotificationEnums, theCatalogueHoldsEveryCodeOnce) {
  // 149 notices between NONE and the end marker.
  const QMetaEnum codes = QMetaEnum::fromType<Code>();
  // The 149 notices plus NONE and the end marker make 151.
  EXPECT_EQ(codes.keyCount(), 151);
  EXPECT_STREQ(codes.scope(), "notification");
}

TEST(NotificationEnums, typesAndTheirNames) {
  const QMetaEnum types = QMetaEnum::fromType<Type>();
  EXPECT_STREQ(types.valueToKey(-1), "INVALID");
  EXPECT_STREQ(types.valueToKey(0), "ERROR");
  EXPECT_STREQ(types.valueToKey(4), "ALERT");
  EXPECT_EQ(types.keyCount(), 6);
}

TEST(NotificationEnums, answersAreBitsOfAFlagType) {
  const QMetaEnum options = QMetaEnum::fromType<Options>();
  EXPECT_TRUE(options.isFlag());
  EXPECT_EQ(options.keyCount(), 7);
  // YES and NO are the bits 2 and 4 in some order, together 6.
  EXPECT_EQ(options.keysToValue("YES|NO"), 6);
  EXPECT_EQ(options.valueToKeys(OK | CANCEL), "OK|CANCEL");
  EXPECT_STREQ(options.valueToKey(EXTERNAL_LINK), "EXTERNAL_LINK");
}

TEST(NotificationEnums, namespaceAsksQmlForScopedNames) {
  const QMetaObject& meta = staticMetaObject;
  // The index is -1 when the class info is missing.
  const int index = meta.indexOfClassInfo("RegisterEnumClassesUnscoped");
  ASSERT_GE(index, 0);
  EXPECT_STREQ(meta.classInfo(index).value(), "false");
}

}  // namespace
}  // namespace notification
