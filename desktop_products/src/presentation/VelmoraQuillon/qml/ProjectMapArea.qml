// The maps of the project view: the left map, in comparison the right one
// beside it or over it with the divider between them, and over the left map
// the grid, the annotations, the legend, the boundaries, the overlay of the
// project's state and the snapshot frame.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml 2.15  // after QtQuick: its Binding has restoreMode
import com.velmora.Backend 1.0
import com.velmora.Style 1.0
import "Map"
import "qrc:/overlay"
import "qrc:/Workspace/MapOverlays" as Overlays
import "qrc:/import" as Import
import "qrc:/usng" as Usng

Item {
    id: mapArea

    required property Services services
    required property Project project
    // While work runs the maps' animations are off; while it forbids the
    // map, the maps are too.
    required property bool busy
    required property bool blocked
    readonly property bool gridOffered: services !== null && services.capabilities.usngGrid

    // NORMAL: the left map alone. DOUBLE: the two maps side by side,
    // parted at the divider. SPLIT: the right map lies over the left one
    // and shows right of the divider only. Both maps keep one camera.
    readonly property bool comparing: project !== null
                                      && project.mapDisplayMode !== ApplicationEnum.MapDisplayMode.NORMAL
                                      && project.mapDisplayMode !== ApplicationEnum.MapDisplayMode.INVALID
    readonly property bool splitting: comparing && project.mapDisplayMode === ApplicationEnum.MapDisplayMode.SPLIT
    // Where the divider stands, as a share of the area's width.
    property real dividerShare: 0.5
    readonly property real dividerX: Math.round(width * dividerShare)
    readonly property var rightMap: rightMapLoader.item ? rightMapLoader.item.map : null
    property bool followingCamera: false
    // The right map takes the left one's camera first; until it has,
    // its own starting camera must not move the left map.
    property bool rightMapAligned: false
    onRightMapChanged: {
        rightMapAligned = false
        followCamera(leftMap.map, rightMap)
    }

    // Gives `to` the camera of `from`, once both maps are ready.
    function followCamera(from, to) {
        if (followingCamera || !comparing || !from || !to || !from.mapReady || !to.mapReady)
            return
        if (from === rightMap && !rightMapAligned)
            return
        followingCamera = true
        to.zoomLevel = from.zoomLevel
        to.center = from.center
        followingCamera = false
        if (to === rightMap)
            rightMapAligned = true
    }

    objectName: "mapArea"
    clip: true

    DarkPalette { id: palette }

    ProjectMapPane {
        id: leftMap
        objectName: "leftMap"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: mapArea.comparing && !mapArea.splitting ? mapArea.dividerX : parent.width
        mapService: mapArea.services ? mapArea.services.mapService : null
        gpsPositioner: mapArea.services ? mapArea.services.gpsPositioner : null
        busy: mapArea.busy
        enabled: !mapArea.blocked
        position: 0
        displayMode: mapArea.project ? mapArea.project.mapDisplayMode : 0
        shownLayer: mapArea.project ? mapArea.project.selectedLayer : null
        // Drawn into a texture of its own that the window's frames reuse
        // until the map changes: the busy indicator redraws the window
        // through a run, and under a software renderer a frame that
        // redraws the map's tiles and previews takes 30-60 ms, which the
        // main thread waits for at its next sync. Not smoothed, so that
        // the texture lands pixel for pixel.
        layer.enabled: true
    }

    // Clips the right map to its part of the area; in SPLIT the map
    // itself spans the whole area, so that it lies exactly over the left.
    Item {
        objectName: "rightMapFrame"
        x: mapArea.splitting ? mapArea.dividerX : leftMap.width
        width: parent.width - x
        height: parent.height
        clip: true
        visible: mapArea.comparing

        Loader {
            id: rightMapLoader
            objectName: "rightMap"
            x: mapArea.splitting ? -parent.x : 0
            width: mapArea.splitting ? mapArea.width : parent.width
            height: parent.height
            active: mapArea.comparing
            sourceComponent: ProjectMapPane {
                mapService: mapArea.services ? mapArea.services.mapService : null
                gpsPositioner: mapArea.services ? mapArea.services.gpsPositioner : null
                busy: mapArea.busy
                enabled: !mapArea.blocked
                position: 1
                displayMode: mapArea.project ? mapArea.project.mapDisplayMode : 0
                shownLayer: mapArea.project ? mapArea.project.rightMapSelectedLayer : null
            }
        }
    }

    Connections {
        target: leftMap.map
        enabled: mapArea.comparing
        function onCenterChanged() { mapArea.followCamera(leftMap.map, mapArea.rightMap) }
        function onZoomLevelChanged() { mapArea.followCamera(leftMap.map, mapArea.rightMap) }
    }
    Connections {
        target: mapArea.rightMap
        function onMapReadyChanged() { mapArea.followCamera(leftMap.map, mapArea.rightMap) }
        function onCenterChanged() { mapArea.followCamera(mapArea.rightMap, leftMap.map) }
        function onZoomLevelChanged() { mapArea.followCamera(mapArea.rightMap, leftMap.map) }
    }

    // The handle between the two maps; dragging it moves the parting.
    Rectangle {
        id: divider
        objectName: "compareDivider"
        visible: mapArea.comparing
        x: mapArea.dividerX - width / 2
        width: 6
        height: parent.height
        z: 2
        color: palette.neutralLightest

        Rectangle {
            objectName: "compareDividerHandle"
            anchors.centerIn: parent
            width: 22
            height: 44
            radius: 4
            color: palette.neutralLightest
            border.color: palette.neutralDarker
        }

        MouseArea {
            objectName: "compareDividerDrag"
            anchors { fill: parent; leftMargin: -8; rightMargin: -8 }
            cursorShape: Qt.SplitHCursor
            preventStealing: true
            onPositionChanged: {
                if (!pressed || mapArea.width <= 0)
                    return
                const x = mapToItem(mapArea, mouse.x, mouse.y).x
                mapArea.dividerShare = Math.min(0.9, Math.max(0.1, x / mapArea.width))
            }
        }
    }

    // The grid over the left map, under the state's overlay, while the
    // grid is shown; a child of the map, which it fills and follows.
    UsngController {
        id: usng
        project: mapArea.gridOffered ? mapArea.project : null
        mapService: mapArea.services ? mapArea.services.mapService : null
        // Until the user picks another in the tool panel.
        color: gridColours.colorList.length > 0 ? gridColours.colorList[0] : palette.primaryBlue
    }
    StyleAnnotation { id: gridColours }
    Loader {
        id: usngOverlay
        objectName: "usngOverlayLoader"
        active: mapArea.gridOffered && usng.gridVisible && leftMap.map !== null
        source: "qrc:/usng/UsngMapOverlay.qml"
    }
    Binding {
        target: usngOverlay.item
        property: "parent"
        value: leftMap.map
        restoreMode: Binding.RestoreNone
    }
    // Only once the overlay is the map's child: it fills its map.
    Binding {
        target: usngOverlay.item
        property: "map"
        value: usngOverlay.item && usngOverlay.item.parent === leftMap.map ? leftMap.map : null
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: usngOverlay.item
        property: "controller"
        value: usng
        restoreMode: Binding.RestoreNone
    }

    // The annotations on the left map in the states that show them; while
    // annotating the state's overlay draws them.
    Loader {
        objectName: "mapAnnotations"
        anchors.fill: leftMap
        readonly property MapOverlayController overlays: mapArea.project ? mapArea.project.mapOverlayController : null
        active: overlays !== null && overlays.annotationsVisible && leftMap.map !== null
                && mapArea.project.projectState !== ApplicationEnum.ProjectState.ANNOTATE
        sourceComponent: AnnotationShapes {
            map: leftMap.map
            annotationBackend: mapArea.project ? mapArea.project.annotationBackend : null
        }
    }

    // The colour map of the layer shown on the left map, while the
    // project's state shows legends.
    ColorMapLegend {
        objectName: "colorMapLegend"
        anchors { left: leftMap.left; bottom: leftMap.bottom; margins: 12 }
        z: 1
        readonly property AbstractLayerItem shownLayer: mapArea.project ? mapArea.project.selectedLayer : null
        readonly property MapOverlayController overlays: mapArea.project ? mapArea.project.mapOverlayController : null
        visible: shown && overlays !== null && overlays.histogramLegendVisible
        colorMap: shownLayer && shownLayer.colorMapData !== undefined ? shownLayer.colorMapData : null
        legendData: shownLayer && shownLayer.histogramLegendData !== undefined
                    ? shownLayer.histogramLegendData : null
        title: shownLayer ? shownLayer.displayName : ""
        showUserSetIndicator: mapArea.services.capabilities.legendMarksUserSetRange
    }

    // With the project's map, before any run shows its previews on it.
    Import.PreviewDrawingSetUp {
        parent: leftMap.map
    }

    // Under the state's overlay page, whose controls (the satellite
    // panel's among them) take their clicks before the boundary picker.
    MapBoundaries {
        objectName: "mapBoundaries"
        anchors.fill: leftMap
        enabled: !mapArea.busy
        map: leftMap.map
        project: mapArea.project
    }

    MapOverlayHost {
        objectName: "mapOverlay"
        anchors.fill: leftMap
        map: leftMap.map
        project: mapArea.project
        services: mapArea.services ? mapArea.services.pageInputs() : ({})
        controller: mapArea.project ? mapArea.project.mapOverlayController : null
    }

    Overlays.SnapshotMapOverlay {
        objectName: "snapshotFrame"
        map: leftMap.map
        project: mapArea.project
    }

    Loader {
        objectName: "usngToolsLoader"
        anchors { left: leftMap.left; top: parent.top; margins: 8 }
        active: mapArea.gridOffered && !mapArea.comparing
        sourceComponent: Usng.UsngToolPanel {
            controller: usng
            mapHoverEnabled: mapArea.services !== null && mapArea.services.mapService.hoverEnabled
            enabled: !mapArea.busy
            opacity: 0.92
        }
    }

    BusyIndicator {
        objectName: "busyIndicator"
        anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
        running: mapArea.busy
        visible: running
    }
}
