#pragma once

namespace measurement {

// Makes the measuring overlay (qrc:/measurement/MeasurementMapOverlay.qml)
// loadable.
void initQmlResources();

}  // namespace measurement
