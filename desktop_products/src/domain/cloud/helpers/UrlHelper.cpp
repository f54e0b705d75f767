/*
 * Builds the cloud service addresses by appending fixed paths to one of three bases: web, share or
 * satellite. Each address goes through baseUrl, which picks the production or development base
 * anew, so nothing is cached and a changed setting takes effect at the next call. The finalize,
 * cancel and history addresses extend the shareables address.
 */
#include "domain/cloud/helpers/UrlHelper.h"

#include "application/desktop_common/settings/SettingsBase.h"

namespace cloud::helpers {
namespace {

using ::common::helpers::CommonSettings;

// Shared by authEndpoint and isAuthEndpoint, so that the address requested and the address
// recognized cannot drift apart.
const QString kAuthPath = QStringLiteral("/oauth2/token/");

struct Base {
  const char* production;
  const char* development;
  const char* developmentKey;
};

constexpr Base kWeb{QUARN_CLOUD_WEB_BASE, QUARN_CLOUD_WEB_BASE_DEV, "WebBase"};
constexpr Base kShare{QUARN_CLOUD_SHARE_BASE, QUARN_CLOUD_SHARE_BASE_DEV, "ShareBase"};
constexpr Base kSatellite{QUARN_CLOUD_SATELLITE_BASE, QUARN_CLOUD_SATELLITE_BASE_DEV,
                          "SatelliteBase"};

// The build's development value is only the default of the read, so a value stored under the
// base's key wins over it. With staging off, stored values are not looked at.
QString baseUrl(CommonSettings& development, const Base& base) {
  if (!development.useStagingServers()) return QString::fromUtf8(base.production);
  const QString section = CommonSettings::toString(CommonSettings::Section::DEVELOPMENT);
  return development.read(section, base.developmentKey, QString::fromUtf8(base.development), {})
      .toString();
}

}  // namespace

QString UrlHelper::cloudUrl() const { return baseUrl(m_development, kWeb); }

QString UrlHelper::authEndpoint() const { return cloudUrl() + kAuthPath; }

QString UrlHelper::userEndpoint() const {
  return cloudUrl() + QStringLiteral("/user_account/api/v3/users/current/");
}

QString UrlHelper::latestVersionEndpoint(const QString& productCode) const {
  return cloudUrl() +
         QStringLiteral("/rest/license_manager/v4/product_release/%1/latest/").arg(productCode);
}

QString UrlHelper::mixpanelEndpoint() const {
  return cloudUrl() + QStringLiteral("/logging_proxy/api/v3/mp-bulk/");
}

QString UrlHelper::resendConfirmationEmailUrl() const {
  return cloudUrl() + QStringLiteral("/user_account/api/v3/resend-verification-email/");
}

QString UrlHelper::sentinelHubTokenEndpoint() const {
  return baseUrl(m_development, kSatellite) + QStringLiteral("/tokens");
}

QString UrlHelper::sentinelHubQuotaEndpoint() const {
  return baseUrl(m_development, kSatellite) + QStringLiteral("/quotas");
}

QString UrlHelper::shareToCloudEndpoint() const {
  return baseUrl(m_development, kShare) + QStringLiteral("/api/v2/shareables/");
}

QString UrlHelper::shareToCloudFinalizeEndpoint(int id) const {
  return shareToCloudEndpoint() + QString::number(id) + QStringLiteral("/finalize/");
}

QString UrlHelper::shareToCloudCancelEndpoint(int id) const {
  return shareToCloudEndpoint() + QString::number(id) + QStringLiteral("/cancel/");
}

// An id such as "a&status=Failed" becomes "a%26status%3DFailed" and stays one value.
QString UrlHelper::shareToCloudHistoryEndpoint(const QString& desktopId) const {
  return shareToCloudEndpoint() + QStringLiteral("?desktop_id=") +
         QString::fromLatin1(QUrl::toPercentEncoding(desktopId)) +
         QStringLiteral("&status=Processed&status=In progress");
}

// Compares the end of the path alone, so host and query play no part and a base with a path of its
// own still matches.
bool UrlHelper::isAuthEndpoint(const QUrl& url) { return url.path().endsWith(kAuthPath); }

}  // namespace cloud::helpers
