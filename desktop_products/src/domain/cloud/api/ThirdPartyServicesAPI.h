#pragma once

// The satellite-imagery service's calls for the signed-in user: a Sentinel
// Hub access token, and a quota request. Both carry the bearer token and
// return at once with their reply handle. The handle is tied to `context`:
// when `context` is destroyed first, the request is aborted and the callback
// never runs; otherwise it runs exactly once, on the thread of `context`.
// Used from the main thread.

#include <QJsonObject>
#include <QObject>

#include <functional>
#include <memory>

#include "domain/cloud/AuthenticationProviderInterface.h"
#include "domain/cloud/ThirdPartyServicesAPIInterface.h"
#include "domain/cloud/entities/CloudChannel.h"
#include "domain/cloud/helpers/UrlHelper.h"

namespace cloud::api {

class ThirdPartyServicesAPI : public QObject, public interfaces::ThirdPartyServicesAPIInterface {
 public:
  // `authentication` is not owned and must outlive this client.
  explicit ThirdPartyServicesAPI(interfaces::AuthenticationProviderInterface* authentication);
  ~ThirdPartyServicesAPI() override;

  // GET "/tokens": the reply's JSON object; JSON_ERROR (with an empty
  // object) for a reply that is not one.
  std::shared_ptr<entities::CloudReplyHandle> getSentinelHubToken(
      QObject* context, std::function<void(cloud::GenericStatus, QJsonObject)> callback) override;
  // POST "/quotas" with {"quota": quota}: the reply as a bare decimal
  // number; JSON_ERROR (with 0) for a reply that is not one.
  std::shared_ptr<entities::CloudReplyHandle> getSentinelHubQuota(
      double quota, QObject* context,
      std::function<void(cloud::GenericStatus, double)> callback) override;

 private:
  interfaces::AuthenticationProviderInterface* const m_authentication;
  std::shared_ptr<entities::CloudChannel> m_channel;
  const helpers::UrlHelper m_urls;
};

}  // namespace cloud::api
