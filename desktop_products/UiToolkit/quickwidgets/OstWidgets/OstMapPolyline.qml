import QtQuick 2.15
import QtLocation 5.15
import QtPositioning 5.15
import com.velmora.Widgets 1.0 as NativeWidgets

// A polyline over the map, painted by the native line with the cap styles,
// line styles and dash patterns QML's map polyline lacks. The line covers the
// map and sits on its centre; its path is the geographic path turned into
// pixel offsets from the centre by `toPixel`, the caller's conversion from a
// coordinate to a map pixel.
MapQuickItem {
    id: root

    required property Map map
    property var geoPath: []
    property var toPixel: null
    property alias line: line
    property alias closed: line.closed
    property alias lineColor: line.lineColor
    property alias lineWidth: line.lineWidth
    property alias capStyle: line.capStyle
    property alias lineStyle: line.lineStyle
    property alias dashPattern: line.dashPattern

    // Offsets from the map centre; empty until a map and a conversion are set.
    function pixelPath(path, center, zoomLevel, width, height) {
        if (!map || !toPixel)
            return []
        var points = []
        for (var i = 0; i < path.length; ++i) {
            var p = toPixel(path[i])
            points.push(Qt.point(p.x - width / 2, p.y - height / 2))
        }
        return points
    }

    anchorPoint: Qt.point(sourceItem.width / 2, sourceItem.height / 2)
    coordinate: map ? map.center : QtPositioning.coordinate()
    zoomLevel: map ? map.zoomLevel : 0

    // covers the map, centred on it
    sourceItem: Item {
        width: root.map ? root.map.width : 0
        height: root.map ? root.map.height : 0

        Item {
            // the line centres itself on this item's origin, the map centre
            x: parent.width / 2
            y: parent.height / 2

            NativeWidgets.OstMapLine {
                id: line
                width: root.map ? root.map.width : 0
                height: root.map ? root.map.height : 0
                path: root.map ? root.pixelPath(root.geoPath, root.map.center, root.map.zoomLevel,
                                                root.map.width, root.map.height) : []
            }
        }
    }
}
