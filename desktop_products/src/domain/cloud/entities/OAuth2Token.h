#pragma once

// The user's OAuth2 token pair as a value: read from the token service's
// reply, tested for completeness and imminent expiry, and kept in the cloud
// settings with every text protected (CloudSettings).

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

namespace cloud::entities {

class OAuth2Token {
 public:
  OAuth2Token() = default;
  // "access_token", "refresh_token" and "expires_in" (seconds from now, the
  // expiry kept in whole seconds as stored); without a positive "expires_in"
  // nothing is read.
  explicit OAuth2Token(const QJsonObject& reply);

  // In the cloud settings of the edition called `editionName`. A value that
  // is missing or cannot be deciphered reads as empty; a missing expiry as
  // 1970-01-01T00:00:00 UTC.
  static OAuth2Token readFromSettings(const QString& editionName);
  // "h", "n", "s" and "t" in one change of the store: a crash leaves the
  // previous token or this one, never a mix.
  void writeToSettings(const QString& editionName) const;

  QString accessToken() const { return m_accessToken; }
  QString refreshToken() const { return m_refreshToken; }
  QString tokenType() const { return m_tokenType; }
  QDateTime expiry() const { return m_expiry; }

  // Whether the text before the access token's first dot is the URL-safe
  // Base64 of a JSON object. Nothing else of the token is examined.
  bool isJwtFormat() const;
  // Both tokens, a valid expiry and the JWT form.
  bool isComplete() const;
  // Not complete, or fewer than 300 seconds left.
  bool willSoonExpire() const;

  bool operator==(const OAuth2Token& other) const;
  bool operator!=(const OAuth2Token& other) const { return !(*this == other); }

 private:
  QString m_accessToken;
  QString m_refreshToken;
  QString m_tokenType;
  QDateTime m_expiry;
};

}  // namespace cloud::entities

Q_DECLARE_METATYPE(cloud::entities::OAuth2Token)
