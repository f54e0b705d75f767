// The open project's field boundaries and obstacles on one map, shown and
// highlighted as the project's map overlay controller says for its state
// (all, only the selected one or none; the selected one highlighted or not),
// and the boundary being drawn or reshaped through the project's boundary
// backend (agriculture edition). While its shape is edited, each corner of
// the selected part is a handle that can be dragged, and a toolbar above the
// part accepts or cancels the shape, adds a part or a hole (boundaries only)
// and removes the selected one. A click on the map adds a corner to a new
// boundary (the first one starts it) or to a part or hole being added, and
// otherwise selects the part or hole under it (the project's map item picker
// decides). Outside those moments the layer lets every mouse event through
// to the map, and in the boundaries mode a tap on a boundary selects it.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml 2.15
import QtLocation 5.15
import QtPositioning 5.15
import com.velmora.Backend 1.0
import com.velmora.Style 1.0
import "qrc:/OstWidgets"

Item {
    id: overlay

    property var map: null
    property Project project: null
    property real borderWidth: 2
    property real fillAlpha: 0.25
    property color obstacleColour: "#ffb300"

    readonly property BoundaryModel boundaries: project ? project.boundaryModel : null
    readonly property MapOverlayController overlayItems: project ? project.mapOverlayController : null
    readonly property bool boundariesShown: overlayItems !== null && overlayItems.boundariesVisible
    readonly property bool onlySelectedShown: overlayItems !== null && overlayItems.onlySelectedBoundaryVisible
    readonly property bool selectedHighlighted: overlayItems !== null && overlayItems.highlightSelectedBoundary
    readonly property BoundaryBackend backend: project ? project.boundaryBackend : null
    readonly property EditableBoundaryItem edited: backend && backend.editingBoundary ? backend.editableBoundary : null
    readonly property EditableGeometryItem editedGeometry: edited ? edited.geometry : null
    readonly property bool editingShape: editedGeometry !== null && backend.editingBoundaryGeometry
    // A new boundary waits for its first corner.
    readonly property bool waitingForStart: backend !== null && backend.addingBoundary && edited === null
    // Whether the part under edit is valid as the map item draws it.
    readonly property bool editedPartValid: editedLoader.item === null || editedLoader.item.editableIndex < 0
                                            || editedLoader.item.isValid
    readonly property var corners: editingShape && editor.selectedGeometry.perimeter
                                   ? editor.selectedGeometry.perimeter : []

    function colourOf(visualType) {
        // geometry::VisualGeometryType OBSTACLE 4
        return visualType === 4 ? overlay.obstacleColour : boundaryStyle.color
    }
    function fillOf(colour) {
        return Qt.rgba(colour.r, colour.g, colour.b, overlay.fillAlpha)
    }
    // Where a coordinate is in the layer; the camera's arguments only make a
    // binding follow the map as it moves.
    function placeOf(coordinate, center, zoomLevel) {
        const p = overlay.map.fromCoordinate(coordinate, false)
        return overlay.map.mapToItem(overlay, p.x, p.y)
    }
    function coordinateAt(x, y) {
        return overlay.map.toCoordinate(overlay.mapToItem(overlay.map, x, y), false)
    }

    DarkPalette { id: palette }
    StyleBoundary { id: boundaryStyle }

    EditableGeometryItemController {
        id: editor
        editableGeometryItem: overlay.editingShape ? overlay.editedGeometry : null
        mapItemPicker: overlay.project ? overlay.project.mapItemPicker : null
    }

    Instantiator {
        model: overlay.map ? overlay.boundaries : null
        delegate: AnnotationAreaMarker {
            required property var boundaryItem
            required property var polygons
            required property int visualType
            required property bool dataItemAvailable
            readonly property bool selected: overlay.boundaries.selectedBoundary === boundaryItem
            readonly property bool beingEdited: selected && overlay.edited !== null
                                                && !overlay.backend.addingBoundary
            map: overlay.map
            // Over the layers' images.
            z: 2
            visible: overlay.boundariesShown && (selected || !overlay.onlySelectedShown) && !beingEdited
                     && dataItemAvailable
            geoPolygons: polygons ? polygons : []
            color: overlay.fillOf(overlay.colourOf(visualType))
            filled: true
            borderColor: overlay.colourOf(visualType)
            borderWidth: overlay.borderWidth
            highlighted: selected && overlay.selectedHighlighted
            highlightColor: palette.neutralLightest
        }
    }

    // The working copy of the boundary being made or edited, above the others.
    Loader {
        id: editedLoader
        active: overlay.map !== null && overlay.editedGeometry !== null
        sourceComponent: AnnotationAreaMarker {
            objectName: "editedBoundaryMarker"
            map: overlay.map
            z: 3
            geoPolygons: overlay.editedGeometry ? overlay.editedGeometry.geoPolygons : []
            color: overlay.fillOf(overlay.colourOf(overlay.editedGeometry ? overlay.editedGeometry.visualType : 0))
            filled: true
            borderColor: overlay.colourOf(overlay.editedGeometry ? overlay.editedGeometry.visualType : 0)
            borderWidth: overlay.borderWidth
            highlighted: true
            highlightColor: palette.neutralLightest
            editableIndex: overlay.editingShape ? editor.polygonIndex : -1
        }
    }

    // A tap (not a drag, which stays the map's) picks the boundary under it.
    TapHandler {
        objectName: "boundaryPicker"
        enabled: overlay.map !== null && overlay.backend !== null && !overlay.backend.editingBoundary
        onTapped: {
            const at = overlay.coordinateAt(eventPoint.position.x, eventPoint.position.y)
            // application::MapPosition LEFT 0, Qt.LeftButton 1
            overlay.project.mapItemPicker.processClick(0, overlay.map.zoomLevel, at, 1)
        }
    }
    Connections {
        target: overlay.backend !== null && overlay.project ? overlay.project.mapItemPicker : null
        function onClickBoundary(id, mouseButton) {
            if (!overlay.backend.editingBoundary)
                overlay.backend.selectBoundary(id)
        }
    }

    // While the shape is edited the map's clicks are the editor's.
    MouseArea {
        objectName: "boundaryDrawingArea"
        anchors.fill: parent
        enabled: overlay.map !== null && (overlay.waitingForStart || overlay.editingShape)
        cursorShape: enabled ? Qt.CrossCursor : Qt.ArrowCursor
        onClicked: {
            const coordinate = overlay.coordinateAt(mouse.x, mouse.y)
            if (overlay.waitingForStart)
                overlay.backend.addBoundaryGeometry(coordinate)
            else if (overlay.backend.addingBoundary && !editor.addPolygonOrHoleState)
                editor.addPointToSelected(overlay.corners.length, coordinate)
            else if (overlay.project.mapItemPicker)
                // application::MapPosition LEFT 0, Qt.LeftButton 1
                overlay.project.mapItemPicker.processClick(0, overlay.map.zoomLevel, coordinate, 1)
        }
    }

    // A handle on each corner of the edited part, dragged to move it.
    Repeater {
        model: overlay.corners.length
        delegate: Rectangle {
            id: handle
            objectName: "boundaryCorner" + index
            readonly property var corner: overlay.corners[index]
            readonly property point place: overlay.map && corner
                                           ? overlay.placeOf(corner, overlay.map.center, overlay.map.zoomLevel)
                                           : Qt.point(-100, -100)
            x: place.x - width / 2
            y: place.y - height / 2
            width: 14
            height: 14
            radius: 7
            color: palette.neutralLightest
            border.color: boundaryStyle.color
            border.width: 2

            MouseArea {
                anchors.fill: parent
                anchors.margins: -4
                cursorShape: Qt.SizeAllCursor
                preventStealing: true
                onPositionChanged: {
                    if (!pressed)
                        return
                    const at = mapToItem(overlay, mouse.x, mouse.y)
                    editor.movePointOfSelected(index, overlay.coordinateAt(at.x, at.y))
                }
            }
        }
    }

    // The shape's tools, above the highest corner of the selected part.
    Row {
        id: tools
        objectName: "boundaryEditingTools"
        readonly property EditingToolsSettings settings: editor.editingToolsSettings
        readonly property bool anchored: overlay.map !== null && settings.anchorCoordinate.isValid
        readonly property point anchor: anchored
                                        ? overlay.placeOf(settings.anchorCoordinate, overlay.map.center,
                                                          overlay.map.zoomLevel)
                                        : Qt.point(overlay.width / 2, height + 24)
        visible: overlay.editingShape
        x: Math.max(4, Math.min(overlay.width - width - 4, anchor.x - width / 2))
        y: Math.max(4, Math.min(overlay.height - height - 4, anchor.y - height - 16))
        spacing: 4

        Button {
            objectName: "boundaryGeometryCancelButton"
            text: qsTr("Cancel")
            onClicked: {
                if (editor.addPolygonOrHoleState) {
                    editor.exitAddingState()
                    editor.removeSelected()
                } else {
                    overlay.backend.editGeometryCancel()
                }
            }
        }
        Button {
            objectName: "addBoundaryPartButton"
            text: qsTr("Add part")
            visible: !editor.addPolygonOrHoleState
            enabled: tools.settings.addingSubPolygonEnabled && overlay.editedPartValid
            // application::PolygonAddingState ADDING_SUBPOLYGON 1
            onClicked: editor.enterAddingState(1)
        }
        Button {
            objectName: "addBoundaryHoleButton"
            text: qsTr("Add hole")
            visible: !editor.addPolygonOrHoleState && tools.settings.addingHoleVisible
            enabled: tools.settings.addingHoleEnabled && overlay.editedPartValid
            // application::PolygonAddingState ADDING_HOLE 2
            onClicked: editor.enterAddingState(2)
        }
        Button {
            objectName: "removeBoundaryPartButton"
            text: editor.editingHoles ? qsTr("Remove hole") : qsTr("Remove part")
            visible: tools.settings.removingSelectedVisible
            enabled: tools.settings.removingSelectedEnabled
            onClicked: editor.removeSelected()
        }
        Button {
            objectName: "boundaryGeometryDoneButton"
            text: qsTr("Done")
            highlighted: true
            enabled: tools.settings.acceptButtonEnabled && overlay.editedPartValid
            onClicked: {
                if (editor.addPolygonOrHoleState)
                    editor.exitAddingState()
                else
                    overlay.backend.editGeometryFinish()
            }
        }
    }
}
