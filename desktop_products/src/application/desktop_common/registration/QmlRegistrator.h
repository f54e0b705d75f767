#pragma once

// Makes the application services known to QML ("com.velmora.Backend" 1.0) as
// types it reads but never creates (the facade publishes the one instance of
// each), and the "VisualGeometryTypeHelper" singleton, which tells the map
// polygon item how to fill each kind of geometry. Run third at start-up.

#include "application/desktop_common/QmlRegistratorInterface.h"

namespace application {

class QmlRegistrator : public interfaces::qml::QmlRegistratorInterface {
 public:
  void registerTypes() override;
};

}  // namespace application
