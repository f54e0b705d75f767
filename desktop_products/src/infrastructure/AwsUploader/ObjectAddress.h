#pragma once

// The URL an object is sent to. Bucket, region and key come from the share
// service's answer, so they are checked before they become a host name or a
// path: the bucket against S3's naming rules, the region as a plain region
// code, the key encoded segment by segment (no "." or ".." segment, no
// empty one).
//
// In production the object goes to the bucket's dual-stack virtual host
// "https://<bucket>.s3.dualstack.<region>.amazonaws.com/<key>". While the
// setting "Development" / "StagingServers" of the development settings
// handed in is true, an https URL stored there under "Development" /
// "S3Endpoint" takes its place, path style:
// "<endpoint>/<bucket>/<key>" (test peers serve every bucket on one host).
// A build for the local cloud service sends every object to its S3 peer,
// path style, unless a test endpoint is in use.

#include <QString>

namespace common::helpers {
class CommonSettings;
}

namespace s3 {

struct ObjectAddress {
  QString url;    // empty when the parts were refused
  QString error;  // why they were refused; names no secret

  static ObjectAddress resolve(const QString& bucket, const QString& region, const QString& key,
                               common::helpers::CommonSettings& development);
  bool isValid() const { return error.isEmpty(); }
};

bool isValidBucketName(const QString& bucket);
bool isValidRegion(const QString& region);
// The key as an URL path ("a/b c" -> "a/b%20c"); empty when refused.
QString encodeKey(const QString& key);

}  // namespace s3
