#pragma once

namespace zonation {
// Makes the zonation sidebar (qrc:/zonation/Zonation.qml), the zonation map
// overlay (qrc:/zonation/ZonateMapOverlay.qml) and its zone raster item
// loadable, names the controller and the zone layer for the pages that
// declare them, and lets QML read the backend, zone and map-image pointers
// they bind to. Main thread, before QML loads.
void initQmlResources();
}  // namespace zonation
