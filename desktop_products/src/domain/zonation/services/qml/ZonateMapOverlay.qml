// The zonation preview over the project map while the project is in the
// zonation mode: the zone layer the backend has just computed, until it is
// applied or discarded.
import QtQuick 2.15
import QtPositioning 5.15
import com.velmora.Backend 1.0

Item {
    id: overlay

    required property Item map
    // The project's zonation controller; its `backend` holds the preview.
    required property Project project
    property var zonation: project && project.customProperties ? project.customProperties.zonation : null
    readonly property var preview: zonation && zonation.backend
                                   ? zonation.backend.generatedZonationLayerItem : null

    objectName: "zonateMapOverlay"

    Component {
        id: zonesComponent
        MapZones {}
    }

    property var shown: null

    function refresh() {
        if (shown) {
            map.removeMapItem(shown)
            shown.destroy()
            shown = null
        }
        if (map && map.mapReady && preview) {
            shown = zonesComponent.createObject(map, { mapImageData: preview.mapImageData })
            map.addMapItem(shown)
        }
    }

    onPreviewChanged: refresh()
    onMapChanged: refresh()
    Connections {
        target: overlay.map
        function onMapReadyChanged() { overlay.refresh() }
    }
    Component.onDestruction: if (shown) { shown.destroy() }
}
