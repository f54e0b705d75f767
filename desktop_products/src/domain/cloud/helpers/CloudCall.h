#pragma once

// The common start of every API call: a reply handle whose end runs
// `onFinished` once, on the thread of `context` (never once `context` is
// gone), and the request handed to `channel`.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "domain/cloud/GenericStatus.h"
#include "domain/cloud/entities/CloudChannel.h"

namespace cloud::helpers {

enum class ContextEnds {
  DROP_CALLBACK,  // the request runs to its end
  ABORT_REQUEST   // the request is aborted as well
};

std::shared_ptr<entities::CloudReplyHandle> startCall(
    entities::CloudChannel& channel, std::shared_ptr<entities::CloudRequest> request,
    QObject* context, std::function<void(cloud::GenericStatus, const QByteArray&)> onFinished,
    ContextEnds contextEnds = ContextEnds::DROP_CALLBACK);

// As startCall, the request sent with the caller's `accessToken`
// (CloudChannel::sendWithToken); the callback is dropped when `context` ends.
std::shared_ptr<entities::CloudReplyHandle> startCallWithToken(
    entities::CloudChannel& channel, std::shared_ptr<entities::CloudRequest> request,
    QString accessToken, QObject* context,
    std::function<void(cloud::GenericStatus, const QByteArray&)> onFinished);

}  // namespace cloud::helpers
