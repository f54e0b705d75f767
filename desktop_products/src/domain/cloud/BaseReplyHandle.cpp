#include "domain/cloud/BaseReplyHandle.h"

namespace cloud::entities {

BaseReplyHandle::BaseReplyHandle(QObject* parent) : QObject(parent) {
  qRegisterMetaType<cloud::GenericStatus>();
}

BaseReplyHandle::~BaseReplyHandle() { QObject::disconnect(m_contextEnded); }

void BaseReplyHandle::cancel() {
  originalCancel();
  m_cancelRequested = true;
  emit canceled();
}

void BaseReplyHandle::cancelWithoutCallback() {
  m_canceledWithoutCallback = true;
  cancel();
}

void BaseReplyHandle::setStatusCode(int statusCode) {
  if (m_statusCode.exchange(statusCode) != statusCode) emit statusCodeChanged();
}

void BaseReplyHandle::setContext(QObject* context) {
  if (context == nullptr) return;
  connect(context, &QObject::destroyed, this, [this] { originalCancel(); });
}

void BaseReplyHandle::stopWithContext(const std::shared_ptr<BaseReplyHandle>& handle,
                                      QObject* context) {
  if (context == nullptr) return;
  // No receiver: the stop is direct, also when the handle was made in a pool
  // thread whose event loop has ended.
  handle->m_contextEnded = QObject::connect(
      context, &QObject::destroyed, [weak = std::weak_ptr<BaseReplyHandle>(handle)] {
        if (const std::shared_ptr<BaseReplyHandle> held = weak.lock()) held->originalCancel();
      });
}

}  // namespace cloud::entities
