// Over the project map while a snapshot is prepared: the snapshot frame as a
// dashed line at the area's pixel rectangle, the rest of the map greyed out.
// After every change of the rectangle and every move, zoom or resize of the
// map it writes back the map coordinates of the frame's outer top-left and
// bottom-right corners, from which the snapshot region is taken.
import QtQuick 2.15
import QtPositioning 5.15
import com.velmora.Backend 1.0

Item {
    id: overlay

    required property Item map
    required property Project project
    // The project's SnapshotArea (its custom property "snapshotArea"), looked
    // up again whenever the project's custom properties change: a binding
    // would not see a property that did not exist when it was made.
    property var area: null
    property color surroundColor: "#80212121"
    property color dashColor: "#303030"
    property int dashLength: 8
    property int dashGap: 6
    property int lineWidth: 2

    readonly property rect frame: area ? Qt.rect(area.originInPixels.x, area.originInPixels.y,
                                                 area.sizeInPixels.width, area.sizeInPixels.height)
                                       : Qt.rect(0, 0, 0, 0)
    readonly property bool framed: area !== null && frame.width > 0 && frame.height > 0

    objectName: "snapshotMapOverlay"
    width: map ? map.width : 0
    height: map ? map.height : 0
    visible: framed

    function writeCorners() {
        if (!area || !framed || !map || !map.mapReady)
            return
        area.topLeftCorner = map.toCoordinate(Qt.point(frame.x, frame.y), false)
        area.bottomRightCorner = map.toCoordinate(Qt.point(frame.x + frame.width,
                                                           frame.y + frame.height), false)
    }

    function findArea() {
        area = project && project.customProperties
               ? (project.customProperties.snapshotArea || null) : null
    }

    Component.onCompleted: findArea()
    onProjectChanged: findArea()
    Connections {
        target: overlay.project
        function onCustomPropertiesChanged() { overlay.findArea() }
    }

    onFrameChanged: writeCorners()
    // Once the frame follows the new area, which it may not yet do here.
    onAreaChanged: Qt.callLater(writeCorners)
    onMapChanged: writeCorners()
    Connections {
        target: overlay.map
        function onMapReadyChanged() { overlay.writeCorners() }
        function onCenterChanged() { overlay.writeCorners() }
        function onZoomLevelChanged() { overlay.writeCorners() }
        function onWidthChanged() { overlay.writeCorners() }
        function onHeightChanged() { overlay.writeCorners() }
    }

    // The grey surround: above, below, left and right of the frame.
    Rectangle {
        objectName: "snapshotSurroundTop"
        x: 0; y: 0
        width: overlay.width
        height: Math.max(0, overlay.frame.y)
        color: overlay.surroundColor
    }
    Rectangle {
        objectName: "snapshotSurroundBottom"
        x: 0; y: overlay.frame.y + overlay.frame.height
        width: overlay.width
        height: Math.max(0, overlay.height - y)
        color: overlay.surroundColor
    }
    Rectangle {
        objectName: "snapshotSurroundLeft"
        x: 0; y: overlay.frame.y
        width: Math.max(0, overlay.frame.x)
        height: overlay.frame.height
        color: overlay.surroundColor
    }
    Rectangle {
        objectName: "snapshotSurroundRight"
        x: overlay.frame.x + overlay.frame.width; y: overlay.frame.y
        width: Math.max(0, overlay.width - x)
        height: overlay.frame.height
        color: overlay.surroundColor
    }

    // The dashed frame, drawn just inside the rectangle, one edge per
    // repeater: a dash, then a gap, from the top-left corner on.
    Repeater {
        model: Math.max(0, Math.ceil(overlay.frame.width / (overlay.dashLength + overlay.dashGap)))
        delegate: Rectangle {
            readonly property real start: index * (overlay.dashLength + overlay.dashGap)
            x: overlay.frame.x + start
            y: overlay.frame.y
            width: Math.min(overlay.dashLength, overlay.frame.width - start)
            height: overlay.lineWidth
            color: overlay.dashColor
        }
    }
    Repeater {
        model: Math.max(0, Math.ceil(overlay.frame.width / (overlay.dashLength + overlay.dashGap)))
        delegate: Rectangle {
            readonly property real start: index * (overlay.dashLength + overlay.dashGap)
            x: overlay.frame.x + start
            y: overlay.frame.y + overlay.frame.height - overlay.lineWidth
            width: Math.min(overlay.dashLength, overlay.frame.width - start)
            height: overlay.lineWidth
            color: overlay.dashColor
        }
    }
    Repeater {
        model: Math.max(0, Math.ceil(overlay.frame.height / (overlay.dashLength + overlay.dashGap)))
        delegate: Rectangle {
            readonly property real start: index * (overlay.dashLength + overlay.dashGap)
            x: overlay.frame.x
            y: overlay.frame.y + start
            width: overlay.lineWidth
            height: Math.min(overlay.dashLength, overlay.frame.height - start)
            color: overlay.dashColor
        }
    }
    Repeater {
        model: Math.max(0, Math.ceil(overlay.frame.height / (overlay.dashLength + overlay.dashGap)))
        delegate: Rectangle {
            readonly property real start: index * (overlay.dashLength + overlay.dashGap)
            x: overlay.frame.x + overlay.frame.width - overlay.lineWidth
            y: overlay.frame.y + start
            width: overlay.lineWidth
            height: Math.min(overlay.dashLength, overlay.frame.height - start)
            color: overlay.dashColor
        }
    }
}
