/*
 * Checks how the user record and the latest version info are read from JSON, and how the user
 * record is kept encrypted in the main settings store. The tests that use the store share one
 * entry, so each sets or removes it itself before reading and does not rely on what another test
 * left.
 */
#include "domain/cloud/UserInfo.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/cloud/entities/LatestVersionInfo.h"
#include "domain/common/utils/EncryptionUtils.h"
#include "domain/core/edition/EditionIdentity.h"

namespace {

using cloud::entities::UserInfo;
using quarn::log::LogLevel;

// The application's main settings store, in which the user record is kept.
ApplicationSettings mainStore() { return ApplicationSettings(edition::noIdentity().name); }

TEST(UserInfo, readsTheProtectedRecord) {
  struct Case {
    const char* stored;  // null: nothing stored
    int id;
    const char* uuid;
    bool error;
  };
  // An empty store is a normal state and logs nothing. An error is logged for text that is not
  // JSON and also for "[1,2]", which is valid JSON but not an object.
  const Case cases[] = {
      {nullptr, 0, "", false},
      {R"({"id":17,"uuid":"7d0f2c1e-5a4b-4c3d-9e8f-0a1b2c3d4e5f"})", 17,
       "7d0f2c1e-5a4b-4c3d-9e8f-0a1b2c3d4e5f", false},
      {R"({"uuid":"x"})", 0, "x", false},
      {"not json", 0, "", true},
      {"[1,2]", 0, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "nothing");
    // The null case stores empty bytes and not an encrypted empty text, which would count as
    // something stored.
    mainStore().setUserInfo(c.stored ? EncryptionUtils::encryptToBase64(c.stored) : QByteArray());
    // A new capture for each case, made after the store was written, so the count covers this read
    // alone.
    const quarn::testing::LogCapture log;
    const UserInfo info = UserInfo::readFromSettings(edition::noIdentity().name);
    EXPECT_EQ(info.id(), c.id);
    EXPECT_EQ(info.uuid(), c.uuid);
    EXPECT_EQ(
        log.count(LogLevel::ERROR, "UserInfo: Failed to parse JSON when loading from settings."),
        c.error ? 1u : 0u);
  }
  // Removes the unreadable record of the last case from the shared store.
  mainStore().setUserInfo({});
}

}  // namespace

namespace {

using cloud::entities::LatestVersionInfo;

UserInfo userOf(const char* json) { return UserInfo(QJsonDocument::fromJson(json).object()); }

TEST(UserInfo, readsEachMemberOnlyInItsOwnType) {
  const UserInfo seven = userOf(R"({"uuid":"u-1","id":7})");
  EXPECT_TRUE(seven.isComplete());
  EXPECT_EQ(seven.id(), 7);
  EXPECT_FALSE(seven.isConfirmed());
  EXPECT_EQ(seven.email(), "");
  struct Case {
    const char* json;
    int id;
    bool confirmed;
    bool complete;
  };
  // Values are not converted: "7" and 7.5 both give id 0, and 1 does not count as true.
  // Completeness follows the presence of uuid in these cases, so an id alone is not enough, while
  // a uuid of null is.
  const Case cases[] = {
      {R"({"id":"7"})", 0, false, false},
      {R"({"id":7.5})", 0, false, false},
      {R"({"id":7,"is_confirmed":1})", 7, false, false},
      {R"({"uuid":null,"is_confirmed":true})", 0, true, true},
      {"{}", 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const UserInfo info = userOf(c.json);
    EXPECT_EQ(info.id(), c.id);
    EXPECT_EQ(info.isConfirmed(), c.confirmed);
    EXPECT_EQ(info.isComplete(), c.complete);
  }
  const UserInfo full = userOf(
      R"({"uuid":"u","email":"a@b.c","country":"DE","preferred_language":"de","is_confirmed":true})");
  EXPECT_EQ(full.email(), "a@b.c");
  EXPECT_EQ(full.country(), "DE");
  EXPECT_EQ(full.preferredLanguage(), "de");
  EXPECT_TRUE(full.isConfirmed());
}

TEST(UserInfo, writtenProtectedAndReadBack) {
  const UserInfo info = userOf(R"({"uuid":"u-9","id":9,"email":"pilot@example.com"})");
  info.writeToSettings(edition::noIdentity().name);
  const QByteArray stored = mainStore().getUserInfo();
  EXPECT_FALSE(stored.contains("pilot"));
  // The stored bytes are Base64, which would hide the address even without encryption, so the
  // decoded bytes are searched too.
  EXPECT_FALSE(QByteArray::fromBase64(stored).contains("pilot"));
  // Comparing the whole object shows that no member is lost on the way, including those without a
  // getter in this test.
  EXPECT_EQ(UserInfo::readFromSettings(edition::noIdentity().name).jsonObject(), info.jsonObject());
  // With the key gone, reading gives an empty record and logs no error.
  mainStore().removeKey("LoginInfo/UserInfo");
  const quarn::testing::LogCapture log;
  EXPECT_TRUE(UserInfo::readFromSettings(edition::noIdentity().name).jsonObject().isEmpty());
  EXPECT_EQ(log.count(LogLevel::ERROR), 0u);
}

TEST(LatestVersionInfo, versionAndReleaseDate) {
  const LatestVersionInfo info(
      QJsonDocument::fromJson(R"({"version":"2.4.1","release_date":"2026-11-02T08:00:00Z"})")
          .object());
  EXPECT_TRUE(info.isComplete());
  EXPECT_EQ(info.version(), "2.4.1");
  EXPECT_EQ(info.releaseDate(), QDateTime(QDate(2026, 11, 2), QTime(8, 0), Qt::UTC));
  const LatestVersionInfo noVersion(
      QJsonDocument::fromJson(R"({"release_date":"yesterday"})").object());
  // A date that cannot be read becomes an invalid QDateTime and does not stop the object from
  // being built.
  EXPECT_FALSE(noVersion.isComplete());
  EXPECT_FALSE(noVersion.releaseDate().isValid());
  EXPECT_FALSE(LatestVersionInfo().isComplete());
}

}  // namespace
