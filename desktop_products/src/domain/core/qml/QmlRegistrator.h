#pragma once

// Makes the shared domain and map types known to QML ("com.velmora.Backend"
// 1.0) and to Qt's meta-type system: the style module's types first, then the
// layer, annotation, boundary, project and map types with the enumerations
// the QML pages compare against, then the values that travel in queued
// signals, then the localization and cloud types. Also makes the core
// modules' pages and images loadable. Run first of the start-up registrators.

#include "application/desktop_common/QmlRegistratorInterface.h"

namespace core {

class QmlRegistrator : public interfaces::qml::QmlRegistratorInterface {
 public:
  void registerTypes() override;
};

}  // namespace core
