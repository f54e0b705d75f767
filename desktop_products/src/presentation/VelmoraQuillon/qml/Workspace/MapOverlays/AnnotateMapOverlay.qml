// Over the map while annotating: the layer's annotations drawn (areas by the
// edited-area markers, lines and points on a canvas), the tools that choose
// what a click adds, and, while a shape is drawn or reshaped, its vertex
// handles and the shape tools. A click adds a point or starts a line or
// area, or adds a vertex to the shape being drawn; otherwise it goes to the
// project's item picker, which selects what it hits (a double click starts
// editing it). A drag pans the map, the wheel zooms. The shape is accepted
// only while its border does not cross itself.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.velmora.Backend 1.0
import "qrc:/Map"

Item {
    id: overlay

    required property Item map
    required property Project project
    readonly property AnnotationBackend annotations: project ? project.annotationBackend : null
    readonly property MapItemPicker picker: project ? project.mapItemPicker : null
    readonly property EditableAnnotationItem edited: annotations ? annotations.editableAnnotation : null
    readonly property bool adding: annotations !== null
                                   && annotations.annotationState === ApplicationEnum.AnnotationState.ADD
    readonly property bool editingShape: annotations !== null && annotations.editingGeometry
                                         && edited !== null && edited.geometry !== null
    readonly property bool drawingNew: annotations !== null
                                       && annotations.annotationState === ApplicationEnum.AnnotationState.EDIT_GEOMETRY_ADD
    // The outline under the vertex handles: the selected polygon, hole or line.
    readonly property var path: editingShape ? shapeEditing.selectedGeometry.perimeter : []
    readonly property bool shapeValid: shapes.editedGeometryValid
    // A drawn outline takes no more vertices than an edited shape may have.
    readonly property bool atVertexLimit: path.length >= 1000
    // Re-placed whenever the map moves.
    readonly property var view: [map.center, map.zoomLevel, map.width, map.height]

    function place(coordinate) {
        return map.fromCoordinate(coordinate, false)
    }
    function coordinateAt(x, y) {
        return map.toCoordinate(Qt.point(x, y), false)
    }
    function isPoint(geometry) { return geometry !== null && geometry.type === ApplicationEnum.GeometryType.POINT }

    objectName: "annotateMapOverlay"
    anchors.fill: parent

    EditableGeometryItemController {
        id: shapeEditing
        editableGeometryItem: overlay.edited ? overlay.edited.geometry : null
        mapItemPicker: overlay.picker
    }

    AnnotationShapes {
        id: shapes
        anchors.fill: parent
        map: overlay.map
        annotationBackend: overlay.annotations
        editingController: overlay.editingShape ? shapeEditing : null
        camera: overlay.view
    }

    Connections {
        target: overlay.picker
        function onClickAnnotation(id, mouseButton) { overlay.annotations.selectAnnotation(id) }
        function onDoubleClickAnnotation(id) { overlay.annotations.editAnnotationStart(id) }
    }

    MouseArea {
        id: mapClicks
        objectName: "annotationArea"
        property point pressedAt
        property bool dragged: false

        anchors.fill: parent
        enabled: overlay.annotations !== null
        acceptedButtons: Qt.LeftButton
        cursorShape: overlay.adding || overlay.drawingNew ? Qt.CrossCursor : Qt.ArrowCursor
        hoverEnabled: true

        onPressed: {
            pressedAt = Qt.point(mouse.x, mouse.y)
            dragged = false
        }
        onPositionChanged: {
            if (pressed) {
                const dx = mouse.x - pressedAt.x
                const dy = mouse.y - pressedAt.y
                if (!dragged && Math.abs(dx) + Math.abs(dy) < 6)
                    return
                dragged = true
                overlay.map.pan(-dx, -dy)
                pressedAt = Qt.point(mouse.x, mouse.y)
            } else if (overlay.picker) {
                overlay.picker.processPositionChanged(overlay.map.zoomLevel, overlay.coordinateAt(mouse.x, mouse.y))
            }
        }
        onClicked: {
            if (dragged)
                return
            const coordinate = overlay.coordinateAt(mouse.x, mouse.y)
            if (overlay.adding) {
                overlay.annotations.addAnnotation(coordinate)
            } else if (overlay.drawingNew && !shapeEditing.addPolygonOrHoleState
                       && !overlay.isPoint(overlay.edited.geometry)) {
                if (!overlay.atVertexLimit)
                    shapeEditing.addPointToSelected(overlay.path.length, coordinate)
            } else if (overlay.picker) {
                overlay.picker.processClick(ApplicationEnum.MapPosition.LEFT, overlay.map.zoomLevel,
                                            coordinate, Qt.LeftButton)
            }
        }
        onDoubleClicked: {
            if (overlay.picker && !overlay.adding && !overlay.editingShape)
                overlay.picker.processDoubleClick(overlay.map.zoomLevel, overlay.coordinateAt(mouse.x, mouse.y))
        }
        onWheel: overlay.map.zoomLevel = Math.max(overlay.map.minimumZoomLevel,
                                                  Math.min(overlay.map.maximumZoomLevel,
                                                           overlay.map.zoomLevel + wheel.angleDelta.y / 240))
    }

    // One handle per vertex of the outline under edit; a drag moves it.
    Repeater {
        objectName: "vertexHandles"
        model: overlay.path.length
        delegate: Rectangle {
            readonly property point at: (overlay.view, overlay.place(overlay.path[index]))
            objectName: "vertexHandle" + index
            x: at.x - width / 2
            y: at.y - height / 2
            width: 14
            height: 14
            radius: 3
            color: handleDrag.pressed ? "#FFD54F" : "white"
            border.color: "#1E1E1E"
            border.width: 2

            MouseArea {
                id: handleDrag
                anchors.fill: parent
                anchors.margins: -4
                preventStealing: true
                cursorShape: Qt.SizeAllCursor
                onPositionChanged: {
                    const scene = mapToItem(overlay, mouse.x, mouse.y)
                    shapeEditing.movePointOfSelected(index, overlay.coordinateAt(scene.x, scene.y))
                }
            }
        }
    }

    // What a click adds, in the map's top right corner: clear of the panels
    // other overlays keep top left (the grid's tools).
    Row {
        objectName: "annotationTools"
        anchors { top: parent.top; right: parent.right; margins: 12 }
        spacing: 4
        visible: overlay.project !== null && !overlay.annotations.editingAnnotation

        Repeater {
            model: [
                { name: "addPointTool", text: qsTr("Point"), type: ApplicationEnum.GeometryType.POINT,
                  button: ApplicationEnum.ProjectToolbarButtonId.ANNOTATE_ADD_POINT },
                { name: "addLineTool", text: qsTr("Line"), type: ApplicationEnum.GeometryType.LINE,
                  button: ApplicationEnum.ProjectToolbarButtonId.ANNOTATE_ADD_LINE },
                { name: "addAreaTool", text: qsTr("Area"), type: ApplicationEnum.GeometryType.POLYGON,
                  button: ApplicationEnum.ProjectToolbarButtonId.ANNOTATE_ADD_AREA }
            ]
            delegate: Button {
                objectName: modelData.name
                text: modelData.text
                highlighted: overlay.adding && overlay.annotations.addedGeometryType === modelData.type
                onClicked: overlay.project.toolbarController.buttonClicked(modelData.button)
            }
        }
    }

    // The shape tools while a shape is drawn or reshaped.
    Rectangle {
        objectName: "shapeTools"
        anchors { top: parent.top; right: parent.right; margins: 12 }
        width: shapeToolsColumn.implicitWidth + 24
        height: shapeToolsColumn.implicitHeight + 16
        radius: 4
        color: "#E61E1E1E"
        visible: overlay.editingShape

        // Clicks on the panel, a disabled button's among them, are not the map's.
        MouseArea { anchors.fill: parent }

        ColumnLayout {
            id: shapeToolsColumn
            anchors.centerIn: parent
            spacing: 4

            Label {
                objectName: "shapeHint"
                Layout.alignment: Qt.AlignHCenter
                color: "white"
                text: shapeEditing.addPolygonOrHoleState
                      ? qsTr("Click on the map to outline the hole")
                      : overlay.drawingNew ? qsTr("Click on the map to add points, drag a point to move it")
                                           : qsTr("Drag a point to move it")
            }
            Label {
                objectName: "vertexLimitWarning"
                Layout.alignment: Qt.AlignHCenter
                visible: overlay.drawingNew && overlay.atVertexLimit
                color: "#FFB74D"
                text: qsTr("An outline takes at most 1,000 points: accept the shape or move its points")
            }
            Label {
                objectName: "invalidShapeWarning"
                Layout.alignment: Qt.AlignHCenter
                visible: !overlay.shapeValid
                color: "#FF5252"
                font.bold: true
                text: qsTr("The border crosses itself: move the points apart to accept the shape")
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 4
                Button {
                    objectName: "addHoleButton"
                    text: qsTr("Add hole")
                    visible: shapeEditing.editingToolsSettings.addingHoleVisible
                             && !shapeEditing.addPolygonOrHoleState
                    enabled: shapeEditing.editingToolsSettings.addingHoleEnabled && overlay.shapeValid
                    onClicked: shapeEditing.enterAddingState(ApplicationEnum.PolygonAddingState.ADDING_HOLE)
                }
                Button {
                    objectName: "removeSelectedShapeButton"
                    text: qsTr("Remove")
                    visible: shapeEditing.editingToolsSettings.removingSelectedVisible
                    enabled: shapeEditing.editingToolsSettings.removingSelectedEnabled
                    onClicked: shapeEditing.removeSelected()
                }
                Button {
                    objectName: "acceptShapeButton"
                    text: qsTr("Done")
                    highlighted: true
                    enabled: shapeEditing.editingToolsSettings.acceptButtonEnabled && overlay.shapeValid
                    onClicked: {
                        if (shapeEditing.addPolygonOrHoleState)
                            shapeEditing.exitAddingState()
                        else if (overlay.annotations.notifyOnInvalidGeometry())
                            overlay.annotations.editGeometryFinish()
                    }
                }
                Button {
                    objectName: "cancelShapeButton"
                    text: qsTr("Cancel")
                    onClicked: overlay.annotations.exitCurrentState()
                }
            }
        }
    }
}
