#pragma once

// The application widget module "com.velmora.AppWidgets" 1.0: the histogram
// legend ("HistogramLegend") and the native view container
// ("NativeViewContainer"), with the container's forwarder as a type of
// "com.velmora.Backend" that QML can pass around but not create. Called once,
// on the main thread, before the QML engine loads anything.

namespace quick::app_widgets {

class QmlRegistrator {
 public:
  void registerTypes();
};

}  // namespace quick::app_widgets
