#include "domain/cloud/UserInfo.h"

#include <QJsonDocument>

#include "Common/utils/Log.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/common/utils/EncryptionUtils.h"

namespace cloud::entities {

UserInfo::UserInfo(const QJsonObject& record) : m_record(record) {}

UserInfo UserInfo::readFromSettings() {
  const QByteArray stored = ApplicationSettings::instance()->getUserInfo();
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

int UserInfo::id() const { return m_record.value(QStringLiteral("id")).toInt(); }

QString UserInfo::uuid() const { return m_record.value(QStringLiteral("uuid")).toString(); }

}  // namespace cloud::entities
