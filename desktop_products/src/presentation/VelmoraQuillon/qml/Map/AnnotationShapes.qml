// The annotations of the annotation backend drawn over one map: the areas
// by the edited-area markers (the one under edit with its live validation),
// the lines and points, their labels while the backend shows labels (placed
// so that none covers another), and the line or area being drawn, on a
// canvas that fills the item. Takes no input.
import QtQuick 2.15
import QtQml 2.15
import com.velmora.Backend 1.0
import "qrc:/OstWidgets"
import "LabelPlacement.js" as LabelPlacement

Item {
    id: shapes

    property Item map: null
    // The project's AnnotationBackend.
    property AnnotationBackend annotationBackend: null
    // The EditableGeometryItemController of the shape under edit, or null.
    property EditableGeometryItemController editingController: null
    // Changes whenever the map moves (its centre, zoom and size).
    property var camera: map ? [map.center, map.zoomLevel, map.width, map.height] : []
    readonly property alias editedGeometryValid: areaMarkers.editedGeometryValid
    readonly property EditableAnnotationItem edited: annotationBackend ? annotationBackend.editableAnnotation : null

    function place(coordinate) {
        return map.fromCoordinate(coordinate, false)
    }
    function isLine(geometry) { return geometry !== null && geometry.type === ApplicationEnum.GeometryType.LINE }
    function isPoint(geometry) { return geometry !== null && geometry.type === ApplicationEnum.GeometryType.POINT }

    onCameraChanged: shapesCanvas.requestPaint()
    // A point is placed with its shape, in one click: no change of its points
    // follows to draw it.
    onEditedChanged: shapesCanvas.requestPaint()
    readonly property Connections displayStates: Connections {
        target: shapes.annotationBackend
        function onAnnotationDisplayStateChanged() { shapesCanvas.requestPaint() }
    }

    AnnotationEditAreaMarkers {
        id: areaMarkers
        // Over the layers' images, which a change of layer puts on the map anew.
        z: 2
        map: shapes.map
        annotationBackend: shapes.annotationBackend
        editingController: shapes.editingController
    }

    // The annotations of the layer, for the canvas: lines, points and labels.
    Instantiator {
        id: lineAndPointEntries
        model: shapes.annotationBackend && shapes.annotationBackend.annotationDisplayState !== 0
               ? shapes.annotationBackend.annotationModel : null
        delegate: QtObject {
            required property var geometry
            required property color color
            required property bool isVisible
            required property bool geometryIsBeingEdited
            required property string labelText
            required property var location
            readonly property var points: geometry ? geometry.geoPoints : []
            onLabelTextChanged: shapesCanvas.requestPaint()
            onPointsChanged: shapesCanvas.requestPaint()
            onIsVisibleChanged: shapesCanvas.requestPaint()
        }
        onObjectAdded: shapesCanvas.requestPaint()
        onObjectRemoved: shapesCanvas.requestPaint()
    }

    Connections {
        target: shapes.edited ? shapes.edited.geometry : null
        function onPointsChanged() { shapesCanvas.requestPaint() }
    }

    Canvas {
        id: shapesCanvas
        objectName: "annotationShapes"
        anchors.fill: parent

        function stroke(context, points, color, closed) {
            if (points.length === 0)
                return
            if (points.length === 1) {
                const at = shapes.place(points[0])
                context.beginPath()
                context.arc(at.x, at.y, 6, 0, 2 * Math.PI)
                context.fillStyle = color
                context.fill()
                context.lineWidth = 2
                context.strokeStyle = "white"
                context.stroke()
                return
            }
            context.beginPath()
            for (let i = 0; i < points.length; ++i) {
                const at = shapes.place(points[i])
                if (i === 0)
                    context.moveTo(at.x, at.y)
                else
                    context.lineTo(at.x, at.y)
            }
            if (closed)
                context.closePath()
            context.lineWidth = 3
            context.strokeStyle = color
            context.stroke()
        }

        onPaint: {
            const context = getContext("2d")
            context.reset()
            for (let i = 0; i < lineAndPointEntries.count; ++i) {
                const entry = lineAndPointEntries.objectAt(i)
                if (entry === null || !entry.isVisible || entry.geometryIsBeingEdited)
                    continue
                if (shapes.isLine(entry.geometry) || shapes.isPoint(entry.geometry))
                    stroke(context, entry.points, entry.color, false)
            }
            if (shapes.annotationBackend.annotationDisplayState === ApplicationEnum.AnnotationDisplayState.VISIBLE) {
                context.font = "bold 13px sans-serif"
                context.textAlign = "center"
                context.lineWidth = 3
                context.strokeStyle = "#CC000000"
                context.fillStyle = "white"
                const texts = []
                const boxes = []
                for (let j = 0; j < lineAndPointEntries.count; ++j) {
                    const labelled = lineAndPointEntries.objectAt(j)
                    if (labelled === null || !labelled.isVisible || labelled.labelText === ""
                            || !labelled.location || !labelled.location.isValid)
                        continue
                    const at = shapes.place(labelled.location)
                    texts.push(labelled.labelText)
                    boxes.push({ x: at.x, y: at.y, width: context.measureText(labelled.labelText).width + 6,
                                 height: 17 })
                }
                const baselines = LabelPlacement.baselines(boxes, 10)
                for (let k = 0; k < texts.length; ++k) {
                    context.strokeText(texts[k], boxes[k].x, baselines[k])
                    context.fillText(texts[k], boxes[k].x, baselines[k])
                }
            }
            // The edited line or point; an area being drawn shows its path
            // until it has three vertices and the area marker takes over.
            const geometry = shapes.edited ? shapes.edited.geometry : null
            if (geometry !== null && (shapes.isLine(geometry) || shapes.isPoint(geometry)
                                      || geometry.geoPoints.length < 3))
                stroke(context, geometry.geoPoints, shapes.edited.color, false)
        }
    }
}
