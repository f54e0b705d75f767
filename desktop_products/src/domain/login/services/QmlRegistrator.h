#pragma once

// Makes the sign-in manager known to QML ("com.velmora.Backend" 1.0) as a
// type that QML can neither create nor name: the pages use the one instance
// the application exposes as "loginController". Also makes the pages
// ("qrc:/Login.qml", "qrc:/Localization.qml") available.

#include "application/desktop_common/QmlRegistratorInterface.h"

namespace login {

class QmlRegistrator : public interfaces::qml::QmlRegistratorInterface {
 public:
  void registerTypes() override;
};

}  // namespace login
