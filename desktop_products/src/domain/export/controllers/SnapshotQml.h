#pragma once

namespace snapshot {

// Makes the snapshot panel (qrc:/Sidebar/RightSidebar/Export/
// ExportSnapshotOptions.qml) and the snapshot frame over the map
// (qrc:/Workspace/MapOverlays/SnapshotMapOverlay.qml) loadable, and lets QML
// hold the snapshot area and the controller's enumerations.
void initQmlResources();

}  // namespace snapshot
