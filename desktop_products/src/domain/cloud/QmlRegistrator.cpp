#include "domain/cloud/QmlRegistrator.h"

#include <QMetaType>

#include "domain/cloud/GenericStatus.h"
#include "domain/cloud/UserInfo.h"
#include "domain/cloud/entities/LatestVersionInfo.h"
#include "domain/cloud/entities/OAuth2Token.h"

namespace cloud {
namespace {

template <typename Enum>
void registerEnum(const char* name) {
  // Cached: one registration per process.
  static const int id = qRegisterMetaType<Enum>(
      (QByteArray(cloud::staticMetaObject.className()) + "::" + name).constData());
  Q_UNUSED(id)
}

}  // namespace

void QmlRegistrator::registerTypes() {
  registerEnum<AuthenticationStatus>("AuthenticationStatus");
  registerEnum<GenericStatus>("GenericStatus");
  registerEnum<ShareToCloudStatus>("ShareToCloudStatus");
  registerEnum<AuthenticationStatus>("AuthenticationStatus");
  qRegisterMetaType<entities::LatestVersionInfo>("entities::LatestVersionInfo");
  qRegisterMetaType<entities::OAuth2Token>("entities::OAuth2Token");
  qRegisterMetaType<entities::UserInfo>("cloud::entities::UserInfo");
}

}  // namespace cloud
