#pragma once

// A shareable of the share service, in both directions: what create and
// finalize send, and what the service answers (with the temporary S3
// credentials of its layer files). The secret access key and the session
// token are credentials: never logged.

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <cstdint>

namespace cloud::entities {

struct MultipartCredentials {
  QString accessKeyId;
  QString secretAccessKey;
  QString sessionToken;
  QString region;
  QString bucket;
  QString dsmKey;
  QString ndviKey;
  QString orthoKey;

  // Empties the secrets' memory as well.
  void wipe();
};

struct ShareableProjectData {
  QString name;
  QString desktopId;
  std::int32_t id = 0;
  QString cloudId;
  QString privateLink;
  QString publicLink;
  QString editableLink;
  QDateTime uploadTime;  // UTC; null until read from an answer
  QString coordinateSystem;
  QByteArray annotations;  // a GeoJSON document
  QString orthoLayerUuid;
  QString orthoLayerName;
  QString orthoLayerPostUrl;
  QString dsmLayerUuid;
  QString dsmLayerName;
  QString dsmLayerPostUrl;
  QString indexLayerUuid;
  QString indexLayerName;
  QString indexLayerPostUrl;
  MultipartCredentials multipartCredentials;

  // One shareable object of an answer; missing or mistyped members stay
  // empty (0 for the id).
  static ShareableProjectData fromJson(const QJsonObject& object);
};

}  // namespace cloud::entities

Q_DECLARE_METATYPE(cloud::entities::ShareableProjectData)
