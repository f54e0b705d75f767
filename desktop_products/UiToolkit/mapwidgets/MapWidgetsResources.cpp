#include "UiToolkit/mapwidgets/MapWidgetsResources.h"

#include <QtGlobal>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void initMapWidgetsResources() { Q_INIT_RESOURCE(mapwidgets); }

namespace mapwidgets {

void initResources() { initMapWidgetsResources(); }

}  // namespace mapwidgets
