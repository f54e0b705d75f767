/*
 * Turns bucket, region and key into the URL of an object, or into an error text with an empty URL.
 * resolve() checks the three parts first, whichever host is used, then picks the host: a stored
 * test endpoint, the local peer, or Amazon S3. An override gets the bucket as first path segment,
 * Amazon gets it in the host name.
 */
#include "infrastructure/AwsUploader/ObjectAddress.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include "application/desktop_common/settings/SettingsBase.h"

namespace s3 {
namespace {

using common::helpers::CommonSettings;

// Counted in UTF-8 bytes before percent-encoding, so a key with many non-ASCII letters reaches it
// with fewer characters.
constexpr int kMaxKeyBytes = 1024;

// The S3 peer of the local cloud service in a build made for it; empty in
// any other build.
constexpr const char* kLocalEndpoint = QUARN_LOCAL_S3_ENDPOINT;

// The test endpoint while the staging switch is on and one is stored, else
// the local peer's; empty: Amazon S3.
QString endpointOverride(CommonSettings& development) {
  if (development.useStagingServers()) {
    const QString section = CommonSettings::toString(CommonSettings::Section::DEVELOPMENT);
    const QString stored =
        development.read(section, QStringLiteral("S3Endpoint"), QString(), {}).toString();
    if (!stored.isEmpty()) return stored;
  }
  return QString::fromLatin1(kLocalEndpoint);
}

}  // namespace

bool isValidBucketName(const QString& bucket) {
  // One first, 1 to 61 middle and one last character make a length of 3 to 63. Four dotted numbers
  // fit this shape too, hence the second pattern.
  static const QRegularExpression kShape(QStringLiteral("^[a-z0-9][a-z0-9.-]{1,61}[a-z0-9]$"));
  static const QRegularExpression kIpAddress(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"));
  if (!kShape.match(bucket).hasMatch() || kIpAddress.match(bucket).hasMatch()) return false;
  for (const char* banned : {"..", ".-", "-."}) {
    if (bucket.contains(QLatin1String(banned))) return false;
  }
  return !bucket.startsWith(QLatin1String("xn--")) && !bucket.endsWith(QLatin1String("-s3alias"));
}

bool isValidRegion(const QString& region) {
  // "eu-central-1" is two letters and two groups. The groups have no length limit of their own,
  // which the cap of 32 characters below supplies.
  static const QRegularExpression kShape(QStringLiteral("^[a-z]{2}(-[a-z0-9]+){1,4}$"));
  return region.size() <= 32 && kShape.match(region).hasMatch();
}

QString encodeKey(const QString& key) {
  // An empty result can stand for a refusal because an accepted key has at least one non-empty
  // segment.
  if (key.isEmpty() || key.toUtf8().size() > kMaxKeyBytes) return {};
  QStringList segments;
  // split() keeps empty parts, so "/a", "a/" and "a//b" are all refused below.
  for (const QString& segment : key.split(QLatin1Char('/'))) {
    if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String("..")) {
      return {};
    }
    // Everything but RFC 3986's unreserved characters, "/" included.
    segments << QString::fromLatin1(QUrl::toPercentEncoding(segment));
  }
  return segments.join(QLatin1Char('/'));
}

ObjectAddress ObjectAddress::resolve(const QString& bucket, const QString& region,
                                     const QString& key, CommonSettings& development) {
  if (!isValidBucketName(bucket)) return {{}, QStringLiteral("invalid bucket name")};
  if (!isValidRegion(region)) return {{}, QStringLiteral("invalid region")};
  const QString path = encodeKey(key);
  if (path.isEmpty()) return {{}, QStringLiteral("invalid object key")};
  const QString endpoint = endpointOverride(development);
  if (endpoint.isEmpty()) {
    // One arg() call with three strings fills the markers in a single pass, so an escape in the
    // path such as "%20" is not taken for a marker.
    return {QStringLiteral("https://%1.s3.dualstack.%2.amazonaws.com/%3").arg(bucket, region, path),
            {}};
  }
  const QUrl endpointUrl(endpoint, QUrl::StrictMode);
  if (!endpointUrl.isValid() || endpointUrl.scheme() != QLatin1String("https") ||
      endpointUrl.host().isEmpty()) {
    return {{}, QStringLiteral("the S3 endpoint is not an https URL")};
  }
  // A base ending in "/s3//" becomes "/s3", so that exactly one slash comes before the bucket.
  QString base = endpointUrl.toString(QUrl::RemoveQuery | QUrl::RemoveFragment);
  while (base.endsWith(QLatin1Char('/'))) base.chop(1);
  return {base + QLatin1Char('/') + bucket + QLatin1Char('/') + path, {}};
}

}  // namespace s3
