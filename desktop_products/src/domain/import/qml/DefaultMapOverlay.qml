// What the map shows in the project's default state whatever the project
// does: the live previews of a processing run of the application's current
// project. Active while there is a map that is ready for its items.
import QtQuick 2.15

Loader {
    id: root

    required property var map
    required property QtObject project

    objectName: "defaultMapOverlay"
    anchors.fill: parent
    active: map !== null && map.mapReady

    sourceComponent: ProcessImagesImageRepeater {
        project: root.project
        map: root.map
    }
}
