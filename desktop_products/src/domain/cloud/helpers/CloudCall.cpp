#include "domain/cloud/helpers/CloudCall.h"

#include "domain/cloud/helpers/ConnectOnce.h"

namespace cloud::helpers {

std::shared_ptr<entities::CloudReplyHandle> startCall(
    entities::CloudChannel& channel, std::shared_ptr<entities::CloudRequest> request,
    QObject* context, std::function<void(cloud::GenericStatus, const QByteArray&)> onFinished,
    ContextEnds contextEnds) {
  auto handle = std::make_shared<entities::CloudReplyHandle>();
  if (contextEnds == ContextEnds::ABORT_REQUEST) handle->setContext(context);
  connectOnce(
      handle.get(), &entities::CloudReplyHandle::currentRequestFinished, context,
      [handle, onFinished = std::move(onFinished)](
          cloud::GenericStatus status, const QByteArray& body) { onFinished(status, body); });
  channel.send(std::move(request), handle);
  return handle;
}

}  // namespace cloud::helpers
