#pragma once

// Makes the export panels' types known to QML ("com.velmora.Backend" 1.0):
// the export controllers as creatable types, their option and contact-detail
// objects as types QML reads but does not create, the geometry file helper
// singleton, the export enumerations as "Exports", the share history with its
// model, and the snapshot area. Also makes the export pages loadable. Run
// sixth at start-up.

#include "application/desktop_common/QmlRegistratorInterface.h"

namespace application::exports {

class QmlRegistrator : public interfaces::qml::QmlRegistratorInterface {
 public:
  void registerTypes() override;
};

}  // namespace application::exports
