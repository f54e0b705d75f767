#include "domain/cloud/entities/OAuth2Token.h"

#include <QJsonDocument>

#include "domain/cloud/CloudSettings.h"
#include "domain/common/utils/EncryptionUtils.h"

namespace cloud::entities {
namespace {

using common::CloudSettings;

constexpr qint64 kSoonSeconds = 300;

QString decipher(const QByteArray& stored) {
  return stored.isEmpty() ? QString()
                          : QString::fromUtf8(EncryptionUtils::decryptFromBase64(stored));
}

}  // namespace

OAuth2Token::OAuth2Token(const QJsonObject& reply) {
  const int expiresIn = reply.value(QStringLiteral("expires_in")).toInt();
  if (expiresIn <= 0) return;
  m_accessToken = reply.value(QStringLiteral("access_token")).toString();
  m_refreshToken = reply.value(QStringLiteral("refresh_token")).toString();
  // Whole seconds, as stored: a token reads back equal to the one written.
  m_expiry = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() + expiresIn);
}

OAuth2Token OAuth2Token::readFromSettings(const QString& editionName) {
  const CloudSettings::StoredToken stored = CloudSettings(editionName).getOAuth2Token();
  OAuth2Token token;
  token.m_accessToken = decipher(stored.accessToken);
  token.m_refreshToken = decipher(stored.refreshToken);
  token.m_tokenType = decipher(stored.tokenType);
  token.m_expiry = QDateTime::fromSecsSinceEpoch(stored.expiry);
  return token;
}

void OAuth2Token::writeToSettings(const QString& editionName) const {
  CloudSettings(editionName)
      .setOAuth2Token({EncryptionUtils::encryptToBase64(m_accessToken.toLatin1()),
                       EncryptionUtils::encryptToBase64(m_refreshToken.toLatin1()),
                       EncryptionUtils::encryptToBase64(m_tokenType.toLatin1()),
                       m_expiry.isValid() ? m_expiry.toSecsSinceEpoch() : 0});
}

bool OAuth2Token::isJwtFormat() const {
  const int dot = m_accessToken.indexOf(QLatin1Char('.'));
  if (dot < 0) return false;
  const QByteArray header =
      QByteArray::fromBase64(m_accessToken.left(dot).toLatin1(), QByteArray::Base64UrlEncoding);
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(header, &error);
  return error.error == QJsonParseError::NoError && document.isObject();
}

bool OAuth2Token::isComplete() const {
  return !m_accessToken.isEmpty() && !m_refreshToken.isEmpty() && m_expiry.isValid() &&
         isJwtFormat();
}

bool OAuth2Token::willSoonExpire() const {
  return !isComplete() || QDateTime::currentDateTimeUtc().secsTo(m_expiry.toUTC()) < kSoonSeconds;
}

bool OAuth2Token::operator==(const OAuth2Token& other) const {
  return m_accessToken == other.m_accessToken && m_refreshToken == other.m_refreshToken &&
         m_tokenType == other.m_tokenType && m_expiry == other.m_expiry;
}

}  // namespace cloud::entities
