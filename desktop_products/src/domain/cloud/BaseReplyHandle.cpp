#include "domain/cloud/BaseReplyHandle.h"

namespace cloud::entities {

BaseReplyHandle::BaseReplyHandle(QObject* parent) : QObject(parent) {
  qRegisterMetaType<cloud::GenericStatus>();
}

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

}  // namespace cloud::entities
