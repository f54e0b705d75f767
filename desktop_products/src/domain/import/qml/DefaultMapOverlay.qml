// What the map shows in the project's default state whatever the project
// does: the live previews of a processing run of the application's current
// project. Active while there is a map that is ready for its items.
import QtQuick 2.15
import com.velmora.Backend 1.0

Loader {
    id: root

    required property Item map
    required property Project project

    objectName: "defaultMapOverlay"
    anchors.fill: parent
    active: map !== null && map.mapReady

    sourceComponent: ProcessImagesImageRepeater {
        project: root.project
        map: root.map
    }
}
