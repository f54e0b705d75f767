#pragma once

// The application widget module "com.velmora.AppWidgets" 1.0: the histogram
// legend ("HistogramLegend") and the mipmapped image ("MipmappedImage").
// Called once, on the main thread, before the QML engine loads anything.

namespace quick::app_widgets {

class QmlRegistrator {
 public:
  void registerTypes();
};

}  // namespace quick::app_widgets
