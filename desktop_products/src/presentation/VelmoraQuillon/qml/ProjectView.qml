// The view of the open project: the toolbar (back to the start page, the
// project's name and its menu to rename, delete or close it, the layers
// pop-up and the tools), the left and right sidebars of the project's
// state, and between them the map with the overlay of the state and the
// snapshot frame. The sidebars' pages and the map's overlays are given the
// open project and the window's `services`.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQml 2.15  // after QtQuick: its Binding has restoreMode
import com.velmora.Backend 1.0
import com.velmora.Style 1.0
import "Map"
import "qrc:/Sidebar"
import "qrc:/overlay"
import "qrc:/Workspace/MapOverlays" as Overlays
import "qrc:/import" as Import
import "qrc:/usng" as Usng

Rectangle {
    id: view

    // A button of the toolbar. Below 1,500 pixels of width the tools take
    // mixed-case text and little padding, so that both editions' tools and
    // the project's name fit at the smallest window in every language.
    component ToolbarButton: Button {
        readonly property bool compact: view.width < 1500
        flat: true
        font.capitalization: compact ? Font.MixedCase : Font.AllUppercase
        leftPadding: compact ? 6 : 8
        rightPadding: compact ? 6 : 8
        implicitWidth: compact ? implicitContentWidth + leftPadding + rightPadding
                               : Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                          implicitContentWidth + leftPadding + rightPadding)
    }

    required property Services services
    readonly property Project project: services ? services.projects.currentProject : null
    readonly property QtObject toolbar: project ? project.toolbarController : null
    // While work runs the sidebars' content, the toolbar and the maps'
    // animations are off; while it forbids the map, the maps are too.
    readonly property BusyStateController busyState: services ? services.busyStateController : null
    readonly property bool busy: busyState !== null && busyState.isBusy
    readonly property bool blocked: busyState !== null && busyState.isBlocked
    readonly property bool gridOffered: services !== null && services.capabilities.usngGrid

    objectName: "projectView"
    color: palette.neutralDarkest
    focus: true

    DarkPalette { id: palette }
    StyleFonts { id: fonts }

    // The zones the zonation mode computed and shows before they are applied.
    readonly property QtObject zonation: project && project.customProperties
                                         && project.customProperties.zonation
                                         ? project.customProperties.zonation : null
    readonly property QtObject zonesPreview: zonation && zonation.backend
                                             ? zonation.backend.generatedZonationLayerItem : null

    // Keeps the image of the layer shown on each map read for that map's
    // view, and of the zones previewed over the left one.
    MapImageUpdateService {
        objectName: "mapImageUpdates"
        project: view.project
        mapService: view.services ? view.services.mapService : null
        busyStateController: view.busyState
        progressService: view.services ? view.services.progressService : null
        notificationService: view.services ? view.services.notificationService : null
        overlayLayer: view.zonesPreview
    }

    Rectangle {
        id: toolbarBar
        objectName: "projectToolbar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 48
        color: palette.neutralDarker
        enabled: !view.busy

        Row {
            id: titleRow
            anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
            spacing: 8

            ToolButton {
                id: backButton
                objectName: "backButton"
                text: "\u2190"
                font.pixelSize: 18
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Back to the start page")
                enabled: view.services !== null
                onClicked: view.services.projects.askCloseCurrentProject(
                               ApplicationEnum.ProjectCloseMode.PROJECT_ONLY, true)
            }

            Label {
                objectName: "projectName"
                anchors.verticalCenter: parent.verticalCenter
                // A long name is elided before it reaches the tools, whose
                // texts are longer in some languages.
                width: Math.max(0, Math.min(implicitWidth, 360,
                                            toolsRow.x - titleRow.x - backButton.width
                                            - projectMenuButton.width - 4 * titleRow.spacing))
                text: view.project ? view.project.projectName : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                // An elided name reads whole under the pointer.
                ToolTip.visible: truncated && nameHover.hovered
                ToolTip.text: text
                HoverHandler { id: nameHover }
                color: palette.neutralLightest
                font.family: fonts.boldFamilies
                font.pixelSize: 15
            }

            ToolButton {
                id: projectMenuButton
                objectName: "projectMenuButton"
                text: "\u22ee"
                font.pixelSize: 18
                enabled: view.project !== null
                onClicked: projectMenu.open()

                Menu {
                    id: projectMenu
                    objectName: "projectMenu"
                    y: projectMenuButton.height
                    MenuItem {
                        objectName: "renameOpenProjectItem"
                        text: qsTr("Rename")
                        onTriggered: view.services.overlayController.showDialog(
                                         ApplicationEnum.OverlayControllerDialog.RENAME_PROJECT,
                                         { "projectId": view.project.projectId,
                                           "currentName": view.project.projectName })
                    }
                    MenuItem {
                        objectName: "deleteOpenProjectItem"
                        text: qsTr("Delete")
                        onTriggered: view.services.projects.askDeleteProject(view.project.projectId,
                                                                        view.project.projectName)
                    }
                    MenuItem {
                        objectName: "closeProjectItem"
                        text: qsTr("Close")
                        onTriggered: view.services.projects.askCloseCurrentProject(
                                         ApplicationEnum.ProjectCloseMode.PROJECT_ONLY, true)
                    }
                }
            }
        }

        Row {
            id: toolsRow
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            spacing: view.width < 1500 ? 2 : 8

            // The project page's tools; each click goes to the toolbar
            // controller, which switches the page mode or starts the tool.
            Repeater {
                model: [
                    { name: "importButton", text: qsTr("Import"), button: ApplicationEnum.ProjectToolbarButtonId.IMPORT,
                      state: ApplicationEnum.ProjectState.IMPORT },
                    { name: "exportButton", text: qsTr("Export"), button: ApplicationEnum.ProjectToolbarButtonId.EXPORT,
                      state: ApplicationEnum.ProjectState.EXPORT },
                    { name: "indicesButton", text: qsTr("Indices"), button: ApplicationEnum.ProjectToolbarButtonId.CREATE_INDICES,
                      state: ApplicationEnum.ProjectState.INDEX },
                    { name: "compareButton", text: qsTr("Compare"), button: ApplicationEnum.ProjectToolbarButtonId.DOUBLE_SCREEN,
                      state: ApplicationEnum.ProjectState.COMPARE },
                    { name: "measureButton", text: qsTr("Measure"), button: ApplicationEnum.ProjectToolbarButtonId.MEASURE_LINE,
                      state: ApplicationEnum.ProjectState.MEASURE },
                    { name: "annotateButton", text: qsTr("Annotate"), button: ApplicationEnum.ProjectToolbarButtonId.ANNOTATE_ADD_POINT,
                      state: ApplicationEnum.ProjectState.ANNOTATE },
                    // Trimming is a step of the boundaries' mode.
                    { name: "boundariesButton", text: qsTr("Boundaries"), button: ApplicationEnum.ProjectToolbarButtonId.BOUNDARY,
                      state: ApplicationEnum.ProjectState.BOUNDARY, also: ApplicationEnum.ProjectState.TRIM,
                      needsBoundaries: true }
                ]
                delegate: ToolbarButton {
                    objectName: modelData.name
                    visible: !modelData.needsBoundaries || view.services.capabilities.fieldBoundaries
                    text: modelData.text
                    enabled: view.toolbar !== null
                    highlighted: view.project !== null && (view.project.projectState === modelData.state
                                                           || view.project.projectState === modelData.also)
                    onClicked: view.toolbar.buttonClicked(modelData.button)
                }
            }

            // Opens and closes the right sidebar's page of the selected
            // layer; from the export pages it leaves the export for it.
            ToolbarButton {
                objectName: "layerSettingsButton"
                text: qsTr("Layer settings")
                readonly property ProjectRightSidebarController sidebar: rightSidebar.controller
                enabled: sidebar !== null && sidebar.sidebarContentPath !== ""
                highlighted: enabled && sidebar.layerSettingsShown
                onClicked: sidebar.toggleLayerSettings()
            }

            // Management zones: no toolbar button id of their own, so the
            // mode is set directly.
            ToolbarButton {
                objectName: "zonesButton"
                text: qsTr("Zones")
                visible: view.services.capabilities.managementZones
                enabled: view.project !== null
                highlighted: view.project !== null
                             && view.project.projectState === ApplicationEnum.ProjectState.ZONATE
                onClicked: view.project.projectState = ApplicationEnum.ProjectState.ZONATE
            }

            ToolbarButton {
                id: layersButton
                objectName: "layersButton"
                text: qsTr("Layers")
                enabled: view.project !== null
                onClicked: layersPopup.opened ? layersPopup.close() : layersPopup.open()

                Popup {
                    id: layersPopup
                    objectName: "layersPopup"
                    y: layersButton.height
                    x: layersButton.width - width
                    width: 280
                    // As tall as its layers, up to what the view leaves below the toolbar.
                    height: Math.min(view.height - toolbarBar.height - 8,
                                     layerList.contentHeight + topPadding + bottomPadding)
                    padding: 8
                    // A press on the button is not one outside: the button's
                    // own click closes the pop-up instead of reopening it.
                    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

                    ListView {
                        id: layerList
                        objectName: "layerList"
                        anchors.fill: parent
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        // Shown while the content is cut, so that more is seen to follow.
                        ScrollBar.vertical: ScrollBar { policy: size < 1 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
                        model: view.project ? view.project.layersModel : null
                        delegate: ItemDelegate {
                            width: ListView.view.width
                            text: model.displayName
                            highlighted: view.project && view.project.selectedLayer
                                         && view.project.selectedLayer.id === model.id
                            onClicked: view.project.selectAndCenterLayer(model.id)
                        }
                        Label {
                            anchors.centerIn: parent
                            visible: layerList.count === 0
                            text: qsTr("No layers yet")
                            color: palette.neutralLight
                        }
                    }
                }
            }
        }
    }

    ProjectLeftSidebar {
        id: leftSidebar
        objectName: "leftSidebar"
        anchors { left: parent.left; top: toolbarBar.bottom; bottom: parent.bottom }
        project: view.project
        services: view.services
        contentEnabled: !view.busy
    }

    ProjectRightSidebar {
        id: rightSidebar
        objectName: "rightSidebar"
        anchors { right: parent.right; top: toolbarBar.bottom; bottom: parent.bottom }
        project: view.project
        services: view.services
        contentEnabled: !view.busy
    }

    Item {
        id: mapArea
        objectName: "mapArea"
        anchors { left: leftSidebar.right; right: rightSidebar.left; top: toolbarBar.bottom; bottom: parent.bottom }
        clip: true

        // NORMAL: the left map alone. DOUBLE: the two maps side by side,
        // parted at the divider. SPLIT: the right map lies over the left one
        // and shows right of the divider only. Both maps keep one camera.
        readonly property bool comparing: view.project !== null
                                          && view.project.mapDisplayMode !== ApplicationEnum.MapDisplayMode.NORMAL
                                          && view.project.mapDisplayMode !== ApplicationEnum.MapDisplayMode.INVALID
        readonly property bool splitting: comparing
                                          && view.project.mapDisplayMode === ApplicationEnum.MapDisplayMode.SPLIT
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

        ProjectMapPane {
            id: leftMap
            objectName: "leftMap"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: mapArea.comparing && !mapArea.splitting ? mapArea.dividerX : parent.width
            mapService: view.services ? view.services.mapService : null
            gpsPositioner: view.services ? view.services.gpsPositioner : null
            busy: view.busy
            enabled: !view.blocked
            position: 0
            displayMode: view.project ? view.project.mapDisplayMode : 0
            shownLayer: view.project ? view.project.selectedLayer : null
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
                    mapService: view.services ? view.services.mapService : null
                    gpsPositioner: view.services ? view.services.gpsPositioner : null
                    busy: view.busy
                    enabled: !view.blocked
                    position: 1
                    displayMode: view.project ? view.project.mapDisplayMode : 0
                    shownLayer: view.project ? view.project.rightMapSelectedLayer : null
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
            project: view.gridOffered ? view.project : null
            mapService: view.services ? view.services.mapService : null
            // Until the user picks another in the tool panel.
            color: gridColours.colorList.length > 0 ? gridColours.colorList[0] : palette.primaryBlue
        }
        StyleAnnotation { id: gridColours }
        Loader {
            id: usngOverlay
            objectName: "usngOverlayLoader"
            active: view.gridOffered && usng.gridVisible && leftMap.map !== null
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
            readonly property QtObject overlays: view.project ? view.project.mapOverlayController : null
            active: overlays !== null && overlays.annotationsVisible && leftMap.map !== null
                    && view.project.projectState !== ApplicationEnum.ProjectState.ANNOTATE
            sourceComponent: AnnotationShapes {
                map: leftMap.map
                annotationBackend: view.project ? view.project.annotationBackend : null
            }
        }

        // The colour map of the layer shown on the left map, while the
        // project's state shows legends.
        ColorMapLegend {
            objectName: "colorMapLegend"
            anchors { left: leftMap.left; bottom: leftMap.bottom; margins: 12 }
            z: 1
            readonly property QtObject shownLayer: view.project ? view.project.selectedLayer : null
            readonly property QtObject overlays: view.project ? view.project.mapOverlayController : null
            visible: shown && overlays !== null && overlays.histogramLegendVisible
            colorMap: shownLayer && shownLayer.colorMapData !== undefined ? shownLayer.colorMapData : null
            legendData: shownLayer && shownLayer.histogramLegendData !== undefined
                        ? shownLayer.histogramLegendData : null
            title: shownLayer ? shownLayer.displayName : ""
            showUserSetIndicator: view.services.capabilities.legendMarksUserSetRange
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
            enabled: !view.busy
            map: leftMap.map
            project: view.project
        }

        MapOverlayHost {
            objectName: "mapOverlay"
            anchors.fill: leftMap
            map: leftMap.map
            project: view.project
            services: view.services ? view.services.pageInputs() : ({})
            controller: view.project ? view.project.mapOverlayController : null
        }

        Overlays.SnapshotMapOverlay {
            objectName: "snapshotFrame"
            map: leftMap.map
            project: view.project
        }

        Loader {
            objectName: "usngToolsLoader"
            anchors { left: leftMap.left; top: parent.top; margins: 8 }
            active: view.gridOffered && !mapArea.comparing
            sourceComponent: Usng.UsngToolPanel {
                controller: usng
                mapHoverEnabled: view.services !== null && view.services.mapService.hoverEnabled
                enabled: !view.busy
                opacity: 0.92
            }
        }

        BusyIndicator {
            objectName: "busyIndicator"
            anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
            running: view.busy
            visible: running
        }
    }
}
