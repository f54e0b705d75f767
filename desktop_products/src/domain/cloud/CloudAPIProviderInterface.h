#pragma once

// Gives the rest of the application the clients of the cloud service and
// tells whether the service can be reached. The default bodies offer
// nothing: empty pointers, which callers test, and no answer to isAlive.

#include <QObject>

#include <functional>
#include <memory>

namespace cloud::api {
class CommonAPI;
class ThirdPartyServicesAPI;
}  // namespace cloud::api

namespace cloud::interfaces {

class CloudAPIProviderInterface : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  virtual std::shared_ptr<api::CommonAPI> getCommonAPI() { return {}; }
  virtual std::shared_ptr<api::ThirdPartyServicesAPI> getThirdPartyServicesAPI() { return {}; }
  // `callback` gets whether the service answered, in the thread of
  // `context`; never once `context` is gone.
  virtual void isAlive(QObject* context, std::function<void(bool)> callback) {
    Q_UNUSED(context)
    Q_UNUSED(callback)
  }
};

}  // namespace cloud::interfaces
