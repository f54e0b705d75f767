// The share service's answers: a shareable object (or a list of them for the
// history) read from the body, and the S3 address its credentials' bucket,
// region and keys become.
#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>

#include "application/desktop_common/settings/SettingsBase.h"
#include "domain/cloud/entities/ShareableProjectData.h"
#include "domain/core/edition/EditionIdentity.h"
#include "infrastructure/AwsUploader/ObjectAddress.h"
#include "tests/fuzz/harness/FuzzHarness.h"

namespace quarn::fuzz {

namespace {

void readShareable(const QJsonObject& object) {
  const auto data = cloud::entities::ShareableProjectData::fromJson(object);
  const auto& credentials = data.multipartCredentials;
  static common::helpers::CommonSettings development{edition::noIdentity().name};
  for (const QString& key : {credentials.orthoKey, credentials.dsmKey, credentials.ndviKey}) {
    const s3::ObjectAddress address =
        s3::ObjectAddress::resolve(credentials.bucket, credentials.region, key, development);
    // A refused part never yields an address, and an accepted one always does.
    if (address.isValid() == address.url.isEmpty()) std::abort();
  }
}

}  // namespace

Target makeTarget() {
  Target target;
  target.text = true;
  target.seeds = {{{"create.json", R"({"id": 42, "name": "Harbour", "desktop_id": "d2b1c1e0-1111-4222-8333-944455556666",
 "cloud_id": "c-77", "upload_time": "2026-12-30T03:00:00Z",
 "links": {"private_link": "https://share.example.test/p/1", "readable_link": "https://share.example.test/r/1",
           "writable_link": "https://share.example.test/w/1"},
 "layer_uuid_ortho": "o-1", "layer_name_ortho": "Orthomosaic", "layer_ortho_post_url": "https://share.example.test/o",
 "multipart_credentials": {"aws_access_key_id": "AKIAEXAMPLE", "aws_secret_access_key": "secret",
   "aws_session_token": "token", "aws_region": "eu-central-1", "bucket": "share-bucket-1",
   "keys": {"ortho": "projects/42/ortho map.tif", "dsm": "projects/42/dsm.tif", "ndvi": "projects/42/../ndvi.tif"}}})"}},
                  {{"history.json", R"([{"id": 1, "name": "A", "upload_time": "2026-01-02T10:00:00Z",
  "links": {"private_link": "https://share.example.test/p/2"}},
 {"id": 2, "multipart_credentials": {"bucket": "..", "aws_region": "us-east-1\n", "keys": {"ortho": "/"}}}])"}}};
  target.read = [](const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (document.isObject()) readShareable(document.object());
    for (const QJsonValue& element : document.array()) readShareable(element.toObject());
  };
  // Broken answers give empty fields and refused addresses, never exceptions.
  target.isDocumented = [](const std::exception&, const std::string&) { return false; };
  return target;
}

}  // namespace quarn::fuzz
