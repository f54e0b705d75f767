#pragma once

// Makes the start page's types known to QML ("com.velmora.Backend" 1.0):
// the dashboard, its sidebar and the project card as types QML can read
// (enums, properties) but not create, and the models and the backend as
// unnamed types that properties and results can carry. Also makes the page
// ("qrc:/Dashboard/Dashboard.qml") available.

#include "application/desktop_common/QmlRegistratorInterface.h"

namespace dashboard {

class QmlRegistrator : public interfaces::qml::QmlRegistratorInterface {
 public:
  void registerTypes() override;
};

}  // namespace dashboard
