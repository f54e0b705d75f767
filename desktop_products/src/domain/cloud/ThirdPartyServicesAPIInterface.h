#pragma once

// The satellite-imagery service as its consumers see it.

#include <QJsonObject>
#include <QObject>

#include <functional>
#include <memory>

#include "domain/cloud/GenericStatus.h"

namespace cloud::entities {
class CloudReplyHandle;
}

namespace cloud::interfaces {

class ThirdPartyServicesAPIInterface {
 public:
  virtual ~ThirdPartyServicesAPIInterface() = default;
  virtual std::shared_ptr<entities::CloudReplyHandle> getSentinelHubToken(
      QObject* context, std::function<void(cloud::GenericStatus, QJsonObject)> callback) = 0;
  virtual std::shared_ptr<entities::CloudReplyHandle> getSentinelHubQuota(
      double quota, QObject* context,
      std::function<void(cloud::GenericStatus, double)> callback) = 0;
};

}  // namespace cloud::interfaces
