#include "domain/cloud/helpers/CloudCall.h"

#include <QPointer>

#include "domain/cloud/helpers/ConnectOnce.h"

namespace cloud::helpers {
namespace {

// A handle whose end runs `onFinished` once, on the thread of `context`.
std::shared_ptr<entities::CloudReplyHandle> handleFor(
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
  return handle;
}

}  // namespace

std::shared_ptr<entities::CloudReplyHandle> startCall(
    entities::CloudChannel& channel, std::shared_ptr<entities::CloudRequest> request,
    QObject* context, std::function<void(cloud::GenericStatus, const QByteArray&)> onFinished,
    ContextEnds contextEnds) {
  auto handle = handleFor(context, std::move(onFinished), contextEnds);
  channel.send(std::move(request), handle);
  return handle;
}

std::shared_ptr<entities::CloudReplyHandle> startCallWithToken(
    entities::CloudChannel& channel, std::shared_ptr<entities::CloudRequest> request,
    QString accessToken, QObject* context,
    std::function<void(cloud::GenericStatus, const QByteArray&)> onFinished) {
  auto handle = handleFor(context, std::move(onFinished), ContextEnds::DROP_CALLBACK);
  channel.sendWithToken(std::move(request), handle, std::move(accessToken));
  return handle;
}

}  // namespace cloud::helpers
