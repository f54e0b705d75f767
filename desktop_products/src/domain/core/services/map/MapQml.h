#pragma once

namespace map {

// Makes the project map view (qrc:/map/ProjectMap.qml, over QtLocation) loadable
// and lets QML hand map positions and types to MapService.
void initQmlResources();

}  // namespace map
