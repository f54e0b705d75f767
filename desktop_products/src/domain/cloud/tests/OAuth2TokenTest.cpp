/*
 * Checks when a token counts as a JWT, as complete and as soon to expire, and that it survives a
 * round trip through the settings. The first tests build tokens in memory from JSON through
 * tokenOf; the last one goes through CloudSettings. Its fixture therefore installs the edition
 * first and removes the login section afterwards.
 */
#include "domain/cloud/entities/OAuth2Token.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/cloud/CloudSettings.h"
#include "domain/common/utils/EncryptionUtils.h"

namespace {

using cloud::common::CloudSettings;
using cloud::entities::OAuth2Token;

// The parts of a JWT use the URL alphabet and no trailing equals signs, so the standard encoding
// would not give the form a real token has.
QString base64Url(const QByteArray& text) {
  return QString::fromLatin1(
      text.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// The lifetime is in seconds from now. The default refresh token keeps a token complete unless a
// case takes it away.
OAuth2Token tokenOf(const QString& access, int expiresIn, const QString& refresh = "r") {
  return OAuth2Token(
      QJsonObject{{"access_token", access}, {"refresh_token", refresh}, {"expires_in", expiresIn}});
}

const QString kJwt = base64Url(R"({"alg":"HS256"})") + ".e30.sig";

TEST(OAuth2Token, jwtFormIsAJsonObjectBeforeTheFirstDot) {
  struct Case {
    QString access;
    bool jwt;
  };
  // Only the part before the first dot counts: what follows may be arbitrary or empty. "[1,2]" is
  // valid JSON but no object, and ".e30.x" has nothing before its dot.
  const Case cases[] = {
      {kJwt, true},
      {base64Url(R"({"typ":"JWT"})") + ".anything.at.all", true},
      {base64Url("{}") + ".", true},
      {"no-dot-at-all", false},
      {base64Url("[1,2]") + ".e30.x", false},
      {base64Url("not json") + ".e30.x", false},
      {".e30.x", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.access.toStdString());
    EXPECT_EQ(tokenOf(c.access, 3600).isJwtFormat(), c.jwt);
  }
}

TEST(OAuth2Token, completenessAndExpiry) {
  struct Case {
    const char* name;
    OAuth2Token token;
    bool complete;
    bool soon;
  };
  // The limit for expiring soon lies at about 300 s, between the cases of 301 and 299. An
  // incomplete token counts as expiring soon whatever its lifetime, as the one without a refresh
  // token shows with 3600 s left.
  const Case cases[] = {
      {"an hour", tokenOf(kJwt, 3600), true, false},
      {"301 s", tokenOf(kJwt, 301), true, false},
      {"299 s", tokenOf(kJwt, 299), true, true},
      {"no expires_in", OAuth2Token(QJsonObject{{"access_token", kJwt}, {"refresh_token", "r"}}),
       false, true},
      {"expires_in 0", tokenOf(kJwt, 0), false, true},
      {"no refresh token", tokenOf(kJwt, 3600, ""), false, true},
      {"not a JWT", tokenOf("plain", 3600), false, true},
      {"default", OAuth2Token(), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.token.isComplete(), c.complete);
    EXPECT_EQ(c.token.willSoonExpire(), c.soon);
  }
  const OAuth2Token hour = tokenOf(kJwt, 3600);
  EXPECT_NEAR(QDateTime::currentDateTime().secsTo(hour.expiry()), 3600, 2);
  // With the refresh token and the lifetime missing, the access token is not kept either, and the
  // getter returns an empty string.
  EXPECT_EQ(OAuth2Token(QJsonObject{{"access_token", kJwt}}).accessToken(), "");
}

class OAuth2TokenSettings : public ::testing::Test {
 protected:
  void SetUp() override { application::testing::installTestEdition(); }
  // Removes the whole section, because clearOAuth2Token would leave the token type behind for the
  // next test.
  void TearDown() override {
    CloudSettings(application::testing::testEditionName())
        .removeSection(CloudSettings::toString(CloudSettings::Section::LOGIN_INFO));
  }
};

TEST_F(OAuth2TokenSettings, writtenAndReadBackEqualAndClearingKeepsTheType) {
  const OAuth2Token token = tokenOf(kJwt, 3600);
  token.writeToSettings(application::testing::testEditionName());
  const OAuth2Token read = OAuth2Token::readFromSettings(application::testing::testEditionName());
  EXPECT_EQ(read.accessToken(), token.accessToken());
  EXPECT_EQ(read.refreshToken(), token.refreshToken());
  // Equal to the token written, expiry included: a caller that compares
  // before writing again (the sign-in does) writes nothing.
  EXPECT_EQ(read, token);

  // Another token type makes another token.
  CloudSettings(application::testing::testEditionName())
      .setTokenType(EncryptionUtils::encryptToBase64("Bearer"));
  // The type was stored encrypted and is read back in clear, so readFromSettings does the
  // decrypting.
  EXPECT_EQ(OAuth2Token::readFromSettings(application::testing::testEditionName()).tokenType(),
            "Bearer");
  EXPECT_NE(OAuth2Token::readFromSettings(application::testing::testEditionName()), read);

  CloudSettings(application::testing::testEditionName()).clearOAuth2Token();
  const OAuth2Token cleared =
      OAuth2Token::readFromSettings(application::testing::testEditionName());
  EXPECT_EQ(cleared.accessToken(), "");
  EXPECT_EQ(cleared.refreshToken(), "");
  // A cleared expiry reads as the epoch, a valid date in the past and not an invalid QDateTime.
  EXPECT_EQ(cleared.expiry(), QDateTime::fromSecsSinceEpoch(0));
  EXPECT_FALSE(cleared.isComplete());
  EXPECT_TRUE(cleared.willSoonExpire());
  EXPECT_FALSE(CloudSettings(application::testing::testEditionName()).getTokenType().isEmpty());
}

}  // namespace
