// The left sidebar's page of the boundaries mode (agriculture edition): the
// project's field boundaries and obstacles, drawn, imported from a vector
// file (zipped or plain shapefile, KML, GeoJSON), reused as new ones,
// renamed, reshaped and deleted through the project's boundary backend, and the way on to
// trimming layers with one of them. The backend tells what went wrong with a
// file by its notices.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3 as Dialogs
import QtQuick.Layouts 1.15
import com.velmora.Backend 1.0

Pane {
    id: page

    required property Project project
    readonly property BoundaryBackend backend: project ? project.boundaryBackend : null
    readonly property BoundaryModel boundaries: project ? project.boundaryModel : null
    readonly property bool editing: backend !== null && backend.editingBoundary
    // geometry::VisualGeometryType
    readonly property int boundaryType: 1
    readonly property int obstacleType: 4
    property int importType: boundaryType

    objectName: "boundariesPage"
    implicitWidth: 300

    function typeName(visualType) {
        return visualType === page.obstacleType ? qsTr("Obstacle") : qsTr("Boundary")
    }

    Dialogs.FileDialog {
        id: importDialog
        objectName: "boundaryImportDialog"
        title: page.importType === page.obstacleType ? qsTr("Import obstacles") : qsTr("Import boundaries")
        selectExisting: true
        nameFilters: [qsTr("Vector files (*.zip *.shp *.kml *.geojson *.json)"), qsTr("All files (*)")]
        onAccepted: page.backend.importBoundaries(fileUrl, page.importType)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Label {
            text: qsTr("Boundaries")
            font.bold: true
            font.pointSize: 14
        }

        // Idle: what can be started.
        GridLayout {
            id: starters
            Layout.fillWidth: true
            visible: !page.editing
            // Two buttons a row where their texts fit side by side, one
            // where a language's longer texts do not.
            columns: 2 * widest + columnSpacing <= width ? 2 : 1
            readonly property real widest: Math.max(drawBoundary.implicitWidth, drawObstacle.implicitWidth,
                                                    importBoundaries.implicitWidth,
                                                    importObstacles.implicitWidth)
            Button {
                id: drawBoundary
                objectName: "drawBoundaryButton"
                Layout.fillWidth: true
                text: qsTr("Draw boundary")
                enabled: page.backend !== null
                onClicked: page.project.toolbarController.buttonClicked(
                               ApplicationEnum.ProjectToolbarButtonId.BOUNDARY_ADD_DEFAULT)
            }
            Button {
                id: drawObstacle
                objectName: "drawObstacleButton"
                Layout.fillWidth: true
                text: qsTr("Draw obstacle")
                enabled: page.backend !== null
                onClicked: page.project.toolbarController.buttonClicked(
                               ApplicationEnum.ProjectToolbarButtonId.BOUNDARY_ADD_OBSTACLE)
            }
            Button {
                id: importBoundaries
                objectName: "importBoundaryButton"
                Layout.fillWidth: true
                text: qsTr("Import boundaries")
                enabled: page.backend !== null
                onClicked: {
                    page.importType = page.boundaryType
                    importDialog.open()
                }
            }
            Button {
                id: importObstacles
                objectName: "importObstacleButton"
                Layout.fillWidth: true
                text: qsTr("Import obstacles")
                enabled: page.backend !== null
                onClicked: {
                    page.importType = page.obstacleType
                    importDialog.open()
                }
            }
        }

        // Drawing or reshaping: the map takes the clicks, its toolbar the rest.
        Label {
            Layout.fillWidth: true
            visible: page.backend !== null && page.backend.editingBoundaryGeometry
            wrapMode: Text.Wrap
            text: qsTr("Click on the map to add corners and drag a corner to move it. Click a part or a hole to select it; the tools above it add, remove or accept.")
        }
        Label {
            Layout.fillWidth: true
            visible: page.backend !== null && page.backend.addingBoundary && !page.backend.editingBoundaryGeometry
                     && !page.backend.editingBoundaryContent
            wrapMode: Text.Wrap
            text: qsTr("Click on the map where the boundary starts.")
        }

        // The name and the shape of the boundary being made or edited.
        ColumnLayout {
            Layout.fillWidth: true
            visible: page.backend !== null && page.backend.editingBoundaryContent
            Label { text: qsTr("Name") }
            TextField {
                objectName: "boundaryNameField"
                Layout.fillWidth: true
                text: page.backend && page.backend.editableBoundary ? page.backend.editableBoundary.displayName : ""
                selectByMouse: true
                onTextEdited: if (page.backend.editableBoundary) page.backend.editableBoundary.displayName = text
            }
            RowLayout {
                Button {
                    objectName: "boundaryShapeButton"
                    text: qsTr("Edit shape")
                    enabled: page.backend !== null && !page.backend.addingBoundary
                    onClicked: page.backend.editBoundaryGeometryStart()
                }
                Item { Layout.fillWidth: true }
                Button {
                    objectName: "boundaryCancelButton"
                    text: qsTr("Cancel")
                    onClicked: page.backend.editBoundaryCancel()
                }
                Button {
                    objectName: "boundarySaveButton"
                    text: qsTr("Save")
                    highlighted: true
                    onClicked: page.backend.editBoundaryFinish()
                }
            }
        }

        ListView {
            id: boundaryList
            objectName: "boundaryList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: page.boundaries
            delegate: ItemDelegate {
                objectName: "boundary_" + model.displayName
                width: ListView.view.width
                highlighted: page.boundaries && page.boundaries.selectedBoundaryId === model.id
                onClicked: page.backend ? page.backend.centerOnBoundary(model.id)
                                        : page.project.selectAndCenterBoundary(model.id)
                contentItem: RowLayout {
                    spacing: 8
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Label {
                            Layout.fillWidth: true
                            text: model.displayName
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                        Label {
                            text: page.typeName(model.visualType)
                            opacity: 0.7
                            font.pointSize: 9
                        }
                    }
                    ToolButton {
                        objectName: "reuseBoundaryButton"
                        text: "\u2750"
                        enabled: page.backend !== null && !page.editing && model.dataItemAvailable
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Reuse as a new boundary")
                        onClicked: page.backend.reuseBoundary(model.id)
                    }
                    ToolButton {
                        objectName: "editBoundaryButton"
                        text: "\u270e"
                        enabled: page.backend !== null && !page.editing && model.isGeometryEditingSupported
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Edit")
                        onClicked: page.backend.editBoundaryStart(model.id)
                    }
                    ToolButton {
                        objectName: "deleteBoundaryButton"
                        text: "\u2715"
                        enabled: page.backend !== null && !page.editing
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Delete")
                        onClicked: page.backend.askRemoveBoundary(model.id)
                    }
                }
            }
            Label {
                anchors.fill: parent
                visible: boundaryList.count === 0
                wrapMode: Text.Wrap
                text: qsTr("No boundaries yet. Draw one on the map or import a file.")
            }
        }

        Button {
            objectName: "trimLayersButton"
            Layout.fillWidth: true
            text: qsTr("Trim layers")
            enabled: !page.editing && boundaryList.count > 0
            onClicked: page.project.projectState = ApplicationEnum.ProjectState.TRIM
        }
    }
}
