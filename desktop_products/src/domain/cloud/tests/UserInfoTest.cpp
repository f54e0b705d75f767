#include "domain/cloud/UserInfo.h"

#include <gtest/gtest.h>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/common/utils/EncryptionUtils.h"

namespace {

using cloud::entities::UserInfo;
using quarn::log::LogLevel;

TEST(UserInfo, readsTheProtectedRecord) {
  struct Case {
    const char* stored;  // null: nothing stored
    int id;
    const char* uuid;
    bool error;
  };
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
    ApplicationSettings::instance()->setUserInfo(
        c.stored ? EncryptionUtils::encryptToBase64(c.stored) : QByteArray());
    const quarn::testing::LogCapture log;
    const UserInfo info = UserInfo::readFromSettings();
    EXPECT_EQ(info.id(), c.id);
    EXPECT_EQ(info.uuid(), c.uuid);
    EXPECT_EQ(
        log.count(LogLevel::ERROR, "UserInfo: Failed to parse JSON when loading from settings."),
        c.error ? 1u : 0u);
  }
  ApplicationSettings::instance()->setUserInfo({});
}

}  // namespace
