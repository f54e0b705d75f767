/*
 * Makes the native widgets available to QML under one module name. Resources are initialised
 * first, then the creatable types are registered with the QML engine, and the enumerations with
 * the meta-type system. It has to run before QML that imports the module is loaded.
 */
#include "UiToolkit/quickwidgets/QmlRegistrator.h"

#include <QtQml>

#include "UiToolkit/mapwidgets/ComplexMapPolygonItem.h"
#include "UiToolkit/mapwidgets/DashedBoundingBox.h"
#include "UiToolkit/mapwidgets/MapPolygonBorder.h"
#include "UiToolkit/mapwidgets/MapWidgetsResources.h"
#include "UiToolkit/quickwidgets/OstDoubleValidator.h"
#include "UiToolkit/quickwidgets/OstMapLine.h"
#include "UiToolkit/quickwidgets/OstNumberField.h"
#include "UiToolkit/quickwidgets/OstSpeechBubble.h"
#include "UiToolkit/quickwidgets/OstTextStateEditor.h"

// Outside any namespace, as Q_INIT_RESOURCE wants.
static void initQuickWidgetsResources() { Q_INIT_RESOURCE(quickwidgets); }

namespace quick::widgets {

void QmlRegistrator::registerTypes() {
  // the map item's shaders and the OstWidgets components of both modules
  mapwidgets::initResources();
  // An explicit call is needed when the resources are linked from a static library, where they do
  // not register themselves.
  initQuickWidgetsResources();
  // QML files must import exactly this name with version 1.0, the numbers passed to each
  // qmlRegisterType call.
  constexpr const char* kModule = "com.velmora.Widgets";
  qmlRegisterType<OstNumberField>(kModule, 1, 0, "OstNumberField");
  qmlRegisterType<OstTextStateEditor>(kModule, 1, 0, "OstTextStateEditor");
  qmlRegisterType<OstDoubleValidator>(kModule, 1, 0, "OstDoubleValidator");
  qmlRegisterType<mapwidgets::ComplexMapPolygonItem>(kModule, 1, 0, "ComplexMapPolygonItem");
  // the enumerations as property and argument types outside their classes
  qRegisterMetaType<mapwidgets::ComplexMapPolygonItem::VisualGeometryFillType>(
      "mapwidgets::ComplexMapPolygonItem::VisualGeometryFillType");
  qmlRegisterType<mapwidgets::MapBorderProperties>(kModule, 1, 0, "MapBorderProperties");
  qmlRegisterType<mapwidgets::DashedBoundingBoxProperties>(kModule, 1, 0,
                                                           "DashedBoundingBoxProperties");
  qmlRegisterType<OstMapLine>(kModule, 1, 0, "OstMapLine");
  qmlRegisterType<OstSpeechBubble>(kModule, 1, 0, "OstSpeechBubble");
  // The header's Q_DECLARE_METATYPE declares the type at compile time; this adds its name at run
  // time, so that it can be looked up by that string.
  qRegisterMetaType<OstSpeechBubble::TrianglePosition>("OstSpeechBubble::TrianglePosition");
}

}  // namespace quick::widgets
