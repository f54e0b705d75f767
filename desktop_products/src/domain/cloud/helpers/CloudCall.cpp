#include "domain/cloud/helpers/CloudCall.h"

#include <QPointer>

#include "domain/cloud/helpers/ConnectOnce.h"

namespace cloud::helpers {

std::shared_ptr<entities::CloudReplyHandle> startCall(
    entities::CloudChannel& channel, std::shared_ptr<entities::CloudRequest> request,
    QObject* context, std::function<void(cloud::GenericStatus, const QByteArray&)> onFinished,
    ContextEnds contextEnds) {
  auto handle = std::make_shared<entities::CloudReplyHandle>();
  if (contextEnds == ContextEnds::ABORT_REQUEST) {
    entities::BaseReplyHandle::stopWithContext(handle, context);
  }
  // A context being destroyed is still a receiver while it aborts the
  // request, but its guard is already clear.
  connectOnce(handle.get(), &entities::CloudReplyHandle::currentRequestFinished, context,
              [handle, guard = QPointer<QObject>(context), onFinished = std::move(onFinished)](
                  cloud::GenericStatus status, const QByteArray& body) {
                if (guard) onFinished(status, body);
              });
  channel.send(std::move(request), handle);
  return handle;
}

}  // namespace cloud::helpers
