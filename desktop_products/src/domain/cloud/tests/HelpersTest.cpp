/*
 * Checks the address builder and the request helpers of the cloud client without sending anything.
 * The UrlHelper test changes development settings in the store and watches what one existing
 * helper returns, so each setting must be written before the call that should see it. The
 * RequestHelpers tests feed tables of byte strings to the JSON extraction and to the masking of
 * log texts.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/cloud/helpers/RequestHelpers.h"
#include "domain/cloud/helpers/UrlHelper.h"
#include "domain/cloud/testing/CloudTestSession.h"

namespace {

using cloud::helpers::UrlHelper;
using quarn::log::LogLevel;

TEST(UrlHelper, theStagingSwitchAndItsBasesAreReadAtEveryCall) {
  application::testing::installTestEdition();
  common::helpers::CommonSettings development{application::testing::testEditionName()};
  // Built once, before the settings change, and used to the end. The different results below can
  // therefore come only from reading the settings at each call.
  const UrlHelper urls(development);
  // The build's bases are empty: production sends nothing.
  cloud::testing::setDevelopmentValue(application::testing::testEditionName(), "StagingServers",
                                      false);
  EXPECT_EQ(urls.cloudUrl(), "");
  // An endpoint is the base followed by its path, so an empty base leaves the bare path, without
  // scheme or host.
  EXPECT_EQ(urls.authEndpoint(), "/oauth2/token/");
  cloud::testing::useBase(application::testing::testEditionName(), "https://staging.example");
  struct Case {
    QString url;
    QString expected;
  };
  // The addresses are computed while the table is built, so all of them belong to the staging base
  // set just before.
  const Case cases[] = {
      {urls.cloudUrl(), "https://staging.example"},
      {urls.authEndpoint(), "https://staging.example/oauth2/token/"},
      {urls.userEndpoint(), "https://staging.example/user_account/api/v3/users/current/"},
      {urls.latestVersionEndpoint("harbour-desktop"),
       "https://staging.example/rest/license_manager/v4/product_release/harbour-desktop/latest/"},
      {urls.mixpanelEndpoint(), "https://staging.example/logging_proxy/api/v3/mp-bulk/"},
      {urls.resendConfirmationEmailUrl(),
       "https://staging.example/user_account/api/v3/resend-verification-email/"},
      {urls.sentinelHubTokenEndpoint(), "https://staging.example/tokens"},
      {urls.sentinelHubQuotaEndpoint(), "https://staging.example/quotas"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.url, c.expected);
  cloud::testing::setDevelopmentValue(application::testing::testEditionName(), "StagingServers",
                                      false);
  EXPECT_EQ(urls.cloudUrl(), "");
  EXPECT_TRUE(UrlHelper::isAuthEndpoint(QUrl("https://a.example/oauth2/token/")));
  EXPECT_FALSE(UrlHelper::isAuthEndpoint(QUrl("https://a.example/tokens")));
}

TEST(RequestHelpers, extractJsonGivesObjectsAndArraysAndOneErrorLine) {
  struct Case {
    QByteArray body;
    bool error;
    QJsonValue::Type type;
  };
  // An empty body gives Null without an error and broken text gives Null with one, so a caller
  // must look at the code as well as at the type.
  const Case cases[] = {{"", false, QJsonValue::Null},
                        {"{\"a\":1}", false, QJsonValue::Object},
                        {"[1]", false, QJsonValue::Array},
                        {"not json", true, QJsonValue::Null},
                        {"{\"a\":", true, QJsonValue::Null}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body.toStdString());
    const quarn::testing::LogCapture log;
    const auto [value, code] = cloud::helpers::request::extractJson("CommonAPI", c.body);
    EXPECT_EQ(code != QJsonParseError::NoError, c.error);
    EXPECT_EQ(value.type(), c.type);
    const auto errors = log.texts(LogLevel::ERROR);
    ASSERT_EQ(errors.size(), c.error ? 1u : 0u);
    if (c.error) {
      EXPECT_NE(errors[0].find("CommonAPI Unable to parse JSON from repl, parse error is: "),
                std::string::npos);
    }
  }
  EXPECT_EQ(cloud::helpers::request::getBadRequestCode(), 400);
}

TEST(RequestHelpers, logTextsAreCutAndTheirSecretsMasked) {
  struct Case {
    QByteArray text;
    QString expected;
  };
  // A JSON value is masked together with its quotes, past the escaped quote inside the password; a
  // form value is masked up to the next ampersand. "Refresh-Token" shows that capitals and a
  // hyphen do not hide a key, while "username" and "user" stay readable.
  const Case cases[] = {
      {R"({"detail":"bad","access_token":"abc.def","password": "p\"w"})",
       R"({"detail":"bad","access_token":***,"password": ***})"},
      {"grant_type=password&username=u&password=%2B%26&client_secret=s",
       "grant_type=password&username=u&password=***&client_secret=***"},
      {R"({"Refresh-Token":"x", "user":"u"})", R"({"Refresh-Token":***, "user":"u"})"},
      {"plain text", "plain text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(cloud::helpers::request::maskedForLog(c.text), c.expected);
  }
  // 5000 characters come back as exactly 512, so the limit holds for the whole result.
  EXPECT_EQ(cloud::helpers::request::maskedForLog(QByteArray(5000, 'x')).size(), 512);
}

}  // namespace
