// The project view's toolbar: back to the start page, the project's name and
// its menu to rename, delete or close it, the tools, the layer settings, the
// zones and the layers pop-up, where each layer has a menu to delete it.
import QtQuick 2.15
import QtQuick.Controls 2.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0
import "qrc:/OstWidgets" as Ost

Rectangle {
    id: toolbarBar

    // A button of the toolbar. Below 1,500 pixels of width the tools take
    // mixed-case text and little padding, so that both editions' tools and
    // the project's name fit at the smallest window in every language.
    component ToolbarButton: Button {
        readonly property bool compact: toolbarBar.width < 1500
        flat: true
        font.capitalization: compact ? Font.MixedCase : Font.AllUppercase
        leftPadding: compact ? 6 : 8
        rightPadding: compact ? 6 : 8
        implicitWidth: compact ? implicitContentWidth + leftPadding + rightPadding
                               : Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                          implicitContentWidth + leftPadding + rightPadding)
    }

    required property Services services
    required property Project project
    required property ProjectRightSidebarController sidebar
    // The height below the toolbar that the layers pop-up may take.
    required property real roomBelow
    readonly property ProjectToolbarController toolbar: project ? project.toolbarController : null

    objectName: "projectToolbar"
    height: 48
    color: palette.neutralDarker

    DarkPalette { id: palette }
    StyleFonts { id: fonts }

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
            enabled: toolbarBar.services !== null
            onClicked: toolbarBar.services.projects.askCloseCurrentProject(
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
            text: toolbarBar.project ? toolbarBar.project.projectName : ""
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
            enabled: toolbarBar.project !== null
            onClicked: projectMenu.open()

            Menu {
                id: projectMenu
                objectName: "projectMenu"
                y: projectMenuButton.height
                MenuItem {
                    objectName: "renameOpenProjectItem"
                    text: qsTr("Rename")
                    onTriggered: toolbarBar.services.overlayController.showDialog(
                                     ApplicationEnum.OverlayControllerDialog.RENAME_PROJECT,
                                     { "projectId": toolbarBar.project.projectId,
                                       "currentName": toolbarBar.project.projectName })
                }
                MenuItem {
                    objectName: "deleteOpenProjectItem"
                    text: qsTr("Delete")
                    onTriggered: toolbarBar.services.projects.askDeleteProject(toolbarBar.project.projectId,
                                                                    toolbarBar.project.projectName)
                }
                MenuItem {
                    objectName: "closeProjectItem"
                    text: qsTr("Close")
                    onTriggered: toolbarBar.services.projects.askCloseCurrentProject(
                                     ApplicationEnum.ProjectCloseMode.PROJECT_ONLY, true)
                }
            }
        }
    }

    Row {
        id: toolsRow
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        spacing: toolbarBar.width < 1500 ? 2 : 8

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
                { name: "annotateButton",
                  text: toolbarBar.services.capabilities.mapWording ? qsTr("Mark") : qsTr("Annotate"),
                  button: ApplicationEnum.ProjectToolbarButtonId.ANNOTATE_ADD_POINT,
                  state: ApplicationEnum.ProjectState.ANNOTATE },
                // Trimming is a step of the boundaries' mode.
                { name: "boundariesButton", text: qsTr("Boundaries"), button: ApplicationEnum.ProjectToolbarButtonId.BOUNDARY,
                  state: ApplicationEnum.ProjectState.BOUNDARY, also: ApplicationEnum.ProjectState.TRIM,
                  needsBoundaries: true }
            ]
            delegate: ToolbarButton {
                objectName: modelData.name
                visible: !modelData.needsBoundaries || toolbarBar.services.capabilities.fieldBoundaries
                text: modelData.text
                enabled: toolbarBar.toolbar !== null
                highlighted: toolbarBar.project !== null && (toolbarBar.project.projectState === modelData.state
                                                       || toolbarBar.project.projectState === modelData.also)
                onClicked: toolbarBar.toolbar.buttonClicked(modelData.button)
            }
        }

        // Opens and closes the right sidebar's page of the selected
        // layer; from the export pages it leaves the export for it.
        ToolbarButton {
            objectName: "layerSettingsButton"
            text: qsTr("Layer settings")
            readonly property ProjectRightSidebarController sidebar: toolbarBar.sidebar
            enabled: sidebar !== null && sidebar.sidebarContentPath !== ""
            highlighted: enabled && sidebar.layerSettingsShown
            onClicked: sidebar.toggleLayerSettings()
        }

        // Management zones: no toolbar button id of their own, so the
        // mode is set directly.
        ToolbarButton {
            objectName: "zonesButton"
            text: qsTr("Zones")
            visible: toolbarBar.services.capabilities.managementZones
            enabled: toolbarBar.project !== null
            highlighted: toolbarBar.project !== null
                         && toolbarBar.project.projectState === ApplicationEnum.ProjectState.ZONATE
            onClicked: toolbarBar.project.projectState = ApplicationEnum.ProjectState.ZONATE
        }

        ToolbarButton {
            id: layersButton
            objectName: "layersButton"
            text: qsTr("Layers")
            enabled: toolbarBar.project !== null
            onClicked: layersPopup.opened ? layersPopup.close() : layersPopup.open()

            Popup {
                id: layersPopup
                objectName: "layersPopup"
                y: layersButton.height
                x: layersButton.width - width
                width: 280
                // As tall as its layers, up to what the view leaves below the toolbar.
                height: Math.min(toolbarBar.roomBelow - 8,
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
                    // Shown while the content is cut, so that more is seen to follow, and
                    // not at all while it all shows (the size is 0 until the view is laid out).
                    ScrollBar.vertical: ScrollBar {
                        id: layerBar
                        policy: ScrollBar.AlwaysOn
                        visible: size > 0 && size < 1
                    }
                    model: toolbarBar.project ? toolbarBar.project.layersModel : null
                    // A layer whose data file is missing cannot be shown: its row
                    // takes no click and its mark says why. Each row's button opens
                    // the layer menu for its layer.
                    delegate: Item {
                        id: layerRow
                        readonly property var layerId: model.id
                        // Beside the bar while it shows, which then covers no row.
                        width: ListView.view.width - (layerBar.visible ? layerBar.width : 0)
                        height: layerName.implicitHeight

                        ItemDelegate {
                            id: layerName
                            objectName: "layerRow_" + model.displayName
                            anchors { left: parent.left; right: layerTools.left }
                            text: model.displayName
                            enabled: model.dataItemAvailable
                            highlighted: toolbarBar.project && toolbarBar.project.selectedLayer
                                         && toolbarBar.project.selectedLayer.id === model.id
                            onClicked: toolbarBar.project.selectAndCenterLayer(model.id)
                        }
                        Row {
                            id: layerTools
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            ToolButton {
                                objectName: "layerMissingData_" + model.displayName
                                visible: !model.dataItemAvailable
                                width: 32
                                contentItem: Item {
                                    Ost.OstWarningMark { anchors.centerIn: parent }
                                }
                                onClicked: toolbarBar.project.notifyItemMissingData()
                            }
                            ToolButton {
                                objectName: "layerMenuButton_" + model.displayName
                                width: 32
                                text: "\u22ee"
                                onClicked: {
                                    layerMenu.layerId = layerRow.layerId
                                    layerMenu.popup(this, 0, height)
                                }
                            }
                        }
                    }
                    // One menu for every row: it deletes the layer whose row opened
                    // it, once the user has confirmed.
                    Menu {
                        id: layerMenu
                        property var layerId
                        MenuItem {
                            objectName: "deleteLayerItem"
                            text: qsTr("Delete")
                            onTriggered: {
                                layersPopup.close()
                                toolbarBar.project.askRemoveLayer(layerMenu.layerId)
                            }
                        }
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
