#include "domain/cloud/BaseReplyHandle.h"

#include <QNetworkReply>

namespace cloud::entities {

BaseReplyHandle::BaseReplyHandle(QNetworkReply* reply) : m_reply(reply) {}

void BaseReplyHandle::cancel() {
  if (m_reply == nullptr || !m_reply->isRunning()) return;
  m_reply->setProperty(kCanceledProperty, true);
  m_reply->abort();
}

}  // namespace cloud::entities
