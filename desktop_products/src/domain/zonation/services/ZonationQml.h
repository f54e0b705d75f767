#pragma once

namespace zonation {
// Makes the zonation sidebar (qrc:/zonation/Zonation.qml), the zonation map
// overlay (qrc:/zonation/ZonateMapOverlay.qml) and its zone raster item
// loadable, and lets QML read the controller, backend, zone layer and zone
// pointers they bind to. Main thread, before QML loads.
void initQmlResources();
}  // namespace zonation
