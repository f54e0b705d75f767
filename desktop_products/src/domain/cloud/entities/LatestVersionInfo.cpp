#include "domain/cloud/entities/LatestVersionInfo.h"

namespace cloud::entities {

QString LatestVersionInfo::version() const {
  return m_record.value(QStringLiteral("version")).toString();
}

QDateTime LatestVersionInfo::releaseDate() const {
  return QDateTime::fromString(m_record.value(QStringLiteral("release_date")).toString(),
                               Qt::ISODate);
}

bool LatestVersionInfo::isComplete() const {
  return !m_record.isEmpty() && m_record.contains(QStringLiteral("version"));
}

}  // namespace cloud::entities
