#pragma once

// The application widget module "com.velmora.AppWidgets" 1.0: the histogram
// legend ("HistogramLegend") and the native view container
// ("NativeViewContainer"), with the container's forwarder as a type of
// "com.velmora.Backend" that QML can pass around but not create.

#include "application/desktop_common/QmlRegistratorInterface.h"

namespace quick::app_widgets {

class QmlRegistrator : public interfaces::qml::QmlRegistratorInterface {
 public:
  void registerTypes() override;
};

}  // namespace quick::app_widgets
