#pragma once

// The handle of one request in flight. Main thread, as the request.

#include <QPointer>

class QNetworkReply;

namespace cloud::entities {

class BaseReplyHandle {
 public:
  // `reply` may be null: a request that never left the machine.
  explicit BaseReplyHandle(QNetworkReply* reply);
  virtual ~BaseReplyHandle() = default;

  // Aborts the request; its callback then receives CANCELED. Nothing for a
  // request that has ended.
  void cancel();

  // Set on the reply by cancel(), so that its end reads as cancelled.
  static constexpr const char* kCanceledProperty = "quarnCanceled";

 private:
  QPointer<QNetworkReply> m_reply;
};

}  // namespace cloud::entities
