#pragma once

// The newest release of the edition, as the release service's reply says.

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

namespace cloud::entities {

class LatestVersionInfo {
 public:
  explicit LatestVersionInfo(const QJsonObject& record = {}) : m_record(record) {}

  // "version"; empty when missing.
  QString version() const;
  // "release_date" as an ISO 8601 date-time; invalid when missing or
  // malformed.
  QDateTime releaseDate() const;
  const QJsonObject& jsonObject() const { return m_record; }
  // Not empty, and holds "version".
  bool isComplete() const;

 private:
  QJsonObject m_record;
};

}  // namespace cloud::entities

Q_DECLARE_METATYPE(cloud::entities::LatestVersionInfo)
