#pragma once

namespace mapwidgets {

// Makes the map items' shaders (":/shader/") and qrc:/OstWidgets/
// OstComplexMapPolygon.qml loadable; call once before the first item is
// drawn.
void initResources();

}  // namespace mapwidgets
