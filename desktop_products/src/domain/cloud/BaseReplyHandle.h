#pragma once

// One pending call to the cloud service, as its caller holds it: the call's
// outcome arrives through currentRequestFinished, once; cancel() stops it.
// Subclasses stop their own transport in originalCancel().
//
// A handle lives in the thread of the call that made it; its transport may
// finish it from another (the request channel's). cancel(), the flags and
// the status code may be used from any thread.

#include <QByteArray>
#include <QObject>

#include <atomic>
#include <memory>

#include "domain/cloud/GenericStatus.h"

namespace cloud::entities {

class BaseReplyHandle : public QObject {
  Q_OBJECT

 public:
  explicit BaseReplyHandle(QObject* parent = nullptr);
  ~BaseReplyHandle() override;

  // Stops the transport, then emits canceled(). The owner still receives
  // currentRequestFinished, normally with CANCELED.
  void cancel();
  // As cancel(), marking the call so that its owner calls nobody back.
  void cancelWithoutCallback();
  bool isCanceledWithoutCallback() const { return m_canceledWithoutCallback; }
  bool isCancelRequested() const { return m_cancelRequested; }

  // The HTTP status of the last finished reply; 0 when there was none.
  int getStatusCode() const { return m_statusCode; }
  // Emits statusCodeChanged() only when the value changes.
  void setStatusCode(int statusCode);

  // A call made for `context` is stopped when `context` is destroyed (no
  // flag is set and canceled() is not emitted). For a handle the context
  // owns, so that the handle outlives the stop.
  void setContext(QObject* context);
  // As setContext, for a shared handle that its owners may let go of in
  // another thread while the context ends: the stop runs in the context's
  // thread and holds the handle while it runs.
  static void stopWithContext(const std::shared_ptr<BaseReplyHandle>& handle, QObject* context);

 signals:
  void uploadProgress(qlonglong bytesSent, qlonglong bytesTotal);
  void canceled();
  void currentRequestFinished(cloud::GenericStatus status, QByteArray body);
  void statusCodeChanged();

 protected:
  virtual void originalCancel() = 0;

 private:
  std::atomic<bool> m_cancelRequested{false};
  std::atomic<bool> m_canceledWithoutCallback{false};
  std::atomic<int> m_statusCode{0};
  QMetaObject::Connection m_contextEnded;
};

}  // namespace cloud::entities
