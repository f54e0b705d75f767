#include "domain/cloud/UserInfo.h"

#include <QJsonDocument>

#include <cmath>

#include "Common/utils/Log.h"
#include "domain/cloud/CloudSettings.h"
#include "domain/common/utils/EncryptionUtils.h"

namespace cloud::entities {
namespace {

QString text(const QJsonObject& record, const char* key) {
  return record.value(QLatin1String(key)).toString();
}

}  // namespace

UserInfo::UserInfo(const QJsonObject& record) : m_record(record) {}

UserInfo UserInfo::readFromSettings(const QString& editionName) {
  const QByteArray stored = common::CloudSettings(editionName).getUserInfo();
  if (stored.isEmpty()) return UserInfo();
  const QByteArray json = EncryptionUtils::decryptFromBase64(stored);
  const QJsonDocument document = QJsonDocument::fromJson(json);
  if (!document.isObject()) {
    QUARN_LOG(quarn::log::LogLevel::ERROR)
        << "UserInfo: Failed to parse JSON when loading from settings.";
    return UserInfo();
  }
  return UserInfo(document.object());
}

void UserInfo::writeToSettings(const QString& editionName) const {
  common::CloudSettings(editionName)
      .setUserInfo(
          EncryptionUtils::encryptToBase64(QJsonDocument(m_record).toJson(QJsonDocument::Compact)));
}

int UserInfo::id() const {
  // Only a whole number is an id: 7.5 and "7" read as 0.
  const QJsonValue value = m_record.value(QStringLiteral("id"));
  const double number = value.toDouble();
  return value.isDouble() && std::trunc(number) == number ? value.toInt() : 0;
}

QString UserInfo::uuid() const { return text(m_record, "uuid"); }
QString UserInfo::email() const { return text(m_record, "email"); }
QString UserInfo::country() const { return text(m_record, "country"); }
QString UserInfo::preferredLanguage() const { return text(m_record, "preferred_language"); }
bool UserInfo::isConfirmed() const {
  return m_record.value(QStringLiteral("is_confirmed")).toBool();
}

bool UserInfo::isComplete() const {
  return !m_record.isEmpty() && m_record.contains(QStringLiteral("uuid"));
}

}  // namespace cloud::entities
