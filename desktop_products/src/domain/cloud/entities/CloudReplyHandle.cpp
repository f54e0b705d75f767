#include "domain/cloud/entities/CloudReplyHandle.h"

#include <QThread>

#include "Common/utils/Log.h"

namespace cloud::entities {

using quarn::log::LogLevel;

CloudReplyHandle::CloudReplyHandle(QObject* parent) : BaseReplyHandle(parent) {}

void CloudReplyHandle::setCurrentHandledRequest(std::shared_ptr<CloudRequest> request,
                                                QNetworkReply* reply) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_currentRequest) {
      QUARN_LOG(LogLevel::ERROR)
          << "CloudReplyHandle: changing current request while there is still one!";
    }
    QObject::disconnect(m_replyDestroyed);
    m_currentReply = reply;
    m_currentRequest = std::move(request);
    // Direct: the reply's destructor waits for the lock a cancel holds while
    // it posts the abort, so the reply outlives that post.
    m_replyDestroyed = connect(
        reply, &QObject::destroyed, this,
        [this, reply] {
          std::lock_guard<std::mutex> lock(m_mutex);
          if (m_currentReply == reply) m_currentReply = nullptr;
        },
        Qt::DirectConnection);
  }
  setStatusCode(0);
  // Direct: relayed in the reply's thread. A queued relay would post every
  // step into the thread the handle was made in, often a pool thread whose
  // event loop ends with its task, and hand Qt's slot object back and forth
  // between the two threads.
  connect(reply, &QNetworkReply::uploadProgress, this, &BaseReplyHandle::uploadProgress,
          Qt::DirectConnection);
}

void CloudReplyHandle::finishCurrentRequest(cloud::GenericStatus status, QByteArray body) {
  std::shared_ptr<CloudRequest> request;
  int statusCode = -1;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_currentReply != nullptr) {
      statusCode = m_currentReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
      QObject::disconnect(m_replyDestroyed);
      m_currentReply = nullptr;
    }
    request = std::move(m_currentRequest);
  }
  if (statusCode >= 0) setStatusCode(statusCode);
  if (request) {
    QUARN_LOG(LogLevel::INFO) << "CloudReplyHandle: request "
                              << request->id.toString().toStdString() << " finished with status "
                              << static_cast<int>(status);
  }
  request.reset();
  emit currentRequestFinished(status, body);
}

void CloudReplyHandle::originalCancel() {
  m_stopped = true;
  std::unique_lock<std::mutex> lock(m_mutex);
  QNetworkReply* reply = m_currentReply;
  if (reply == nullptr) return;
  if (reply->thread() == QThread::currentThread()) {
    // abort() finishes the reply at once, and the channel then finishes
    // this handle, which takes the lock.
    lock.unlock();
    reply->abort();
    return;
  }
  QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
}

}  // namespace cloud::entities
