#include "domain/cloud/CloudSettings.h"

namespace cloud::common {

QString CloudSettings::toString(Section section) {
  return section == Section::LOGIN_INFO ? QStringLiteral("LoginInfo") : QString();
}

QString CloudSettings::toString(Key key) {
  switch (key) {
    case Key::ACCESS_TOKEN:
      return QStringLiteral("h");
    case Key::REFRESH_TOKEN:
      return QStringLiteral("n");
    case Key::TOKEN_EXPIRY:
      return QStringLiteral("s");
    case Key::TOKEN_TYPE:
      return QStringLiteral("t");
    case Key::USER_INFO:
      return QStringLiteral("UserInfo");
  }
  return QString();
}

QByteArray CloudSettings::get(Key key) {
  return read(toString(Section::LOGIN_INFO), toString(key), QVariant(), QString()).toByteArray();
}

void CloudSettings::set(Key key, const QVariant& value) {
  write(toString(Section::LOGIN_INFO), toString(key), value, QString());
}

QByteArray CloudSettings::getAccessToken() { return get(Key::ACCESS_TOKEN); }
void CloudSettings::setAccessToken(const QByteArray& token) { set(Key::ACCESS_TOKEN, token); }
QByteArray CloudSettings::getRefreshToken() { return get(Key::REFRESH_TOKEN); }
void CloudSettings::setRefreshToken(const QByteArray& token) { set(Key::REFRESH_TOKEN, token); }
QByteArray CloudSettings::getTokenType() { return get(Key::TOKEN_TYPE); }
void CloudSettings::setTokenType(const QByteArray& type) { set(Key::TOKEN_TYPE, type); }
QByteArray CloudSettings::getUserInfo() { return get(Key::USER_INFO); }
void CloudSettings::setUserInfo(const QByteArray& info) { set(Key::USER_INFO, info); }

qint64 CloudSettings::getTokenExpiry() {
  return read(toString(Section::LOGIN_INFO), toString(Key::TOKEN_EXPIRY), QVariant(), QString())
      .toLongLong();
}

void CloudSettings::setTokenExpiry(const qint64& secondsSinceEpoch) {
  set(Key::TOKEN_EXPIRY, secondsSinceEpoch);
}

CloudSettings::StoredToken CloudSettings::getOAuth2Token() {
  const QVariantList values = readValues(toString(Section::LOGIN_INFO),
                                         {toString(Key::ACCESS_TOKEN), toString(Key::REFRESH_TOKEN),
                                          toString(Key::TOKEN_TYPE), toString(Key::TOKEN_EXPIRY)});
  return {values[0].toByteArray(), values[1].toByteArray(), values[2].toByteArray(),
          values[3].toLongLong()};
}

void CloudSettings::setOAuth2Token(const StoredToken& token) {
  writeValues(toString(Section::LOGIN_INFO), {{toString(Key::ACCESS_TOKEN), token.accessToken},
                                              {toString(Key::REFRESH_TOKEN), token.refreshToken},
                                              {toString(Key::TOKEN_EXPIRY), token.expiry},
                                              {toString(Key::TOKEN_TYPE), token.tokenType}});
}

void CloudSettings::clearOAuth2Token() {
  removeKeys(
      toString(Section::LOGIN_INFO),
      {toString(Key::TOKEN_EXPIRY), toString(Key::REFRESH_TOKEN), toString(Key::ACCESS_TOKEN)});
}

}  // namespace cloud::common
