#pragma once

// The one owner of the cloud clients of a signed-in user (account and
// satellite service), and the reachability check of the cloud service.
// Lives on the main thread.

#include <functional>
#include <memory>

#include "domain/cloud/AuthenticationProviderInterface.h"
#include "domain/cloud/CloudAPIProviderInterface.h"
#include "domain/cloud/CommonAPI.h"
#include "domain/cloud/api/ThirdPartyServicesAPI.h"
#include "domain/cloud/entities/CloudChannel.h"

namespace cloud::services {

class CloudAPIProvider : public interfaces::CloudAPIProviderInterface {
  Q_OBJECT

 public:
  static constexpr int kLivenessTimeoutMs = 15000;

  // `authentication` is not owned and must outlive the provider; its
  // development settings say where the services live. The account client
  // asks for `identity`'s releases and e-mails.
  CloudAPIProvider(interfaces::AuthenticationProviderInterface* authentication,
                   const edition::Identity& identity);
  ~CloudAPIProvider() override;

  // Never empty.
  std::shared_ptr<api::CommonAPI> getCommonAPI() override;
  std::shared_ptr<api::ThirdPartyServicesAPI> getThirdPartyServicesAPI() override;

  // A GET of the web base without token: `callback(true)` for a success
  // status within the liveness time-out (15 s; "Development" /
  // "LivenessTimeoutMs" of the development settings while their staging
  // switch is on), false for anything
  // else, exactly once. Each call sends its own request.
  void isAlive(QObject* context, std::function<void(bool)> callback) override;

 private:
  ::common::helpers::CommonSettings& m_development;
  std::shared_ptr<api::CommonAPI> m_commonApi;
  std::shared_ptr<entities::CloudChannel> m_checkChannel;
  std::shared_ptr<api::ThirdPartyServicesAPI> m_satelliteApi;
};

}  // namespace cloud::services
