/*
 * Loads the module's Qt resources, then makes the legend's value type known to the meta-object
 * system and registers both items as creatable QML types, so that a QML import of the module made
 * afterwards finds them.
 */
#include "UiToolkit/appwidgets/QmlRegistrator.h"

#include <QtQml>

#include "UiToolkit/appwidgets/HistogramLegendItem.h"
#include "UiToolkit/appwidgets/MipmappedImage.h"

// Outside any namespace, as Q_INIT_RESOURCE wants.
static void initAppWidgetsResources() { Q_INIT_RESOURCE(appwidgets); }

namespace quick::app_widgets {

void QmlRegistrator::registerTypes() {
  initAppWidgetsResources();  // the colour shader, "qrc:/appwidgets/ColorMapShader.qml"
  qRegisterMetaType<HistogramLegendValues>("HistogramLegendValues");
  qmlRegisterType<HistogramLegendItem>("com.velmora.AppWidgets", 1, 0, "HistogramLegend");
  qmlRegisterType<MipmappedImage>("com.velmora.AppWidgets", 1, 0, "MipmappedImage");
}

}  // namespace quick::app_widgets
