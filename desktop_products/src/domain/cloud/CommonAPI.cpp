#include "domain/cloud/CommonAPI.h"

#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>

#include "Common/utils/Log.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/common/utils/EncryptionUtils.h"

namespace cloud::api {
namespace {

using quarn::log::LogLevel;

const QString kMixpanelPath = QStringLiteral("/logging_proxy/api/v3/mp-bulk/");

GenericStatus statusOf(const QNetworkReply& reply) {
  const int httpStatus = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  switch (reply.error()) {
    case QNetworkReply::NoError:
      return httpStatus >= 200 && httpStatus < 300 ? GenericStatus::SUCCESS
                                                   : GenericStatus::OTHER_ERROR;
    case QNetworkReply::OperationCanceledError:
      // Qt aborts a request that timed out the same way as a cancelled one.
      return reply.property(entities::BaseReplyHandle::kCanceledProperty).toBool()
                 ? GenericStatus::CANCELED
                 : GenericStatus::NETWORK_ERROR;
    case QNetworkReply::SslHandshakeFailedError:
      return GenericStatus::SSL_ERROR;
    case QNetworkReply::AuthenticationRequiredError:
    case QNetworkReply::ContentAccessDenied:
      return GenericStatus::AUTHENTICATION_ERROR;
    default:
      break;
  }
  // Qt numbers the errors below 100 as failures of the connection itself.
  return reply.error() < QNetworkReply::ProxyConnectionRefusedError ? GenericStatus::NETWORK_ERROR
                                                                    : GenericStatus::OTHER_ERROR;
}

}  // namespace

QString CommonAPI::configuredWebBase() { return QStringLiteral(QUARN_CLOUD_WEB_BASE); }

CommonAPI::CommonAPI(const QString& webBase, const QList<QSslCertificate>& authorities,
                     int transferTimeoutMs, QObject* parent)
    : QObject(parent),
      m_webBase(webBase),
      m_authorities(authorities),
      m_transferTimeoutMs(transferTimeoutMs),
      m_network(this) {}

std::shared_ptr<entities::BaseReplyHandle> CommonAPI::sendMixpanelEvents(
    const QJsonArray& events, QObject* context,
    const std::function<void(GenericStatus)>& callback) {
  QNetworkReply* reply = post(kMixpanelPath, QJsonDocument(events).toJson(QJsonDocument::Compact));
  if (reply == nullptr) {
    // Queued, so that the caller sees the outcome after the call, as for a
    // request that went out.
    QTimer::singleShot(0, context, [callback] { callback(GenericStatus::NETWORK_ERROR); });
    return std::make_shared<entities::BaseReplyHandle>(nullptr);
  }
  connect(reply, &QNetworkReply::finished, context, [reply, callback] {
    const GenericStatus status = statusOf(*reply);
    if (status != GenericStatus::SUCCESS) {
      QUARN_LOG(LogLevel::DEBUG) << "CommonAPI: POST " << kMixpanelPath.toStdString()
                                 << " failed: " << reply->errorString().toStdString();
    }
    reply->deleteLater();
    callback(status);
  });
  // Without a receiver the reply would outlive the request.
  connect(context, &QObject::destroyed, reply, &QNetworkReply::abort);
  return std::make_shared<entities::BaseReplyHandle>(reply);
}

QNetworkReply* CommonAPI::post(const QString& path, const QByteArray& body) {
  if (m_webBase.scheme() != QLatin1String("https") || m_webBase.host().isEmpty()) return nullptr;
  QUrl url = m_webBase;
  url.setPath(url.path().chopped(url.path().endsWith('/') ? 1 : 0) + path);
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
  const QByteArray token =
      EncryptionUtils::decryptFromBase64(ApplicationSettings::instance()->getAccessToken());
  request.setRawHeader("Authorization", "Bearer " + token);
  request.setTransferTimeout(m_transferTimeoutMs);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);
  QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
  ssl.setCaCertificates(m_authorities);  // these and no others, not the system's
  ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
  request.setSslConfiguration(ssl);
  QUARN_LOG(LogLevel::DEBUG) << "CommonAPI: POST " << url.toString().toStdString() << ", "
                             << body.size() << " bytes";
  return m_network.post(request, body);
}

}  // namespace cloud::api
