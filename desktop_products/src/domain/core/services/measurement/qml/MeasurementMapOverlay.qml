// Over the map while measuring: the tools choose a distance or an area, the
// first click starts the measured line or area, each further click adds a
// point to it; the figure is drawn over the map, and the box gives its
// length or area in the user's units.
import QtQuick 2.15
import QtQuick.Controls 2.15
import com.velmora.Backend 1.0

Item {
    id: overlay

    required property Item map
    required property Project project
    required property MeasurementSystemHelper measurementSystem
    readonly property MeasurementBackend measurement: project ? project.measurementBackend : null
    readonly property MeasurementItem figure: measurement ? measurement.measurementItem : null
    readonly property var points: figure ? figure.geoPoints : []
    readonly property bool isArea: measurement !== null && measurement.geometryType === ApplicationEnum.GeometryType.POLYGON
    // Re-drawn whenever the map moves.
    readonly property var view: [map.center, map.zoomLevel, map.width, map.height]

    function place(coordinate) {
        return map.fromCoordinate(coordinate, false)
    }

    objectName: "measurementMapOverlay"
    anchors.fill: parent

    onPointsChanged: figureCanvas.requestPaint()
    onViewChanged: figureCanvas.requestPaint()

    MouseArea {
        objectName: "measurementArea"
        anchors.fill: parent
        cursorShape: Qt.CrossCursor
        enabled: overlay.measurement !== null
        onClicked: {
            const coordinate = overlay.map.toCoordinate(Qt.point(mouse.x, mouse.y), false)
            if (overlay.figure === null)
                overlay.measurement.addMeasurement(coordinate)
            else
                overlay.figure.addPoint(overlay.points.length, coordinate)
        }
    }

    Canvas {
        id: figureCanvas
        objectName: "measurementFigure"
        anchors.fill: parent
        onPaint: {
            const context = getContext("2d")
            context.reset()
            const points = overlay.points
            if (points.length === 0)
                return
            context.lineWidth = 2
            context.strokeStyle = "#FFD54F"
            context.fillStyle = "#33FFD54F"
            context.beginPath()
            for (let i = 0; i < points.length; ++i) {
                const at = overlay.place(points[i])
                if (i === 0)
                    context.moveTo(at.x, at.y)
                else
                    context.lineTo(at.x, at.y)
            }
            if (overlay.isArea && points.length > 2) {
                context.closePath()
                context.fill()
            }
            context.stroke()
            for (let j = 0; j < points.length; ++j) {
                const dot = overlay.place(points[j])
                context.beginPath()
                context.arc(dot.x, dot.y, 4, 0, 2 * Math.PI)
                context.fillStyle = "#FFD54F"
                context.fill()
            }
        }
    }

    // In the map's top right corner, clear of the panels other overlays keep
    // top left (the grid's tools): what the clicks measure, and under it
    // what they measured.
    Column {
        objectName: "measurementPanel"
        anchors { top: parent.top; right: parent.right; margins: 12 }
        spacing: 8

        // What the clicks measure; choosing starts a new measurement.
        Row {
            objectName: "measurementTools"
            anchors.right: parent.right
            spacing: 4
            Repeater {
                model: [
                    { name: "measureDistanceTool", text: qsTr("Distance"), area: false,
                      button: ApplicationEnum.ProjectToolbarButtonId.MEASURE_LINE },
                    { name: "measureAreaTool", text: qsTr("Area"), area: true,
                      button: ApplicationEnum.ProjectToolbarButtonId.MEASURE_AREA }
                ]
                delegate: Button {
                    objectName: modelData.name
                    text: modelData.text
                    highlighted: overlay.measurement !== null
                                 && overlay.isArea === modelData.area
                    enabled: overlay.project !== null && overlay.project.toolbarController !== null
                    onClicked: overlay.project.toolbarController.buttonClicked(modelData.button)
                }
            }
        }

        Rectangle {
            objectName: "measurementBox"
            anchors.right: parent.right
            width: result.implicitWidth + 24
            height: result.implicitHeight + 16
            radius: 4
            color: "#CC1E1E1E"

            Label {
                id: result
                objectName: "measurementResult"
                anchors.centerIn: parent
                color: "white"
                text: {
                    if (overlay.figure === null || overlay.points.length < 2)
                        return overlay.isArea ? qsTr("Click on the map to outline an area")
                                              : qsTr("Click on the map to measure a distance")
                    if (overlay.measurementSystem === null)
                        return ""
                    return overlay.isArea
                            ? qsTr("Area: %1").arg(overlay.measurementSystem.areaToString(overlay.figure.sizeInMetric, 3))
                            : qsTr("Distance: %1").arg(overlay.measurementSystem.lengthToString(overlay.figure.sizeInMetric, 3))
                }
            }
        }
    }
}
