#pragma once

// Where the cloud services live. Each base is a build setting with a
// production and a development value, empty unless the build names one
// (then nothing is sent: the channel ends such requests with NETWORK_ERROR).
// The development values are used while the setting "Development" /
// "StagingServers" is true, read at every call; there a value stored under
// "Development" / "WebBase", "ShareBase" or "SatelliteBase" replaces the
// build's, so that a staging or test deployment needs no rebuild.

#include <QString>
#include <QUrl>

namespace cloud::helpers {

class UrlHelper {
 public:
  // The web service: token, user account, analytics proxy, releases; the
  // target of the reachability probe.
  static QString cloudUrl();

  static QString authEndpoint();
  static QString userEndpoint();
  // The latest release of the edition with `productCode`.
  static QString latestVersionEndpoint(const QString& productCode);
  static QString mixpanelEndpoint();
  static QString resendConfirmationEmailUrl();
  static QString sentinelHubTokenEndpoint();
  static QString sentinelHubQuotaEndpoint();

  // The share service. The project id goes into the history's query
  // percent-encoded, so that it cannot add query fields of its own.
  static QString shareToCloudEndpoint();
  static QString shareToCloudFinalizeEndpoint(int id);
  static QString shareToCloudCancelEndpoint(int id);
  static QString shareToCloudHistoryEndpoint(const QString& desktopId);

  // Whether `url` is the token endpoint, whose bodies hold secrets.
  static bool isAuthEndpoint(const QUrl& url);
};

}  // namespace cloud::helpers
