#pragma once

// The cloud service's requests that need no account logic of their own: the
// upload of usage events to the logging proxy.
//
// Requests go to the web base given at construction (the build setting
// QUARN_CLOUD_WEB_BASE unless a caller names another) and only over https,
// with the peer checked against the authorities given and no others. With no
// base, or one that is not https, nothing leaves the machine: every request
// ends at once with NETWORK_ERROR. Requests carry the signed-in user's bearer
// token, which is never logged.
//
// Lives on the main thread; requests are made and end there.

#include <QJsonArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

#include "domain/cloud/BaseReplyHandle.h"
#include "domain/cloud/GenericStatus.h"

namespace cloud::api {

class CommonAPI : public QObject {
  Q_OBJECT

 public:
  // The web base of the build, empty unless the build names one.
  static QString configuredWebBase();

  // `transferTimeoutMs`: a request without progress for that long ends with
  // NETWORK_ERROR.
  explicit CommonAPI(const QString& webBase = configuredWebBase(),
                     const QList<QSslCertificate>& authorities = {}, int transferTimeoutMs = 30000,
                     QObject* parent = nullptr);

  // POSTs `events` as the JSON body to "/logging_proxy/api/v3/mp-bulk/".
  // `callback` runs once, on `context`'s thread (not at all when `context` is
  // gone): SUCCESS when the proxy accepted the array (2xx), CANCELED after a
  // cancel, else the kind of failure. The response body is not used.
  virtual std::shared_ptr<entities::BaseReplyHandle> sendMixpanelEvents(
      const QJsonArray& events, QObject* context,
      const std::function<void(GenericStatus)>& callback);

 private:
  // Null when the base does not allow a request.
  QNetworkReply* post(const QString& path, const QByteArray& body);

  QUrl m_webBase;
  QList<QSslCertificate> m_authorities;
  int m_transferTimeoutMs;
  QNetworkAccessManager m_network;
};

}  // namespace cloud::api
