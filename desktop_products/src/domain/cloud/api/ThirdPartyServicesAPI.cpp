#include "domain/cloud/api/ThirdPartyServicesAPI.h"

#include <QJsonDocument>

#include "domain/cloud/helpers/CloudCall.h"

namespace cloud::api {

using entities::CloudRequest;

ThirdPartyServicesAPI::ThirdPartyServicesAPI(
    interfaces::AuthenticationProviderInterface* authentication)
    : m_authentication(authentication),
      m_channel(std::make_shared<entities::CloudChannel>(authentication, true)),
      m_urls(authentication->developmentSettings()) {}

ThirdPartyServicesAPI::~ThirdPartyServicesAPI() = default;

std::shared_ptr<entities::CloudReplyHandle> ThirdPartyServicesAPI::getSentinelHubToken(
    QObject* context, std::function<void(cloud::GenericStatus, QJsonObject)> callback) {
  auto request = std::make_shared<CloudRequest>(CloudRequest::Method::GET,
                                                QUrl(m_urls.sentinelHubTokenEndpoint()));
  return helpers::startCall(
      *m_channel, std::move(request), context,
      [callback = std::move(callback)](GenericStatus status, const QByteArray& body) {
        if (status != GenericStatus::SUCCESS) {
          callback(status, QJsonObject());
          return;
        }
        const QJsonDocument document = QJsonDocument::fromJson(body);
        if (!document.isObject()) {
          callback(GenericStatus::JSON_ERROR, QJsonObject());
          return;
        }
        callback(GenericStatus::SUCCESS, document.object());
      },
      helpers::ContextEnds::ABORT_REQUEST);
}

std::shared_ptr<entities::CloudReplyHandle> ThirdPartyServicesAPI::getSentinelHubQuota(
    double quota, QObject* context, std::function<void(cloud::GenericStatus, double)> callback) {
  auto request = std::make_shared<CloudRequest>(CloudRequest::Method::POST,
                                                QUrl(m_urls.sentinelHubQuotaEndpoint()),
                                                QJsonObject{{QStringLiteral("quota"), quota}});
  return helpers::startCall(
      *m_channel, std::move(request), context,
      [callback = std::move(callback)](GenericStatus status, const QByteArray& body) {
        if (status != GenericStatus::SUCCESS) {
          callback(status, 0.0);
          return;
        }
        bool isNumber = false;
        // QString::toDouble reads the C locale's form, whatever the user's.
        const double answer = QString::fromUtf8(body).toDouble(&isNumber);
        callback(isNumber ? GenericStatus::SUCCESS : GenericStatus::JSON_ERROR,
                 isNumber ? answer : 0.0);
      },
      helpers::ContextEnds::ABORT_REQUEST);
}

}  // namespace cloud::api
