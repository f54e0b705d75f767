#pragma once

namespace mapwidgets {

// Makes the map items' shaders (":/shader/"), the fill textures
// (":/images/") and the map components of qrc:/OstWidgets/ (the polygon item's
// wrapper and the annotation overlays) loadable; call once before the first
// item is drawn.
void initResources();

}  // namespace mapwidgets
