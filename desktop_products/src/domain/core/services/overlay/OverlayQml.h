#pragma once

namespace overlay {

// Makes the overlay hosts (qrc:/overlay/OverlayHost.qml and
// qrc:/overlay/MapOverlayHost.qml) and the shared file dialog
// (qrc:/Workspace/Dialogs/FileDialog.qml, over QtQuick.Dialogs) loadable, and
// lets QML pass dialog values to OverlayController::showDialog.
void initQmlResources();

}  // namespace overlay
