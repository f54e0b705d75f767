#pragma once

// What a request channel and its clients ask of whoever holds the user's
// credentials: the TLS settings of every request, a valid access token
// before each authenticated one, and the development settings that say where
// the cloud services live (helpers::UrlHelper). The default bodies offer
// nothing: no trusted authority of its own and never a token.

#include <QObject>
#include <QSslConfiguration>
#include <QString>

#include <functional>

#include "domain/cloud/GenericStatus.h"

namespace common::helpers {
class CommonSettings;
}

namespace cloud::interfaces {

class AuthenticationProviderInterface : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Called once per outgoing request, from the channel's thread.
  virtual QSslConfiguration generateSslConfiguration() { return QSslConfiguration(); }

  // Calls `callback` exactly once: before returning, in the calling thread,
  // when a valid token is held; otherwise later, in the thread of `context`,
  // and not at all once `context` is destroyed. SUCCESS comes with the token,
  // a failure with an empty text. May be called from any thread.
  virtual void requestAccessToken(QObject* context,
                                  std::function<void(cloud::GenericStatus, QString)> callback) {
    Q_UNUSED(context)
    Q_UNUSED(callback)
  }

  // Outlives the provider. May be used from any thread.
  virtual ::common::helpers::CommonSettings& developmentSettings() = 0;
};

}  // namespace cloud::interfaces
