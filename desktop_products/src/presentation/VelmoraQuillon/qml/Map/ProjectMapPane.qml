// One map of the project view: the project map at its position with the
// layer selected for it. Once the map is ready it sends its viewport to the
// map service, so that a request made before the map could answer (the
// centring on the project when it opens) is acted on.
import QtQuick 2.15
import "qrc:/map" as MapViews
import com.velmora.Backend 1.0

Item {
    id: pane

    property MapService mapService: null
    property GpsPositioner gpsPositioner: null
    property int position: 0 // application::MapPosition: LEFT 0, RIGHT 1
    property int displayMode: 0
    property AbstractLayerItem shownLayer: null
    // Work runs: the map does not animate.
    property bool busy: false
    readonly property var map: mapView.map

    MapViews.ProjectMap {
        id: mapView
        objectName: "projectMap"
        anchors.fill: parent
        position: pane.position
        displayMode: pane.displayMode
        busy: pane.busy
        mapService: pane.mapService
        gpsPositioner: pane.gpsPositioner
    }

    MapLayers {
        map: pane.map
        layer: pane.shownLayer
    }

    function sendViewport() {
        const service = pane.mapService
        if (service === null || map === null || !map.mapReady || map.width <= 0 || map.height <= 0)
            return
        service.sendViewport(position, map.visibleRegion, Qt.size(map.width, map.height),
                             map.center, map.zoomLevel)
    }

    onMapChanged: sendViewport()
    Connections {
        target: pane.map
        function onMapReadyChanged() { pane.sendViewport() }
    }
}
