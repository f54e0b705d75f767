// The view of the open project: the toolbar (back to the start page, the
// project's name and its menu to rename, delete or close it, the layers
// pop-up and the tools), the left and right sidebars of the project's
// state, and between them the map with the overlay of the state and the
// snapshot frame. The sidebars' pages and the map's overlays are given the
// open project and the window's `services`.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0
import "Map"
import "qrc:/Sidebar"
import "qrc:/overlay"
import "qrc:/Workspace/MapOverlays" as Overlays

Rectangle {
    id: view

    required property QtObject app
    required property var services
    readonly property QtObject project: app ? app.currentProject : null
    readonly property QtObject toolbar: project ? project.toolbarController : null
    // While work runs the sidebars' content, the toolbar and the maps'
    // animations are off; while it forbids the map, the maps are too.
    readonly property QtObject busyState: app ? app.busyStateController : null
    readonly property bool busy: busyState !== null && busyState.isBusy
    readonly property bool blocked: busyState !== null && busyState.isBlocked

    objectName: "projectView"
    color: palette.neutralDarkest
    focus: true

    DarkPalette { id: palette }
    StyleFonts { id: fonts }

    // Keeps the image of the layer shown on each map read for that map's view.
    MapImageUpdateService {
        objectName: "mapImageUpdates"
        project: view.project
        mapService: view.app ? view.app.mapService : null
        busyStateController: view.app ? view.app.busyStateController : null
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
                enabled: view.app !== null
                onClicked: view.app.projects.askCloseCurrentProject(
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
                        onTriggered: view.app.overlayController.showDialog(
                                         ApplicationEnum.OverlayControllerDialog.RENAME_PROJECT,
                                         { "projectId": view.project.projectId,
                                           "currentName": view.project.projectName })
                    }
                    MenuItem {
                        objectName: "deleteOpenProjectItem"
                        text: qsTr("Delete")
                        onTriggered: view.app.projects.askDeleteProject(view.project.projectId,
                                                                        view.project.projectName)
                    }
                    MenuItem {
                        objectName: "closeProjectItem"
                        text: qsTr("Close")
                        onTriggered: view.app.projects.askCloseCurrentProject(
                                         ApplicationEnum.ProjectCloseMode.PROJECT_ONLY, true)
                    }
                }
            }
        }

        Row {
            id: toolsRow
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            spacing: 8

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
                      state: ApplicationEnum.ProjectState.ANNOTATE }
                ]
                delegate: Button {
                    objectName: modelData.name
                    flat: true
                    text: modelData.text
                    enabled: view.toolbar !== null
                    highlighted: view.project !== null && view.project.projectState === modelData.state
                    onClicked: view.toolbar.buttonClicked(modelData.button)
                }
            }

            Button {
                id: layersButton
                objectName: "layersButton"
                flat: true
                text: qsTr("Layers")
                enabled: view.project !== null
                onClicked: layersPopup.opened ? layersPopup.close() : layersPopup.open()

                Popup {
                    id: layersPopup
                    objectName: "layersPopup"
                    y: layersButton.height
                    x: layersButton.width - width
                    width: 280
                    height: Math.min(360, layerList.contentHeight + topPadding + bottomPadding)
                    padding: 8
                    // A press on the button is not one outside: the button's
                    // own click closes the pop-up instead of reopening it.
                    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

                    ListView {
                        id: layerList
                        objectName: "layerList"
                        anchors.fill: parent
                        clip: true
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

        // The left map takes the whole area unless the project compares two
        // layers; the right map shows the layer selected for it.
        readonly property bool comparing: view.project !== null
                                          && view.project.mapDisplayMode !== ApplicationEnum.MapDisplayMode.NORMAL
                                          && view.project.mapDisplayMode !== ApplicationEnum.MapDisplayMode.INVALID

        ProjectMapPane {
            id: leftMap
            objectName: "leftMap"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: mapArea.comparing ? parent.width / 2 : parent.width
            app: view.app
            busy: view.busy
            enabled: !view.blocked
            position: 0
            displayMode: view.project ? view.project.mapDisplayMode : 0
            shownLayer: view.project ? view.project.selectedLayer : null
        }

        Loader {
            objectName: "rightMap"
            anchors { left: leftMap.right; right: parent.right; top: parent.top; bottom: parent.bottom }
            active: mapArea.comparing
            sourceComponent: ProjectMapPane {
                app: view.app
                busy: view.busy
                enabled: !view.blocked
                position: 1
                displayMode: view.project ? view.project.mapDisplayMode : 0
                shownLayer: view.project ? view.project.rightMapSelectedLayer : null
            }
        }

        MapOverlayHost {
            objectName: "mapOverlay"
            anchors.fill: leftMap
            map: leftMap.map
            project: view.project
            services: view.services
            controller: view.project ? view.project.mapOverlayController : null
        }

        Overlays.SnapshotMapOverlay {
            objectName: "snapshotFrame"
            map: leftMap.map
            project: view.project
        }

        BusyIndicator {
            objectName: "busyIndicator"
            anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
            running: view.busy
            visible: running
        }
    }
}
