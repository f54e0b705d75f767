#pragma once

// Makes the scan's types known to QML in "com.velmora.Backend" 1.0: the
// backend, its summary and list model, the processing settings and the
// capture-event circles (none but the circles item creatable from QML) and the
// "ScanImages" enumerations. Call once, before the views load.

namespace import {

void registerScanQmlTypes();

}  // namespace import
