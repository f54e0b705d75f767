import QtQuick 2.15
import QtLocation 5.15
import QtPositioning 5.15
import com.velmora.Backend 1.0

// One map of the project view, bound to the map service: it follows the
// service's cursor, hover switch and starting camera, reports its camera,
// and acts on the requests addressed to its own position. The basemap comes
// from the service's tile relay through the "osm" plug-in's custom map
// type; a plug-in cannot change, so a new basemap reloads the map with the
// camera kept. Without a basemap the map shows the background colour and
// fetches nothing.
Item {
    id: view

    property var mapService: null
    property int position: 0 // application::MapPosition: LEFT 0, RIGHT 1
    property int displayMode: 0 // application::MapDisplayMode: NORMAL 0
    property bool busy: false
    property color backgroundColor: "#e8e8e8"
    // The device position (null for none) and the colours of its indicator:
    // the theme's primary colour while the position is current, its inactive
    // colour otherwise.
    property GpsPositioner gpsPositioner: null
    property color locationColor: "#1e88e5"
    property color inactiveLocationColor: "#9e9e9e"
    readonly property var map: mapLoader.item

    readonly property string basemapHost: mapService ? mapService.basemapHost : ""
    readonly property string basemapCacheFolder: mapService ? mapService.basemapCacheFolder : ""
    readonly property bool animated: position === 0 && displayMode === 0 && !busy
                                     && mapService !== null && mapService.animationEnabled

    // The camera carried over when the map is made again for a new basemap.
    property var keptCenter: mapService ? mapService.initialCenter : QtPositioning.coordinate()
    property real keptZoomLevel: mapService ? mapService.initialZoomLevel : 3

    onBasemapHostChanged: reload()
    onBasemapCacheFolderChanged: reload()

    function reload() {
        if (!mapLoader.item)
            return
        if (mapLoader.item.mapReady) {
            keptCenter = mapLoader.item.center
            keptZoomLevel = mapLoader.item.zoomLevel
        }
        mapLoader.sourceComponent = null
        mapLoader.sourceComponent = mapComponent
    }

    Loader {
        id: mapLoader
        anchors.fill: parent
        active: view.mapService !== null
        sourceComponent: mapComponent
    }

    Component {
        id: mapComponent

        Map {
            id: map

            function report(signalName) {
                if (view.mapService)
                    view.mapService[signalName](view.position, map.visibleRegion, map.center,
                                                map.zoomLevel)
            }

            color: view.backgroundColor
            copyrightsVisible: false
            center: view.keptCenter
            zoomLevel: view.keptZoomLevel
            maximumZoomLevel: view.mapService ? view.mapService.maximumBasemapZoomLevel : 30
            // Without a basemap, a plug-in that draws only the map's items: a
            // plug-in with a parameter of empty value never attaches, and a
            // map without an attached plug-in never gets ready for its items.
            plugin: view.basemapHost === "" ? itemsOnly : basemap

            Plugin {
                id: itemsOnly
                name: "itemsoverlay"
            }
            Plugin {
                id: basemap
                name: "osm"
                PluginParameter { name: "osm.mapping.providersrepository.disabled"; value: true }
                PluginParameter { name: "osm.mapping.custom.host"; value: view.basemapHost }
                PluginParameter { name: "osm.mapping.cache.directory"; value: view.basemapCacheFolder }
                PluginParameter { name: "osm.mapping.highdpi_tiles"; value: true }
            }

            onSupportedMapTypesChanged: {
                for (let i = 0; i < supportedMapTypes.length; ++i) {
                    if (supportedMapTypes[i].style === MapType.CustomMap)
                        activeMapType = supportedMapTypes[i]
                }
            }
            onCenterChanged: report("mapCenterChanged")
            onZoomLevelChanged: report("mapZoomLevelChanged")
            onWidthChanged: {
                report("mapWidthChanged")
                Qt.callLater(placeItemsAnew)
            }
            onHeightChanged: {
                report("mapHeightChanged")
                Qt.callLater(placeItemsAnew)
            }

            // Qt places the items drawn on the map's surface (the layers' images) anew when the
            // visible area changes, but not when the map is only resized: an item placed while
            // a progress bar made the map shorter stayed half the bar's height off its ground
            // until the next pan or zoom. Once the resize is done, naming the whole map as the
            // visible area and then the default (the whole map too) places them anew. A binding
            // to the size would be read before Qt takes the new size, and keep the old centre.
            function placeItemsAnew() {
                visibleArea = Qt.rect(0, 0, width, height)
                visibleArea = Qt.rect(0, 0, 0, 0)
            }

            Behavior on center {
                enabled: view.animated
                CoordinateAnimation {
                    duration: 400
                    easing.type: Easing.InOutQuad
                    onRunningChanged: if (!running && view.mapService) view.mapService.animationIsOver()
                }
            }
            Behavior on zoomLevel {
                enabled: view.animated
                NumberAnimation { duration: 400; easing.type: Easing.InOutQuad }
            }

            // No basemap: the background colour under the map's own items.
            Rectangle {
                objectName: "noBasemap"
                anchors.fill: parent
                z: -1
                color: view.backgroundColor
                visible: view.basemapHost === ""
            }

            MapQuickItem {
                readonly property var gps: view.gpsPositioner

                objectName: "locationIndicator"
                coordinate: gps ? gps.latestGpsPosition : QtPositioning.coordinate()
                visible: gps !== null && gps.latestGpsPosition.isValid
                anchorPoint: Qt.point(27, 27)
                sourceItem: Loader {
                    width: 54
                    height: 54
                    active: parent !== null && view.gpsPositioner !== null
                            && view.gpsPositioner.canLocateDevice
                    sourceComponent: Item {
                        Rectangle {
                            anchors.fill: parent
                            radius: width / 2
                            color: dot.color
                            opacity: 0.2
                        }
                        Rectangle {
                            id: dot
                            anchors.centerIn: parent
                            width: 16
                            height: 16
                            radius: 8
                            border.width: 2
                            border.color: "white"
                            color: view.gpsPositioner.gpsPositionUpToDate ? view.locationColor
                                                                          : view.inactiveLocationColor
                        }
                    }
                }
            }

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                hoverEnabled: view.mapService ? view.mapService.hoverEnabled : false
                cursorShape: view.mapService ? view.mapService.mapCursor : Qt.ArrowCursor
            }

            Connections {
                target: view.mapService
                function onRequestMoveMap(position, region) {
                    if (position === view.position)
                        map.visibleRegion = region
                }
                function onRequestCenterMap(position, coordinate) {
                    if (position === view.position)
                        map.center = coordinate
                }
                function onRequestZoomMap(position, zoomLevel) {
                    if (position === view.position)
                        map.zoomLevel = zoomLevel
                }
                function onRequestViewport(position) {
                    if (position === view.position)
                        view.mapService.sendViewport(view.position, map.visibleRegion,
                                                     Qt.size(map.width, map.height), map.center,
                                                     map.zoomLevel)
                }
            }
        }
    }
}
