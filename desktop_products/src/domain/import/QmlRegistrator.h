#pragma once

// The import module's types for QML in "com.velmora.Backend" 1.0: the scan's
// types, the capture-event circles, the processing backend, its settings and
// previews model and the processing service (none creatable from QML), and
// the metatypes their signals and invokables carry.

#include "application/desktop_common/QmlRegistratorInterface.h"

namespace application::imports {

class QmlRegistrator : public interfaces::qml::QmlRegistratorInterface {
 public:
  void registerTypes() override;
};

}  // namespace application::imports
