#pragma once

// The one HTTP transport of the cloud client. An API object hands it a
// request and a reply handle; the channel queues the pair, adds the TLS
// configuration of its provider, the bearer token (authenticated channels)
// and the content headers, sends it with its own QNetworkAccessManager and
// finishes the handle with the status and, on success, the reply body. It
// never reads bodies.
//
// Only https URLs with a host leave the machine; any other URL (an empty
// base) finishes its handle with NETWORK_ERROR, after send returned. Every
// request has a transfer time-out (NETWORK_ERROR). Requests with a bearer
// token follow redirects only within the origin, so the token never reaches
// another host; others follow those that stay on https.
//
// The channel lives in the thread that made it, and its network traffic
// stays there. send() may be called from any thread; the queue, guarded by
// its own mutex, is the hand-over point. A handle whose call was stopped
// before it left is dropped at the drain and finishes CANCELED. Destroying
// the channel finishes every handle it still holds (waiting for a token,
// queued or in flight) with CANCELED.

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

#include <deque>
#include <memory>
#include <mutex>
#include <unordered_set>
#include <utility>

#include "domain/cloud/AuthenticationProviderInterface.h"
#include "domain/cloud/entities/CloudReplyHandle.h"
#include "domain/cloud/entities/CloudRequest.h"

namespace cloud::entities {

class CloudChannel : public QObject {
  Q_OBJECT

 public:
  static constexpr int kTransferTimeoutMs = 30000;
  static constexpr int kRequestsPerManager = 200;

  // `authProvider` is not owned, must not be null and must outlive the
  // channel.
  CloudChannel(interfaces::AuthenticationProviderInterface* authProvider, bool authenticated,
               int transferTimeoutMs = kTransferTimeoutMs);
  ~CloudChannel() override;

  // Returns at once; the outcome arrives through the handle's
  // currentRequestFinished, in the channel's thread.
  void send(std::shared_ptr<CloudRequest> request, std::shared_ptr<CloudReplyHandle> replyHandle);
  // As send(), with `accessToken`, which the caller holds, as the bearer
  // instead of a token asked of the provider: for a request made after the
  // user's sign-in was forgotten. An empty token sends nothing
  // (AUTHENTICATION_ERROR). The channel keeps the token only until the
  // request has left.
  void sendWithToken(std::shared_ptr<CloudRequest> request,
                     std::shared_ptr<CloudReplyHandle> replyHandle, QString accessToken);

 signals:
  void sendRequestNeeded();

 private:
  using Pair = std::pair<std::shared_ptr<CloudRequest>, std::shared_ptr<CloudReplyHandle>>;
  // A request waiting to leave, with the bearer it leaves with (none on a
  // channel without authentication).
  struct Outgoing {
    Pair pair;
    QString token;
  };

  // Whether `request` may be sent at all; a refused one finishes later.
  bool admit(const CloudRequest& request, const std::shared_ptr<CloudReplyHandle>& replyHandle);
  void enqueue(Pair pair, QString token);
  void drainQueue();
  void transmit(const Pair& pair, const QString& token);
  QNetworkAccessManager* accessManager();
  QNetworkRequest generateNetworkRequest(const CloudRequest& request, const QString& token);
  void handleNetworkReply(QNetworkReply* reply, std::shared_ptr<CloudReplyHandle> replyHandle,
                          std::shared_ptr<CloudRequest> request);
  // Finishes a handle the channel holds; nothing for one it let go of.
  void finish(const std::shared_ptr<CloudReplyHandle>& replyHandle, cloud::GenericStatus status,
              const QByteArray& body);
  void finishLater(const std::shared_ptr<CloudReplyHandle>& replyHandle,
                   cloud::GenericStatus status);

  interfaces::AuthenticationProviderInterface* const m_authProvider;
  const bool m_authenticated;
  const int m_transferTimeoutMs;
  // Channel thread only. Qt's access manager keeps state of every request
  // it sent until it is destroyed, so a channel moves to a fresh one after
  // kRequestsPerManager requests; the one before goes once its last reply
  // finished.
  QNetworkAccessManager* m_networkManager;
  int m_sentOnManager = 0;

  std::mutex m_queueMutex;  // guards the members below
  std::deque<Outgoing> m_pendingRequests;
  // Every handle sent and not yet finished, so that none is left behind.
  std::unordered_set<std::shared_ptr<CloudReplyHandle>> m_unfinished;

  bool m_draining = false;  // channel thread only
};

}  // namespace cloud::entities
