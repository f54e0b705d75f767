#pragma once

// The cloud client's values in the section "LoginInfo" of the application's
// main settings store: the protected access token ("h"), refresh token
// ("n") and token type ("t"), the expiry in seconds since 1970 UTC ("s"),
// and the protected user record ("UserInfo"). The values are stored as the
// protector's Base64 envelopes (EncryptionUtils); this class passes bytes
// through unchanged.

#include <QByteArray>
#include <QString>

#include "application/desktop_common/settings/SettingsBase.h"

namespace cloud::common {

class CloudSettings : public ::common::helpers::SettingsBase {
 public:
  using SettingsBase::SettingsBase;

  enum class Section { LOGIN_INFO };
  enum class Key { ACCESS_TOKEN, REFRESH_TOKEN, TOKEN_EXPIRY, TOKEN_TYPE, USER_INFO };

  static QString toString(Section section);
  static QString toString(Key key);

  QByteArray getAccessToken();
  void setAccessToken(const QByteArray& token);
  QByteArray getRefreshToken();
  void setRefreshToken(const QByteArray& token);
  QByteArray getTokenType();
  void setTokenType(const QByteArray& type);
  QByteArray getUserInfo();
  void setUserInfo(const QByteArray& info);
  // 0 when absent.
  qint64 getTokenExpiry();
  void setTokenExpiry(const qint64& secondsSinceEpoch);

  // The token's four values as stored, read or written together in one
  // opening of the store: a reader never pairs one token's access token with
  // another's refresh token, and a crash leaves the previous set or the new
  // one (SettingsBase::writeValues).
  struct StoredToken {
    QByteArray accessToken;
    QByteArray refreshToken;
    QByteArray tokenType;
    qint64 expiry = 0;  // seconds since 1970 UTC, 0 when absent
  };
  StoredToken getOAuth2Token();
  void setOAuth2Token(const StoredToken& token);

  // Removes "s", "n" and "h" together; the token type and the user record
  // stay.
  void clearOAuth2Token();

 private:
  QByteArray get(Key key);
  void set(Key key, const QVariant& value);
};

}  // namespace cloud::common
