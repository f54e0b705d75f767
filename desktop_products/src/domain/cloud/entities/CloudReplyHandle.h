#pragma once

// The handle the request channel drives: it follows one QNetworkReply at a
// time, between setCurrentHandledRequest and finishCurrentRequest (both
// called in the channel's thread). The reply's upload progress comes out
// of uploadProgress in the channel's thread too, whatever the handle's.
//
// cancel() may come from any thread: the abort reaches the reply in the
// reply's own thread (at once when that is the calling thread, queued
// otherwise). The held request and reply are guarded by a mutex; a reply
// destroyed with its channel is forgotten, so a later cancel has nothing to
// abort.

#include <QMetaObject>
#include <QNetworkReply>

#include <atomic>
#include <memory>
#include <mutex>

#include "domain/cloud/BaseReplyHandle.h"
#include "domain/cloud/entities/CloudRequest.h"

namespace cloud::entities {

class CloudReplyHandle : public BaseReplyHandle {
  Q_OBJECT

 public:
  explicit CloudReplyHandle(QObject* parent = nullptr);

  void setCurrentHandledRequest(std::shared_ptr<CloudRequest> request, QNetworkReply* reply);
  // Takes the HTTP status from the held reply, lets go of request and
  // reply, emits currentRequestFinished.
  void finishCurrentRequest(cloud::GenericStatus status, QByteArray body);

  // Whether the call was stopped (a cancel or its context destroyed), so
  // that an abort reads as CANCELED rather than as a time-out.
  bool wasStopped() const { return m_stopped; }

 protected:
  void originalCancel() override;

 private:
  std::atomic<bool> m_stopped{false};
  std::mutex m_mutex;
  std::shared_ptr<CloudRequest> m_currentRequest;
  QNetworkReply* m_currentReply = nullptr;
  QMetaObject::Connection m_replyDestroyed;
};

}  // namespace cloud::entities
