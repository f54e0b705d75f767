// The scan's capture events over the project map: a circle per event, the
// selected event's popup (its position in the user's coordinate format, its
// files), and the dashed polygon that highlights events for
// removal (Delete, or the "Remove" button at its first node). The render
// backend keeps the circle centres (pixels from its origin), the selection
// and the highlight; its last highlight point follows the mouse.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtPositioning 5.15
import com.velmora.AppWidgets 1.0
import com.velmora.Backend 1.0
import com.velmora.Style 1.0

Loader {
    id: root

    required property Item map
    required property Project project
    // The MeasurementSystemHelper: positions in the coordinate format the
    // user chose.
    required property MeasurementSystemHelper measurementSystem
    property ProcessingInterface processing: project && project.customProperties ? project.customProperties.processing : null
    property bool showWipUi: false
    readonly property ScanImagesBackend scanBackend: processing ? processing.scanImagesBackend : null
    readonly property CaptureEventCircleRenderBackend circles: scanBackend ? scanBackend.circleRenderBackend : null

    objectName: "scanImagesMapOverlay"
    anchors.fill: parent
    active: map !== null && map.mapReady && circles !== null
    focus: true

    sourceComponent: Item {
        id: overlay
        objectName: "scanImagesMapOverlayItem"
        focus: true

        readonly property var highlight: root.circles.highlightGeoPolygon.perimeter
        readonly property var selected: root.circles.selectedEvent
        readonly property bool hasSelection: selected.coordinate.isValid
        readonly property color errorColor: "#D93636"
        // Re-placed whenever the map moves.
        readonly property var view: [root.map.center, root.map.zoomLevel, root.map.width,
                                     root.map.height, root.map.mapReady]

        function place(coordinate) {
            void overlay.view
            return root.map.fromCoordinate(coordinate, false)
        }
        function removeHighlighted() {
            if (highlight.length > 2) {
                root.scanBackend.removeHighlightedCaptureEvents()
            }
        }

        Keys.onDeletePressed: {
            if (hasSelection && root.showWipUi) {
                root.scanBackend.removeSelectedCaptureEvent()
            } else {
                removeHighlighted()
            }
        }

        DarkPalette { id: palette }
        StyleFonts { id: fonts }

        SGCaptureEventCircles {
            objectName: "captureEventCircles"
            readonly property point at: visible ? overlay.place(root.circles.origin) : Qt.point(0, 0)
            visible: root.circles.origin.isValid
            x: at.x
            y: at.y
            circleRenderBackend: root.circles
            borderColor: palette.neutralLight
            fillColor: palette.primaryBlue
            errorColor: overlay.errorColor
            highlightColor: palette.neutralLightest
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onPositionChanged: {
                if (overlay.highlight.length > 0) {
                    root.circles.setHighlightPreview(
                        root.map.toCoordinate(Qt.point(mouse.x, mouse.y), false))
                }
            }
            onClicked: {
                overlay.forceActiveFocus()
                if (mouse.button !== Qt.LeftButton) {
                    root.circles.clearSelectedEvent()
                    root.circles.clearHighlight()
                    return
                }
                const coordinate = root.map.toCoordinate(Qt.point(mouse.x, mouse.y), false)
                if (root.circles.selectEvent(coordinate)) {
                    root.circles.clearHighlight()
                } else if (root.showWipUi) {
                    root.circles.appendHighlight(coordinate)
                }
            }
        }

        Canvas {
            id: highlightPolygon
            objectName: "highlightPolygon"
            anchors.fill: parent
            visible: overlay.highlight.length > 0
            onPaint: {
                const context = getContext("2d")
                context.reset()
                const nodes = overlay.highlight
                if (nodes.length === 0) return
                context.strokeStyle = palette.neutralLightest
                context.lineWidth = 2
                context.setLineDash([2, 2])
                context.beginPath()
                const first = overlay.place(nodes[0])
                context.moveTo(first.x, first.y)
                for (let i = 1; i < nodes.length; ++i) {
                    const node = overlay.place(nodes[i])
                    context.lineTo(node.x, node.y)
                }
                context.closePath()
                context.stroke()
            }
            Connections {
                target: overlay
                function onHighlightChanged() { highlightPolygon.requestPaint() }
                function onViewChanged() { highlightPolygon.requestPaint() }
            }
        }

        Row {
            objectName: "highlightButtons"
            visible: overlay.highlight.length > 0
            readonly property point at: visible ? overlay.place(overlay.highlight[0]) : Qt.point(0, 0)
            x: at.x - width - 8
            y: at.y + 8
            spacing: 4
            RoundButton {
                objectName: "highlightRemove"
                enabled: overlay.highlight.length > 2
                icon.source: "qrc:/import/images/delete.svg"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Remove")
                onClicked: overlay.removeHighlighted()
            }
            RoundButton {
                objectName: "highlightCancel"
                text: "✕"
                onClicked: root.circles.clearHighlight()
            }
        }

        Rectangle {
            id: popup
            objectName: "captureEventPopup"
            visible: overlay.hasSelection
            readonly property point at: visible ? overlay.place(overlay.selected.coordinate)
                                                : Qt.point(0, 0)
            x: at.x - width / 2
            y: at.y - height - 14
            width: popupColumn.implicitWidth + 24
            height: popupColumn.implicitHeight + 20
            radius: 6
            color: palette.neutralDarker
            border.color: palette.neutralAlmostDark
            Column {
                id: popupColumn
                anchors.centerIn: parent
                spacing: 4
                Text {
                    objectName: "captureEventError"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: text.length > 0
                    text: overlay.selected.errorReason
                    color: overlay.errorColor
                    font.family: fonts.regularFamilies
                    font.pixelSize: 12
                }
                Text {
                    objectName: "captureEventPosition"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: overlay.hasSelection
                          ? root.measurementSystem.formatCoord(overlay.selected.coordinate) : ""
                    color: palette.neutralLightest
                    font.family: fonts.regularFamilies
                    font.pixelSize: 12
                }
                Text {
                    objectName: "captureEventFileNames"
                    anchors.horizontalCenter: parent.horizontalCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: overlay.selected.fileNames
                    textFormat: Text.PlainText
                    color: palette.neutralLight
                    font.family: fonts.regularFamilies
                    font.pixelSize: 11
                }
                RoundButton {
                    objectName: "removeSelectedEvent"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.showWipUi
                    icon.source: "qrc:/import/images/delete.svg"
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Remove")
                    onClicked: root.scanBackend.removeSelectedCaptureEvent()
                }
            }
        }
    }
}
