#include "domain/cloud/entities/CloudChannel.h"

#include <QFile>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QThread>

#include "Common/utils/Log.h"
#include "domain/cloud/helpers/RequestHelpers.h"
#include "domain/cloud/helpers/UrlHelper.h"

namespace cloud::entities {
namespace {

using quarn::log::LogLevel;

// What leaves with the request: bytes, a device or a multipart.
struct Payload {
  QByteArray bytes;
  QIODevice* device = nullptr;
  QHttpMultiPart* multiPart = nullptr;
};

struct BodyVisitor {
  QNetworkRequest& request;
  QObject* parent;

  Payload operator()(const QUrlQuery& form) const {
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    return {form.toString(QUrl::FullyEncoded).toUtf8()};
  }
  Payload operator()(const QJsonObject& object) const {
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    return {QJsonDocument(object).toJson(QJsonDocument::Compact)};
  }
  Payload operator()(const QJsonArray& array) const {
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    return {QJsonDocument(array).toJson(QJsonDocument::Compact)};
  }
  Payload operator()(const QFileInfo& info) const {
    request.setHeader(QNetworkRequest::ContentLengthHeader, info.size());
    auto* file = new QFile(info.absoluteFilePath());
    file->moveToThread(parent->thread());
    file->setParent(parent);
    // An unopened file fails the request in the network layer.
    file->open(QIODevice::ReadOnly);
    Payload payload;
    payload.device = file;
    return payload;
  }
  Payload operator()(const HttpMultiPartRequest& multiPart) const {
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      "multipart/form-data; boundary=" + multiPart.getRequest()->boundary());
    Payload payload;
    payload.multiPart = multiPart.getRequest();
    return payload;
  }
};

// Marks an access manager that takes no new requests.
constexpr const char* kRetiredProperty = "quarnRetired";

bool leavesTheMachine(const QUrl& url) {
  return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

}  // namespace

CloudChannel::CloudChannel(interfaces::AuthenticationProviderInterface* authProvider,
                           bool authenticated, int transferTimeoutMs)
    : m_authProvider(authProvider),
      m_authenticated(authenticated),
      m_transferTimeoutMs(transferTimeoutMs),
      m_networkManager(new QNetworkAccessManager(this)) {
  qRegisterMetaType<cloud::GenericStatus>();
  connect(this, &CloudChannel::sendRequestNeeded, this, &CloudChannel::drainQueue);
}

CloudChannel::~CloudChannel() {
  std::unordered_set<std::shared_ptr<CloudReplyHandle>> unfinished;
  {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    unfinished.swap(m_unfinished);
    m_pendingRequests.clear();
  }
  // The replies go with the access manager; their ends must not reach a
  // half-destroyed channel.
  for (QNetworkReply* reply : findChildren<QNetworkReply*>()) {
    reply->disconnect(this);
  }
  for (const auto& handle : unfinished) handle->finishCurrentRequest(GenericStatus::CANCELED, {});
}

bool CloudChannel::admit(const CloudRequest& request,
                         const std::shared_ptr<CloudReplyHandle>& replyHandle) {
  {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_unfinished.insert(replyHandle);
  }
  if (leavesTheMachine(request.url)) return true;
  if (!request.url.scheme().isEmpty() && request.url.scheme() != QLatin1String("https")) {
    QUARN_LOG(LogLevel::ERROR)
        << "CloudChannel: refusing a request that is not https: "
        << request.url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toStdString();
  } else {
    QUARN_LOG(LogLevel::INFO) << "CloudChannel: no service address, request "
                              << request.id.toString().toStdString() << " not sent";
  }
  finishLater(replyHandle, GenericStatus::NETWORK_ERROR);
  return false;
}

void CloudChannel::send(std::shared_ptr<CloudRequest> request,
                        std::shared_ptr<CloudReplyHandle> replyHandle) {
  if (!admit(*request, replyHandle)) return;
  if (!m_authenticated) {
    enqueue({std::move(request), std::move(replyHandle)}, {});
    return;
  }
  m_authProvider->requestAccessToken(
      this, [this, pair = Pair(std::move(request), std::move(replyHandle))](
                GenericStatus status, const QString& token) mutable {
        if (status == GenericStatus::SUCCESS && !token.isEmpty()) {
          enqueue(std::move(pair), token);
          return;
        }
        // Nothing goes out without a token.
        const GenericStatus failure =
            status == GenericStatus::SUCCESS ? GenericStatus::OTHER_ERROR : status;
        if (QThread::currentThread() == thread()) {
          finish(pair.second, failure, {});
        } else {
          finishLater(pair.second, failure);
        }
      });
}

void CloudChannel::sendWithToken(std::shared_ptr<CloudRequest> request,
                                 std::shared_ptr<CloudReplyHandle> replyHandle,
                                 QString accessToken) {
  if (!admit(*request, replyHandle)) return;
  if (accessToken.isEmpty()) {
    finishLater(replyHandle, GenericStatus::AUTHENTICATION_ERROR);
    return;
  }
  enqueue({std::move(request), std::move(replyHandle)}, std::move(accessToken));
}

void CloudChannel::enqueue(Pair pair, QString token) {
  {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_pendingRequests.push_back({std::move(pair), std::move(token)});
  }
  emit sendRequestNeeded();
}

void CloudChannel::drainQueue() {
  // A handle finished below may call send again from its callback: the
  // outer drain takes those requests in order.
  if (m_draining) return;
  m_draining = true;
  for (;;) {
    Outgoing outgoing;
    {
      std::lock_guard<std::mutex> lock(m_queueMutex);
      if (m_pendingRequests.empty()) break;
      outgoing = std::move(m_pendingRequests.front());
      m_pendingRequests.pop_front();
    }
    if (outgoing.pair.second->wasStopped()) {
      finish(outgoing.pair.second, GenericStatus::CANCELED, {});
      continue;
    }
    transmit(outgoing.pair, outgoing.token);
  }
  m_draining = false;
}

void CloudChannel::transmit(const Pair& pair, const QString& token) {
  const auto& [request, handle] = pair;
  QNetworkRequest networkRequest = generateNetworkRequest(*request, token);
  QUARN_LOG(LogLevel::NOTICE) << "CloudChannel: sending request to: "
                              << request->url.toString().toStdString()
                              << "; request id: " << request->id.toString().toStdString();
  const Payload payload = std::visit(BodyVisitor{networkRequest, handle.get()}, request->body);
  QNetworkAccessManager* manager = accessManager();
  QNetworkReply* reply = nullptr;
  switch (request->method) {
    case CloudRequest::Method::GET:
      reply = manager->get(networkRequest);
      break;
    case CloudRequest::Method::POST:
      reply = payload.multiPart ? manager->post(networkRequest, payload.multiPart)
              : payload.device  ? manager->post(networkRequest, payload.device)
                                : manager->post(networkRequest, payload.bytes);
      break;
    case CloudRequest::Method::PUT:
      reply = payload.multiPart ? manager->put(networkRequest, payload.multiPart)
              : payload.device  ? manager->put(networkRequest, payload.device)
                                : manager->put(networkRequest, payload.bytes);
      break;
  }
  handleNetworkReply(reply, handle, request);
}

QNetworkRequest CloudChannel::generateNetworkRequest(const CloudRequest& request,
                                                     const QString& token) {
  QNetworkRequest networkRequest(request.url);
  networkRequest.setSslConfiguration(m_authProvider->generateSslConfiguration());
  // A bearer never follows a redirect to another host.
  const bool bearer = !token.isEmpty();
  networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                              bearer ? QNetworkRequest::SameOriginRedirectPolicy
                                     : QNetworkRequest::NoLessSafeRedirectPolicy);
  networkRequest.setTransferTimeout(m_transferTimeoutMs);
  if (bearer) networkRequest.setRawHeader("Authorization", "Bearer " + token.toUtf8());
  return networkRequest;
}

QNetworkAccessManager* CloudChannel::accessManager() {
  if (++m_sentOnManager <= kRequestsPerManager) return m_networkManager;
  QNetworkAccessManager* retired = m_networkManager;
  retired->setProperty(kRetiredProperty, true);
  if (retired->findChildren<QNetworkReply*>().isEmpty()) retired->deleteLater();
  m_networkManager = new QNetworkAccessManager(this);
  m_sentOnManager = 1;
  return m_networkManager;
}

void CloudChannel::handleNetworkReply(QNetworkReply* reply,
                                      std::shared_ptr<CloudReplyHandle> replyHandle,
                                      std::shared_ptr<CloudRequest> request) {
  replyHandle->setCurrentHandledRequest(request, reply);
  connect(reply, &QNetworkReply::finished, this, [this, reply, replyHandle, request] {
    QByteArray body;
    GenericStatus status = GenericStatus::SUCCESS;
    if (reply->error() == QNetworkReply::NoError) {
      body = reply->readAll();
    } else {
      switch (reply->error()) {
        case QNetworkReply::SslHandshakeFailedError:
          status = GenericStatus::SSL_ERROR;
          break;
        case QNetworkReply::OperationCanceledError:
          // Qt ends a transfer time-out as an abort.
          status =
              replyHandle->wasStopped() ? GenericStatus::CANCELED : GenericStatus::NETWORK_ERROR;
          break;
        default:
          status = GenericStatus::NETWORK_ERROR;
          break;
      }
      // Token bodies hold secrets; other servers' texts may echo them.
      const QString details =
          helpers::UrlHelper::isAuthEndpoint(request->url)
              ? QStringLiteral("(not logged)")
              : helpers::request::maskedForLog(reply->isOpen() ? reply->readAll() : QByteArray());
      QUARN_LOG(LogLevel::ERROR) << "CloudChannel: "
                                 << " error occured while sending request: "
                                 << reply->errorString().toStdString()
                                 << "; complete error message: " << details.toStdString();
    }
    QObject* manager = reply->parent();
    reply->setParent(nullptr);
    reply->deleteLater();
    // After the reply, which may still use its manager while it goes.
    if (manager != nullptr && manager->property(kRetiredProperty).toBool() &&
        manager->findChildren<QNetworkReply*>().isEmpty()) {
      manager->deleteLater();
    }
    finish(replyHandle, status, body);
  });
  // A cancel between the queue's check and the reply's attachment above found
  // no reply to abort.
  if (replyHandle->wasStopped()) reply->abort();
}

void CloudChannel::finish(const std::shared_ptr<CloudReplyHandle>& replyHandle,
                          GenericStatus status, const QByteArray& body) {
  {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    if (m_unfinished.erase(replyHandle) == 0) return;
  }
  replyHandle->finishCurrentRequest(status, body);
}

void CloudChannel::finishLater(const std::shared_ptr<CloudReplyHandle>& replyHandle,
                               GenericStatus status) {
  // Should the channel go first, its destructor finishes the handle.
  QMetaObject::invokeMethod(
      this, [this, replyHandle, status] { finish(replyHandle, status, {}); }, Qt::QueuedConnection);
}

}  // namespace cloud::entities
