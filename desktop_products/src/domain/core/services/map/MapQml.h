#pragma once

namespace map {

// Makes the project map view (qrc:/map/ProjectMap.qml, over QtLocation) loadable,
// with the GpsPositioner it is handed (in "com.velmora.Backend" 1.0), and lets
// QML hand map positions and types to MapService.
void initQmlResources();

}  // namespace map
