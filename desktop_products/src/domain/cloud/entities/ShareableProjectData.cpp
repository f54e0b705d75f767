#include "domain/cloud/entities/ShareableProjectData.h"

#include <QJsonValue>

namespace cloud::entities {
namespace {

QString text(const QJsonObject& object, const char* key) {
  return object.value(QLatin1String(key)).toString();
}

// "2021-05-04T09:30:12.345678Z" -> 09:30:12.345 UTC; a time without a
// fraction of a second does not fit and gives an invalid time.
QDateTime readUploadTime(const QString& value) {
  QString time = value.left(23);
  time.replace(QLatin1Char('T'), QLatin1Char(' '));
  QDateTime result = QDateTime::fromString(time, QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
  result.setTimeSpec(Qt::UTC);
  return result;
}

}  // namespace

void MultipartCredentials::wipe() {
  for (QString* secret : {&secretAccessKey, &sessionToken}) {
    secret->fill(QChar(0));
    secret->clear();
  }
}

ShareableProjectData ShareableProjectData::fromJson(const QJsonObject& object) {
  ShareableProjectData data;
  data.name = text(object, "name");
  data.desktopId = text(object, "desktop_id");
  data.cloudId = text(object, "cloud_id");
  data.id = object.value(QLatin1String("id")).toInt(0);
  const QJsonObject links = object.value(QLatin1String("links")).toObject();
  if (!links.isEmpty()) {
    data.privateLink = text(links, "private_link");
    data.publicLink = text(links, "readable_link");
    data.editableLink = text(links, "writable_link");
  }
  data.uploadTime = readUploadTime(text(object, "upload_time"));
  data.orthoLayerPostUrl = text(object, "layer_ortho_post_url");
  data.dsmLayerPostUrl = text(object, "layer_dsm_post_url");
  data.indexLayerPostUrl = text(object, "layer_index_post_url");
  data.orthoLayerUuid = text(object, "layer_uuid_ortho");
  data.dsmLayerUuid = text(object, "layer_uuid_dsm");
  data.indexLayerUuid = text(object, "layer_uuid_index");
  data.orthoLayerName = text(object, "layer_name_ortho");
  data.dsmLayerName = text(object, "layer_name_dsm");
  data.indexLayerName = text(object, "layer_name_index");
  const QJsonObject credentials = object.value(QLatin1String("multipart_credentials")).toObject();
  if (!credentials.isEmpty()) {
    MultipartCredentials& read = data.multipartCredentials;
    read.accessKeyId = text(credentials, "aws_access_key_id");
    read.secretAccessKey = text(credentials, "aws_secret_access_key");
    read.sessionToken = text(credentials, "aws_session_token");
    read.region = text(credentials, "aws_region");
    read.bucket = text(credentials, "bucket");
    const QJsonObject keys = credentials.value(QLatin1String("keys")).toObject();
    if (!keys.isEmpty()) {
      read.dsmKey = text(keys, "dsm");
      read.ndviKey = text(keys, "ndvi");
      read.orthoKey = text(keys, "ortho");
    }
  }
  return data;
}

}  // namespace cloud::entities
