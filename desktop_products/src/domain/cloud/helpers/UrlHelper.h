#pragma once

// Where the cloud services live. Each base is a build setting with a
// production and a development value, empty unless the build names one
// (then nothing is sent: the channel ends such requests with NETWORK_ERROR).
// The development values are used while the setting "Development" /
// "StagingServers" of the development settings handed in is true, read at
// every call; there a value stored under "Development" / "WebBase",
// "ShareBase" or "SatelliteBase" replaces the build's, so that a staging or
// test deployment needs no rebuild.

#include <QString>
#include <QUrl>

namespace common::helpers {
class CommonSettings;
}

namespace cloud::helpers {

class UrlHelper {
 public:
  // `development` (not owned) outlives the helper.
  explicit UrlHelper(::common::helpers::CommonSettings& development) : m_development(development) {}

  // The web service: token, user account, analytics proxy, releases; the
  // target of the reachability probe.
  QString cloudUrl() const;

  QString authEndpoint() const;
  QString userEndpoint() const;
  // The latest release of the edition with `productCode`.
  QString latestVersionEndpoint(const QString& productCode) const;
  QString mixpanelEndpoint() const;
  QString resendConfirmationEmailUrl() const;
  QString sentinelHubTokenEndpoint() const;
  QString sentinelHubQuotaEndpoint() const;

  // The share service. The project id goes into the history's query
  // percent-encoded, so that it cannot add query fields of its own.
  QString shareToCloudEndpoint() const;
  QString shareToCloudFinalizeEndpoint(int id) const;
  QString shareToCloudCancelEndpoint(int id) const;
  QString shareToCloudHistoryEndpoint(const QString& desktopId) const;

  // Whether `url` is the token endpoint, whose bodies hold secrets.
  static bool isAuthEndpoint(const QUrl& url);

 private:
  ::common::helpers::CommonSettings& m_development;
};

}  // namespace cloud::helpers
