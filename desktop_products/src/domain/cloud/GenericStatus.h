#pragma once

// How a call to the cloud service ended, how a password login ended, and
// how a share to the cloud ended. All are scoped enumerations of the `cloud` meta-object, so that queued
// signals and QML know them by name ("SUCCESS", "NETWORK_ERROR", ...).

#include <QObject>

namespace cloud {
Q_NAMESPACE
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

enum class GenericStatus : int {
  SUCCESS = 0,
  AUTHENTICATION_ERROR = 1,  // the stored credentials were refused while refreshing the token
  NETWORK_ERROR = 2,         // no connection, a drop, a time-out or an HTTP error status
  SSL_ERROR = 3,             // the peer does not chain to a trusted authority
  JSON_ERROR = 4,            // a reply body that is not what the call reads
  CANCELED = 5,
  OTHER_ERROR = 6
};
Q_ENUM_NS(GenericStatus)

enum class AuthenticationStatus : int {
  SUCCESS = 0,
  NO_CREDENTIALS_PROVIDED = 1,
  INVALID_JSON = 2,
  INVALID_CREDENTIALS = 3,
  NETWORK_ERROR = 4,
  SSL_ERROR = 5,
  CANCELED = 6,
  OTHER_ERROR = 7,
  NO_SERVICE_CONFIGURED = 8  // the build names no cloud service: nothing was sent
};
Q_ENUM_NS(AuthenticationStatus)

// The share service's view of a shareable (helpers/ShareStatus.h maps it to
// the service's texts and back).
enum class ShareToCloudStatus : int {
  SUCCESS = 0,
  FAILED = 1,
  IN_PROGRESS = 2,
  CANCELED = 3,
  ALLOWANCE_EXCEEDED = 4
};
Q_ENUM_NS(ShareToCloudStatus)

}  // namespace cloud
