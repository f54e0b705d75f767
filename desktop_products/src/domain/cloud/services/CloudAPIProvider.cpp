/*
 * Creates the account and satellite clients and a separate channel for the reachability check, all
 * over the same authentication provider. The check, isAlive, is a race between one web request and
 * a timer, in which the first to finish answers the callback.
 */
#include "domain/cloud/services/CloudAPIProvider.h"

#include <QTimer>

#include "application/desktop_common/settings/SettingsBase.h"
#include "domain/cloud/helpers/CloudCall.h"
#include "domain/cloud/helpers/UrlHelper.h"

namespace cloud::services {
namespace {

using ::common::helpers::CommonSettings;

// Anything but a positive whole number falls back to the built-in limit: a stored "abc", "0" or
// "-5" gives 15000, while "200" gives 200.
int livenessTimeoutMs(CommonSettings& development) {
  if (!development.useStagingServers()) return CloudAPIProvider::kLivenessTimeoutMs;
  bool isNumber = false;
  const int timeoutMs =
      development
          .read(CommonSettings::toString(CommonSettings::Section::DEVELOPMENT),
                QStringLiteral("LivenessTimeoutMs"), CloudAPIProvider::kLivenessTimeoutMs, {})
          .toInt(&isNumber);
  return isNumber && timeoutMs > 0 ? timeoutMs : CloudAPIProvider::kLivenessTimeoutMs;
}

}  // namespace

CloudAPIProvider::CloudAPIProvider(interfaces::AuthenticationProviderInterface* authentication,
                                   const edition::Identity& identity)
    : m_development(authentication->developmentSettings()),
      m_commonApi(std::make_shared<api::CommonAPI>(authentication, identity)),
      m_checkChannel(std::make_shared<entities::CloudChannel>(authentication, false)),
      m_satelliteApi(std::make_shared<api::ThirdPartyServicesAPI>(authentication)) {}

CloudAPIProvider::~CloudAPIProvider() {
  // The reverse of the order of construction. A client that a caller still holds through its
  // shared pointer lives on.
  m_satelliteApi.reset();
  m_checkChannel.reset();
  m_commonApi.reset();
}

std::shared_ptr<api::CommonAPI> CloudAPIProvider::getCommonAPI() { return m_commonApi; }

std::shared_ptr<api::ThirdPartyServicesAPI> CloudAPIProvider::getThirdPartyServicesAPI() {
  return m_satelliteApi;
}

void CloudAPIProvider::isAlive(QObject* context, std::function<void(bool)> callback) {
  const QUrl web(helpers::UrlHelper(m_development).cloudUrl());
  auto request = std::make_shared<entities::CloudRequest>(entities::CloudRequest::Method::GET, web);
  // Whichever of reply and time-out comes first decides; the handle's mark
  // tells the other. Both run on the thread of `context`.
  auto decided = std::make_shared<std::weak_ptr<entities::CloudReplyHandle>>();
  auto handle = helpers::startCall(*m_checkChannel, std::move(request), context,
                                   [decided, callback](GenericStatus status, const QByteArray&) {
                                     const auto handle = decided->lock();
                                     if (!handle || handle->isCanceledWithoutCallback()) return;
                                     handle->cancelWithoutCallback();
                                     callback(status == GenericStatus::SUCCESS);
                                   });
  *decided = handle;
  // With the limit of 15000 ms, a reply after 3 s sets the mark and answers, and the timer later
  // finds the mark and does nothing. A reply after 16 s comes too late and is ignored.
  QTimer::singleShot(livenessTimeoutMs(m_development), context, [handle, callback] {
    if (handle->isCanceledWithoutCallback()) return;
    handle->cancelWithoutCallback();
    callback(false);
  });
}

}  // namespace cloud::services
