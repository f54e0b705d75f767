#include "domain/cloud/CommonAPI.h"

#include <QJsonObject>

#include "domain/cloud/helpers/CloudCall.h"
#include "domain/cloud/helpers/RequestHelpers.h"

namespace cloud::api {
namespace {

using entities::CloudRequest;

// A successful reply as a record: JSON_ERROR unless the body is empty or a
// JSON object.
template <typename Record>
void answerWithRecord(GenericStatus status, const QByteArray& body,
                      const std::function<void(GenericStatus, const Record&)>& callback) {
  if (status != GenericStatus::SUCCESS) {
    callback(status, Record());
    return;
  }
  const auto [value, parseError] = helpers::request::extractJson("CommonAPI", body);
  if (parseError != QJsonParseError::NoError || !(value.isObject() || value.isNull())) {
    callback(GenericStatus::JSON_ERROR, Record());
    return;
  }
  callback(GenericStatus::SUCCESS, Record(value.toObject()));
}

std::shared_ptr<CloudRequest> request(CloudRequest::Method method, const QString& url,
                                      CloudRequest::Body body = QUrlQuery()) {
  return std::make_shared<CloudRequest>(method, QUrl(url), std::move(body));
}

}  // namespace

CommonAPI::CommonAPI(interfaces::AuthenticationProviderInterface* authentication,
                     const edition::Identity& identity)
    : m_authentication(authentication),
      m_channel(std::make_shared<entities::CloudChannel>(authentication, true)),
      m_urls(authentication->developmentSettings()),
      m_productCode(identity.productCode),
      m_signUpFlow(identity.signUpFlow) {}

CommonAPI::~CommonAPI() = default;

std::shared_ptr<entities::CloudReplyHandle> CommonAPI::retrieveUserInfo(
    QObject* context,
    std::function<void(cloud::GenericStatus, const cloud::entities::UserInfo&)> callback) {
  return helpers::startCall(
      *m_channel, request(CloudRequest::Method::GET, m_urls.userEndpoint()), context,
      [callback = std::move(callback)](GenericStatus status, const QByteArray& body) {
        answerWithRecord<entities::UserInfo>(status, body, callback);
      });
}

std::shared_ptr<entities::CloudReplyHandle> CommonAPI::retrieveLatestVersionInfo(
    QObject* context,
    std::function<void(cloud::GenericStatus, const cloud::entities::LatestVersionInfo&)> callback) {
  return helpers::startCall(
      *m_channel, request(CloudRequest::Method::GET, m_urls.latestVersionEndpoint(m_productCode)),
      context, [callback = std::move(callback)](GenericStatus status, const QByteArray& body) {
        answerWithRecord<entities::LatestVersionInfo>(status, body, callback);
      });
}

std::shared_ptr<entities::CloudReplyHandle> CommonAPI::sendMixpanelEvents(
    const QJsonArray& events, QObject* context,
    std::function<void(cloud::GenericStatus)> callback) {
  return helpers::startCall(
      *m_channel, request(CloudRequest::Method::POST, m_urls.mixpanelEndpoint(), events), context,
      [callback = std::move(callback)](GenericStatus status, const QByteArray&) {
        callback(status);
      });
}

std::shared_ptr<entities::CloudReplyHandle> CommonAPI::resendConfirmationEmail(
    const QString& email, QString accessToken, QObject* context,
    std::function<void(cloud::GenericStatus)> callback) {
  const QJsonObject body{{QStringLiteral("email"), email}, {QStringLiteral("flow"), m_signUpFlow}};
  return helpers::startCallWithToken(
      *m_channel, request(CloudRequest::Method::POST, m_urls.resendConfirmationEmailUrl(), body),
      std::move(accessToken), context,
      [callback = std::move(callback)](GenericStatus status, const QByteArray&) {
        callback(status);
      });
}

}  // namespace cloud::api
