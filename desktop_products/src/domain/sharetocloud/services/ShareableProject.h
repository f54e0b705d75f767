#pragma once

// The state of one share while it runs: the temporary files of its layers,
// when it started, and the shareable as sent to and answered by the share
// service.

#include <QDateTime>
#include <QString>

#include "domain/cloud/entities/ShareableProjectData.h"

class ShareableProject {
 public:
  void setOrthoLayerFilePath(QString path) { m_orthoLayerFilePath = std::move(path); }
  QString getOrthoLayerFilePath() const { return m_orthoLayerFilePath; }
  void setIndexLayerFilePath(QString path) { m_indexLayerFilePath = std::move(path); }
  QString getIndexLayerFilePath() const { return m_indexLayerFilePath; }
  void setDSMLayerFilePath(QString path) { m_dsmLayerFilePath = std::move(path); }
  QString getDSMLayerFilePath() const { return m_dsmLayerFilePath; }
  void setStartTime(QDateTime time) { m_startTime = std::move(time); }
  QDateTime getStartTime() const { return m_startTime; }

  cloud::entities::ShareableProjectData& cloudData() { return m_cloudData; }
  const cloud::entities::ShareableProjectData& cloudData() const { return m_cloudData; }
  void setCloudData(const cloud::entities::ShareableProjectData& data) { m_cloudData = data; }

  // Back to the empty state, the credentials' memory wiped.
  void clear();

 private:
  QString m_orthoLayerFilePath;
  QString m_indexLayerFilePath;
  QString m_dsmLayerFilePath;
  QDateTime m_startTime;
  cloud::entities::ShareableProjectData m_cloudData;
};
